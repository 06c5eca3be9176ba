// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/color.h"
#include "core/date_time.h"
#include "support/mouse.h"
#include "support/program_windows.h"
#include "support/recording_error_display.h"
#include "ui/application_title.h"
#include "ui/configure_dialog.h"
#include "ui/countdown_window.h"
#include "ui/info_window.h"
#include "widgets/color_combo_box.h"
#include "widgets/date_edit.h"
#include "widgets/design_scale.h"
#include "widgets/font_combo_box.h"
#include "widgets/font_height_field.h"
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>
#include <ostream>

using namespace tempovane;

// Runs the configure dialog inside a complete set of program windows whose settings live in an
// in-memory registry. The fixture starts a run under a chosen default locale, opens the dialog and
// acts on its controls by object name; the results are read from the main window, the stored
// values and the recorded error messages. A second run on the same registry stands for the next
// start of the program. PrintTo sits outside any namespace because GoogleTest finds it by
// argument-dependent lookup, and QString is global.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// clRed; a plain colour is 0x00BBGGRR.
constexpr TColor Red = 0x0000FF;

// The registry section that the seeded settings go into and that stored() reads.
const QString DataKey = QStringLiteral("Software\\Brackenlume\\Tempovane\\data");

// A locale whose short date is all digits ("dd/MM/yyyy").
QLocale numericLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// Holds the process-wide default locale for one scope, so that one test's choice does not reach
// the next.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_saved); }

private:
    // Default construction copies the current default locale. Members are initialised before the
    // constructor body runs, so this holds the old default and not the one being set.
    QLocale m_saved;
};

// One run of the program's windows, the main window shown and activated as at start-up.
struct ProgramRun : ProgramWindows {
    explicit ProgramRun(MemoryRegistry& registry)
        : ProgramWindows(registry)
    {
        window.show();
        // show() only queues part of its work; the events run here so that each test starts with a
        // window that is really up.
        QApplication::processEvents();
    }
};

// Finds a descendant at any depth by object name and type. A miss is recorded as a failure with
// the name, and the null pointer still goes back to the caller.
template <typename T>
T* control(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Delivers press and release synchronously to the given widget, whichever widget has the focus. A
// test whose outcome depends on focus has to set it first.
void sendKey(QWidget& widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

void type(QWidget& widget, const QString& text)
{
    // The upper-case character code equals Qt's key code for Latin letters and digits: 'r' gives
    // 0x52, which is Qt::Key_R, and '3' gives 0x33. The text keeps the case as typed.
    for (QChar c : text)
        sendKey(widget, c.toUpper().unicode(), QString(c));
}

// Closes a modal window as soon as it is up, so that the exec() that shows it
// returns; counts its openings and notes whether it was the modal window.
class ModalCloser {
public:
    // exec() blocks its caller in a nested event loop, so the window can only be closed from
    // inside that loop. The timer keeps firing there, which is why a closer must exist before the
    // click or key that opens the window.
    explicit ModalCloser(QDialog& window)
        : m_window(window)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (!m_window.isVisible())
                return;
            // done() hides the window in this same tick, so later ticks return early and one
            // opening is counted once.
            ++openings;
            wasModal = wasModal && QApplication::activeModalWidget() == &m_window;
            m_window.done(QDialog::Rejected);
        });
        m_poll.start(5);
    }

    int openings = 0;
    // Turns false at the first opening that was not modal and stays so. It is also true when
    // nothing opened, so check it together with openings.
    bool wasModal = true;

private:
    QDialog& m_window;
    // The connection lives as long as this timer, so polling ends with the closer and the captured
    // this cannot dangle.
    QTimer m_poll;
};

class ConfigureDialogTest : public ::testing::Test {
protected:
    // Fixes the locale so that exact texts such as "15/12/2026" do not depend on the machine's
    // settings.
    void SetUp() override { start(numericLocale()); }
    void TearDown() override
    {
        // The windows go first, while the locale they were built under is still the default.
        run.reset();
        localeScope.reset();
    }

    void start(const QLocale& locale)
    {
        // The locale is in place before restart() builds the windows, so they are created under
        // it.
        localeScope.emplace(locale);
        restart();
    }

