#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees the drop-down lists: named by their caption
// whatever is selected, with the selected entry as their value and as their
// text, and their list of entries as their child. Null for other classes.
QAccessibleInterface* comboAccessible(const QString& className, QObject* object);

} // namespace tempovane
