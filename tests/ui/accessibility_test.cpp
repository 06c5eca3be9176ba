// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/color.h"
#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "widgets/color_combo_box.h"
#include "widgets/font_combo_box.h"
#include "widgets/link_field.h"
#include "widgets/link_label.h"
#include "widgets/spin_edit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

using namespace tempovane;

// Checks what the program's windows tell assistive technology, by asking Qt's accessible interface
// of a control for its role, name, description, state, relations and actions. Tests look a widget
// up by object name below one window, query its interface and compare the answers with a table of
// cases or with the widget itself. The fixture builds the windows anew for each test, so a test
// may click, step or select freely. This printer makes a failed comparison show a QString as
// quoted text. It stands outside the unnamed namespace because argument-dependent lookup searches
// the namespace of QString itself.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// What assistive technology is told about one control.
struct Announced {
    QAccessible::Role role;
    QString name;
    QString description;
    QAccessible::State state;
};

// Copies the four answers out of the interface, so the result stays as it was when the control
// changes later. A missing widget or interface is recorded as a failure and gives NoRole, empty
// texts and a state with no flag set; the caller's loop then goes on to its next case.
Announced announced(QWidget& parent, const char* objectName)
{
    // The search goes through all levels below parent, so controls inside a group box are found
    // too. An object name such as Edit1 is used in more than one window, so the parent passed
    // decides which control is meant.
    QWidget* widget = parent.findChild<QWidget*>(QLatin1String(objectName));
    EXPECT_NE(widget, nullptr) << objectName;
    QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    EXPECT_NE(iface, nullptr) << objectName;
    if (!iface)
        return {QAccessible::NoRole, {}, {}, {}};
    return {iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description), iface->state()};
}

// Gives the live interface, for callers that follow relations, read children or run actions, which
// an Announced does not hold. The result is null, after a recorded failure, when no widget has the
// name.
QAccessibleInterface* accessibleOf(QWidget& parent, const char* objectName)
{
    QWidget* widget = parent.findChild<QWidget*>(QLatin1String(objectName));
    EXPECT_NE(widget, nullptr) << objectName;
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The names of the objects related to one by the relation.
QStringList relatedNames(QAccessibleInterface* iface, QAccessible::Relation relation)
{
    QStringList names;
    // The call already filters by relation, so kind needs no check. The direction matters: Label
    // asks a field for the captions that label it, Labelled asks a caption for the fields it
    // labels.
    for (const auto& [other, kind] : iface->relations(relation))
        names << other->text(QAccessible::Name);
    return names;
}

// Every object of a window's accessible tree, the window first.
QList<QAccessibleInterface*> accessibleTree(QWidget& window)
{
    QList<QAccessibleInterface*> tree{QAccessible::queryAccessibleInterface(&window)};
    // Walks breadth first over a list that grows as it is read: a window with children A and B,
    // where A has a child A1, gives window, A, B, A1. The loop uses an index and reads the size
    // again each time, because appending may move the elements and would invalidate iterators.
    for (qsizetype i = 0; i < tree.size(); ++i) {
        for (int c = 0; c < tree[i]->childCount(); ++c) {
            // An interface may answer null for a child index, and such a child is left out.
            if (QAccessibleInterface* child = tree[i]->child(c))
                tree << child;
        }
    }
    return tree;
}

// Runs a link's default action for assistive technology; counts the clicks it makes.
int clicksOfTheDefaultAction(QWidget& widget)
{
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&widget)->actionInterface();
    EXPECT_NE(actions, nullptr);
    // A control without a press action counts as no clicks, so a caller that expects one click
    // fails instead of running an action that is not there.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return 0;
    int clicks = 0;
    // The context object of the connections below. It is declared after clicks and so destroyed
    // before it, which cuts the connections before the counter they write to goes away.
    QObject counter;
    auto count = [&clicks] { ++clicks; };
    // The two link classes each declare their own clicked signal, so each is tried in turn. A
    // widget of neither class stays unconnected and gives 0.
    if (auto* label = qobject_cast<LinkLabel*>(&widget))
        QObject::connect(label, &LinkLabel::clicked, &counter, count);
    if (auto* line = qobject_cast<LinkField*>(&widget))
        QObject::connect(line, &LinkField::clicked, &counter, count);
    // The count is read straight after this call with no event loop in between, so the click has
    // to be emitted before doAction returns.
    actions->doAction(QAccessibleActionInterface::pressAction());
    return clicks;
}