    // Ends the current run, if any, and starts the next on the same registry.
    void restart()
    {
        // Without this reset, make_unique would build the new windows while the old ones still
        // existed, since the assignment destroys the old run last.
        run.reset();
        run = std::make_unique<ProgramRun>(registry);
    }

    // Shows the dialog without exec(), so the test body carries on while it is open. Activation is
    // requested only after the showing has been processed, and the second round of events delivers
    // it; focus changes in the tests depend on an active window.
    void openDialog()
    {
        dialog().show();
        QApplication::processEvents();
        dialog().activateWindow();
        QApplication::processEvents();
    }

    // No value means that the name was never stored, which differs from a stored empty text.
    std::optional<QString> stored(const char* name) const { return registry.text(DataKey, QLatin1String(name)); }

    TForm1& window() { return run->window; }
    TForm2& dialog() { return run->dialog; }
    TForm3& info() { return run->info; }
    QStringList& errorMessages() { return run->errors.messages; }
    QLineEdit* titleField() { return control<QLineEdit>(dialog(), "Edit1"); }
    DateEdit* dateField() { return control<DateEdit>(dialog(), "DateEdit1"); }
    SpinEdit* spin(const char* name) { return control<SpinEdit>(dialog(), name); }
    QPushButton* button(const char* name) { return control<QPushButton>(dialog(), name); }
    ColorComboBox* colorList() { return control<ColorComboBox>(dialog(), "ColorComboBox1"); }

    // size() leaves out the window frame, so this is the client area alone.
    QSize mainClientSize() { return window().size(); }
    int mainFieldWidth(int i) { return window().displayControls().fields[i]->width(); }

    // Declared before run and therefore destroyed after it. The windows work on this registry by
    // reference, and its values carry over from one run to the next.
    MemoryRegistry registry;
    std::optional<ScopedDefaultLocale> localeScope;
    std::unique_ptr<ProgramRun> run;
};

TEST_F(ConfigureDialogTest, QuestionButtonOpensTheDialogFilledFromTheMainWindow)
{
    window().setCaption(QStringLiteral("Party"));
    QString shownTitle;
    QString shownDate;
    QStringList shownTime;
    bool modal = false;
    QPoint offCentre;
    QTimer inside;
    // The click below does not return until the dialog closes, so its contents have to be copied
    // from a timer that fires in the dialog's own event loop and are checked afterwards.
    QObject::connect(&inside, &QTimer::timeout, [&] {
        if (!dialog().isVisible())
            return;
        // Let the activation that the showing queued run first.
        QCoreApplication::sendPostedEvents();
        shownTitle = titleField()->text();
        shownDate = dateField()->text();
        shownTime = {spin("spHour")->text(), spin("spMin")->text(), spin("spSec")->text()};
        modal = QApplication::activeModalWidget() == &dialog();
        offCentre = dialog().frameGeometry().center() - dialog().screen()->geometry().center();
        // Ends the modal loop and lets click() return; without it the test would hang.
        dialog().close();
    });
    inside.start(5);
    window().displayControls().buttons[0]->click();

    EXPECT_TRUE(modal);
    // Halving an even width or height rounds, so the two centres may differ by a pixel in each
    // direction.
    EXPECT_LE(offCentre.manhattanLength(), 2) << "centred on the screen";
    EXPECT_EQ(shownTitle, QStringLiteral("Party"));
    // A new run starts with the fixed target, midnight on 1 January 2000.
    EXPECT_EQ(shownDate, QStringLiteral("01/01/2000"));
    EXPECT_EQ(shownTime, QStringList({"0", "0", "0"}));
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Configure"));
    EXPECT_TRUE(errorMessages().isEmpty());
}

