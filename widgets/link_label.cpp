#include "widgets/link_label.h"

#include <QMouseEvent>

namespace tempovane {

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    AutoSizeLabel::mouseReleaseEvent(event);
    if (m_clicks.releaseIsClick(*event, rect()))
        emit clicked();
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    AutoSizeLabel::mouseDoubleClickEvent(event);
    m_clicks.isDoubleClick(*event);
}

} // namespace tempovane
