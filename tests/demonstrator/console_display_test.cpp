#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/plain_number.h"
#include "demonstrator/engine/bearing_cells.h"
#include "tests/demonstrator/console_window_fixture.h"
#include "tests/forms/laid_out_text.h"

namespace {

using forms::Primitive;
using Ends = std::array<float, 4>;

// The x of the cursor the last tick drew: its one green line.
std::optional<float> cursor_x() {
    std::optional<float> x;
    for (const Primitive& p : forms::find_window("Form1")->canvas().recorded())
        if (p.kind == Primitive::Kind::Line && p.colour == common::palette::green) x = p.a;
    return x;
}

// A tick draws every cell from the values the tick before computed, the
// bar in yellow from the base up to 1500·v + 60, then the ground (the cursor
// on the pointed cell) from 1500·v + 59 up to 1000; the engine then computes
// anew.
TEST_F(ConsoleTest, ATickDrawsThePreviousTicksValuesThenComputes) {
    started();
    run("choose Form1.Combo5 75\ntick Form1.Timer2 50\nmark Form1\n");
    const auto& engine = window().engine();
    const std::vector<float> before(engine.video().begin(), engine.video().end());
    const int pointed = engine.puntamento();
    run("tick Form1.Timer2\n");
    const auto& drawn = window().canvas().recorded();
    ASSERT_EQ(drawn.size(), 2u * demonstrator::kCells);
    for (int i = 0; i < demonstrator::kCells; ++i) {
        const Primitive& bar = drawn[2 * static_cast<std::size_t>(i)];
        const Primitive& above = drawn[2 * static_cast<std::size_t>(i) + 1];
        const float x = static_cast<float>(692 + 36.5 * i);
        const float v = before[static_cast<std::size_t>(i)];
        EXPECT_EQ(bar.colour, common::palette::yellow);
        EXPECT_EQ(Ends({bar.a, bar.b, bar.c, bar.d}), Ends({x, 4500, x, 1500 * v + 60})) << i;
        EXPECT_EQ(above.colour, i == pointed ? common::palette::green : common::palette::dark_green) << i;
        EXPECT_EQ(Ends({above.a, above.b, above.c, above.d}), Ends({x, 1500 * v + 59, x, 1000})) << i;
    }
    EXPECT_NE(std::vector<float>(engine.video().begin(), engine.video().end()), before);
    EXPECT_LT(before[204], 1.5f);  // the target's bar stands tall
}

TEST_F(ConsoleTest, TheFirstTickDrawsFullBarsAndTheNextAFlatDisplay) {
    start();
    run("tick Form1.Timer2\n");
    EXPECT_EQ(cursor_x(), 692.0f);
    EXPECT_EQ(print("Label5"), "  180,00");
    for (float v : window().engine().video()) ASSERT_EQ(v, 3.1f);
}

// The bar moves the cursor and the bearing read-out one tick late; a mouse
// press points the cell itself, so they follow at the next tick.
TEST_F(ConsoleTest, TheCursorAndTheBearingLagTheBarByOneTick) {
    started();
    run("tick Form1.Timer2\nscroll Form1.HScroll1 20\nmark Form1\ntick Form1.Timer2\n");
    EXPECT_EQ(cursor_x(), static_cast<float>(demonstrator::cell_x(144)));
    EXPECT_EQ(print("Label5"), "  0,00");
    run("mark Form1\ntick Form1.Timer2\n");
    EXPECT_EQ(cursor_x(), 1422.0f);
    EXPECT_EQ(print("Label5"), "  205,00");
    run("click Form1 2152 3000\nmark Form1\ntick Form1.Timer2\n");
    EXPECT_EQ(cursor_x(), 2152.0f);
    EXPECT_EQ(print("Label5"), "  230,00");
}

// Presses on the window's free area point the nearest cell within 16 to 272,
// whatever their height; the mask and the scale lines let presses through,
// the scale text and the frames keep theirs.
TEST_F(ConsoleTest, APressOnTheFreeAreaPointsTheCellUnderIt) {
    started();
    run("scroll Form1.VScroll2 2000\ntick Form1.Timer2\n");
    struct Case {
        const char* where;
        const char* cell;
    };
    constexpr std::array<Case, 8> cases{{
        {"1422 3000", "20"},
        {"1422 1200", "20"},
        {"700 3000", "16"},     // cell 0, held to 16
        {"11250 3000", "272"},  // cell 289, held to 272
        {"3000 4000", "63"},    // on the mask
        {"3310 5000", "72"},    // on the tick line under 270°
        {"100 3000", "144"},    // the timer strip's frame
        {"11300 3000", "144"},  // the simulator panel's frame
    }};
    for (const Case& c : cases) {
        run(std::string("scroll Form1.HScroll1 144\nclick Form1 ") + c.where + "\n");
        EXPECT_EQ(print("HScroll1.Value"), c.cell) << c.where;
    }
    run("scroll Form1.HScroll1 144\nclick Form1 3500 5450\n");  // on the scale text
    EXPECT_EQ(print("HScroll1.Value"), "144");
}

TEST_F(ConsoleTest, PressesAtTheExactHalvesRoundToTheEvenCell) {
    demonstrator::ConsoleWindow& console = started();
    struct Case {
        double x;
        int cell;
    };
    for (const Case& c : {Case{1805.25, 30}, Case{1841.75, 32}, Case{692 + 36.5 * 17.5, 18}}) {
        console.Form_MouseDown(1, 0, c.x, 0);
        EXPECT_EQ(console.engine().puntamento(), c.cell) << c.x;
        EXPECT_EQ(print("HScroll1.Value"), std::to_string(c.cell)) << c.x;
    }
}

// The threshold's mark by build: the masks run from the slider's value down
// to the base, the marker bar of neptira_b stands at |value − 4500| with its
// own height; each follows the slider at the next tick.
TEST_F(ConsoleTest, TheThresholdMarkOfEachBuild) {
    struct Case {
        const char* program;
        int value;
        const char* top;
        const char* height;
    };
    constexpr std::array<Case, 8> cases{{
        {"neptira", -1, "4500", "0"},
        {"neptira", 2000, "2000", "2500"},
        {"neptira_c", 0, "0", "4500"},
        {"neptira_d", 2250, "2250", "2250"},
        {"neptira_b", -1, "4500", "200"},
        {"neptira_b", 4500, "0", "200"},
        {"neptira_b", 2000, "2500", "200"},
        {"neptira_c", -1, "4500", "0"},
    }};
    for (const Case& c : cases) {
        start(c.program);
        EXPECT_EQ(print("Shape1.Top"), "4500") << c.program;
        EXPECT_EQ(print("Shape1.Height"), "200") << c.program;
        if (c.value >= 0) {
            run("scroll Form1.VScroll2 " + std::to_string(c.value) + "\n");
            EXPECT_EQ(print("Shape1.Top"), "4500") << c.program;  // the slider's own handler does nothing
        }
        run("tick Form1.Timer2\n");
        EXPECT_EQ(print("Shape1.Top"), c.top) << c.program << " " << c.value;
        EXPECT_EQ(print("Shape1.Height"), c.height) << c.program << " " << c.value;
    }
    start("vavodera");
    run("tick Form1.Timer2\n");
    EXPECT_TRUE(refused("print Form1.Shape1.Top"));
    EXPECT_TRUE(refused("print Form1.VScroll2.Value"));
}

// The reduced builds show the target beam's output in `Label14`: "Label14"
// before the first tick, near −1310 (the bias before any set) after it, near
// 1500 once a +20 dB target has settled at RC 0.1, near the noise at −20 dB.
TEST_F(ConsoleTest, TheReducedBuildsShowTheTargetBeamsOutput) {
    for (const char* program : {"neptira_b", "neptira_c", "neptira_d", "vavodera"}) {
        start(program);
        run("locale it_IT\n");
        EXPECT_EQ(print("Label14"), "Label14") << program;
        run("tick Form1.Timer2\n");
        const auto shown = [this] {
            const float output = window().engine().uscitefasci()[204];
            EXPECT_EQ(print("Label14"), common::plain_number_text(output, U','));
            return output;
        };
        EXPECT_NEAR(shown(), -1308, 2.5) << program;
        run("tick Form1.Timer1\ntick Form1.Timer2 300\n");
        EXPECT_NEAR(shown(), 1500, 100) << program;
        run("scroll Form1.VScroll1 40\ntick Form1.Timer2 300\n");
        EXPECT_NEAR(shown(), 200, 100) << program;
    }
    start("neptira");
    EXPECT_TRUE(refused("print Form1.Label14"));
    start("neptira_b");
    EXPECT_TRUE(refused("print Form1.Combo5"));
    EXPECT_EQ(print("Label8"), " NEPTIRA  2000");
}

// The bearing scale's marks stand under their tick lines in every build.
TEST_F(ConsoleTest, TheScaleMarksStandUnderTheirTicks) {
    for (const char* program : {"neptira", "vavodera"}) {
        start(program);
        const auto& scale = window().control<forms::Label>("Label4");
        const forms::TextMetrics metrics(scale.font());
        for (const auto& [tick, mark] : {std::pair{"Line3", "270°"}, std::pair{"Line4", "0°"}, std::pair{"Line5", "90°"}}) {
            const QWidget& line = window().control<QWidget>(tick);
            const double line_x = line.x() + line.width() / 2.0;
            EXPECT_NEAR(scale.x() + word_centre(metrics, scale.text(), QString::fromUtf8(mark)), line_x, 4)
                << program << " " << tick;
        }
    }
}

}  // namespace
