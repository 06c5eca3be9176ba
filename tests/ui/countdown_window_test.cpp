// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "support/fixed_clock.h"
#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "support/recording_error_display.h"
#include "ui/application_title.h"
#include "ui/countdown_window.h"
#include "widgets/auto_size_label.h"
#include "widgets/font_height_field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

using namespace tempovane;

namespace {

// Notes the window's size when its native window is created.
class SizeAtCreation : public QObject {
public:
    // The size is written through the caller's pointer, which must outlive the filter. If no
    // native window is created, the caller's QSize keeps its invalid default.
    explicit SizeAtCreation(QSize* size) : m_size(size) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange)
            *m_size = static_cast<QWidget*>(watched)->size();
        // The filter only looks on: returning true would keep the event from the window.
        return false;
    }

private:
    QSize* m_size;
};

// Runs the event loop until the condition holds, for five seconds at most.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The condition is tested before the first turn, so one that already holds costs no wait, and
    // again on return, so one that came true in the last turn still counts.
    while (!condition() && elapsed.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Gives up the processor between turns, which would otherwise spin while no event is
        // pending.
        QThread::msleep(5);
    }
    return condition();
}

// The window is declared last because it is built from the registry, clock, title and error
// display, which must exist before it and be destroyed after it.
class CountdownWindowTest : public ::testing::Test {
protected:
    // Noon on 31 December 1999, half a day before the target.
    FixedClock clock{QDateTime(QDate(1999, 12, 31), QTime(12, 0, 0))};
    MemoryRegistry registry;
    ApplicationTitle title{QStringLiteral("Tempovane")};
    RecordingErrorDisplay errors{title};
    TForm1 window{{registry, clock, title, errors}};

    // The texts in the order of the display: days, hours, minutes, seconds.
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (FontHeightField* field : window.displayControls().fields)
            texts << field->text();
        return texts;
    }
    QPushButton* button(int i) const { return window.displayControls().buttons[i]; }
};

TEST_F(CountdownWindowTest, DesignedControlsBeforeTheFirstShowing)
{
    EXPECT_EQ(window.FKeyPath, QStringLiteral("Software\\Brackenlume\\Tempovane"));
    // Constructing the window reads no target: it stays 0 until the first activation.
    EXPECT_EQ(window.FTarget, 0.0);
    EXPECT_EQ(window.size(), QSize(235, 58));
    // Equal limits are what keeps the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(fieldTexts(), QStringList({" ", " ", " ", " "}));

    const QStringList captions{"Days", "Hours", "Min", "Sec"};
    const DisplayControls controls = window.displayControls();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(controls.captions[i]->text(), captions[i]);
        EXPECT_TRUE(controls.fields[i]->isReadOnly());
        // Only the tab bit is tested, so a field may still take the focus from a click.
        EXPECT_FALSE(controls.fields[i]->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_EQ(controls.fields[0]->geometry(), QRect(6, 22, 59, 32));
    EXPECT_EQ(controls.captions[3]->geometry(), QRect(174, 1, 28, 20));

    // The hints name the keys that press the buttons, which are no tab stops.
    const QStringList hints{"Help/Setup (F1, Ctrl+,)", "Always On Top (Ctrl+T)", "Disable Always On Top (Ctrl+B)"};
    const QStringList texts{"?", "T", "B"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(button(i)->text(), texts[i]);
        EXPECT_EQ(button(i)->toolTip(), hints[i]);
        EXPECT_FALSE(button(i)->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_TRUE(button(1)->isEnabled());
    EXPECT_FALSE(button(2)->isEnabled());
}

TEST_F(CountdownWindowTest, KeysPressTheButtonsFromAnywhereInTheWindow)
{
    window.show();
    // The keys below are sent only once the window is active. If that takes more than five
    // seconds, the test ends here.
    ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &window; }))
        << "the window takes the focus as it first appears";

    auto press = [this](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(&window, &event);
    };
    // A shortcut presses its button as a click does, shown pressed for a moment first.
    auto pressed = [this](int index, bool enabled) {
        // The button's enabled state is the sign that the press has taken effect, as buttons 1 and
        // 2 disable themselves in turn.
        return waitFor([this, index, enabled] { return button(index)->isEnabled() == enabled; });
    };
    // Ctrl+T disables button 1 and enables button 2, and Ctrl+B swaps them back. Once the wait has
    // seen one half of the swap, the other can be read without waiting.
    press(Qt::Key_T);
    EXPECT_TRUE(pressed(1, false));
    EXPECT_TRUE(button(2)->isEnabled());
    press(Qt::Key_B);
    EXPECT_TRUE(pressed(2, false));
    EXPECT_TRUE(button(1)->isEnabled());
    window.hide();
}

