// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/app_error.h"
#include "core/date_text.h"
#include "platform/desktop_notification.h"
#include "support/fixed_clock.h"
#include "support/memory_registry.h"
#include "support/recording_error_display.h"
#include "ui/application_title.h"
#include "ui/configure_dialog.h"
#include "ui/countdown_window.h"
#include "ui/info_window.h"
#include "widgets/date_edit.h"
#include "widgets/design_font.h"
#include "widgets/font_height_field.h"
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace tempovane;

namespace {

// Runs the countdown window with a chosen target, duration or profile on a clock that the tests
// set by hand, and checks its fields, title, notices and stored values. ChosenRun builds the
// window with its dialogs over a registry that the test owns, so the registry outlives the run and
// a second ChosenRun on it acts as the next start of the program. Time moves only through the
// clock: tickAt sets it and then ticks the window. okThroughTheDialog opens the Configure dialog
// by its button, reads it while it is open and closes it with OK. The notices and error messages
// are collected in lists, so a test can count them.
struct SentNotice {
    QString summary;
    QString body;
};

// Keeps each notice in the order sent instead of showing it, which lets a test tell one notice
// from two.
class RecordingNotice : public DesktopNotice {
public:
    void send(const QString& summary, const QString& body) override { sent.push_back({summary, body}); }
    std::vector<SentNotice> sent;
};

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

// The program's windows as a run with a choice of target and profile makes them.
struct ChosenRun {
    // The dialog takes the window in its own constructor, so the window learns of the dialog only
    // afterwards, through setConfigureDialog, and before it is shown. The pass of the event loop
    // handles what showing the window has queued before a test reads anything.
    ChosenRun(MemoryRegistry& registry, const CountdownChoice& choice, const QDateTime& start)
        : clock(start)
        , window({registry, clock, title, errors}, choice, &notice)
        , dialog(window, info, registry, errors)
    {
        window.setConfigureDialog(&dialog);
        window.show();
        QApplication::processEvents();
    }
    // The members then go in reverse order of declaration: the dialog and info first, while the
    // window they were built with still exists.
    ~ChosenRun()
    {
        info.hide();
        dialog.hide();
    }

    // The order is days, hours, minutes, seconds, each as its own text without leading zeros: 90
    // minutes give "0", "1", "30", "0".
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (FontHeightField* field : window.displayControls().fields)
            texts << field->text();
        return texts;
    }
    // Moves the clock and ticks, as the timer does.
    void tickAt(const QDateTime& now)
    {
        // The clock has to move first, or the tick would count from the old time.
        clock.set(now);
        window.Timer1Timer();
    }

    // A member only for the sake of its constructor: as the first one declared it sets the font
    // before the window and the dialogs are built.
    struct DesignFont {
        DesignFont() { useTheDesignFont(); }
    } designFont;
    // Members are built in the order declared here, not in that of the initialiser list. The
    // window's initialiser uses the clock, title, errors and notice, so these four must stay above
    // it, and info and the dialog below it.
    FixedClock clock;
    ApplicationTitle title{QStringLiteral("Tempovane")};
    RecordingErrorDisplay errors{title};
    RecordingNotice notice;
    TForm1 window;
    TForm3 info{&window};
    TForm2 dialog;
};

TEST(ChosenTarget, CountsRealTimeToTheInstantNotItsWallClockTime)
{
    // In Berlin 02:30 comes twice on 31 October 2027; +01:00 names the second.
    MemoryRegistry registry;
    // Midnight UTC is 02:00 in Berlin, still summer time, and the target is 02:30 after the clocks
    // go back. Subtracting the wall-clock times would give 30 minutes; the real distance is 1:30.
    ChosenRun run(registry, {utc(2027, 10, 31, 1, 30), {}}, utc(2027, 10, 31, 0, 0));
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "1", "30", "0"}));
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 1:30:0"));
    // The dialog shows the instant as the clock's zone shows it.
    EXPECT_EQ(run.window.FTarget, toDateTime(QDate(2027, 10, 31), QTime(1, 30)));

    run.tickAt(utc(2027, 10, 31, 1, 31, 5));
    // 65 seconds past the target, the minutes and the seconds each carry the minus sign, -1 and
    // -5, and the hours stay at a plain 0.
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "-1", "-5"}));
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:-1:-5"));
    EXPECT_TRUE(run.errors.messages.isEmpty());
}

