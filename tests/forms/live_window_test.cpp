/*
 * Drives a live window through the script commands of DriverTest's run, which returns what the
 * script prints. The tests cover key and focus order, timers advanced by script, scripted random
 * draws, where presses land, and how properties print. LiveWindow appends every event it gets to
 * Label1. The log helper reads Label1 back with a print command, and clear_log empties it
 * directly. start runs the program and puts the pointing bar at 144, the value the arrow and
 * printing tests start from.
 */
#include <QApplication>
#include <QElapsedTimer>

#include "common/random_source.h"
#include "tests/driver_fixture.h"
#include "forms/describe.h"
#include "forms/windows.h"

namespace {

using namespace forms::describe;

// A small live window, built only for these tests: a pointing bar whose Ctrl
// key gives steps of 20, a button, a label, a rectangle, a frame, three
// timers, and a button that draws from the window's random source. Every
// event it gets is written, in order, into Label1.
class LiveWindow : public forms::Form {
public:
    // Positions and sizes are in twips, as the press test's offsets into Label2 show. The bar's
    // range 0 to 288 and Command1's back colour 0xC0C0C0 are read back by the tests below.
    LiveWindow()
        : Form({.name = "Form1", .caption = "live"},
               {horizontal_scroll_bar("HScroll1", 600, 600, 3000, 255, {.min = 0, .max = 288}),
                button("Command1", 600, 1200, 1200, 375, "Calcolo", {.back = 0xC0C0C0}),
                button("Command2", 2000, 1200, 1200, 375, "Estrai"),
                label("Label1", 600, 2000, 6000, 300, ""),
                label("Label2", 600, 2400, 1500, 300, "scala"),
                rectangle("Shape1", 720, 4500, 3000, 200),
                frame("Frame1", 4000, 3000, 2000, 1000, ""),
                check_box("Check1", 4000, 600, 1500, 300, "&Fz"),
                choice_list("Combo1", 4000, 1200, 1500, 315, {"RC=0,1", "RC=0,2"}),
                timer("Timer1", 0, 0, 10),
                timer("Timer2", 0, 0, 10),
                timer("Timer3", 0, 0, 30)}) {
        auto& bar = control<forms::ScrollBar>("HScroll1");
        bar.on_key_down = [this, &bar](int code, int shift) {
            log("KeyDown" + QString::number(code) + "," + QString::number(shift));
            // Code 17 is Ctrl: while it is down an arrow moves the bar by 20, and the key up
            // handler below puts the step back to 1.
            if (code == 17) bar.set_small_change(20);
        };
        bar.on_key_up = [&bar](int code, int) {
            if (code == 17) bar.set_small_change(1);
        };
        bar.on_got_focus = [this] { log("GotFocus"); };
        control<forms::ComboBox>("Combo1").on_got_focus = [this] { log("ListGotFocus"); };
        bar.on_change = [this, &bar] { log("Change" + QString::number(bar.value())); };
        auto& button = control<forms::Button>("Command1");
        button.on_mouse_down = [this](int b, int s, double, double) { log("MouseDown" + QString::number(b) + "," + QString::number(s)); };
        button.on_mouse_up = [this](int, int, double, double) { log("MouseUp"); };
        button.on_key_down = [this](int code, int) { log("KeyDown" + QString::number(code)); };
        button.on_key_up = [this](int code, int) { log("KeyUp" + QString::number(code)); };
        button.on_click = [this] { log("Click"); };
        control<forms::Button>("Command2").on_click = [this] {
            // Draws three values and reads the source's clock; the script's random and clock
            // commands set what these give.
            common::RandomSource r = random();
            QString drawn;
            for (int i = 0; i < 3; ++i) drawn += QString::number(r.uniform(), 'g', 9) + " ";
            log(drawn + QString::number(r.clock.seconds_since_midnight(), 'g', 12));
        };
        control<forms::Label>("Label2").on_mouse_down = [this](int, int, double x, double y) {
            log("Label2Down" + QString::number(x) + "," + QString::number(y));
        };
        for (const char* name : {"Timer1", "Timer2", "Timer3"})
            control<forms::Timer>(name).set_on_timer([this, name] { log(QString::fromLatin1(name)); });
        // Tab from Command1 goes to the pointing bar, which is what the focus test presses.
        set_tab_order({"Command1", "HScroll1", "Command2"});
    }

