#pragma once

#include "widgets/font_height_field.h"

#include <QImage>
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
