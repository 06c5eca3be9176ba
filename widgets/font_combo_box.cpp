// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/font_combo_box.h"

#include "widgets/accessibility/accessibility.h"

#include <QFontDatabase>
#include <QSet>

#include <algorithm>

namespace tempovane {

namespace {

// Case-insensitive first; the case-sensitive tie-break keeps the order
// independent of the order the names came in.
bool namesInOrder(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// A family installed by more than one foundry is listed once per foundry, as
// "C059 [urw]"; the family name alone selects it, and the user sees it once.
QString withoutFoundry(const QString& family)
{
    QStringView name(family);
    if (name.endsWith(u']')) {
        // The bracket that opens the last one: the first "[" after any
        // earlier "]".
        const qsizetype inner = name.size() - 1;
        const qsizetype open = name.indexOf(u'[', name.first(inner).lastIndexOf(u']') + 1);
        if (open >= 0)
            name = name.first(open);
    }
    return name.trimmed().toString();
}

} // namespace

FontComboBox::FontComboBox(QWidget* parent)
    : QComboBox(parent)
{
    exposeComponentsToAccessibility();
    setEditable(false);
    setFamilies(QFontDatabase::families());
    connect(this, &QComboBox::activated, this, &FontComboBox::picked);
}

void FontComboBox::setFamilies(const QStringList& families)
{
    const QString selected = text();
    QStringList names;
    QSet<QString> folded;
    for (const QString& listed : families) {
        const QString family = withoutFoundry(listed);
        // An empty entry would be indistinguishable from no selection.
        if (family.isEmpty())
            continue;
        const QString key = family.toCaseFolded();
        if (!folded.contains(key)) {
            folded.insert(key);
            names.append(family);
        }
    }
    std::sort(names.begin(), names.end(), namesInOrder);
    const QSignalBlocker blocker(this);
    clear();
    addItems(names);
    setCurrentIndex(indexOf(selected));
}

void FontComboBox::addFamily(const QString& family)
{
    if (family.isEmpty() || indexOf(family) >= 0)
        return;
    QStringList names;
    names.reserve(count());
    for (int i = 0; i < count(); ++i)
        names.append(itemText(i));
    const auto position = std::lower_bound(names.cbegin(), names.cend(), family, namesInOrder);
    const int selected = currentIndex();
    insertItem(int(position - names.cbegin()), family);
    // Inserting into an empty list would otherwise select the new entry.
    if (selected < 0)
        setCurrentIndex(-1);
}

QString FontComboBox::text() const
{
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void FontComboBox::setText(const QString& family)
{
    setCurrentIndex(indexOf(family));
}

int FontComboBox::indexOf(const QString& family) const
{
    if (family.isEmpty())
        return -1;
    return findText(family, Qt::MatchFixedString);
}

} // namespace tempovane
