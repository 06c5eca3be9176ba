// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>
#include <QStringList>

namespace tempovane {

// A drop-down of font family names, without the foundry that the font database
// adds to a family several foundries provide: each name once, compared
// without regard to case, sorted by name without regard to case. Starts with
// every family the font database lists and no selection.
class FontComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit FontComboBox(QWidget* parent = nullptr);

    // Replaces the entries; the selection is kept if its name is still there.
    void setFamilies(const QStringList& families);
    // Adds a name not yet listed, such as a design font that is not installed.
    void addFamily(const QString& family);

    // The selected name, or empty.
    QString text() const;
    // Selects the entry equal to the name without regard to case, or clears
    // the selection.
    void setText(const QString& family);

signals:
    // The user picked an entry: in the list, or by moving the closed box's
    // selection with the keyboard or the wheel. Never for setText.
    void picked();

private:
    int indexOf(const QString& family) const;
};

} // namespace tempovane
