/*
 * Drives the correlation windows through DriverTest's text scripts: run sends commands such as
 * program, choose, paste, type, click and canvas, and returns what print, canvas and dump answer.
 * Form1 is the workbench with eight processes, and Form12 is the suite with five, reached through
 * the selector. Validating with Command2 stores box text into the CorrelationValues that
 * workbench_values or suite_values return. Command1 then draws the curve as 10000 points, blue, or
 * red when comparing.
 */
#include <QApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "correlation/correlation_window.h"
#include "forms/windows.h"
#include "tests/driver_fixture.h"

namespace {

using common::CorrelationValues;

// The workbench list's texts in list order; tests pass them to choose, and the row table of
// EachSetUpCaptionsItsBoxes is indexed the same way.
constexpr std::array<const char*, 8> kWorkbenchItems{
    "ANAL. C = f(F,tc)",     "ANAL. C = f(F1,F2,tc)", "ANAL. C = f(F,b°,d)",         "ANAL. C = f(F1,F2,b°,d)",
    "DIG. C = f(F,tc)",      "DIG. C = f(F1,F2,tc)",  "DIG. C = f(F1,F2,tc,s/n,rc)", "DIG. HC = f(F1,F2,tc)",
};

// Adds helpers that look up windows and controls by name and build scripts; window dereferences
// find_window's result unchecked, so every helper needs its form to be open.
class CorrelationWindowTest : public DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        // The suite's values outlive its window, so clearing them here keeps one test's validated
        // values out of the next.
        correlation::suite_values() = {};
    }

    forms::Form& window(const char* name) { return *forms::find_window(name); }

    // Counts only recorded points of one colour and ignores lines, so a drawn curve reads as its
    // dot count, 10000 for one sweep.
    long points_in(const char* form, common::Colour colour) {
        const auto& recorded = window(form).canvas().recorded();
        return std::count_if(recorded.begin(), recorded.end(), [&](const forms::Primitive& p) {
            return p.kind == forms::Primitive::Kind::Point && p.colour == colour;
        });
    }

    // Reads the Qt visibility of a Picture control; the tests use it to tell which axis image a
    // set-up shows.
    bool visible(const char* form, const char* control) {
        return window(form).control<forms::Picture>(control).isVisible();
    }

    // Chooses a process, types its boxes (one text a box, from box 1), and
    // validates.
    void validate(const std::string& form, const std::string& item, const std::vector<std::string>& boxes) {
        // For Form1 and two texts a and b the script reads: choose Form1.Combo1 item, paste
        // Form1.txtdigits1 a, paste Form1.txtdigits2 b, click Form1.Command2.
        std::string script = "choose " + form + ".Combo1 " + item + "\n";
        for (std::size_t i = 0; i < boxes.size(); ++i)
            script += "paste " + form + ".txtdigits" + std::to_string(i + 1) + " " + boxes[i] + "\n";
        // Command2 is the validate button, so the pasted texts are stored in the same run.
        run(script + "click " + form + ".Command2\n");
    }
};

