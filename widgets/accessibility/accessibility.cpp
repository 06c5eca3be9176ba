// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/accessibility/accessibility.h"

#include "widgets/accessibility/component_accessible.h"
#include "widgets/auto_size_label.h"
#include "widgets/link_field.h"
#include "widgets/link_label.h"
#include "widgets/secret_panel.h"
#include "widgets/spin_edit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVariant>

namespace tempovane {
namespace {

using Action = QAccessibleActionInterface;

template <typename Widget>
const Widget& as(const QWidget& widget)
{
    return static_cast<const Widget&>(widget);
}

template <typename Widget>
Widget& as(QWidget& widget)
{
    return static_cast<Widget&>(widget);
}

QStringList noKeys(const QWidget&)
{
    return {};
}

// Links: named by the text they show, described by the address they open
// (their accessible description), pressed as a click does.
template <typename Link>
QString linkName(const QWidget& link)
{
    return as<Link>(link).text();
}

template <typename Link>
void clickLink(QWidget& link)
{
    emit as<Link>(link).clicked();
}

void linkState(const QWidget&, QAccessible::State& state)
{
    state.linked = true;
    state.readOnly = true;
}

QStringList linkKeys(const QWidget&)
{
    return {QStringLiteral("Return"), QStringLiteral("Space")};
}

template <typename Link>
constexpr AccessibleAction LinkActions[] = {{Action::pressAction, clickLink<Link>, linkKeys}};

template <typename Link>
constexpr AccessibleKind LinkKind{
    .role = QAccessible::Link,
    .name = linkName<Link>,
    .adjustState = linkState,
    .actions = LinkActions<Link>,
};

// Single-line fields: text that can be read and selected, and edited only
// while the field is enabled and not read-only.
QString fieldText(const QWidget& field)
{
    return as<QLineEdit>(field).displayText();
}

void fieldState(const QWidget& widget, QAccessible::State& state)
{
    const auto& field = as<QLineEdit>(widget);
    state.readOnly = field.isReadOnly();
    state.editable = field.isEnabled() && !field.isReadOnly();
    state.selectableText = true;
}

constexpr AccessibleKind FieldKind{
    .role = QAccessible::EditableText,
    .shown = fieldText,
    .adjustState = fieldState,
};

// Spin fields: fields with a value, a minimum and a maximum, stepped by
// their actions as by the arrow keys, but not while disabled.
template <void (SpinEdit::*step)()>
void stepSpin(QWidget& spin)
{
    if (spin.isEnabled())
        (as<SpinEdit>(spin).*step)();
}

QStringList upKey(const QWidget&)
{
    return {QStringLiteral("Up")};
}

QStringList downKey(const QWidget&)
{
    return {QStringLiteral("Down")};
}

constexpr AccessibleAction SpinActions[] = {
    {Action::increaseAction, stepSpin<&SpinEdit::stepUp>, upKey},
    {Action::decreaseAction, stepSpin<&SpinEdit::stepDown>, downKey},
};

constexpr AccessibleRange SpinRange{
    .current = [](const QWidget& spin) { return as<SpinEdit>(spin).value(); },
    .minimum = [](const QWidget& spin) { return as<SpinEdit>(spin).minimum(); },
    .maximum = [](const QWidget& spin) { return as<SpinEdit>(spin).maximum(); },
    .set = [](QWidget& spin, double value) { as<SpinEdit>(spin).setValue(value); },
};

constexpr AccessibleKind SpinKind{
    .role = QAccessible::SpinBox,
    .shown = fieldText,
    .adjustState = fieldState,
    .actions = SpinActions,
    .range = &SpinRange,
};

// Drop-down lists: named by their caption whatever is selected, with the
// selected entry as their value and text, and their list of entries, which
// pops up below the box, as their child.
void togglePopup(QWidget& widget)
{
    auto& list = as<QComboBox>(widget);
    if (list.view()->isVisible())
        list.hidePopup();
    else
        list.showPopup();
}

QStringList popupKeys(const QWidget&)
{
    return {QStringLiteral("Alt+Down")};
}

constexpr AccessibleAction ListActions[] = {
    {Action::showMenuAction, togglePopup, popupKeys},
    {Action::pressAction, togglePopup, popupKeys},
};

constexpr AccessibleKind ListKind{
    .role = QAccessible::ComboBox,
    .shown = [](const QWidget& list) { return as<QComboBox>(list).currentText(); },
    .actions = ListActions,
    .popup = [](const QWidget& list) -> QWidget* { return as<QComboBox>(list).view(); },
};

// Captions: labels named by their text, each the label for the fields it names.
constexpr AccessibleKind CaptionKind{
    .role = QAccessible::StaticText,
    .name = [](const QWidget& caption) { return as<QLabel>(caption).text(); },
    .adjustState = [](const QWidget&, QAccessible::State& state) { state.readOnly = true; },
};

// Plain push buttons: named by their text, pressed by their action, their
// shortcut as that action's key.
QString buttonShortcut(const QWidget& button)
{
    return as<QPushButton>(button).shortcut().toString(QKeySequence::NativeText);
}

QStringList buttonKeys(const QWidget& button)
{
    const QString shortcut = buttonShortcut(button);
    return shortcut.isEmpty() ? QStringList{} : QStringList{shortcut};
}

constexpr AccessibleAction ButtonActions[] = {
    {Action::pressAction, [](QWidget& button) { as<QPushButton>(button).click(); }, buttonKeys},
};

constexpr AccessibleKind ButtonKind{
    .role = QAccessible::Button,
    .name = [](const QWidget& button) { return as<QPushButton>(button).text().remove(u'&'); },
    .adjustState =
        [](const QWidget& widget, QAccessible::State& state) {
            const auto& button = as<QPushButton>(widget);
            state.pressed = button.isDown();
            state.defaultButton = button.isDefault();
            if (const QVariant checked = button.property(AccessibleCheckedProperty); checked.isValid()) {
                state.checkable = true;
                state.checked = checked.toBool();
            }
        },
    .accelerator = buttonShortcut,
    .actions = ButtonActions,
};

// Titled groups: named by their title, as the platform does, but the label
// for none of the controls in them; those are labelled by their own captions.
constexpr AccessibleKind GroupKind{
    .role = QAccessible::Grouping,
    .name = [](const QWidget& group) { return as<QGroupBox>(group).title().remove(u'&'); },
};

// Click areas: buttons named by their accessible name, pressed as a click
// does; not nameless fillers.
constexpr AccessibleAction ClickAreaActions[] = {
    {Action::pressAction,
     [](QWidget& area) {
         if (area.isEnabled())
             emit as<SecretPanel>(area).clicked();
     },
     noKeys},
};

constexpr AccessibleKind ClickAreaKind{.role = QAccessible::Button, .actions = ClickAreaActions};

// A window that is a plain widget, such as the main window: a frame named by
// its title, where the platform sees a filler.
constexpr AccessibleKind WindowKind{.role = QAccessible::Window};

bool always(const QWidget&)
{
    return true;
}

struct Component {
    const QMetaObject& meta;
    // False for those of the class that the platform sees rightly.
    bool (*fits)(const QWidget& widget);
    const AccessibleKind& kind;
};

// Matched by the exact class, which the platform asks for from the most
// derived one up: a class not named here is seen as its nearest base is.
constexpr Component Components[] = {
    {LinkLabel::staticMetaObject, always, LinkKind<LinkLabel>},
    {LinkField::staticMetaObject, always, LinkKind<LinkField>},
    {SpinEdit::staticMetaObject, always, SpinKind},
    {QLineEdit::staticMetaObject, always, FieldKind},
    {QComboBox::staticMetaObject, [](const QWidget& w) { return !as<QComboBox>(w).isEditable(); }, ListKind},
    {AutoSizeLabel::staticMetaObject, always, CaptionKind},
    {QPushButton::staticMetaObject,
     [](const QWidget& w) { return !as<QPushButton>(w).isCheckable() && !as<QPushButton>(w).menu(); }, ButtonKind},
    {QGroupBox::staticMetaObject, [](const QWidget& w) { return !as<QGroupBox>(w).isCheckable(); }, GroupKind},
    {SecretPanel::staticMetaObject, always, ClickAreaKind},
    // Popups, tool windows and the like stay as the platform sees them.
    {QWidget::staticMetaObject, [](const QWidget& w) { return w.windowType() == Qt::Window; }, WindowKind},
};

QAccessibleInterface* componentAccessible(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    for (const Component& component : Components) {
        if (className == QLatin1String(component.meta.className()) && component.fits(*widget))
            return newComponentAccessible(*widget, component.kind);
    }
    return nullptr;
}

} // namespace

void exposeComponentsToAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(componentAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace tempovane
