#include "widgets/accessibility.h"

#include "widgets/link_accessible.h"
#include "widgets/read_only_field_accessible.h"

#include <QAccessible>

namespace tempovane {
namespace {

QAccessibleInterface* componentAccessible(const QString& className, QObject* object)
{
    if (QAccessibleInterface* link = linkAccessible(className, object))
        return link;
    return readOnlyFieldAccessible(className, object);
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
