// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/auto_size_label.h"

#include "widgets/accessibility/accessibility.h"

#include <QEvent>
#include <QFontMetrics>

namespace tempovane {

AutoSizeLabel::AutoSizeLabel(QWidget* parent)
    : QLabel(parent)
{
    exposeComponentsToAccessibility();
}

QSize AutoSizeLabel::textExtent() const
{
    // Measured with the mnemonic flag, so a single "&" adds no width: "&Start" measures as
    // "Start".
    return QFontMetrics(font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic, text());
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    // The base class handles the change first; resizing afterwards changes no font, so this does
    // not call itself again.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void AutoSizeLabel::fitToText()
{
    resize(textExtent());
}

} // namespace tempovane
