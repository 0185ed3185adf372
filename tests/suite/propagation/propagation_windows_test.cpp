/*
 * Tests the propagation-loss window Form4 and its graph window Form14 by running driver scripts
 * through the fixture's run. The tests cover opening the windows from the selector, worked
 * spreading and absorption losses in two locales, law texts that are not in the list, and inputs
 * outside the formulas' domain. They also check the reference curves on Form14. expect_results
 * turns each Case into a paste-click-print script and compares the two printed labels. drawn
 * filters the primitives recorded on a canvas by kind and colour.
 */
#include <QComboBox>
#include <cmath>

#include "common/propagation.h"
#include "common/stepped_loop.h"
#include "forms/windows.h"
#include "tests/driver_fixture.h"

namespace {

using forms::Primitive;

// One calculation: the texts pasted into Form4's frequency, range and law fields, and the texts
// Label3 and Label9 must then show.
struct Case {
    const char* frequency;
    const char* range;
    const char* law;
    const char* spreading;
    const char* absorption;
};

class PropagationWindows : public DriverTest {
protected:
    // Cases run in order on the same open window, so a case that leaves the labels untouched
    // expects whatever the previous case showed.
    void expect_results(std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(run(std::string("paste Form4.Text1 ") + c.frequency + "\npaste Form4.Text2 " + c.range +
                          "\npaste Form4.Combo1 " + c.law + "\nclick Form4.Command1\nprint Form4.Label3\nprint Form4.Label9\n"),
                      std::string("Form4.Label3=«") + c.spreading + "»\nForm4.Label9=«" + c.absorption + "»\n")
                << c.frequency << " " << c.range << " " << c.law;
    }

