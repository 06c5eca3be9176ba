// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "support/fixed_clock.h"
#include "support/memory_registry.h"
#include "ui/countdown_dialog.h"
#include "ui/countdowns.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Follows the choices for zero from the dialog's rows into the registry. The dialog tests set a
// form, look at the check boxes and the command field, and read the form back; the last test hands
// a form to Countdowns and reads the values it stored. Widgets are found by what the user sees or
// a screen reader says, so a changed label, its ampersand included, makes the lookup report a
// failure.
QCheckBox* box(CountdownDialog& dialog, const char* text)
{
    for (QCheckBox* each : dialog.findChildren<QCheckBox*>())
        if (each->text() == QLatin1String(text))
            return each;
    ADD_FAILURE() << "no check box " << text;
    return nullptr;
}

// The accessible name picks this field out from the dialog's other line edits.
QLineEdit* commandField(CountdownDialog& dialog)
{
    for (QLineEdit* each : dialog.findChildren<QLineEdit*>())
        if (each->accessibleName() == QLatin1String("Command to run at zero"))
            return each;
    ADD_FAILURE() << "no command field";
    return nullptr;
}

// The clock is declared first because the dialog takes it when built; members are built in this
// order and destroyed in reverse, so the clock outlives the dialog.
struct DialogTest : ::testing::Test {
    FixedClock clock;
    CountdownDialog dialog{clock, {}};
};

TEST_F(DialogTest, ANewCountdownPlaysItsSoundAndRunsNothing)
{
    EXPECT_EQ(dialog.form().atZero, ZeroChoice{});
    EXPECT_TRUE(box(dialog, "Play a &sound at zero")->isChecked());
    EXPECT_FALSE(commandField(dialog)->isEnabled());
}

TEST_F(DialogTest, ShowsAndGivesBackWhatHappensAtZero)
{
    CountdownForm form = dialog.form();
    form.title = QStringLiteral("Tea");
    // In order: no sound, the command, and start again. Sound and repeat differ from a plain
    // countdown, so a row that ignored the form would show.
    form.atZero = {false, QStringLiteral("notify-send \"Tea is ready\""), true};
    dialog.setForm(form);
    EXPECT_TRUE(box(dialog, "Run a co&mmand:")->isChecked());
    EXPECT_TRUE(commandField(dialog)->isEnabled());
    EXPECT_EQ(dialog.form().atZero, form.atZero);
    // Unchecked, the command is none.
    box(dialog, "Run a co&mmand:")->setChecked(false);
    EXPECT_EQ(dialog.form().atZero.command, QString());
}

TEST_F(DialogTest, TypingACommandChoosesToRunIt)
{
    QLineEdit* field = commandField(dialog);
    field->setEnabled(true);  // as a click on it would find it, through its check box
    field->setText(QStringLiteral("touch done"));
    // QLineEdit sends textEdited for typing but not for setText, so the signal is sent by hand to
    // play the user's part.
    emit field->textEdited(field->text());
    EXPECT_EQ(dialog.form().atZero.command, QStringLiteral("touch done"));
}

TEST_F(DialogTest, StartAgainIsForADurationOnly)
{
    CountdownForm form = dialog.form();
    form.countsToInstant = true;
    dialog.setForm(form);
    EXPECT_FALSE(box(dialog, "Start ag&ain at zero")->isEnabled());
    // Going back to a duration must enable the box again, not merely leave it as it was.
    form.countsToInstant = false;
    dialog.setForm(form);
    EXPECT_TRUE(box(dialog, "Start ag&ain at zero")->isEnabled());
}

TEST_F(DialogTest, TheRowsComeAfterStartAtLoginInTheTabOrder)
{
    // The focus chain holds every widget in tab order, so walking on from the login box meets the
    // new rows in turn. Eight steps bound the walk, and four names end it early.
    QWidget* next = box(dialog, "Start at &login")->nextInFocusChain();
    QStringList order;
    // Widgets that take no focus (the form's labels) may stand between.
    for (int i = 0; i < 8 && next && order.size() < 4; ++i, next = next->nextInFocusChain()) {
        if (auto* check = qobject_cast<QCheckBox*>(next))
            order << check->text();
        else if (next == commandField(dialog))
            order << QStringLiteral("command");
    }
    EXPECT_EQ(order, QStringList({"Play a &sound at zero", "Run a co&mmand:", "command", "Start ag&ain at zero"}));
}

// Records the names it is asked to start and launches nothing, so whatever the registry holds
// afterwards was written by make itself.
class NoStarter : public CountdownStarter {
public:
    void start(const QString& profile) override { started << profile; }
    QStringList started;
};

TEST(MadeCountdown, KeepsWhatHappensAtZeroBeforeItsWindowStarts)
{
    MemoryRegistry registry;
    NoStarter starter;
    Countdowns countdowns(registry, starter, QString(), QStringLiteral("tempovane"));
    FixedClock clock;
    CountdownForm form;
    form.title = QStringLiteral("Tea");
    form.length = std::chrono::minutes(5);
    form.atZero = {false, QStringLiteral("touch done"), true};
    const QString name = countdowns.make(form, clock.now(), std::nullopt);
    // One start is expected, under the name that make returned; the same name leads to the stored
    // values.
    ASSERT_EQ(starter.started, QStringList{name});
    const QString data = Countdowns::keyPath(name) + QStringLiteral("\\data");
    // The two switches are stored as the texts 0 and 1.
    EXPECT_EQ(registry.text(data, QStringLiteral("sound")), QStringLiteral("0"));
    EXPECT_EQ(registry.text(data, QStringLiteral("command")), QStringLiteral("touch done"));
    EXPECT_EQ(registry.text(data, QStringLiteral("repeat")), QStringLiteral("1"));
}

} // namespace