    // Gets the presses that no control keeps, with window coordinates, as on the rectangle or the
    // free area.
    void Form_MouseDown(int button, int, double x, double y) override {
        log("FormDown" + QString::number(button) + "," + QString::number(x) + "," + QString::number(y));
    }

private:
    void log(const QString& what) {
        auto& label = control<forms::Label>("Label1");
        // Entries are joined by one blank, with none before the first.
        label.setText(label.text().isEmpty() ? what : label.text() + " " + what);
    }
};

FORMS_PROGRAM("formstest", "Form1");
// Ties the name formstest, which the scripts' program command uses, to the window Form1, and Form1
// to LiveWindow.
FORMS_WINDOW("formstest", "Form1", LiveWindow);

class LiveWindowTest : public DriverTest {
protected:
    // Starts the window and forgets what it logged on the way.
    void start() { run("program formstest\nscroll Form1.HScroll1 144\n"); }
    std::string log() {
        const std::string printed = run("print Form1.Label1\n");
        const std::string head = "Form1.Label1=«";
        // Strips the name and the quote marks from the printed line; the sizes are in bytes, so
        // the multi-byte marks are cut whole. "Form1.Label1=«Click»\n" gives "Click".
        return printed.substr(head.size(), printed.size() - head.size() - std::string("»\n").size());
    }
    // Clears the label directly rather than by script, so the clearing logs nothing.
    void clear_log() { forms::find_window("Form1")->control<forms::Label>("Label1").setText(""); }
};

TEST_F(LiveWindowTest, CtrlWithTheRightArrowMovesThePointingBarByTwenty) {
    start();
    clear_log();
    // From 144, Ctrl down (17, shift 2) sets the step to 20 and the right arrow (39) gives 164.
    EXPECT_EQ(run("key Form1.HScroll1 down 17 2\nkey Form1.HScroll1 down 39 2\nkey Form1.HScroll1 up 39 2\n"
                  "print Form1.HScroll1.Value\n"),
              "Form1.HScroll1.Value=«164»\n");
    EXPECT_EQ(log(), "GotFocus KeyDown17,2 KeyDown39,2 Change164");  // the keys first bring the focus
    // Ctrl up restores a step of 1: right gives 165, then two lefts (37) give 163.
    EXPECT_EQ(run("key Form1.HScroll1 up 17 0\nkey Form1.HScroll1 down 39 0\nkey Form1.HScroll1 down 37 0\n"
                  "key Form1.HScroll1 down 37 0\nprint Form1.HScroll1.Value\n"),
              "Form1.HScroll1.Value=«163»\n");
}

TEST_F(LiveWindowTest, ArrowsMoveTowardTheMaximumWhicheverWayTheRangeRuns) {
    start();
    auto& bar = forms::find_window("Form1")->control<forms::ScrollBar>("HScroll1");
    struct Case {
        int min, max, from, key, to;
    };
    // Right and Down move toward max and Left and Up away from it, even when max is below min: in
    // 100..0, Right takes 10 to 9. The ends hold: 288 stays at 288 and 0 at 0. End goes to max,
    // and Home to min, which is 100 in 100..0.
    for (const Case& c : {Case{0, 288, 10, Qt::Key_Right, 11}, Case{0, 288, 10, Qt::Key_Down, 11},
                          Case{0, 288, 10, Qt::Key_Left, 9}, Case{0, 288, 10, Qt::Key_Up, 9},
                          Case{100, 0, 10, Qt::Key_Right, 9}, Case{100, 0, 10, Qt::Key_Left, 11},
                          Case{0, 288, 288, Qt::Key_Right, 288}, Case{0, 288, 0, Qt::Key_Left, 0},
                          Case{0, 288, 5, Qt::Key_End, 288}, Case{100, 0, 5, Qt::Key_Home, 100}}) {
        bar.set_range(c.min, c.max);
        bar.set_value(c.from);
        ASSERT_EQ(input.key(bar, c.key, Qt::NoModifier, {}, true), "");
        EXPECT_EQ(bar.value(), c.to) << c.min << ".." << c.max << " from " << c.from << " key " << c.key;
    }
}

TEST_F(LiveWindowTest, TheBarAndListsTakeTheFocusAndRunTheirFocusHandlers) {
    start();
    run("focus Form1.Command1\n");
    clear_log();
    // Tab (9) is logged by Command1 first; then the bar takes the focus and logs GotFocus.
    run("key Form1.Command1 down 9\n");
    EXPECT_TRUE(forms::find_window("Form1")->control<forms::ScrollBar>("HScroll1").hasFocus());
    EXPECT_EQ(log(), "KeyDown9 GotFocus");
    clear_log();
    // Command2 has no focus handler, so only the bar and the list log.
    run("focus Form1.Command2\nfocus Form1.HScroll1\nfocus Form1.Combo1\n");
    EXPECT_EQ(log(), "GotFocus ListGotFocus");
}

TEST_F(LiveWindowTest, NoTimerTicksByItselfAndAdvanceFiresThemInOrder) {
    start();
    clear_log();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 50) QApplication::processEvents();
    EXPECT_EQ(log(), "");
    run("advance Form1 25\n");
    // At 25 ms the 10 ms timers have each fired at 10 and 20; Timer3, at 30, has not.
    EXPECT_EQ(log(), "Timer1 Timer2 Timer1 Timer2");
    clear_log();
    run("advance Form1 5\n");
    // The time carries over to 30, where all three are due, and they fire in the order they were
    // built.
    EXPECT_EQ(log(), "Timer1 Timer2 Timer3");
    clear_log();
    run("tick Form1.Timer3 2\n");
    // tick fires one timer the given number of times, whatever the time.
    EXPECT_EQ(log(), "Timer3 Timer3");
}

