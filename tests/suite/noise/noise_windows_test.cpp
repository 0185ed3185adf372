/*
 * Drives the sea-noise window Form2, the ship-noise window Form3 and their graph windows Form10
 * and Form11 through DriverTest scripts. It checks the levels printed in each locale, what happens
 * when the list text matches no row or the frequency is out of range, the initial texts and focus,
 * and the recorded curves. expect_results types a frequency, edits the list's text, clicks Calcolo
 * and compares Label3, one case at a time. The graph tests compare the canvas summary and, through
 * points_of, individual points of a chosen colour against levels worked out in the test.
 */
#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "forms/windows.h"
#include "tests/driver_fixture.h"

namespace {

// One calculator input: the frequency text, the list text, and the Label3 text expected after
// Calcolo.
struct Case {
    const char* frequency;
    const char* choice;
    const char* shown;
};

class NoiseWindows : public DriverTest {
protected:
    // Types each frequency and list text into a calculator, presses "Calcolo"
    // and compares the result.
    void expect_results(const std::string& form, std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(run("type " + form + ".Text1 " + c.frequency + "\nedit " + form + ".Combo1 " + c.choice +
                          "\nclick " + form + ".Command1\nprint " + form + ".Label3\n"),
                      form + ".Label3=«" + c.shown + "»\n")
                << c.frequency << " " << c.choice;
    }
};

TEST_F(NoiseWindows, SeaNoiseWorkedValues) {
    run("program ondavera\nlocale en_US\nopen Form2\n");
    expect_results("Form2",
                   {{"10", "SS=2", "45.2"}, {"1", "SS=1", "55."}, {"2", "SS=1", "50."}, {"0.5", "SS=6", "75."},
                    {"1000000", "SS=0", "-55.5"}, {"1", "SS=1/2", "50.3"}, {"1", "SS=4", "66.6"}});
    run("locale it_IT\n");
    // Only the separator follows the locale: it_IT prints a comma.
    expect_results("Form2", {{"10", "SS=2", "45,2"}});
}

TEST_F(NoiseWindows, ShipNoiseWorkedValues) {
    run("program ondavera\nlocale en_US\nopen Form3\n");
    expect_results("Form3",
                   {{"1", "10 nodi", "127.5"}, {"100", "25 nodi", "107.1"}, {"2", "20 nodi", "138.7"},
                    {"10", "15 nodi", "115.8"}});
}

TEST_F(NoiseWindows, AListTextThatMatchesNoRowShowsALoneSeparator) {
    run("program ondavera\nlocale it_IT\nopen Form2\nopen Form3\n");
    // The match is exact, so a different case or a trailing space finds no row. The label then
    // holds only the locale's separator.
    expect_results("Form2", {{"10", "SS=3", ","}, {"10", "ss=2", ","}, {"10", "SS=2 ", ","}});
    expect_results("Form3", {{"10", "15 Nodi", ","}});
}

// A frequency of 0 or below, or one whose level cannot be worked out, leaves
// the result as it was: empty at first, the last level afterwards.
TEST_F(NoiseWindows, FrequenciesOutsideTheDomainLeaveTheResult) {
    run("program ondavera\nlocale en_US\nopen Form2\nopen Form3\n");
    expect_results("Form2", {{"0", "SS=2", ""}, {"10", "SS=2", "45.2"}, {"0", "SS=2", "45.2"}, {"-5", "SS=2", "45.2"}});
    // Form3 also keeps its level when the frequency is 0 and the list text is one of Form2's rows.
    expect_results("Form3", {{"-1", "10 nodi", ""}, {"1", "10 nodi", "127.5"}, {"0", "SS=3", "127.5"}});
    // Pasted past the range of a double, the frequency reads as the largest
    // double: the sea level is still a number, the ship's power overflows.
    EXPECT_EQ(run("paste Form3.Text1 1e999\nclick Form3.Command1\nprint Form3.Label3\n"), "Form3.Label3=«127.5»\n");
    // A tiny positive frequency, 1e-300, leaves the ship result as well.
    EXPECT_EQ(run("paste Form3.Text1 0.0000000001e-290\nclick Form3.Command1\nprint Form3.Label3\n"), "Form3.Label3=«127.5»\n");
    const std::string sea = run("paste Form2.Text1 1e999\nclick Form2.Command1\nprint Form2.Label3\n");
    EXPECT_EQ(sea.find("nan"), std::string::npos);
    EXPECT_EQ(sea.find("inf"), std::string::npos);
    // log2 of the largest double is just under 1024. So at SS=2, which the earlier cases left in
    // the list, the level is about 55 − 5·1024 + a few dB, which begins with -50.
    EXPECT_EQ(sea.rfind("Form2.Label3=«-50", 0), 0u) << sea;
}

TEST_F(NoiseWindows, OpenFromTheSelectorWithTheirInitialTextsAndFocus) {
    // The selector's Command1 and Command2 open Form2 and Form3.
    run("program ondavera\nclick Form1.Picture2\nclick Form13.Command1\nclick Form13.Command2\n");
    EXPECT_EQ(run("print Form2\nprint Form2.Text1\nprint Form2.Combo1\nprint Form2.Label3\nprint Form2.Label7\n"
                  "print Form3\nprint Form3.Text1\nprint Form3.Combo1\nprint Form3.Label3\n"),
              "Form2=«Calcolo del rumore spettrale del mare»\nForm2.Text1=«1»\nForm2.Combo1=«SS=0»\nForm2.Label3=«»\n"
              "Form2.Label7=«Esempio di calcolo:           Per F= 10 KHz e SS = 2                                    "
              "             Si ha NL = 45.2 dB/microPa/radice di Hz»\n"
              "Form3=«Calcolo del rumore spettrale irradiato da un C.T.»\nForm3.Text1=«1»\nForm3.Combo1=«10 nodi»\n"
              "Form3.Label3=«»\n");
    EXPECT_EQ(forms::find_window("Form2")->focusWidget(), &forms::find_window("Form2")->control<QComboBox>("Combo1"));
    EXPECT_EQ(forms::find_window("Form3")->focusWidget(), &forms::find_window("Form3")->control<QPushButton>("Command1"));
    // Form2's six rows match the six sea states the glossary lists, and Form3 has four rows.
    EXPECT_EQ(forms::find_window("Form2")->control<QComboBox>("Combo1").count(), 6);
    EXPECT_EQ(forms::find_window("Form3")->control<QComboBox>("Combo1").count(), 4);
}

TEST_F(NoiseWindows, GraficiOpensTheSeaNoiseCurves) {
    // Command2 is clicked twice, yet the summary still shows one curve per colour.
    run("program ondavera\nopen Form2\nclick Form2.Command2\nclick Form2.Command2\n");
    EXPECT_EQ(run("print Form10\ncanvas Form10\n"),
              "Form10=«Grafici del livello spettrale del rumore del mare»\n"
              "Form10.canvas point &H00000000 107964\n"  // SS=4, the frame's 8,064 dots
              "Form10.canvas point &H000000FF 99900\n"
              "Form10.canvas point &H0000FF00 99900\n"
              "Form10.canvas point &H0000FFFF 99900\n"
              "Form10.canvas point &H00FF0000 99900\n"
              "Form10.canvas point &H00FFFFFF 99900\n"
              "Form10.canvas line &H00000000 2\n");
}

TEST_F(NoiseWindows, GraficiOpensTheShipNoiseCurves) {
    run("program ondavera\nopen Form3\nclick Form3.Command2\n");
    EXPECT_EQ(run("print Form11\ncanvas Form11\n"),
              "Form11=«Grafici dell'andamento spettrale del rumore emesso da un C.T.»\n"
              "Form11.canvas point &H00000000 8064\n"
              "Form11.canvas point &H000000FF 99900\n"
              "Form11.canvas point &H0000FF00 99900\n"
              "Form11.canvas point &H0000FFFF 99900\n"
              "Form11.canvas point &H00FF0000 99900\n"
              "Form11.canvas line &H00000000 2\n");
}

// The points of one colour, in the order drawn.
std::vector<forms::Primitive> points_of(const char* form, common::Colour colour) {
    // Works like curve_points in the Doppler tests, but for any colour.
    std::vector<forms::Primitive> out;
    for (const forms::Primitive& p : forms::find_window(form)->canvas().recorded())
        if (p.kind == forms::Primitive::Kind::Point && p.colour == colour) out.push_back(p);
    return out;
}

TEST_F(NoiseWindows, SeaNoiseCurvesPassThroughTheirLevels) {
    run("program ondavera\nopen Form10\n");
    const auto ss6 = points_of("Form10", common::palette::white);
    // The white curve is SS=6. Its first point starts at x = 400.
    EXPECT_EQ(ss6.front().a, 400.f);
    EXPECT_NEAR(ss6.front().b, 1057, 0.5);
    const auto ss1 = points_of("Form10", common::palette::green);
    // Takes the point whose x is nearest 3466.7, the position this test treats as 1 kHz.
    const auto at_1khz = std::min_element(ss1.begin(), ss1.end(), [](const auto& p, const auto& q) {
        return std::fabs(p.a - 3466.7f) < std::fabs(q.a - 3466.7f);
    });
    EXPECT_NEAR(at_1khz->b, 3080, 0.1);
    const auto ss0 = points_of("Form10", common::palette::red);
    EXPECT_NEAR(ss0.back().a, 9600.1, 0.1);
    // The last red, SS=0, point lies at y = 6600 − 64 times the level at 99.999, which is 55 −
    // 5·log2(f) − 10.8.
    EXPECT_NEAR(ss0.back().b, 6600 - 64 * (55 - 5 * std::log2(99.999) - 10.8), 0.01);
}

TEST_F(NoiseWindows, ShipNoiseCurvesUseTheirOwnSlope) {
    run("program ondavera\nopen Form11\n");
    EXPECT_NEAR(points_of("Form11", common::palette::blue).front().b, 1046.5, 0.05);
    EXPECT_NEAR(points_of("Form11", common::palette::red).back().b, 3937.4, 0.05);
}

TEST_F(NoiseWindows, CurvesComeBackWholeOnEveryRepaint) {
    run("program ondavera\nopen Form11\npaint Form11\n");
    // Opening draws the curves and the paint draws them again, so the recording holds two full
    // yellow curves.
    EXPECT_EQ(points_of("Form11", common::palette::yellow).size(), 2u * 99900u);
}

}  // namespace

// The separator of a locale outside Latin-1 (Arabic: U+066B) shows whole.
TEST_F(NoiseWindows, AnArabicLocaleShowsItsOwnSeparator) {
    // With the initial frequency 1 and SS=0, the level is 55 − 10.8 = 44.2. Only the separator,
    // which lies outside Latin-1, changes.
    EXPECT_EQ(run("program ondavera\nlocale ar_EG\nopen Form2\nclick Form2.Command1\nprint Form2.Label3\n"),
              "Form2.Label3=«44\u066B2»\n");
}
