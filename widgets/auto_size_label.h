// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace tempovane {

// A caption that takes the size of its text whenever its font changes; its
// top-left corner stays where it is. Until then it keeps the size it was given.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    // The rectangle the caption takes up when drawn in its current font.
    QSize textExtent() const;
    void fitToText();

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace tempovane
