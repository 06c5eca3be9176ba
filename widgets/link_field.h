// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/click_tracker.h"

#include <QLineEdit>

namespace tempovane {

// A single-line field that reports clicks and double-clicks, for a link
// shown as a line of text. Focused, Enter or Space presses it as a click does.
class LinkField : public QLineEdit {
    Q_OBJECT
public:
    explicit LinkField(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ClickTracker m_clicks;
};

} // namespace tempovane
