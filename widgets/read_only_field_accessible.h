#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees the read-only number fields: text that can be
// read, selected and copied but not edited. Null for other classes.
QAccessibleInterface* readOnlyFieldAccessible(const QString& className, QObject* object);

} // namespace tempovane
