/*
 * Runs the engine's read-outs with the C library's locale set to Italian, whose decimal separator
 * is a comma. The texts must use only the separator the engine is handed. The fixture skips when
 * the machine has no such locale and puts the earlier locale back afterwards.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "console_fixture.h"

namespace {

// The C library's locale set to Italian, as a Qt program's start sets it from
// the environment; the texts must not follow it.
class ItalianCLocale : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because the pointer setlocale returns may be overwritten by the
        // next setlocale call.
        previous_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "no Italian locale on this machine";
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(ItalianCLocale, ReadOutsKeepTheirOwnTexts) {
    demonstrator_test::ScriptedEngine e(demonstrator_test::sample_script(demonstrator_test::kChannelsAgree),
                                        demonstrator::TargetChoice::FixedOnBeam25);
    e.ticks(1);
    e.engine.datiiniziali();
    e.console.bar = 144;
    e.ticks(2);
    EXPECT_EQ(e.console.label1, "  -25");
    EXPECT_EQ(e.console.label5, "  0,00");
    // The explicit '.' must win over the comma that the locale's formatting would give.
    const auto ranges = e.engine.calcoloportata(e.console, '.');
    EXPECT_EQ(ranges.estimated, "  59.3");
    EXPECT_EQ(ranges.detection, "  59.3");
    const std::string output = e.engine.target_beam_output_text('.');
    EXPECT_EQ(output.find(','), std::string::npos) << output;
    EXPECT_NE(output.find('.'), std::string::npos) << output;
}

}  // namespace
