// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/countdown_window.h"

#include "core/countdown.h"
#include "core/repeat_schedule.h"
#include "core/settings_store.h"
#include "core/tick_phase.h"
#include "core/wall_clock.h"
#include "platform/clock.h"
#include "platform/desktop_notification.h"
#include "platform/event_sound.h"
#include "platform/resize_steps.h"
#include "platform/topmost_band.h"
#include "platform/urgency_hint.h"
#include "platform/window_activation.h"
#include "ui/application_title.h"
#include "ui/configure_dialog.h"
#include "ui/error_display.h"
#include "ui/program_icon.h"
#include "ui/settings_load.h"
#include "ui/zero_command.h"
#include "ui_countdown_window.h"
#include "widgets/accessibility/accessibility.h"
#include "widgets/accessibility/accessible_caption.h"
#include "widgets/design_scale.h"
#include "widgets/font_height_field.h"
#include "widgets/system_colors.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QShortcut>

namespace tempovane {
namespace {
// Each zero as the program met it: the instant due and the clock's reading
// then, for whoever checks the timing (QT_LOGGING_RULES="tempovane.zero.debug=true").
Q_LOGGING_CATEGORY(zeroLog, "tempovane.zero", QtWarningMsg)

// Where the window's frame opens when no placement of it was saved.
constexpr QPoint DesignedPosition(183, 108);

// The key above the settings key, and the settings key's name in it.
QString placementKeyPath(const QString& profile)
{
    const QString path = settingsKeyPath(profile);
    return path.left(path.lastIndexOf(u'\\'));
}
QString placementSection(const QString& profile)
{
    const QString path = settingsKeyPath(profile);
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

} // namespace

TForm1::TForm1(const MainWindowServices& services, QWidget* parent)
    : TForm1(services, CountdownChoice{}, nullptr, nullptr, parent)
{
}

TForm1::TForm1(const MainWindowServices& services, const CountdownChoice& choice, DesktopNotice* notice,
               EventSound* sound, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm1>())
    , m_services(services)
    , FormPlacement1(*this, services.registry, placementKeyPath(choice.profile), placementSection(choice.profile))
    , m_mapRequestRetry(*this)
    , m_choice(choice)
    , m_notice(notice)
    , m_sound(sound)
{
    ui->setupUi(this);
    scaleDesignedGeometry(*this);
    move(DesignedPosition);
    // Until the first tick each field shows one space (a .ui file cannot hold
    // a text of white space alone).
    const DisplayControls controls = displayControls();
    for (std::size_t i = 0; i < controls.fields.size(); ++i) {
        controls.fields[i]->setText(QStringLiteral(" "));
        setAccessibleCaption(*controls.fields[i], *controls.captions[i]);
    }
    setFixedSize(size());
    countResizeStepsFromOwnSize(*this);
    setWindowIcon(programIcon());
    m_caption = windowTitle();
    wireHandlers();
    addShortcuts();
    showTopmostBand(false);
    FormCreate();
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    scheduleNextTick();
}

TForm1::~TForm1()
{
    try {
        FormPlacement1.saveIfNotSaved();
    } catch (const std::exception&) {
        // The program is ending: nowhere is left to show the failure.
    }
}

void TForm1::wireHandlers()
{
    ErrorDisplay& errors = m_services.errors;
    connect(&Timer1, &QTimer::timeout, this, &TForm1::timerExpired);
    connect(ui->Button1, &QPushButton::clicked, this, errors.guarded(this, &TForm1::Button1Click));
    connect(ui->Button2, &QPushButton::clicked, this, errors.guarded(this, &TForm1::Button2Click));
    connect(ui->Button3, &QPushButton::clicked, this, errors.guarded(this, &TForm1::Button3Click));
    connect(&m_services.title, &ApplicationTitle::changed, this, &TForm1::showWindowTexts);
    // The window's menu opens on the fields as well, below their own items.
    for (FontHeightField* field : displayControls().fields) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& position) { showContextMenu(field->mapToGlobal(position), field); });
    }
}

