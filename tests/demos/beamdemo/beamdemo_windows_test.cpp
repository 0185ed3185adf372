#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include "demos/beamdemo/fan.h"
#include "demos/beamdemo/preformed_beams_window.h"
#include "forms/pending_work.h"
#include "forms/windows.h"
#include "pictures/coincidence_table.h"
#include "tests/common/recording_surface.h"
#include "tests/demos/window_recording.h"
#include "tests/driver_fixture.h"
#include "tests/forms/live_mode.h"

namespace {

// Bearing of a drawn point in degrees clockwise from straight up, 0 to 360.
double bearing_of(const forms::Primitive& c) {
    const double b = std::atan2(c.a - 6000.0, 4000.0 - c.b) * 180 / 3.141592653589793;
    return b < 0 ? b + 360 : b;
}

double radius_of(const forms::Primitive& c) { return std::hypot(c.a - 6000.0, c.b - 4000.0); }

class BeamPointing : public DriverTest {};

// Each case starts the program afresh, so the direction starts at 0.
TEST_F(BeamPointing, TheDirectionAccumulatesAndTheBeamPointsThere) {
    struct Case {
        int unticked, ticked;
        const char* shown;
        double lobe;
    };
    for (const Case& c : {Case{1, 0, "10", 10}, Case{0, 3, "3", 3}, Case{10, 1, "101", 101}, Case{36, 0, "360", 0},
                          Case{37, 0, "370", 10}}) {
        SCOPED_TRACE(c.shown);
        std::string script = "program beamdemo\nprint Form1.Label1\n";
        for (int i = 0; i < c.unticked; ++i) script += "click Form1.Command1\n";
        if (c.ticked) script += "click Form1.Check1\n";
        for (int i = 0; i < c.ticked; ++i) script += "click Form1.Command1\n";
        script += "print Form1.Label1\ncanvas Form1\n";
        EXPECT_EQ(run(script), std::string("Form1.Label1=«»\nForm1.Label1=«") + c.shown +
                                   "»\nForm1.canvas line &H00000000 37\nForm1.canvas line &H000000FF 4\n"
                                   "Form1.canvas circle &H00FF0000 18001\n");
        // The outline circle first, then the beam; its farthest circle marks the main lobe.
        const std::vector<forms::Primitive> circles = circles_of("Form1");
        EXPECT_EQ(circles.front().c, 3000);
        const forms::Primitive* lobe = &circles[1];
        for (std::size_t i = 1; i < circles.size(); ++i)
            if (radius_of(circles[i]) > radius_of(*lobe)) lobe = &circles[i];
        EXPECT_NEAR(std::remainder(bearing_of(*lobe) - c.lobe, 360.0), 0, 0.05);
        EXPECT_TRUE(drawn_at_finite_places("Form1"));
    }
}

TEST_F(BeamPointing, ARepaintDrawsTheOutlinedFrameOnly) {
    EXPECT_EQ(run("program beamdemo\nclick Form1.Command1\nmark Form1\npaint Form1\ncanvas Form1\n"),
              "Form1.canvas line &H00000000 37\nForm1.canvas line &H000000FF 2\nForm1.canvas circle &H00FF0000 1\n");
}

// Each window reaches the other through its label: made on the first click,
// brought forward afterwards, the other left open behind it.
TEST_F(BeamPointing, TheWindowsGoBackAndForth) {
    run("program beamdemo\n");
    forms::Form* form1 = forms::find_window("Form1");
    EXPECT_TRUE(form1->control<forms::CheckBox>("Check1").hasFocus());
    EXPECT_EQ(forms::find_window("Form2"), nullptr);
    run("click Form1.Label3\n");  // the first half of the sentence does nothing
    EXPECT_EQ(forms::find_window("Form2"), nullptr);
    run("click Form1.Label5\n");
    forms::Form* form2 = forms::find_window("Form2");
    ASSERT_NE(form2, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), form2);
    EXPECT_TRUE(form2->control<forms::Button>("Command1").hasFocus());
    run("click Form2.Label1\n");
    EXPECT_EQ(forms::find_window("Form1"), form1);
    EXPECT_EQ(QApplication::activeWindow(), form1);
    EXPECT_TRUE(form2->isVisible());
    run("click Form1.Label5\n");
    EXPECT_EQ(forms::find_window("Form2"), form2);
    EXPECT_EQ(QApplication::activeWindow(), form2);
    EXPECT_TRUE(form1->isVisible());
}

// Closing Form1 leaves the program running on Form2; "indietro" opens Form1
// afresh, and the direction goes on from where it was.
TEST_F(BeamPointing, TheDirectionOutlivesItsWindow) {
    EXPECT_EQ(run("program beamdemo\nclick Form1.Command1\nclick Form1.Command1\nclick Form1.Label5\nclose Form1\n"
                  "click Form2.Label1\nprint Form1.Label1\nclick Form1.Command1\nprint Form1.Label1\n"),
              "Form1.Label1=«»\nForm1.Label1=«30»\n");
    // Started again, the program starts from 0.
    EXPECT_EQ(run("program beamdemo\nclick Form1.Command1\nprint Form1.Label1\n"), "Form1.Label1=«10»\n");
}

class PreformedBeams : public DriverTest {};

