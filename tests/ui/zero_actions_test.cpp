// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/desktop_notification.h"
#include "platform/event_sound.h"
#include "support/fixed_clock.h"
#include "support/memory_registry.h"
#include "support/recording_error_display.h"
#include "ui/application_title.h"
#include "ui/countdown_window.h"

#include <QApplication>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tempovane;
using namespace std::chrono_literals;

namespace {

class RecordingNotice : public DesktopNotice {
public:
    void send(const QString& summary, const QString&) override { sent << summary; }
    void setResponses(NoticeResponses responses) override { this->responses = std::move(responses); }
    QStringList sent;
    NoticeResponses responses;
};

class RecordingSound : public EventSound {
public:
    void prepare() override { ++prepared; }
    void play() override { ++played; }
    int prepared = 0;
    int played = 0;
};

// The end of a --for 3s started at 08:00:00.250.
const QDateTime Start(QDate(2027, 6, 1), QTime(8, 0, 0, 250), QTimeZone::utc());
const QDateTime End = Start.addSecs(3);

// Ends at End and has a length of 3 s, so it can repeat or be restarted; it carries no profile
// name unless the test adds one.
CountdownChoice duration(ZeroOptions atZero)
{
    CountdownChoice choice{End, {}, 3s};
    choice.atZero = std::move(atZero);
    return choice;
}

// The main window of a run with a chosen countdown, shown, with what it
// plays, sends and shows recorded.
struct ZeroRun {
    // Without a kept registry the run uses its own, empty one. A registry passed in has to outlive
    // the run, as only a reference is held.
    explicit ZeroRun(const CountdownChoice& choice, MemoryRegistry* kept = nullptr, const QDateTime& start = Start)
        : registry(kept ? *kept : own)
        , clock(start)
        , window({registry, clock, title, errors}, choice, &notice, &sound)
    {
        window.show();
        QApplication::processEvents();
    }
    // Calls the tick directly, so no test waits for the countdown in real time. The clock is set
    // first because the tick goes by it.
    void tickAt(const QDateTime& now)
    {
        clock.set(now);
        window.Timer1Timer();
    }

    // Members are initialised in this order, whatever the constructor lists: own has to precede
    // the reference that may bind to it, and the window comes last because it is built from those
    // above it. It is also destroyed first.
    MemoryRegistry own;
    MemoryRegistry& registry;
    FixedClock clock;
    ApplicationTitle title{QStringLiteral("Tempovane")};
    RecordingErrorDisplay errors{title};
    RecordingNotice notice;
    RecordingSound sound;
    TForm1 window;
};

TEST(ZeroActions, TheSoundIsReadiedOnceTheWindowIsUpAndPlaysAtZero)
{
    ZeroRun run(duration({}));
    EXPECT_EQ(run.sound.prepared, 1);
    run.tickAt(Start.addSecs(2));
    EXPECT_EQ(run.sound.played, 0);
    run.tickAt(End);
    EXPECT_EQ(run.sound.played, 1);
    EXPECT_EQ(run.notice.sent.size(), 1);
    run.tickAt(End.addSecs(1));
    EXPECT_EQ(run.sound.played, 1);
}

TEST(ZeroActions, NoSoundWhenItIsTurnedOff)
{
    ZeroRun run(duration({.sound = false}));
    run.tickAt(End);
    EXPECT_EQ(run.sound.prepared, 0);
    EXPECT_EQ(run.sound.played, 0);
    EXPECT_EQ(run.notice.sent.size(), 1);
}

TEST(ZeroActions, TheFixedInstantPlaysAndSendsNothing)
{
    ZeroRun run(CountdownChoice{});
    run.tickAt(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1)));
    EXPECT_EQ(run.sound.prepared, 0);
    EXPECT_EQ(run.sound.played, 0);
    EXPECT_TRUE(run.notice.sent.isEmpty());
}

