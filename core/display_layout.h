#pragma once

#include <QRect>
#include <QSize>
#include <array>

namespace tempovane {

// The toolkit refuses widget extents beyond 2^24 - 1, and keeping every
// coordinate within that bound also keeps left + width inside an int.
inline constexpr int kMaxLayoutExtent = (1 << 24) - 1;

// The number fields' columns for display size S. E is the fields' point size
// (the captions use S itself) and H the gap between neighbouring fields.
// A size that would give the fields a negative width lays them out as if E
// were 0: zero-wide fields without gaps, all at the first field's left edge.
struct FieldColumns {
    int E = 0;
    int H = 0;
    std::array<int, 4> widths{};
    std::array<int, 4> lefts{};
    bool operator==(const FieldColumns&) const = default;
};

FieldColumns fieldColumns(int S, int edit1Left);

// Centres a caption over its field; both halves truncate toward zero.
int captionLeft(int fieldLeft, int fieldWidth, int captionWidth);

int fieldTop(int captionTop, int captionHeight);

QSize outerSize(int edit1Top, int edit1Height, int edit4Left, int edit4Width);

int buttonLeft(int outerWidth, int buttonWidth);

// The outer size counts a fixed single border of 3 px on each side and a
// 19 px caption bar; whatever frame the window manager draws comes on top of
// the client area that is left.
inline constexpr int kDesignedBorder = 3;
inline constexpr int kDesignedCaptionBar = 19;

// The client area for an outer size, grown where needed so that the button
// column (its right and bottom edges) stays whole.
QSize clientSize(const QSize& outer, int columnRight, int columnBottom);

// What the main window reads back after giving the captions point size S and
// the fields point size E, plus the geometry that the layout keeps as it is.
struct DisplayMeasurements {
    std::array<QSize, 4> captionSizes{};
    std::array<int, 4> fieldHeights{};
    std::array<int, 4> captionTops{1, 1, 1, 1};
    int edit1Left = 6;
    std::array<int, 3> buttonWidths{19, 19, 19};
    std::array<int, 3> buttonBottoms{19, 38, 58};
};

// Captions and fields are in the pairing order (Label2, Edit1) ... (Label5, Edit4);
// buttons are Button1 ... Button3, whose tops and sizes stay as they are.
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
