// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/color.h"
#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "support/recording_error_display.h"
#include "ui/application_title.h"
#include "widgets/color_combo_box.h"
#include "widgets/font_combo_box.h"
#include "widgets/font_height_field.h"
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Runs the main window's activation over an in-memory registry and checks what stored settings do
// to the window, the dialog and the target. A test stores its values under this key first, then
// activates the window and reads the results, because values stored afterwards are not picked up.
// Failures land in a recording error display, where the tests compare their messages. The tables
// cover font sizes, with the client widths they lead to, and loads that break off partway.
const QString Data = QStringLiteral("Software\\Brackenlume\\Tempovane\\data");

// The main window's activation over a registry the test fills in.
class ActivationTest : public ::testing::Test {
protected:
    // The order matters: the windows are built on the registry, and the references below are bound
    // to members of windows.
    MemoryRegistry registry;
    ProgramWindows windows{registry};
    TForm1& window = windows.window;
    TForm2& dialog = windows.dialog;
    ApplicationTitle& title = windows.title;
    RecordingErrorDisplay& errors = windows.errors;

    // Runs the activation under the error display's guard, so a failing load ends up in
    // errors.messages and the test goes on to inspect the state left behind.
    void activate() { errors.guard([this] { window.FormActivate(); }); }

    QStringList fieldTexts() const
    {
        QStringList texts;
        for (FontHeightField* field : window.displayControls().fields)
            texts << field->text();
        return texts;
    }
    // The client area is as wide as the button column's right edge, 5 px
    // inside the laid-out outer width.
    int clientWidth() const { return window.width(); }
};

TEST_F(ActivationTest, NoStoredSettings)
{
    activate();
    EXPECT_TRUE(errors.messages.isEmpty());
    EXPECT_EQ(window.caption(), QStringLiteral("Tempovane"));
    EXPECT_EQ(window.color(), clBtnFace);
    EXPECT_EQ(dialog.sizeField().value(), 12);
    EXPECT_EQ(dialog.fontList().text(), QString());
    EXPECT_EQ(clientWidth(), 218);
    EXPECT_EQ(window.FTarget, 36526.0);
    EXPECT_EQ(fieldTexts(), QStringList({"0", "12", "0", "0"}));
    // The program's key exists after activation even though nothing was stored.
    EXPECT_TRUE(registry.hasKey(QStringLiteral("Software\\Brackenlume\\Tempovane")));
}

struct SizeCase {
    const char* stored;
    int size;
    int clientWidth;
};

// ActivationTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StoredSizeTest : public ActivationTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StoredSizeTest, IsRoundedAndClampedIntoTheSizeField)
{
    registry.setString(Data, "fontsize", GetParam().stored);
    activate();
    EXPECT_EQ(dialog.sizeField().value(), GetParam().size);
    EXPECT_EQ(clientWidth(), GetParam().clientWidth);
}

// Sizes are held to 8..22, so "30" becomes 22 and "5" becomes 8. Both "0x10" and "$10" are read as
// hexadecimal 16. A leading blank is accepted, but a trailing one makes the text unreadable and
// the size is 12, as with nothing stored. The width grows by 13.5 px per size step: from 218 at
// 12, ten steps add 135 and give 353 at 22.
INSTANTIATE_TEST_SUITE_P(Cases, StoredSizeTest,
                         ::testing::Values(SizeCase{"30", 22, 353}, SizeCase{"5", 8, 164}, SizeCase{"0x10", 16, 272},
                                           SizeCase{"$10", 16, 272}, SizeCase{" 14", 14, 245},
                                           SizeCase{"14 ", 12, 218}));

TEST_F(ActivationTest, StoredTitleColourAndFont)
{
    // An empty title is a stored value in its own right: the caption becomes empty and does not
    // keep "Tempovane".
    registry.setString(Data, "title", "");
    // A TColor holds blue in its high byte and red in its low one, so $00FF0000 comes out as
    // QColor(0, 0, 255).
    registry.setString(Data, "formcolor", "$00FF0000");
    // The family is matched without regard to case, and the list then shows its own spelling.
    registry.setString(Data, "font", "ms sans serif");
    activate();
    EXPECT_EQ(window.caption(), QString());
    EXPECT_EQ(window.color(), TColor(0x00FF0000));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(dialog.fontList().text(), QStringLiteral("MS Sans Serif"));
}

