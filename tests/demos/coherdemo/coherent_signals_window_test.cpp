#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include "demos/coherdemo/coherent_signals_window.h"
#include "forms/pending_work.h"
#include "forms/windows.h"
#include "tests/demos/window_recording.h"
#include "tests/driver_fixture.h"
#include "tests/forms/live_mode.h"

namespace {

constexpr unsigned kRed = 0x0000FF, kBlue = 0xFF0000, kBlack = 0x000000;

struct Pass {
    std::vector<forms::Primitive> red, blue, black;
};

// The last pass drawn, its circles by colour.
Pass last_pass() {
    Pass p;
    for (const forms::Primitive& c : circles_of("Form1"))
        (c.colour == kRed ? p.red : c.colour == kBlue ? p.blue : p.black).push_back(c);
    return p;
}

class CoherentSignals : public DriverTest {
protected:
    // Live, the window animates from the start and the driver's waiting for
    // it to settle would never end: it is opened directly.
    static forms::Form* open_live() {
        forms::Canvas::record_new_canvases(true);
        forms::set_current_program("coherdemo");
        return forms::open_start_window();
    }
};

TEST_F(CoherentSignals, StartsWithItsBarsAndDrawsNothingBeforeItsTimer) {
    EXPECT_EQ(run("program coherdemo\nprint Form1\nprint Form1.VScroll1.Value\nprint Form1.VScroll2.Value\n"
                  "print Form1.Label1\nprint Form1.Label3\nprint Form1.Label4\ncanvas Form1\n"),
              "Form1=«Form1»\nForm1.VScroll1.Value=«1000»\nForm1.VScroll2.Value=«7400»\nForm1.Label1=«Incoerenza»\n"
              "Form1.Label3=«Coerenza»\nForm1.Label4=«I segnali coerenti»\n");
    forms::Form* form = forms::find_window("Form1");
    EXPECT_TRUE(form->control<forms::ScrollBar>("VScroll1").hasFocus());
    EXPECT_EQ(form->control<forms::Timer>("Timer1").interval(), 1);
    // The bars keep to their ranges and move a twip a press.
    EXPECT_EQ(run("scroll Form1.VScroll1 99999\nscroll Form1.VScroll2 -99999\nprint Form1.VScroll1.Value\n"
                  "print Form1.VScroll2.Value\nkey Form1.VScroll1 down 38\nkey Form1.VScroll2 down 40\n"
                  "print Form1.VScroll1.Value\nprint Form1.VScroll2.Value\n"),
              "Form1.VScroll1.Value=«5000»\nForm1.VScroll2.Value=«4000»\nForm1.VScroll1.Value=«4999»\n"
              "Form1.VScroll2.Value=«4001»\n");
}

// Each tick clears and draws 4,990 circles in each colour.
TEST_F(CoherentSignals, EachTickDrawsThreeTracesAfresh) {
    constexpr const char* kPass =
        "Form1.canvas circle &H00000000 4990\nForm1.canvas circle &H000000FF 4990\nForm1.canvas circle &H00FF0000 4990\n";
    EXPECT_EQ(run("program coherdemo\ntick Form1.Timer1\ncanvas Form1\n"), kPass);
    EXPECT_EQ(run("tick Form1.Timer1 3\ncanvas Form1\n"), kPass);
    EXPECT_EQ(run("advance Form1 5\ncanvas Form1\n"), kPass);
}

// The blue trace is the red one moved to the coherence bar's baseline, the
// black one lies on the incoherence bar's; at 4200 the blue hides the red.
TEST_F(CoherentSignals, TheBarsSetTheBaselinesOfTheCopies) {
    run("program coherdemo\n");
    struct Case {
        int b1, b2;
    };
    for (const Case& c : {Case{1000, 7400}, Case{4200, 4000}, Case{5000, 5555}}) {
        SCOPED_TRACE(c.b1);
        run("scroll Form1.VScroll1 " + std::to_string(c.b1) + "\nscroll Form1.VScroll2 " + std::to_string(c.b2) +
            "\ntick Form1.Timer1\n");
        const Pass p = last_pass();
        ASSERT_EQ(p.red.size(), 4990u);
        ASSERT_EQ(p.blue.size(), 4990u);
        ASSERT_EQ(p.black.size(), 4990u);
        EXPECT_TRUE(drawn_at_finite_places("Form1"));
        for (std::size_t k = 0; k < p.red.size(); ++k) {
            ASSERT_EQ(p.blue[k].a, p.red[k].a);
            ASSERT_NEAR(p.blue[k].b - p.red[k].b, c.b1 - 4200, 0.001);
            ASSERT_NEAR(p.black[k].b - p.red[k].b, c.b2 - 4200, 0.001);
        }
    }
    // At 4200 each blue circle comes right after the red one it covers.
    run("scroll Form1.VScroll1 4200\ntick Form1.Timer1\n");
    const forms::Recording& all = recording_of("Form1");
    for (std::size_t k = 0; k + 1 < all.size(); k += 3) {
        ASSERT_EQ(all[k].colour, kRed);
        ASSERT_EQ(all[k + 1].colour, kBlue);
        ASSERT_EQ(all[k + 1].a, all[k].a);
        ASSERT_EQ(all[k + 1].b, all[k].b);
    }
}

using CoherentSignalsLive = CoherentSignals;

// Live: a pass is traced over many frames while the bars go on moving; a
// bar moved meanwhile acts from the next pass.
TEST_F(CoherentSignalsLive, TheBarsActFromTheNextPass) {
    LiveMode live;
    forms::Form* form = open_live();
    auto& timer = form->control<forms::Timer>("Timer1");
    timer.set_enabled(false);
    forms::settle();
    auto& bar = form->control<forms::ScrollBar>("VScroll1");
    int moved_to = 0;
    QTimer::singleShot(300, form, [&] {
        bar.set_value(3000);
        moved_to = bar.value();
    });
    QElapsedTimer took;
    took.start();
    timer.tick();
    EXPECT_GT(took.elapsed(), 500);
    EXPECT_EQ(moved_to, 3000);
    Pass p = last_pass();
    ASSERT_EQ(p.blue.size(), 4990u);
    for (std::size_t k = 0; k < p.red.size(); ++k) ASSERT_NEAR(p.blue[k].b - p.red[k].b, 1000 - 4200, 0.001);
    timer.tick();
    p = last_pass();
    ASSERT_EQ(p.blue.size(), 4990u);
    for (std::size_t k = 0; k < p.red.size(); ++k) ASSERT_NEAR(p.blue[k].b - p.red[k].b, 3000 - 4200, 0.001);
}

// Live, with the timer running, closing the window mid-pass ends it cleanly
// and soon.
TEST_F(CoherentSignalsLive, ClosingMidAnimationEndsCleanly) {
    LiveMode live;
    QPointer<forms::Form> form = open_live();
    QElapsedTimer took;
    qint64 closed_at = -1;
    QTimer::singleShot(700, form.data(), [&] {
        closed_at = took.elapsed();
        form->close();
    });
    took.start();
    while (!form.isNull() && took.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(form.isNull());
    ASSERT_GE(closed_at, 0);
    EXPECT_LT(took.elapsed() - closed_at, 1000);  // a pass takes 1.5 s
}

}  // namespace
