// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace tempovane {

class TForm1;

// Lays the main window out for display size S: the captions take point size
// S and the fields S + 2, the fields' widths and gaps follow S, the captions
// are centred over their fields, and the window and its button column follow.
void applyDisplaySize(TForm1& window, int S);

// Gives the captions and fields a font family; an empty name changes nothing.
void applyDisplayFamily(TForm1& window, const QString& family);

} // namespace tempovane