// The fields and buttons are no tab stops, so keys press the buttons from
// anywhere in the window; each button's hint names its keys.
void TForm1::addShortcuts()
{
    struct ButtonKeys {
        QPushButton* button;
        QList<QKeySequence> keys;
    };
    const ButtonKeys table[] = {
        {ui->Button1, {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Comma)}},
        {ui->Button2, {QKeySequence(Qt::CTRL | Qt::Key_T)}},
        {ui->Button3, {QKeySequence(Qt::CTRL | Qt::Key_B)}},
    };
    for (const ButtonKeys& entry : table) {
        // The button's own shortcut is the one assistive technology reports.
        entry.button->setShortcut(entry.keys.first());
        QStringList names{entry.keys.first().toString(QKeySequence::NativeText)};
        for (const QKeySequence& key : entry.keys.mid(1)) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, entry.button, &QPushButton::animateClick);
            names << key.toString(QKeySequence::NativeText);
        }
        const QString hint = entry.button->toolTip();
        entry.button->setToolTip(QStringLiteral("%1 (%2)").arg(hint, names.join(QStringLiteral(", "))));
    }
    // The context menu from the keyboard opens on the field that has the
    // focus, with its Copy and Select All, or at the top left of the fields.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            const DisplayControls controls = displayControls();
            const auto& fields = controls.fields;
            QWidget* focused = focusWidget();
            const bool onField = std::find(fields.begin(), fields.end(), focused) != fields.end();
            QWidget* at = onField ? focused : fields.front();
            showContextMenu(at->mapToGlobal(at->rect().center()), onField ? focused : nullptr);
        });
    }
}

void TForm1::FormCreate()
{
    FKeyPath = settingsKeyPath(m_choice.profile);
}

void TForm1::FormActivate()
{
    if (m_configureDialog)
        loadDisplaySettings(*this, *m_configureDialog, m_services.registry);
    // A damaged stored count is shown once the rest of the activation has run.
    std::optional<QString> failure = ErrorDisplay::failureOf([this] { takeStartingCountdown(); });
    if (const std::optional<QString> zeroFailure = ErrorDisplay::failureOf([this] { takeStartingZeroChoice(); }))
        failure = failure ? *failure + u'\n' + *zeroFailure : *zeroFailure;
    // A repeating duration went on through its cycles while the program was
    // closed: it counts on in the one running now.
    const QDateTime now = m_services.clock.now();
    if (m_atZero.repeat && m_countdown.kind == StoredCountdown::Kind::Running && m_countdown.instant <= now)
        m_countdown.instant = nextCycleEnd(m_countdown.instant, m_countdown.length, now);
    countFromNow();
    emit countdownChanged();
    // Readied once the window is up, so that the sound starts at zero itself
    // and the window's start does not wait for the sound server.
    if (m_noticeDue && m_atZero.sound && m_sound)
        QTimer::singleShot(0, this, [this] { m_sound->prepare(); });
    if (m_configureDialog) {
        m_configureDialog->spfontsizeClick();
        m_configureDialog->fontcombobox1Click();
    }
    if (failure)
        throw AppError(*failure);
}

// A profile keeps what the command line gives it, and otherwise counts what
// it kept; without a profile the command line's choice holds for the run.
// A choice that cannot be kept is counted all the same.
void TForm1::takeStartingCountdown()
{
    const std::optional<StoredCountdown> chosen = chosenCountdown(m_choice);
    m_countdown = chosen.value_or(StoredCountdown::fixed());
    if (!hasOwnCountdown())
        return;
    SettingsStore store(m_services.registry, FKeyPath);
    const QString section = QStringLiteral("data");
    if (chosen)
        writeStoredCountdown(store, section, *chosen, zoneOf(m_services.clock.now()));
    else
        m_countdown = readStoredCountdown(store, section);
    store.Close();
}

