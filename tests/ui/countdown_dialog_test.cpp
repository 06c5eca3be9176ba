// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/countdown_dialog.h"

#include "support/fixed_clock.h"
#include "widgets/design_font.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace tempovane;
using namespace std::chrono_literals;

namespace {

// Checks which countdowns the dialog accepts, first through refusalsOf with a table of forms, then
// through the dialog's own buttons, focus and keyboard order. The last tests repeat the refusals
// in two typefaces and measure whether each label shows whole. Both refusalsOf and the dialog's
// clock are given this fixed moment, so "past" and "ahead" do not depend on when the tests run.
const QDateTime Now(QDate(2027, 6, 1), QTime(18, 0, 0), QTimeZone::utc());

// Leaves countsToInstant at its default, which makes this a countdown for a length of time.
CountdownForm duration(const char* title, std::chrono::seconds length)
{
    CountdownForm form;
    form.title = QString::fromUtf8(title);
    form.length = length;
    return form;
}

// Splits the moment into the separate date and time fields of the form; the time zone of when is
// not passed on.
CountdownForm instant(const char* title, const QDateTime& when)
{
    CountdownForm form;
    form.title = QString::fromUtf8(title);
    form.countsToInstant = true;
    form.date = when.date();
    form.time = when.time();
    return form;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The other three texts are the expected refusals, empty where the field is accepted.
struct RefusalCase {
    const char* name;
    CountdownForm form;
    const char* title;
    const char* instant;
    const char* length;
};

// The limits are tried from both sides: a minute ahead is accepted, Now itself is refused, and
// 100000 days ahead exceeds the limit of 99999. The last case shows that one wrong field does not
// hide another. The table uses Now, which must stay defined above it to be initialised first.
const RefusalCase Refusals[] = {
    {"a_duration", duration("Tea", 5min), "", "", ""},
    {"an_instant_ahead", instant("Launch", Now.addSecs(60)), "", "", ""},
    {"no_title", duration("", 5min), "Give the countdown a title.", "", ""},
    {"a_title_of_blanks", duration("   ", 5min), "Give the countdown a title.", "", ""},
    {"a_duration_of_zero", duration("Tea", 0s), "", "", "Choose a duration longer than zero."},
    {"an_instant_now", instant("Launch", Now), "", "This moment has passed: choose one still ahead.", ""},
    {"an_instant_past", instant("Launch", Now.addDays(-1)), "", "This moment has passed: choose one still ahead.", ""},
    {"an_instant_too_far", instant("Launch", Now.addDays(100000)), "", "Choose a moment less than 99999 days ahead.", ""},
    {"both_wrong", duration("", 0s), "Give the countdown a title.", "", "Choose a duration longer than zero."},
};

class DialogRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(DialogRefusals, NameWhatIsWrongWithEachField)
{
    const CountdownRefusals refusals = refusalsOf(GetParam().form, Now);
    // Converted to std::string so that the comparison with a C string goes by content and a
    // failure prints readable text.
    EXPECT_EQ(refusals.title.toStdString(), GetParam().title);
    EXPECT_EQ(refusals.instant.toStdString(), GetParam().instant);
    EXPECT_EQ(refusals.length.toStdString(), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogRefusals, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Returns the first button with exactly this text, or null when there is none; the callers click
// the result directly.
QPushButton* buttonNamed(const QWidget& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A refusal is recognised by its final full stop, so no other visible label of the dialog may end
// in one. A label counts as visible only while its dialog is showing, so show() has to come first.
QStringList shownRefusals(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty() && label->text().endsWith(u'.'))
            texts << label->text();
    }
    return texts;
}

TEST(CountdownDialog, OkRefusesABadFormBesideItsFieldsAndStaysOpen)
{
    FixedClock clock(Now);
    CountdownDialog dialog(clock, {});
    dialog.show();
    CountdownForm form = duration("", 0s);
    dialog.setForm(form);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(dialog.isVisible());
    // A dialog's result is Rejected until it is accepted, so this shows that OK did not go
    // through.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(shownRefusals(dialog),
              QStringList({"Give the countdown a title.", "Choose a duration longer than zero."}));
    // The refusal is read with the field, which has the focus.
    auto* title = dialog.findChild<QLineEdit*>();
    EXPECT_EQ(title->accessibleDescription(), QStringLiteral("Give the countdown a title."));
    // Both fields are wrong, and the focus goes to the first of them.
    EXPECT_EQ(dialog.focusWidget(), title);

    title->setText(QStringLiteral("Tea"));
    // The preset fills in the length, which together with the new title clears both refusals.
    buttonNamed(dialog, QStringLiteral("5 min"))->click();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(shownRefusals(dialog).isEmpty());
    const CountdownForm made = dialog.form();
    EXPECT_EQ(made.title, QStringLiteral("Tea"));
    EXPECT_FALSE(made.countsToInstant);
    EXPECT_EQ(made.length, 5min);
}

TEST(CountdownDialog, EscapeCancels)
{
    FixedClock clock(Now);
    CountdownDialog dialog(clock, {});
    dialog.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the focused child as a real key would be; a child that ignores Escape passes it up
    // to the dialog.
    QApplication::sendEvent(dialog.focusWidget() ? dialog.focusWidget() : &dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(CountdownDialog, PresetsAndTheRecentDurationsAreOneClickAway)
{
    FixedClock clock(Now);
    CountdownDialog dialog(clock, {90s, 2h + 15min});
    // Starts from a countdown to an instant, so that the click below has to switch the kind as
    // well as set the length.
    dialog.setForm(instant("Launch", Now.addSecs(3600)));
    QStringList names;
    // The duration buttons are told apart from the others, such as OK, by their accessible
    // description.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->accessibleDescription().isEmpty())
            names << button->text();
    }
    // The seven fixed presets come first, then the recent durations in the order they were passed
    // in: 90 s reads "1 min 30 s".
    EXPECT_EQ(names, QStringList({"1 min", "5 min", "10 min", "15 min", "25 min", "30 min", "1 h", "1 min 30 s",
                                  "2 h 15 min"}));
    buttonNamed(dialog, QStringLiteral("2 h 15 min"))->click();
    EXPECT_FALSE(dialog.form().countsToInstant);
    EXPECT_EQ(dialog.form().length, 2h + 15min);
}

TEST(CountdownDialog, EveryFieldIsNamedForScreenReadersInATabOrderDownTheForm)
{
    FixedClock clock(Now);
    CountdownDialog dialog(clock, {});
    dialog.show();
    QStringList order;
    QWidget* widget = dialog.findChild<QLineEdit*>();
    // The focus chain is a ring. The walk normally ends on coming back to the first line edit, and
    // the limit of 100 steps keeps it finite if that never happens.
    for (int i = 0; i < 100 && widget; ++i) {
        // The line edit inside a spin box takes its focus for the box.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_TRUE(accessible);
            const QString name = accessible->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
            order << name;
        }
        widget = widget->nextInFocusChain();
        if (widget == dialog.findChild<QLineEdit*>())
            break;
    }
    // The kind not chosen is no stop of its own.
    EXPECT_EQ(order.mid(0, 6), QStringList({"Title:", "Count down for:", "Count down to", "Hours", "Minutes", "Seconds"}));
    EXPECT_TRUE(order.contains(QStringLiteral("Start at login")));
}

// Every text of the dialog, its refusals too, shows whole in the design
// font's stand-in and in Debian's default face, at 96 dpi and (in the
// 192 dpi run) on a screen that doubles the points but not the pixels.
struct FaceCase {
    const char* name;
    const char* family;
};

const FaceCase Faces[] = {
    {"the_design_font", "MS Sans Serif"},
    {"DejaVu_Sans", "DejaVu Sans"},
};

class DialogFace : public testing::TestWithParam<FaceCase> {
protected:
    void SetUp() override
    {
        // Saved before anything can skip the test, because TearDown runs after a skip too and puts
        // this font back.
        m_font = QApplication::font();
        useTheDesignFont();
        const QFont face(QString::fromUtf8(GetParam().family), 8);
        if (QString::fromUtf8(GetParam().family) != QStringLiteral("MS Sans Serif")
            && QFontInfo(face).family() != QString::fromUtf8(GetParam().family))
            GTEST_SKIP() << GetParam().family << " is not installed";
        QApplication::setFont(face);
    }
    void TearDown() override { QApplication::setFont(m_font); }

private:
    QFont m_font;
};

// Where a label is smaller than its text needs, by its own measure: none
// when the text shows whole.
QString cutText(const QLabel& label)
{
    // The size hint of a wrapped label assumes a width of Qt's own choosing. What counts is the
    // height at the width it actually has: a label 200 pixels wide needs the height of its text
    // broken at 200.
    const QSize needed = label.wordWrap() ? QSize(label.minimumSizeHint().width(), label.heightForWidth(label.width()))
                                          : label.sizeHint();
    if (needed.width() > label.width() || needed.height() > label.height())
        return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
            .arg(label.text())
            .arg(needed.width())
            .arg(needed.height())
            .arg(label.width())
            .arg(label.height());
    return {};
}

TEST_P(DialogFace, EveryTextAndEveryRefusalShowsWhole)
{
    FixedClock clock(Now);
    // Each form breaks two rules: an empty title with a zero length, and an empty title with a
    // moment already past. Together they bring up the refusals of all three fields.
    for (const CountdownForm& form : {duration("", 0s), instant("", Now.addDays(-1))}) {
        CountdownDialog dialog(clock, {90s});
        dialog.show();
        dialog.setForm(form);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // The refusals that just appeared change the layout, and the labels have their final sizes
        // only after these events.
        QApplication::processEvents();
        ASSERT_EQ(shownRefusals(dialog).size(), 2);
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // Compared with an empty text rather than tested as a flag, so a failure prints the
            // label and both sizes.
            EXPECT_EQ(cutText(*label).toStdString(), "");
            // A label can be large enough for its text and still reach past the dialog's edge, so
            // its position is checked too.
            EXPECT_TRUE(dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint(0, 0)), label->size())))
                << label->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, DialogFace, testing::ValuesIn(Faces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