class AccessibilityTest : public ::testing::Test {
protected:
    // Declared before the windows, which are built over a reference to it. Members are destroyed
    // in reverse order, so the registry also outlives the windows.
    MemoryRegistry registry;
    ProgramWindows windows{registry};
};

TEST_F(AccessibilityTest, MainWindowFieldsAreNamedAndReadOnly)
{
    // The accessible name and the visible caption are listed apart because they may differ: the
    // field captioned "Min" is announced as "Minutes".
    struct Case {
        const char* objectName;
        const char* name;
        const char* caption;
    };
    const Case fields[] = {
        {"Edit1", "Days", "Days"},
        {"Edit2", "Hours", "Hours"},
        {"Edit3", "Minutes", "Min"},
        {"Edit4", "Seconds", "Sec"},
    };
    // Runs the timer's handler by hand, as no event loop runs in this test. It comes before the
    // loop, which requires text in all four fields.
    windows.window.Timer1Timer();
    for (const auto& [objectName, name, caption] : fields) {
        SCOPED_TRACE(objectName);
        const Announced field = announced(windows.window, objectName);
        EXPECT_EQ(field.role, QAccessible::EditableText);
        EXPECT_EQ(field.name, QString::fromLatin1(name));
        // Read-only and editable are separate flags, and setting one does not clear the other, so
        // both are checked.
        EXPECT_TRUE(field.state.readOnly);
        EXPECT_FALSE(field.state.editable);
        QAccessibleInterface* iface = accessibleOf(windows.window, objectName);
        // Comparing whole lists also fails when a field has a second label besides its caption.
        EXPECT_EQ(relatedNames(iface, QAccessible::Label), QStringList{QString::fromLatin1(caption)});
        // Its text can still be read.
        auto* widget = windows.window.findChild<QLineEdit*>(QLatin1String(objectName));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(widget->text().isEmpty());
        EXPECT_EQ(text->text(0, text->characterCount()), widget->text());
    }
}

TEST_F(AccessibilityTest, ConfigureControlsAreNamedAndLabelledByTheirCaptions)
{
    // The three time fields share one caption and so one name; the description is what tells
    // hours, minutes and seconds apart. A null caption means that the control must have no label
    // at all.
    struct Case {
        const char* objectName;
        QAccessible::Role role;
        const char* name;
        const char* description;
        const char* caption;
        bool editable;
    };
    // Names are the captions without their colon. The size field is the exception: it is labelled
    // by "Font:", which it shares with the font list, but is named "Size".
    const Case cases[] = {
        {"spHour", QAccessible::SpinBox, "Time (h/m/s)", "Hours", "Time (h/m/s):", false},
        {"spMin", QAccessible::SpinBox, "Time (h/m/s)", "Minutes", "Time (h/m/s):", false},
        {"spSec", QAccessible::SpinBox, "Time (h/m/s)", "Seconds", "Time (h/m/s):", false},
        {"DateEdit1", QAccessible::EditableText, "Date", "", "Date:", false},
        {"Edit1", QAccessible::EditableText, "Title", "", "Title:", true},
        {"ColorComboBox1", QAccessible::ComboBox, "Color", "", "Color:", false},
        {"fontcombobox1", QAccessible::ComboBox, "Font", "", "Font:", false},
        {"spfontsize", QAccessible::SpinBox, "Size", "", "Font:", true},
        {"btnreset", QAccessible::Button, "Reset", "", nullptr, false},
        {"btnCloseCFG", QAccessible::Button, "OK", "", nullptr, false},
        {"btnInfo", QAccessible::Button, "Click Here For Important Information!", "", nullptr, false},
        {"SecretPanel1", QAccessible::Button, "Information", "", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        const Announced control = announced(windows.dialog, c.objectName);
        EXPECT_EQ(control.role, c.role);
        EXPECT_EQ(control.name, QString::fromLatin1(c.name));
        EXPECT_EQ(control.description, QString::fromLatin1(c.description));
        EXPECT_EQ(control.state.editable, c.editable) << "the disabled time and date fields are not editable";
        QAccessibleInterface* iface = accessibleOf(windows.dialog, c.objectName);
        // Labelled by its caption, if it has one, and never by its group.
        EXPECT_EQ(relatedNames(iface, QAccessible::Label),
                  c.caption ? QStringList{QString::fromLatin1(c.caption)} : QStringList{});
    }
}

TEST_F(AccessibilityTest, CaptionsAreTheLabelsForTheirFields)
{
    // The same relations as in the test above, read from the caption's side. A caption lists a
    // name once for each field it labels, so Label2 gives the same name three times.
    const std::pair<const char*, QStringList> captions[] = {
        {"Label2", {"Time (h/m/s)", "Time (h/m/s)", "Time (h/m/s)"}},
        {"Label7", {"Date"}},
        {"Label8", {"Title"}},
        {"Label9", {"Color"}},
        {"Label10", {"Font", "Size"}},
    };
    for (const auto& [objectName, fields] : captions) {
        SCOPED_TRACE(objectName);
        QAccessibleInterface* caption = accessibleOf(windows.dialog, objectName);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->role(), QAccessible::StaticText);
        QStringList labelled = relatedNames(caption, QAccessible::Labelled);
        // Sorting makes the check independent of the order in which relations are reported. The
        // expected names must therefore be in sorted order too, as "Font" and "Size" are.
        labelled.sort();
        EXPECT_EQ(labelled, fields);
        EXPECT_TRUE(relatedNames(caption, QAccessible::Label).isEmpty()) << "not labelled by its group";
    }
    // The groups are named by their titles and label nothing themselves.
    for (const auto& [objectName, title] : {std::pair{"GroupBox1", "Setup"}, std::pair{"GroupBox2", "About"}}) {
        QAccessibleInterface* group = accessibleOf(windows.dialog, objectName);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), QString::fromLatin1(title));
        EXPECT_TRUE(relatedNames(group, QAccessible::Labelled).isEmpty()) << objectName;
    }
}

