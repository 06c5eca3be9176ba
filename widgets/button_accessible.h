#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees a plain push button: as the platform does,
// named by its accessible name or its text, pressed by its action, its
// shortcut as that action's key; but not labelled by the titled group it
// sits in. Null for other classes, and for buttons that check or open a menu.
QAccessibleInterface* buttonAccessible(const QString& className, QObject* object);

} // namespace tempovane
