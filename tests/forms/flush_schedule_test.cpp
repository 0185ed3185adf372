#include <QCoreApplication>
#include <gtest/gtest.h>

#include "forms/flush_schedule.h"
#include "forms/pending_work.h"

namespace {

// Driven, as every test but the live ones: a showing never waits for a frame.
TEST(FlushSchedule, ShowsOnceTheEventLoopRunsAndOnceForManyRequests) {
    int shown = 0;
    forms::FlushSchedule schedule([&] { ++shown; });
    schedule.request();
    schedule.request();
    EXPECT_EQ(shown, 0);
    forms::settle();
    EXPECT_EQ(shown, 1);
    schedule.request();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 2);
    forms::settle();
    EXPECT_EQ(shown, 2);
}

TEST(FlushSchedule, AFrameHasPassedUntilTheDrawingIsShown) {
    forms::FlushSchedule schedule([] {});
    EXPECT_TRUE(schedule.frame_passed());
    schedule.shown();
    EXPECT_FALSE(schedule.frame_passed());  // a frame is more than the moment since
    EXPECT_GE(schedule.frame_ms(), 1);
}

TEST(FlushSchedule, ADestroyedScheduleShowsNothing) {
    int shown = 0;
    {
        forms::FlushSchedule schedule([&] { ++shown; });
        schedule.request();
    }
    forms::settle();
    EXPECT_EQ(shown, 0);
}

}  // namespace