TEST_F(AccessibilityTest, SpinFieldsGiveTheirValueAndRange)
{
    struct Case {
        const char* objectName;
        int minimum;
        int maximum;
    };
    const Case cases[] = {{"spHour", 0, 23}, {"spMin", 0, 59}, {"spSec", 0, 59}, {"spfontsize", 8, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        auto* spin = windows.dialog.findChild<SpinEdit*>(QLatin1String(c.objectName));
        ASSERT_NE(spin, nullptr);
        // The hour field, for one, starts disabled, so the fields are enabled before their values
        // are set.
        spin->setEnabled(true);
        // One above the minimum, so a field stuck at its lowest value is noticed: 1 for the hour,
        // 9 for the font size.
        spin->setValue(c.minimum + 1);
        QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(spin)->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.minimum + 1);
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum);
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);

        // A value set through assistive technology is clamped like one the program sets.
        value->setCurrentValue(c.maximum + 5);
        // For the hour field 23 + 5 asks for 28 and must give 23; for the font size 22 + 5 asks
        // for 27 and must give 22.
        EXPECT_EQ(spin->value(), c.maximum);
    }
}

TEST_F(AccessibilityTest, SpinActionsStepAsTheArrowKeysDo)
{
    SpinEdit& size = windows.dialog.sizeField();
    // Well inside the range of 8 to 22, so none of the steps below meets a limit. The value goes
    // from 12 to 13, back to 12 and on to 11, which makes three steps.
    size.setValue(12);
    int steps = 0;
    QObject counter;
    QObject::connect(&size, &SpinEdit::stepped, &counter, [&steps] { ++steps; });
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&size)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(size.value(), 13);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(size.value(), 11);
    EXPECT_EQ(steps, 3) << "each runs the step handler, which lays the window out";

    // A disabled field takes no step.
    auto* hour = windows.dialog.findChild<SpinEdit*>(QStringLiteral("spHour"));
    ASSERT_NE(hour, nullptr);
    // Stops the test if the field is enabled, since a step would then be right and the check below
    // would prove nothing.
    ASSERT_FALSE(hour->isEnabled());
    QAccessible::queryAccessibleInterface(hour)->actionInterface()->doAction(
        QAccessibleActionInterface::increaseAction());
    // The field stands at 0, so a step that was taken would show as 1.
    EXPECT_EQ(hour->value(), 0);
}

