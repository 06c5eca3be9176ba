// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "support/memory_registry.h"
#include "support/program_windows.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tempovane;

namespace {

// The face the run draws in: the machine's stand-in for the design font, or
// the one named in TEMPOVANE_TEST_FACE, where the run has taken the stand-ins
// away (DejaVu Sans, as on a desktop without them).
QString askedFace()
{
    return qEnvironmentVariable("TEMPOVANE_TEST_FACE");
}

// The pixels a control's text darkens: where it differs drawn with its text
// and drawn without, in its own coordinates.
struct Ink {
    QImage drawn;
    QImage empty;
    QRect bounds;
    bool at(int x, int y) const { return drawn.pixel(x, y) != empty.pixel(x, y); }
};

// A link opens its address when its text changes: the text changes here
// with its signals held back.
template <typename Control>
Ink inkOf(Control& control)
{
    const QSignalBlocker quiet(control);
    const QString text = control.text();
    control.setText(QString());
    Ink ink{QImage(), control.grab().toImage(), QRect()};
    control.setText(text);
    ink.drawn = control.grab().toImage();
    for (int y = 0; y < ink.drawn.height(); ++y)
        for (int x = 0; x < ink.drawn.width(); ++x)
            if (ink.at(x, y))
                ink.bounds |= QRect(x, y, 1, 1);
    return ink;
}

// The bands of rows with ink, top to bottom: a text's lines.
std::vector<std::pair<int, int>> inkBands(const Ink& ink)
{
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < ink.drawn.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < ink.drawn.width() && !inked; ++x)
            inked = ink.at(x, y);
        if (inked && !inBand)
            bands.push_back({y, y});
        if (inked)
            bands.back().second = y;
        inBand = inked;
    }
    return bands;
}

// A text drawn whole: its ink keeps off the control's edges, where a text too
// large for it is cut, and the window, drawn as a whole, shows every pixel of
// it, with nothing drawn over it: the window drawn with the text and without
// differs wherever the text alone does.
template <typename Control>
void expectDrawnWhole(QWidget& window, Control& control, int edge)
{
    SCOPED_TRACE(control.objectName().toStdString() + ": " + control.text().toStdString());
    const Ink ink = inkOf(control);
    ASSERT_FALSE(ink.bounds.isEmpty()) << "no text drawn";
    EXPECT_TRUE(QRect(QPoint(0, 0), control.size()).marginsRemoved(QMargins(edge, edge, edge, edge)).contains(ink.bounds))
        << "ink " << ink.bounds.x() << "," << ink.bounds.y() << " " << ink.bounds.width() << "x" << ink.bounds.height()
        << " in " << control.width() << "x" << control.height();
    QImage windowWithout;
    {
        const QSignalBlocker quiet(control);
        const QString text = control.text();
        control.setText(QString());
        windowWithout = window.grab().toImage();
        control.setText(text);
    }
    const QImage windowWith = window.grab().toImage();
    const QPoint origin = control.mapTo(&window, QPoint(0, 0));
    int covered = 0;
    for (int y = 0; y < ink.drawn.height(); ++y) {
        for (int x = 0; x < ink.drawn.width(); ++x) {
            const QPoint inWindow = origin + QPoint(x, y);
            if (ink.at(x, y) && windowWith.pixel(inWindow) == windowWithout.pixel(inWindow))
                ++covered;
        }
    }
    EXPECT_EQ(covered, 0) << "pixels of the text hidden under other controls";
}

class DialogTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!askedFace().isEmpty() && !QFontDatabase::families().contains(askedFace()))
            GTEST_SKIP() << askedFace().toStdString() << " is not installed";
    }
    void TearDown() override { run.reset(); }

    void expectTextsWhole(QWidget& window)
    {
        window.show();
        QApplication::processEvents();
        if (!askedFace().isEmpty()) {
            ASSERT_EQ(QFontInfo(window.font()).family(), askedFace()) << "the run draws in the face it asks for";
        }
        for (QLabel* label : window.findChildren<QLabel*>())
            if (!label->text().isEmpty())
                expectDrawnWhole(window, *label, 0);
        // A button's frame takes two pixels on either side.
        for (QPushButton* button : window.findChildren<QPushButton*>())
            expectDrawnWhole(window, *button, 3);
    }

    MemoryRegistry registry;
    std::unique_ptr<ProgramWindows> run = std::make_unique<ProgramWindows>(registry);
};

TEST_F(DialogTextsTest, ConfigureDialogShowsEveryTextWhole)
{
    expectTextsWhole(run->dialog);
    // The About text's five lines, each whole, above the links.
    auto* about = run->dialog.findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(about, nullptr);
    const std::vector<std::pair<int, int>> lines = inkBands(inkOf(*about));
    EXPECT_EQ(lines.size(), 5u);
}

TEST_F(DialogTextsTest, InformationWindowShowsEveryLineWithoutScrollingAndTheLinkInItsGap)
{
    TForm3& info = run->info;
    expectTextsWhole(info);
    auto* notice = info.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
    auto* link = info.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(notice->verticalScrollBar()->isVisible());
    EXPECT_FALSE(notice->horizontalScrollBar()->isVisible());

    // The notice alone, without the link drawn over it: one band of ink a
    // line of text, the last clear of the box's bottom edge.
    QPlainTextEdit& shown = *notice;
    const QString text = shown.toPlainText();
    shown.setPlainText(QString());
    const QImage empty = shown.viewport()->grab().toImage();
    shown.setPlainText(text);
    QApplication::processEvents();
    const Ink ink{shown.viewport()->grab().toImage(), empty, {}};
    const std::vector<std::pair<int, int>> bands = inkBands(ink);
    int textLines = 0;
    for (const QString& line : text.split(u'\n'))
        textLines += line.trimmed().isEmpty() ? 0 : 1;
    EXPECT_EQ(int(bands.size()), textLines);
    ASSERT_FALSE(bands.empty());
    EXPECT_LT(bands.back().second, ink.drawn.height() / ink.drawn.devicePixelRatio() - 1) << "the last line is cut";

    // The link's ink lies between the notice's fourth and fifth lines of text
    // (lines 5 and 9), over neither.
    ASSERT_GE(bands.size(), 5u);
    const Ink linkInk = inkOf(*link);
    const auto inNotice = [&](QPoint p) { return shown.viewport()->mapFrom(&info, link->mapTo(&info, p)).y(); };
    const int linkTop = inNotice(linkInk.bounds.topLeft());
    const int linkBottom = inNotice(linkInk.bounds.bottomLeft());
    EXPECT_GT(linkTop, bands[3].second) << "the link lies over line 5";
    EXPECT_LT(linkBottom, bands[4].first) << "the link lies over line 9";
}

// In the stand-in the dialogs are drawn as designed: in the design font's
// sizes, 8 points and the title's 14.
TEST_F(DialogTextsTest, InTheStandInTheSizesAreTheDesigns)
{
    if (!askedFace().isEmpty())
        GTEST_SKIP() << "a run in another face";
    EXPECT_EQ(run->dialog.font().pointSizeF(), 8.0);
    EXPECT_EQ(run->info.font().pointSizeF(), 8.0);
    EXPECT_EQ(run->dialog.findChild<QLabel*>(QStringLiteral("Label1"))->font().pointSizeF(), 14.0);
}

} // namespace
