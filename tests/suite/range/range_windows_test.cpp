#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <vector>

#include "common/detection_range.h"
#include "common/propagation.h"
#include "tests/driver_fixture.h"
#include "forms/windows.h"

namespace {

using forms::Primitive;
namespace palette = common::palette;

// The fields of a range calculator in their tab order, and the law text.
struct Inputs {
    std::vector<std::pair<const char*, const char*>> fields;
    const char* law;
};

std::string fill(const char* form, const Inputs& in) {
    std::string script;
    for (const auto& [field, text] : in.fields) script += std::string("paste ") + form + "." + field + " " + text + "\n";
    if (in.law) script += std::string("paste ") + form + ".Combo1 " + in.law + "\n";
    return script;
}

// The worked examples, with one field or the law changed.
Inputs passive(const char* law, const char* field = "", const char* text = "") {
    Inputs in{{{"Text1", "8000"}, {"Text2", "15000"}, {"Text3", "112"}, {"Text4", "48"}, {"Text5", "24.5"},
               {"Text7", "1"}, {"Text8", "2"}},
              law};
    for (auto& f : in.fields)
        if (std::string(f.first) == field) f.second = text;
    return in;
}

Inputs active(const char* law, const char* field = "", const char* text = "") {
    Inputs in{{{"Text1", "9000"}, {"Text2", "600"}, {"Text3", "231"}, {"Text4", "45"}, {"Text5", "24.5"},
               {"Text7", "0.06"}, {"Text8", "10"}, {"Text6", "15"}},
              law};
    for (auto& f : in.fields)
        if (std::string(f.first) == field) f.second = text;
    return in;
}

// The same fields, all emptied.
Inputs emptied(Inputs in) {
    for (auto& f : in.fields) f.second = "";
    return in;
}

class RangeWindows : public DriverTest {
protected:
    // Fills the window, presses "Calcolo" and gives the result label's text.
    std::string calculate(const char* form, const Inputs& in) {
        const std::string printed = run(fill(form, in) + "click " + form + ".Command1\nprint " + form + ".Label12\n");
        const std::string head = std::string(form) + ".Label12=«";
        EXPECT_EQ(printed.rfind(head, 0), 0u) << printed;
        return printed.substr(head.size(), printed.size() - head.size() - std::string("»\n").size());
    }

    static std::vector<Primitive> drawn(const char* form, Primitive::Kind kind, common::Colour colour) {
        std::vector<Primitive> found;
        for (const Primitive& p : forms::find_window(form)->canvas().recorded())
            if (p.kind == kind && p.colour == colour) found.push_back(p);
        return found;
    }

    // After a calculation that stopped: the frame, and the circle on the origin.
    void expect_only_frame_and_circle(const char* form, float origin_y) {
        EXPECT_EQ(run(std::string("canvas ") + form + "\n"),
                  std::string(form) + ".canvas point &H00000000 6615\n" + form + ".canvas line &H00000000 2\n" + form +
                      ".canvas circle &H000000FF 1\n");
        const auto circle = drawn(form, Primitive::Kind::Circle, palette::red);
        ASSERT_EQ(circle.size(), 1u);
        EXPECT_EQ(circle[0].a, 500.0f);
        EXPECT_EQ(circle[0].b, origin_y);
        EXPECT_EQ(circle[0].c, 100.0f);
    }

