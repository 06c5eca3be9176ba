// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/color.h"

#include <QComboBox>

namespace tempovane {

// A drop-down of the sixteen plain colours, each shown as a swatch followed
// by its name. Its value can also be a colour no entry holds; the list then
// shows no selection.
class ColorComboBox : public QComboBox {
    Q_OBJECT

public:
    // Item-relative geometry of an entry in designed pixels (see
    // design_scale.h): the swatch's outline spans [SwatchLeft, SwatchRight),
    // the name starts at TextLeft.
    static constexpr int SwatchLeft = 2;
    static constexpr int SwatchRight = 24;
    static constexpr int TextLeft = 28;

    explicit ColorComboBox(QWidget* parent = nullptr);

    TColor value() const { return m_value; }
    // Selects the entry holding the colour, or clears the selection.
    void setValue(TColor color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user picked an entry: in the list, or by moving the closed box's
    // selection with the keyboard or the wheel. Never for setValue.
    void picked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor m_value = clBtnFace;
};

} // namespace tempovane
