// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tempovane {

// $XDG_CONFIG_HOME/tempovane/registry.reg, with ~/.config when XDG_CONFIG_HOME
// is unset, empty or relative. Throws AppError when no home folder is known.
QString hiveFilePath(const QProcessEnvironment& environment);
QString hiveFilePath();

} // namespace tempovane
