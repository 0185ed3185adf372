#include <cmath>
#include <string>
#include <vector>

#include "forms/windows.h"
#include "tests/demos/window_recording.h"
#include "tests/driver_fixture.h"

namespace {

class ArrayDirectivityWindow : public DriverTest {
protected:
    // "CALCOLO" with the list's text set as the user left it.
    std::vector<forms::Primitive> calcolo_with(const std::string& list_text) {
        forms::find_window("Form1")->control<forms::ComboBox>("Combo1").setEditText(QString::fromStdString(list_text));
        run("click Form1.Command1\n");
        return circles_of("Form1");
    }
};

constexpr const char* kRingedFrame =
    "Form1.canvas point &H00000000 660014\n"
    "Form1.canvas line &H00000000 37\n"
    "Form1.canvas line &H000000FF 2\n";

TEST_F(ArrayDirectivityWindow, StartsOnItsFrameAndCalcoloAddsTheSweep) {
    EXPECT_EQ(run("program arraydir\nprint Form1\nprint Form1.Combo1\nprint Form1.Label2\ncanvas Form1\n"),
              std::string("Form1=«Form1»\nForm1.Combo1=«n° IDROFONI»\n"
                          "Form1.Label2=« DIRETTIVITA' DELLE BASI IDROFONICHE»\n") +
                  kRingedFrame);
    EXPECT_TRUE(forms::find_window("Form1")->control<forms::ComboBox>("Combo1").hasFocus());
    EXPECT_EQ(run("choose Form1.Combo1 8 IDROFONI\nclick Form1.Command1\ncanvas Form1\n"),
              std::string(kRingedFrame) + "Form1.canvas circle &H000000FF 18001\n");
    // A repaint draws the frame again and nothing of the pattern.
    EXPECT_EQ(run("mark Form1\npaint Form1\ncanvas Form1\n"), kRingedFrame);
}

// Every item and any other text: 18,001 red circles of radius 20, the main
// lobe straight up at full radius, none below the horizontal axis (single
// precision puts the end circles at y 4000.0002), all at finite places.
TEST_F(ArrayDirectivityWindow, EveryTextPlotsItsPatternOverTheUpperHalf) {
    run("program arraydir\n");
    const std::vector<std::string> texts{"2 IDROFONI", "4 IDROFONI", "8 IDROFONI", "16 IDROFONI", "32 IDROFONI",
                                         "n° IDROFONI", "", "2 IDROFONI ", std::string(200000, '8'),
                                         "\t\x01\xc3\xbf nan -1e999", "1e308 IDROFONI"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        const std::vector<forms::Primitive> circles = calcolo_with(text);
        ASSERT_EQ(circles.size(), 18001u);
        EXPECT_TRUE(drawn_at_finite_places("Form1"));
        for (const forms::Primitive& c : circles) {
            ASSERT_EQ(c.c, 20);
            ASSERT_EQ(c.colour, 0x0000FFu);
            ASSERT_LE(c.b, 4001);
        }
        EXPECT_NEAR(circles[9000].a, 6000, 1);
        EXPECT_NEAR(circles[9000].b, 1000, 1);
    }
}

// The ends of the sweep on the horizontal axis, at 3000·D from the centre.
TEST_F(ArrayDirectivityWindow, TheEndsOfTheSmallBasesLieOnTheAxis) {
    run("program arraydir\n");
    for (const auto& [item, d] : {std::pair{"2 IDROFONI", 0.967}, {"4 IDROFONI", 0.541}}) {
        SCOPED_TRACE(item);
        run(std::string("choose Form1.Combo1 ") + item + "\nclick Form1.Command1\n");
        const std::vector<forms::Primitive> circles = circles_of("Form1");
        EXPECT_NEAR((6000 - circles.front().a) / 3000, d, 0.0005);
        EXPECT_NEAR((circles.back().a - 6000) / 3000, d, 0.0005);
        EXPECT_NEAR(circles.front().b, 4000, 0.001);
        EXPECT_NEAR(circles.back().b, 4000, 0.001);
    }
}

// A text matching no item plots the pattern of 16 hydrophones, circle for
// circle; pressing twice gives the same picture.
TEST_F(ArrayDirectivityWindow, OtherTextsPlotThePatternOfSixteen) {
    run("program arraydir\n");
    const std::vector<forms::Primitive> sixteen = calcolo_with("16 IDROFONI");
    for (const std::string& text : {std::string("16 IDROFONI"), std::string("n° IDROFONI"), std::string(""),
                                    std::string("16 idrofoni"), std::string(" 16 IDROFONI")}) {
        const std::vector<forms::Primitive> circles = calcolo_with(text);
        ASSERT_EQ(circles.size(), sixteen.size()) << text;
        for (std::size_t i = 0; i < circles.size(); ++i) {
            ASSERT_EQ(circles[i].a, sixteen[i].a) << text << " " << i;
            ASSERT_EQ(circles[i].b, sixteen[i].b) << text << " " << i;
        }
    }
    EXPECT_NE(calcolo_with("32 IDROFONI")[9100].b, sixteen[9100].b);
}

}  // namespace