TEST_F(CorrelationWindowTest, TheWorkbenchOpensOnItsWindow) {
    // program corralgo starts the workbench, and each print answers as name=«text».
    EXPECT_EQ(run("program corralgo\nprint Form1\nprint Form1.Label1\nprint Form1.Label2\nprint Form1.Label10\n"
                  "print Form1.Label11\nprint Form1.Label12\nprint Form1.Label6\nprint Form1.Label7\nprint Form1.Combo1\n"
                  "print Form1.Check1\nprint Form1.Command2\nprint Form1.Command1\nprint Form1.Frame1\n"),
              "Form1=«Algoritmi e grafica dei processi di correlazione»\n"
              "Form1.Label1=«Dato1»\nForm1.Label2=«Dato7»\nForm1.Label10=«>x»\nForm1.Label11=«C = +1»\n"
              "Form1.Label12=«C =  -1»\nForm1.Label6=«    PROCESSI   DI     CORRELAZIONE»\n"
              "Form1.Label7=«  SELEZIONE    PROCESSO»\nForm1.Combo1=«»\nForm1.Check1=«Compara   grafici»\n"
              "Form1.Command2=«Convalida dati»\nForm1.Command1=«Calcolo»\nForm1.Frame1=«Ingresso dati»\n");
    forms::Form& form = window("Form1");
    EXPECT_TRUE(form.isMaximized());
    auto& list = form.control<forms::ComboBox>("Combo1");
    ASSERT_EQ(list.count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(list.itemText(i).toStdString(), kWorkbenchItems[i]);
    EXPECT_FALSE(visible("Form1", "Image1"));
    EXPECT_FALSE(visible("Form1", "Image2"));
    EXPECT_EQ(form.control<forms::CheckBox>("Check1").value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &form.control<forms::TextBox>("txtdigits1"));
    // The frame and the compare box keep the controls' grey on the white window.
    const QImage shown = form.grab().toImage();
    for (const char* name : {"Frame1", "Check1"}) {
        const QWidget& control = *form.findChild<QWidget*>(name);
        // The sample point is 8 px in from the right edge and 6 px up from the bottom, mapped into
        // the window's coordinates so it can index the grabbed image.
        const QPoint inside = control.mapTo(&form, QPoint(control.width() - 8, control.height() - 6));
        // The style may shade a frame's inside a little.
        const QColor seen = shown.pixelColor(inside), grey = forms::to_qcolor(common::palette::button_face);
        EXPECT_NEAR(seen.red(), grey.red(), 4) << name;
        EXPECT_NEAR(seen.green(), grey.green(), 4) << name;
        EXPECT_NEAR(seen.blue(), grey.blue(), 4) << name;
    }
    // The panel: 21 x 161 column dots, 21 x 154 row dots and the two axes.
    EXPECT_EQ(run("canvas Form1\n"), "Form1.canvas point &H00000000 6615\nForm1.canvas line &H00000000 2\n");
    const std::string dump = run("dump Form1\n");
    // The dump lists primitives in drawing order, so the axes come last: the horizontal one at y
    // 2240 across 6600, then the vertical one at x 0 down to 4480.
    EXPECT_TRUE(dump.ends_with("line 0 2240 6600 2240 &H00000000\nline 0 0 0 4480 &H00000000\n"));
}

TEST_F(CorrelationWindowTest, TheSuiteOpensItFromTheSelector) {
    // The suite is reached by the program's route: Picture2 on Form1 opens the selector Form13,
    // whose Command9 opens Form12.
    run("program ondavera\nclick Form1.Picture2\nclick Form13.Command9\n");
    EXPECT_EQ(run("print Form12\nprint Form12.Label1\nprint Form12.Label5\nprint Form12.Label12\nprint Form12.Label2\n"),
              "Form12=«Metodi di correlazione per l'acustica subacquea»\n"
              "Form12.Label1=«Dato1»\nForm12.Label5=«Dato4»\nForm12.Label12=«C =  -1»\n"
              "Form12.Label2=«Esempio di calcolo:                     Per un segnale in banda                "
              "F1 = 1000 Hz; F2 = 3000 Hz  ed un ritardo tc = 500 microSec.               "
              "si seleziona la funzione                     ANAL.C = f(F1,F2,tc) ;  "
              "si imposta un fondo scala ad un tempo pari a:  Fs = 1/F1 = 1/1000 =  1000 microSec.»\n");
    auto& list = window("Form12").control<forms::ComboBox>("Combo1");
    // The suite names its bearing item with a° where the workbench says b°.
    const std::vector<std::string> expected{"ANAL. C = f(F,tc)", "ANAL. C = f(F1,F2,tc)", "ANAL. C = f(F,a°,d)",
                                            "DIG. C = f(F,tc)", "DIG. C = f(F1,F2,tc)"};
    ASSERT_EQ(list.count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.itemText(i).toStdString(), expected[i]);
    // The suite window has no txtdigits5 control, so find_control returns null.
    EXPECT_EQ(window("Form12").find_control("txtdigits5"), nullptr);
}

TEST_F(CorrelationWindowTest, BeforeAChoiceTheButtonsDoNothing) {
    // With no process chosen, validate stores nothing and Calcolo draws nothing: frequenza stays 0
    // and the canvas holds only the start-up panel.
    run("program corralgo\ntype Form1.txtdigits1 1000\nclick Form1.Command2\nclick Form1.Command1\n");
    EXPECT_EQ(correlation::workbench_values().frequenza, 0);
    EXPECT_EQ(run("canvas Form1\n"), "Form1.canvas point &H00000000 6615\nForm1.canvas line &H00000000 2\n");
}

// Every set-up: the seven captions, the picture and the x-axis caption.
TEST_F(CorrelationWindowTest, EachSetUpCaptionsItsBoxes) {
    // captions holds the seven box captions in box order, time tells whether Image2 shows instead
    // of Image1, and axis is Label10's text.
    struct Row {
        std::array<const char*, 7> captions;
        bool time;
        const char* axis;
    };
    const std::array<Row, 8> rows{{
        {{"F  (Hz)", "F.scala(microS.)", "tc (microS.)", "Dato4", "Dato5", "Dato6", "Dato7"}, true, ">t"},
        {{"F1  (Hz)", "F2  (Hz)", "F.scala(microS.)", "tc (microS.)", "", "", ""}, true, ">t"},
        {{"F  (Hz)", "Fondo scala (a°)", "BRQ  (b°)", "Base d(mt)", "Dato5", "Dato6", "Dato7"}, false, ">a°"},
        {{"F1  (Hz)", "F2  (Hz)", "Fondo scala (a°)", "BRQ  (b°)", "Base d(mt)", "Dato6", "Dato7"}, false, ">a°"},
        {{"F  (Hz)", "F.scala(microS.)", "tc (microS.)", "Dato4", "Dato5", "Dato6", "Dato7"}, true, ">t"},
        {{"F1  (Hz)", "F2  (Hz)", "F.scala(microS.)", "tc (microS.)", "Dato5", "Dato6", "Dato7"}, true, ">t"},
        {{"F1  (Hz)", "F2  (Hz)", "F.scala(microS.)", "tc (microS.)", "s/n ingresso (db)", "rc(Sec.)", "Fattore scala y"},
         true, ">t"},
        {{"F1  (Hz)", "F2  (Hz)", "F.scala(microS.)", "tc (microS.)", "Dato5", "Dato6", "Dato7"}, true, ">t"},
    }};
    run("program corralgo\n");
    // Item 2 first, so that every later row must set captions 5 to 7 again.
    for (std::size_t i : {1, 0, 2, 3, 4, 5, 6, 7, 1}) {
        run(std::string("choose Form1.Combo1 ") + kWorkbenchItems[i] + "\n");
        // kBoxCaptions maps a box index to the label that captions that box.
        for (std::size_t box = 0; box < 7; ++box)
            EXPECT_EQ(window("Form1").text_of(correlation::kBoxCaptions[box]), rows[i].captions[box]) << i << ' ' << box;
        EXPECT_EQ(visible("Form1", "Image2"), rows[i].time) << i;
        EXPECT_EQ(visible("Form1", "Image1"), !rows[i].time) << i;
        // After a set-up, Label12 reads "C = -1" with one space, while the opening window shows
        // two.
        EXPECT_EQ(run("print Form1.Label10\nprint Form1.Label11\nprint Form1.Label12\n"),
                  std::string("Form1.Label10=«") + rows[i].axis + "»\nForm1.Label11=«C = +1»\nForm1.Label12=«C = -1»\n");
    }
}

// Choosing the process already shown repeats its set-up in full; the stored
// values stay.
TEST_F(CorrelationWindowTest, ChoosingTheSameProcessAgainEmptiesTheBoxesAgain) {
    run("program corralgo\n");
    validate("Form1", "ANAL. C = f(F,tc)", {"1000", "1000", "500"});
    // After Calcolo draws, box 2 gets new text and the same process is chosen again; its set-up
    // empties the box and clears the curve, yet fondoscala keeps the validated 1000.
    run("click Form1.Command1\ntype Form1.txtdigits2 5\nchoose Form1.Combo1 ANAL. C = f(F,tc)\n");
    EXPECT_EQ(window("Form1").text_of("txtdigits2"), "");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 0);
    EXPECT_EQ(correlation::workbench_values().fondoscala, 1000);
}

