// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/link_label.h"

#include "widgets/accessibility/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tempovane {

LinkLabel::LinkLabel(QWidget* parent)
    : AutoSizeLabel(parent)
{
    // A label takes no focus by default, and without it no key would reach keyPressEvent(). Strong
    // focus comes by Tab as well as by a click.
    setFocusPolicy(Qt::StrongFocus);
    exposeComponentsToAccessibility();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    AutoSizeLabel::mouseReleaseEvent(event);
    if (m_clicks.releaseIsClick(*event, rect()))
        emit clicked();
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    AutoSizeLabel::mouseDoubleClickEvent(event);
    // The class has no double-click signal, so the result is dropped; the call still shows the
    // event to the tracker that judges the releases.
    m_clicks.isDoubleClick(*event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (isLinkPressKey(*event)) {
        event->accept();
        emit clicked();
        return;
    }
    AutoSizeLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the focus frame lies on top of the caption.
    AutoSizeLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace tempovane