// What a profile keeps of what happens at zero, with what the command line
// gives of it kept too; without a profile the command line's choice holds
// for the run. A choice the file cannot keep, or a damaged value read as its
// default, is followed all the same, and the failure shown.
void TForm1::takeStartingZeroChoice()
{
    m_atZero = withOptions(ZeroChoice{}, m_choice.atZero);
    if (!hasOwnCountdown())
        return;
    SettingsStore store(m_services.registry, FKeyPath);
    const QString section = QStringLiteral("data");
    const StoredZeroChoice stored = readZeroChoice(store, section);
    m_atZero = withOptions(stored.choice, m_choice.atZero);
    writeZeroOptions(store, section, m_choice.atZero);
    store.Close();
    if (stored.damage)
        throw AppError(*stored.damage);
}

void TForm1::reloadZeroChoice()
{
    if (!hasOwnCountdown())
        return;
    SettingsStore store(m_services.registry, FKeyPath);
    const StoredZeroChoice stored = readZeroChoice(store, QStringLiteral("data"));
    store.Close();
    m_atZero = stored.choice;
    if (m_noticeDue && m_atZero.sound && m_sound)
        m_sound->prepare();
    if (stored.damage)
        throw AppError(*stored.damage);
}

void TForm1::setZeroChoice(const ZeroChoice& choice)
{
    m_atZero = choice;
    if (m_noticeDue && m_atZero.sound && m_sound)
        m_sound->prepare();
    if (hasOwnCountdown()) {
        SettingsStore store(m_services.registry, FKeyPath);
        writeZeroChoice(store, QStringLiteral("data"), choice);
        store.Close();
    }
}

// Shows the count at once; the notice is due for a count still ahead.
void TForm1::countFromNow()
{
    const QDateTime now = m_services.clock.now();
    if (const std::optional<QDateTime> instant = countedInstant(m_countdown, now)) {
        const QDateTime shown = instant->toTimeZone(zoneOf(now));
        FTarget = toDateTime(shown.date(), shown.time());
        m_noticeDue = !HasReachedZero(ComputeReading(*instant, now));
    } else {
        FTarget = FixedTarget;
        m_noticeDue = false;
    }
    if (m_noticeDue && m_urgent) {
        m_urgent = false;
        setUrgencyHint(*this, false);
    }
    Timer1Timer();
}

void TForm1::setCountdown(const StoredCountdown& countdown)
{
    m_countdown = countdown;
    countFromNow();
    if (Timer1.isActive())
        scheduleNextTick();
    emit countdownChanged();
    // The window counts on even where the key cannot be written; the failure is shown.
    if (hasOwnCountdown()) {
        SettingsStore store(m_services.registry, FKeyPath);
        writeStoredCountdown(store, QStringLiteral("data"), countdown, zoneOf(m_services.clock.now()));
        store.Close();
    }
}

void TForm1::PauseClick()
{
    if (m_countdown.kind == StoredCountdown::Kind::Running)
        setCountdown(paused(m_countdown, m_services.clock.now()));
}

void TForm1::ResumeClick()
{
    if (m_countdown.kind == StoredCountdown::Kind::Paused)
        setCountdown(resumed(m_countdown, m_services.clock.now()));
}

void TForm1::PauseResumeClick()
{
    if (m_countdown.kind == StoredCountdown::Kind::Paused)
        ResumeClick();
    else
        PauseClick();
}

void TForm1::RestartClick()
{
    if (m_countdown.isDuration())
        setCountdown(restarted(m_countdown, m_services.clock.now()));
}

void TForm1::AddMinuteClick()
{
    if (m_countdown.isDuration())
        setCountdown(lengthened(m_countdown, std::chrono::minutes(1)));
}

void TForm1::closeDeleted()
{
    FormPlacement1.forget();
    m_choice.profile.clear();
    Timer1.stop();
    close();
}

void TForm1::Timer1Timer()
{
    const QDateTime now = m_services.clock.now();
    const std::optional<QDateTime> instant = countedInstant(m_countdown, now);
    const CountdownReading reading = instant ? ComputeReading(*instant, now) : ComputeReading(FTarget, now);
    const auto texts = DisplayTexts(reading);
    const DisplayControls controls = displayControls();
    for (std::size_t i = 0; i < texts.size(); ++i)
        controls.fields[i]->setText(texts[i]);
    if (reading.isSet) {
        const QString text = FormatTaskbarTitle(reading);
        m_services.title.setText(m_countdown.kind == StoredCountdown::Kind::Paused ? tr("%1 (paused)").arg(text) : text);
    }
    if (m_noticeDue && HasReachedZero(reading)) {
        m_noticeDue = false;
        noticeAtZero();
    }
}

