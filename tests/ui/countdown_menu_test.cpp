// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/countdown_menu.h"

#include "support/fixed_clock.h"
#include "support/memory_registry.h"
#include "support/recording_error_display.h"
#include "ui/application_title.h"
#include "ui/countdown_window.h"
#include "ui/countdowns.h"
#include "widgets/font_height_field.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Fills the context menu of a countdown window built on in-memory collaborators and compares its
// items, as plain strings, with the expected lists. MenuRun wires the window, the countdowns and
// the menu to one registry and to a clock fixed at 08:00 UTC on 1 June 2027, then shows the
// window. A test asks it for the items, may change the window's state and asks again, since the
// menu is filled anew at each request. The starter does nothing, so no countdown is launched.
class NoStarter : public CountdownStarter {
public:
    void start(const QString&) override {}
};

// The items as the menu shows them, without their underlined letters.
QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions()) {
        QString text = action->isSeparator() ? QStringLiteral("-") : action->text().remove(u'&');
        // The shortcut follows a tab and the marks come after it, so a pause item on the space key
        // reads "Pause\tSpace" and an unticked one "Start at login [ ]".
        if (!action->shortcut().isEmpty())
            text += u'\t' + action->shortcut().toString();
        if (action->isCheckable())
            text += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (!action->isEnabled())
            text += QStringLiteral(" (disabled)");
        items << text;
    }
    return items;
}

// Members are built in the order declared, whatever the initialiser list says: the window and the
// menu come last because they take the others, and they are destroyed first.
struct MenuRun {
    explicit MenuRun(const CountdownChoice& choice)
        : window({registry, clock, title, errors}, choice), menu(window, countdowns, clock, errors)
    {
        // Written before the window is shown, so the first showing and every later filling of the
        // menu find the profile in the registry.
        registry.setString("Software\\Brackenlume\\Tempovane\\Profiles\\Tea\\data", "title", "Tea");
        window.show();
        QApplication::processEvents();
    }
    QStringList items(QWidget* field = nullptr)
    {
        // A new menu for each call: entries of an earlier filling would otherwise be listed again.
        QMenu shown;
        window.fillContextMenu(shown, field);
        return itemsOf(shown);
    }

    FixedClock clock{QDateTime(QDate(2027, 6, 1), QTime(8, 0), QTimeZone::utc())};
    MemoryRegistry registry;
    ApplicationTitle title{QStringLiteral("Tempovane")};
    RecordingErrorDisplay errors{title};
    NoStarter starter;
    QTemporaryDir autostart;
    Countdowns countdowns{registry, starter, autostart.path(), QStringLiteral("tempovane")};
    TForm1 window;
    CountdownMenu menu;
};

TEST(CountdownMenu, ThePlainWindowOffersNewCountdownsAndTheListAndOnAFieldCopyFirst)
{
    MenuRun run({});
    EXPECT_EQ(run.items(), QStringList({"New countdown…\tCtrl+N", "Countdowns"}));
    const QStringList onField = run.items(run.window.displayControls().fields[0]);
    // Ends the test on a shorter list, which the indexing below would overrun.
    ASSERT_GE(onField.size(), 4);
    // Only the beginnings are compared, as itemsOf may append a shortcut or "(disabled)" to the
    // text.
    EXPECT_TRUE(onField[0].startsWith(QLatin1String("Copy"))) << onField.join(u'|').toStdString();
    EXPECT_TRUE(onField[1].startsWith(QLatin1String("Select All"))) << onField.join(u'|').toStdString();
    EXPECT_EQ(onField.mid(2), QStringList({"-", "New countdown…\tCtrl+N", "Countdowns"}));
}

TEST(CountdownMenu, ADurationsOwnWindowHasItsControls)
{
    const QDateTime start(QDate(2027, 6, 1), QTime(8, 0), QTimeZone::utc());
    // The end lies 300 seconds after the fixed clock, as long as the length itself, so the
    // countdown is at its very start.
    MenuRun run({start.addSecs(300), QStringLiteral("Tea"), std::chrono::seconds(300)});
    EXPECT_EQ(run.items(), QStringList({"New countdown…\tCtrl+N", "Countdowns", "-", "Change countdown…",
                                        "Pause\tSpace", "Restart\tCtrl+R", "Add 1 minute\t+", "-",
                                        "Start at login [ ]", "Delete countdown…"}));
    // The pause item changes its text with the window's state but keeps its key.
    run.window.PauseClick();
    EXPECT_TRUE(run.items().contains(QStringLiteral("Resume\tSpace")));
}

TEST(CountdownMenu, AnInstantCannotBePaused)
{
    const QDateTime start(QDate(2027, 6, 1), QTime(8, 0), QTimeZone::utc());
    // An end without a length: the pause, restart and add items drop out of the menu, while both
    // separators stay.
    MenuRun run({start.addDays(3), QStringLiteral("Tea")});
    EXPECT_EQ(run.items(), QStringList({"New countdown…\tCtrl+N", "Countdowns", "-", "Change countdown…", "-",
                                        "Start at login [ ]", "Delete countdown…"}));
}

} // namespace