TEST_F(ActivationTest, AFamilyThatIsNotInstalledClearsTheSelection)
{
    // A selection is made beforehand so that its clearing can be seen; an untouched list would be
    // empty anyway.
    dialog.fontList().setText(QStringLiteral("MS Sans Serif"));
    registry.setString(Data, "font", "No Such Family 1999");
    activate();
    EXPECT_EQ(dialog.fontList().text(), QString());
    // Only the selection is lost: the fields still ask for the design font.
    EXPECT_EQ(window.displayControls().fields[0]->font().family(), QStringLiteral("MS Sans Serif"));
}

TEST_F(ActivationTest, StoredDateChangesNothing)
{
    // The target comes out the same as with no stored date, so a date held as a string has no
    // influence on it.
    registry.setString(Data, "date", "2958465");
    activate();
    EXPECT_EQ(window.FTarget, 36526.0);
}

TEST_F(ActivationTest, LoadLeavesTheColourListAndTitleFieldAlone)
{
    registry.setString(Data, "formcolor", "clRed");
    registry.setString(Data, "title", "Party");
    activate();
    EXPECT_EQ(window.color(), TColor(0x0000FF));
    auto* colours = dialog.findChild<ColorComboBox*>(QStringLiteral("ColorComboBox1"));
    auto* titleField = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_TRUE(colours && titleField);
    // No entry is selected although "clRed" was loaded; the window's colour and the dialog's list
    // are separate state.
    EXPECT_EQ(colours->currentIndex(), -1);
    EXPECT_EQ(titleField->text(), QStringLiteral("Tempovane"));
}

struct FailureCase {
    const char* name;
    // Fills the registry before the activation; each case puts one value in it that the load
    // cannot accept.
    std::function<void(MemoryRegistry&)> store;
    const char* message;
    const char* caption; // what the title load left on the window
};

class ActivationFailureTest : public ActivationTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ActivationFailureTest, EndsTheActivationKeepingWhatCameBefore)
{
    GetParam().store(registry);
    activate();
    EXPECT_EQ(errors.messages, QStringList({GetParam().message}));
    EXPECT_EQ(window.caption(), QString::fromUtf8(GetParam().caption));
    // A completed activation sets 36526, so zero shows that the load broke off before the target
    // was assigned.
    EXPECT_EQ(window.FTarget, 0.0);
    // The application's title stays as it was even where the window's caption has already become
    // "Party".
    EXPECT_EQ(title.text(), QStringLiteral("Tempovane"));
    EXPECT_EQ(clientWidth(), 235); // not laid out

    // The timer keeps ticking, and prompts for a target.
    window.timerExpired();
    // With the target still zero, the four fields spell out the prompt in place of numbers.
    EXPECT_EQ(fieldTexts(), QStringList({"Press", "?", "to", "Set"}));
}

// The captions reveal the order of loading. A bad colour or size leaves "Party" behind, so the
// title is read before them; a DWORD date leaves "Tempovane", so the date is read before the
// title. "red" lacks the "cl" of a colour name such as "clRed" and fails as a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationFailureTest,
    ::testing::Values(
        FailureCase{"formcolor_not_a_colour",
                    [](MemoryRegistry& r) {
                        r.setString(Data, "title", "Party");
                        r.setString(Data, "formcolor", "red");
                    },
                    "'red' is not a valid integer value", "Party"},
        FailureCase{"fontsize_a_dword",
                    [](MemoryRegistry& r) {
                        r.setString(Data, "title", "Party");
                        r.setDword(Data, "fontsize", 12);
                    },
                    "Invalid data type for 'fontsize'", "Party"},
        FailureCase{"date_a_dword_stops_before_anything",
                    [](MemoryRegistry& r) {
                        r.setString(Data, "title", "Party");
                        r.setDword(Data, "date", 36526);
                    },
                    "Invalid data type for 'date'", "Tempovane"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivationTest, RunsOnceAtTheFirstShowing)
{
    window.show();
    QApplication::processEvents();
    // Proves that the first showing did activate the window, without which the unchanged caption
    // at the end would mean nothing.
    EXPECT_EQ(window.FTarget, 36526.0);
    // Stored between the two showings, so a second load would turn the caption into "Later".
    registry.setString(Data, "title", "Later");
    window.hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.caption(), QStringLiteral("Tempovane"));
}

} // namespace