TEST_F(CountdownWindowTest, ActivationSetsTheTargetAndTicksAtOnce)
{
    window.FormActivate();
    // The target is the midnight that ends 31 December 1999, twelve hours after the fixture's
    // clock, which gives 0 days and 12 hours.
    EXPECT_EQ(window.FTarget, 36526.0);
    EXPECT_EQ(fieldTexts(), QStringList({"0", "12", "0", "0"}));
    EXPECT_EQ(title.text(), QStringLiteral("0 Days 12:0:0"));

    clock.set(QDateTime(QDate(2026, 12, 15), QTime(8, 30, 0, 200)));
    window.Timer1Timer();
    // From 1 January 2000 to 15 December 2026 is 9845 days, with 8 hours and 30 minutes over. Past
    // the target each part carries its own minus sign, and the extra 200 ms leave the seconds at a
    // plain 0.
    EXPECT_EQ(fieldTexts(), QStringList({"-9845", "-8", "-30", "0"}));
    EXPECT_EQ(title.text(), QStringLiteral("-9845 Days -8:-30:0"));
}

TEST_F(CountdownWindowTest, UnsetTargetPromptsAndLeavesTheTitle)
{
    // No activation has run, so the target is still 0. A tick then spreads the prompt over the
    // four fields instead of counting, and does not touch the title.
    window.Timer1Timer();
    EXPECT_EQ(fieldTexts(), QStringList({"Press", "?", "to", "Set"}));
    EXPECT_EQ(title.text(), QStringLiteral("Tempovane"));
}

TEST_F(CountdownWindowTest, FirstShowingActivatesOnceWithoutFocus)
{
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.FTarget, 36526.0);

    // A marker value: a second activation would put 36526.0 back over it.
    window.FTarget = 1.0;
    window.hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.FTarget, 1.0);
    EXPECT_TRUE(errors.messages.isEmpty());
}

// The placement and the activation come before the native window exists:
// the window is created at its saved frame corner, in its laid-out size and,
// when it was saved minimised, minimised, with the countdown as its title.
TEST(FirstShowing, PlacesLaysOutAndMinimisesBeforeTheNativeWindowExists)
{
    MemoryRegistry registry;
    ProgramWindows windows(registry);
    TForm1& window = windows.window;
    const QString placement = QStringLiteral("Software\\Brackenlume\\Tempovane");
    // Set after the windows are built and before show(), which is when the placement is read. The
    // numbers are left, top, right and bottom. The empty right and bottom give no size, so the
    // layout's size stands.
    registry.setString(placement, "NormPos", "300,200,0,0");
    registry.setString(placement, "ShowCmd", "2");
    QSize sizeAtCreation;
    SizeAtCreation watcher(&sizeAtCreation);
    window.installEventFilter(&watcher);

    window.show();
    // Taken off before the event loop runs, so that only a native window created within show()
    // itself is noted.
    window.removeEventFilter(&watcher);
    // The layout for size 12 has an outer width of 223, and 223 - 5 leaves 218 for the window's
    // own area.
    EXPECT_EQ(sizeAtCreation.width(), 218) << "laid out for size 12 before creation";
    EXPECT_EQ(sizeAtCreation, window.size());
    EXPECT_TRUE(window.isMinimized());
    EXPECT_EQ(window.windowTitle(), windows.title.text());
    // The frame's corner is read after a turn of the event loop, as the window system may report
    // the frame only then.
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(300, 200));
    EXPECT_TRUE(windows.errors.messages.isEmpty());
}

