#include "core/display_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tempovane {

namespace {

// The size field hands over whatever integer was typed, so the arithmetic
// runs wide and is bounded only when a value leaves this file.
using Wide = std::int64_t;

int toExtent(Wide v)
{
    return int(std::clamp<Wide>(v, 0, kMaxLayoutExtent));
}

int toCoordinate(Wide v)
{
    return int(std::clamp<Wide>(v, -kMaxLayoutExtent, kMaxLayoutExtent));
}

int toInt(Wide v)
{
    return int(std::clamp<Wide>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

FieldColumns fieldColumns(int S, int edit1Left)
{
    const Wide E = Wide(S) + 2;
    const Wide sizing = std::max<Wide>(E, 0);
    const Wide H = sizing / 2;
    const Wide dayWidth = 4 * sizing + H;
    const Wide otherWidth = 2 * sizing + H;

    FieldColumns c;
    c.E = toInt(E);
    c.H = toExtent(H);
    Wide left = edit1Left;
    for (int i = 0; i < 4; ++i) {
        const Wide width = i == 0 ? dayWidth : otherWidth;
        c.widths[i] = toExtent(width);
        c.lefts[i] = toCoordinate(left);
        left += width + H;
    }
    return c;
}

int captionLeft(int fieldLeft, int fieldWidth, int captionWidth)
{
    return toCoordinate(Wide(fieldLeft) + Wide(fieldWidth) / 2 - Wide(captionWidth) / 2);
}

int fieldTop(int captionTop, int captionHeight)
{
    return toCoordinate(Wide(captionTop) + captionHeight + 1);
}

QSize outerSize(int edit1Top, int edit1Height, int edit4Left, int edit4Width)
{
    return QSize(toExtent(Wide(edit4Left) + edit4Width + 28), toExtent(Wide(edit1Top) + edit1Height + 28));
}

int buttonLeft(int outerWidth, int buttonWidth)
{
    return toCoordinate(Wide(outerWidth) - buttonWidth - 5);
}

QSize clientSize(const QSize& outer, int columnRight, int columnBottom)
{
    const Wide width = std::max<Wide>(Wide(outer.width()) - 2 * kDesignedBorder, columnRight);
    const Wide height = std::max<Wide>(Wide(outer.height()) - 2 * kDesignedBorder - kDesignedCaptionBar, columnBottom);
    return QSize(toExtent(width), toExtent(height));
}

DisplayGeometry layOut(int S, const DisplayMeasurements& measured)
{
    const FieldColumns columns = fieldColumns(S, measured.edit1Left);

    DisplayGeometry g;
    g.captionPointSize = S;
    g.fieldPointSize = columns.E;
    for (int i = 0; i < 4; ++i) {
        const int top = toCoordinate(measured.captionTops[i]);
        const int width = toExtent(measured.captionSizes[i].width());
        const int height = toExtent(measured.captionSizes[i].height());
        g.captions[i] = QRect(captionLeft(columns.lefts[i], columns.widths[i], width), top, width, height);
        g.fields[i] = QRect(columns.lefts[i], fieldTop(top, height), columns.widths[i],
                            toExtent(measured.fieldHeights[i]));
    }
    g.outer = outerSize(g.fields[0].top(), g.fields[0].height(), g.fields[3].left(), g.fields[3].width());
    for (int i = 0; i < 3; ++i)
        g.buttonLefts[i] = buttonLeft(g.outer.width(), measured.buttonWidths[i]);
    Wide columnRight = 0;
    Wide columnBottom = 0;
    for (int i = 0; i < 3; ++i) {
        columnRight = std::max<Wide>(columnRight, Wide(g.buttonLefts[i]) + measured.buttonWidths[i]);
        columnBottom = std::max<Wide>(columnBottom, measured.buttonBottoms[i]);
    }
    g.client = clientSize(g.outer, toExtent(columnRight), toExtent(columnBottom));
    return g;
}

} // namespace tempovane