TEST(ZeroActions, ARepeatStartsAgainFromTheZeroThatWasDueNotFromTheTick)
{
    ZeroRun run(duration({.repeat = true}));
    // Met 40 ms late, then 300 ms early: the cycles stay on End + n x 3 s.
    run.tickAt(End.addMSecs(40));
    // The next end is 3 s from the due one, not from the tick, which would give End + 3.040 s and
    // let delays add up.
    EXPECT_EQ(run.window.countdown().instant, End.addSecs(3));
    run.tickAt(End.addMSecs(3000 - 300));
    // At End + 2.7 s the zero due at End + 3 s already counts as met, so the next is End + 6 s.
    EXPECT_EQ(run.window.countdown().instant, End.addSecs(6));
    run.tickAt(End.addSecs(6));
    EXPECT_EQ(run.window.countdown().instant, End.addSecs(9));
    EXPECT_EQ(run.notice.sent.size(), 3);
    EXPECT_EQ(run.sound.played, 3);
}

TEST(ZeroActions, WithoutRepeatADurationStaysAtItsEnd)
{
    ZeroRun run(duration({}));
    run.tickAt(End);
    run.tickAt(End.addSecs(3));
    EXPECT_EQ(run.window.countdown().instant, End);
    EXPECT_EQ(run.notice.sent.size(), 1);
}

TEST(ZeroActions, TheNoticesRestartCountsTheDurationAgainFromNow)
{
    ZeroRun run(duration({}));
    run.tickAt(End.addMSecs(100));
    ASSERT_TRUE(run.notice.responses.restart);
    run.clock.set(End.addSecs(20));
    run.notice.responses.restart();
    // Restarted 20 s after the end, the 3 s count from the clock's time: 20 + 3 = 23. The title
    // follows at once, without a tick.
    EXPECT_EQ(run.window.countdown().instant, End.addSecs(23));
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:0:3"));
    // Its zero comes with its own notice.
    run.tickAt(End.addSecs(23));
    EXPECT_EQ(run.notice.sent.size(), 2);
}

TEST(ZeroActions, AnInstantOffersNoRestart)
{
    ZeroRun run(CountdownChoice{End, {}});
    run.tickAt(End);
    ASSERT_EQ(run.notice.sent.size(), 1);
    // An instant has no length to count again, so restart stays empty while bringing the window
    // forward is still offered.
    EXPECT_FALSE(run.notice.responses.restart);
    EXPECT_TRUE(run.notice.responses.bringForward);
}

TEST(ZeroActions, ACommandThatCannotStartIsShownOnceTheTickIsDone)
{
    ZeroRun run(duration({.command = QStringLiteral("no-such-program-tempovane")}));
    run.tickAt(End);
    EXPECT_TRUE(run.errors.messages.isEmpty()) << "not inside the tick";
    QApplication::processEvents();
    ASSERT_EQ(run.errors.messages.size(), 1);
    EXPECT_TRUE(run.errors.messages[0].startsWith(
        QLatin1String("The command at zero could not be started: no-such-program-tempovane (")))
        << run.errors.messages[0].toStdString();
}

const QString TeaData = QStringLiteral("Software\\Brackenlume\\Tempovane\\Profiles\\Tea\\data");

TEST(ZeroActions, ACountdownOfTheUsersOwnKeepsWhatTheCommandLineGaveForItsNextStart)
{
    // Declared outside the blocks so that it outlives them: each block ends one run before the
    // next one reads what was kept.
    MemoryRegistry registry;
    {
        CountdownChoice choice = duration({.sound = false, .command = QStringLiteral("touch done"), .repeat = true});
        choice.profile = QStringLiteral("Tea");
        ZeroRun run(choice, &registry);
        EXPECT_EQ(run.window.zeroChoice(), (ZeroChoice{false, QStringLiteral("touch done"), true}));
    }
    EXPECT_EQ(registry.text(TeaData, QStringLiteral("sound")), QStringLiteral("0"));
    EXPECT_EQ(registry.text(TeaData, QStringLiteral("command")), QStringLiteral("touch done"));
    EXPECT_EQ(registry.text(TeaData, QStringLiteral("repeat")), QStringLiteral("1"));
    // Started again by name alone, and then with the command taken away.
    {
        ZeroRun run(CountdownChoice{{}, QStringLiteral("Tea")}, &registry);
        EXPECT_EQ(run.window.zeroChoice(), (ZeroChoice{false, QStringLiteral("touch done"), true}));
        EXPECT_TRUE(run.errors.messages.isEmpty());
    }
    CountdownChoice choice{{}, QStringLiteral("Tea")};
    // An empty command given is not the same as none given: left unset, the kept one would stay,
    // as in the block above.
    choice.atZero.command = QString();
    ZeroRun run(choice, &registry);
    EXPECT_EQ(run.window.zeroChoice(), (ZeroChoice{false, QString(), true}));
}

