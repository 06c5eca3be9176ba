#include "widgets/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tempovane {

QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    // The platform sees a plain widget as a filler, even when it is a window.
    // Popups, tool windows and the like stay as the platform sees them.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->windowType() == Qt::Window
        && className == QLatin1String(QWidget::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace tempovane
