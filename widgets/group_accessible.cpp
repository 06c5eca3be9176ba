/*
 * Supplies the accessible interface for plain group boxes, naming them by their title unless an
 * accessible name has been set.
 */
#include "widgets/group_accessible.h"

#include "widgets/control_accessible.h"

#include <QGroupBox>

namespace tempovane {
namespace {

class GroupAccessible : public ControlAccessible {
public:
    explicit GroupAccessible(QGroupBox* group)
        : ControlAccessible(group, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An explicitly set name wins. Mnemonic marks are stripped from the title, so "&Size" is
        // read as "Size".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QGroupBox*>(widget())->title().remove(u'&');
        return ControlAccessible::text(t);
    }
};

} // namespace

QAccessibleInterface* groupAccessible(const QString& className, QObject* object)
{
    auto* group = qobject_cast<QGroupBox*>(object);
    // Comparing the exact class name sends subclasses of QGroupBox to null.
    if (group && !group->isCheckable() && className == QLatin1String(QGroupBox::staticMetaObject.className()))
        return new GroupAccessible(group);
    return nullptr;
}

} // namespace tempovane
