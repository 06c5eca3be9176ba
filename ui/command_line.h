// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/countdown_choice.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace tempovane {

QStringList programArguments(int argc, char** argv);

// What the command line asks of this run: the windows with a choice, an
// answer that needs no display (--help, --version), or a refusal.
struct CommandLine {
    enum class Outcome { Run, Answer, Refuse };
    Outcome outcome = Outcome::Run;
    // The answer for the standard output, or the refusal as one line
    // (without its line end) that quotes the input and says what is expected.
    QString text;
    CountdownChoice choice;
};

// Reads the program's options; Qt's own (-platform, -display, ...) are
// known and left to Qt. --for counts from now; --until places a local time
// by the rules of zone.
CommandLine readCommandLine(const QStringList& arguments, const QDateTime& now, const QTimeZone& zone);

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
