// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/countdown_dialog.h"

#include "core/option_values.h"
#include "core/wall_clock.h"
#include "platform/clock.h"
#include "platform/screen_centre.h"
#include "ui/zero_rows.h"
#include "widgets/design_scale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tempovane {
namespace {

using std::chrono::seconds;

// Builds, checks and reads the form for one countdown. The free functions do the judging:
// refusalsOf names what is wrong at a given moment, and countdownOf turns a form into a stored
// countdown. The dialog takes values in through setForm, gives them back through form, and closes
// on OK only when refusalsOf finds nothing. Its state turns on two radio buttons: editing a field
// checks the button of its kind, and showKind adapts the rest of the form to it. The largest hour
// count below bounds both the hours field and the check on a duration.
constexpr int MostHours = 9999;

// A field in a column, beneath which the line that names what is wrong with
// it goes while something is. The field keeps its width when that line is
// the wider.
QVBoxLayout* fieldColumn(QBoxLayout* field)
{
    // The stretch takes the spare width, so the caller must put its widgets into the field before
    // this call; later ones would land behind the gap. The column owns the field's layout from
    // here on.
    field->addStretch();
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addLayout(field);
    return column;
}

// Tab leaves the date and time for the next field, as in the rest of the
// form; the arrow keys move between its parts.
class InstantEdit : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;

protected:
    // The date editor's own version steps through year, month and the other parts first; the plain
    // widget's goes straight to the next field.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    // The focus has moved on already.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
            event->accept();
        else
            QDateTimeEdit::keyPressEvent(event);
    }
};

QSpinBox* lengthPart(int most, const QString& name, const QString& suffix, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // Zero is allowed in each part because only the sum is judged: 0 h 5 min 0 s passes, while
    // three zeros are refused.
    box->setRange(0, most);
    box->setSuffix(suffix);
    box->setAccessibleName(name);
    return box;
}

} // namespace

CountdownRefusals refusalsOf(const CountdownForm& form, const QDateTime& now)
{
    // Only the title and the chosen kind are judged, so a stale date cannot block a duration, nor
    // an empty duration a date.
    CountdownRefusals refusals;
    if (form.title.trimmed().isEmpty())
        refusals.title = CountdownDialog::tr("Give the countdown a title.");
    if (form.countsToInstant) {
        const QDateTime instant = instantOfWallClock(form.date, form.time, zoneOf(now));
        // The distance means something only for a valid date and time, so that test comes first
        // below; otherwise an unusable entry could be reported as a moment that has passed. Both
        // ends are shut out: a distance of 0 is refused, and so is one of exactly the farthest
        // count.
        const qint64 ahead = now.msecsTo(instant);
        if (!form.date.isValid() || !form.time.isValid())
            refusals.instant = CountdownDialog::tr("Choose a date and a time.");
        else if (ahead <= 0)
            refusals.instant = CountdownDialog::tr("This moment has passed: choose one still ahead.");
        else if (std::chrono::milliseconds(ahead) >= FarthestCount)
            refusals.instant =
                CountdownDialog::tr("Choose a moment less than %1 days ahead.").arg(FarthestCount.count());
    } else if (form.length <= seconds(0)) {
        refusals.length = CountdownDialog::tr("Choose a duration longer than zero.");
    } else if (form.length > std::chrono::hours(MostHours) + std::chrono::minutes(59) + seconds(59)) {
        // The longest accepted length is 9999 h 59 min 59 s, or 35999999 s; one second more makes
        // the 10000 hours named in the message. The three fields cannot exceed this, so the check
        // concerns forms filled in some other way.
        refusals.length = CountdownDialog::tr("Choose a duration shorter than %1 hours.").arg(MostHours + 1);
    }
    return refusals;
}

// Checks nothing itself, so the form should have passed refusalsOf first.
StoredCountdown countdownOf(const CountdownForm& form, const QDateTime& now)
{
    if (form.countsToInstant)
        return StoredCountdown::until(instantOfWallClock(form.date, form.time, zoneOf(now)));
    return StoredCountdown::running(form.length, now);
}