TEST_F(CorrelationWindowTest, TheSuiteBearingItemNamesItsAnglesOtherwise) {
    run("program ondavera\nopen Form12\nchoose Form12.Combo1 ANAL. C = f(F,a°,d)\n");
    EXPECT_EQ(run("print Form12.Label1\nprint Form12.Label3\nprint Form12.Label4\nprint Form12.Label5\nprint Form12.Label10\n"),
              "Form12.Label1=«F  (Hz)»\nForm12.Label3=«Fondo scala (X°)»\nForm12.Label4=«BRQ  (a°)»\n"
              "Form12.Label5=«Base d(mt)»\nForm12.Label10=«>a°»\n");
    EXPECT_TRUE(visible("Form12", "Image1"));
    EXPECT_EQ(window("Form12").text_of("Label2").substr(0, 19), "Esempio di calcolo:");
}

// Each read takes its boxes into its values; boxes it does not list are not
// read, and the other values keep theirs.
TEST_F(CorrelationWindowTest, EachReadStoresItsBoxes) {
    const std::vector<std::string> seven{"1", "2", "3", "4", "5", "6", "7"};
    run("program corralgo\n");
    CorrelationValues& v = correlation::workbench_values();

    // The s/n process reads all seven boxes, storing 1 to 7 in box order.
    validate("Form1", "DIG. C = f(F1,F2,tc,s/n,rc)", seven);
    EXPECT_EQ((std::array{v.frequenza1, v.frequenza2, v.fondoscala, v.ritardo, v.snringresso, v.costantetempo, v.scalay}),
              (std::array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}));
    // This process reads five boxes, so the 60 and 70 are ignored and snringresso keeps the 5
    // stored before.
    validate("Form1", "ANAL. C = f(F1,F2,b°,d)", {"10", "20", "30", "40", "50", "60", "70"});
    EXPECT_EQ((std::array{v.frequenza1, v.frequenza2, v.fondoscalaangolo, v.brq, v.base}),
              (std::array{10.0, 20.0, 30.0, 40.0, 50.0}));
    EXPECT_EQ(v.snringresso, 5);
    // Only three boxes are read, so the fourth text is ignored and brq keeps 40.
    validate("Form1", "ANAL. C = f(F,tc)", {"100", "200", "300", "400"});
    EXPECT_EQ((std::array{v.frequenza, v.fondoscala, v.ritardo, v.brq}), (std::array{100.0, 200.0, 300.0, 40.0}));
    // A text becomes the number of its leading valid part: 1.2.3 gives 1.2 and 5-3 gives 5, while
    // a lone minus or an empty box gives 0.
    validate("Form1", "ANAL. C = f(F,b°,d)", {"1.2.3", "5-3", "-", ""});
    EXPECT_EQ((std::array{v.frequenza, v.fondoscalaangolo, v.brq, v.base}), (std::array{1.2, 5.0, 0.0, 0.0}));
    // Only four texts are pasted, and the choice has emptied the other boxes, so box 5 is read
    // empty.
    validate("Form1", "DIG. C = f(F1,F2,tc,s/n,rc)", {"1", "2", "3", "4"});
    EXPECT_EQ(v.snringresso, 0);  // an empty S/N box gives 0 dB
}

