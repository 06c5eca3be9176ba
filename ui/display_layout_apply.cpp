// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/display_layout_apply.h"

#include "core/countdown.h"
#include "core/display_layout.h"
#include "platform/resize_steps.h"
#include "ui/countdown_window.h"
#include "widgets/auto_size_label.h"
#include "widgets/design_font.h"
#include "widgets/design_scale.h"
#include "widgets/font_height_field.h"

#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tempovane {
namespace {

// Sizes are in points; the window works in pixels, rounded as the size was
// given: -(size x pixels per inch / 72) to the nearest pixel.
void setPointSize(QWidget& widget, int points)
{
    QFont font = widget.font();
    const long pixels = std::lround(double(points) * widget.logicalDpiY() / 72.0);
    font.setPixelSize(int(std::clamp<long>(pixels, 1, kMaxLayoutExtent)));
    widget.setFont(font);
}

// The width that shows both the field's widest number and its word while
// no target is set. The designed columns were made for the design font,
// which keeps them wherever its texts show whole; another face gets as much
// white after its texts as before them, so that they do not touch the frame.
int widthToShowEveryText(const FontHeightField& field, const char* widestNumber, const QString& unsetText)
{
    const auto after = isTheDesignFont(field.font()) ? FontHeightField::WhiteAfter::None
                                                     : FontHeightField::WhiteAfter::AsBefore;
    return std::max(field.widthToShow(QLatin1String(widestNumber), after), field.widthToShow(unsetText, after));
}

} // namespace

void applyDisplaySize(TForm1& window, int S)
{
    const DisplayControls controls = window.displayControls();
    const FieldColumns columns = fieldColumns(S, controls.fields[0]->x());
    const std::array<QString, 4> unsetTexts = DisplayTexts(CountdownReading{});

    DisplayMeasurements measured;
    measured.edit1Left = controls.fields[0]->x();
    measured.scale = designScale(window);
    for (std::size_t i = 0; i < 4; ++i) {
        setPointSize(*controls.captions[i], S);
        setPointSize(*controls.fields[i], columns.E);
        measured.captionSizes[i] = controls.captions[i]->size();
        measured.captionTops[i] = controls.captions[i]->y();
        measured.fieldHeights[i] = controls.fields[i]->height();
        measured.fieldTextWidths[i] = widthToShowEveryText(*controls.fields[i], kWidestFieldNumbers[i], unsetTexts[i]);
    }
    // Neighbouring captions stay at least a space apart, so that they read as words.
    measured.captionSpacing = QFontMetrics(controls.captions[0]->font()).horizontalAdvance(QLatin1Char(' '));
    for (std::size_t i = 0; i < 3; ++i) {
        measured.buttonWidths[i] = controls.buttons[i]->width();
        measured.buttonBottoms[i] = controls.buttons[i]->y() + controls.buttons[i]->height();
    }

    const DisplayGeometry geometry = layOut(S, measured);
    for (std::size_t i = 0; i < 4; ++i) {
        controls.captions[i]->setGeometry(geometry.captions[i]);
        controls.fields[i]->setGeometry(geometry.fields[i]);
    }
    for (std::size_t i = 0; i < 3; ++i)
        controls.buttons[i]->move(geometry.buttonLefts[i], controls.buttons[i]->y());
    window.setFixedSize(geometry.client);
    countResizeStepsFromOwnSize(window);
}

void applyDisplayFamily(TForm1& window, const QString& family)
{
    if (family.isEmpty())
        return;
    const DisplayControls controls = window.displayControls();
    for (QWidget* caption : controls.captions) {
        QFont font = caption->font();
        font.setFamily(family);
        caption->setFont(font);
    }
    for (QWidget* field : controls.fields) {
        QFont font = field->font();
        font.setFamily(family);
        field->setFont(font);
    }
}

} // namespace tempovane
