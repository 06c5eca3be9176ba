#include "platform/termination_request.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

using namespace tempovane;

namespace {

TEST(TerminationRequest, SignalsArriveInTheMessageLoop)
{
    for (int signal : {SIGTERM, SIGINT}) {
        TerminationRequest request;
        int requests = 0;
        QEventLoop loop;
        QObject::connect(&request, &TerminationRequest::requested, &loop, [&] {
            ++requests;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        std::raise(signal);
        EXPECT_EQ(requests, 0) << "not from inside the signal handler";
        loop.exec();
        EXPECT_EQ(requests, 1) << signal;
    }
}

} // namespace