// Three openings: a set target, the fixed target after an abandoned edit, and a target of zero.
// The first two copy target and caption into the fields; the third leaves the fields as the second
// left them.
TEST_F(ConfigureDialogTest, EachOpeningRefillsTheFieldsUnlessTheTargetIsUnset)
{
    window().FTarget = toDateTime(QDate(2026, 12, 15), QTime(8, 30, 15));
    window().setCaption(QStringLiteral("Party"));
    openDialog();
    EXPECT_EQ(titleField()->text(), QStringLiteral("Party"));
    EXPECT_EQ(dateField()->text(), QStringLiteral("15/12/2026"));
    EXPECT_EQ(spin("spHour")->value(), 8);
    EXPECT_EQ(spin("spMin")->value(), 30);
    EXPECT_EQ(spin("spSec")->value(), 15);
    dialog().close();

    // A title typed and then abandoned with the close box is not kept.
    window().FTarget = FixedTarget;
    openDialog();
    titleField()->setText(QStringLiteral("Abandoned"));
    dialog().close();
    openDialog();
    EXPECT_EQ(titleField()->text(), QStringLiteral("Party"));
    EXPECT_EQ(dateField()->text(), QStringLiteral("01/01/2000"));
    EXPECT_EQ(spin("spHour")->value(), 0);
    EXPECT_EQ(spin("spMin")->value(), 0);
    EXPECT_EQ(spin("spSec")->value(), 0);
    dialog().close();

    // Zero means that no target is set. The refill is then skipped as a whole, so the title field
    // keeps "Party" although the caption is now "Unseen".
    window().FTarget = 0.0;
    window().setCaption(QStringLiteral("Unseen"));
    openDialog();
    EXPECT_EQ(titleField()->text(), QStringLiteral("Party"));
    EXPECT_EQ(dateField()->text(), QStringLiteral("01/01/2000"));
}

TEST_F(ConfigureDialogTest, InformationWindowReturnsToTheFieldsAsLeft)
{
    openDialog();
    titleField()->setFocus();
    // With the whole text selected, the typed characters replace the caption instead of joining
    // it.
    titleField()->selectAll();
    type(*titleField(), QStringLiteral("Typed"));
    ModalCloser closer(info());
    clickOn(dialog(), *button("btnInfo"));
    QApplication::processEvents();

    EXPECT_EQ(closer.openings, 1);
    EXPECT_TRUE(closer.wasModal);
    EXPECT_TRUE(dialog().isVisible());
    // "Typed" differs from the caption, so a refill on the way back from the information window
    // would show up here.
    EXPECT_EQ(titleField()->text(), QStringLiteral("Typed"));
}

// Coming back from the minimised state shows the window again, yet it is not a new opening and
// must not refill the fields from the main window.
TEST_F(ConfigureDialogTest, RestoringTheMinimisedDialogKeepsTheFields)
{
    openDialog();
    titleField()->setText(QStringLiteral("Typed"));
    dialog().setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    dialog().setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(titleField()->text(), QStringLiteral("Typed"));
}

TEST_F(ConfigureDialogTest, ClicksOnTheDisabledTimeAndDateFieldsOpenTheInformationWindow)
{
    openDialog();
    // The test only means something while the field is disabled: a disabled field does not handle
    // the click itself, and the click area beneath the fields is what opens the window.
    ASSERT_FALSE(spin("spHour")->isEnabled());
    ModalCloser closer(info());
    clickOn(dialog(), *spin("spHour"));
    EXPECT_EQ(closer.openings, 1);
    clickOn(dialog(), *dateField());
    EXPECT_EQ(closer.openings, 2);
    // One opening for the click and one for the double-click.
    doubleClickOn(dialog(), *spin("spSec"));
    EXPECT_EQ(closer.openings, 4);
    EXPECT_TRUE(closer.wasModal);
    // None of the clicks stepped the hour.
    EXPECT_EQ(spin("spHour")->value(), 0);
}

TEST_F(ConfigureDialogTest, ColourPickPreviewsAtOnceAndStaysWithoutOk)
{
    openDialog();
    ColorComboBox* colours = colorList();
    colours->setFocus();
    // Typing a letter in the list selects the entry that starts with it, here clRed.
    type(*colours, QStringLiteral("r"));
    EXPECT_EQ(colours->value(), Red);
    EXPECT_EQ(window().color(), Red);
    // TColor keeps red in its low byte, so 0x0000FF has to arrive in the palette as QColor(255, 0,
    // 0).
    EXPECT_EQ(window().palette().color(QPalette::Window), QColor(255, 0, 0));

    dialog().close();
    QApplication::processEvents();
    EXPECT_EQ(window().color(), Red);
    EXPECT_FALSE(stored("formcolor").has_value());
    // The preview lives in the main window only. The section holds no values at all, so closing
    // without OK wrote nothing under another name either.
    EXPECT_TRUE(registry.valueNames(DataKey).isEmpty());
}

