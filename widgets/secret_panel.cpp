// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/secret_panel.h"

#include "widgets/accessibility/accessibility.h"

#include <QMouseEvent>

namespace tempovane {

SecretPanel::SecretPanel(QWidget* parent)
    : QWidget(parent)
{
    exposeComponentsToAccessibility();
}

// The panel takes every press, so the release that follows comes back here.
void SecretPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void SecretPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_clicks.releaseIsClick(*event, rect()))
        emit clicked();
}

void SecretPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (m_clicks.isDoubleClick(*event))
        emit doubleClicked();
}

} // namespace tempovane