    // Each case, pasted into emptied fields after a good calculation, stops:
    // the result label keeps the good result.
    void expect_stops(const char* form, const Inputs& good, const std::string& shown,
                      std::initializer_list<Inputs> cases, float origin_y) {
        for (const Inputs& in : cases) {
            ASSERT_EQ(calculate(form, good), shown);
            run(fill(form, emptied(good)));
            EXPECT_EQ(calculate(form, in), shown);
            expect_only_frame_and_circle(form, origin_y);
        }
    }
};

std::string blanks(int n) { return std::string(n, ' '); }

TEST_F(RangeWindows, OpenFromTheSelectorWithTheirTexts) {
    run("program ondavera\nclick Form1.Picture2\nclick Form13.Command10\nclick Form13.Command11\n");
    EXPECT_EQ(run("print Form15\nprint Form15.Combo1\nprint Form15.Text1\nprint Form15.Label12\nprint Form15.Label17\n"
                  "print Form16\nprint Form16.Combo1\nprint Form16.Label12\nprint Form16.Label9\n"),
              "Form15=«Calcolo della portata di scoperta di un sonar passivo (propagazione normale)»\n"
              "Form15.Combo1=«Propagazione»\nForm15.Text1=«»\nForm15.Label12=«»\n"
              "Form15.Label17=«Esempio di calcolo:" + blanks(10) + "F1 = 8000" + blanks(25) + "F2 = 15000" + blanks(24) +
                  "SL = 112" + blanks(26) + "NL = 48" + blanks(28) + "DI = 24.5" + blanks(25) + "RC = 1" + blanks(33) +
                  "d = 2 ( Priv 50%  PFa10% )" + blanks(41) + "Per  Propag. =  Sferica" + blanks(8) +
                  "Si clacola:  R = 17 Km" + blanks(47) + "Per Propag. = Sfer./Cil" + blanks(6) +
                  "Si calcola: R = 26 Km" + blanks(2) + "»\n"
                  "Form16=«Calcolo della portata di scoperta di un sonar attivo (propagazione normale)»\n"
                  "Form16.Combo1=«Propagazione»\nForm16.Label12=«»\n"
                  "Form16.Label9=«La variabile di pressione  NL è espressa in dB/microPa/Hz*      *si legga radice di Hz»\n");
    EXPECT_EQ(forms::find_window("Form15")->control<QComboBox>("Combo1").count(), 2);
    for (const char* form : {"Form15", "Form16"})
        EXPECT_EQ(forms::find_window(form)->focusWidget(), &forms::find_window(form)->control<QLineEdit>("Text1")) << form;
    EXPECT_TRUE(forms::find_window("Form16")->isMaximized());
    EXPECT_EQ(run("type Form16.Text1 9a,0 0\nprint Form16.Text1\n"), "Form16.Text1=«900»\n");
}

TEST_F(RangeWindows, PassiveExamples) {
    run("program ondavera\nlocale en_US\nopen Form15\n");
    EXPECT_EQ(calculate("Form15", passive("Propagazione")), "17");
    EXPECT_EQ(calculate("Form15", passive("Sferica")), "17");
    EXPECT_EQ(calculate("Form15", passive("sferica")), "17");
    EXPECT_EQ(calculate("Form15", passive("Sfer.cil.")), "26");
    EXPECT_EQ(calculate("Form15", passive("Sfer.cil.", "Text3", "40")), "0");  // below the loss at 0.1 km
    EXPECT_EQ(calculate("Form15", passive("Sferica", "Text3", "250")), "113");  // beyond the graph
}

TEST_F(RangeWindows, PassiveCurvesLineAndCircle) {
    run("program ondavera\nopen Form15\n");
    calculate("Form15", passive("Sferica"));
    const common::Band band = common::band_centre(8000, 15000);
    const double alpha = common::thorp_absorption(band.centre / 1000, 0);
    const double allowed =
        common::passive_sonar_equation(112, 24.5, 48, common::detection_threshold(band.width, 2, 2 * 1.0), band.width);
    const auto blue = drawn("Form15", Primitive::Kind::Point, palette::blue);
    const auto red = drawn("Form15", Primitive::Kind::Point, palette::red);
    ASSERT_EQ(blue.size(), 1000u);
    ASSERT_EQ(red.size(), 1000u);
    EXPECT_EQ(blue.front().b, static_cast<float>(4980 - 22.4 * (alpha * 0.1 + 20 * std::log10(0.1) + 60)));
    EXPECT_EQ(blue.back().b, 500.0f);  // past 200 dB the loss is drawn on the top line
    for (const Primitive& p : red) EXPECT_EQ(p.b, static_cast<float>(4980 - 22.4 * allowed));
    const auto circle = drawn("Form15", Primitive::Kind::Circle, palette::red);
    ASSERT_EQ(circle.size(), 1u);
    const double range = 17.999999999999986;
    EXPECT_EQ(circle[0].a, static_cast<float>(500 + 64.4 * range));
    EXPECT_EQ(circle[0].b, static_cast<float>(4980 - 22.4 * (alpha * range + 20 * std::log10(range) + 60)));
    // A repaint redraws the frame over what stays on the surface.
    run("paint Form15\n");
    EXPECT_EQ(drawn("Form15", Primitive::Kind::Point, palette::black).size(), 2 * 6615u);
    EXPECT_EQ(drawn("Form15", Primitive::Kind::Point, palette::blue).size(), 1000u);
}

TEST_F(RangeWindows, APassiveSolutionBeyondTheGraphPutsTheCircleRightOfIt) {
    run("program ondavera\nopen Form15\n");
    calculate("Form15", passive("Sferica", "Text3", "250"));
    const auto circle = drawn("Form15", Primitive::Kind::Circle, palette::red);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_GT(circle[0].a, 6940);
}

// A band so high that the absorption swamps every range: the loss is held on
// the top line of the graph, the scan finds nothing and the result is 0.
TEST_F(RangeWindows, APassiveLossAboveTheGraphEverywhereFindsNoRange) {
    run("program ondavera\nopen Form15\n");
    Inputs in = passive("Sferica", "Text1", "1e30");
    in.fields[1].second = "2e30";
    EXPECT_EQ(calculate("Form15", passive("Sferica")), "17");
    EXPECT_EQ(calculate("Form15", in), "0");
    const auto blue = drawn("Form15", Primitive::Kind::Point, palette::blue);
    ASSERT_EQ(blue.size(), 1000u);
    for (const Primitive& p : blue) EXPECT_EQ(p.b, 500.0f);
    const auto circle = drawn("Form15", Primitive::Kind::Circle, palette::red);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].a, 500.0f);
    EXPECT_EQ(circle[0].b, 4980.0f);
}

