// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/design_scale.h"

#include "core/display_layout.h"

#include <QGroupBox>
#include <QWidget>

namespace tempovane {
namespace {

// Turns lengths designed at 96 dpi into the screen's pixels. scaleDesignedGeometry resizes the
// form, then scaleControls works down through its controls by the same factor. It starts from the
// current geometry, so a second call would scale again.
QRect scaledRect(const QRect& r, double scale)
{
    return QRect(scaledLength(r.left(), scale), scaledLength(r.top(), scale), scaledLength(r.width(), scale),
                 scaledLength(r.height(), scale));
}

// The form's own controls have names; a component's inner parts have none,
// or names of the toolkit's, and place themselves.
bool placedByTheForm(const QWidget& widget)
{
    const QString name = widget.objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

void scaleControls(QWidget& container, double scale)
{
    for (QWidget* control : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Skipping a group box here also leaves out what is inside it.
        if (control->isWindow() || !placedByTheForm(*control))
            continue;
        control->setGeometry(scaledRect(control->geometry(), scale));
        // Geometry is relative to the parent, so a group box's controls need scaling of their own.
        if (qobject_cast<QGroupBox*>(control))
            scaleControls(*control, scale);
    }
}

} // namespace

double designScale(const QWidget& widget)
{
    // 120 dpi gives 1.25, which makes a designed 20 into 25.
    return widget.logicalDpiY() / 96.0;
}

int scaledToScreen(const QWidget& widget, int designed)
{
    return scaledLength(designed, designScale(widget));
}

void scaleDesignedGeometry(QWidget& form)
{
    const double scale = designScale(form);
    if (scale == 1.0)
        return;
    form.resize(scaledLength(form.width(), scale), scaledLength(form.height(), scale));
    scaleControls(form, scale);
}

} // namespace tempovane
