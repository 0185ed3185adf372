#include <gtest/gtest.h>

#include "demos/beamdemo/program_direction.h"

namespace {

// One direction while any window holds it; a fresh one, at 0, once none does.
TEST(ProgramDirection, SharedWhileHeldAndAfreshOnceLetGo) {
    auto form1 = beamdemo::program_direction();
    EXPECT_EQ(*form1, 0);
    *form1 = 370;
    auto form2 = beamdemo::program_direction();
    form1.reset();
    EXPECT_EQ(*beamdemo::program_direction(), 370);
    form2.reset();
    EXPECT_EQ(*beamdemo::program_direction(), 0);
}

}  // namespace
