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

// A plain push button that stands for a state its window is in or not, as
// "T" stands for the topmost band, carries this property, true or false:
// assistive technology then sees it checked or not, as a toggle, and a
// screen reader tells the change when the window sends it as a state change.
inline constexpr char AccessibleCheckedProperty[] = "accessibleChecked";

} // namespace tempovane
