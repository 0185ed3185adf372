#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/script_driver.h"
#include "tools/user_input.h"

// Runs driver scripts in process; every test starts with no window open.
class DriverTest : public testing::Test {
protected:
    void SetUp() override { tools::close_all_windows(); }
    void TearDown() override { tools::close_all_windows(); }

    // A user's own mouse and keys, for what a script line does not say.
    tools::UserInput input{tools::window_system_input()};

    // The records the script prints; a fault fails the test.
    std::string run(const std::string& script) {
        std::ostringstream out, err;
        tools::ScriptDriver driver(out, err);
        std::istringstream in(script);
        EXPECT_TRUE(driver.run(in)) << err.str();
        return out.str();
    }

    // Whether the driver refuses a line, saying why and printing no record.
    static bool refused(const std::string& line) {
        std::ostringstream out, err;
        tools::ScriptDriver driver(out, err);
        return !driver.run_line(line) && out.str().empty() && !err.str().empty();
    }
};
