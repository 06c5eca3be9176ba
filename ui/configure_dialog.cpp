// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/configure_dialog.h"

#include "core/color_text.h"
#include "core/date_text.h"
#include "core/settings_store.h"
#include "platform/resize_steps.h"
#include "platform/screen_centre.h"
#include "ui/countdown_window.h"
#include "ui/display_layout_apply.h"
#include "ui/error_display.h"
#include "ui/info_window.h"
#include "ui/shell_open.h"
#include "ui_configure_dialog.h"
#include "widgets/accessibility/accessible_caption.h"
#include "widgets/design_scale.h"
#include "widgets/text_fit.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace tempovane {
namespace {

const QString WebAddress = QStringLiteral(TEMPOVANE_WEB_ADDRESS);
const QString MailAddress = QStringLiteral(TEMPOVANE_MAIL_ADDRESS);
const QString SecondWebAddress = QStringLiteral(TEMPOVANE_SECOND_WEB_ADDRESS);

// The design font, which these desktops substitute; the font list offers it
// by name so that Reset can select it and a stored name finds it again.
const QString DesignFamily = QStringLiteral("MS Sans Serif");

// A word longer than the designed button holds, as another language may
// have, widens the button to the right, as far as its group's frame leaves
// room; the designed width stays wherever the word fits.
void widenToShowText(QPushButton& button)
{
    const int needed = widthToShowText(button);
    const int room = button.parentWidget()->contentsRect().right() + 1 - button.x();
    if (needed > button.width())
        button.resize(std::min(needed, std::max(room, button.width())), button.height());
}

} // namespace

TForm2::TForm2(TForm1& mainWindow, TForm3& infoWindow, Registry& registry, ErrorDisplay& errors)
    : QDialog(&mainWindow)
    , ui(std::make_unique<Ui::TForm2>())
    , m_mainWindow(mainWindow)
    , m_infoWindow(infoWindow)
    , m_registry(registry)
    , m_errors(errors)
{
    ui->setupUi(this);
    scaleDesignedGeometry(*this);
    countResizeStepsFromOwnSize(*this);
    ui->Label3->setText(ui->Label3->text().replace(QLatin1String("@TEMPOVANE_VERSION@"), QLatin1String(TEMPOVANE_VERSION)));
    ui->Label4->setText(WebAddress);
    //: Before the maker's e-mail address on the link that writes to it; the address follows the two spaces
    ui->Label5->setText(tr("E-Mail:  ") + MailAddress);
    ui->Label6->setText(SecondWebAddress);
    ui->Label4->setAccessibleDescription(WebAddress);
    ui->Label5->setAccessibleDescription(QStringLiteral("mailto:") + MailAddress);
    ui->Label6->setAccessibleDescription(SecondWebAddress);
    // Each caption sized itself to its font while still empty. A link caption
    // left that way would show nothing and take no click.
    const std::initializer_list<AutoSizeLabel*> captions{ui->Label1, ui->Label2, ui->Label7, ui->Label8, ui->Label9,
                                                         ui->Label10, ui->Label4, ui->Label5, ui->Label6};
    for (AutoSizeLabel* caption : captions)
        caption->fitToText();
    // The About text starts a little below the top of the group's contents,
    // clear of its frame, however much room the group's title takes in this font.
    const int designedTop = ui->Label3->y();
    const auto placeAboutText = [this, designedTop] {
        const int belowFrame = ui->GroupBox2->contentsRect().top() + 3;
        ui->Label3->move(ui->Label3->x(), std::max(designedTop, belowFrame));
    };
    placeAboutText();
    widenToShowText(*ui->btnreset);
    fitTextsToTheirPlaces(*this, placeAboutText);
    // Each field is labelled by the caption on its left; the size field sits
    // beside the font list, under the same caption.
    const std::pair<QWidget*, AutoSizeLabel*> captioned[] = {
        {ui->spHour, ui->Label2},         {ui->spMin, ui->Label2},          {ui->spSec, ui->Label2},
        {ui->DateEdit1, ui->Label7},      {ui->Edit1, ui->Label8},          {ui->ColorComboBox1, ui->Label9},
        {ui->fontcombobox1, ui->Label10}, {ui->spfontsize, ui->Label10},
    };
    for (const auto& [field, caption] : captioned)
        setAccessibleCaption(*field, *caption);
    ui->fontcombobox1->addFamily(DesignFamily);
    ui->ColorComboBox1->setValue(clBtnFace);
    wireHandlers();
}

TForm2::~TForm2() = default;

