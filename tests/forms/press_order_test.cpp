/*
 * Checks the order of mouse, key and click events on a button, a check box and a toggle button
 * whose mouse-up and key-up handlers hand the focus to a scroll bar while the control is still
 * down. PressOrder runs each test for each of the three controls, looking the control up by the
 * test's parameter. Every input goes through tools::UserInput, which returns an empty string when
 * it was delivered and a reason such as "disabled control" when it was not. The tests show that
 * the click still comes last, after the handler that moved the focus. They also show that a press
 * released elsewhere makes no click, that Space clicks on key up, and that disabled or hidden
 * controls take nothing. PressOrderEnter checks Return on the command button alone.
 */
#include <QApplication>
#include <gtest/gtest.h>
#include <string>

#include "forms/describe.h"
#include "forms/form.h"
#include "tools/user_input.h"

namespace {

using namespace forms::describe;

// A button, a check box and a toggle button whose mouse up and key up hand
// the focus to a scroll bar, as the console's gain buttons and switches do.
class Presses : public forms::Form {
public:
    Presses()
        : Form({.name = "FormPresses", .caption = "presses"},
               {button("Command1", 0, 0, 1500, 600, "Premi"), check_box("Check1", 0, 900, 1500, 600, "Spunta"),
                toggle_button("Check2", 0, 1800, 1500, 600, "Leva"),
                horizontal_scroll_bar("HScroll1", 0, 3000, 3000, 255, {.max = 10})}) {
        for (const char* name : {"Command1", "Check1", "Check2"}) {
            // All three kinds share the forms::Events handlers, so one loop sets them all.
            auto* events = dynamic_cast<forms::Events*>(find_control(QString::fromLatin1(name)));
            events->on_mouse_down = [this](int, int, double, double) { log += "MouseDown "; };
            events->on_mouse_up = [this](int, int, double, double) {
                log += "MouseUp ";
                // Moving the focus while the control is still pressed is the case under test: the
                // click must still follow.
                forms::give_focus(control<forms::ScrollBar>("HScroll1"));
            };
            events->on_key_down = [this](int code, int) { log += "KeyDown" + std::to_string(code) + " "; };
            events->on_key_up = [this](int code, int) {
                log += "KeyUp" + std::to_string(code) + " ";
                forms::give_focus(control<forms::ScrollBar>("HScroll1"));
            };
            events->on_click = [this] { log += "Click "; };
        }
    }
    // Each event adds its name and a blank, so the expected strings end with a blank.
    std::string log;
};

class PressOrder : public testing::TestWithParam<const char*> {
protected:
    Presses form;
    tools::UserInput input{tools::window_system_input()};
    QWidget& control() { return *qobject_cast<QWidget*>(form.find_control(QString::fromLatin1(GetParam()))); }
    void SetUp() override {
        // The window is 600 by 400, so the release point 500,350 used below falls inside it.
        form.resize(600, 400);
        form.show();
        form.activateWindow();
        // Lets the window be shown and activated before any input is sent.
        QApplication::processEvents();
    }
};

// Pressed and released over itself: mouse down, mouse up, then the click,
// though the mouse up took the focus away while the button was down.
TEST_P(PressOrder, AClickComesAfterTheMouseUpThatMovedTheFocus) {
    EXPECT_EQ(input.click(control()), "");
    EXPECT_EQ(form.log, "MouseDown MouseUp Click ");
    EXPECT_EQ(input.click(control()), "");
    EXPECT_EQ(form.log, "MouseDown MouseUp Click MouseDown MouseUp Click ");
}

TEST_P(PressOrder, APressReleasedOutsideMakesNoClick) {
    // Pressed on the control, moved and released at 500,350: the down and up are logged but no
    // click is.
    const QPoint on = *tools::UserInput::point_on(control());
    EXPECT_EQ(input.press_at(form, on, true), "");
    EXPECT_EQ(input.move_to(form, QPoint(500, 350)), "");
    EXPECT_EQ(input.press_at(form, QPoint(500, 350), false), "");
    EXPECT_EQ(form.log, "MouseDown MouseUp ");
}

// Space clicks when it comes up, after the key up that moved the focus.
TEST_P(PressOrder, SpaceClicksAfterTheKeyUpThatMovedTheFocus) {
    EXPECT_EQ(input.key(control(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true), "");
    // The click comes only with the key up, after the handler that moved the focus.
    EXPECT_EQ(input.key(control(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false), "");
    EXPECT_EQ(form.log, "KeyDown32 KeyUp32 Click ");
}

TEST_P(PressOrder, ADisabledOrHiddenControlRefusesPressesAndKeys) {
    control().setEnabled(false);
    EXPECT_EQ(input.click(control()), "disabled control");
    EXPECT_EQ(input.key(control(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true), "disabled control");
    control().setEnabled(true);
    // Enabled again before hiding, so the second refusal is for being hidden alone.
    control().hide();
    EXPECT_EQ(input.click(control()), "hidden control");
    // Neither refusal reached a handler.
    EXPECT_EQ(form.log, "");
}

// Each PressOrder test runs once for each of the three controls.
INSTANTIATE_TEST_SUITE_P(ButtonsAndSwitches, PressOrder, testing::Values("Command1", "Check1", "Check2"));

TEST(PressOrderEnter, EnterOnACommandButtonClicksAfterItsKeyUpMovedTheFocus) {
    Presses form;
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    tools::UserInput input{tools::window_system_input()};
    auto& button = form.control<forms::Button>("Command1");
    EXPECT_EQ(input.key(button, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true), "");
    EXPECT_EQ(input.key(button, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false), "");
    // Return gives the same order as Space: key down, key up, then the click.
    EXPECT_EQ(form.log, "KeyDown13 KeyUp13 Click ");
}

}  // namespace
