#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees a window that is a plain widget, such as the
// main window: a frame named by its title. Null for other classes and for
// widgets that are not top-level windows of their own (popups, tool windows).
QAccessibleInterface* windowAccessible(const QString& className, QObject* object);

} // namespace tempovane
