// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/font_height_field.h"

#include "widgets/accessibility/accessibility.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace tempovane {

FontHeightField::FontHeightField(QWidget* parent)
    : QLineEdit(parent)
{
    exposeComponentsToAccessibility();
}

void FontHeightField::setText(const QString& text)
{
    // An unchanged text is not set again: a selection in it outlives the
    // next tick, and the text is not laid out anew every second.
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    // A new text puts the cursor after its end, which would scroll a text
    // wider than the field to its end and hide a number's sign.
    if (isReadOnly())
        setCursorPosition(0);
}

int FontHeightField::heightForFont(const QFont& font)
{
    return QFontMetrics(font).height() + 8;
}

int FontHeightField::widthToShow(const QString& text, WhiteAfter after) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // A line edit draws a text that it cannot centre in its own reckoning
    // from this far in from the left of its contents, and clips it at their
    // right edge: what shows is the ink, however far the advance reaches.
    // The white before the ink (the indent and the first glyph's own side
    // bearing) is left after it too, so the text does not touch the frame.
    constexpr int TextIndent = 2;
    const QRectF ink = QFontMetricsF(font()).tightBoundingRect(text);
    const int whiteBefore = TextIndent + int(std::floor(std::max(ink.left(), 0.0)));
    return width() - contents.width() + TextIndent + int(std::ceil(std::max(ink.right(), 0.0)))
        + (after == WhiteAfter::AsBefore ? whiteBefore : 0);
}

void FontHeightField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(width(), heightForFont(font()));
}

} // namespace tempovane
