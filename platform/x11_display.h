// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

namespace tempovane {

// Whether an X display of this name (as in DISPLAY) takes a connection from
// this user. The connection is closed again at once.
bool canOpenX11Display(const QByteArray& name);

} // namespace tempovane