TEST(ChosenTarget, NoticeOnceWhenTheCountReachesZero)
{
    MemoryRegistry registry;
    // The stored title is expected back as the summary of the notice.
    registry.setString(QStringLiteral("Software\\Brackenlume\\Tempovane\\data"), "title", "Launch");
    const QDateTime instant = utc(2027, 6, 1, 16, 30);
    ChosenRun run(registry, {instant, {}}, instant.addSecs(-8));
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "0", "8"}));

    // 1.5 seconds remain and round up to 2, so the count has not reached zero yet.
    run.tickAt(instant.addMSecs(-1500));
    EXPECT_TRUE(run.notice.sent.empty()) << "the count still shows 0:0:2";
    // The seconds round: zero shows from half a second before the instant.
    run.tickAt(instant.addMSecs(-400));
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "0", "0"}));
    // An assertion that stops the test here, since the next lines index the first notice.
    ASSERT_EQ(run.notice.sent.size(), 1u);
    EXPECT_EQ(run.notice.sent[0].summary, QStringLiteral("Launch"));
    for (const char* part : {"2027", "June", "16:30:00"})
        EXPECT_TRUE(run.notice.sent[0].body.contains(QLatin1String(part))) << run.notice.sent[0].body.toStdString();

    // Ticks beyond zero must not send the notice again, although the count stays at or below zero
    // from here on.
    for (int s = 1; s <= 3; ++s)
        run.tickAt(instant.addSecs(s));
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "0", "-3"}));
    EXPECT_EQ(run.notice.sent.size(), 1u);
}

TEST(ChosenTarget, NoticeAfterAMissedZero)
{
    // The machine slept through zero: the first tick after it sends the notice.
    MemoryRegistry registry;
    const QDateTime instant = utc(2027, 6, 1, 16, 30);
    // The count goes from 60 to -3600 in one tick and never shows 0, so a notice tied to the count
    // being exactly zero would be lost.
    ChosenRun run(registry, {instant, {}}, instant.addSecs(-60));
    run.tickAt(instant.addSecs(3600));
    EXPECT_EQ(run.notice.sent.size(), 1u);
}

TEST(ChosenTarget, NoNoticeForAnInstantPastAtStart)
{
    MemoryRegistry registry;
    const QDateTime instant = utc(2027, 6, 1, 16, 30);
    // The instant is 200 ms gone, yet the count rounds to 0 and looks like one that has just
    // arrived. No notice may follow, neither at the start nor on the next tick, so the displayed
    // zero alone cannot decide it.
    ChosenRun run(registry, {instant, {}}, instant.addMSecs(200));
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "0", "0"}));
    run.tickAt(instant.addSecs(2));
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "0", "-2"}));
    EXPECT_TRUE(run.notice.sent.empty());
}

// With an empty choice the window counts to FixedTarget, which the tick five seconds after
// midnight on 1 January 2000 shows as -5. The count passes zero during the run, from 1 to -5, and
// still sends no notice: that belongs to a chosen target.
TEST(ChosenTarget, WithoutAChoiceTheFixedInstantAndNoNotice)
{
    MemoryRegistry registry;
    // A stored date plays no part.
    registry.setString(QStringLiteral("Software\\Brackenlume\\Tempovane\\data"), "date", "46000");
    ChosenRun run(registry, {}, QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(run.window.FTarget, FixedTarget);
    run.tickAt(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 5)));
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "0", "-5"}));
    EXPECT_TRUE(run.notice.sent.empty());
}

// What the Configure dialog shows when the question button opens it, before
// OK closes it.
struct DialogFields {
    QDate date;
    QList<int> time;
};

// The reading happens inside the click on the first button, driven by a timer that fires every 5
// ms, because the result and the timer are locals and the values must be in place when the click
// returns. If the timer never finds the dialog open, the date stays invalid and the list empty,
// which no expected value matches.
DialogFields okThroughTheDialog(ChosenRun& run)
{
    DialogFields shown;
    QTimer inside;
    QObject::connect(&inside, &QTimer::timeout, [&] {
        // The timer may fire before the dialog is on the screen; it then waits for its next turn.
        if (!run.dialog.isVisible())
            return;
        // Delivers events still queued for the dialog, so the fields are read as the user would
        // see them.
        QCoreApplication::sendPostedEvents();
        shown.date = run.dialog.findChild<DateEdit*>(QStringLiteral("DateEdit1"))->date();
        for (const char* name : {"spHour", "spMin", "spSec"})
            shown.time << run.dialog.findChild<SpinEdit*>(QLatin1String(name))->value();
        run.dialog.findChild<QPushButton*>(QStringLiteral("btnCloseCFG"))->click();
    });
    inside.start(5);
    run.window.displayControls().buttons[0]->click();
    return shown;
}

// The key of a run without a profile. Runs with one store under Profiles instead, as TeaData does.
const QString DataKey = QStringLiteral("Software\\Brackenlume\\Tempovane\\data");

