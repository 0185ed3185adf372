/*
 * Tests the forms control wrappers on one window holding one control of each kind, whose handlers
 * count their calls in public counters the tests read. Tests drive the controls either directly
 * through set_value and tick, or through tools::UserInput, which sends the window system's mouse
 * and keys. The fixture shows and activates the window before each test so that input reaches it.
 * The FormsTimerLive tests construct LiveMode and spin the event loop for real milliseconds. The
 * last test builds a window of shapes and lines and checks individual pixels of its grab.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "forms/describe.h"
#include "forms/form.h"
#include "live_mode.h"
#include "tools/user_input.h"

namespace {

using forms::Kind;

// One window holding one of each control the windows are built from.
class Controls : public forms::Form {
public:
    // HScroll1 is given a minimum of 100 above its maximum of 0, Combo2's caption matches its
    // first item, and Timer1 starts disabled.
    Controls()
        : Form({.name = "FormControls", .caption = "controls"},
               {{.kind = Kind::CheckBox, .name = "Check1", .left = 0, .top = 0, .width = 1500, .height = 300,
                 .caption = "&Auto"},
                {.kind = Kind::ToggleButton, .name = "Check2", .left = 0, .top = 400, .width = 1500, .height = 300,
                 .caption = "Toggle"},
                {.kind = Kind::HScroll, .name = "HScroll1", .left = 0, .top = 800, .width = 3000, .height = 255,
                 .min = 100, .max = 0, .value = 100},
                {.kind = Kind::ComboList, .name = "Combo1", .left = 0, .top = 1200, .width = 1500, .height = 300,
                 .items = {"uno", "due"}},
                {.kind = Kind::Combo, .name = "Combo2", .left = 0, .top = 1600, .width = 1500, .height = 300,
                 .caption = "SS=0", .items = {"SS=0", "SS=1"}},
                {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 10},
                {.kind = Kind::Label, .name = "Label1", .left = 3000, .top = 0, .width = 1500, .height = 300,
                 .caption = "&Nome"},
                {.kind = Kind::Shape, .name = "Shape1", .left = 3000, .top = 600, .width = 1500, .height = 600},
                {.kind = Kind::TextBox, .name = "Text1", .left = 3000, .top = 1400, .width = 1500, .height = 300,
                 .max_length = 3}}) {
        // Handlers are attached after Form has built the controls, so control<T> can find each one
        // by name.
        control<forms::CheckBox>("Check1").on_click = [this] { ++check_clicks; };
        control<forms::ToggleButton>("Check2").on_click = [this] { ++toggle_clicks; };
        control<forms::ScrollBar>("HScroll1").on_change = [this] { ++scroll_changes; };
        control<forms::ComboBox>("Combo1").on_click = [this] { ++combo_clicks; };
        control<forms::Label>("Label1").on_click = [this] { ++label_clicks; };
        // The handler calls tick() on its own timer. ATickNeverReentersItsHandler expects one tick
        // in total, so this inner call must not run the handler again.
        control<forms::Timer>("Timer1").set_on_timer([this] {
            ++ticks;
            control<forms::Timer>("Timer1").tick();  // a tick inside a tick does not re-enter
        });
    }
    // Records the button and the position, in the form's own units, of presses that reach the
    // window itself rather than a control.
    void Form_MouseDown(int button, int, double x, double y) override {
        ++window_presses;
        last_button = button;
        last_x = x;
        last_y = y;
    }
    int check_clicks = 0, toggle_clicks = 0, scroll_changes = 0, combo_clicks = 0, label_clicks = 0, ticks = 0;
    int window_presses = 0, last_button = 0;
    double last_x = 0, last_y = 0;
};

class FormsControls : public testing::Test {
protected:
    Controls form;
    tools::UserInput input{tools::window_system_input()};
    // Shown, activated and given one pass of events before each test so that synthetic input has a
    // mapped window with focus.
    void SetUp() override {
        form.resize(1000, 700);
        form.show();
        form.activateWindow();
        QApplication::processEvents();
    }
};

// Setting the same value twice counts one click, while changing back to 0 counts another, so the
// handler follows changes rather than calls.
TEST_F(FormsControls, SettingAValueRunsTheHandlerOnlyWhenItChanges) {
    auto& check = form.control<forms::CheckBox>("Check1");
    check.set_value(1);
    check.set_value(1);
    EXPECT_EQ(form.check_clicks, 1);
    check.set_value(0);
    EXPECT_EQ(form.check_clicks, 2);
    auto& toggle = form.control<forms::ToggleButton>("Check2");
    toggle.set_value(1);
    toggle.set_value(1);
    EXPECT_EQ(form.toggle_clicks, 1);
    EXPECT_EQ(toggle.value(), 1);
}

// With min 100 and max 0, value() reads in the control's terms while Qt's own value is 0 at the
// left end. A value of 30 stays 30, -5 clamps to 0, and a single step toward the left raises
// value() from 0 to 1.
TEST_F(FormsControls, AScrollBarsMinimumMayExceedItsMaximum) {
    auto& bar = form.control<forms::ScrollBar>("HScroll1");
    EXPECT_EQ(bar.value(), 100);
    EXPECT_EQ(bar.QScrollBar::value(), 0);  // the left end of the bar
    bar.set_value(30);
    EXPECT_EQ(bar.value(), 30);
    EXPECT_EQ(form.scroll_changes, 1);
    bar.set_value(30);
    EXPECT_EQ(form.scroll_changes, 1);
    bar.set_value(-5);
    EXPECT_EQ(bar.value(), 0);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar.value(), 1);
}

// Choosing the same item twice still raises the click twice. In the editable list, typed text
// stays as typed even after Return.
TEST_F(FormsControls, ListsStartEmptyAndEveryChoiceRaisesItsClick) {
    auto& list = form.control<forms::ComboBox>("Combo1");
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(input.choose(list, 1), "");
    EXPECT_EQ(input.choose(list, 1), "");
    EXPECT_EQ(list.text(), "due");
    EXPECT_EQ(form.combo_clicks, 2);

    auto& editable = form.control<forms::ComboBox>("Combo2");
    EXPECT_EQ(editable.text(), "SS=0");
    EXPECT_EQ(input.type(editable, "ss=1"), "");
    EXPECT_EQ(input.key(editable, Qt::Key_Return, Qt::NoModifier, "\r", true), "");
    EXPECT_EQ(editable.count(), 2);  // typed text is never inserted
    EXPECT_EQ(editable.text(), "ss=1");  // nor completed to a matching item
}

TEST_F(FormsControls, ATickNeverReentersItsHandler) {
    form.control<forms::Timer>("Timer1").tick();
    EXPECT_EQ(form.ticks, 1);
}

// Spins the event loop for at least ms milliseconds, with each pass bounded to 5 ms so the clock
// is checked often.
void process_events_for(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Nothing is counted during the first 20 ms because no handler is set yet. Once a handler is set,
// ticks must arrive at a 1 ms interval, and after set_enabled(false) none may follow.
TEST(FormsTimerLive, TicksOnlyWhenEnabledWithAHandler) {
    LiveMode live;
    forms::Timer timer(nullptr);
    int ticks = 0;
    timer.set_interval(1);
    process_events_for(20);
    timer.set_on_timer([&] { ++ticks; });
    process_events_for(50);
    EXPECT_GT(ticks, 0);
    timer.set_enabled(false);
    const int stopped_at = ticks;
    process_events_for(20);
    EXPECT_EQ(ticks, stopped_at);
}

// A handler that outlasts its interval, with the events let through: no
// tick runs inside it, one follows as soon as it ends, and the next keeps
// the interval.
TEST(FormsTimerLive, AHandlerLongerThanItsIntervalTicksAgainOnceItEndsWithoutPilingUp) {
    LiveMode live;
    forms::Timer timer(nullptr);
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> starts, ends;
    int depth = 0, deepest = 0;
    // The first call lets events run for 100 ms, well past the 40 ms interval. depth rises above 1
    // only if a tick starts inside that call.
    timer.set_interval(40);
    timer.set_on_timer([&] {
        deepest = std::max(deepest, ++depth);
        starts.push_back(clock.elapsed());
        if (starts.size() == 1) process_events_for(100);
        ends.push_back(clock.elapsed());
        --depth;
    });
    while (starts.size() < 3 && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer.set_enabled(false);
    // ASSERT guards the indexing into starts and ends below.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(deepest, 1);
    // The second tick must start within 20 ms of the first one ending.
    EXPECT_LT(starts[1] - ends[0], 20);
    // The third tick must keep most of the interval after the second, so the ticks missed during
    // the long call were not queued up.
    EXPECT_GE(starts[2] - starts[1], 30);
}

// Clicks the centres of Label1's and Shape1's rectangles. Shape1's centre is (3750, 900) in form
// units, and the window must receive that position within 15.
TEST_F(FormsControls, PressesOnLabelsGoToTheLabelAndOnShapesToTheWindow) {
    EXPECT_EQ(input.click_at(form, forms::twips_rect(3000, 0, 1500, 300).center()), "");
    EXPECT_EQ(form.label_clicks, 1);
    EXPECT_EQ(form.window_presses, 0);
    EXPECT_EQ(input.click_at(form, forms::twips_rect(3000, 600, 1500, 600).center()), "");
    EXPECT_EQ(form.window_presses, 1);
    EXPECT_EQ(form.last_button, 1);
    EXPECT_NEAR(form.last_x, 3750, 15);
    EXPECT_NEAR(form.last_y, 900, 15);
}

// "&Auto" gives Check1 the Alt+A shortcut, and max_length 3 cuts "12345" to "123".
TEST_F(FormsControls, AccessKeysAndMaximumLength) {
    EXPECT_EQ(form.control<forms::CheckBox>("Check1").shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    auto& box = form.control<forms::TextBox>("Text1");
    EXPECT_EQ(input.type(box, "12345"), "");
    EXPECT_EQ(box.text(), "123");
}

// Alt with a check box's letter ticks it at once and gives it the focus; a
// label's hands the focus to the next control that takes it.
TEST_F(FormsControls, AltWithAnAccessKeyClicksACheckBoxAndALabelPassesTheFocusOn) {
    // A separate input path, so press and release can be sent as two distinct events.
    const std::unique_ptr<tools::InputPath> keys = tools::window_system_input();
    const auto alt_with = [&](int key) {
        keys->key(form, key, Qt::AltModifier, QString(), true);
        keys->key(form, key, Qt::AltModifier, QString(), false);
    };
    alt_with(Qt::Key_A);
    EXPECT_EQ(form.check_clicks, 1);
    EXPECT_EQ(form.control<forms::CheckBox>("Check1").value(), 1);
    EXPECT_TRUE(form.control<forms::CheckBox>("Check1").hasFocus());
    // "&Nome" makes N Label1's access key. The focus moves to Text1 and no label click is raised.
    alt_with(Qt::Key_N);
    EXPECT_TRUE(form.control<forms::TextBox>("Text1").hasFocus());
    EXPECT_EQ(form.label_clicks, 0);
}

// The point at (150, 1500) lands on pixel (10, 100), 15 form units per pixel. Hiding and showing
// the window must not change the snapshot.
TEST_F(FormsControls, TheSurfaceKeepsWhatWasDrawnWhenCovered) {
    forms::Canvas& canvas = form.canvas();
    canvas.line(0, 0, 3000, 3000, common::palette::red);
    canvas.point(150, 1500, common::palette::blue);
    canvas.circle(1500, 1500, 300);
    const QImage before = canvas.snapshot();
    form.hide();
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(canvas.snapshot(), before);
    EXPECT_EQ(before.pixelColor(10, 100), QColor(0, 0, 255));
}

// The snapshot after clear is the reference that every non-finite draw below must leave unchanged.
TEST_F(FormsControls, NonFiniteAndFarCoordinatesDrawNothingAndNeverCrash) {
    forms::Canvas& canvas = form.canvas();
    canvas.clear();
    const QImage blank = canvas.snapshot();
    const float inf = INFINITY, nan = NAN;
    canvas.point(nan, 10);
    canvas.point(inf, -inf);
    canvas.point(-1, 1e30f);
    canvas.line(nan, 0, 100, 100);
    canvas.line(-inf, 0, inf, 0);
    canvas.circle(100, 100, inf);
    canvas.circle(nan, 100, 10);
    EXPECT_EQ(canvas.snapshot(), blank);
    canvas.line(-1e30f, 150, 1e30f, 150, common::palette::red);  // far ends, drawn across the surface
    // y 150 is pixel row 10, so the line with far ends must still reach column 5.
    EXPECT_EQ(canvas.snapshot().pixelColor(5, 10), QColor(255, 0, 0));
}

// Each print records a text primitive at (a, b), starting from (0, 0) and moving down one
// text_height per line. clear resets text_y to 0 and empties the recording.
TEST_F(FormsControls, TextGoesLineByLineFromTheTopLeftCorner) {
    forms::Canvas& canvas = form.canvas();
    canvas.set_recording(true);
    canvas.clear();
    canvas.print("uno");
    canvas.print("due");
    ASSERT_EQ(canvas.recorded().size(), 2u);
    EXPECT_EQ(canvas.recorded()[0].a, 0);
    EXPECT_EQ(canvas.recorded()[0].b, 0);
    EXPECT_GT(canvas.recorded()[1].b, 0);
    EXPECT_EQ(canvas.recorded_text(1), "due");
    EXPECT_NEAR(canvas.text_y(), 2 * canvas.text_height(), 1e-9);
    canvas.clear();
    EXPECT_EQ(canvas.text_y(), 0);
    EXPECT_TRUE(canvas.recorded().empty());
}

}  // namespace

// Rectangles and lines lie above the drawing: an opaque rectangle hides it,
// an outline one shows it through, a rounded one shows it past its corners
// too, and a line is as wide as described.
TEST(FormsShapes, RectanglesHideOrShowTheDrawingAndLinesHaveTheirWidth) {
    using namespace forms::describe;
    // Colours keep red in the low byte: fore 0xFF shows as (255, 0, 0) and 0xFF0000 as (0, 0,
    // 255). At 15 units per pixel, Shape2 spans pixels 300 to 400 with border pixels 300 and 301,
    // Line1 lies at y 300 across rows 299 to 301, and Shape3's top edge covers rows 100 to 102.
    forms::Form form({.name = "FormShapes", .caption = "shapes"},
                     {rectangle("Shape1", 1500, 1500, 1500, 1500, {.fore = 0xFF, .back = 0xFFFFFF}),
                      rectangle("Shape2", 4500, 1500, 1500, 1500, {.fore = 0xFF, .transparent = true, .border_width = 2}),
                      rectangle("Shape3", 6000, 1500, 1500, 1500,
                                {.fore = 0xFF, .transparent = true, .border_width = 3, .rounded = true}),
                      line("Line1", 0, 4500, 7500, 4500, {.fore = 0xFF0000, .border_width = 3})});
    form.resize(600, 400);
    form.show();
    QApplication::processEvents();
    // Green points every 15 units fill pixel columns 0 to 499 and rows up to 266. Whatever the
    // shapes leave uncovered in that area is green.
    for (float x = 0; x < 7500; x += 15)
        for (float y = 0; y < 4000; y += 15) form.canvas().point(x, y, common::palette::green);
    QApplication::processEvents();
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.pixelColor(150, 150), QColor(255, 255, 255));  // inside the opaque rectangle
    EXPECT_EQ(shown.pixelColor(350, 150), QColor(0, 255, 0));      // inside the outline
    EXPECT_EQ(shown.pixelColor(301, 150), QColor(255, 0, 0));      // its second border pixel
    for (int y : {299, 300, 301}) EXPECT_EQ(shown.pixelColor(250, y), QColor(0, 0, 255)) << y;
    EXPECT_NE(shown.pixelColor(250, 303), QColor(0, 0, 255));
    for (int y : {100, 101, 102}) EXPECT_EQ(shown.pixelColor(450, y), QColor(255, 0, 0)) << y;  // its top edge, 3 wide
    for (QPoint green : {QPoint(450, 103), QPoint(450, 150), QPoint(400, 100), QPoint(499, 199)})
        EXPECT_EQ(shown.pixelColor(green), QColor(0, 255, 0)) << green.x() << "," << green.y();  // inside, and the corners
}