// Once per zero, at the first tick that shows zero or less (a later one when
// the machine slept through zero).
void TForm1::noticeAtZero()
{
    const QDateTime now = m_services.clock.now();
    const QDateTime instant = countedInstant(m_countdown, now).value_or(now).toTimeZone(zoneOf(now));
    qCDebug(zeroLog, "zero due %lld, reached %lld", instant.toMSecsSinceEpoch(), now.toMSecsSinceEpoch());
    // The next cycle counts from the zero that was due, not from this tick:
    // cycles do not drift. It counts even where the key cannot keep it, and
    // the rest of zero happens all the same.
    std::optional<QString> keepFailure;
    if (m_atZero.repeat && m_countdown.kind == StoredCountdown::Kind::Running) {
        StoredCountdown next = m_countdown;
        next.instant = nextCycleEnd(m_countdown.instant, m_countdown.length, now);
        keepFailure = ErrorDisplay::failureOf([this, &next] { setCountdown(next); });
    }
    if (m_atZero.sound && m_sound)
        m_sound->play();
    if (m_notice) {
        NoticeResponses responses;
        if (m_countdown.isDuration())
            responses.restart = [this] { m_services.errors.guard([this] { RestartClick(); }); };
        responses.bringForward = [this] { bringForward(); };
        m_notice->setResponses(std::move(responses));
        const QString summary = m_caption.isEmpty() ? QApplication::applicationName() : m_caption;
        m_notice->send(summary, QLocale().toString(instant, QLocale::LongFormat));
    }
    // A user at the window has seen zero already.
    if (!isActiveWindow()) {
        m_urgent = true;
        setUrgencyHint(*this, true);
    }
    QStringList failures;
    if (keepFailure)
        failures << *keepFailure;
    if (!m_atZero.command.isEmpty()) {
        if (const std::optional<QString> failure = runZeroCommand(m_atZero.command, m_caption, instant))
            failures << *failure;
    }
    // Shown after this tick: a message box waits for its click, and the
    // count goes on meanwhile.
    for (const QString& failure : std::as_const(failures))
        QTimer::singleShot(0, this, [this, failure] { m_services.errors.show(failure); });
}

void TForm1::bringForward()
{
    tempovane::bringForward(*this);
}

void TForm1::Button1Click()
{
    if (!m_configureDialog)
        return;
    m_configureDialog->exec();
    // The keys work again at once, also where no window manager hands the
    // focus back.
    if (isVisible() && !isMinimized())
        activateWindow();
}

void TForm1::Button2Click()
{
    setTopmost(*this, true);
    ui->Button2->setEnabled(false);
    ui->Button3->setEnabled(true);
    showTopmostBand(true);
}

void TForm1::Button3Click()
{
    setTopmost(*this, false);
    ui->Button2->setEnabled(true);
    ui->Button3->setEnabled(false);
    showTopmostBand(false);
}

// "T" and "B" are toggles to assistive technology, each checked while the
// window is in the band it names; Ctrl+T and Ctrl+B leave the focus where it
// is, so the change is sent as a toggle's change of state, which a screen
// reader tells.
void TForm1::showTopmostBand(bool topmost)
{
    const std::pair<QPushButton*, bool> buttons[] = {{ui->Button2, topmost}, {ui->Button3, !topmost}};
    for (const auto& [button, checked] : buttons) {
        const bool changed = button->property(AccessibleCheckedProperty) != QVariant(checked);
        button->setProperty(AccessibleCheckedProperty, checked);
        if (!changed)
            continue;
        QAccessible::State state;
        state.checked = true;
        QAccessibleStateChangeEvent event(button, state);
        QAccessible::updateAccessibility(&event);
    }
}

