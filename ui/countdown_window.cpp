#include "ui/countdown_window.h"

#include "core/countdown.h"
#include "core/tick_phase.h"
#include "core/wall_clock.h"
#include "platform/clock.h"
#include "platform/desktop_notification.h"
#include "platform/topmost_band.h"
#include "platform/urgency_hint.h"
#include "ui/application_title.h"
#include "ui/configure_dialog.h"
#include "ui/error_display.h"
#include "ui/program_icon.h"
#include "ui/settings_load.h"
#include "ui_countdown_window.h"
#include "widgets/accessibility/accessible_caption.h"
#include "widgets/design_scale.h"
#include "widgets/font_height_field.h"
#include "widgets/system_colors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>

namespace tempovane {
namespace {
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
    : TForm1(services, CountdownChoice{}, nullptr, parent)
{
}

TForm1::TForm1(const MainWindowServices& services, const CountdownChoice& choice, DesktopNotice* notice,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm1>())
    , m_services(services)
    , FormPlacement1(*this, services.registry, placementKeyPath(choice.profile), placementSection(choice.profile))
    , m_mapRequestRetry(*this)
    , m_choice(choice)
    , m_notice(notice)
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
    setWindowIcon(programIcon());
    m_caption = windowTitle();
    wireHandlers();
    addShortcuts();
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
}

void TForm1::FormCreate()
{
    FKeyPath = settingsKeyPath(m_choice.profile);
}

void TForm1::FormActivate()
{
    if (m_configureDialog)
        loadDisplaySettings(*this, *m_configureDialog, m_services.registry);
    if (m_choice.target) {
        const QDateTime now = m_services.clock.now();
        const QDateTime shown = m_choice.target->toTimeZone(zoneOf(now));
        FTarget = toDateTime(shown.date(), shown.time());
        m_countedInstant = m_choice.target;
        // A notice is due only for an instant still ahead.
        m_noticeDue = !HasReachedZero(ComputeReading(*m_countedInstant, now));
    } else {
        FTarget = FixedTarget;
    }
    Timer1Timer();
    if (m_configureDialog) {
        m_configureDialog->spfontsizeClick();
        m_configureDialog->fontcombobox1Click();
    }
}

void TForm1::Timer1Timer()
{
    const QDateTime now = m_services.clock.now();
    const CountdownReading reading =
        m_countedInstant ? ComputeReading(*m_countedInstant, now) : ComputeReading(FTarget, now);
    const auto texts = DisplayTexts(reading);
    const DisplayControls controls = displayControls();
    for (std::size_t i = 0; i < texts.size(); ++i)
        controls.fields[i]->setText(texts[i]);
    if (reading.isSet)
        m_services.title.setText(FormatTaskbarTitle(reading));
    if (m_noticeDue && HasReachedZero(reading)) {
        m_noticeDue = false;
        noticeAtZero();
    }
}

// Once per run, at the first tick that shows zero or less (a later one when
// the machine slept through zero).
void TForm1::noticeAtZero()
{
    if (m_notice) {
        const QString summary = m_caption.isEmpty() ? QApplication::applicationName() : m_caption;
        const QDateTime instant = m_countedInstant->toTimeZone(zoneOf(m_services.clock.now()));
        m_notice->send(summary, QLocale().toString(instant, QLocale::LongFormat));
    }
    m_urgent = true;
    setUrgencyHint(*this, true);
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
}

void TForm1::Button3Click()
{
    setTopmost(*this, false);
    ui->Button2->setEnabled(true);
    ui->Button3->setEnabled(false);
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

void TForm1::scheduleNextTick()
{
    Timer1.start(msUntilNextTick(m_services.clock.now().time().msec()));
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
