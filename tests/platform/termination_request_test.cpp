// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/termination_request.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace tempovane;

namespace {

// Raises SIGTERM, SIGHUP and SIGINT at a TerminationRequest and checks when and how each is acted
// on. The first test raises them in this process and waits in an event loop for the requested
// signal. The others fork a child for each run, because the signal may end the process, and read
// the result from waitpid(): a normal exit with a code, or death by a given signal. The child
// leaves through _exit(), so it never returns into the test runner it was copied from.
TEST(TerminationRequest, SignalsArriveInTheMessageLoop)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        TerminationRequest request;
        int requests = 0;
        QEventLoop loop;
        QObject::connect(&request, &TerminationRequest::requested, &loop, [&] {
            ++requests;
            loop.quit();
        });
        // Bounds the wait: if no request arrives, exec() still returns after five seconds, and the
        // count of 0 fails the check below.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        std::raise(signal);
        EXPECT_EQ(requests, 0) << "not from inside the signal handler";
        loop.exec();
        EXPECT_EQ(requests, 1) << signal;
    }
}

TEST(TerminationRequest, ASignalIgnoredAtTheStartStaysIgnored)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The signal has to be ignored before the object is built, since the test is about the
            // disposition found at that moment.
            std::signal(signal, SIG_IGN);
            TerminationRequest request;
            request.setDeadline(std::chrono::milliseconds(50));
            bool requested = false;
            QObject::connect(&request, &TerminationRequest::requested, [&] { requested = true; });
            std::raise(signal);
            QEventLoop loop;
            // 200 ms outlasts the 50 ms deadline, so a deadline started by the ignored signal
            // would end the child within this loop and fail the WIFEXITED check.
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
            loop.exec();
            struct sigaction now = {};
            ::sigaction(signal, nullptr, &now);
            ::_exit(requested ? 3 : now.sa_handler != SIG_IGN ? 4 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << signal << ": ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << signal << (WEXITSTATUS(status) == 3 ? ": requested" : ": no longer ignored");
    }
}

TEST(TerminationRequest, TheDeadlineEndsAProcessThatDoesNotGetBackToItsLoopByItsSignal)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TerminationRequest request;
            request.setDeadline(std::chrono::milliseconds(100));
            // No event loop runs after this, so only the deadline can end the child by the signal.
            // Without it, the child would sleep on and exit with 0, which WIFSIGNALED reports.
            std::raise(signal);
            ::sleep(60);  // a save stuck on a lock, say
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal << ": exited with " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
    }
}

// Signals that come faster than the loop reads them fill the pipe to it;
// the handler neither waits for room nor leaves its failed write's errno to
// the code it interrupted.
TEST(TerminationRequest, TheHandlerLeavesErrnoAsItWasAndNeverWaits)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);  // a handler stuck on a full pipe ends the child here
        TerminationRequest request;
        for (int i = 0; i < 100000; ++i) {
            // A marker that a failed write to a pipe does not set, so any other value after the
            // raise came from the handler. It is set anew each round, and code 5 reports a change.
            errno = EDOM;
            std::raise(SIGHUP);
            if (errno != EDOM)
                ::_exit(5);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "errno changed";
}

} // namespace
