// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/color.h"
#include "core/date_time.h"
#include "core/stored_countdown.h"
#include "platform/window_manager.h"
#include "platform/window_placement.h"
#include "ui/countdown_choice.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QPushButton;

namespace Ui {
class TForm1;
}

namespace tempovane {

class ApplicationTitle;
class AutoSizeLabel;
class Clock;
class DesktopNotice;
class ErrorDisplay;
class EventSound;
class FontHeightField;
class Registry;
class TForm2;

// What the main window works with, owned by the program's start-up.
struct MainWindowServices {
    Registry& registry;
    const Clock& clock;
    ApplicationTitle& title;
    ErrorDisplay& errors;
};

// The controls the display layout arranges, in display order.
struct DisplayControls {
    std::array<AutoSizeLabel*, 4> captions;
    std::array<FontHeightField*, 4> fields;
    std::array<QPushButton*, 3> buttons;
};

// The main window: the countdown in four fields, ticking once a second,
// with the countdown also published as the application title. A chosen
// target is counted in real time to its instant; when the count reaches
// zero during the run, the sound plays, the notice gets a message, the
// command runs and, unless the user is at the window, it gets its urgency
// hint; a repeating duration starts again from that zero. A chosen profile
// keeps the settings and placement apart, and is a countdown of the user's
// own: it keeps what it counts in its key, and a duration can be paused,
// restarted and lengthened.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(const MainWindowServices& services, QWidget* parent = nullptr);
    TForm1(const MainWindowServices& services, const CountdownChoice& choice, DesktopNotice* notice = nullptr,
           EventSound* sound = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    // The Configure dialog that "?" opens.
    void setConfigureDialog(TForm2* dialog) { m_configureDialog = dialog; }

    TDateTime FTarget = 0.0;
    QString FKeyPath;

    void FormCreate();
    void FormActivate();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // A window of a profile: its count is kept in the profile's key.
    bool hasOwnCountdown() const { return !m_choice.profile.isEmpty(); }
    const QString& profile() const { return m_choice.profile; }
    const StoredCountdown& countdown() const { return m_countdown; }
    // Counts the countdown from now on, kept in the key of a profile; the
    // notice is due again for a count still ahead.
    void setCountdown(const StoredCountdown& countdown);
    // What happens at zero: the sound, the command, the repeat; kept in the
    // key of a profile.
    const ZeroChoice& zeroChoice() const { return m_atZero; }
    void setZeroChoice(const ZeroChoice& choice);
    // Reads it again from the key of a profile, which another start of the
    // countdown may have changed.
    void reloadZeroChoice();
    // A duration's controls; an instant stays as it is.
    void PauseClick();
    void ResumeClick();
    void RestartClick();
    void AddMinuteClick();
    // Pause while running, Resume while paused.
    void PauseResumeClick();
    // Closes the window of a countdown just deleted, saving nothing more.
    void closeDeleted();

    // Fills the context menu below the items of the field it opens on (Copy,
    // Select All), or alone where it opens on the rest of the window.
    void setContextMenuFiller(std::function<void(QMenu&)> filler) { m_menuFiller = std::move(filler); }
    void showContextMenu(const QPoint& globalPosition, QWidget* field = nullptr);
    void fillContextMenu(QMenu& menu, QWidget* field = nullptr);
    // Shows the window, unminimised, in front (the click on the notice).
    void bringForward();

    // The window's own title, shown in its title bar while it is not minimised.
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    TColor color() const { return m_color; }
    void setColor(TColor color);

    DisplayControls displayControls() const;
    // What each expiry of the timer does: the tick, then the next one due.
    void timerExpired();
    const QTimer& timer() const { return Timer1; }

    // The first showing takes the placement back and runs the activation
    // before the native window exists.
    void setVisible(bool visible) override;

signals:
    void countdownChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void noticeAtZero();
    void takeStartingCountdown();
    void takeStartingZeroChoice();
    void countFromNow();
    void wireHandlers();
    void addShortcuts();
    void showTopmostBand(bool topmost);
    void scheduleNextTick();
    void firstShowing();
    void showWindowTexts();

    std::unique_ptr<Ui::TForm1> ui;
    MainWindowServices m_services;
    QTimer Timer1;
    FormPlacement FormPlacement1;
    MapRequestRetry m_mapRequestRetry;
    QString m_caption;
    TColor m_color = clBtnFace;
    TForm2* m_configureDialog = nullptr;
    bool m_shown = false;
    CountdownChoice m_choice;
    DesktopNotice* m_notice = nullptr;
    EventSound* m_sound = nullptr;
    ZeroChoice m_atZero;
    // What is counted, from the activation on: the fixed target until then.
    StoredCountdown m_countdown;
    std::function<void(QMenu&)> m_menuFiller;
    bool m_noticeDue = false;
    bool m_urgent = false;
};

} // namespace tempovane
