#include "platform/link_field.h"

#include <QMouseEvent>

#include <utility>

namespace tempovane {

void LinkField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The release that ends a double-click is part of it, not another click.
    const bool endsDoubleClick = std::exchange(m_inDoubleClick, false);
    if (event->button() == Qt::LeftButton && !endsDoubleClick && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkField::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_inDoubleClick = true;
        emit doubleClicked();
    }
}

} // namespace tempovane
