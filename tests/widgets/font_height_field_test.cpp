// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/font_height_field.h"

#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Where the text's first character is drawn, in the field's coordinates: the
// scroll offset is worked out as the field paints.
int firstCharacterLeft(FontHeightField& field)
{
    field.grab();
    const int position = field.cursorPosition();
    field.setCursorPosition(0);
    const int left = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field.setCursorPosition(position);
    return left;
}

TEST(FontHeightFieldTest, ReadOnlyFieldShowsATextWiderThanItselfFromItsFirstCharacter)
{
    struct Case {
        const char* family;
        int points;
        const char* text;
    };
    const Case cases[] = {
        {"DejaVu Sans", 12, "-10"},
        {"DejaVu Sans Mono", 8, "-35"},
        {"DejaVu Sans Mono", 12, "-35"},
        {"DejaVu Sans", 14, "-98450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FontHeightField field;
        field.setReadOnly(true);
        field.setFont(QFont(QString::fromLatin1(c.family), c.points));
        const QString text = QString::fromLatin1(c.text);
        // As wide as the text: the frame and margins leave less room than that.
        field.resize(field.fontMetrics().horizontalAdvance(text), field.height());
        // The same text again, as each tick sets it, must not scroll it either.
        for (int tick = 0; tick < 2; ++tick) {
            field.setText(text);
            EXPECT_EQ(field.cursorPosition(), 0);
            EXPECT_GE(firstCharacterLeft(field), field.contentsRect().left());
            EXPECT_LE(firstCharacterLeft(field), field.contentsRect().left() + 4);
        }
    }
}

// Each tick sets all four fields; the user copying the days must not lose
// the selection every second, only when the number changes.
TEST(FontHeightFieldTest, ASelectionOutlivesTheSameTextAndEndsWithANewOne)
{
    FontHeightField field;
    field.setReadOnly(true);
    field.setText(QStringLiteral("-9845"));
    field.selectAll();
    field.setText(QStringLiteral("-9845"));
    EXPECT_EQ(field.selectedText(), QStringLiteral("-9845"));
    field.setText(QStringLiteral("-9846"));
    EXPECT_FALSE(field.hasSelectedText());
    EXPECT_EQ(field.text(), QStringLiteral("-9846"));
    EXPECT_EQ(field.cursorPosition(), 0);
}

TEST(FontHeightFieldTest, EditableFieldKeepsTheCursorAfterTheText)
{
    FontHeightField field;
    field.setText(QStringLiteral("-35"));
    EXPECT_EQ(field.cursorPosition(), 3);
}

} // namespace