TEST_F(AccessibilityTest, ListsKeepTheirCaptionAsNameAndGiveTheSelectionAsValue)
{
    auto* colors = windows.dialog.findChild<ColorComboBox*>(QStringLiteral("ColorComboBox1"));
    ASSERT_NE(colors, nullptr);
    FontComboBox& fonts = windows.dialog.fontList();
    // Taken from the list itself, because the installed fonts differ from machine to machine.
    const QString family = fonts.itemText(0);
    struct Case {
        QComboBox* list;
        std::function<void()> select;
        QString name;
        QString value;
    };
    // The cases run in order on the same two lists. The first selects nothing and checks the
    // colour list as it starts, so it must come before the one that picks green; the last checks
    // that clearing the font clears the value as well.
    const Case cases[] = {
        {colors, [] {}, QStringLiteral("Color"), QString()},
        {colors, [colors] { colors->setValue(TColor(0x008000)); }, QStringLiteral("Color"), QStringLiteral("Green")},
        {&fonts, [&fonts, family] { fonts.setText(family); }, QStringLiteral("Font"), family},
        {&fonts, [&fonts] { fonts.setText(QString()); }, QStringLiteral("Font"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        c.select();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(c.list);
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        EXPECT_EQ(list->text(QAccessible::Name), c.name);
        // The selection is reported as the value while the name stays the caption. If it replaced
        // the name, a listener would hear "Green" without learning which list it belongs to.
        EXPECT_EQ(list->text(QAccessible::Value), c.value);
        QAccessibleTextInterface* text = list->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), c.value);
        ASSERT_EQ(list->childCount(), 1) << "its list of entries";
        EXPECT_EQ(list->child(0)->object(), static_cast<QObject*>(c.list->view()));
        EXPECT_EQ(list->indexOfChild(list->child(0)), 0);
    }
}

TEST_F(AccessibilityTest, MainWindowIsAFrameWhoseButtonsSayWhatTheyDo)
{
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&windows.window);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    // The caption is set after the interface was fetched, so the name must be read from the window
    // when asked for and not kept from earlier.
    windows.window.setCaption(QStringLiteral("Kitchen"));
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Kitchen"));

    // The buttons show a single character, which says little when read aloud, so the spoken name
    // and the shown text are checked separately.
    struct Case {
        const char* objectName;
        const char* name;
        const char* shown;
        const char* keys;
    };
    const Case buttons[] = {
        {"Button1", "Configure", "?", "F1"},
        {"Button2", "Always on top", "T", "Ctrl+T"},
        {"Button3", "Not on top", "B", "Ctrl+B"},
    };
    for (const Case& c : buttons) {
        SCOPED_TRACE(c.objectName);
        const Announced button = announced(windows.window, c.objectName);
        EXPECT_EQ(button.role, QAccessible::Button);
        EXPECT_EQ(button.name, QString::fromLatin1(c.name));
        EXPECT_TRUE(button.description.contains(QString::fromLatin1(c.keys))) << "the hint names the keys";
        auto* widget = windows.window.findChild<QPushButton*>(QLatin1String(c.objectName));
        EXPECT_EQ(widget->text(), QString::fromLatin1(c.shown)) << "the button still shows its letter";
        QAccessibleActionInterface* actions = accessibleOf(windows.window, c.objectName)->actionInterface();
        // The keys are expected twice: within the description, as text for the user, and here as
        // the sole binding of the press action, where assistive technology looks for it.
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromLatin1(c.keys)});
    }
}

// "T" and "B", pressed by their keys, leave the focus where it was: a
// screen reader tells their change as a toggle's, from the buttons' checked
// state, each checked while the window is in the band it names. (That the
// change is sent, the end-to-end test reads through AT-SPI: without a
// platform's accessibility nothing is sent.)
TEST_F(AccessibilityTest, TopmostButtonsAreTogglesCheckedForTheirBand)
{
    auto* onTop = windows.window.findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* notOnTop = windows.window.findChild<QPushButton*>(QStringLiteral("Button3"));
    // Queries both states anew at each call, because a state is a snapshot that does not follow
    // later clicks. The pair holds Button2 first, then Button3.
    const auto checked = [&] {
        const QAccessible::State t = QAccessible::queryAccessibleInterface(onTop)->state();
        const QAccessible::State b = QAccessible::queryAccessibleInterface(notOnTop)->state();
        EXPECT_TRUE(t.checkable && b.checkable);
        return std::pair<bool, bool>(t.checked, b.checked);
    };
    EXPECT_EQ(checked(), std::make_pair(false, true)) << "at the start the window is in the ordinary band";
    onTop->click();
    EXPECT_EQ(checked(), std::make_pair(true, false));
    // Pressing one button must also uncheck the other; if it did not, this click would leave both
    // checked and give (true, true).
    notOnTop->click();
    EXPECT_EQ(checked(), std::make_pair(false, true));
}