TEST_F(CorrelationWindowTest, TheBoxesFilterTheirKeysAndLimitTheirLength) {
    // Boxes 1 and 6 drop the plus, the letter, the comma and the space and stop at six characters,
    // giving 1234.5 and 123456; box 7 keeps the minus and all twelve characters.
    run("program corralgo\ntype Form1.txtdigits1 12+a,3 4.5-67\ntype Form1.txtdigits7 -123456789.5\n"
        "type Form1.txtdigits6 1234567\n");
    EXPECT_EQ(run("print Form1.txtdigits1\nprint Form1.txtdigits6\nprint Form1.txtdigits7\n"),
              "Form1.txtdigits1=«1234.5»\nForm1.txtdigits6=«123456»\nForm1.txtdigits7=«-123456789.5»\n");
    // On the suite, txtdigits7 drops e and + but keeps its text through the choice, while the
    // choice empties txtdigits4.
    run("program ondavera\nopen Form12\ntype Form12.txtdigits7 1e+5.-\ntype Form12.txtdigits4 99999999\n"
        "choose Form12.Combo1 DIG. C = f(F,tc)\nclick Form12.Command2\n");
    EXPECT_EQ(run("print Form12.txtdigits7\nprint Form12.txtdigits4\n"), "Form12.txtdigits7=«15.-»\nForm12.txtdigits4=«»\n");
}

