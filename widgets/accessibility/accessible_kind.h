// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QStringList>

#include <span>

class QWidget;

namespace tempovane {

// One thing assistive technology can do with a component: press, step or
// open it, named as the platform names such actions, with its keys.
struct AccessibleAction {
    const QString& (*name)();
    void (*run)(QWidget& widget);
    QStringList (*keys)(const QWidget& widget);
};

// A component's number and the range it keeps to, for a spin button.
struct AccessibleRange {
    int (*current)(const QWidget& widget);
    int (*minimum)(const QWidget& widget);
    int (*maximum)(const QWidget& widget);
    void (*set)(QWidget& widget, double value);
};

// How assistive technology sees one kind of component where the platform's
// view falls short. Whatever is left out is as the platform has it, except
// that a component without a name of its own is named by its caption, and
// no titled group labels the controls in it.
struct AccessibleKind {
    QAccessible::Role role;
    // The name when no accessible name is set; without it, the caption's.
    QString (*name)(const QWidget& widget) = nullptr;
    // What the component shows: its value, and a text to read. A line edit's
    // text is selected, edited and pointed into as the line edit is; any
    // other is read whole, the caret at its start.
    QString (*shown)(const QWidget& widget) = nullptr;
    void (*adjustState)(const QWidget& widget, QAccessible::State& state) = nullptr;
    QString (*accelerator)(const QWidget& widget) = nullptr;
    // Come before the platform's own actions.
    std::span<const AccessibleAction> actions = {};
    const AccessibleRange* range = nullptr;
    // The one child: a list that pops up below the component.
    QWidget* (*popup)(const QWidget& widget) = nullptr;
};

} // namespace tempovane