TEST_F(CountdownWindowTest, PlacementFailureIsShownOnceTheWindowIsUpAndTheActivationRuns)
{
    // A number where text is expected makes reading the placement fail. The failure must not stop
    // the activation, so the target is set by the time show() returns, and the message waits for
    // the next turn of the event loop.
    registry.setDword(QStringLiteral("Software\\Brackenlume\\Tempovane"), "NormPos", 7);
    window.show();
    EXPECT_TRUE(errors.messages.isEmpty()) << "nothing is shown before the window";
    EXPECT_EQ(window.FTarget, 36526.0);
    QApplication::processEvents();
    EXPECT_EQ(errors.messages, QStringList({"Invalid data type for 'NormPos'"}));
}

TEST_F(CountdownWindowTest, TitleBarShowsCaptionAndIconNameTheCountdown)
{
    // With a caption set, the count goes to the icon text while the window is open and takes over
    // the title while it is minimised. Restoring the window brings the caption back.
    window.setCaption(QStringLiteral("Party"));
    window.FormActivate();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Party"));
    EXPECT_EQ(window.windowIconText(), QStringLiteral("0 Days 12:0:0"));

    window.show();
    QApplication::processEvents();
    window.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(window.isMinimized());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("0 Days 12:0:0"));
    clock.set(clock.now().addSecs(1));
    // A tick while minimised must reach the title too: one second after 12:0:0 it reads 11:59:59.
    window.Timer1Timer();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("0 Days 11:59:59"));

    window.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Party"));
}

TEST_F(CountdownWindowTest, TopmostButtonsSwapAndKeepTheGeometry)
{
    window.show();
    QApplication::processEvents();
    // In Qt, changing a window's stay-on-top flag can hide it or create it anew, so place and
    // visibility are both checked after the two clicks.
    const QRect before = window.geometry();
    button(1)->click();
    EXPECT_FALSE(button(1)->isEnabled());
    EXPECT_TRUE(button(2)->isEnabled());
    button(2)->click();
    EXPECT_TRUE(button(1)->isEnabled());
    EXPECT_FALSE(button(2)->isEnabled());
    EXPECT_EQ(window.geometry(), before);
    EXPECT_TRUE(window.isVisible());
}

// The millisecond within the current second at which the timer expires, and the interval it must
// then be given.
struct PhaseCase {
    int msec;
    int delay;
};

class TickPhaseTest : public CountdownWindowTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(TickPhaseTest, TicksAreDueAtWholeSeconds)
{
    // The clock is set first because the new interval is worked out from the current time.
    clock.set(QDateTime(QDate(2026, 12, 15), QTime(8, 30, 0, GetParam().msec)));
    window.timerExpired();
    EXPECT_EQ(window.timer().interval(), GetParam().delay);
    EXPECT_EQ(window.timer().timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(window.timer().isActive());
}

// Below 500 the delay is 1000 - msec, so 3 gives 997. From 500 on it is 2000 - msec, so 998 gives
// 1002: the tick counts as one that came 2 ms early, and the second about to begin gets no tick of
// its own.
INSTANTIATE_TEST_SUITE_P(Cases, TickPhaseTest,
                         ::testing::Values(PhaseCase{0, 1000}, PhaseCase{3, 997}, PhaseCase{499, 501},
                                           PhaseCase{500, 1500}, PhaseCase{998, 1002}));

TEST(ErrorDisplayText, FullStopUnlessTheLastCharacterSortsAtOrBelowIt)
{
    // The last character is compared with the full stop by its code: letters and "?" lie above it
    // and get one added, while the apostrophe and "-" lie below it and get none. Empty text stays
    // empty.
    const std::pair<QString, QString> cases[] = {
        {"Invalid data type for 'fontsize'", "Invalid data type for 'fontsize'"},
        {"Failed to create key data", "Failed to create key data."},
        {"Done.", "Done."},
        {"Why?", "Why?."},
        {"value -", "value -"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorDisplay::withFullStop(message), shown) << message.toStdString();
}

TEST(ErrorDisplayGuard, AFailureEndsTheHandlerAndIsShown)
{
    ApplicationTitle title(QStringLiteral("Tempovane"));
    RecordingErrorDisplay errors(title);
    bool after = false;
    // The guard catches the exception, so the test goes on after the call, but the rest of the
    // handler is skipped. The recorded message has no full stop added.
    errors.guard([&] {
        throw AppError(QStringLiteral("'red' is not a valid integer value"));
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(errors.messages, QStringList({"'red' is not a valid integer value"}));
}

} // namespace