TEST_F(ConfigureDialogTest, ResetThenOkStoresTheDesignSettingsAndTheTitle)
{
    // Seeded before restart() because the main window takes its settings from the registry when a
    // run starts.
    registry.setString(DataKey, QStringLiteral("title"), QStringLiteral("Party"));
    registry.setString(DataKey, QStringLiteral("fontsize"), QStringLiteral("20"));
    registry.setString(DataKey, QStringLiteral("formcolor"), QStringLiteral("clRed"));
    restart();
    // These two checks prove that the stored settings were loaded, so that Reset has something to
    // change back.
    ASSERT_EQ(window().caption(), QStringLiteral("Party"));
    ASSERT_EQ(window().color(), Red);

    openDialog();
    button("btnreset")->click();
    EXPECT_EQ(dialog().sizeField().value(), 12);
    // 218 is the design width in unscaled pixels; scaledToScreen turns it into the width for the
    // screen in use.
    EXPECT_EQ(mainClientSize().width(), scaledToScreen(window(), 218));
    EXPECT_EQ(window().color(), clBtnFace);
    EXPECT_EQ(colorList()->value(), clBtnFace);
    // clBtnFace is not one of the list's rows, so the list reports it as its value while no row is
    // selected.
    EXPECT_EQ(colorList()->currentIndex(), -1);
    EXPECT_EQ(dialog().fontList().text(), QStringLiteral("MS Sans Serif"));
    for (QWidget* field : window().displayControls().fields)
        EXPECT_EQ(field->font().family(), QStringLiteral("MS Sans Serif"));
    // Reset covers size, colour and font, and leaves the title alone.
    EXPECT_EQ(titleField()->text(), QStringLiteral("Party"));
    EXPECT_FALSE(stored("font").has_value()) << "Reset alone stores nothing";

    button("btnCloseCFG")->click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(stored("fontsize"), QStringLiteral("12"));
    EXPECT_EQ(stored("formcolor"), QStringLiteral("clBtnFace"));
    EXPECT_EQ(stored("font"), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(stored("title"), QStringLiteral("Party"));
    EXPECT_TRUE(errorMessages().isEmpty());

    // The next run finds the design font in its list again.
    restart();
    EXPECT_EQ(dialog().fontList().text(), QStringLiteral("MS Sans Serif"));
}

TEST_F(ConfigureDialogTest, OkWithoutAFontSelectedStoresAnEmptyFont)
{
    openDialog();
    // With nothing stored, no row of the font list is selected at start.
    ASSERT_EQ(dialog().fontList().currentIndex(), -1);
    button("btnCloseCFG")->click();
    // The value exists and is empty. An optional without a value would not compare equal to
    // QString(), so this also proves that the name was written.
    EXPECT_EQ(stored("font"), QString());
    EXPECT_EQ(stored("title"), QStringLiteral("Tempovane"));
    EXPECT_EQ(window().caption(), QStringLiteral("Tempovane"));
}

TEST_F(ConfigureDialogTest, OkStoresTheTitleAndSetsTheCaption)
{
    openDialog();
    titleField()->setText(QStringLiteral("New Year"));
    button("btnCloseCFG")->click();
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_EQ(stored("title"), QStringLiteral("New Year"));
    EXPECT_EQ(window().caption(), QStringLiteral("New Year"));
    // The caption and the window's real title have to change together.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("New Year"));
}

// The size field accepts 30 while it is being typed and corrects it to its upper limit, 22, when
// it loses the focus. Neither step lays out the main window.
TEST_F(ConfigureDialogTest, TypedSizeIsClampedWhenOkTakesTheFocusAndLeavesTheLayout)
{
    openDialog();
    // Focus only moves within the active window. Were the dialog inactive, the field would never
    // lose the focus and the clamp would not be tested.
    ASSERT_EQ(QApplication::activeWindow(), &dialog());
    const QSize clientBefore = mainClientSize();
    const int widthBefore = mainFieldWidth(0);
    SpinEdit* size = spin("spfontsize");
    size->setFocus();
    size->selectAll();
    type(*size, QStringLiteral("30"));
    ASSERT_EQ(size->value(), 30);
    EXPECT_EQ(mainClientSize(), clientBefore) << "typing does not lay the window out";

    // A real mouse click moves the focus to the button before pressing it. QPushButton::click()
    // would leave the focus in the size field, and 30 would not be clamped before the save.
    clickOn(dialog(), *button("btnCloseCFG"));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(size->value(), 22);
    EXPECT_EQ(stored("fontsize"), QStringLiteral("22"));
    EXPECT_EQ(mainClientSize(), clientBefore);
    EXPECT_EQ(mainFieldWidth(0), widthBefore);
}

// A save can fail at two points: creating the section, or writing the first value into a section
// that exists. In both the dialog closes as accepted, one message is recorded and the caption
// stays as it was.
TEST_F(ConfigureDialogTest, FailingSaveStillClosesWithOkAndKeepsTheCaption)
{
    struct Case {
        bool sectionExists;
        QString message;
    };
    // The order matters, because both cases share one registry: a section created for the second
    // case would still be there for the first.
    const Case cases[] = {
        {false, QStringLiteral("Failed to create key data")},
        {true, QStringLiteral("Failed to set data for 'date'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The previous case left the registry refusing writes, which would block the seeding
        // below.
        registry.refuseWrites(false);
        if (c.sectionExists)
            registry.setString(DataKey, QStringLiteral("title"), QStringLiteral("Stored"));
        restart();
        openDialog();
        // Refusal starts only after the dialog is open, so that the save is what meets it.
        registry.refuseWrites(true);
        const QString caption = window().caption();
        titleField()->setText(QStringLiteral("Unsaved"));
        // Cleared beforehand so that an Accepted result can only come from the click below.
        dialog().setResult(QDialog::Rejected);

        button("btnCloseCFG")->click();
        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(dialog().result(), QDialog::Accepted);
        // Exactly one message: the save stops at the first failure and does not report the
        // remaining values too. The list belongs to the run, so restart() emptied it.
        EXPECT_EQ(errorMessages(), QStringList{c.message});
        EXPECT_EQ(window().caption(), caption);
        EXPECT_FALSE(stored("date").has_value());
    }
}

// QDialog rejects on Escape by default, and a key that a child ignores travels up to the dialog.
// The key is therefore sent to several kinds of control.
TEST_F(ConfigureDialogTest, EscapeLeavesTheDialogOpen)
{
    openDialog();
    for (const char* name : {"btnCloseCFG", "Edit1", "spfontsize", "ColorComboBox1", "btnreset"}) {
        SCOPED_TRACE(name);
        QWidget* widget = control<QWidget>(dialog(), name);
        widget->setFocus();
        sendKey(*widget, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(dialog().isVisible());
    }
    EXPECT_FALSE(stored("title").has_value());
}

// In an ordinary QDialog, Enter in a field presses the default button. Here the fields must leave
// the dialog open and unsaved, while a focused button responds to the key.
TEST_F(ConfigureDialogTest, EnterPressesOnlyTheFocusedButton)
{
    openDialog();
    // Differs from the design size 12, so an unwanted Reset would be noticed, and so would a
    // missing one further down.
    spin("spfontsize")->setValue(20);
    for (const char* name : {"Edit1", "spfontsize", "ColorComboBox1", "fontcombobox1"}) {
        SCOPED_TRACE(name);
        QWidget* widget = control<QWidget>(dialog(), name);
        widget->setFocus();
        // Return is the main key and Enter the one on the numeric keypad; Qt reports them as
        // different keys.
        for (int key : {Qt::Key_Return, Qt::Key_Enter})
            sendKey(*widget, key);
        QApplication::processEvents();
        EXPECT_TRUE(dialog().isVisible());
    }
    EXPECT_EQ(spin("spfontsize")->value(), 20);
    EXPECT_FALSE(stored("title").has_value());

    button("btnreset")->setFocus();
    sendKey(*button("btnreset"), Qt::Key_Return);
    EXPECT_EQ(spin("spfontsize")->value(), 12) << "Reset pressed";
    EXPECT_TRUE(dialog().isVisible());

    ModalCloser closer(info());
    button("btnInfo")->setFocus();
    sendKey(*button("btnInfo"), Qt::Key_Enter);
    EXPECT_EQ(closer.openings, 1) << "the Information window opened";
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_FALSE(stored("title").has_value());

    button("btnCloseCFG")->setFocus();
    sendKey(*button("btnCloseCFG"), Qt::Key_Return);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_EQ(stored("title"), QStringLiteral("Tempovane"));
}

// Qt makes an autoDefault button the default when it gains the focus, so both flags are checked
// after each move. The list of names begins and ends with OK to cover the return to it.
TEST_F(ConfigureDialogTest, NoButtonIsTheDefaultWhereverTheFocusGoes)
{
    openDialog();
    const QList<QPushButton*> buttons = dialog().findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 3);
    for (const char* name : {"btnCloseCFG", "Edit1", "btnreset", "spfontsize", "btnInfo", "btnCloseCFG"}) {
        SCOPED_TRACE(name);
        control<QWidget>(dialog(), name)->setFocus();
        QApplication::processEvents();
        for (QPushButton* pushButton : buttons) {
            EXPECT_FALSE(pushButton->isDefault()) << pushButton->objectName().toStdString();
            EXPECT_FALSE(pushButton->autoDefault()) << pushButton->objectName().toStdString();
        }
    }
}

TEST_F(ConfigureDialogTest, FocusStartsOnOkThenReturnsToTheLastFocusedControl)
{
    openDialog();
    // A first opening puts the focus on OK; later openings keep what the dialog remembers.
    EXPECT_EQ(dialog().focusWidget(), button("btnCloseCFG"));
    titleField()->setFocus();
    dialog().close();
    QApplication::processEvents();

    openDialog();
    EXPECT_EQ(dialog().focusWidget(), titleField());
    // The dialog's focusWidget() is only its own memory of the focus. This one shows that the
    // keyboard input really goes there.
    EXPECT_EQ(QApplication::focusWidget(), titleField());
}

TEST_F(ConfigureDialogTest, AboutTextFitsItsBoxBelowTheGroupFrame)
{
    QLabel* about = control<QLabel>(dialog(), "Label3");
    QWidget* group = control<QWidget>(dialog(), "GroupBox2");
    const QStringList lines = about->text().split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Tempovane ")));
    // An '@' would be left over from a version placeholder that had not been replaced.
    EXPECT_FALSE(lines[0].contains(u'@')) << "the version is filled in";
    const QFontMetrics metrics(about->font());
    // The widest line must fit, or it would be clipped at the label's edge.
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), about->width()) << line.toStdString();
    // Where the five lines are drawn, in the group's coordinates.
    const QRect text = QStyle::alignedRect(about->layoutDirection(), about->alignment(),
                                           QSize(about->width(), metrics.lineSpacing() * 5), about->geometry());
    EXPECT_GE(text.top(), group->contentsRect().top() + 2) << "the first line keeps clear of the frame";
    EXPECT_LE(text.bottom(), control<QWidget>(dialog(), "Label4")->y()) << "the last line keeps clear of the links";
}

// Every caption, link, field and button keeps to its own place and shows
// its text whole, at 96 dpi and, with the toolkit's scaling off, at 192.
TEST_F(ConfigureDialogTest, ControlsKeepApartAndShowTheirTextsWhole)
{
    // The click area lies under the time and date fields by design, and the
    // groups hold controls.
    std::vector<QWidget*> controls;
    // The search goes through all levels. Unnamed widgets and those named qt_... are internal
    // parts of Qt's controls, and separate windows such as list popups have no place in the
    // dialog's layout.
    for (QWidget* widget : dialog().findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("SecretPanel1")
            || qobject_cast<QGroupBox*>(widget) || widget->isWindow())
            continue;
        controls.push_back(widget);
    }
    // Guards against a filter that skips too much, which would let the loops below pass without
    // checking anything.
    ASSERT_GE(controls.size(), 20u);
    // Controls inside a group have positions relative to that group, so all rectangles are mapped
    // to the dialog before they are compared.
    const auto inDialog = [this](QWidget* w) { return QRect(w->mapTo(&dialog(), QPoint(0, 0)), w->size()); };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect r = inDialog(controls[i]);
        EXPECT_TRUE(dialog().rect().contains(r)) << controls[i]->objectName().toStdString() << " is cut";
        // Starting at i + 1 compares each pair once and no control with itself. Rectangles that
        // merely touch do not intersect.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(r.intersects(inDialog(controls[j])))
                << controls[i]->objectName().toStdString() << " lies on " << controls[j]->objectName().toStdString();
    }
    for (QLabel* label : dialog().findChildren<QLabel*>()) {
        // This measure takes line breaks into account, so a label of several lines is checked for
        // its full height.
        const QSize text = label->fontMetrics().size(0, label->text());
        EXPECT_GE(label->width(), text.width()) << label->objectName().toStdString();
        EXPECT_GE(label->height(), text.height()) << label->objectName().toStdString();
    }
    // The four pixels leave room for the button's frame, two on each side.
    for (QPushButton* button : dialog().findChildren<QPushButton*>())
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 4)
            << button->objectName().toStdString();
    for (QGroupBox* group : dialog().findChildren<QGroupBox*>())
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width() / 2);
}

