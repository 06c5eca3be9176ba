// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>
#include <array>

namespace tempovane {

// The toolkit refuses widget extents beyond 2^24 - 1, and keeping every
// coordinate within that bound also keeps left + width inside an int.
inline constexpr int kMaxLayoutExtent = (1 << 24) - 1;

// The window's geometry is designed in the pixels of a 96 dpi screen. A
// screen of another logical dpi (a high-dpi screen with the toolkit's own
// scaling off) gets each designed length in proportion: `scale` is its
// logical dpi / 96, and a designed length becomes that many times as many
// pixels, to the nearest pixel.
int scaledLength(int designed, double scale);

// The number fields' columns for display size S, as designed. E is the
// fields' point size (the captions use S itself) and H the gap between
// neighbouring fields, in pixels. A size that would give the fields a
// negative width lays them out as if E were 0: zero-wide fields without
// gaps, all at the first field's left edge.
struct FieldColumns {
    int E = 0;
    int H = 0;
    std::array<int, 4> widths{};
    std::array<int, 4> lefts{};
    bool operator==(const FieldColumns&) const = default;
};

FieldColumns fieldColumns(int S, int edit1Left, double scale = 1.0);

// The widest number each field must show whole: the days down to -99999
// (in the year 2273), the hours down to -23, the minutes and seconds to -59.
inline constexpr std::array<const char*, 4> kWidestFieldNumbers{"-99999", "-23", "-59", "-59"};

// Centres a caption over its field; both halves truncate toward zero.
int captionLeft(int fieldLeft, int fieldWidth, int captionWidth);

int fieldTop(int captionTop, int captionHeight, double scale = 1.0);

QSize outerSize(int edit1Top, int edit1Height, int edit4Left, int edit4Width, double scale = 1.0);

int buttonLeft(int outerWidth, int buttonWidth, double scale = 1.0);

// The outer size counts a fixed single border of 3 px on each side and a
// 19 px caption bar; whatever frame the window manager draws comes on top of
// the client area that is left.
inline constexpr int kDesignedBorder = 3;
inline constexpr int kDesignedCaptionBar = 19;

// The client area for an outer size, grown where needed so that the button
// column (its right and bottom edges) stays whole.
QSize clientSize(const QSize& outer, int columnRight, int columnBottom, double scale = 1.0);

// What the main window reads back after giving the captions point size S and
// the fields point size E, plus the geometry that the layout keeps as it is.
struct DisplayMeasurements {
    std::array<QSize, 4> captionSizes{};
    std::array<int, 4> fieldHeights{};
    std::array<int, 4> captionTops{1, 1, 1, 1};
    int edit1Left = 6;
    std::array<int, 3> buttonWidths{19, 19, 19};
    std::array<int, 3> buttonBottoms{19, 38, 58};
    // The screen's logical dpi / 96.
    double scale = 1.0;
    // The narrowest width at which each field shows its widest text whole in
    // its font, and the room to keep at least between neighbouring captions.
    std::array<int, 4> fieldTextWidths{};
    int captionSpacing = 0;
};

// Captions and fields are in the pairing order (Label2, Edit1) ... (Label5, Edit4);
// buttons are Button1 ... Button3, whose tops and sizes stay as they are.
// The fields take their designed columns, scaled to the screen, where these
// are wide enough. A field too narrow for its text in the chosen font is
// widened to it, and where two captions would come nearer than the spacing,
// the gaps between the fields all widen alike until they do not; the window
// grows with them.
struct DisplayGeometry {
    int captionPointSize = 0;
    int fieldPointSize = 0;
    std::array<QRect, 4> captions;
    std::array<QRect, 4> fields;
    std::array<int, 3> buttonLefts{};
    QSize outer;
    QSize client;
    bool operator==(const DisplayGeometry&) const = default;
};

DisplayGeometry layOut(int S, const DisplayMeasurements& measured);

} // namespace tempovane
