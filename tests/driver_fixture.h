#pragma once
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <sstream>
#include <string>

#include "forms/canvas.h"
#include "tools/script_driver.h"
#include "tools/user_input.h"

// Runs driver scripts in process; every test starts with no window open and
// leaves the process as it found it: the surfaces of later windows record
// nothing, and the locale a script chose is undone.
class DriverTest : public testing::Test {
protected:
    void SetUp() override { tools::close_all_windows(); }
    void TearDown() override {
        tools::close_all_windows();
        forms::Canvas::record_new_canvases(false);
        std::setlocale(LC_ALL, c_locale_.c_str());
        QLocale::setDefault(qt_locale_);
    }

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

private:
    const std::string c_locale_ = std::setlocale(LC_ALL, nullptr);
    const QLocale qt_locale_;
};
