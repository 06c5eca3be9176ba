// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/accessibility/accessible_caption.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace tempovane {
namespace {

// Held as a dynamic property on the field, so only the field knows its caption; the way back from
// a caption to its fields is a search.
constexpr char CaptionProperty[] = "tempovaneAccessibleCaption";

} // namespace

void setAccessibleCaption(QWidget& field, QLabel& caption)
{
    // A QPointer turns null when its label is destroyed, so a field that outlives its caption
    // reads as having none instead of a dangling pointer.
    field.setProperty(CaptionProperty, QVariant::fromValue(QPointer<QLabel>(&caption)));
}

QLabel* accessibleCaptionOf(const QWidget& field)
{
    // A field that was never given a caption has no such property; the invalid variant converts to
    // a null QPointer, hence nullptr.
    return field.property(CaptionProperty).value<QPointer<QLabel>>().data();
}

QList<QWidget*> fieldsCaptionedBy(const QLabel& caption)
{
    QList<QWidget*> fields;
    // Searches from the window down because a caption and its fields need not share a parent.
    for (QWidget* widget : caption.window()->findChildren<QWidget*>()) {
        if (accessibleCaptionOf(*widget) == &caption)
            fields << widget;
    }
    return fields;
}

AccessibleRelations controlRelations(const QWidget& widget, const AccessibleRelations& platform,
                                     QAccessible::Relation match)
{
    AccessibleRelations relations;
    if (match & QAccessible::Label) {
        if (QLabel* caption = accessibleCaptionOf(widget))
            relations << qMakePair(QAccessible::queryAccessibleInterface(caption), QAccessible::Label);
    }
    if (match & QAccessible::Labelled) {
        if (const auto* caption = qobject_cast<const QLabel*>(&widget)) {
            for (QWidget* field : fieldsCaptionedBy(*caption))
                relations << qMakePair(QAccessible::queryAccessibleInterface(field), QAccessible::Labelled);
        }
    }
    for (const auto& relation : platform) {
        // Compared through the object behind the interface; a relation with a null interface is
        // never taken for a group.
        const bool groupAsLabel = relation.second == QAccessible::Label && relation.first
            && qobject_cast<const QGroupBox*>(relation.first->object());
        if (!groupAsLabel && !relations.contains(relation))
            relations << relation;
    }
    return relations;
}

QString captionName(const QLabel& caption)
{
    QString name = caption.text().trimmed();
    // Trimmed first, so "Minutes: " loses its colon too and becomes "Minutes".
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

} // namespace tempovane