// "Avvio" draws the frame with rings, the 36 beams sample by sample and the
// axes again, as the fan whole would, clearing nothing: a second press
// draws it all again over the first.
TEST_F(PreformedBeams, AvvioDrawsTheRingedFrameTheFanAndTheAxes) {
    constexpr const char* kFan =
        "Form2.canvas point &H00000000 660014\nForm2.canvas line &H00000000 37\nForm2.canvas line &H000000FF 4\n"
        "Form2.canvas circle &H00000000 648000\n";
    EXPECT_EQ(run("program beamdemo\nclick Form1.Label5\ncanvas Form2\nclick Form2.Command1\ncanvas Form2\n"), kFan);
    RecordingSurface whole;
    beamdemo::draw_fan(whole);
    const std::vector<forms::Primitive> circles = circles_of("Form2");
    ASSERT_EQ(circles.size(), whole.circles.size());
    for (std::size_t i = 0; i < circles.size(); i += 7) {
        ASSERT_EQ(circles[i].a, whole.circles[i].x) << i;
        ASSERT_EQ(circles[i].b, whole.circles[i].y) << i;
        ASSERT_EQ(circles[i].c, 6) << i;
    }
    EXPECT_EQ(recording_of("Form2").back().kind, forms::Primitive::Kind::Line);
    run("click Form2.Command1\n");
    EXPECT_EQ(circles_of("Form2").size(), 2 * 648000u);
}

using PreformedBeamsLive = PreformedBeams;

// Live, the fan grows in steps a frame apart while events go on: "indietro"
// brings Form1 forward meanwhile, and a second "Avvio" adds nothing.
TEST_F(PreformedBeamsLive, TheFanGrowsVisiblyAndInputGoesOn) {
    LiveMode live;
    run("program beamdemo\nclick Form1.Label5\n");
    forms::Form* form1 = forms::find_window("Form1");
    forms::Form* form2 = forms::find_window("Form2");
    int steps = 0;
    QObject counter;
    QTimer::singleShot(300, &counter, [&] {
        EXPECT_EQ(input.click(form2->control<forms::Button>("Command1")), "");
        EXPECT_EQ(input.click(form2->control<forms::Label>("Label1")), "");
    });
    struct Watch : QObject {
        int* steps;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*steps;
            return false;
        }
    } watch;
    watch.steps = &steps;
    form2->canvas().installEventFilter(&watch);
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(input.click(form2->control<forms::Button>("Command1")), "");
    EXPECT_GE(steps, 18000 / (beamdemo::PreformedBeamsWindow::kFanCirclesPerFrame / 36) - 2);
    EXPECT_GT(took.elapsed(), 500);
    EXPECT_EQ(QApplication::activeWindow(), form1);
    EXPECT_EQ(circles_of("Form2").size(), 648000u);
}

// Form1 closed while the fan grows, then asked for again from Form2 before
// the fan is whole: it opens afresh, and the direction goes on.
TEST_F(PreformedBeamsLive, Form1ClosedAndReopenedWhileTheFanGrows) {
    LiveMode live;
    run("program beamdemo\nclick Form1.Command1\nclick Form1.Label5\n");
    QPointer<forms::Form> old_form1 = forms::find_window("Form1");
    forms::Form* form2 = forms::find_window("Form2");
    QObject timers;
    QTimer::singleShot(200, &timers, [&] { old_form1->close(); });
    QTimer::singleShot(400, &timers, [&] { EXPECT_EQ(input.click(form2->control<forms::Label>("Label1")), ""); });
    EXPECT_EQ(input.click(form2->control<forms::Button>("Command1")), "");
    forms::settle();
    EXPECT_TRUE(old_form1.isNull());
    forms::Form* form1 = forms::find_window("Form1");
    ASSERT_NE(form1, nullptr);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(run("print Form1.Label1\nclick Form1.Command1\nprint Form1.Label1\n"),
              "Form1.Label1=«»\nForm1.Label1=«20»\n");
}

// The printed table holds the counts of equal bit pairs (0,7) (1,6) (2,5)
// (3,4) of each value: i(0) = 4, i(7) = 1, i(23) = 0, i(24) = 4.
TEST_F(PreformedBeams, TheTableShowsTheCountsOfEqualBitPairs) {
    const auto equal_pairs = [](int x) {
        int n = 0;
        for (int k = 0; k < 4; ++k) n += ((x >> k) & 1) == ((x >> (7 - k)) & 1);
        return n;
    };
    ASSERT_EQ(equal_pairs(0), 4);
    ASSERT_EQ(equal_pairs(7), 1);
    ASSERT_EQ(equal_pairs(23), 0);
    ASSERT_EQ(equal_pairs(24), 4);
    run("program beamdemo\nclick Form1.Label5\n");
    const QImage expected = pictures::coincidence_table_picture(equal_pairs).convertToFormat(QImage::Format_RGB32);
    const QImage shown = forms::find_window("Form2")
                             ->control<forms::Picture>("Picture1")
                             .grab()
                             .toImage()
                             .copy(expected.rect())
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, expected);
}

// Closing Form2 while its fan grows ends the pass at once; Form1 stays.
TEST_F(PreformedBeamsLive, ClosingMidFanEndsCleanly) {
    LiveMode live;
    run("program beamdemo\nclick Form1.Label5\n");
    QPointer<forms::Form> form2 = forms::find_window("Form2");
    QElapsedTimer took;
    qint64 closed_at = -1;
    QTimer::singleShot(200, form2.data(), [&] {
        closed_at = took.elapsed();
        form2->close();
    });
    took.start();
    EXPECT_EQ(input.click(form2->control<forms::Button>("Command1")), "");
    // The fan takes 90 frames, 1.5 s; a close ends it within a few frames,
    // however long the ringed frame took to draw before the fan began.
    ASSERT_GE(closed_at, 0);
    EXPECT_LT(took.elapsed() - closed_at, 500);
    forms::settle();
    EXPECT_TRUE(form2.isNull());
    ASSERT_NE(forms::find_window("Form1"), nullptr);
    EXPECT_EQ(run("click Form1.Label5\ncanvas Form2\n"), "");
}

}  // namespace
