// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/text_fit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <vector>

namespace tempovane {
namespace {

// The room a push button leaves its text: its frame and a little white.
constexpr int ButtonTextMargin = 4;
// The steps by which the sizes shrink, and how far at most.
constexpr double ShrinkStep = 0.02;
constexpr double SmallestShare = 0.6;

bool showsText(const QWidget& widget)
{
    // Only these kinds count as overlapping in controlsKeepApart(); a plain container may lie
    // beneath them.
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget)
        || qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget)
        || qobject_cast<const QComboBox*>(&widget);
}

bool labelFits(const QLabel& label)
{
    if (label.text().isEmpty())
        return true;
    // The flag leaves the ampersand that marks a mnemonic out of the width. Line breaks in the
    // text add to the height.
    const QSize needed = label.fontMetrics().size(Qt::TextShowMnemonic, label.text());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

bool buttonFits(const QPushButton& button)
{
    return widthToShowText(button) <= button.width();
}

// Every line on a line of its own inside the box, with no scroll bar.
bool noticeFits(const QPlainTextEdit& notice)
{
    const QFontMetrics metrics(notice.font());
    // The viewport's size as it would be without scroll bars, so one that shows now does not
    // reduce the room.
    const QSize room = notice.maximumViewportSize();
    const int margins = 2 * int(std::ceil(notice.document()->documentMargin()));
    int lines = 0;
    for (QTextBlock block = notice.document()->begin(); block.isValid(); block = block.next()) {
        if (metrics.horizontalAdvance(block.text()) + margins + notice.cursorWidth() > room.width())
            return false;
        ++lines;
    }
    // Each block has been found to fit on one line, so blocks count as lines. Three lines with a
    // spacing of 16 and a document margin of 4 need 3 * 16 + 8 = 56 pixels.
    return lines * metrics.lineSpacing() + margins <= room.height();
}

// Controls side by side in one window or group keep apart.
bool controlsKeepApart(const QWidget& parent)
{
    std::vector<QRect> places;
    for (const QObject* child : parent.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // isHidden() is true only for a widget hidden explicitly, so the check also works before
        // the window is shown.
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        // A group's children have coordinates of their own, so they are compared among themselves.
        // The group box itself is not compared with its neighbours.
        if (qobject_cast<const QGroupBox*>(widget)) {
            if (!controlsKeepApart(*widget))
                return false;
            continue;
        }
        if (!showsText(*widget))
            continue;
        for (const QRect& place : places)
            if (place.intersects(widget->geometry()))
                return false;
        places.push_back(widget->geometry());
    }
    return true;
}

// The window and each control whose font names its own size, with that size.
struct SizedFont {
    QWidget* widget;
    double pointSize;
};

std::vector<SizedFont> ownSizes(QWidget& window)
{
    std::vector<SizedFont> sizes{{&window, window.font().pointSizeF()}};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Other widgets inherit their size from a parent and follow when that one is scaled;
        // setting theirs too would cut them off from it.
        if (!widget->isWindow() && (widget->font().resolveMask() & QFont::SizeResolved) != 0)
            sizes.push_back({widget, widget->font().pointSizeF()});
    }
    return sizes;
}

void scaleSizes(const std::vector<SizedFont>& sizes, double share)
{
    for (const SizedFont& sized : sizes) {
        QFont font = sized.widget->font();
        // The share applies to the recorded size, not the present one, so the steps do not
        // compound: 10 points become 9.8, then 9.6.
        font.setPointSizeF(sized.pointSize * share);
        sized.widget->setFont(font);
    }
}

} // namespace

int widthToShowText(const QPushButton& button)
{
    return button.fontMetrics().horizontalAdvance(button.text()) + 2 * ButtonTextMargin;
}

bool textsFitTheirPlaces(const QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!labelFits(*label))
            return false;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (!buttonFits(*button))
            return false;
    for (const QPlainTextEdit* notice : window.findChildren<QPlainTextEdit*>())
        if (!noticeFits(*notice))
            return false;
    return controlsKeepApart(window);
}

void fitTextsToTheirPlaces(QWidget& window, const std::function<void()>& placeByFont)
{
    const auto place = [&placeByFont] {
        if (placeByFont)
            placeByFont();
    };
    // When everything fits already, the fonts stay as they are and placeByFont is not called, so
    // the controls must have been placed before.
    if (textsFitTheirPlaces(window))
        return;
    // Recorded before the first scaling, which overwrites the sizes.
    const std::vector<SizedFont> sizes = ownSizes(window);
    for (double share = 1.0 - ShrinkStep; share >= SmallestShare; share -= ShrinkStep) {
        scaleSizes(sizes, share);
        // The places may depend on the font, so they are renewed before the next check. If no
        // share fits, the window keeps the smallest one tried.
        place();
        if (textsFitTheirPlaces(window))
            return;
    }
}

} // namespace tempovane
