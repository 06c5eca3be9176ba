// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace tempovane {

// On a Wayland session the program runs through XWayland: Wayland clients
// cannot place their own windows or keep them above others. A platform the
// user chose (QT_QPA_PLATFORM or -platform) is kept.
bool shouldUseXcb(const QByteArray& qpaPlatform, const QByteArray& waylandDisplay, const QByteArray& sessionType,
                  const QStringList& arguments);

// Applies the choice above to this process's environment.
void chooseWindowSystem(int argc, char** argv);

// On X, windows are drawn over the connection rather than through shared
// memory; a QT_XCB_NO_MITSHM the user set is left alone. The windows are
// small; with shared memory each repaint waits for the server to be done with
// the last one, a round trip that wakes the program once more every second.
// Construct it before the application, which reads the choice as it
// connects. The variable then stays for the program's life: once the
// application exists, its threads may read the environment at any time, and
// changing it under them is a race. Programs started from here (the shell's
// opener) get the environment without it, from startedProgramEnvironment().
class SharedMemoryDrawingChoice {
public:
    SharedMemoryDrawingChoice();
};

// The environment a program started from here gets: this one, less the
// choices above that the program made for itself. Qt reads only whether the
// variable is set, so the program marks its own choice by its value.
QProcessEnvironment startedProgramEnvironment(const QProcessEnvironment& own);

} // namespace tempovane
