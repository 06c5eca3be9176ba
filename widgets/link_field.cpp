// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/link_field.h"

#include "widgets/accessibility/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tempovane {

LinkField::LinkField(QWidget* parent)
    : QLineEdit(parent)
{
    exposeComponentsToAccessibility();
}

void LinkField::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so its own handling of the release is over before a slot of
    // clicked() runs.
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

void LinkField::keyPressEvent(QKeyEvent* event)
{
    // Accepting the key and returning keeps it from QLineEdit, which would emit returnPressed() on
    // Enter, and from a parent dialog, which would press its default button.
    if (isLinkPressKey(*event)) {
        event->accept();
        emit clicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace tempovane