TEST(ChosenTarget, DialogShowsTheInstantAndOkStoresItsDate)
{
    MemoryRegistry registry;
    // As --for 90s gives it, with the start's milliseconds.
    const QDateTime start = QDateTime(QDate(2027, 6, 1), QTime(18, 0, 0, 700));
    // The instant is 18:01:30.700 by the local clock. The dialog and the stored date hold whole
    // seconds, 18:01:30, while the count keeps the 700 ms.
    const QDateTime instant = start.addSecs(90).toUTC();
    ChosenRun run(registry, {instant, {}}, start);
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "1", "30"}));

    const DialogFields shown = okThroughTheDialog(run);
    EXPECT_EQ(shown.date, QDate(2027, 6, 1));
    EXPECT_EQ(shown.time, QList<int>({18, 1, 30}));
    EXPECT_EQ(registry.text(DataKey, QStringLiteral("date")),
              DateToText(toDateTime(QDate(2027, 6, 1), QTime(18, 1, 30)), QLocale()));
    // The count goes on to the instant itself, to the millisecond.
    run.tickAt(instant.addMSecs(-600));
    // 0.6 seconds remain and round to 1. Had OK replaced the target by the stored 18:01:30.000,
    // the clock would be 0.1 seconds past it and the field would show 0.
    EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "0", "1"}));
    EXPECT_TRUE(run.errors.messages.isEmpty());
}

// Before 30 December 1899 the day number is negative and its fraction's size
// is the time of day. The clock's zone is UTC; "date" is written with the
// locale's decimal separator.
struct EarlyTargetCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores
    // only.
    const char* name;
    QDateTime instant;
    QDate shownDate;
    QList<int> shownTime;
    // The exact text expected in the registry, with a decimal comma because the test runs under a
    // German locale.
    const char* storedDate;
};

class EarlyTargetTest : public ::testing::TestWithParam<EarlyTargetCase> {};

TEST_P(EarlyTargetTest, DialogShowsTheDayAndTimeAndOkStoresTheirNumber)
{
    const EarlyTargetCase& c = GetParam();
    // A default-constructed QLocale copies the current default, which is put back at the end. The
    // inner block makes sure that the window and its dialogs are gone before that happens.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        MemoryRegistry registry;
        ChosenRun run(registry, {c.instant, {}}, utc(2027, 6, 1, 8, 0));
        // Taken before OK and compared after a tick at the same clock time, so a difference can
        // only come from the dialog having changed the target.
        const QStringList counted = run.fieldTexts();
        const DialogFields shown = okThroughTheDialog(run);
        EXPECT_EQ(shown.date, c.shownDate);
        EXPECT_EQ(shown.time, c.shownTime);
        EXPECT_EQ(registry.text(DataKey, QStringLiteral("date")), QString::fromLatin1(c.storedDate));
        run.tickAt(utc(2027, 6, 1, 8, 0));
        EXPECT_EQ(run.fieldTexts(), counted) << "OK leaves the count as it was";
        EXPECT_TRUE(run.errors.messages.isEmpty());
    }
    QLocale::setDefault(saved);
}

