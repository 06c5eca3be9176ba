// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace tempovane {

// The program's own icon, for its windows and its taskbar entry.
QIcon programIcon();

} // namespace tempovane