TEST_F(ConfigureDialogTest, TabOrderFollowsTheDesign)
{
    // The first name is repeated at the end, so the walk also proves that the chain closes on
    // itself: 15 entries for 14 stops.
    const QStringList expected{"btnCloseCFG",   "DateEdit1", "spHour", "spMin",  "spSec",  "Edit1",
                               "ColorComboBox1", "spfontsize", "btnreset", "fontcombobox1", "btnInfo",
                               "Label4",         "Label6",     "Label5",   "btnCloseCFG"};
    QStringList order;
    QWidget* widget = button("btnCloseCFG");
    for (int i = 0; i < expected.size(); ++i) {
        order << widget->objectName();
        widget = widget->nextInFocusChain();
        // Steps over entries that are no stop for the user: widgets that take no focus, and the
        // unnamed or qt_... parts inside controls. Disabled fields stay in the chain, so spHour
        // and its neighbours are still listed.
        while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty()
               || widget->objectName().startsWith(QLatin1String("qt_")))
            widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(order, expected);
}

// OK reads the target back from the date field whatever the locale's short
// date looks like, so an unchanged dialog stores the target it was given.
class OkTargetTest : public ConfigureDialogTest, public ::testing::WithParamInterface<QLocale::Language> {
protected:
    // Replaces the fixture's own SetUp, so the windows are built once, under the locale being
    // tested.
    void SetUp() override
    {
        start(GetParam() == QLocale::C ? QLocale::c() : QLocale(GetParam(), QLocale::UnitedKingdom));
    }
};