// A choice empties the boxes, and the drawing unless comparing; the stored
// values stay, so the clipped curve of the same values can be drawn at once,
// in red over the blue one.
TEST_F(CorrelationWindowTest, ComparingKeepsTheCurvesAndDrawsInRed) {
    run("program corralgo\n");
    validate("Form1", "ANAL. C = f(F,tc)", {"1000", "1000", "500"});
    run("click Form1.Command1\n");
    // One sweep is 10000 blue points.
    EXPECT_EQ(points_in("Form1", common::palette::blue), 10000);

    // With Check1 ticked, the choice empties box 1 but keeps the blue curve. The typed 77 is never
    // validated, so the next curve uses the stored frequenza of 1000.
    run("type Form1.txtdigits1 77\nclick Form1.Check1\nchoose Form1.Combo1 DIG. C = f(F,tc)\n");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 10000);
    EXPECT_EQ(window("Form1").text_of("txtdigits1"), "");
    run("click Form1.Command1\n");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 10000);
    EXPECT_EQ(points_in("Form1", common::palette::red), 10000);
    EXPECT_EQ(correlation::workbench_values().frequenza, 1000);

    // Unticking and choosing again brings back the bare start-up panel, and the next curve is blue
    // again.
    run("click Form1.Check1\nchoose Form1.Combo1 DIG. C = f(F,tc)\n");
    EXPECT_EQ(run("canvas Form1\n"), "Form1.canvas point &H00000000 6615\nForm1.canvas line &H00000000 2\n");
    run("click Form1.Command1\n");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 10000);
    EXPECT_EQ(points_in("Form1", common::palette::red), 0);
}

// A guard or an undefined formula draws the fresh panel and no curve, and the
// window goes on working.
TEST_F(CorrelationWindowTest, AStoppedCurveLeavesTheWindowUsable) {
    // With every value still 0, Calcolo leaves only the start-up panel.
    run("program corralgo\nchoose Form1.Combo1 ANAL. C = f(F,tc)\nclick Form1.Command1\n");  // all values still 0
    EXPECT_EQ(run("canvas Form1\n"), "Form1.canvas point &H00000000 6615\nForm1.canvas line &H00000000 2\n");
    // These equal frequencies draw no curve.
    validate("Form1", "ANAL. C = f(F1,F2,tc)", {"2000", "2000", "1000", "500"});
    run("click Form1.Command1\n");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 0);
    // An S/N of 1e9 draws no curve either.
    validate("Form1", "DIG. C = f(F1,F2,tc,s/n,rc)", {"1000", "2000", "1000", "500", "1e9", "1", "1"});
    run("click Form1.Command1\n");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 0);
    // An rc of 0 draws none, but the next read, with rc 1, draws all 10000 points, so the window
    // still works after each stop.
    validate("Form1", "DIG. C = f(F1,F2,tc,s/n,rc)", {"1000", "2000", "1000", "500", "0", "0", "1"});
    run("click Form1.Command1\n");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 0);
    validate("Form1", "DIG. C = f(F1,F2,tc,s/n,rc)", {"1000", "2000", "1000", "500", "0", "1", "1"});
    run("click Form1.Command1\n");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 10000);
}