// A tested field at zero, or inputs outside the formulas' domain: the frame,
// the circle on the origin, and the result label as it was.
TEST_F(RangeWindows, PassiveCalculationsThatStop) {
    run("program ondavera\nlocale en_US\nopen Form15\n");
    expect_stops("Form15", passive("Sferica"), "17", {
        {{}, nullptr},  // every field empty
        passive("Sferica", "Text1", "0"),
        passive("Sferica", "Text2", ""),
        passive("Sferica", "Text7", "0"),
        passive("Sferica", "Text2", "7000"),   // F2 below F1
        passive("Sferica", "Text2", "8000"),   // no band
        passive("Sferica", "Text8", ""),       // d = 0
        passive("Sferica", "Text8", "-2"),     // d and RC of opposite signs
        passive("Sferica", "Text7", "-1"),
        passive("Sferica", "Text1", "-8000"),  // F1·F2 below 0
        passive("Sferica", "Text3", "1e999"),  // levels past a double's range
        passive("Sferica", "Text3", "1e38"),   // a line far past single precision
        passive("Sferica", "Text1", "1e300"),
    }, 4980);
}

TEST_F(RangeWindows, ActiveExamples) {
    run("program ondavera\nlocale en_US\nopen Form16\n");
    EXPECT_EQ(calculate("Form16", active("Propagazione")), "17.5");
    EXPECT_EQ(calculate("Form16", active("Sfer.cil.")), "28.9");
    EXPECT_EQ(calculate("Form16", active("Sfer/cil")), "17.5");
    run("locale it_IT\n");
    EXPECT_EQ(calculate("Form16", active("Sferica")), "17,5");
    EXPECT_EQ(calculate("Form16", active("Sferica", "Text3", "100")), ",0");  // no match
}

TEST_F(RangeWindows, ActiveCurvesLineAndCircle) {
    run("program ondavera\nopen Form16\n");
    calculate("Form16", active("Sferica"));
    const double alpha = common::thorp_absorption(9000.0 / 1000, 0);
    const auto blue = drawn("Form16", Primitive::Kind::Point, palette::blue);
    const auto red = drawn("Form16", Primitive::Kind::Point, palette::red);
    ASSERT_EQ(blue.size(), red.size());
    ASSERT_GT(blue.size(), 400u);
    double r = 0.1;
    for (std::size_t i = 0; i < 5; ++i, r += 0.1) {
        EXPECT_EQ(blue[i].a, static_cast<float>(500 + 128.8 * r));
        EXPECT_EQ(blue[i].b, static_cast<float>(4480 - 11.2 * (2 * alpha * r + 2 * 20 * std::log10(r) + 120)));
    }
    EXPECT_EQ(red.front().b, static_cast<float>(4480 - 11.2 * 200.5));
    const auto circle = drawn("Form16", Primitive::Kind::Circle, palette::red);
    ASSERT_EQ(circle.size(), 1u);
    const double range = 17.469999999998368;
    const double one_way = alpha * range + 20 * std::log10(range) + 60;
    EXPECT_EQ(circle[0].a, static_cast<float>(500 + 128.8 * range));
    EXPECT_EQ(circle[0].b, static_cast<float>(4480 - 22.4 * one_way));
}

