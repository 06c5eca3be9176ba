// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>

class QLabel;
class QWidget;

namespace tempovane {

// Ties a caption to a field it names, for assistive technology: the field is
// labelled by the caption and the caption is the label for the field. A
// caption may name several fields; a field has one caption.
void setAccessibleCaption(QWidget& field, QLabel& caption);
QLabel* accessibleCaptionOf(const QWidget& field);
QList<QWidget*> fieldsCaptionedBy(const QLabel& caption);

using AccessibleRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A control's relations for assistive technology: a field's caption as its
// label, a caption's fields as what it labels, and of the platform's
// relations all but the one that makes a titled group the label of every
// control in it, which screen readers would read before each control's name.
AccessibleRelations controlRelations(const QWidget& widget, const AccessibleRelations& platform,
                                     QAccessible::Relation match);

// The caption's text as a name: without a trailing colon, as screen readers
// speak a label's name.
QString captionName(const QLabel& caption);

} // namespace tempovane
