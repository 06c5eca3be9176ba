#pragma once

#include "widgets/accessible_caption.h"

#include <QAccessibleWidget>

namespace tempovane {

// The base of our accessible interfaces: a widget's interface whose
// relations are those controlRelations gives.
class ControlAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    AccessibleRelations relations(QAccessible::Relation match) const override
    {
        return controlRelations(*widget(), QAccessibleWidget::relations(match), match);
    }
};

} // namespace tempovane
