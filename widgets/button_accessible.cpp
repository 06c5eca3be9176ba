/*
 * Presents plain push buttons to assistive technology on top of what ControlAccessible provides.
 * The factory function at the end chooses the buttons and returns nullptr for the others, which
 * lets the next factory answer. The object it creates reads the live button at each query and
 * keeps no copy of its state.
 */
#include "widgets/button_accessible.h"

#include "widgets/control_accessible.h"

#include <QPushButton>
#include <QVariant>

namespace tempovane {
namespace {

class ButtonAccessible : public ControlAccessible {
public:
    explicit ButtonAccessible(QPushButton* button)
        : ControlAccessible(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // A name set on the widget wins; otherwise the label serves, without its mnemonic
            // marks, so "&Start" is named "Start".
            if (widget()->accessibleName().isEmpty())
                return QString(button()->text()).remove(u'&');
            break;
        case QAccessible::Accelerator:
            return button()->shortcut().toString(QKeySequence::NativeText);
        default:
            break;
        }
        return ControlAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ControlAccessible::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        // An invalid variant means the property was never set, and the button is then not reported
        // as checkable; false still means checkable, but unchecked.
        if (const QVariant checked = button()->property(AccessibleCheckedProperty); checked.isValid()) {
            state.checkable = true;
            state.checked = checked.toBool();
        }
        return state;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + ControlAccessible::actionNames(); }

    void doAction(const QString& action) override
    {
        // click() does nothing on a disabled button, so no check is needed here.
        if (action == pressAction())
            button()->click();
        else
            ControlAccessible::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return ControlAccessible::keyBindingsForAction(action);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

} // namespace

QAccessibleInterface* buttonAccessible(const QString& className, QObject* object)
{
    auto* button = qobject_cast<QPushButton*>(object);
    // Checkable buttons and those with a menu are left to others.
    if (button && !button->isCheckable() && !button->menu()
        && className == QLatin1String(QPushButton::staticMetaObject.className()))
        return new ButtonAccessible(button);
    return nullptr;
}

} // namespace tempovane
