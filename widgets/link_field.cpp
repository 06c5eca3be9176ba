#include "widgets/link_field.h"

#include <QMouseEvent>

namespace tempovane {

void LinkField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_clicks.releaseIsClick(*event, rect()))
        emit clicked();
}

void LinkField::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (m_clicks.isDoubleClick(*event))
        emit doubleClicked();
}

} // namespace tempovane
