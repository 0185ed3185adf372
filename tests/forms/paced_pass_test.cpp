#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>

#include "forms/paced_pass.h"

namespace {

TEST(PacedPass, PacesOnlyWithAPaceWhereAllowedAndIsNeverEnteredTwice) {
    struct Case {
        int pace;
        bool may_pace, pacing;
    };
    for (const Case& c : {Case{0, true, false}, Case{10, false, false}, Case{10, true, true}}) {
        forms::PacedPass pass;
        pass.set_pace(c.pace);
        ASSERT_TRUE(pass.begin(c.may_pace));
        EXPECT_EQ(pass.pacing(), c.pacing);
        EXPECT_FALSE(pass.begin(c.may_pace));
        pass.finish();
        EXPECT_FALSE(pass.running());
        EXPECT_FALSE(pass.pacing());
        EXPECT_TRUE(pass.begin(c.may_pace));
    }
}

TEST(PacedPass, AnEndedPassStopsPacingAndLeavesOutItsDrawingUntilItReturns) {
    forms::PacedPass pass;
    pass.set_pace(10);
    pass.begin(true);
    EXPECT_FALSE(pass.leaves_out_drawing());
    pass.end();
    EXPECT_TRUE(pass.ended());
    EXPECT_FALSE(pass.pacing());
    EXPECT_TRUE(pass.leaves_out_drawing());
    pass.finish();
    EXPECT_FALSE(pass.leaves_out_drawing());
    pass.begin(true);
    EXPECT_FALSE(pass.ended());
}

// Between steps the event loop runs: what was posted is handled, and a
// handler that ends the pass (its window closed) ends the wait at once,
// whatever is left of the frame.
TEST(PacedPass, WaitingForTheNextStepRunsTheEventLoopUntilThePassEnds) {
    forms::PacedPass pass;
    pass.set_pace(10);
    pass.begin(true);
    QObject context;
    bool handled = false;
    QMetaObject::invokeMethod(&context, [&] { handled = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, &context, [&] {
        EXPECT_FALSE(pass.pacing());  // drawing during the wait makes no step
        pass.end();
    });
    pass.wait_for_next_step(600'000);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(pass.pacing());
}

}  // namespace
