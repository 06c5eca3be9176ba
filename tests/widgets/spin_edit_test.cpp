// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/spin_edit.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using namespace tempovane;

namespace {

// Drives the number field with made-up key, mouse and focus events and reads back its text, its
// value and its stepped and clicked signals. Typed text may lie outside the range or be no number
// at all: value() reports it unclamped, and stepping or leaving the field brings a number back
// into range. The right-hand button steps on the press and repeats while held, whereas the text
// part reports a click on the release. The key helper returns whether the press was accepted,
// which tells if the field kept it from its parent.
bool sendKey(QWidget& widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
    return press.isAccepted();
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class SpinEditTest : public ::testing::Test {
protected:
    SpinEdit spin;
    int steps = 0;
    int clicks = 0;

    void SetUp() override
    {
        // The lower limit is not zero, so a fallback to the minimum (8) can be told from a plain
        // 0.
        spin.setRange(8, 22);
        spin.resize(49, 21);
        QObject::connect(&spin, &SpinEdit::stepped, [this] { ++steps; });
        QObject::connect(&spin, &SpinEdit::clicked, [this] { ++clicks; });
    }

    // Takes a point counted from the button's top-left corner and gives it in the field's
    // coordinates, which the mouse events need.
    QPoint onButton(int x, int y) const { return spin.buttonRect().topLeft() + QPoint(x, y); }
    int side() const { return spin.buttonRect().width(); }
};

TEST_F(SpinEditTest, ButtonIsSquareInsideTheRightEdge)
{
    const QRect button = spin.buttonRect();
    EXPECT_EQ(button.width(), button.height());
    EXPECT_GT(button.width(), 10);
    // QRect's bottom() is the last row inside, so equal gaps above and below a button in a field
    // 21 high add up to 20.
    EXPECT_EQ(button.top() + button.bottom(), spin.height() - 1) << "vertically centred inside the frame";
    EXPECT_EQ(spin.width() - 1 - button.right(), button.top()) << "same frame on the right as on top";
}

TEST_F(SpinEditTest, SetValueRoundsTiesToEvenAndClamps)
{
    struct Case {
        double given;
        const char* shown;
    };
    // Ties go to the even neighbour: 12.5 gives 12 but 13.5 gives 14. Converting 1e300, an
    // infinity or NaN to int is undefined in C++, so these have to be dealt with while the value
    // is still a double; NaN ends at the minimum.
    const Case cases[] = {
        {12.5, "12"}, {13.5, "14"}, {12.4, "12"}, {12.6, "13"}, {15, "15"},
        {30, "22"},   {5, "8"},     {-1, "8"},    {7.5, "8"},   {22.5, "22"},
        {1e300, "22"}, {-INFINITY, "8"}, {NAN, "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        spin.setValue(c.given);
        EXPECT_EQ(spin.text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(SpinEditTest, ValueReadsTheTextWithoutClamping)
{
    struct Case {
        const char* text;
        int value;
    };
    // Text that is no whole number reads as the minimum, 8, and this includes "12.5" and "1-2".
    // Numbers too large for an int stop at its limits instead of wrapping round.
    const Case cases[] = {
        {"99", 99}, {"15", 15}, {"-3", -3}, {"+15", 15}, {"abc", 8}, {"", 8},
        {"-", 8},   {"12.5", 8}, {"1-2", 8}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        spin.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(spin.value(), c.value);
    }
}

TEST_F(SpinEditTest, StepAtALimitStillReportsTheStep)
{
    spin.setValue(22);
    // The value cannot move past 22, yet the signal is sent; listeners must not take a step to
    // mean a changed value.
    spin.stepUp();
    EXPECT_EQ(spin.value(), 22);
    spin.setValue(8);
    spin.stepDown();
    EXPECT_EQ(spin.value(), 8);
    EXPECT_EQ(steps, 2);
}

TEST_F(SpinEditTest, StepFromATypedValueOutsideTheRangeLandsInIt)
{
    spin.setText(QStringLiteral("99"));
    spin.stepDown();
    // One below 99 is 98, which is then clamped to 22. Clamping before the step would give 21.
    EXPECT_EQ(spin.value(), 22);
}

TEST_F(SpinEditTest, ButtonHalvesSplitOnTheDiagonal)
{
    // The bottom-left and top-right corners tell a diagonal split from a
    // horizontal one.
    struct Case {
        const char* where;
        int x, y;  // in the button, from its top-left corner; negative counts from the far side
        int delta;
    };
    // The diagonal runs from bottom-left to top-right, where x + y equals the side. The second
    // case adds up to side - 2 and so steps up; the third adds up to side + 1 and steps down.
    const Case cases[] = {
        {"top-left corner", 1, 1, +1},
        {"bottom-left, above the diagonal", 1, -3, +1},
        {"top-right, below the diagonal", -2, 3, -1},
        {"bottom-right corner", -2, -2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // 15 leaves room both ways, so neither direction is hidden by a limit.
        spin.setValue(15);
        steps = 0;
        const QPoint at = onButton(c.x < 0 ? side() + c.x : c.x, c.y < 0 ? side() + c.y : c.y);
        sendMouse(spin, QEvent::MouseButtonPress, at);
        EXPECT_EQ(spin.value(), 15 + c.delta);
        EXPECT_EQ(steps, 1);
        sendMouse(spin, QEvent::MouseButtonRelease, at);
        EXPECT_EQ(spin.value(), 15 + c.delta) << "the step happens on the press only";
    }
    EXPECT_EQ(clicks, 0) << "the button is not the text part";
}

TEST_F(SpinEditTest, HeldButtonRepeatsAfter400msThenEvery100ms)
{
    // Wide enough that the repeats never meet a limit.
    spin.setRange(0, 1000);
    spin.setValue(500);
    // The repeat timer is found as a QTimer child of the field; a second such child would make
    // this lookup ambiguous.
    auto* repeat = spin.findChild<QTimer*>();
    ASSERT_NE(repeat, nullptr);

    // Waits for the next step the held button makes by itself.
    auto nextRepeat = [&] {
        QEventLoop loop;
        // With the loop as receiver the connection ends with it, so each call waits on a
        // connection of its own.
        QObject::connect(&spin, &SpinEdit::stepped, &loop, &QEventLoop::quit);
        // Ends the wait if no step comes, so that a failure shows as a wrong value and not as a
        // hanging test.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    };

    sendMouse(spin, QEvent::MouseButtonPress, onButton(2, 2));
    EXPECT_EQ(spin.value(), 501) << "the first step comes on the press";
    EXPECT_TRUE(repeat->isActive());
    // The delay before the first repeat is longer, and the first repeat itself must already have
    // shortened it.
    EXPECT_EQ(repeat->interval(), 400);
    EXPECT_EQ(repeat->timerType(), Qt::PreciseTimer);

    for (int expected = 502; expected <= 504; ++expected) {
        nextRepeat();
        EXPECT_EQ(spin.value(), expected);
        EXPECT_EQ(repeat->interval(), 100) << "after the first repeat, every 100 ms";
    }

    sendMouse(spin, QEvent::MouseButtonRelease, onButton(2, 2));
    EXPECT_FALSE(repeat->isActive()) << "no steps after the release";
    EXPECT_EQ(spin.value(), 504);
}

TEST_F(SpinEditTest, ArrowKeysStep)
{
    spin.setValue(15);
    EXPECT_TRUE(sendKey(spin, Qt::Key_Up));
    EXPECT_EQ(spin.value(), 16);
    EXPECT_TRUE(sendKey(spin, Qt::Key_Down));
    EXPECT_TRUE(sendKey(spin, Qt::Key_Down));
    EXPECT_EQ(spin.value(), 14);
    EXPECT_EQ(steps, 3);
}

TEST_F(SpinEditTest, TypingTakesDigitsAndSignsOnly)
{
    struct Case {
        int key;
        const char* text;
        const char* after;  // typed at the end of "1"
    };
    // Signs are taken anywhere, so "1-" can stand in the field although value() cannot read it.
    // Backspace carries the text "\b", which is neither digit nor sign, and must still edit.
    const Case cases[] = {
        {Qt::Key_5, "5", "15"},       {Qt::Key_Plus, "+", "1+"},   {Qt::Key_Minus, "-", "1-"},
        {Qt::Key_A, "a", "1"},        {Qt::Key_Space, " ", "1"},   {Qt::Key_Period, ".", "1"},
        {Qt::Key_Comma, ",", "1"},    {Qt::Key_E, "E", "1"},
        {Qt::Key_Backspace, "\b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        spin.setText(QStringLiteral("1"));
        // Puts the cursor behind the "1" without selecting it; typing over a selection would
        // replace it.
        spin.end(false);
        EXPECT_TRUE(sendKey(spin, c.key, QString::fromLatin1(c.text))) << "refused keys are consumed";
        EXPECT_EQ(spin.text(), QString::fromLatin1(c.after));
    }
    EXPECT_EQ(steps, 0);
}

TEST_F(SpinEditTest, ShortcutsStillWork)
{
    spin.setText(QStringLiteral("17"));
    // Ctrl+A arrives with a control character as its text, which the filter for digits and signs
    // must not swallow.
    sendKey(spin, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    EXPECT_EQ(spin.selectedText(), QStringLiteral("17"));
    sendKey(spin, Qt::Key_Delete);
    EXPECT_EQ(spin.text(), QString());
}

TEST_F(SpinEditTest, EnterDoesNothingAndDoesNotReachTheDefaultButton)
{
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    int presses = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++presses; });
    spin.setParent(&dialog);
    spin.setValue(15);

    // An accepted key goes no further. Left unaccepted, it would reach the dialog, which clicks
    // its default button on Enter.
    EXPECT_TRUE(sendKey(spin, Qt::Key_Return, QStringLiteral("\r")));
    EXPECT_TRUE(sendKey(spin, Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(spin.text(), QStringLiteral("15"));
    EXPECT_EQ(steps, 0);
    // The dialog deletes its children when it ends, and the field is a member of the fixture, not
    // made with new, so it has to be taken out first.
    spin.setParent(nullptr);
}

TEST_F(SpinEditTest, LeavingTheFieldClampsATypedValue)
{
    struct Case {
        const char* typed;
        const char* after;
    };
    // "abc" stays as typed, since there is no number in it to clamp, even though value() reads it
    // as 8.
    const Case cases[] = {
        {"30", "22"}, {"-1", "8"}, {"0", "8"}, {"15", "15"}, {"+30", "22"}, {"99999999999", "22"}, {"abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        spin.setText(QString::fromLatin1(c.typed));
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(&spin, &out);
        EXPECT_EQ(spin.text(), QString::fromLatin1(c.after));
    }
    EXPECT_EQ(steps, 0) << "clamping is not a step";
}

TEST_F(SpinEditTest, SwitchingToAnotherWindowLeavesTheTypedValue)
{
    spin.setText(QStringLiteral("30"));
    // The same event as in the test above but for its reason, which alone decides whether the text
    // is clamped.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&spin, &out);
    EXPECT_EQ(spin.text(), QStringLiteral("30"));
}

TEST_F(SpinEditTest, ClickInTheTextPartIsAClick)
{
    const QPoint text(5, spin.height() / 2);
    sendMouse(spin, QEvent::MouseButtonPress, text);
    EXPECT_EQ(clicks, 0) << "a click needs the release";
    sendMouse(spin, QEvent::MouseButtonRelease, text);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(steps, 0);

    sendMouse(spin, QEvent::MouseButtonPress, text);
    // The press was in the text part, but the release lies outside the field, so the two make no
    // click.
    sendMouse(spin, QEvent::MouseButtonRelease, QPoint(-20, -20));
    EXPECT_EQ(clicks, 1) << "released outside the field";
}

TEST(SpinEditProperties, RangeAndValueAreDesignerProperties)
{
    SpinEdit spin;
    // setProperty returns true only for a declared property; an undeclared name would be stored as
    // a dynamic one and return false.
    EXPECT_TRUE(spin.setProperty("minimum", 8));
    EXPECT_TRUE(spin.setProperty("maximum", 22));
    EXPECT_EQ(spin.property("minimum").toInt(), 8);
    EXPECT_EQ(spin.property("maximum").toInt(), 22);
    EXPECT_EQ(spin.text(), QStringLiteral("8")) << "the value follows the range";
    EXPECT_TRUE(spin.setProperty("value", 12));
    EXPECT_EQ(spin.value(), 12);
}

TEST(SpinEditProperties, RangeStaysOrdered)
{
    SpinEdit spin;
    spin.setRange(0, 59);
    // The limit set last wins and pushes the other: 70 lifts the maximum from 59 to 70, then 5
    // pulls the minimum down from 70 to 5.
    spin.setMinimum(70);
    EXPECT_EQ(spin.maximum(), 70);
    spin.setMaximum(5);
    EXPECT_EQ(spin.minimum(), 5);
}

} // namespace
