// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/countdown_menu.h"

#include "core/free_place.h"
#include "core/wall_clock.h"
#include "platform/clock.h"
#include "platform/frame_extents.h"
#include "platform/frame_position.h"
#include "platform/window_activation.h"
#include "platform/window_placement.h"
#include "ui/countdown_dialog.h"
#include "ui/countdown_window.h"
#include "ui/countdowns.h"
#include "ui/error_display.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace tempovane {
namespace {

// Offers a window's countdown commands as menu items and keys, and carries them out. The
// constructor makes the lasting actions once and hands the window a function that runs fill, which
// picks the actions that suit the window and lists the saved countdowns afresh. Handlers run
// through the error display's guards and work on two things, the window and the shared Countdowns.
// A change reaches the window first and Countdowns second; a deletion goes the other way round.
// The gap below is what placeBeside gets as its spacing.
constexpr int WindowGap = 8;

// Where the countdown made from `window` opens: beside it, on no other of
// the program's windows.
std::optional<WindowPlace> placeBesideWindow(const TForm1& window)
{
    // Without a known frame there is nothing to stand beside, and the new countdown is made with
    // no place given.
    const std::optional<QRect> from = drawnFrame(window);
    if (!from)
        return std::nullopt;
    QList<QRect> taken = programFrames();
    // Added by hand, so the new window avoids this one whether or not the list already holds it.
    taken << *from;
    const QPoint corner = placeBeside(*from, from->size(), taken, deviceWorkAreas(), WindowGap);
    // The new window takes this one's size, together with the pixel density that size was measured
    // at.
    return WindowPlace{QRect(corner, from->size()), placementPixelsPerInch(window)};
}

// The dialog's form for the window's countdown as it stands.
CountdownForm formOf(const TForm1& window, const QDateTime& now, bool startsAtLogin)
{
    CountdownForm form;
    form.title = window.caption();
    const StoredCountdown& countdown = window.countdown();
    form.countsToInstant = countdown.kind == StoredCountdown::Kind::Instant;
    // Where no instant is being counted, the field gets one an hour ahead. The form holds local
    // values, hence the conversion to the zone of now.
    const QDateTime shown = countedInstant(countdown, now).value_or(now.addSecs(3600)).toTimeZone(zoneOf(now));
    form.date = shown.date();
    // Seconds are dropped, as the dialog does not show them: a target at 18:00:30 appears as
    // 18:00.
    form.time = QTime(shown.time().hour(), shown.time().minute());
    // A countdown that is no duration still needs a usable length in the form, so five minutes
    // stand in.
    form.length = countdown.isDuration() ? countdown.length : std::chrono::seconds(std::chrono::minutes(5));
    form.startAtLogin = startsAtLogin;
    form.atZero = window.zeroChoice();
    return form;
}

} // namespace

CountdownMenu::CountdownMenu(TForm1& window, Countdowns& countdowns, const Clock& clock, ErrorDisplay& errors)
    : QObject(&window), m_window(window), m_countdowns(countdowns), m_clock(clock), m_errors(errors)
{
    m_new = addAction(tr("&New countdown…"), QKeySequence(Qt::CTRL | Qt::Key_N), &CountdownMenu::newCountdownClick);
    m_change = addAction(tr("&Change countdown…"), QKeySequence(), &CountdownMenu::changeCountdownClick);
    m_pause = new QAction(this);
    m_pause->setShortcut(QKeySequence(Qt::Key_Space));
    connect(m_pause, &QAction::triggered, this, m_errors.guarded(&m_window, &TForm1::PauseResumeClick));
    m_restart = new QAction(tr("&Restart"), this);
    m_restart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_restart, &QAction::triggered, this, m_errors.guarded(&m_window, &TForm1::RestartClick));
    m_addMinute = new QAction(tr("&Add 1 minute"), this);
    // A plus from the keypad carries its own modifier, so it is listed as a second shortcut.
    m_addMinute->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});
    connect(m_addMinute, &QAction::triggered, this, m_errors.guarded(&m_window, &TForm1::AddMinuteClick));
    m_startAtLogin = new QAction(tr("Start at &login"), this);
    m_startAtLogin->setCheckable(true);
    // Connected to triggered, not toggled: only the user's choice sends it, so the setChecked call
    // in fill does not store anything.
    connect(m_startAtLogin, &QAction::triggered, this,
            [this](bool start) { m_errors.guard([this, start] { startAtLoginClick(start); }); });
    m_delete = addAction(tr("&Delete countdown…"), QKeySequence(), &CountdownMenu::deleteCountdownClick);
    // The keys work from anywhere in the window, with or without the menu.
    for (QAction* action : {m_new, m_pause, m_restart, m_addMinute}) {
        action->setShortcutContext(Qt::WindowShortcut);
        m_window.addAction(action);
    }
    connect(&m_window, &TForm1::countdownChanged, this, &CountdownMenu::showActions);
    showActions();
    // The actions belong to this object and this object to the window, so the filler needs no
    // cleaning up of its own.
    m_window.setContextMenuFiller([this](QMenu& menu) { fill(menu); });
}