QList<seconds> presetDurations()
{
    using namespace std::chrono_literals;
    return {1min, 5min, 10min, 15min, 25min, 30min, 1h};
}

QString durationName(seconds length)
{
    // Parts that are zero are left out: 5415 s gives "1 h 30 min 15 s", while 3605 s gives "1 h 5
    // s". Only a length of zero shows a zero, as "0 s", so that the name is never empty.
    const qint64 total = length.count();
    QStringList parts;
    if (total >= 3600)
        parts << CountdownDialog::tr("%1 h").arg(total / 3600);
    if (total % 3600 >= 60)
        parts << CountdownDialog::tr("%1 min").arg(total % 3600 / 60);
    if (total % 60 != 0 || total == 0)
        parts << CountdownDialog::tr("%1 s").arg(total % 60);
    return parts.join(u' ');
}

CountdownDialog::CountdownDialog(const Clock& clock, const QList<seconds>& recent, QWidget* parent)
    : QDialog(parent), m_clock(clock)
{
    setWindowTitle(tr("Countdown"));
    auto* outer = new QVBoxLayout(this);
    // The dialog follows its layout's size, growing when a refusal line appears and shrinking when
    // it goes.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_rows = new QFormLayout;
    m_rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    outer->addLayout(m_rows);

    m_title = new QLineEdit(this);
    m_title->setMaxLength(200);
    m_title->setMinimumWidth(scaledToScreen(*this, 260));
    auto* titleLabel = new QLabel(tr("&Title:"), this);
    titleLabel->setBuddy(m_title);
    auto* titleField = new QHBoxLayout;
    titleField->addWidget(m_title);
    m_titleColumn = fieldColumn(titleField);
    m_rows->addRow(titleLabel, m_titleColumn);

    m_toInstant = new QRadioButton(tr("Count down &to:"), this);
    m_forDuration = new QRadioButton(tr("Count down &for:"), this);

    m_instant = new InstantEdit(this);
    m_instant->setCalendarPopup(true);
    m_instant->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_instant->setAccessibleName(tr("Count down to"));
    const QDateTime now = m_clock.now();
    const QTimeZone zone = zoneOf(now);
    // The identifier stands alone when the long name is the same text, so that nothing is shown
    // twice. The zone is read once, here, and the label does not follow a date chosen later.
    m_zone = new QLabel(zone.displayName(now, QTimeZone::LongName) == QString::fromLatin1(zone.id())
                            ? QString::fromLatin1(zone.id())
                            : tr("%1 (%2)").arg(zone.displayName(now, QTimeZone::LongName), QString::fromLatin1(zone.id())),
                        this);
    auto* instantField = new QHBoxLayout;
    instantField->addWidget(m_instant);
    instantField->addWidget(m_zone);
    m_instantColumn = fieldColumn(instantField);
    m_rows->addRow(m_toInstant, m_instantColumn);

    m_hours = lengthPart(MostHours, tr("Hours"), tr(" h"), this);
    m_minutes = lengthPart(59, tr("Minutes"), tr(" min"), this);
    m_seconds = lengthPart(59, tr("Seconds"), tr(" s"), this);
    auto* lengthField = new QHBoxLayout;
    for (QSpinBox* part : {m_hours, m_minutes, m_seconds})
        lengthField->addWidget(part);
    m_lengthColumn = fieldColumn(lengthField);
    m_rows->addRow(m_forDuration, m_lengthColumn);

    addPresetRow(tr("Presets:"), presetDurations(), tr("Preset durations"));
    if (!recent.isEmpty())
        addPresetRow(tr("Recent:"), recent, tr("Recent durations"));

    m_startAtLogin = new QCheckBox(tr("Start at &login"), this);
    m_rows->addRow(QString(), m_startAtLogin);
    m_zeroRows = new ZeroRows(*m_rows, this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    outer->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CountdownDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CountdownDialog::reject);
    // Touching a field chooses its kind of countdown.
    connect(m_instant, &QDateTimeEdit::dateTimeChanged, m_toInstant, [this] { m_toInstant->setChecked(true); });
    for (QSpinBox* part : {m_hours, m_minutes, m_seconds})
        connect(part, &QSpinBox::valueChanged, m_forDuration, [this] { m_forDuration->setChecked(true); });
    // One connection is enough: the two buttons are siblings that exclude each other, so checking
    // either one toggles this one whenever the choice changes.
    connect(m_toInstant, &QRadioButton::toggled, this, &CountdownDialog::showKind);

    // Down the form: the title, the two kinds as one stop (the arrow keys
    // choose between them, as in any group of radio buttons), the instant,
    // the duration and its presets, the check box, then the buttons.
    QList<QWidget*> order{m_title, m_toInstant, m_forDuration, m_instant, m_hours, m_minutes, m_seconds};
    for (QAbstractButton* preset : m_presets)
        order << preset;
    order << m_startAtLogin << m_zeroRows->fields() << buttons->button(QDialogButtonBox::Ok)
          << buttons->button(QDialogButtonBox::Cancel);
    // Each call links just two widgets, so the pairs are joined from front to back to make one
    // chain. The preset rows must exist by now, since their buttons are part of it.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    CountdownForm start;
    start.length = std::chrono::minutes(5);
    // Adding the hour to the full date and time carries over midnight: 23:30 today gives 00:30
    // tomorrow.
    const QDateTime inAnHour = now.addSecs(3600);
    start.date = inAnHour.date();
    // The field shows no seconds, so they are dropped rather than kept out of sight: 14:20:45
    // becomes 15:20:00 an hour on.
    start.time = QTime(inAnHour.time().hour(), inAnHour.time().minute());
    // Runs after the connections are made, so the defaults take the same path as any later form.
    // The default kind is a duration.
    setForm(start);
    m_title->setFocus(Qt::OtherFocusReason);
}