    // The canvas keeps every paint recorded so far, so a count taken after a repaint includes the
    // earlier figure too.
    static std::vector<Primitive> drawn(const char* form, Primitive::Kind kind, common::Colour colour) {
        std::vector<Primitive> found;
        for (const Primitive& p : forms::find_window(form)->canvas().recorded())
            if (p.kind == kind && p.colour == colour) found.push_back(p);
        return found;
    }
};

TEST_F(PropagationWindows, OpenFromTheSelectorWithTheirTexts) {
    // Form1.Picture2 leads to Form13, whose Command3 opens Form4.
    run("program ondavera\nclick Form1.Picture2\nclick Form13.Command3\n");
    EXPECT_EQ(run("print Form4\nprint Form4.Text1\nprint Form4.Text2\nprint Form4.Combo1\nprint Form4.Label3\n"
                  "print Form4.Label4\nprint Form4.Label10\n"),
              "Form4=«Calcolo delle perdite per propagazione»\nForm4.Text1=«1»\nForm4.Text2=«1»\n"
              "Form4.Combo1=«Sferica»\nForm4.Label3=«»\n"
              "Form4.Label4=«TL :      Attenuazione  per divergenza in dB »\n"
              "Form4.Label10=«Esempio di calcolo:" + std::string(11, ' ') + "Per F = 10 KHz ; R = 20 Km ; Prop. =   Sferica" +
                  std::string(65, ' ') + "Si ha:" + std::string(31, ' ') +
                  "ATT. per div. = 86 dB  ATT.per ass. = 21.6 dB»\n");
    forms::Form* form = forms::find_window("Form4");
    // Focus starts on the law combo, which holds two laws.
    EXPECT_EQ(form->focusWidget(), &form->control<QComboBox>("Combo1"));
    EXPECT_EQ(form->control<QComboBox>("Combo1").count(), 2);
    // Form14's title and label are checked after two clicks on Command2.
    run("click Form4.Command2\nclick Form4.Command2\n");
    EXPECT_EQ(run("print Form14\nprint Form14.Label4\n"),
              "Form14=«Grafico dell'attenuazione per propagazione»\n"
              "Form14.Label4=«Att. per  propag. sferico/cilindrica »\n");
}

TEST_F(PropagationWindows, WorkedValues) {
    // In en_US the decimal point is "." and a value below 1 shows no leading zero, as in ".1".
    run("program ondavera\nlocale en_US\nopen Form4\n");
    expect_results({
        {"1", "1", "Sferica", "60.0", ".1"},  // the initial texts
        {"10", "20", "Sferica", "86.0", "21.6"},
        {"10", "20", "Sfer/cil", "73.0", "21.6"},
        {"-10", "20", "Sferica", "86.0", "21.6"},  // the frequency enters only squared
        {"0", "1", "Sferica", "60.0", ".0"},
    });
    // Switching to it_IT on the open window changes only the separator: "86,0" and "21,6".
    run("locale it_IT\n");
    expect_results({{"10", "20", "Sferica", "86,0", "21,6"}});
}

// A law that matches no row leaves the spreading loss unset; the absorption
// is still worked out.
TEST_F(PropagationWindows, ALawTextOutsideTheListGivesNoSpreadingLoss) {
    run("program ondavera\nlocale en_US\nopen Form4\n");
    expect_results({
        {"10", "20", "Sfer.cil.", ".0", "21.6"},
        {"10", "20", "sferica", ".0", "21.6"},
        {"10", "0", "Sferica ", ".0", ".0"},
    });
}

// Under a chosen law a range of 0 or below has no spreading loss, and values
// past a double's range no absorption loss: the labels keep what they show.
TEST_F(PropagationWindows, InputsOutsideTheDomainLeaveTheLabels) {
    run("program ondavera\nlocale en_US\nopen Form4\n");
    expect_results({
        {"10", "0", "Sferica", "", ""},
        {"10", "20", "Sferica", "86.0", "21.6"},
        {"10", "0", "Sferica", "86.0", "21.6"},
        {"10", "-5", "Sfer/cil", "86.0", "21.6"},
        {"1e999", "20", "Sferica", "86.0", "21.6"},
        {"1e200", "1e200", "Sferica", "86.0", "21.6"},
    });
}

TEST_F(PropagationWindows, TheReferenceCurves) {
    run("program ondavera\nopen Form14\n");
    EXPECT_EQ(run("canvas Form14\n"),
              "Form14.canvas point &H00000000 23230\n"  // two dotted panels and 10,000 absorption points
              "Form14.canvas point &H000000FF 991\n"
              "Form14.canvas point &H00FF0000 991\n"
              "Form14.canvas line &H00000000 4\n");
    const auto red = drawn("Form14", Primitive::Kind::Point, common::palette::red);
    const auto blue = drawn("Form14", Primitive::Kind::Point, common::palette::blue);
    // Red and blue are the spreading curves. 1 km sits at 500 + 64.4 twips, and 100 km at 6940.
    // Going from 60 dB at 4980 up to 100 dB at 500 gives 112 twips a dB.
    EXPECT_EQ(red.front().a, 564.4f);
    EXPECT_EQ(red.front().b, 4980.0f);  // 1 km lies on the 60 dB line
    EXPECT_NEAR(red.back().a, 6940, 1e-3);
    EXPECT_NEAR(red.back().b, 500, 1e-3);  // 100 km spherical: 100 dB, the panel's top
    EXPECT_NEAR(blue.back().b, 2740, 1e-3);
    const auto black = drawn("Form14", Primitive::Kind::Point, common::palette::black);
    // The absorption curve's last point, at 99.99 kHz.
    EXPECT_NEAR(black.back().a, 500 + 32.2 * 99.99, 1e-3);
    EXPECT_NEAR(black.back().b, 6491.70, 0.005);
    double last_frequency = 0;
    // stepped_loop is run with the drawing's bounds and step, so the exact float compare uses the
    // frequency the loop actually reached, not a literal 99.99.
    common::stepped_loop(0, 100, 0.01, [&](double f) { last_frequency = f; });
    // The height is 8240 minus 56 twips for each dB of absorption.
    EXPECT_EQ(black.back().b, static_cast<float>(8240 - 56 * common::thorp_absorption(last_frequency, 0.003)));
    // Every repaint draws the whole figure again.
    run("paint Form14\n");
    // One repaint doubles every count, since the first figure stays recorded.
    EXPECT_EQ(drawn("Form14", Primitive::Kind::Point, common::palette::red).size(), 2 * 991u);
    EXPECT_EQ(drawn("Form14", Primitive::Kind::Point, common::palette::black).size(), 2 * 23230u);
}

}  // namespace
