#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "widgets/link_field.h"
#include "widgets/link_label.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <ostream>

using namespace tempovane;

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

Announced announced(QWidget& parent, const char* objectName)
{
    QWidget* widget = parent.findChild<QWidget*>(QLatin1String(objectName));
    EXPECT_NE(widget, nullptr) << objectName;
    QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    EXPECT_NE(iface, nullptr) << objectName;
    if (!iface)
        return {QAccessible::NoRole, {}, {}, {}};
    return {iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description), iface->state()};
}

// Runs a link's default action for assistive technology; counts the clicks it makes.
int clicksOfTheDefaultAction(QWidget& widget)
{
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&widget)->actionInterface();
    EXPECT_NE(actions, nullptr);
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return 0;
    int clicks = 0;
    QObject counter;
    auto count = [&clicks] { ++clicks; };
    if (auto* label = qobject_cast<LinkLabel*>(&widget))
        QObject::connect(label, &LinkLabel::clicked, &counter, count);
    if (auto* line = qobject_cast<LinkField*>(&widget))
        QObject::connect(line, &LinkField::clicked, &counter, count);
    actions->doAction(QAccessibleActionInterface::pressAction());
    return clicks;
}

class AccessibilityTest : public ::testing::Test {
protected:
    MemoryRegistry registry;
    ProgramWindows windows{registry};
};

TEST_F(AccessibilityTest, MainWindowFieldsAreNamedAndReadOnly)
{
    const std::pair<const char*, const char*> fields[] = {
        {"Edit1", "Days"}, {"Edit2", "Hours"}, {"Edit3", "Minutes"}, {"Edit4", "Seconds"}};
    windows.window.Timer1Timer();
    for (const auto& [objectName, name] : fields) {
        SCOPED_TRACE(objectName);
        const Announced field = announced(windows.window, objectName);
        EXPECT_EQ(field.role, QAccessible::EditableText);
        EXPECT_EQ(field.name, QString::fromLatin1(name));
        EXPECT_TRUE(field.state.readOnly);
        EXPECT_FALSE(field.state.editable);
        // Its text can still be read.
        auto* widget = windows.window.findChild<QLineEdit*>(QLatin1String(objectName));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(widget->text().isEmpty());
        EXPECT_EQ(text->text(0, text->characterCount()), widget->text());
    }
}

TEST_F(AccessibilityTest, ConfigureControlsCarryTheirCaptions)
{
    struct Case {
        const char* objectName;
        QAccessible::Role role;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {"spHour", QAccessible::EditableText, "Time (h/m/s)", "Hours"},
        {"spMin", QAccessible::EditableText, "Time (h/m/s)", "Minutes"},
        {"spSec", QAccessible::EditableText, "Time (h/m/s)", "Seconds"},
        {"DateEdit1", QAccessible::EditableText, "Date", ""},
        {"Edit1", QAccessible::EditableText, "Title", ""},
        {"ColorComboBox1", QAccessible::ComboBox, "Color", ""},
        {"fontcombobox1", QAccessible::ComboBox, "Font", ""},
        {"spfontsize", QAccessible::EditableText, "Size", ""},
        {"btnreset", QAccessible::Button, "Reset", ""},
        {"btnCloseCFG", QAccessible::Button, "OK", ""},
        {"btnInfo", QAccessible::Button, "Click Here For Important Information!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        const Announced control = announced(windows.dialog, c.objectName);
        EXPECT_EQ(control.role, c.role);
        EXPECT_EQ(control.name, QString::fromLatin1(c.name));
        EXPECT_EQ(control.description, QString::fromLatin1(c.description));
    }
}

TEST_F(AccessibilityTest, LinksAreFocusableLinksDescribedByTheirAddresses)
{
    const QString mailPrefix = QStringLiteral("E-Mail:  ");
    auto caption = [this](const char* name) {
        auto* label = windows.dialog.findChild<LinkLabel*>(QLatin1String(name));
        return label ? label->text() : QString();
    };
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
        EXPECT_FALSE(link.name.isEmpty());
        EXPECT_TRUE(widget->property("text").toString().startsWith(link.name)) << "named by what it shows";
        EXPECT_EQ(link.description, c.description);
        EXPECT_TRUE(link.state.focusable);
        EXPECT_TRUE(link.state.linked);
        EXPECT_NE(widget->focusPolicy() & Qt::TabFocus, 0) << "reachable with Tab";

        EXPECT_EQ(clicksOfTheDefaultAction(*widget), 1) << "its default action presses it as a click does";
    }
}

TEST_F(AccessibilityTest, InformationNoticeIsNamedAndReadOnly)
{
    const Announced notice = announced(windows.info, "RichEdit1");
    EXPECT_EQ(notice.name, QStringLiteral("Notice"));
    EXPECT_TRUE(notice.state.readOnly);
}

} // namespace
