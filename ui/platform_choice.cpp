// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/platform_choice.h"

#include <QtGlobal>

namespace tempovane {

// Settles, through environment variables, how Qt reaches the screen. chooseWindowSystem() gathers
// the inputs for shouldUseXcb() and must run before the application object exists, since Qt reads
// QT_QPA_PLATFORM while constructing it. SharedMemoryDrawingChoice sets a second variable with a
// marker value, by which startedProgramEnvironment() later recognises and removes it.
bool shouldUseXcb(const QByteArray& qpaPlatform, const QByteArray& waylandDisplay, const QByteArray& sessionType,
                  const QStringList& arguments)
{
    if (!qpaPlatform.isEmpty())
        return false;
    for (const QString& argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform=")))
            return false;
    // Either sign is enough: a session type of "x11" with WAYLAND_DISPLAY set still gives true.
    return !waylandDisplay.isEmpty() || sessionType == "wayland";
}

void chooseWindowSystem(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (shouldUseXcb(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"), arguments))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

constexpr char NoSharedMemory[] = "QT_XCB_NO_MITSHM";
// The value by which the program knows its own choice from the user's.
constexpr char OwnChoice[] = "tempovane";

} // namespace

SharedMemoryDrawingChoice::SharedMemoryDrawingChoice()
{
    // A variable set to an empty value counts as set and is kept.
    if (!qEnvironmentVariableIsSet(NoSharedMemory))
        qputenv(NoSharedMemory, OwnChoice);
}

QProcessEnvironment startedProgramEnvironment(const QProcessEnvironment& own)
{
    QProcessEnvironment result = own;
    const QString name = QString::fromLatin1(NoSharedMemory);
    // A user's "1" differs from the marker and is passed on.
    if (result.value(name) == QLatin1String(OwnChoice))
        result.remove(name);
    return result;
}

} // namespace tempovane
