/*
 * Drives the Doppler-shift window Form7 and the reflection-distance window Form8 through text
 * scripts run by the DriverTest fixture. It then checks the printed result label and the
 * primitives each canvas recorded. A script types or pastes the two fields, clicks Command1 and
 * prints Label3, while the canvas command reports the recorded primitives grouped by kind and
 * colour with a count. Runs in one test act on the windows left open by earlier runs, so a
 * calculation that produces nothing shows up as the previous result staying in place.
 */
#include <QPushButton>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "forms/windows.h"
#include "tests/driver_fixture.h"

namespace {

using DopplerWindows = DriverTest;

// Collects the blue points, the result curve, in the order they were recorded, ignoring the
// frame's black points and lines.
std::vector<forms::Primitive> curve_points(const char* form) {
    std::vector<forms::Primitive> out;
    for (const forms::Primitive& p : forms::find_window(form)->canvas().recorded())
        if (p.kind == forms::Primitive::Kind::Point && p.colour == common::palette::blue) out.push_back(p);
    return out;
}

// Checks all four coordinates of every recorded primitive of any kind, so a point that overflowed
// while being drawn would show up here.
bool every_coordinate_finite(const char* form) {
    const auto& recorded = forms::find_window(form)->canvas().recorded();
    return std::all_of(recorded.begin(), recorded.end(), [](const forms::Primitive& p) {
        return std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c) && std::isfinite(p.d);
    });
}

// Both fields typed, "Calcolo" pressed, the result printed.
std::string calculation(const std::string& form, const std::string& text1, const std::string& text2,
                        const std::string& how = "type") {
    // The `how` argument chooses "type" or "paste". Typed text is filtered to the allowed
    // characters, as the last test shows, so inputs such as 1e300 must be pasted to reach the
    // field whole.
    return how + " " + form + ".Text1 " + text1 + "\n" + how + " " + form + ".Text2 " + text2 + "\nclick " + form +
           ".Command1\nprint " + form + ".Label3\n";
}

TEST_F(DopplerWindows, DopplerShiftInWholeHertz) {
    run("program ondavera\nlocale it_IT\nopen Form7\n");
    // With nothing typed, the fields keep their initial "1" and "1", and 0.69 is shown rounded as
    // 1.
    EXPECT_EQ(run("click Form7.Command1\nprint Form7.Label3\n"), "Form7.Label3=«1»\n");
    struct Case {
        const char *f, *v, *shown;
    };
    // An empty speed prints the same empty text that a zero speed gives in the formula tests.
    for (const Case& c : {Case{"10", "15", "104"}, Case{"0", "15", ""}, Case{"1", "-10", "-7"}, Case{"10", "", ""}})
        EXPECT_EQ(run(calculation("Form7", c.f, c.v, "paste")), std::string("Form7.Label3=«") + c.shown + "»\n")
            << c.f << " " << c.v;
}

TEST_F(DopplerWindows, DopplerCurveAcrossTheHalfPanel) {
    run("program ondavera\nopen Form7\n" + calculation("Form7", "10", "15"));
    // Each line gives a primitive kind, a colour and how many were recorded.
    EXPECT_EQ(run("canvas Form7\n"),
              "Form7.canvas point &H00000000 6615\n"
              "Form7.canvas point &H00FF0000 100000\n"
              "Form7.canvas line &H00000000 2\n");
    const auto curve = curve_points("Form7");
    EXPECT_EQ(curve.front().a, 500.f);
    EXPECT_EQ(curve.front().b, 8240.f);
    // The test maps a frequency f to x = 500 + 32.2·f and its shift to y = 8240 − 0.448·shift,
    // here with the speed 15 and the factor 0.69.
    EXPECT_EQ(curve.back().a, static_cast<float>(500 + 32.2 * 99.99900000011343));
    EXPECT_EQ(curve.back().b, static_cast<float>(8240 - 0.448 * (99.99900000011343 * (15 * 0.69))));
}

