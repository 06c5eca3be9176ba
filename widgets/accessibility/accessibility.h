// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

namespace tempovane {

// Registers how assistive technology sees our components and the platform's
// where its view falls short: links, fields, spin fields, drop-down lists,
// captions, push buttons, groups, click areas and plain windows. Registers
// once however often it is called.
void exposeComponentsToAccessibility();

// A plain push button that stands for a state its window is in or not, as
// "T" stands for the topmost band, carries this property, true or false:
// assistive technology then sees it checked or not, as a toggle, and a
// screen reader tells the change when the window sends it as a state change.
inline constexpr char AccessibleCheckedProperty[] = "accessibleChecked";

} // namespace tempovane
