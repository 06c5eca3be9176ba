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

} // namespace tempovane