void CountdownDialog::addPresetRow(const QString& label, const QList<seconds>& lengths, const QString& accessibleName)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (const seconds length : lengths) {
        auto* button = new QPushButton(durationName(length), this);
        // Push buttons in a dialog are auto-default, so a focused preset would otherwise take the
        // Enter key from OK.
        button->setAutoDefault(false);
        // As wide as its text, not as a dialog's standard buttons.
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 2 * button->fontMetrics().height());
        button->setAccessibleDescription(accessibleName);
        connect(button, &QPushButton::clicked, this, [this, length] { setLength(length); });
        row->addWidget(button);
        // Kept for the tab order that the constructor lays after all rows are made.
        m_presets << button;
    }
    row->addStretch();
    m_rows->addRow(label, row);
}

void CountdownDialog::setLength(seconds length)
{
    const qint64 total = length.count();
    // The limit is applied before narrowing to int. Only the hours are cut: 5415 s fills in 1, 30
    // and 15, but 36000060 s shows as 9999 h 1 min.
    m_hours->setValue(int(std::min<qint64>(total / 3600, MostHours)));
    m_minutes->setValue(int(total % 3600 / 60));
    m_seconds->setValue(int(total % 60));
    // The spin boxes signal only when a value changes, so a preset equal to what they already hold
    // would not choose the duration without this.
    m_forDuration->setChecked(true);
}

void CountdownDialog::setForm(const CountdownForm& form)
{
    m_title->setText(form.title);
    // Filling in the instant can check its button, and setLength checks the other, so the form's
    // own kind is set only after both.
    m_instant->setDateTime(QDateTime(form.date, form.time));
    setLength(form.length);
    (form.countsToInstant ? m_toInstant : m_forDuration)->setChecked(true);
    m_startAtLogin->setChecked(form.startAtLogin);
    m_zeroRows->setChoice(form.atZero);
    // Called outright because the instant's button may not have toggled at all, as when it was
    // unchecked before and stays so.
    showKind();
    // Besides removing old refusal lines, this gives the instant field its spoken description with
    // the zone.
    showRefusals({});
}