TEST(ZeroActions, ARepeatingCountdownGoesOnThroughItsCyclesWhileClosed)
{
    MemoryRegistry registry;
    CountdownChoice choice = duration({.repeat = true});
    choice.profile = QStringLiteral("Tea");
    {
        ZeroRun run(choice, &registry);
    }
    // Closed for 10 s: the fourth cycle (End + 9 s to End + 12 s) runs.
    ZeroRun run(CountdownChoice{{}, QStringLiteral("Tea")}, &registry, End.addSecs(10));
    // The ends lie at End + 0, 3, 6, 9 and 12 s; the first one after End + 10 s is End + 12 s,
    // which leaves the 2 s in the title.
    EXPECT_EQ(run.window.countdown().instant, End.addSecs(12));
    EXPECT_EQ(run.title.text(), QStringLiteral("0 Days 0:0:2"));
    EXPECT_TRUE(run.notice.sent.isEmpty()) << "the zeros while closed are not told of";
    run.tickAt(End.addSecs(12));
    EXPECT_EQ(run.notice.sent.size(), 1);
}

TEST(ZeroActions, OptionsTheFileCannotKeepAreFollowedWithWhatItKeeps)
{
    MemoryRegistry registry;
    registry.setString(TeaData, QStringLiteral("command"), QStringLiteral("touch done"));
    // Comes after the command is stored, so the registry holds that but refuses the new sound
    // choice. The choice still counts for this run, and repeat, given nowhere, is off.
    registry.refuseWrites(true);
    CountdownChoice choice{{}, QStringLiteral("Tea")};
    choice.atZero.sound = false;
    ZeroRun run(choice, &registry);
    EXPECT_EQ(run.window.zeroChoice(), (ZeroChoice{false, QStringLiteral("touch done"), false}));
    EXPECT_FALSE(run.errors.messages.isEmpty());
}

TEST(ZeroActions, ARepeatTheFileCannotKeepStillCountsAndTheZeroHappens)
{
    MemoryRegistry registry;
    CountdownChoice choice = duration({.command = QStringLiteral("no-such-program-tempovane"), .repeat = true});
    choice.profile = QStringLiteral("Tea");
    ZeroRun run(choice, &registry);
    // Refused only once the run is up, so its start can be stored and the trouble begins with the
    // tick that moves to the next cycle.
    registry.refuseWrites(true);
    run.tickAt(End);
    EXPECT_EQ(run.window.countdown().instant, End.addSecs(3));
    EXPECT_EQ(run.sound.played, 1);
    EXPECT_EQ(run.notice.sent.size(), 1);
    QApplication::processEvents();
    ASSERT_EQ(run.errors.messages.size(), 2) << run.errors.messages.join(u'\n').toStdString();
    EXPECT_TRUE(run.errors.messages[1].startsWith(QLatin1String("The command at zero could not be started")));
}

TEST(ZeroActions, ADamagedStoredValueIsShownAndTheRestStillCounts)
{
    MemoryRegistry registry;
    registry.setString(TeaData, QStringLiteral("sound"), QStringLiteral("loud"));
    registry.setString(TeaData, QStringLiteral("command"), QStringLiteral("touch done"));
    CountdownChoice choice = duration({.repeat = true});
    choice.profile = QStringLiteral("Tea");
    ZeroRun run(choice, &registry);
    ASSERT_EQ(run.errors.messages.size(), 1);
    EXPECT_TRUE(run.errors.messages[0].contains(QLatin1String("'sound' holds 'loud'"))) << run.errors.messages[0].toStdString();
    // The rest of what is kept holds, and the command line's part; the
    // damaged value stays for the user to see.
    EXPECT_EQ(run.window.zeroChoice(), (ZeroChoice{true, QStringLiteral("touch done"), true}));
    EXPECT_EQ(registry.text(TeaData, QStringLiteral("sound")), QStringLiteral("loud"));
    run.tickAt(End);
    EXPECT_EQ(run.window.countdown().instant, End.addSecs(3));
}

} // namespace
