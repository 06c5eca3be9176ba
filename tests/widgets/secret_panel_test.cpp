// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "support/mouse.h"
#include "widgets/date_edit.h"
#include "widgets/secret_panel.h"
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// Checks when the panel reports a click or a double click, first alone and then with time and date
// fields lying over it. The first fixture sends mouse events straight to the panel; the second
// clicks on the window, so that the choice of the widget under the pointer is tested too. Both
// count the panel's signals. Disabled fields must let the mouse through to the panel, enabled ones
// must keep it, and a field disabled through its parent must behave the same.
class SecretPanelTest : public ::testing::Test {
protected:
    SecretPanel panel;
    int clicks = 0;
    int doubleClicks = 0;

    void SetUp() override
    {
        panel.resize(153, 49);
        QObject::connect(&panel, &SecretPanel::clicked, [this] { ++clicks; });
        QObject::connect(&panel, &SecretPanel::doubleClicked, [this] { ++doubleClicks; });
    }

    void send(QEvent::Type type, QPoint pos)
    {
        // On a release the button is no longer among those held down, so the held set is empty, as
        // Qt reports it for a real mouse.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, panel.mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
    }
};

TEST_F(SecretPanelTest, ClickIsPressAndReleaseOnThePanel)
{
    send(QEvent::MouseButtonPress, {10, 10});
    EXPECT_EQ(clicks, 0);
    send(QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(clicks, 1);
    send(QEvent::MouseButtonPress, {10, 10});
    // The panel is 153 wide, so x = 400 lies outside it even though the release is delivered to
    // the panel.
    send(QEvent::MouseButtonRelease, {400, 10});
    EXPECT_EQ(clicks, 1) << "released off the panel";
    EXPECT_EQ(doubleClicks, 0);
}

TEST_F(SecretPanelTest, DoubleClickIsOneClickThenADoubleClick)
{
    send(QEvent::MouseButtonPress, {10, 10});
    send(QEvent::MouseButtonRelease, {10, 10});
    // Qt sends a double-click event in place of the second press. The release after it must not
    // count as another click, so the total stays at one.
    send(QEvent::MouseButtonDblClick, {10, 10});
    send(QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
}

// The time and date fields lie over the click area; disabled, they pass
// every click on them to it.
class FieldsOverPanelTest : public ::testing::Test {
protected:
    // The window owns the three widgets below and deletes them with itself. They are siblings, and
    // the fields, made after the panel, are stacked above it.
    QWidget window;
    SecretPanel* panel = new SecretPanel(&window);
    SpinEdit* hour = new SpinEdit(&window);
    DateEdit* date = new DateEdit(&window);
    int clicks = 0;
    int doubleClicks = 0;

    void SetUp() override
    {
        window.resize(343, 300);
        panel->setGeometry(96, 192, 153, 49);
        hour->setGeometry(99, 193, 46, 21);
        hour->setRange(0, 23);
        date->setGeometry(99, 216, 121, 21);
        hour->setEnabled(false);
        date->setEnabled(false);
        QObject::connect(panel, &SecretPanel::clicked, [this] { ++clicks; });
        QObject::connect(panel, &SecretPanel::doubleClicked, [this] { ++doubleClicks; });
        // The native window exists only once the widget is shown; until then windowHandle() is
        // null.
        window.show();
        ASSERT_NE(window.windowHandle(), nullptr);
    }
};

TEST_F(FieldsOverPanelTest, ClicksOnDisabledFieldsReachThePanel)
{
    // The button rectangles are in each field's own coordinates and need mapTo; geometry() is
    // already in the window's. The last point is right of the date field, which ends at x = 219,
    // and inside the panel, which ends at 248.
    const QPoint points[] = {
        hour->geometry().topLeft() + QPoint(5, 10),                         // hour text
        hour->mapTo(&window, hour->buttonRect().center()),                 // hour spin button
        date->geometry().topLeft() + QPoint(10, 10),                        // date text
        date->mapTo(&window, date->calendarButton()->geometry().center()), // calendar button
        QPoint(240, 230),                                                   // the panel's own margin
    };
    int expected = 0;
    for (const QPoint& p : points) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        clickAt(window, p);
        // Checked after each point, so a click that is lost or counted twice is reported at the
        // place where it happened.
        EXPECT_EQ(clicks, ++expected);
    }
    doubleClickAt(window, points[0]);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(hour->value(), 0) << "the disabled spin button did not step";
}

TEST_F(FieldsOverPanelTest, EnabledFieldsKeepTheirClicks)
{
    hour->setEnabled(true);
    date->setEnabled(true);
    int hourClicks = 0;
    QObject::connect(hour, &SpinEdit::clicked, [&] { ++hourClicks; });
    clickAt(window, hour->geometry().topLeft() + QPoint(5, 10));
    clickAt(window, date->geometry().topLeft() + QPoint(10, 10));
    EXPECT_EQ(hourClicks, 1);
    EXPECT_EQ(clicks, 0);

    // Disabling again restores the pass-through.
    hour->setEnabled(false);
    clickAt(window, hour->geometry().topLeft() + QPoint(5, 10));
    EXPECT_EQ(clicks, 1);
}

TEST(FieldsUnderDisabledParent, FollowTheParentsEnabledState)
{
    QWidget group;
    auto* spin = new SpinEdit(&group);
    auto* date = new DateEdit(&group);
    // Only the parent is switched. The fields' own setEnabled is not called, so they have to
    // follow the change of their effective state.
    group.setEnabled(false);
    EXPECT_TRUE(spin->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(date->testAttribute(Qt::WA_TransparentForMouseEvents));
    group.setEnabled(true);
    EXPECT_FALSE(spin->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(date->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
