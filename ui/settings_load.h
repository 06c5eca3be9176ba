// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

namespace tempovane {

class Registry;
class TForm1;
class TForm2;

// Brings the stored display settings into their places at the main window's
// first showing: title and colour onto the window, font family and display
// size into the Configure dialog's font list and size field, from which the
// layout takes them. A failure ends the load at that value; what came before
// stays applied.
void loadDisplaySettings(TForm1& window, TForm2& dialog, Registry& registry);

} // namespace tempovane
