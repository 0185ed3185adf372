/*
 * Drives the ondavera program's three directivity windows, Form5, Form6 and Form9, through
 * scripted clicks, typing, pasting and prints. It checks their titles, opening texts, tab order,
 * worked examples to the printed digit in two locales, the results of odd and out-of-range inputs,
 * and what Form5 and Form6 record on their canvases. Recorded primitives are sorted by kind and
 * colour: black points are grid dots, red points the pattern and black lines the axes. Form9 has a
 * single result label and, as tested below, records nothing. Every case starts its program afresh
 * in its own script, so cases do not depend on one another's state.
 */
#include <chrono>
#include <string>
#include <vector>

#include "forms/windows.h"
#include "tests/driver_fixture.h"

namespace {

using Directivity = DriverTest;

// The worked-example captions hold runs of blanks whose exact lengths are compared, so they are
// built by count.
std::string blanks(int n) { return std::string(n, ' '); }

struct Counts {
    long grid_dots = 0, pattern_points = 0, axes = 0, other = 0;
};

// Only black points, red points and black lines get their own count; any other primitive lands in
// other, which the tests expect to be zero.
Counts drawn(const char* form) {
    Counts c;
    for (const forms::Primitive& p : forms::find_window(form)->canvas().recorded()) {
        if (p.kind == forms::Primitive::Kind::Point && p.colour == 0x000000) ++c.grid_dots;
        else if (p.kind == forms::Primitive::Kind::Point && p.colour == 0xFF0000) ++c.pattern_points;
        else if (p.kind == forms::Primitive::Kind::Line && p.colour == 0x000000) ++c.axes;
        else ++c.other;
    }
    return c;
}

// Keeps the recorded order, so front() and back() are the first and last pattern points drawn.
std::vector<forms::Primitive> pattern_points(const char* form) {
    std::vector<forms::Primitive> points;
    for (const forms::Primitive& p : forms::find_window(form)->canvas().recorded())
        if (p.kind == forms::Primitive::Kind::Point && p.colour == 0xFF0000) points.push_back(p);
    return points;
}

// Form9 shows one result in Label3; the other two windows show three, in Label3, Label9 and
// Label10.
std::string results(const std::string& form) {
    return form == "Form9" ? "print Form9.Label3\n"
                           : "print " + form + ".Label3\nprint " + form + ".Label9\nprint " + form + ".Label10\n";
}

TEST_F(Directivity, TheSelectorOpensTheThreeWindows) {
    // Picture2 on Form1 opens the selector Form13, whose three buttons open the three windows;
    // printing a window gives its title.
    EXPECT_EQ(run("program ondavera\nclick Form1.Picture2\nclick Form13.Command4\nclick Form13.Command5\n"
                  "click Form13.Command8\nprint Form5\nprint Form6\nprint Form9\n"),
              "Form5=«Calcoli sulla direttività di un trasduttore circolare»\n"
              "Form6=«Calcolo direttività base lineare»\n"
              "Form9=«Calcolo del guadagno di direttività di una sorgente rettangolare o quadrata»\n");
    // Each window opens maximised.
    for (const char* form : {"Form5", "Form6", "Form9"}) EXPECT_TRUE(forms::find_window(form)->isMaximized()) << form;
}

TEST_F(Directivity, WindowsOpenWithTheirTextsAndNoResults) {
    struct Case {
        std::string control, text;
    };
    std::vector<Case> cases;
    // Form5 and Form6 share these controls and texts; their own differing ones follow in own.
    for (std::string form : {"Form5.", "Form6."})
        for (const Case& c : std::vector<Case>{{"Text1", "1"},
                                               {"Text2", "1"},
                                               {"Command1", "Calcolo"},
                                               {"Label3", ""},
                                               {"Label9", ""},
                                               {"Label10", ""},
                                               {"Label5", "Impostazione dati:"},
                                               {"Label1", "Freq. KHz"},
                                               {"Label2", "Larghezza completa del lobo"},
                                               {"Label7", "(DI) Guadagno di direttività  in dB"},
                                               {"Label12", "+ 1"},
                                               {"Label11", "100°"}})
            cases.push_back({form + c.control, c.text});
    const std::vector<Case> own{
        {"Form5.Label6", "Diam. m."},
        {"Form5.Label4", "Llarghezza del lobo di direttività    a -3dB (in gradi)"},
        {"Form5.Label8", "Larghezza del lobo di direttività  a -6 dB (in gradi)"},
        {"Form5.Label14", "0"},
        {"Form5.Label13", "- 1"},
        {"Form5.Label16", "angolo rispetto all'asse del trasduttore"},
        {"Form5.Label15", "Esempio di calcolo:" + blanks(11) + "Per F= 10 KHz e Diam. = .5" + blanks(42) +
                              "Si ha: lobo a -3 dB = 19 °" + blanks(4) + "DI = 20.2 dB"},
        {"Form6.Label6", "Lunghezza. m."},
        {"Form6.Label4", "Llarghezza del lobo di direttività    a -3dB  (in gradi)"},
        {"Form6.Label8", "Larghezza del lobo di direttività  a -6 dB  (in gradi)"},
        {"Form6.Label13", "0"},
        {"Form6.Label14", "- 1"},
        {"Form6.Label16", "angolo rispetto all'asse della base"},
        {"Form6.Label15", "Esempio di calcolo:" + blanks(11) + "Per F= 10 KHz e L = 1m" + blanks(48) + "Si ha:" +
                              blanks(29) + "lobo a -3 dB = 8 °" + blanks(16) + "DI = 11.2 dB"},
        {"Form9.Text1", "1"},
        {"Form9.Text2", "1"},
        {"Form9.Text3", "1"},
        {"Form9.Command1", "Calcolo"},
        {"Form9.Label3", ""},
        {"Form9.Label5", "Impostazione dati:"},
        {"Form9.Label1", "Freq. KHz"},
        {"Form9.Label6", "Larghezza cm."},
        {"Form9.Label2", "Altezza  cm."},
        {"Form9.Label4", "(DI) Guadagno in dB"},
        {"Form9.Label15", "Esempio di calcolo:" + blanks(11) + "Per F= 10 KHz" + blanks(22) + "a = 50 cm;  b = 90 cm" +
                              blanks(53) + "Si ha:  DI  =  23.8 dB"},
    };
    cases.insert(cases.end(), own.begin(), own.end());
    run("program ondavera\nopen Form5\nopen Form6\nopen Form9\n");
    // A print reports a control as its name, "=", and its text between «».
    for (const Case& c : cases) EXPECT_EQ(run("print " + c.control + "\n"), c.control + "=«" + c.text + "»\n");
}

TEST_F(Directivity, TabOrderAndFirstFocus) {
    struct Case {
        const char* form;
        std::vector<const char*> order;
    };
    run("program ondavera\nopen Form5\nopen Form6\nopen Form9\n");
    // Form5's focus starts on Text1, while Form6 and Form9 start on Command1 and go back through
    // their fields.
    for (const Case& c : {Case{"Form5", {"Text1", "Text2", "Command1"}}, Case{"Form6", {"Command1", "Text2", "Text1"}},
                          Case{"Form9", {"Command1", "Text2", "Text1", "Text3"}}}) {
        forms::Form* form = forms::find_window(c.form);
        QWidget* w = form->focusWidget();
        for (const char* name : c.order) {
            ASSERT_NE(w, nullptr) << c.form;
            EXPECT_EQ(w->objectName().toStdString(), name) << c.form;
            // Controls that take no focus, such as labels, are stepped over so only the reachable
            // ones are compared.
            do w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus);
        }
    }
}

