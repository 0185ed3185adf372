#include <QAbstractItemView>
#include <QApplication>
#include <array>
#include <string>
#include <vector>

#include "tests/demonstrator/console_window_fixture.h"
#include "tests/forms/control_pixels.h"

namespace {

constexpr const char* kCyan = "&H00FFFF00";
constexpr const char* kGrey = "&H00C0C0C0";
constexpr const char* kButtonFace = "&H8000000F";

TEST_F(ConsoleTest, TheClockShowsWholeMinutesAndTurnsRedFromTheFirst) {
    start();
    EXPECT_EQ(print("Label6"), "");
    struct Case {
        int tick;
        const char* text;
        const char* back;
    };
    constexpr std::array<Case, 5> cases{{{1, "   0'", "&H00FFFFFF"},
                                         {59, "   0'", "&H00FFFFFF"},
                                         {60, "   1'", "&H000000FF"},
                                         {119, "   1'", "&H000000FF"},
                                         {120, "   2'", "&H000000FF"}}};
    int ticks = 0;
    for (const Case& c : cases) {
        run("tick Form1.Timer1 " + std::to_string(c.tick - ticks) + "\n");
        ticks = c.tick;
        EXPECT_EQ(print("Label6"), c.text) << c.tick;
        EXPECT_EQ(print("Label6.BackColor"), c.back) << c.tick;
    }
}

// The first clock second applies the RC 0.1 set without touching the RC
// read-out or the list, points 0° and marks the audio pointing.
TEST_F(ConsoleTest, TheFirstClockSecondSetsTheStartingValues) {
    start();
    EXPECT_EQ(print("Command14.BackColor"), kGrey);
    run("tick Form1.Timer1\n");
    EXPECT_EQ(settings().alfa, 0.9985714);
    EXPECT_EQ(settings().guadagnovideo, 750);
    EXPECT_EQ(settings().fondo, 1200);
    EXPECT_EQ(print("Label3"), "   0,1");
    EXPECT_EQ(print("Combo2"), "");
    EXPECT_EQ(print("HScroll1.Value"), "144");
    EXPECT_EQ(print("Command14.BackColor"), kCyan);
    EXPECT_EQ(print("Frame6.BackColor"), kCyan);
}

TEST_F(ConsoleTest, EachIntegrationTimeShowsItsReadOutAndAppliesItsSet) {
    started();
    struct Case {
        const char* item;
        const char* read_out;
        double alfa;
        float gain, bias;
    };
    constexpr std::array<Case, 5> cases{{{"RC=0,2", "  0,2", 0.9992857, 1500, 2500},
                                         {"RC=0,4", "  0,4", 0.9996428, 3000, 5000},
                                         {"RC=0,8", "  0,8", 0.9998214, 6000, 10000},
                                         {"RC=1.6", "  1,6", 0.999910714, 12000, 20000},
                                         {"RC=0,1", "  0,1 ", 0.9985714, 750, 1200}}};
    for (const Case& c : cases) {
        run("focus Form1.Combo2\n");
        EXPECT_EQ(print("Frame6.BackColor"), kButtonFace);
        run(std::string("choose Form1.Combo2 ") + c.item + "\n");
        EXPECT_EQ(print("Label3"), c.read_out) << c.item;
        EXPECT_EQ(settings().alfa, c.alfa) << c.item;
        EXPECT_EQ(settings().guadagnovideo, c.gain) << c.item;
        EXPECT_EQ(settings().fondo, c.bias) << c.item;
        EXPECT_EQ(print("Frame6.BackColor"), kCyan) << c.item;  // the pointing bar has the focus again
    }
}

TEST_F(ConsoleTest, TheBiasSwitchExcludesAndRestoresTheBias) {
    start();
    run("tick Form1.Timer2\n");  // the read-out has made RC 0.1 already
    run("click Form1.Check3\n");
    EXPECT_EQ(print("Check3"), "&Fz escluso");
    EXPECT_EQ(print("Check3.BackColor"), kCyan);
    EXPECT_EQ(settings().fondo, 0);
    run("click Form1.Check3\n");
    EXPECT_EQ(print("Check3"), "&Fz ");
    EXPECT_EQ(print("Check3.BackColor"), kGrey);
    EXPECT_EQ(settings().fondo, 1200);

    run("tick Form1.Timer1\nchoose Form1.Combo2 RC=0,8\nclick Form1.Check3\n");
    EXPECT_EQ(settings().fondo, 0);
    run("click Form1.Check3\n");
    EXPECT_EQ(settings().fondo, 10000);
}

// Every choice of an integration time first releases the bias switch, so the
// new set's bias stands with the switch released, "RC=0,1" included.
TEST_F(ConsoleTest, AnIntegrationTimeChosenWhileTheBiasIsExcludedReleasesTheSwitchFirst) {
    started();
    for (const char* item : {"RC=0,4", "RC=0,1"}) {
        run("click Form1.Check3\n");
        ASSERT_EQ(settings().fondo, 0) << item;
        run(std::string("choose Form1.Combo2 ") + item + "\n");
        EXPECT_EQ(print("Check3.Value"), "0") << item;
        EXPECT_EQ(print("Check3"), "&Fz ") << item;
        EXPECT_EQ(settings().fondo, item == std::string("RC=0,4") ? 5000 : 1200) << item;
    }
}

// Each press of "G.video +" through the window, as a student's mouse makes
// it: the mouse up hands the focus to the pointing bar before the click.
TEST_F(ConsoleTest, ThreeGainPressesDivideByOnePointOneEachAndANewSetRestoresTheGain) {
    for (const char* program : {"neptira", "neptira_b"}) {
        started(program);
        run("click Form1.Command8\nclick Form1.Command8\nclick Form1.Command8\n");
        float expected = 750;
        for (int i = 0; i < 3; ++i) expected = static_cast<float>(expected / 1.1);
        EXPECT_EQ(settings().guadagnovideo, expected) << program;
        EXPECT_NEAR(expected, 563.5, 0.05);
        EXPECT_EQ(print("Command8.BackColor"), kCyan) << program;  // the click comes after the release
        EXPECT_TRUE(window().control<forms::ScrollBar>("HScroll1").hasFocus()) << program;
        run("click Form1.Command7\n");
        EXPECT_EQ(settings().guadagnovideo, static_cast<float>(expected * 1.1)) << program;
        run("choose Form1.Combo2 RC=0,1\n");
        EXPECT_EQ(settings().guadagnovideo, 750) << program;
    }
}

TEST_F(ConsoleTest, AGainButtonIsCyanWhilePressedAndGreyWithTheFocusBackOnItsRelease) {
    started();
    auto& button = window().control<forms::Button>("Command7");
    ASSERT_EQ(input.press_at(window(), *tools::UserInput::point_on(button), true), "");
    EXPECT_EQ(print("Command7.BackColor"), kCyan);
    const QPoint off(5, 5);  // released off the button: no click
    ASSERT_EQ(input.move_to(window(), off), "");
    ASSERT_EQ(input.press_at(window(), off, false), "");
    EXPECT_EQ(print("Command7.BackColor"), kGrey);
    EXPECT_TRUE(window().control<forms::ScrollBar>("HScroll1").hasFocus());
    EXPECT_EQ(settings().guadagnovideo, 750);

    run("click Form1.Command7\nfocus Form1.Command7\n");
    EXPECT_EQ(print("Command7.BackColor"), kCyan);
    run("key Form1.Command7 up 65\n");
    EXPECT_EQ(print("Command7.BackColor"), kGrey);
    EXPECT_TRUE(window().control<forms::ScrollBar>("HScroll1").hasFocus());
}

// On the green window a marked button is one flat colour, and the target S/N
// slider and the target list, whose colours nothing sets, show none of the
// window's green, in the full build and in the reduced one.
TEST_F(ConsoleTest, MarkedButtonsAreFlatAndUnmarkedControlsShowNoneOfTheWindowsGreen) {
    started();
    run("click Form1.Command8\n");
    const auto shown = [](const char* name) { return window().control<QWidget>(name).grab().toImage(); };
    EXPECT_EQ(flat_face(shown("Command8")), QColor(0, 255, 255));
    EXPECT_EQ(flat_face(shown("Command7")), QColor(0xC0, 0xC0, 0xC0));
    auto& list = window().control<forms::ComboBox>("Combo5");
    list.showPopup();
    QApplication::processEvents();
    for (const QImage& image : {shown("VScroll1"), shown("Combo5"), list.view()->window()->grab().toImage()})
        EXPECT_FALSE(has_greenish_pixel(image));
    list.hidePopup();
    start("neptira_b");
    EXPECT_FALSE(has_greenish_pixel(shown("VScroll1")));
}

TEST_F(ConsoleTest, CtrlWithTheRightArrowMovesThePointingBy20Cells) {
    started();
    run("key Form1.HScroll1 down 17 2\nkey Form1.HScroll1 down 39 2\n");
    EXPECT_EQ(print("HScroll1.Value"), "164");
    run("key Form1.HScroll1 up 17 0\nkey Form1.HScroll1 down 39 0\n");
    EXPECT_EQ(print("HScroll1.Value"), "165");
}

TEST_F(ConsoleTest, TheAudioMarkGoesGreyOnlyWhenThePointingLeavesItsGroupOfFourCells) {
    start();
    run("click Form1.Command14\nscroll Form1.HScroll1 3\n");  // the first change compares with 0
    EXPECT_EQ(print("Command14.BackColor"), kCyan);
    run("tick Form1.Timer1\n");
    struct Case {
        int value;
        const char* mark;
    };
    constexpr std::array<Case, 3> cases{{{147, kCyan}, {148, kGrey}, {151, kGrey}}};
    for (const Case& c : cases) {
        run("scroll Form1.HScroll1 " + std::to_string(c.value) + "\n");
        EXPECT_EQ(print("Command14.BackColor"), c.mark) << c.value;
    }
    run("click Form1.Command14\nscroll Form1.HScroll1 150\n");
    EXPECT_EQ(print("Command14.BackColor"), kCyan);
}

TEST_F(ConsoleTest, TheTargetSnrSliderSetsTwentyLessItsValue) {
    start();
    run("scroll Form1.VScroll1 25\n");
    EXPECT_EQ(window().engine().snrbersaglio(), -5);
    run("scroll Form1.VScroll1 0\n");
    EXPECT_EQ(window().engine().snrbersaglio(), 20);
}

// The switches run their procedures at once, in their order.
TEST_F(ConsoleTest, InterpolationTrackingAndScenarioSwitches) {
    started();
    run("choose Form1.Combo5 75\ntick Form1.Timer2 300\nscroll Form1.HScroll1 201\ntick Form1.Timer2\n");

    run("click Form1.Check2\n");
    EXPECT_EQ(print("Label1"), " nullo");
    EXPECT_EQ(print("Check2.BackColor"), kCyan);
    run("click Form1.Check2\ntick Form1.Timer2\n");
    EXPECT_EQ(print("Check2.BackColor"), kGrey);

    run("click Form1.Check1\n");  // the target's beam is the strongest within five cells
    EXPECT_EQ(print("HScroll1.Value"), "204");
    EXPECT_EQ(print("Check1.BackColor"), kCyan);
    run("click Form1.Check1\n");
    EXPECT_EQ(print("Check1.BackColor"), kGrey);

    EXPECT_EQ(print("Check5.BackColor"), kButtonFace);
    run("click Form1.Check5\n");
    EXPECT_EQ(print("Check5.BackColor"), kCyan);
    run("click Form1.Check5\n");
    EXPECT_EQ(print("Check5.BackColor"), kGrey);

    run("choose Form1.Combo2 RC=0,8\nclick Form1.Check4\n");
    EXPECT_EQ(print("Check4.BackColor"), "&H000000FF");
    EXPECT_EQ(settings().alfa, 0.9985714);
    EXPECT_EQ(settings().guadagnovideo, 750);
    EXPECT_EQ(print("Label3"), "  0,8");
    EXPECT_EQ(print("Combo2"), "RC=0,8");
    run("scroll Form1.HScroll1 144\ntick Form1.Timer2 2\n");
    EXPECT_FALSE(window().control<forms::ComboBox>("Combo2").isEnabled());
    EXPECT_TRUE(refused("choose Form1.Combo2 RC=0,4"));  // a disabled list takes no choice
    EXPECT_EQ(print("Label3"), "  0,8");
    EXPECT_EQ(print("Label1"), "   -25");  // the scenario's read-out on its quiet baseline
    run("click Form1.Check4\n");
    EXPECT_EQ(print("Check4.BackColor"), kGrey);
    run("tick Form1.Timer2\n");
    EXPECT_TRUE(window().control<forms::ComboBox>("Combo2").isEnabled());
    EXPECT_EQ(print("Label1").substr(0, 3), "  -");  // the correlator's read-out again
}

// "Calcolo" before any choice, in an Italian and an English locale, then a
// sea state chosen; the 60 s clock empties both read-outs. Before the first
// clock second the display is flat and the estimate −25 dB.
TEST_F(ConsoleTest, TheRangePanelInBothSeparatorsAndItsBlanking) {
    start();
    run("tick Form1.Timer2\n");
    ASSERT_EQ(window().engine().snrstimato(), -25);
    struct Case {
        const char* locale;
        const char* choice;
        const char* estimated;
        const char* detection;
    };
    constexpr std::array<Case, 3> cases{{{"it_IT", "", "  59,3", "  59,3"},
                                         {"en_US", "", "  59.3", "  59.3"},
                                         {"it_IT", "choose Form1.Combo3 1\n", "  26,8", "  26,8"}}};
    for (const Case& c : cases) {
        run(std::string("locale ") + c.locale + "\n" + c.choice + "click Form1.Command1\n");
        EXPECT_EQ(print("Label7"), c.estimated) << c.locale << c.choice;
        EXPECT_EQ(print("Label9"), c.detection) << c.locale << c.choice;
        EXPECT_EQ(print("Command1.BackColor"), kGrey);
    }
    run("tick Form1.Timer4\n");
    EXPECT_EQ(print("Label7"), "");
    EXPECT_EQ(print("Label9"), "");
    run("click Form1.Check4\nclick Form1.Command1\n");
    EXPECT_EQ(print("Label7"), "nulla");
    EXPECT_EQ(print("Label9"), "nulla");
}

TEST_F(ConsoleTest, TheRangeListsGiveThePointingFrameItsIdleColourBack) {
    started();
    run("focus Form1.Combo1\n");
    EXPECT_EQ(print("Frame6.BackColor"), kButtonFace);
    run("choose Form1.Combo1 20\n");
    EXPECT_EQ(print("Frame6.BackColor"), kCyan);
    run("choose Form1.Combo4 Sf/C\n");  // the focus goes back to the bar, then the frame turns idle
    EXPECT_EQ(print("Frame6.BackColor"), kButtonFace);
}


// The pointing bar holds the focus when the window opens, and Tab held down
// walks the controls in their order round to it again (a Tab let go on a gain
// button would raise its key up, which hands the focus back to the bar); a build without the threshold
// slider and the target list leaves them out.
TEST_F(ConsoleTest, TabWalksTheControlsFromThePointingBar) {
    const std::vector<std::string> full{"HScroll1", "Command7", "Command8", "Check1",   "Command14", "Check2",
                                        "Check4",   "Combo2",   "Combo1",   "Combo3",   "Combo4",    "Command1",
                                        "Check3",   "Check5",   "VScroll1", "VScroll2", "Combo5",    "HScroll1"};
    std::vector<std::string> reduced = full;
    std::erase_if(reduced, [](const std::string& name) { return name == "VScroll2" || name == "Combo5"; });
    for (const auto& [program, order] : {std::pair{"neptira", full}, std::pair{"vavodera", reduced}}) {
        start(program);
        std::vector<std::string> walked{focused_control()};
        while (walked.size() < order.size()) {
            ASSERT_EQ(input.key(*QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), true), "");
            walked.push_back(focused_control());
        }
        EXPECT_EQ(walked, order) << program;
    }
}

}  // namespace
