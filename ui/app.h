// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

namespace tempovane {

// The program: creates the application, its windows and the services they
// share, then runs the message loop until the main window closes.
int runApplication(int argc, char** argv);

} // namespace tempovane
