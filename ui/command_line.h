#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tempovane {

QStringList programArguments(int argc, char** argv);

// The text --help or --version asks for, which needs no display; nothing
// for every other command line.
std::optional<QString> answerWithoutWindows(const QStringList& arguments);

// The X display the program will open: the -display argument, or DISPLAY.
// Nothing when the window system is not X11: a platform the user chose
// (-platform, or the first of QT_QPA_PLATFORM's) other than xcb.
std::optional<QByteArray> x11DisplayToOpen(const QByteArray& qpaPlatform, const QByteArray& display,
                                           const QStringList& arguments);

// Why the program cannot show its windows here, as one line; nothing when
// it can. Reads the environment and tries the display, before Qt would
// abort on it.
std::optional<QString> displayProblem(const QStringList& arguments);

} // namespace tempovane
