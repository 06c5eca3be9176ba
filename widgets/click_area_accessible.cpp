/*
 * Presents a SecretPanel to assistive technology as a button. The factory wraps the panel, and the
 * press action emits the panel's own clicked() signal, so whatever is connected to that signal
 * runs without a mouse event.
 */
#include "widgets/click_area_accessible.h"

#include "widgets/control_accessible.h"
#include "widgets/secret_panel.h"

namespace tempovane {
namespace {

class ClickAreaAccessible : public ControlAccessible {
public:
    explicit ClickAreaAccessible(SecretPanel* area)
        : ControlAccessible(area, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + ControlAccessible::actionNames(); }

    void doAction(const QString& action) override
    {
        // Emitting a signal ignores the enabled state, unlike QPushButton::click(), so it is
        // tested here.
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<SecretPanel*>(widget())->clicked();
        else
            ControlAccessible::doAction(action);
    }
};

} // namespace

QAccessibleInterface* clickAreaAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(SecretPanel::staticMetaObject.className()))
        return new ClickAreaAccessible(static_cast<SecretPanel*>(object));
    return nullptr;
}

} // namespace tempovane
