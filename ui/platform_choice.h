#pragma once

#include <QByteArray>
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
// connects; applied() then takes the variable back out of the environment,
// so that programs started from here (the shell's opener) do not inherit it.
class SharedMemoryDrawingChoice {
public:
    SharedMemoryDrawingChoice();
    void applied();

private:
    bool m_set = false;
};

} // namespace tempovane
