/*
 * Adjusts environment variables that Qt reads while the application object is built, so both
 * chooseWindowSystem() and the SharedMemoryDrawingChoice constructor have to run before that.
 * shouldUseXcb() decides from its arguments alone, and chooseWindowSystem() supplies the real
 * environment.
 */
#include "ui/platform_choice.h"

#include <QtGlobal>

namespace tempovane {

bool shouldUseXcb(const QByteArray& qpaPlatform, const QByteArray& waylandDisplay, const QByteArray& sessionType,
                  const QStringList& arguments)
{
    if (!qpaPlatform.isEmpty())
        return false;
    for (const QString& argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform=")))
            return false;
    // Either sign is enough: session type "wayland" gives true even with an empty WAYLAND_DISPLAY,
    // while "x11" with an empty one gives false.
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

SharedMemoryDrawingChoice::SharedMemoryDrawingChoice()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        m_set = qputenv("QT_XCB_NO_MITSHM", "1");
}

void SharedMemoryDrawingChoice::applied()
{
    if (m_set)
        qunsetenv("QT_XCB_NO_MITSHM");
    // Cleared so that a second call leaves alone a value set since.
    m_set = false;
}

} // namespace tempovane
