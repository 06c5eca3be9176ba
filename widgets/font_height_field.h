// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace tempovane {

// A single-line field that keeps the width it is given and takes its height
// from its font: the font's line height plus four pixels of sunken border
// above and below the text.
class FontHeightField : public QLineEdit {
    Q_OBJECT
public:
    explicit FontHeightField(QWidget* parent = nullptr);

    // Sets the text. A read-only field shows it from its first character,
    // also when it is wider than the field.
    void setText(const QString& text);

    static int heightForFont(const QFont& font);

    // How much white a field keeps after its text: none beyond the last ink,
    // or as much as before the first.
    enum class WhiteAfter { None, AsBefore };

    // The narrowest width at which the field shows `text` whole in its font,
    // with that white after it.
    int widthToShow(const QString& text, WhiteAfter after) const;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace tempovane