TEST_F(Directivity, WorkedExamplesToThePrintedDigit) {
    struct Case {
        std::string locale, form, inputs, shown;
    };
    const std::vector<Case> cases{
        {"it_IT", "Form5", "type Form5.Text1 10\ntype Form5.Text2 .5\n",
         "Form5.Label3=«19,0»\nForm5.Label9=«25,4»\nForm5.Label10=«20,2»\n"},
        {"en_US", "Form5", "type Form5.Text1 10\ntype Form5.Text2 .5\n",
         "Form5.Label3=«19.0»\nForm5.Label9=«25.4»\nForm5.Label10=«20.2»\n"},
        {"it_IT", "Form6", "type Form6.Text1 10\ntype Form6.Text2 1\n",
         "Form6.Label3=«8,0»\nForm6.Label9=«10,8»\nForm6.Label10=«11,2»\n"},
        {"it_IT", "Form9", "type Form9.Text1 10\ntype Form9.Text2 50\ntype Form9.Text3 90\n", "Form9.Label3=«23,8»\n"},
        {"en_US", "Form9", "type Form9.Text1 10\ntype Form9.Text2 50\ntype Form9.Text3 90\n", "Form9.Label3=«23.8»\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale + " " + c.form);
        EXPECT_EQ(run("program ondavera\nlocale " + c.locale + "\nopen " + c.form + "\n" + c.inputs + "click " + c.form +
                      ".Command1\n" + results(c.form)),
                  c.shown);
    }
}

TEST_F(Directivity, CalcoloAtOnceAndASmallAperture) {
    struct Case {
        std::string form, inputs, shown;
    };
    const std::vector<Case> cases{
        {"Form5", "", "Form5.Label3=«111,8»\nForm5.Label9=«,0»\nForm5.Label10=«6,2»\n"},
        {"Form6", "", "Form6.Label3=«90,6»\nForm6.Label9=«142,0»\nForm6.Label10=«1,2»\n"},
        {"Form9", "", "Form9.Label3=«-32,7»\n"},
        // Never below 0.707 within 100°: both widths .0, the DI still written.
        {"Form5", "type Form5.Text2 .1\n", "Form5.Label3=«,0»\nForm5.Label9=«,0»\nForm5.Label10=«-13,8»\n"},
        // The piston has no domain limit beyond its zero tests.
        {"Form5", "type Form5.Text1 -10\ntype Form5.Text2 .5\n",
         "Form5.Label3=«19,0»\nForm5.Label9=«25,4»\nForm5.Label10=«20,2»\n"},
        {"Form6", "type Form6.Text1 -10\ntype Form6.Text2 -1\n",
         "Form6.Label3=«8,0»\nForm6.Label9=«10,8»\nForm6.Label10=«11,2»\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form + " " + c.inputs);
        EXPECT_EQ(run("program ondavera\nlocale it_IT\nopen " + c.form + "\n" + c.inputs + "click " + c.form +
                      ".Command1\n" + results(c.form)),
                  c.shown);
    }
}

TEST_F(Directivity, PatternGraphs) {
    run("program ondavera\nopen Form5\nopen Form6\n");
    for (const char* form : {"Form5", "Form6"}) {
        SCOPED_TRACE(form);
        // Opening alone draws the grid's 6615 dots and the two axes, and no pattern point.
        const Counts opened = drawn(form);  // the first repaint: grid panel and axes
        EXPECT_EQ(opened.grid_dots, 6615);
        EXPECT_EQ(opened.axes, 2);
        EXPECT_EQ(opened.pattern_points + opened.other, 0);
        run(std::string("type ") + form + ".Text1 10\nclick " + form + ".Command1\n");
        const Counts calculated = drawn(form);
        EXPECT_EQ(calculated.grid_dots, 6615);
        EXPECT_EQ(calculated.axes, 2);
        // Calcolo adds exactly 1000 pattern points over the same grid and axes.
        EXPECT_EQ(calculated.pattern_points, 1000);
        EXPECT_EQ(calculated.other, 0);
    }
    std::vector<forms::Primitive> axes;
    for (const forms::Primitive& p : forms::find_window("Form5")->canvas().recorded())
        if (p.kind == forms::Primitive::Kind::Line) axes.push_back(p);
    ASSERT_EQ(axes.size(), 2u);
    // In canvas units, the horizontal axis runs at y 2740 from x 500 to 7100 and the vertical axis
    // at x 500 from y 500 to 4980. 2740 is midway between 500 and 4980, and y 500 is the graph's
    // top edge.
    EXPECT_EQ((std::vector<float>{axes[0].a, axes[0].b, axes[0].c, axes[0].d}), (std::vector<float>{500, 2740, 7100, 2740}));
    EXPECT_EQ((std::vector<float>{axes[1].a, axes[1].b, axes[1].c, axes[1].d}), (std::vector<float>{500, 500, 500, 4980}));
    const auto piston = pattern_points("Form5");
    const auto line = pattern_points("Form6");
    // Near the axis the piston's values above 1 lie on the top edge; the line's stay below it.
    EXPECT_FLOAT_EQ(piston.front().a, 506.44f);
    EXPECT_FLOAT_EQ(piston.front().b, 500.0f);
    EXPECT_GT(line.front().b, 500.0f);
    EXPECT_FLOAT_EQ(line.back().a, static_cast<float>(500 + 64.4 * 99.9999999999986));
    // A larger y lies lower, so no piston point rises above the top edge at 500.
    for (const auto& p : piston) EXPECT_GE(p.b, 500.0f);
}

TEST_F(Directivity, RepaintDrawsGridAndAxesOverWhatIsThere) {
    run("program ondavera\nopen Form5\nclick Form5.Command1\npaint Form5\n");
    const Counts c = drawn("Form5");
    // A repaint adds a second grid and pair of axes on top of what is recorded, without clearing:
    // 2·6615 dots and 4 lines, while the 1000 pattern points stay.
    EXPECT_EQ(c.grid_dots, 2 * 6615);
    EXPECT_EQ(c.axes, 4);
    EXPECT_EQ(c.pattern_points, 1000);
    run("open Form9\nclick Form9.Command1\n");
    // Form9 records nothing on its canvas, even after Calcolo.
    EXPECT_TRUE(forms::find_window("Form9")->canvas().recorded().empty());
}

// Zero fields and inputs outside a formula's domain: the graph is cleared to
// its grid and axes, no point is drawn and the results keep their texts.
TEST_F(Directivity, StopsLeaveTheResultsAsTheyWere) {
    struct Case {
        std::string form, inputs;
    };
    const std::vector<Case> cases{
        {"Form5", "type Form5.Text1 0\n"},
        {"Form5", "type Form5.Text2 0\n"},
        {"Form5", "paste Form5.Text2 \n"},
        {"Form5", "type Form5.Text1 -\n"},
        {"Form5", "paste Form5.Text2 1e200\n"},            // DI past the range of a double
        {"Form5", "paste Form5.Text1 1e-320\n"},           // the wavelength is infinite
        {"Form5", "paste Form5.Text2 -1e-100\n"},          // points far beyond the surface
        {"Form6", "type Form6.Text1 0\n"},
        {"Form6", "type Form6.Text2 0\n"},
        {"Form6", "type Form6.Text2 -1\n"},                // L and F of opposite signs
        {"Form6", "paste Form6.Text2 1e308\n"},
        {"Form9", "type Form9.Text1 0\n"},
        {"Form9", "type Form9.Text2 0\n"},
        {"Form9", "type Form9.Text3 0\n"},
        {"Form9", "paste Form9.Text3 \n"},
        {"Form9", "type Form9.Text2 -50\n"},               // W·H < 0
        {"Form9", "paste Form9.Text1 1e300\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form + " " + c.inputs);
        // The results of a first Calcolo with the opening texts, which the bad press that follows
        // must leave unchanged.
        const std::string before = run("program ondavera\nlocale it_IT\nopen " + c.form + "\nclick " + c.form +
                                       ".Command1\n" + results(c.form));
        EXPECT_EQ(run(c.inputs + "click " + c.form + ".Command1\n" + results(c.form)), before);
        // Form9 has no graph; the other windows must be back to one grid and one pair of axes with
        // no pattern.
        if (c.form != "Form9") {
            const Counts after = drawn(c.form.c_str());
            EXPECT_EQ(after.grid_dots, 6615);
            EXPECT_EQ(after.axes, 2);
            EXPECT_EQ(after.pattern_points + after.other, 0);
        }
    }
}

using DirectivityLive = Directivity;

TEST_F(DirectivityLive, HugeArgumentsEndInReasonableTime) {
    // The integral's argument past 1e140: slow cosines, but the press ends.
    const auto start = std::chrono::steady_clock::now();
    // A frequency and diameter of 1e70 each still produce a DI, printed as 2806,2.
    EXPECT_EQ(run("program ondavera\nlocale it_IT\nopen Form5\npaste Form5.Text1 1e70\npaste Form5.Text2 1e70\n"
                  "click Form5.Command1\nprint Form5.Label10\n"),
              "Form5.Label10=«2806,2»\n");
    // The press with these huge arguments must finish within 20 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Even with these huge arguments all 1000 pattern points are drawn.
    EXPECT_EQ(drawn("Form5").pattern_points, 1000);
}

}  // namespace
