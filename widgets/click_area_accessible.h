#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees a click area: a button named by its
// accessible name that its default action presses, as a click does; not a
// nameless filler. Null for other classes.
QAccessibleInterface* clickAreaAccessible(const QString& className, QObject* object);

} // namespace tempovane