void TForm1::setCaption(const QString& caption)
{
    m_caption = caption;
    showWindowTexts();
}

void TForm1::setColor(TColor color)
{
    m_color = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(color, QApplication::palette(this)));
    setPalette(palette);
    setAutoFillBackground(true);
}

DisplayControls TForm1::displayControls() const
{
    return {{ui->Label2, ui->Label3, ui->Label4, ui->Label5},
            {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4},
            {ui->Button1, ui->Button2, ui->Button3}};
}

void TForm1::timerExpired()
{
    m_services.errors.guard([this] { Timer1Timer(); });
    scheduleNextTick();
}

// A running duration ticks as whole seconds of it pass, so that its zero
// comes at its end; everything else on whole seconds of the clock.
void TForm1::scheduleNextTick()
{
    const QDateTime now = m_services.clock.now();
    int phase = now.time().msec();
    if (m_countdown.kind == StoredCountdown::Kind::Running) {
        const qint64 sinceEnd = now.toMSecsSinceEpoch() - m_countdown.instant.toMSecsSinceEpoch();
        phase = int((sinceEnd % 1000 + 1000) % 1000);
    }
    Timer1.start(msUntilNextTick(phase));
}

// Taskbars show the window's icon name, or its title while it is minimised:
// both carry the countdown then, and the title bar shows the caption otherwise.
void TForm1::showWindowTexts()
{
    const QString& applicationTitle = m_services.title.text();
    setWindowIconText(applicationTitle);
    setWindowTitle(isMinimized() ? applicationTitle : m_caption);
}

void TForm1::setVisible(bool visible)
{
    const bool first = visible && !m_shown;
    if (first) {
        m_shown = true;
        firstShowing();
    }
    QWidget::setVisible(visible);
    // The window takes the keyboard focus as it first appears, so that its
    // keys work at once, also where no window manager hands the focus out.
    if (first && !isMinimized())
        activateWindow();
    if (visible)
        m_mapRequestRetry.watch();
}

// The placement is taken back and the window laid out before it is mapped,
// so the window manager maps it once, at its place and in its final size;
// failures are shown once the window is up. Activation runs here rather than
// on focus, which a bare X server never hands out.
void TForm1::firstShowing()
{
    bool startMinimised = false;
    QStringList failures;
    if (const auto failure = ErrorDisplay::failureOf([&] { startMinimised = FormPlacement1.restore(); }))
        failures << *failure;
    if (const auto failure = ErrorDisplay::failureOf([this] { FormActivate(); }))
        failures << *failure;
    // Placed with the size the layout gave it, so that the pull onto a work
    // area keeps all of the window there.
    FormPlacement1.place();
    // With nothing on the display to minimise it, the window shows normally.
    if (startMinimised && windowManagerPresent(*this))
        setWindowState(windowState() | Qt::WindowMinimized);
    showWindowTexts();
    if (!failures.isEmpty()) {
        QTimer::singleShot(0, this, [this, failures] {
            for (const QString& failure : failures)
                m_services.errors.show(failure);
        });
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    showContextMenu(event->globalPos());
}

void TForm1::showContextMenu(const QPoint& globalPosition, QWidget* field)
{
    QMenu menu(this);
    fillContextMenu(menu, field);
    if (!menu.isEmpty())
        menu.exec(globalPosition);
}

void TForm1::fillContextMenu(QMenu& menu, QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        // A read-only field's own menu: Copy and Select All.
        std::unique_ptr<QMenu> own(edit->createStandardContextMenu());
        for (QAction* action : own->actions()) {
            if (!action->isSeparator() && !action->menu()) {
                action->setParent(&menu);
                menu.addAction(action);
            }
        }
        menu.addSeparator();
    }
    if (m_menuFiller)
        m_menuFiller(menu);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        m_services.errors.guard([this] { FormPlacement1.save(); });
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        showWindowTexts();
    // The user has come to the window: the mark has done its work.
    if (event->type() == QEvent::ActivationChange && m_urgent && isActiveWindow()) {
        m_urgent = false;
        setUrgencyHint(*this, false);
    }
}

} // namespace tempovane