TEST_F(AccessibilityTest, NoWindowHasNamelessFillers)
{
    // The keyboard check below passes over invisible controls, so the dialog and the information
    // window are shown first to have theirs included.
    windows.dialog.show();
    windows.info.show();
    for (QWidget* window : {static_cast<QWidget*>(&windows.window), static_cast<QWidget*>(&windows.dialog),
                            static_cast<QWidget*>(&windows.info)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        for (QAccessibleInterface* iface : accessibleTree(*window)) {
            const QString name = iface->text(QAccessible::Name);
            // An interface need not have a QObject behind it; then the accessible name alone
            // identifies it in a failure message.
            SCOPED_TRACE((iface->object() ? iface->object()->objectName() + u' ' + name : name).toStdString());
            // The platform's text box shows its viewport and scroll bar
            // holders as fillers, inside the box: no control of ours.
            const bool textBoxPart = iface->object() && iface->object()->objectName().startsWith(u"qt_scrollarea_");
            if (!textBoxPart) {
                // Client is the role Qt gives a plain QWidget that declares none, so finding it
                // means that a bare container has reached the accessible tree.
                EXPECT_NE(iface->role(), QAccessible::Client);
            }
            if (iface->state().focusable && !iface->state().invisible) {
                EXPECT_FALSE(name.isEmpty()) << "a control the keyboard reaches has a name";
            }
        }
    }
}

TEST_F(AccessibilityTest, LinksAreFocusableLinksDescribedByTheirAddresses)
{
    const QString mailPrefix = QStringLiteral("E-Mail:  ");
    // Reads the label's own text, so the expected descriptions follow what the window shows. A
    // missing label gives an empty string, which stops the test at the prefix check below.
    auto caption = [this](const char* name) {
        auto* label = windows.dialog.findChild<LinkLabel*>(QLatin1String(name));
        return label ? label->text() : QString();
    };
    // The mail case cuts this prefix off by its length, which gives the bare address only if the
    // text really starts with it.
    ASSERT_TRUE(caption("Label5").startsWith(mailPrefix));
    struct Case {
        QWidget& window;
        const char* objectName;
        QString description;
    };
    const Case cases[] = {
        {windows.dialog, "Label4", caption("Label4")},
        {windows.dialog, "Label5", QStringLiteral("mailto:") + caption("Label5").mid(mailPrefix.size())},
        {windows.dialog, "Label6", caption("Label6")},
        {windows.info, "Edit1", windows.info.linkAddress()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        QWidget* widget = c.window.findChild<QWidget*>(QLatin1String(c.objectName));
        ASSERT_NE(widget, nullptr);
        const Announced link = announced(c.window, c.objectName);
        EXPECT_EQ(link.role, QAccessible::Link);
        // Must be checked as well as the next line, because any text starts with an empty string
        // and a nameless link would pass there.
        EXPECT_FALSE(link.name.isEmpty());
        // Read through the property system because the links are of two classes. The shown text
        // may go on after the name, so only its beginning is compared.
        EXPECT_TRUE(widget->property("text").toString().startsWith(link.name)) << "named by what it shows";
        EXPECT_EQ(link.description, c.description);
        EXPECT_TRUE(link.state.focusable);
        EXPECT_TRUE(link.state.linked);
        // Tests the Tab bit alone, so a policy that also accepts focus by click passes, while one
        // that accepts clicks only fails.
        EXPECT_NE(widget->focusPolicy() & Qt::TabFocus, 0) << "reachable with Tab";

        EXPECT_EQ(clicksOfTheDefaultAction(*widget), 1) << "its default action presses it as a click does";
    }
}

TEST_F(AccessibilityTest, InformationNoticeIsNamedAndReadOnly)
{
    // If the notice were not found, the empty name and the cleared read-only flag would fail both
    // checks below as well.
    const Announced notice = announced(windows.info, "RichEdit1");
    EXPECT_EQ(notice.name, QStringLiteral("Notice"));
    EXPECT_TRUE(notice.state.readOnly);
}

} // namespace