TEST_F(DopplerWindows, DopplerCurveHeldAtTheTopAndFreeBelowTheAxis) {
    run("program ondavera\nopen Form7\n" + calculation("Form7", "1", "1000"));
    const auto curve = curve_points("Form7");
    // On that y scale, 6000 is where 8240 − 0.448·shift meets a shift of 5000, because 2240/0.448
    // = 5000. Points above that are held at 6000.
    const auto first_held = std::find_if(curve.begin(), curve.end(), [](const auto& p) { return p.b == 6000.f; });
    ASSERT_NE(first_held, curve.end());
    // Converting x back to a frequency should land on 7.247, where the formula test puts the 5000
    // crossing at 1000 knots.
    EXPECT_NEAR((first_held->a - 500) / 32.2, 7.247, 0.0005);
    EXPECT_TRUE(std::all_of(first_held, curve.end(), [](const auto& p) { return p.b == 6000.f; }));

    run(calculation("Form7", "1", "-10"));
    const auto below = curve_points("Form7");
    // A negative speed gives a negative shift, so y grows past 8240 with no hold applied.
    EXPECT_GT(below.back().b, 8240.f);
    // The curve follows the speed alone: at a speed of 0 it lies on the axis.
    run(calculation("Form7", "10", "0"));
    const auto flat = curve_points("Form7");
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](const auto& p) { return p.b == 8240.f; }));
}

// A shift past the range of a double leaves the result and draws only the
// frame; a curve that leaves single precision loses those points.
TEST_F(DopplerWindows, DopplerHugeInputsStopTheCalculation) {
    run("program ondavera\nopen Form7\n" + calculation("Form7", "10", "15"));
    // 1e300·1e300 overflows, so the label keeps "104" and the canvas keeps only its frame, with no
    // blue points.
    EXPECT_EQ(run(calculation("Form7", "1e300", "1e300", "paste")), "Form7.Label3=«104»\n");
    EXPECT_EQ(run("canvas Form7\n"), "Form7.canvas point &H00000000 6615\nForm7.canvas line &H00000000 2\n");
    // The shift here is 1e-300·-1e300·0.69 = -0.69, shown as -1. The curve's y values leave single
    // precision, and the test expects just one point to survive.
    EXPECT_EQ(run(calculation("Form7", "1e-300", "-1e300", "paste")), "Form7.Label3=«-1»\n");
    EXPECT_TRUE(every_coordinate_finite("Form7"));
    EXPECT_EQ(curve_points("Form7").size(), 1u);
}

TEST_F(DopplerWindows, DistanceAsAWholeNumberOfMetres) {
    run("program ondavera\nlocale it_IT\nopen Form8\n");
    // The initial fields give 2/tan(1°) ≈ 114.6, shown as 114.
    EXPECT_EQ(run("click Form8.Command1\nprint Form8.Label3\n"), "Form8.Label3=«114»\n");
    struct Case {
        const char *h, *b, *shown;
    };
    for (const Case& c : {Case{"1000", "7", "16288"}, Case{"1", "60", "1"}, Case{"1000", "-7", "-16289"},
                          Case{"0", "7", "0"}})
        EXPECT_EQ(run(calculation("Form8", c.h, c.b)), std::string("Form8.Label3=«") + c.shown + "»\n") << c.h << " " << c.b;
}

TEST_F(DopplerWindows, DistanceCurveHeldAt100Km) {
    run("program ondavera\nopen Form8\n" + calculation("Form8", "1000", "7"));
    EXPECT_EQ(run("canvas Form8\n"),
              "Form8.canvas point &H00000000 6615\n"
              "Form8.canvas point &H00FF0000 4901\n"
              "Form8.canvas line &H00000000 2\n");
    const auto curve = curve_points("Form8");
    // The test maps an angle to x = 500 + 64.4·angle, so the first point sits at 1° and the last
    // at 50°, and the first point is held at 6000.
    EXPECT_EQ(curve.front().a, static_cast<float>(500 + 64.4));
    EXPECT_EQ(curve.front().b, 6000.f);
    const auto first_free = std::find_if(curve.begin(), curve.end(), [](const auto& p) { return p.b != 6000.f; });
    ASSERT_NE(first_free, curve.end());
    // The hold ends near 1.15°, where the formula test puts the distance at 1000 m dropping below
    // 100000.
    EXPECT_NEAR((first_free->a - 500) / 64.4, 1.15, 0.001);
    EXPECT_NEAR((curve.back().a - 500) / 64.4, 50, 1e-6);

    run(calculation("Form8", "-1000", "7"));
    const auto below = curve_points("Form8");
    // A negative depth gives negative distances, so every point lies past 8240.
    EXPECT_TRUE(std::all_of(below.begin(), below.end(), [](const auto& p) { return p.b > 8240.f; }));
}

