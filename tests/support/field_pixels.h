// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/font_height_field.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <utility>

namespace tempovane {

// The first and last columns in which two pictures of the same size differ;
// -1 for both where they do not.
inline std::pair<int, int> differingColumns(const QImage& a, const QImage& b)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

inline int inkWidth(std::pair<int, int> columns)
{
    return columns.first < 0 ? 0 : columns.second - columns.first + 1;
}

// How wide the text's ink is, drawn in the font with nothing to cut it.
inline int freeInkWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QImage blank(metrics.horizontalAdvance(text) + 4 * metrics.height(), 2 * metrics.height(),
                 QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2 * metrics.height(), metrics.height() + metrics.ascent() / 2, text);
    painter.end();
    return inkWidth(differingColumns(blank, drawn));
}

// The field drawn empty, and the columns that `text` darkens in it.
struct InkInField {
    QImage empty;
    std::pair<int, int> columns;
};

inline InkInField inkInField(FontHeightField& field, const QString& text)
{
    field.setText(QString());
    QImage empty = field.grab().toImage();
    field.setText(text);
    const auto columns = differingColumns(empty, field.grab().toImage());
    return {std::move(empty), columns};
}

} // namespace tempovane