TEST_F(RangeWindows, ActiveWithoutAMatchShowsTheUnsetResult) {
    run("program ondavera\nlocale en_US\nopen Form16\n");
    EXPECT_EQ(calculate("Form16", active("Sferica", "Text3", "100")), ".0");
    const auto circle = drawn("Form16", Primitive::Kind::Circle, palette::red);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].a, 500.0f);
    EXPECT_EQ(circle[0].b, 4480.0f);
    EXPECT_FALSE(drawn("Form16", Primitive::Kind::Point, palette::blue).empty());
}

// A transmitted frequency so high that the two-way loss leaves single
// precision past a few km: those curve points are left out, the scan finds
// nothing and the unset result shows.
TEST_F(RangeWindows, AnActiveLossFarAboveTheGraphFindsNoRange) {
    run("program ondavera\nlocale en_US\nopen Form16\n");
    EXPECT_EQ(calculate("Form16", active("Sferica")), "17.5");
    EXPECT_EQ(calculate("Form16", active("Sferica", "Text1", "1e23")), ".0");
    const auto blue = drawn("Form16", Primitive::Kind::Point, palette::blue);
    const auto red = drawn("Form16", Primitive::Kind::Point, palette::red);
    EXPECT_GT(blue.size(), 10u);
    EXPECT_LT(blue.size(), red.size());
    for (const Primitive& p : blue) EXPECT_TRUE(std::isfinite(p.b));
    const auto circle = drawn("Form16", Primitive::Kind::Circle, palette::red);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].a, 500.0f);
    EXPECT_EQ(circle[0].b, 4480.0f);
}

TEST_F(RangeWindows, ActiveCalculationsThatStop) {
    run("program ondavera\nlocale en_US\nopen Form16\n");
    expect_stops("Form16", active("Sferica"), "17.5", {
        {{}, nullptr},
        active("Sferica", "Text1", "0"),
        active("Sferica", "Text2", ""),
        active("Sferica", "Text7", "0"),
        active("Sferica", "Text8", ""),       // d = 0
        active("Sferica", "Text8", "-10"),    // d and the pulse length of opposite signs
        active("Sferica", "Text2", "-600"),
        active("Sferica", "Text1", "1e999"),  // past a double's range
        active("Sferica", "Text6", "1e999"),
    }, 4480);
}

TEST_F(RangeWindows, FixedParameterBuild) {
    run("program zudavivad\nlocale en_US\n");
    forms::Form* form = forms::find_window("Form15");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(run("print Form15\nprint Form15.Label12\nprint Form15.Label16\n"),
              "Form15=«Calcolo della portata di scoperta di un sonar passivo (propagazione normale)»\n"
              "Form15.Label12=«»\nForm15.Label16=«IMPOSTAZIONE DATI:»\n");
    for (const char* absent : {"Text1", "Text5", "Combo1", "Label9", "Label17"})
        EXPECT_EQ(form->find_control(absent), nullptr) << absent;
    EXPECT_NE(form->find_control("Image1"), nullptr);
    EXPECT_FALSE(forms::has_window("zudavivad", "Form13"));
    EXPECT_EQ(form->focusWidget(), &form->control<QLineEdit>("Text7"));

    const struct {
        const char *rc, *d, *shown;
    } cases[] = {
        {"1", "2", "49"}, {"1", "13", "46"}, {"1", "0.07", "55"}, {"10", "2", "53"},
        {"-1", "-2", "49"},  // d and RC of the same sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(calculate("Form15", {{{"Text7", c.rc}, {"Text8", c.d}}, nullptr}), c.shown) << c.rc << " " << c.d;
    EXPECT_EQ(drawn("Form15", Primitive::Kind::Point, palette::blue).size(), 1000u);
    const Inputs good{{{"Text7", "1"}, {"Text8", "2"}}, nullptr};
    expect_stops("Form15", good, "49", {
        {{}, nullptr},                                   // both fields empty
        {{{"Text7", "1"}}, nullptr},                     // d = 0
        {{{"Text7", "1"}, {"Text8", "-2"}}, nullptr},    // d and RC of opposite signs
        {{{"Text7", "1e-320"}, {"Text8", "2"}}, nullptr},  // a ratio past a double's range
    }, 4980);
}

}  // namespace
