/*
 * Presents two unrelated widget classes to assistive technology as links through one template. The
 * factory picks the instantiation by class name, and the press action emits the widget's own
 * clicked signal, so it runs the same slots as a mouse click does.
 */
#include "widgets/link_accessible.h"

#include "widgets/control_accessible.h"
#include "widgets/link_field.h"
#include "widgets/link_label.h"


namespace tempovane {
namespace {

// Link must be a widget with text() and a clicked() signal, and the constructor takes nothing
// else, which is what makes the cast in link() valid.
template <typename Link>
class LinkAccessible : public ControlAccessible {
public:
    explicit LinkAccessible(Link* link)
        : ControlAccessible(link, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return ControlAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ControlAccessible::state();
        state.linked = true;
        state.readOnly = true;
        return state;
    }

    // Press goes ahead of the actions the base class lists.
    QStringList actionNames() const override { return QStringList{pressAction()} + ControlAccessible::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit link()->clicked();
        else
            ControlAccessible::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return ControlAccessible::keyBindingsForAction(action);
    }

private:
    Link* link() const { return static_cast<Link*>(widget()); }
};

} // namespace

QAccessibleInterface* linkAccessible(const QString& className, QObject* object)
{
    // The name has to match exactly before the cast, so className must be the object's own class.
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkAccessible<LinkLabel>(static_cast<LinkLabel*>(object));
    if (className == QLatin1String(LinkField::staticMetaObject.className()))
        return new LinkAccessible<LinkField>(static_cast<LinkField*>(object));
    return nullptr;
}

} // namespace tempovane
