#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <string>
#include <vector>

#include "common/detection_range.h"
#include "common/propagation.h"
#include "forms/windows.h"
#include "tests/driver_fixture.h"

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
    void expect_stops(const char* form, const Inputs& good, const std::string& shown, const std::vector<Inputs>& cases,
                      float origin_y) {
        for (const Inputs& in : cases) {
            ASSERT_EQ(calculate(form, good), shown);
            run(fill(form, emptied(good)));
            EXPECT_EQ(calculate(form, in), shown);
            expect_only_frame_and_circle(form, origin_y);
        }
    }
};

std::string blanks(int n) { return std::string(n, ' '); }

// What a calculation shows in a locale.
struct Shown {
    const char* locale;
    Inputs in;
    std::string result;
};

// The passive and the active calculator side by side: their worked example,
// the results they show, the inputs that stop them, and their graph.
struct Calculator {
    const char* name;
    const char* form;
    Inputs example;  // the worked example with the spherical law
    std::string example_shown;  // in the en_US locale
    std::vector<Shown> results;
    std::vector<Inputs> stops;
    // The graph: the origin, twips a km and a dB, and the points of a curve.
    float left, bottom;
    double twips_per_km, twips_per_db;
    std::size_t curve_points;
    // The example's absorption, the loss its curve draws at a range, the loss
    // it allows, and the range found.
    double alpha;
    double (*loss)(double alpha, double r);
    double allowed;
    double range;
};

Calculator passive_calculator() {
    const common::Band band = common::band_centre(8000, 15000);
    return {
        .name = "Passive",
        .form = "Form15",
        .example = passive("Sferica"),
        .example_shown = "17",
        .results = {
            {"en_US", passive("Propagazione"), "17"},
            {"en_US", passive("Sferica"), "17"},
            {"en_US", passive("sferica"), "17"},
            {"en_US", passive("Sfer.cil."), "26"},
            {"en_US", passive("Sfer.cil.", "Text3", "40"), "0"},     // below the loss at 0.1 km
            {"en_US", passive("Sferica", "Text3", "250"), "113"},    // beyond the graph
        },
        .stops = {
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
        },
        .left = 500,
        .bottom = 4980,
        .twips_per_km = 64.4,
        .twips_per_db = 22.4,
        .curve_points = 1000,
        .alpha = common::thorp_absorption(band.centre / 1000, 0),
        .loss = [](double alpha, double r) { return alpha * r + 20 * std::log10(r) + 60; },
        .allowed = common::passive_sonar_equation(112, 24.5, 48, common::detection_threshold(band.width, 2, 2 * 1.0),
                                                  band.width),
        .range = 17.999999999999986,
    };
}

Calculator active_calculator() {
    return {
        .name = "Active",
        .form = "Form16",
        .example = active("Sferica"),
        .example_shown = "17.5",
        .results = {
            {"en_US", active("Propagazione"), "17.5"},
            {"en_US", active("Sfer.cil."), "28.9"},
            {"en_US", active("Sfer/cil"), "17.5"},
            {"it_IT", active("Sferica"), "17,5"},
            {"it_IT", active("Sferica", "Text3", "100"), ",0"},  // no match
        },
        .stops = {
            {{}, nullptr},
            active("Sferica", "Text1", "0"),
            active("Sferica", "Text2", ""),
            active("Sferica", "Text7", "0"),
            active("Sferica", "Text8", ""),       // d = 0
            active("Sferica", "Text8", "-10"),    // d and the pulse length of opposite signs
            active("Sferica", "Text2", "-600"),
            active("Sferica", "Text1", "1e999"),  // past a double's range
            active("Sferica", "Text6", "1e999"),
        },
        .left = 500,
        .bottom = 4480,
        .twips_per_km = 128.8,
        .twips_per_db = 11.2,
        .curve_points = 499,  // the counter, added up from 0.1, passes 50 before a 500th point
        .alpha = common::thorp_absorption(9000.0 / 1000, 0),
        // There and back: twice the one-way loss.
        .loss = [](double alpha, double r) { return 2 * alpha * r + 2 * 20 * std::log10(r) + 120; },
        .allowed = 200.5,
        .range = 17.469999999998368,
    };
}

void PrintTo(const Calculator& c, std::ostream* os) { *os << c.name; }

class RangeWindow : public RangeWindows, public testing::WithParamInterface<Calculator> {};

TEST_P(RangeWindow, ShowsItsResults) {
    const Calculator& w = GetParam();
    run(std::string("program ondavera\nopen ") + w.form + "\n");
    for (const Shown& s : w.results) {
        run(std::string("locale ") + s.locale + "\n");
        EXPECT_EQ(calculate(w.form, s.in), s.result) << s.locale;
    }
}

TEST_P(RangeWindow, DrawsItsCurvesItsLineAndItsCircle) {
    const Calculator& w = GetParam();
    run(std::string("program ondavera\nlocale en_US\nopen ") + w.form + "\n");
    calculate(w.form, w.example);
    const auto blue = drawn(w.form, Primitive::Kind::Point, palette::blue);
    const auto red = drawn(w.form, Primitive::Kind::Point, palette::red);
    ASSERT_EQ(blue.size(), w.curve_points);
    ASSERT_EQ(red.size(), w.curve_points);
    double r = 0.1;
    for (std::size_t i = 0; i < 5; ++i, r += 0.1) {
        EXPECT_EQ(blue[i].a, static_cast<float>(w.left + w.twips_per_km * r));
        EXPECT_EQ(blue[i].b, static_cast<float>(w.bottom - w.twips_per_db * w.loss(w.alpha, r)));
    }
    for (const Primitive& p : red) EXPECT_EQ(p.b, static_cast<float>(w.bottom - w.twips_per_db * w.allowed));
    const auto circle = drawn(w.form, Primitive::Kind::Circle, palette::red);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].a, static_cast<float>(w.left + w.twips_per_km * w.range));
    EXPECT_EQ(circle[0].b, static_cast<float>(w.bottom - w.twips_per_db * w.loss(w.alpha, w.range)));
    // A repaint redraws the frame over what stays on the surface.
    run(std::string("paint ") + w.form + "\n");
    EXPECT_EQ(drawn(w.form, Primitive::Kind::Point, palette::black).size(), 2 * 6615u);
    EXPECT_EQ(drawn(w.form, Primitive::Kind::Point, palette::blue).size(), w.curve_points);
}

// A tested field at zero, or inputs outside the formulas' domain: the frame,
// the circle on the origin, and the result label as it was.
TEST_P(RangeWindow, StopsOnAZeroOrOutsideTheFormulasDomain) {
    const Calculator& w = GetParam();
    run(std::string("program ondavera\nlocale en_US\nopen ") + w.form + "\n");
    expect_stops(w.form, w.example, w.example_shown, w.stops, w.bottom);
}

INSTANTIATE_TEST_SUITE_P(Calculators, RangeWindow, testing::Values(passive_calculator(), active_calculator()),
                         [](const testing::TestParamInfo<Calculator>& info) { return std::string(info.param.name); });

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

// Past 200 dB the passive curve is drawn on the top line of the graph.
TEST_F(RangeWindows, APassiveLossAboveTheGraphIsDrawnOnItsTopLine) {
    run("program ondavera\nopen Form15\n");
    calculate("Form15", passive("Sferica"));
    EXPECT_EQ(drawn("Form15", Primitive::Kind::Point, palette::blue).back().b, 500.0f);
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
