// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/accessibility/accessible_kind.h"

class QAccessibleInterface;
class QWidget;

namespace tempovane {

// A component as assistive technology sees it: as the platform does, but
// with the role, name, states, text, value, actions and child that its kind
// gives.
QAccessibleInterface* newComponentAccessible(QWidget& widget, const AccessibleKind& kind);

} // namespace tempovane
