// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace tempovane {

// Hands an address (a web page, a "mailto:" address) to the desktop's opener,
// which shows it in the user's browser or mail program. The address is passed
// as one argument of a started process, never through a shell; the program
// neither waits for the opener nor looks at what it did.
void OpenAddress(const QString& address);

} // namespace tempovane