// The whole part counts days from 30 December 1899 and the fraction is added away from zero. 29
// December at 18:00 is day -1 with 0.75 of a day, hence -1,75 and not -0,25; midnight of that day
// is plain -1. In the last case 23:59:30 is 86370 of 86400 seconds, or 0.9996527778, which shows
// that the text must carry enough digits to give the second back.
INSTANTIATE_TEST_SUITE_P(
    Cases, EarlyTargetTest,
    ::testing::Values(
        EarlyTargetCase{"day_zero_morning", utc(1899, 12, 30, 6, 0), QDate(1899, 12, 30), {6, 0, 0}, "0,25"},
        EarlyTargetCase{"day_before_midnight", utc(1899, 12, 29, 0, 0), QDate(1899, 12, 29), {0, 0, 0}, "-1"},
        EarlyTargetCase{"day_before_evening", utc(1899, 12, 29, 18, 0), QDate(1899, 12, 29), {18, 0, 0}, "-1,75"},
        EarlyTargetCase{"year_1890_noon", utc(1890, 6, 1, 12, 0), QDate(1890, 6, 1), {12, 0, 0}, "-3499,5"},
        EarlyTargetCase{"year_1760_morning", utc(1760, 3, 1, 6, 0), QDate(1760, 3, 1), {6, 0, 0}, "-51072,25"},
        EarlyTargetCase{"seconds_before_midnight", utc(1800, 1, 1, 23, 59, 30), QDate(1800, 1, 1), {23, 59, 30},
                        "-36522,9996527778"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Profile, KeepsSettingsAndPlacementUnderItsOwnKey)
{
    const QString mainKey = QStringLiteral("Software\\Brackenlume\\Tempovane");
    const QString profileKey = mainKey + QStringLiteral("\\Profiles\\work");
    MemoryRegistry registry;
    registry.setString(mainKey + QStringLiteral("\\data"), "title", "Main");
    registry.setString(profileKey + QStringLiteral("\\data"), "title", "Work");
    // The first two numbers are the left and top of the window frame, which the run must take up
    // when it starts.
    registry.setString(profileKey, "NormPos", "300,200,0,0");
    {
        ChosenRun run(registry, {std::nullopt, QStringLiteral("work")}, utc(2027, 6, 1, 8, 0));
        EXPECT_EQ(run.window.FKeyPath, profileKey);
        EXPECT_EQ(run.window.caption(), QStringLiteral("Work"));
        EXPECT_EQ(run.window.frameGeometry().topLeft(), QPoint(300, 200));
        run.window.move(320, 240);
        run.window.close();
        EXPECT_TRUE(run.errors.messages.isEmpty());
    }
    // Only the position is compared, as the parts after it are not what this test fixes. A missing
    // value turns into an empty text and fails the comparison.
    EXPECT_EQ(registry.text(profileKey, QStringLiteral("NormPos")).value_or(QString()).section(u',', 0, 1),
              QStringLiteral("320,240"));
    // Nothing may be written under the main key: its position stays absent and its title as it
    // was.
    EXPECT_FALSE(registry.text(mainKey, QStringLiteral("NormPos")));
    EXPECT_EQ(registry.text(mainKey + QStringLiteral("\\data"), QStringLiteral("title")), QStringLiteral("Main"));
}

const QString TeaData = QStringLiteral("Software\\Brackenlume\\Tempovane\\Profiles\\Tea\\data");

// Without arguments the choice names the profile alone, so the run has to take its target from
// what an earlier run stored there.
CountdownChoice tea(std::optional<QDateTime> target = std::nullopt,
                    std::optional<std::chrono::seconds> duration = std::nullopt)
{
    return {target, QStringLiteral("Tea"), duration};
}

TEST(OwnCountdown, TheCommandLinesTargetIsKeptForTheNextStart)
{
    MemoryRegistry registry;
    const QDateTime start = utc(2027, 6, 1, 8, 0);
    const QDateTime launch = utc(2027, 6, 1, 16, 30);
    {
        ChosenRun run(registry, tea(launch), start);
        EXPECT_EQ(run.fieldTexts(), QStringList({"0", "8", "30", "0"}));
    }
    // Stored in UTC with a Z, so the text names the same instant whatever zone the next start is
    // in.
    EXPECT_EQ(registry.text(TeaData, "until"), QStringLiteral("2027-06-01T16:30:00Z"));
    // An hour later, with no target given, 7:30 remain of the 8:30: the stored instant is counted,
    // not the distance left at closing.
    ChosenRun later(registry, tea(), start.addSecs(3600));
    EXPECT_EQ(later.fieldTexts(), QStringList({"0", "7", "30", "0"}));
    EXPECT_TRUE(later.errors.messages.isEmpty());
}

TEST(OwnCountdown, ARunningDurationGoesOnInRealTimeWhileClosedAndAPausedOneStandsStill)
{
    MemoryRegistry registry;
    const QDateTime start = utc(2027, 6, 1, 8, 0, 0, 300);
    {
        // The target of a duration is its end, here 300 seconds after the start, and the duration
        // itself goes along for a later restart.
        ChosenRun run(registry, tea(start.addSecs(300), std::chrono::seconds(300)), start);
        EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:5:0"));
    }
    {
        // Closed for a minute.
        ChosenRun run(registry, tea(), start.addSecs(60));
        EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:4:0"));
        run.tickAt(start.addSecs(90));
        // The same call pauses a running duration and, further down, resumes a paused one. At this
        // point 300 - 90 = 210 seconds remain.
        run.window.PauseResumeClick();
        EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:3:30 (paused)"));
        run.tickAt(start.addSecs(120));
        EXPECT_EQ(run.fieldTexts(), QStringList({"0", "0", "3", "30"}));
    }
    // A paused duration is kept as the milliseconds left, 210 seconds here, since it has no end
    // while it stands still. "ends" is present but empty; an absent value would not equal
    // QString().
    EXPECT_EQ(registry.text(TeaData, "remaining"), QStringLiteral("210000"));
    EXPECT_EQ(registry.text(TeaData, "ends"), QString());
    ChosenRun run(registry, tea(), start.addSecs(3600));
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:3:30 (paused)"));
    run.window.PauseResumeClick();
    // Resuming sets a new end 210 seconds after the click, so ten seconds later 3:20 remain, and
    // the hour spent closed costs nothing.
    run.tickAt(start.addSecs(3610));
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:3:20"));
    EXPECT_TRUE(run.errors.messages.isEmpty());
}

TEST(OwnCountdown, RestartAndAMinuteMore)
{
    MemoryRegistry registry;
    const QDateTime start = utc(2027, 6, 1, 8, 0);
    ChosenRun run(registry, tea(start.addSecs(300), std::chrono::seconds(300)), start);
    run.tickAt(start.addSecs(200));
    // 100 seconds remain after 200 of 300, and a minute more makes 160, shown as 2:40.
    run.window.AddMinuteClick();
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:2:40"));
    // Restart goes back to the duration first given, 5:00, without the added minute. The new end
    // counts from the moment of the click: 200 + 300 seconds after 8:00 is 8:08:20.
    run.window.RestartClick();
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:5:0"));
    EXPECT_EQ(registry.text(TeaData, "ends"), QStringLiteral("2027-06-01T08:08:20Z"));
}

TEST(OwnCountdown, ARestartedDurationNoticesItsZeroAgain)
{
    MemoryRegistry registry;
    const QDateTime start = utc(2027, 6, 1, 8, 0);
    ChosenRun run(registry, tea(start.addSecs(5), std::chrono::seconds(5)), start);
    run.tickAt(start.addSecs(5));
    ASSERT_EQ(run.notice.sent.size(), 1u);
    // The restart comes at second 5, so the second zero is due at second 10. It must also forget
    // that the notice has been sent, or that zero would pass in silence.
    run.window.RestartClick();
    run.tickAt(start.addSecs(9));
    EXPECT_EQ(run.notice.sent.size(), 1u);
    run.tickAt(start.addSecs(10));
    EXPECT_EQ(run.notice.sent.size(), 2u);
}

// A duration ticks as its own seconds pass, whatever the clock's milliseconds.
TEST(OwnCountdown, ADurationTicksOnItsOwnSeconds)
{
    MemoryRegistry registry;
    const QDateTime start = utc(2027, 6, 1, 8, 0, 0, 300);
    ChosenRun run(registry, tea(start.addSecs(90), std::chrono::seconds(90)), start);
    run.clock.set(start.addMSecs(40));
    // Called in place of tickAt, because the interval set for the next tick is what counts here.
    // 40 ms into the duration its next second is 960 ms away; by the clock, which reads .340, it
    // would be 660.
    run.window.timerExpired();
    EXPECT_EQ(run.window.timer().interval(), 960);
    // Zero comes at the end itself, a second after the tick that shows 1.
    run.tickAt(start.addSecs(89));
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:0:1"));
    EXPECT_TRUE(run.notice.sent.empty());
    run.tickAt(start.addSecs(90));
    EXPECT_EQ(run.notice.sent.size(), 1u);
}

TEST(OwnCountdown, ATargetThatCannotBeKeptIsCountedAndTheFailureShown)
{
    MemoryRegistry registry;
    // Set before the run starts, so that already the first save of the target fails.
    registry.refuseWrites();
    const QDateTime start = utc(2027, 6, 1, 8, 0);
    ChosenRun run(registry, tea(start.addSecs(300), std::chrono::seconds(300)), start);
    QApplication::processEvents();
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:5:0"));
    EXPECT_EQ(run.errors.messages.size(), 1);
    // The menu shows the failure of a save; the window pauses all the same.
    EXPECT_THROW(run.window.PauseClick(), AppError);
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:5:0 (paused)"));
}

TEST(OwnCountdown, ADamagedTargetIsNamedAndKept)
{
    MemoryRegistry registry;
    registry.setString(TeaData, "until", "next Tuesday");
    {
        ChosenRun run(registry, tea(), utc(1999, 12, 31, 23, 0));
        QApplication::processEvents();
        ASSERT_EQ(run.errors.messages.size(), 1);
        // The message has to give both the name of the value and the text found, so the user can
        // find the entry.
        EXPECT_TRUE(run.errors.messages[0].contains(QLatin1String("'until' holds 'next Tuesday'")))
            << run.errors.messages[0].toStdString();
        EXPECT_EQ(run.window.FTarget, FixedTarget);
        // Only a duration has controls.
        run.window.PauseClick();
        run.window.RestartClick();
    }
    EXPECT_EQ(registry.text(TeaData, "until"), QStringLiteral("next Tuesday"));
}

} // namespace