CountdownForm CountdownDialog::form() const
{
    // Both kinds are read whichever is chosen, so the caller must go by countsToInstant to know
    // which values count.
    CountdownForm form;
    form.title = m_title->text().trimmed();
    form.countsToInstant = m_toInstant->isChecked();
    form.date = m_instant->date();
    form.time = m_instant->time();
    form.length = std::chrono::hours(m_hours->value()) + std::chrono::minutes(m_minutes->value())
        + seconds(m_seconds->value());
    form.startAtLogin = m_startAtLogin->isChecked();
    form.atZero = m_zeroRows->choice();
    return form;
}

void CountdownDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window returns;
    // centring then would undo the user's own placing.
    if (!event->spontaneous())
        centreOnScreen(*this);
}

void CountdownDialog::accept()
{
    // The clock is read at OK, not at opening, so a moment that passed while the dialog stood open
    // is refused.
    const CountdownRefusals refusals = refusalsOf(form(), m_clock.now());
    // Also called when nothing is refused, which clears the lines of an earlier attempt.
    showRefusals(refusals);
    if (refusals.any())
        return;
    QDialog::accept();
}

// The kind not chosen stays editable: touching it chooses it. Tab comes to
// the two kinds at the one chosen, as to any group of radio buttons.
void CountdownDialog::showKind()
{
    const bool instant = m_toInstant->isChecked();
    m_zone->setEnabled(instant);
    // Click focus takes a button out of the Tab chain but leaves it open to the mouse.
    m_toInstant->setFocusPolicy(instant ? Qt::StrongFocus : Qt::ClickFocus);
    m_forDuration->setFocusPolicy(instant ? Qt::ClickFocus : Qt::StrongFocus);
    m_zeroRows->setForDuration(!instant);
}

void CountdownDialog::showRefusals(const CountdownRefusals& refusals)
{
    struct Place {
        QVBoxLayout* column;
        // A reference to the member itself, so that a label made below is still known at the next
        // call.
        QPointer<QLabel>& label;
        QWidget* field;
        QString text;
    };
    // The order follows the form from top to bottom, which makes the first refusal found the
    // topmost one. The hours field stands for the whole duration.
    Place places[] = {{m_titleColumn, m_titleRefusal, m_title, refusals.title},
                      {m_instantColumn, m_instantRefusal, m_instant, refusals.instant},
                      {m_lengthColumn, m_lengthRefusal, m_hours, refusals.length}};
    QWidget* first = nullptr;
    for (Place& place : places) {
        // A line exists only while it says something, so that a screen
        // reader meets no empty text.
        if (place.text.isEmpty()) {
            // Deleting the label also empties the QPointer and takes it out of the column; where
            // there is none, this does nothing.
            delete place.label.data();
        } else {
            if (!place.label) {
                place.label = new QLabel(this);
                QPalette palette = place.label->palette();
                palette.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
                place.label->setPalette(palette);
                // One line, which the column widens to hold: a dialog of
                // fixed size would give a wrapped one the height of one line
                // and cut it.
                place.column->addWidget(place.label);
                place.label->show();
            }
            place.label->setText(place.text);
            if (!first)
                first = place.field;
        }
        // A screen reader reads the refusal with the field.
        const QString about = place.field == m_instant ? tr("Local time, %1").arg(m_zone->text()) : QString();
        // The instant field keeps its zone text with or without a refusal. For the other fields
        // that text is empty, and trimming removes the space the join leaves behind.
        place.field->setAccessibleDescription(
            place.text.isEmpty() ? about : QStringList{place.text, about}.join(u' ').trimmed());
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace tempovane
