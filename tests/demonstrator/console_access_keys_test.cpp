#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <memory>
#include <string>

#include "forms/run_mode.h"
#include "forms/text_layout.h"
#include "tests/demonstrator/console_window_fixture.h"
#include "tools/input_path.h"

namespace {

class ConsoleAccessKeys : public ConsoleTest {
protected:
    // Alt held while `letter` goes down and up, as the window system brings a
    // user's keys to the window.
    void alt_with(char letter) {
        keys_->key(window(), Qt::Key_Alt, Qt::NoModifier, QString(), true);
        keys_->key(window(), letter, Qt::AltModifier, QString(), true);
        keys_->key(window(), letter, Qt::AltModifier, QString(), false);
        keys_->key(window(), Qt::Key_Alt, Qt::AltModifier, QString(), false);
        forms::settle();
    }
    void key_click(char letter) {
        keys_->key(window(), letter, Qt::NoModifier, QString(QLatin1Char(letter)), true);
        keys_->key(window(), letter, Qt::NoModifier, QString(QLatin1Char(letter)), false);
        forms::settle();
    }

private:
    std::unique_ptr<tools::InputPath> keys_ = tools::window_system_input();
};

// Each access key acts on its control as a click would, at once: a button or
// switch is clicked (and its handler moves the focus on as a click's does), a
// frame hands the focus to its first list.
TEST_F(ConsoleAccessKeys, AltWithTheMarkedLetterActsOnItsControlAtOnce) {
    struct Case {
        char letter;
        const char* printed;
        const char* shows;
        const char* focused;
    } cases[] = {
        {'F', "Check3", "&Fz escluso", "HScroll1"},
        {'F', "Check3", "&Fz ", "HScroll1"},
        {'T', "Check2.Value", "1", "HScroll1"},
        {'I', "Check1.Value", "1", "Check1"},
        {'M', "Check5.Value", "1", "HScroll1"},
        {'S', "Check4.Value", "1", "HScroll1"},
        {'P', "Command14.BackColor", "&H00FFFF00", "HScroll1"},
        {'Z', "Frame6.BackColor", "&H8000000F", "Combo2"},
        {'C', "Combo1", "", "Combo1"},
    };
    started();
    for (const Case& c : cases) {
        alt_with(c.letter);
        EXPECT_EQ(print(c.printed), c.shows) << c.letter;
        EXPECT_EQ(focused_control(), c.focused) << c.letter;
        run("focus Form1.HScroll1\n");
    }
}

// "&G.video +" divides the gain at once, with no delayed click left to come;
// the release of G then reaches the button, which turns grey and gives the
// pointing bar the focus back.
TEST_F(ConsoleAccessKeys, AltGPressesTheGainButtonOnceAndAltVTheOther) {
    started();
    const auto& raise = window().control<forms::Button>("Command8");
    alt_with('G');
    EXPECT_EQ(settings().guadagnovideo, static_cast<float>(750 / 1.1));
    EXPECT_FALSE(raise.isDown());
    EXPECT_EQ(print("Command8.BackColor"), "&H00C0C0C0");
    EXPECT_EQ(focused_control(), "HScroll1");
    run("advance Form1 1000\n");
    EXPECT_EQ(settings().guadagnovideo, static_cast<float>(750 / 1.1));
    alt_with('V');
    EXPECT_EQ(settings().guadagnovideo, static_cast<float>(static_cast<float>(750 / 1.1) * 1.1));
}

// A letter no caption marks, and a marked letter without Alt, do nothing.
TEST_F(ConsoleAccessKeys, OnlyAltWithAMarkedLetterActs) {
    started();
    alt_with('Q');
    key_click('F');
    EXPECT_EQ(print("Check3.Value"), "0");
    EXPECT_EQ(print("Check4.Value"), "0");
    EXPECT_EQ(settings().guadagnovideo, 750);
}

// The marked letter is underlined across its cell, just under its ink: the
// caption drawn with its mark differs from the one drawn without only there.
TEST_F(ConsoleAccessKeys, TheMarkedLetterIsUnderlined) {
    struct Case {
        const char* control;
        QString marked;
        QString plain;
        char16_t letter;
    } cases[] = {
        {"Frame7", QStringLiteral("&Calcoli di portata"), QStringLiteral("Calcoli di portata"), u'C'},
        {"Check3", QStringLiteral("&Fz"), QStringLiteral("Fz"), u'F'},
        {"Check5", QStringLiteral("S&morzat."), QStringLiteral("Smorzat."), u'm'},
        {"Check4", QStringLiteral("&Simul."), QStringLiteral("Simul."), u'S'},
        {"Command8", QStringLiteral("&G.video         +"), QStringLiteral("G.video         +"), u'G'},
    };
    start();
    for (const Case& c : cases) {
        QWidget& control = window().control<QWidget>(c.control);
        const auto grab_with = [&control](const QString& caption) {
            if (auto* frame = qobject_cast<QGroupBox*>(&control)) frame->setTitle(caption);
            else static_cast<QAbstractButton&>(control).setText(caption);
            return control.grab().toImage();
        };
        const QImage plain = grab_with(c.plain), marked = grab_with(c.marked);
        QRect differs;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) differs |= QRect(x, y, 1, 1);
        const forms::TextMetrics m(control.font());
        EXPECT_EQ(differs.height(), 1) << c.control;
        EXPECT_EQ(differs.width(), m.advance(QChar(c.letter))) << c.control;
        // The letter's ink stands just above the rule.
        int ink_bottom = -1;
        for (int y = differs.top() - 1; y > differs.top() - m.line_height() && ink_bottom < 0; --y)
            for (int x = differs.left(); x <= differs.right(); ++x)
                if (qGray(plain.pixel(x, y)) < 100) ink_bottom = y;
        EXPECT_GE(ink_bottom, differs.top() - 3) << c.control;
    }
}

}  // namespace
