// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/click_tracker.h"

#include <QWidget>

namespace tempovane {

// A plain click area without caption or bevel.
class SecretPanel : public QWidget {
    Q_OBJECT

public:
    explicit SecretPanel(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ClickTracker m_clicks;
};

} // namespace tempovane
