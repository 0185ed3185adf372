/*
 * Checks that a text box under a numeric key filter drops typed characters outside the filter's
 * set, while keys that carry no character and a paste from the context menu still change the text.
 * The KeyFilter fixture shows a FilteredField window, focuses its box and puts the caret after the
 * caption "12". Each test then sends keys through the window system with press and compares the
 * box's text.
 */
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "common/key_filter.h"
#include "forms/form.h"
#include "tools/user_input.h"

namespace {

// A window with one filtered field, as the calculators have.
class FilteredField : public forms::Form {
public:
    FilteredField()
        : Form({.name = "FormTest", .caption = "test"},
               {{.kind = forms::Kind::TextBox, .name = "Text1", .left = 0, .top = 0, .width = 1500, .height = 400,
                 .caption = "12"}}) {
        // The tests below show what this set lets through: digits, '-', '+' and '.', wherever the
        // caret is, and Backspace too.
        filter_numeric({"Text1"}, common::kSuiteDigits);
    }
};

// A key going down and up in the field, through the window.
void press(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    tools::UserInput input(tools::window_system_input());
    // An empty string means the key was delivered; on failure ASSERT_EQ returns from press, so no
    // key up follows a failed key down.
    ASSERT_EQ(input.key(*w, key, mods, text, true), "");
    ASSERT_EQ(input.key(*w, key, mods, text, false), "");
}

class KeyFilter : public testing::Test {
protected:
    FilteredField form;
    forms::TextBox& box = form.control<forms::TextBox>("Text1");
    void SetUp() override {
        form.show();
        form.activateWindow();
        box.setFocus();
        // With the caret after "12", accepted characters append, so "-+.5" gives "12-+.5".
        box.end(false);
    }
};

TEST_F(KeyFilter, RejectsLettersCommaBlankEnterAndCtrlV) {
    QApplication::clipboard()->setText("999");
    press(&box, Qt::Key_A, "a");
    press(&box, Qt::Key_E, "e");
    press(&box, Qt::Key_Comma, ",");
    press(&box, Qt::Key_Space, " ");
    press(&box, Qt::Key_Return, "\r");
    // The clipboard holds "999", so a Ctrl+V that pasted would show in the text; the key carries
    // character 22, the control character that Ctrl+V types.
    press(&box, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(box.text(), "12");
}

TEST_F(KeyFilter, AcceptsTheSetAnywhereAndBackspace) {
    press(&box, Qt::Key_Minus, "-");
    press(&box, Qt::Key_Plus, "+");
    press(&box, Qt::Key_Period, ".");
    press(&box, Qt::Key_5, "5");
    EXPECT_EQ(box.text(), "12-+.5");
    press(&box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.text(), "12-+.");
}

TEST_F(KeyFilter, KeysWithoutCharactersWorkAsUsual) {
    press(&box, Qt::Key_Home, "");
    // Home moves the caret to the front and Delete removes the '1', leaving "2".
    press(&box, Qt::Key_Delete, "");
    EXPECT_EQ(box.text(), "2");
}

TEST_F(KeyFilter, PasteFromTheContextMenuIsNotFiltered) {
    QApplication::clipboard()->setText("1e3 abc");
    box.paste();  // what the context menu's Paste does
    // The filter sees only keys, so letters and a blank pasted from the clipboard land at the
    // caret: "12" + "1e3 abc".
    EXPECT_EQ(box.text(), "121e3 abc");
}

}  // namespace
