/*
 * Checks that a line naming an unknown window, control or verb makes run_line return false, writes
 * its fault to the error stream and prints nothing.
 */
#include <sstream>

#include "tests/driver_fixture.h"

namespace {

using Driver = DriverTest;

TEST_F(Driver, AnUnknownWindowIsAFault) {
    std::ostringstream out, err;
    tools::ScriptDriver driver(out, err);
    EXPECT_TRUE(driver.run_line("program ondavera"));
    EXPECT_FALSE(driver.run_line("print Form99.Label1"));
    EXPECT_FALSE(driver.run_line("open Form99"));
    EXPECT_FALSE(driver.run_line("print Form1.Label99"));
    EXPECT_FALSE(driver.run_line("frobnicate Form1"));
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str(), "");
}

}  // namespace
