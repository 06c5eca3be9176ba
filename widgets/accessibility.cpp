#include "widgets/accessibility.h"

#include "widgets/button_accessible.h"
#include "widgets/caption_accessible.h"
#include "widgets/click_area_accessible.h"
#include "widgets/combo_accessible.h"
#include "widgets/field_accessible.h"
#include "widgets/group_accessible.h"
#include "widgets/link_accessible.h"
#include "widgets/window_accessible.h"

#include <QAccessible>

namespace tempovane {
namespace {

// Asked for each class of an object from the most derived one up, before the
// platform's own interfaces: the first that knows a class answers.
QAccessibleInterface* componentAccessible(const QString& className, QObject* object)
{
    using Factory = QAccessibleInterface* (*)(const QString&, QObject*);
    for (Factory factory : {linkAccessible, fieldAccessible, comboAccessible, captionAccessible, buttonAccessible,
                            groupAccessible, clickAreaAccessible, windowAccessible}) {
        if (QAccessibleInterface* iface = factory(className, object))
            return iface;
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