void TForm2::wireHandlers()
{
    auto guarded = [this](void (TForm2::*handler)()) { return m_errors.guarded(this, handler); };
    connect(ui->ColorComboBox1, &ColorComboBox::picked, this, guarded(&TForm2::ColorComboBox1Click));
    connect(ui->fontcombobox1, &FontComboBox::picked, this, guarded(&TForm2::fontcombobox1Click));
    connect(ui->spfontsize, &SpinEdit::stepped, this, guarded(&TForm2::spfontsizeClick));
    connect(ui->spfontsize, &SpinEdit::clicked, this, guarded(&TForm2::spfontsizeClick));
    connect(ui->btnreset, &QPushButton::clicked, this, guarded(&TForm2::btnresetClick));
    connect(ui->btnCloseCFG, &QPushButton::clicked, this, [this] {
        // The dialog closes with OK even when storing the settings fails.
        setResult(QDialog::Accepted);
        m_errors.guard([this] { btnCloseCFGClick(); });
        done(QDialog::Accepted);
    });
    connect(ui->btnInfo, &QPushButton::clicked, this, guarded(&TForm2::btnInfoClick));
    connect(ui->SecretPanel1, &SecretPanel::clicked, this, guarded(&TForm2::btnInfoClick));
    connect(ui->SecretPanel1, &SecretPanel::doubleClicked, this, guarded(&TForm2::btnInfoClick));
    connect(ui->Label4, &LinkLabel::clicked, this, guarded(&TForm2::Label4Click));
    connect(ui->Label5, &LinkLabel::clicked, this, guarded(&TForm2::Label5Click));
    connect(ui->Label6, &LinkLabel::clicked, this, guarded(&TForm2::Label6Click));
}

FontComboBox& TForm2::fontList()
{
    return *ui->fontcombobox1;
}

SpinEdit& TForm2::sizeField()
{
    return *ui->spfontsize;
}

void TForm2::FormActivate()
{
    const TDateTime target = m_mainWindow.FTarget;
    if (target == 0.0)
        return;
    ui->Edit1->setText(m_mainWindow.caption());
    ui->DateEdit1->setDate(dateOf(target));
    const TimeOfDay time = timeOf(target);
    ui->spHour->setValue(time.hour);
    ui->spMin->setValue(time.minute);
    ui->spSec->setValue(time.second);
}

void TForm2::ColorComboBox1Click()
{
    m_mainWindow.setColor(ui->ColorComboBox1->value());
}

void TForm2::fontcombobox1Click()
{
    applyDisplayFamily(m_mainWindow, ui->fontcombobox1->text());
    spfontsizeClick();
}

void TForm2::spfontsizeClick()
{
    applyDisplaySize(m_mainWindow, ui->spfontsize->value());
}

void TForm2::btnresetClick()
{
    ui->spfontsize->setValue(12);
    spfontsizeClick();
    m_mainWindow.setColor(clBtnFace);
    ui->ColorComboBox1->setValue(clBtnFace);
    ui->fontcombobox1->setText(font().family());
    fontcombobox1Click();
}

void TForm2::btnCloseCFGClick()
{
    const QDate date = ui->DateEdit1->date();
    const TDateTime day = date.isValid() ? toDateTime(date, QTime(0, 0)) : 0.0;
    const long double time = ui->spHour->value() * (1.0L / 24) + ui->spMin->value() * (1.0L / 1440)
        + ui->spSec->value() * (1.0L / 86400);
    const TDateTime t = withTimeOfDay(day, double(time));
    m_mainWindow.FTarget = t;

    {
        SettingsStore store(m_registry, m_mainWindow.FKeyPath);
        const QString section = QStringLiteral("data");
        store.SaveText(section, QStringLiteral("date"), DateToText(t, QLocale()));
        store.SaveText(section, QStringLiteral("title"), ui->Edit1->text());
        store.SaveText(section, QStringLiteral("font"), ui->fontcombobox1->text());
        store.SaveNumber(section, QStringLiteral("fontsize"), ui->spfontsize->value());
        store.SaveText(section, QStringLiteral("formcolor"), ColorToText(m_mainWindow.color()));
        store.Close();
    }
    m_mainWindow.setCaption(ui->Edit1->text());
}

void TForm2::btnInfoClick()
{
    m_infoWindow.exec();
    if (isVisible())
        activateWindow();
}

void TForm2::Label4Click()
{
    OpenAddress(WebAddress);
}

void TForm2::Label5Click()
{
    OpenAddress(QStringLiteral("mailto:") + MailAddress);
}

void TForm2::Label6Click()
{
    OpenAddress(SecondWebAddress);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window system's show, as when the dialog comes back from being
    // minimised, is no new opening: it must not refill what the user typed.
    if (event->spontaneous())
        return;
    centreOnScreen(*this);
    QWidget* focus = m_lastFocus ? m_lastFocus.data() : ui->btnCloseCFG;
    focus->setFocus(Qt::OtherFocusReason);
    // The focus is shown from the start, as after a Tab: a keyboard user
    // sees where Enter or Space will act.
    setAttribute(Qt::WA_KeyboardFocusChange);
    // Runs once the dialog is up, whether or not a window manager hands it the focus.
    QTimer::singleShot(0, this, m_errors.guarded(this, &TForm2::FormActivate));
}

void TForm2::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_lastFocus = focusWidget();
    QDialog::hideEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // No button is the default or the cancel button: Escape leaves the dialog
    // open, and Enter presses a push button only while that button has the
    // focus; from a field it presses nothing.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        [[fallthrough]];
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tempovane
