// SPDX-License-Identifier: GPL-2.0-or-later
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

#include "termination_signals.h"

namespace quillora {
namespace {

TEST(TerminationSignals, EachEndRequestReachesTheEventLoopOnceAndTheDefaultComesBack) {
    // Read before the object exists, so that the last check can show SIGTERM stood at its default
    // from the start, and the default found afterwards is a return to it.
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    {
        TerminationSignals requests;
        QSignalSpy received(&requests, &TerminationSignals::received);
        for (int number : {SIGTERM, SIGINT, SIGHUP}) {
            received.clear();
            ASSERT_EQ(std::raise(number), 0);  // the process would end here without the handler
            // Raising a signal must not itself emit: wait runs the event loop and succeeds only on
            // an emission that comes after the raise.
            EXPECT_TRUE(received.wait(2000)) << number;
            ASSERT_EQ(received.count(), 1) << number;
            EXPECT_EQ(received.at(0).at(0).toInt(), number);
        }
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    EXPECT_EQ(before.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace quillora
