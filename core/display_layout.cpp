// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/display_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tempovane {

namespace {

// The size field hands over whatever integer was typed, so the arithmetic
// runs wide and is bounded only when a value leaves this file.
using Wide = std::int64_t;

// For widths and heights: a negative size becomes 0.
int toExtent(Wide v)
{
    return int(std::clamp<Wide>(v, 0, kMaxLayoutExtent));
}

// Positions may be negative, so the bound is the same on both sides.
int toCoordinate(Wide v)
{
    return int(std::clamp<Wide>(v, -kMaxLayoutExtent, kMaxLayoutExtent));
}

int toInt(Wide v)
{
    return int(std::clamp<Wide>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A scale that is not a finite number above zero counts as 1.
Wide scaled(Wide designed, double scale)
{
    // Written as a negated test so that NaN, which fails every comparison, is caught here too.
    if (!(scale > 0) || !std::isfinite(scale) || scale == 1.0)
        return designed;
    // Clamped before rounding, because llround has no defined result for a value outside its
    // range. Up to 2^52 a double still holds every whole number exactly.
    constexpr double bound = double(Wide(1) << 52);
    return Wide(std::llround(std::clamp(double(designed) * scale, -bound, bound)));
}

} // namespace

int scaledLength(int designed, double scale)
{
    return toInt(scaled(designed, scale));
}

FieldColumns fieldColumns(int S, int edit1Left, double scale)
{
    const Wide E = Wide(S) + 2;
    // A point size below -2 would make the widths negative, so they are worked out from zero; c.E
    // still reports the unraised size.
    const Wide sizing = std::max<Wide>(E, 0);
    const Wide H = scaled(sizing / 2, scale);
    // Four and a half times the size for the days, two and a half for the others. With S 12 and
    // scale 1, E is 14, H 7 and the widths 63 and 35; from a left edge of 10 the fields start at
    // 10, 80, 122 and 164.
    const Wide dayWidth = scaled(4 * sizing + sizing / 2, scale);
    const Wide otherWidth = scaled(2 * sizing + sizing / 2, scale);

    FieldColumns c;
    c.E = toInt(E);
    c.H = toExtent(H);
    Wide left = edit1Left;
    for (int i = 0; i < 4; ++i) {
        const Wide width = i == 0 ? dayWidth : otherWidth;
        c.widths[i] = toExtent(width);
        c.lefts[i] = toCoordinate(left);
        // The running position stays wide and unbounded; only the stored copies are clamped.
        left += width + H;
    }
    return c;
}

int captionLeft(int fieldLeft, int fieldWidth, int captionWidth)
{
    // Each half is cut to a whole number by itself. A caption wider than its field starts left of
    // it: 50 over a field of 35 at 0 starts at 17 - 25 = -8.
    return toCoordinate(Wide(fieldLeft) + Wide(fieldWidth) / 2 - Wide(captionWidth) / 2);
}

int fieldTop(int captionTop, int captionHeight, double scale)
{
    return toCoordinate(Wide(captionTop) + captionHeight + scaled(1, scale));
}

QSize outerSize(int edit1Top, int edit1Height, int edit4Left, int edit4Width, double scale)
{
    const Wide margin = scaled(28, scale);
    return QSize(toExtent(Wide(edit4Left) + edit4Width + margin), toExtent(Wide(edit1Top) + edit1Height + margin));
}

int buttonLeft(int outerWidth, int buttonWidth, double scale)
{
    return toCoordinate(Wide(outerWidth) - buttonWidth - scaled(5, scale));
}

QSize clientSize(const QSize& outer, int columnRight, int columnBottom, double scale)
{
    const Wide border = scaled(kDesignedBorder, scale);
    const Wide captionBar = scaled(kDesignedCaptionBar, scale);
    // The client area never gets smaller than the button column, even when the outer size less its
    // borders would.
    const Wide width = std::max<Wide>(Wide(outer.width()) - 2 * border, columnRight);
    const Wide height = std::max<Wide>(Wide(outer.height()) - 2 * border - captionBar, columnBottom);
    return QSize(toExtent(width), toExtent(height));
}

// The order matters: field widths come first, then the gap, the positions, the outer size, the
// buttons placed from its right edge, and last the client size, which has to hold those buttons.
DisplayGeometry layOut(int S, const DisplayMeasurements& measured)
{
    const double scale = measured.scale;
    const FieldColumns columns = fieldColumns(S, measured.edit1Left, scale);

    std::array<int, 4> widths{};
    std::array<int, 4> lefts{};
    std::array<QSize, 4> captions{};
    for (int i = 0; i < 4; ++i) {
        // A field grows beyond its designed width when its measured text needs more room.
        widths[i] = std::max(columns.widths[i], toExtent(measured.fieldTextWidths[i]));
        captions[i] = QSize(toExtent(measured.captionSizes[i].width()), toExtent(measured.captionSizes[i].height()));
    }
    // One gap between all the fields: the designed one, or as much more as
    // the pair of captions that comes nearest needs to stay apart.
    Wide gap = columns.H;
    for (int i = 1; i < 4; ++i) {
        const Wide left = Wide(widths[i - 1]) + columns.H;
        const Wide previousRight = Wide(captionLeft(0, widths[i - 1], captions[i - 1].width())) + captions[i - 1].width();
        const Wide ownLeft = captionLeft(toCoordinate(left), widths[i], captions[i].width());
        // Each pair is tried at the designed gap, and the gap grows by what its captions lack. For
        // fields of 63 and 35, gap 7, captions 60 and 70 and spacing 4, the first caption ends at
        // 61 and the second starts at 52, so the gap becomes 7 + 61 + 4 - 52 = 20.
        gap = std::max(gap, columns.H + previousRight + std::max(measured.captionSpacing, 0) - ownLeft);
    }
    // The lefts from fieldColumns after the first are not used, as they assume the designed widths
    // and gap.
    lefts[0] = columns.lefts[0];
    for (int i = 1; i < 4; ++i)
        lefts[i] = toCoordinate(Wide(lefts[i - 1]) + widths[i - 1] + gap);

    DisplayGeometry g;
    g.captionPointSize = S;
    g.fieldPointSize = columns.E;
    for (int i = 0; i < 4; ++i) {
        const int top = toCoordinate(measured.captionTops[i]);
        g.captions[i] = QRect(QPoint(captionLeft(lefts[i], widths[i], captions[i].width()), top), captions[i]);
        g.fields[i] = QRect(lefts[i], fieldTop(top, captions[i].height(), scale), widths[i],
                            toExtent(measured.fieldHeights[i]));
    }
    // The width follows from the last field and the height from the first, so both must be placed
    // by now.
    g.outer = outerSize(g.fields[0].top(), g.fields[0].height(), g.fields[3].left(), g.fields[3].width(), scale);
    for (int i = 0; i < 3; ++i)
        g.buttonLefts[i] = buttonLeft(g.outer.width(), measured.buttonWidths[i], scale);
    Wide columnRight = 0;
    Wide columnBottom = 0;
    for (int i = 0; i < 3; ++i) {
        columnRight = std::max<Wide>(columnRight, Wide(g.buttonLefts[i]) + measured.buttonWidths[i]);
        columnBottom = std::max<Wide>(columnBottom, measured.buttonBottoms[i]);
    }
    g.client = clientSize(g.outer, toExtent(columnRight), toExtent(columnBottom), scale);
    return g;
}

} // namespace tempovane