TEST_P(OkTargetTest, UnchangedFieldsStoreTheFixedTarget)
{
    ASSERT_EQ(window().FTarget, FixedTarget);
    openDialog();
    button("btnCloseCFG")->click();
    // Days are counted from 30 December 1899, so 1 January 2000 is 36526; midnight adds no
    // fraction.
    EXPECT_EQ(stored("date"), QStringLiteral("36526"));
    EXPECT_EQ(window().FTarget, FixedTarget);
    EXPECT_TRUE(errorMessages().isEmpty());

    // A time of day comes back as the fraction of the day.
    window().FTarget = toDateTime(QDate(2026, 12, 15), QTime(18, 0, 0));
    openDialog();
    button("btnCloseCFG")->click();
    // 15 December 2026 is day 46371, and 18:00 is 18/24 = 0.75 of a day. That fraction is exact in
    // binary, so the comparison below needs no tolerance.
    EXPECT_EQ(stored("date"), QStringLiteral("46371.75"));
    EXPECT_EQ(window().FTarget, 46371.75);
}

// The C locale's short date is "d MMM yyyy", with month names.
INSTANTIATE_TEST_SUITE_P(Locales, OkTargetTest, ::testing::Values(QLocale::English, QLocale::C),
                         [](const auto& info) { return info.param == QLocale::C ? "MonthNames" : "Numeric"; });

} // namespace
