// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/auto_size_label.h"
#include "widgets/click_tracker.h"

namespace tempovane {

// A caption that opens something: it reports mouse clicks, and it takes the
// keyboard focus, showing it, so that Enter or Space presses it too.
class LinkLabel : public AutoSizeLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ClickTracker m_clicks;
};

} // namespace tempovane
