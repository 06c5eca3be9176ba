#include "platform/link_label.h"

#include <QMouseEvent>

#include <utility>

namespace tempovane {

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    AutoSizeLabel::mouseReleaseEvent(event);
    // The release that ends a double-click is part of it, not another click.
    const bool endsDoubleClick = std::exchange(m_inDoubleClick, false);
    if (event->button() == Qt::LeftButton && !endsDoubleClick && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    AutoSizeLabel::mouseDoubleClickEvent(event);
    m_inDoubleClick = event->button() == Qt::LeftButton;
}

} // namespace tempovane