QAction* CountdownMenu::addAction(const QString& text, const QKeySequence& key, void (CountdownMenu::*handler)())
{
    // An empty key sequence leaves the action without a shortcut.
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, m_errors.guarded(this, handler));
    return action;
}

// A duration's controls work only on a duration, and Space says what it does.
void CountdownMenu::showActions()
{
    const StoredCountdown& countdown = m_window.countdown();
    const bool own = m_window.hasOwnCountdown();
    m_pause->setText(countdown.kind == StoredCountdown::Kind::Paused ? tr("Res&ume") : tr("&Pause"));
    // A disabled action ignores its shortcut too, so Space does nothing in a window that counts to
    // an instant.
    for (QAction* action : {m_pause, m_restart, m_addMinute})
        action->setEnabled(own && countdown.isDuration());
}

void CountdownMenu::fill(QMenu& menu)
{
    showActions();
    menu.addAction(m_new);
    QMenu* list = menu.addMenu(tr("C&ountdowns"));
    // Starts empty, so when nothing can be read the submenu is greyed out below.
    QList<SavedCountdown> saved;
    m_errors.guard([this, &saved] { saved = m_countdowns.saved(); });
    for (const SavedCountdown& countdown : saved) {
        QAction* item = list->addAction(countdown.title);
        // Copied for the handler, which runs after this list is gone.
        const QString name = countdown.name;
        // Names are compared without regard to case. The window's own entry brings it forward
        // instead of opening it again.
        connect(item, &QAction::triggered, this, [this, name] {
            if (m_window.hasOwnCountdown() && name.compare(m_window.profile(), Qt::CaseInsensitive) == 0)
                bringForward(m_window);
            else
                m_errors.guard([this, name] { m_countdowns.open(name); });
        });
    }
    list->setEnabled(!saved.isEmpty());
    if (!m_window.hasOwnCountdown())
        return;
    menu.addSeparator();
    menu.addAction(m_change);
    if (m_window.countdown().isDuration()) {
        menu.addAction(m_pause);
        menu.addAction(m_restart);
        menu.addAction(m_addMinute);
    }
    menu.addSeparator();
    // Asked anew for each menu, since the login entry can also change through the dialog.
    m_startAtLogin->setChecked(m_countdowns.startsAtLogin(m_window.profile()));
    menu.addAction(m_startAtLogin);
    menu.addAction(m_delete);
}

void CountdownMenu::newCountdownClick()
{
    CountdownDialog dialog(m_clock, m_countdowns.recentDurations(), &m_window);
    dialog.setWindowTitle(tr("New countdown"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The clock is read after the dialog closes, so a duration starts at OK and loses no time to
    // the typing.
    m_countdowns.make(dialog.form(), m_clock.now(), placeBesideWindow(m_window));
}

void CountdownMenu::changeCountdownClick()
{
    if (!m_window.hasOwnCountdown())
        return;
    const QString name = m_window.profile();
    // Serves twice: it fills the dialog, and it is what the result is compared with. Both sides
    // have lost their seconds alike, so an untouched instant compares equal and the window keeps
    // its exact target.
    const CountdownForm before = formOf(m_window, m_clock.now(), m_countdowns.startsAtLogin(name));
    CountdownDialog dialog(m_clock, m_countdowns.recentDurations(), &m_window);
    dialog.setWindowTitle(tr("Change countdown"));
    dialog.setForm(before);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Lengths are compared, not the time left: a 10-minute countdown with 4 minutes to go keeps
    // those 4 when only its title changes. The window must also still hold a duration, because the
    // five minutes shown for any other kind are no real length.
    const CountdownForm after = dialog.form();
    // The same target keeps counting as it was: a running duration is not restarted.
    const bool sameTarget = after.countsToInstant == before.countsToInstant
        && (after.countsToInstant ? after.date == before.date && after.time == before.time
                                  : m_window.countdown().isDuration() && after.length == before.length);
    m_window.setCaption(after.title);
    m_window.setZeroChoice(after.atZero);
    if (!sameTarget)
        m_window.setCountdown(countdownOf(after, m_clock.now()));
    // The last argument is true only when a duration was newly set, not when one was left as it
    // was.
    m_countdowns.change(name, after, !sameTarget && !after.countsToInstant);
}

void CountdownMenu::startAtLoginClick(bool start)
{
    if (m_window.hasOwnCountdown())
        m_countdowns.setStartAtLogin(m_window.profile(), m_window.caption(), start);
}

void CountdownMenu::deleteCountdownClick()
{
    if (!m_window.hasOwnCountdown())
        return;
    QMessageBox box(QMessageBox::Question, tr("Delete countdown"),
                    tr("Delete the countdown \"%1\"? Its settings and its login entry are removed.").arg(m_window.caption()),
                    QMessageBox::NoButton, &m_window);
    QPushButton* remove = box.addButton(tr("&Delete"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    // Enter falls on Cancel, so deleting takes a deliberate choice.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Every other way out of the box, Escape included, leaves the countdown alone.
    if (box.clickedButton() != remove)
        return;
    // Where the file refuses, the window stays with the failure shown.
    m_countdowns.remove(m_window.profile());
    m_window.closeDeleted();
}

} // namespace tempovane
