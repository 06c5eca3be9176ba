#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees the single-line fields: text that can be
// read and selected, and edited only while the field is enabled and not
// read-only; named and labelled by their caption. The spin fields are spin
// buttons with their value, minimum and maximum, stepped by their actions.
// Null for other classes.
QAccessibleInterface* fieldAccessible(const QString& className, QObject* object);

} // namespace tempovane