TEST_F(LiveWindowTest, ScriptedDrawsComeFirstThenAFixedSequence) {
    start();
    clear_log();
    run("random Form1 0.25 0.5\nclock Form1 3600.5\nclick Form1.Command2\n");
    common::MixingGenerator fixed;
    // The two scripted draws come first; the third is the first value of a fresh MixingGenerator,
    // and the clock reads what the script set.
    EXPECT_EQ(log(), "0.25 0.5 " + QString::number(fixed.next(), 'g', 9).toStdString() + " 3600.5");
    // Draws of 1 and -0.1, a missing or non-numeric draw, a NaN clock, a negative advance, an
    // unknown key direction and a missing key code are all refused.
    for (const char* bad : {"random Form1 1", "random Form1 -0.1", "random Form1 x", "random Form1", "clock Form1 nan",
                            "advance Form1 -5", "key Form1.HScroll1 sideways 17", "key Form1.HScroll1 down"})
        EXPECT_TRUE(refused(bad)) << bad;
}

TEST_F(LiveWindowTest, EnterOnAFocusedButtonRaisesItsKeysThenItsClickAndNoMouseEvents) {
    start();
    run("focus Form1.Command1\n");
    clear_log();
    run("key Form1.Command1 down 13\nkey Form1.Command1 up 13\n");
    // Enter on the focused button gives only its key events and the click, with no mouse events.
    EXPECT_EQ(log(), "KeyDown13 KeyUp13 Click");
    clear_log();
    run("click Form1.Command1\n");
    // A click command gives button 1 with shift 0, then the mouse up, then the click.
    EXPECT_EQ(log(), "MouseDown1,0 MouseUp Click");
}

TEST_F(LiveWindowTest, PressesOnLabelsStayThereAndOnShapesReachTheWindow) {
    start();
    clear_log();
    run("click Form1 900 2550\n");  // on Label2, 300 and 150 twips into it
    // Label2 starts at 600,2400, so 900,2550 is 300 and 150 twips into it, and the label keeps the
    // press.
    EXPECT_EQ(log(), "Label2Down300,150");
    clear_log();
    run("click Form1 1500 4605\nclick Form1 4500 3600\n");  // on the rectangle, then on the frame
    // The rectangle passes its press to the window with window coordinates; the press on the frame
    // logs nothing.
    EXPECT_EQ(log(), "FormDown1,1500,4605");
    clear_log();
    run("click Form1 9000 6000\n");  // the free area
    EXPECT_EQ(log(), "FormDown1,9000,6000");
}

TEST_F(LiveWindowTest, PropertiesPrintAsTheOldToolkitReadThem) {
    start();
    forms::Form* form = forms::find_window("Form1");
    auto& shape = form->control<forms::Shape>("Shape1");
    shape.set_top(1500);
    shape.set_height(3000);
    form->control<forms::Frame>("Frame1").set_back_colour(0xFFFF00);
    form->control<forms::CheckBox>("Check1").set_value(1);
    // Colours print as "&H" and eight zero-padded hex digits; the bar still holds the 144 that
    // start set.
    EXPECT_EQ(run("print Form1.Shape1.Top\nprint Form1.Shape1.Height\nprint Form1.Command1.BackColor\n"
                  "print Form1.Frame1.BackColor\nprint Form1.Check1.Value\nprint Form1.HScroll1.Value\n"),
              "Form1.Shape1.Top=«1500»\nForm1.Shape1.Height=«3000»\nForm1.Command1.BackColor=«&H00C0C0C0»\n"
              "Form1.Frame1.BackColor=«&H00FFFF00»\nForm1.Check1.Value=«1»\nForm1.HScroll1.Value=«144»\n");
    // A label has no Value, so printing one is refused.
    EXPECT_TRUE(refused("print Form1.Label2.Value"));
}

}  // namespace
