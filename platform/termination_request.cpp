// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/termination_request.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace tempovane {
namespace {

// A session's end (SIGTERM, or SIGHUP as the terminal or the session goes
// away) and an interrupt from the terminal.
constexpr int HandledSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may only write to a descriptor; the loop reads the other end.
int signalPipe[2] = {-1, -1};
// What the handlers share with the process; set before they are installed.
volatile sig_atomic_t deadlineMs = 0;
volatile sig_atomic_t requestedBy = 0;

// The signal that asked is raised again with its default action: the
// process ends as if the program had never handled it.
void onDeadline(int)
{
    const int signal = requestedBy;
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

// The handler runs between any two steps of the interrupted code, which may
// be about to read errno: it leaves errno as it found it. A full pipe already
// holds a request the loop has yet to read, so the write may fail, and must
// not wait: the loop that would empty it is the code interrupted.
void onSignal(int signal)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
    if (deadlineMs > 0 && requestedBy == 0) {
        requestedBy = signal;
        itimerval timer = {};
        timer.it_value.tv_sec = deadlineMs / 1000;
        timer.it_value.tv_usec = (deadlineMs % 1000) * 1000;
        ::setitimer(ITIMER_REAL, &timer, nullptr);
    }
    errno = savedErrno;
}

} // namespace

TerminationRequest::TerminationRequest(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        emit requested();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : HandledSignals) {
        // A signal ignored from the start stays ignored: a hang-up under
        // nohup, an interrupt in a background job of a shell script.
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

void TerminationRequest::setDeadline(std::chrono::milliseconds deadline)
{
    struct sigaction action = {};
    action.sa_handler = onDeadline;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    deadlineMs = sig_atomic_t(deadline.count());
}

TerminationRequest::~TerminationRequest()
{
    const itimerval off = {};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    deadlineMs = 0;
    requestedBy = 0;
    struct sigaction handled = {};
    for (const int signal : HandledSignals) {
        if (sigaction(signal, nullptr, &handled) == 0 && handled.sa_handler == onSignal)
            std::signal(signal, SIG_DFL);
    }
    std::signal(SIGALRM, SIG_DFL);
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace tempovane
