/*
 * Lets a screen reader read and operate a closed, non-editable combo box. Each query goes to the
 * live QComboBox, so nothing is cached here, and what this class does not answer falls through to
 * ControlAccessible. The factory at the end decides which objects get this interface.
 */
#include "widgets/combo_accessible.h"

#include "widgets/control_accessible.h"
#include "widgets/plain_accessible_text.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace tempovane {
namespace {

// The platform's interface for a drop-down list names it by its selected
// entry on this desktop, so that a list's name changes with every pick and
// its caption is lost. Here the name stays the caption's.
class ComboAccessible : public ControlAccessible, public PlainAccessibleText {
public:
    explicit ComboAccessible(QComboBox* combo)
        : ControlAccessible(combo, QAccessible::ComboBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer, so the cast must pick the right base: with several
        // bases, each may lie at its own address.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }

    QString plainText() const override { return combo()->currentText(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return combo()->currentText();
        return ControlAccessible::text(t);
    }

    // The list of entries, which pops up below the box.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Matched by the underlying object, since the caller may hold another interface pointer
        // for the same view.
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + ControlAccessible::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Both actions toggle the popup, so pressing an open list closes it.
        if (action != showMenuAction() && action != pressAction()) {
            ControlAccessible::doAction(action);
            return;
        }
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == showMenuAction() || action == pressAction())
            return {QStringLiteral("Alt+Down")};
        return ControlAccessible::keyBindingsForAction(action);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace

QAccessibleInterface* comboAccessible(const QString& className, QObject* object)
{
    auto* combo = qobject_cast<QComboBox*>(object);
    // Qt repeats the query with the name of each base class, so a subclass not answered under its
    // own name arrives here as QComboBox. An editable box is refused.
    if (combo && !combo->isEditable() && className == QLatin1String(QComboBox::staticMetaObject.className()))
        return new ComboAccessible(combo);
    return nullptr;
}

} // namespace tempovane
