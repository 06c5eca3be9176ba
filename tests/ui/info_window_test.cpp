// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "support/program_windows.h"
#include "ui/info_window.h"
#include "widgets/link_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QUrl>
#include <gtest/gtest.h>

#include <ostream>

using namespace tempovane;

// Checks the information window's notice text, the link line laid over a gap in it, the centring
// on screen and the response to Escape. The fixture builds the window anew for each test, finds
// both fields by object name and stops the test if one is absent. Tests that measure geometry
// first show the window and process events, so that the layout has settled. The printer for
// QString stands outside the unnamed namespace because GoogleTest finds it by argument-dependent
// lookup, in the global namespace where QString itself lives.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

class InfoWindowTest : public ::testing::Test {
protected:
    // Chosen before the window is made, as the program does: whatever face
    // the machine would match first is not what the window is laid out for.
    DesignFont designFont;
    TForm3 info;
    // Both lookups run as member initialisers, so they must stay below info, whose constructor
    // makes the children.
    QPlainTextEdit* notice = info.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
    LinkField* link = info.findChild<LinkField*>(QStringLiteral("Edit1"));

    void SetUp() override
    {
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(link, nullptr);
    }
    void TearDown() override { info.hide(); }

    // The band a notice line takes up, in the window's coordinates.
    QRect lineBand(int lineNumber) const
    {
        const QTextBlock block = notice->document()->findBlockByNumber(lineNumber - 1);
        // cursorRect() answers in viewport coordinates, which the next step maps to the window so
        // that the band can be compared with the link's geometry.
        const QRect cursor = notice->cursorRect(QTextCursor(block));
        return QRect(notice->viewport()->mapTo(&info, cursor.topLeft()), cursor.size());
    }

    void expectCentred() const
    {
        const QRect screen = info.screen()->geometry();
        const QRect frame = info.frameGeometry();
        // One pixel of slack allows for the rounding of a centre when the sizes of screen and
        // frame differ by an odd number.
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
    }
};

TEST_F(InfoWindowTest, NoticeOfNineteenLinesLeavesLinesSixToEightForTheLink)
{
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Information"));
    EXPECT_TRUE(notice->isReadOnly());
    const QStringList lines = notice->toPlainText().split(u'\n');
    // A fatal check, since the indexing below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 19);
    for (int line = 6; line <= 8; ++line)
        EXPECT_TRUE(lines[line - 1].isEmpty()) << "line " << line;
    EXPECT_FALSE(lines[4].isEmpty()) << "a line of text leads into the link";
    EXPECT_FALSE(lines[8].isEmpty()) << "a line of text follows the link";

    // Strict mode rejects a malformed address, where the default tolerant mode would try to repair
    // it.
    const QUrl address(link->text(), QUrl::StrictMode);
    EXPECT_TRUE(address.isValid());
    EXPECT_TRUE(address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http"));
    EXPECT_EQ(info.linkAddress(), link->text());
    EXPECT_TRUE(link->isReadOnly());
    EXPECT_FALSE(link->hasFrame());
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    // The focus chain also holds widgets that Tab passes over, so those with no focus policy are
    // skipped before comparing.
    QWidget* next = notice->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    EXPECT_EQ(next, link) << "the link line follows the notice in the tab order";
}

TEST_F(InfoWindowTest, LinkLineLiesOverTheGapInTheNotice)
{
    info.show();
    QApplication::processEvents();
    const QRect before = lineBand(5);
    const QRect gap = lineBand(6).united(lineBand(8));
    const QRect after = lineBand(9);
    const QRect line = link->geometry();
    SCOPED_TRACE(testing::Message() << "gap " << gap.top() << ".." << gap.bottom() << ", link " << line.top()
                                    << ".." << line.bottom());
    EXPECT_GT(line.top(), before.bottom());
    EXPECT_LT(line.bottom(), after.top());
    EXPECT_GE(line.center().y(), gap.top());
    EXPECT_LE(line.center().y(), gap.bottom());
    // childAt() returns the topmost visible child at the point, so a notice stacked above the link
    // would be found instead.
    EXPECT_EQ(info.childAt(line.center()), link) << "the link line is drawn over the notice";
}

TEST_F(InfoWindowTest, CentredEachTimeItIsShown)
{
    info.show();
    QApplication::processEvents();
    expectCentred();

    // Moving the window away first keeps the second check from passing on the position left by the
    // first showing.
    info.move(0, 0);
    info.hide();
    info.show();
    QApplication::processEvents();
    expectCentred();
}

TEST_F(InfoWindowTest, EscapeLeavesItOpen)
{
    info.show();
    QApplication::processEvents();
    for (QWidget* widget : {static_cast<QWidget*>(notice), static_cast<QWidget*>(link)}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        widget->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent straight to the widget, the key passes on to its parents if the widget does not
        // accept it, so the window's own handling is tested too.
        QApplication::sendEvent(widget, &press);
        QApplication::processEvents();
        EXPECT_TRUE(info.isVisible());
    }
}

} // namespace