// An angle whose tangent is 0 has no distance: the curve is drawn and the
// result stays as it was. So does a depth past the range of a double.
TEST_F(DopplerWindows, DistanceWithoutAnAngleLeavesTheResult) {
    run("program ondavera\nopen Form8\n" + calculation("Form8", "1000", "7"));
    // A zero angle changes neither the label nor the curve: the curve still has all 4901 points,
    // so it depends on the depth alone.
    EXPECT_EQ(run(calculation("Form8", "1000", "0")), "Form8.Label3=«16288»\n");
    EXPECT_EQ(curve_points("Form8").size(), 4901u);
    EXPECT_EQ(run(calculation("Form8", "1000", "", "paste")), "Form8.Label3=«16288»\n");
    // A pasted -1e999 reads past the range of a double, and the doubled depth then overflows. The
    // label stays as it was, and none of the curve's points are kept.
    EXPECT_EQ(run(calculation("Form8", "-1e999", "7", "paste")), "Form8.Label3=«16288»\n");
    EXPECT_TRUE(every_coordinate_finite("Form8"));
    EXPECT_EQ(curve_points("Form8").size(), 0u);
}

TEST_F(DopplerWindows, OpenFromTheSelectorWithTheirFrameOnly) {
    // Form1.Picture2 opens the selector Form13, whose Command6 and Command7 buttons open Form7 and
    // Form8.
    run("program ondavera\nclick Form1.Picture2\nclick Form13.Command6\nclick Form13.Command7\n");
    EXPECT_EQ(run("print Form7\nprint Form7.Text1\nprint Form7.Text2\nprint Form7.Label3\nprint Form7.Label9\n"
                  "print Form8\nprint Form8.Text1\nprint Form8.Text2\nprint Form8.Label3\nprint Form8.Label15\n"
                  "canvas Form7\ncanvas Form8\n"),
              "Form7=«Calcolo della frequenza doppler»\nForm7.Text1=«1»\nForm7.Text2=«1»\nForm7.Label3=«»\n"
              "Form7.Label9=«Esempio di calcolo:           Per F= 10 KHz                     V = 15nodi"
              "                          Si ha   F.doppler = 104 Hz»\n"
              "Form8=«Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo»\n"
              "Form8.Text1=«1»\nForm8.Text2=«1»\nForm8.Label3=«»\n"
              "Form8.Label15=«Esempio di calcolo:           Per h = 1000 m e  b = 7°"
              "                                               Si ha: d =    16288 m»\n"
              "Form7.canvas point &H00000000 6615\nForm7.canvas line &H00000000 2\n"
              "Form8.canvas point &H00000000 6615\nForm8.canvas line &H00000000 2\n");
    // Form7 opens with the focus on its first field, while Form8 opens with it on its Calcolo
    // button.
    EXPECT_EQ(forms::find_window("Form7")->focusWidget(), &forms::find_window("Form7")->control<QLineEdit>("Text1"));
    EXPECT_EQ(forms::find_window("Form8")->focusWidget(), &forms::find_window("Form8")->control<QPushButton>("Command1"));
}

TEST_F(DopplerWindows, FieldsTakeOnlyTheSuiteDigits) {
    // Typing drops letters and commas but keeps signs and a point, so "a-1,5e" becomes "-15" and
    // "+2 x.5" becomes "+2.5".
    run("program ondavera\nopen Form7\nopen Form8\ntype Form7.Text2 a-1,5e\ntype Form8.Text1 +2 x.5\n");
    EXPECT_EQ(run("print Form7.Text2\nprint Form8.Text1\n"), "Form7.Text2=«-15»\nForm8.Text1=«+2.5»\n");
}

}  // namespace