using CorrelationWindowLive = CorrelationWindowTest;

// A pasted full scale of -1e-20 used to hang the sweep.
TEST_F(CorrelationWindowLive, ATinyNegativeFullScaleDoesNotHang) {
    run("program corralgo\n");
    const auto start = std::chrono::steady_clock::now();
    // The sweep must finish within five seconds and draw no point from this full scale.
    validate("Form1", "ANAL. C = f(F,tc)", {"1000", "-1e-20", "0"});
    run("click Form1.Command1\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(points_in("Form1", common::palette::blue), 0);
}

// A huge y scale in the unlimited seventh box hands no far-off point to the
// surface.
TEST_F(CorrelationWindowTest, ExtremeYScalesNeverReachTheSurface) {
    run("program corralgo\n");
    for (const char* scale : {"1e300", "1e999", "-1e400"}) {
        validate("Form1", "DIG. C = f(F1,F2,tc,s/n,rc)", {"1000", "2000", "1000", "500", "0", "1", scale});
        run("click Form1.Command1\n");
        // a and b are each primitive's first coordinates; both must be finite and under a million
        // in size for every scale tried.
        for (const forms::Primitive& p : window("Form1").canvas().recorded())
            ASSERT_TRUE(std::isfinite(p.a) && std::isfinite(p.b) && std::abs(p.a) < 1e6 && std::abs(p.b) < 1e6) << scale;
    }
    // A normal scale after the extreme ones still gives the full curve.
    validate("Form1", "DIG. C = f(F1,F2,tc,s/n,rc)", {"1000", "2000", "1000", "500", "0", "1", "1"});
    run("click Form1.Command1\n");
    EXPECT_EQ(points_in("Form1", common::palette::blue), 10000);
}

// The suite's values outlive its window; its fifth box keeps what it holds
// through every choice and is never read.
TEST_F(CorrelationWindowTest, TheSuiteKeepsItsValuesWhenClosedAndOpenedAgain) {
    // 42 goes into txtdigits7 before any choice, and validating leaves it there.
    run("program ondavera\nopen Form12\ntype Form12.txtdigits7 42\n");
    validate("Form12", "ANAL. C = f(F1,F2,tc)", {"1000", "3000", "1000", "500"});
    EXPECT_EQ(window("Form12").text_of("txtdigits7"), "42");
    EXPECT_EQ(correlation::suite_values().ritardo, 500);
    // Reopening gives a fresh window with empty boxes, yet Calcolo draws the full curve from the
    // suite values, which survived the close.
    run("close Form12\nopen Form12\nchoose Form12.Combo1 ANAL. C = f(F1,F2,tc)\nclick Form12.Command1\n");
    EXPECT_EQ(window("Form12").text_of("txtdigits1"), "");
    EXPECT_EQ(window("Form12").text_of("txtdigits7"), "");  // a new window starts empty
    EXPECT_EQ(points_in("Form12", common::palette::blue), 10000);
}

// A repaint draws the grid and the axes over what is there.
TEST_F(CorrelationWindowTest, ARepaintDrawsOnlyThePanel) {
    run("program corralgo\n");
    validate("Form1", "ANAL. C = f(F,tc)", {"1000", "1000", "500"});
    // The repaint adds the panel again, 13230 = 2·6615 black points and 4 = 2·2 lines, while the
    // curve's 10000 points stay once.
    run("click Form1.Command1\npaint Form1\n");
    EXPECT_EQ(run("canvas Form1\n"),
              "Form1.canvas point &H00000000 13230\nForm1.canvas point &H00FF0000 10000\nForm1.canvas line &H00000000 4\n");
}

}  // namespace
