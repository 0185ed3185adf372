/*
 * Checks PendingCall: repeated requests run one call from the event loop, the work stays pending
 * until done, and a call whose context object is destroyed never runs.
 */
#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include "forms/pending_work.h"

namespace {

TEST(PendingCall, RunsFromTheEventLoopOnceForManyRequests) {
    QObject context;
    int calls = 0;
    forms::PendingCall call(context, [&] { ++calls; });
    call.request();
    call.request();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(call.pending());
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    // Until it is done, the work stays pending and a request queues nothing.
    call.request();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    call.done();
    EXPECT_FALSE(call.pending());
    call.request();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 2);
    call.done();
}

TEST(PendingCall, GoesWithItsContextUncalled) {
    int calls = 0;
    {
        QObject context;
        forms::PendingCall call(context, [&] { ++calls; });
        call.request();
    }
    forms::settle();
    // The context went at the end of the block, so even settling the queue runs nothing.
    EXPECT_EQ(calls, 0);
}

}  // namespace
