#pragma once

#include "widgets/accessible_caption.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace tempovane {

// The base of our accessible interfaces: a widget's interface named by its
// caption when it has no accessible name of its own, with the relations
// that controlRelations gives.
class ControlAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const QLabel* caption = accessibleCaptionOf(*widget()))
                return captionName(*caption);
        }
        return QAccessibleWidget::text(t);
    }

    AccessibleRelations relations(QAccessible::Relation match) const override
    {
        return controlRelations(*widget(), QAccessibleWidget::relations(match), match);
    }
};

} // namespace tempovane
