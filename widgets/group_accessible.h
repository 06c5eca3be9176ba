#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees a titled group: a group named by its title,
// as the platform does, but not the label for every control in it; the
// controls are labelled by their own captions. Null for other classes and
// for groups that can be checked.
QAccessibleInterface* groupAccessible(const QString& className, QObject* object);

} // namespace tempovane
