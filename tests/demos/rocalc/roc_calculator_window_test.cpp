/*
 * Drives the ROC calculator window through DriverTest scripts: typing and pasting into the three
 * entries, clicking the three question buttons, ticking or advancing the two timers, and printing
 * controls' texts and colours. The threshold question on Command1 answers at once; the two long
 * questions, Command2 for d and Command4 for p(D), only turn their button red and clear their
 * results, and the next tick of Timer1 or Timer2 respectively answers them and turns the button
 * green again. Later answers use the threshold found last, and the locale sets the decimal
 * separator.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

#include "forms/windows.h"
#include "tests/driver_fixture.h"
#include "tests/forms/control_pixels.h"
#include "tests/forms/live_mode.h"

namespace {

class RocCalculatorWindowTest : public DriverTest {
protected:
    // The threshold question asked as a user does: the entry typed, the
    // button pressed.
    void threshold(const std::string& pfa) { run("type Form1.Text1 " + pfa + "\nclick Form1.Command1\n"); }
    // Runs one print line per control as a single script; the output is one "Form1.name=«text»"
    // line per control, in order, the form records builds for comparison.
    std::string printed(std::initializer_list<const char*> controls) {
        std::string script;
        for (const char* c : controls) script += std::string("print Form1.") + c + "\n";
        return run(script);
    }
    // Static so the expected text is built without a window, in the same line form the print
    // command gives.
    static std::string records(std::initializer_list<std::pair<const char*, std::string>> expected) {
        std::string text;
        for (const auto& [control, shown] : expected) text += std::string("Form1.") + control + "=«" + shown + "»\n";
        return text;
    }
};

constexpr const char* kGreen = "&H0000FF00";
constexpr const char* kRed = "&H000000FF";

TEST_F(RocCalculatorWindowTest, OpensWithItsTextsGreenButtonsAndEmptyFields) {
    run("program rocalc\n");
    EXPECT_EQ(printed({"Label21", "Label22(0)", "Label22(1)", "Command1", "Command2", "Command4", "Label3", "Label4",
                       "Label28", "Label24", "Label25", "Label12(0)", "Label12(1)", "Label15", "Label5", "Label6",
                       "Label23", "Text1", "Text2", "Text5", "Label19", "Label11", "Label14", "Label16", "Label27"}),
              records({{"Label21", "     CALCOLATORE   VARIABILI  CURVE   ROC"},
                       {"Label22(0)", "sezione 1"},
                       {"Label22(1)", "sezione 2"},
                       {"Command1", "calcolo var. ( q )"},
                       {"Command2", "calcolo var.  (d)"},
                       {"Command4", "calcolo var. p(D)"},
                       {"Label3", "  da  0.1 %    a   49 %"},
                       {"Label4", "per  p(D) > p(FA) "},
                       {"Label28", "p(D) < 99.1 %"},
                       {"Label24", " (d) impostato"},
                       {"Label25", "per d < 40"},
                       {"Label12(0)", "dati calcolati"},
                       {"Label12(1)", "dato calcolato"},
                       {"Label15", "d = "},
                       {"Label5", "banda Hz"},
                       {"Label6", "RC   Sec."},
                       {"Label23", "KVZ 2013"},
                       {"Text1", ""}, {"Text2", ""}, {"Text5", ""},
                       {"Label19", ""}, {"Label11", ""}, {"Label14", ""}, {"Label16", ""}, {"Label27", ""}}));
    EXPECT_EQ(printed({"Command1.BackColor", "Command2.BackColor", "Command4.BackColor"}),
              records({{"Command1.BackColor", kGreen}, {"Command2.BackColor", kGreen}, {"Command4.BackColor", kGreen}}));
    forms::Form* form = forms::find_window("Form1");
    EXPECT_EQ(form->focusWidget(), &form->control<QWidget>("Command1"));
    // Both timers tick every 1000 ms and run from the start, so a long question is answered within
    // a second without a manual tick.
    for (const char* name : {"Timer1", "Timer2"}) {
        EXPECT_EQ(form->control<forms::Timer>(name).interval(), 1000);
        EXPECT_TRUE(form->control<forms::Timer>(name).running());
    }
    EXPECT_TRUE(form->control<QWidget>("Label5").isVisible());
    EXPECT_EQ(printed({"Label16.Width", "Label27.Width"}), records({{"Label16.Width", "315"}, {"Label27.Width", "855"}}));
}

// Each question button's face is flat green, and flat red once asked.
TEST_F(RocCalculatorWindowTest, QuestionButtonsHaveFlatGreenAndRedFaces) {
    run("program rocalc\n");
    const auto face = [](const char* name) {
        return flat_face(forms::find_window("Form1")->control<QWidget>(name).grab().toImage());
    };
    for (const char* name : {"Command1", "Command2", "Command4"})
        EXPECT_EQ(face(name), QColor(0, 255, 0)) << name;
    // Clicking a long question turns its face red until its timer answers.
    run("click Form1.Command2\n");
    EXPECT_EQ(face("Command2"), QColor(255, 0, 0));
}

// The threshold for a wanted p(FA), in English and in Italian.
TEST_F(RocCalculatorWindowTest, ThresholdWorkedValues) {
    struct Case {
        const char* pfa;
        const char* reached;
        const char* q;
    };
    for (const char* locale : {"en_US", "it_IT"}) {
        // Expected texts are written with "." and turned into the locale's separator, so one table
        // serves both locales.
        const char separator = std::string(locale) == "it_IT" ? ',' : '.';
        const auto local = [separator](std::string text) {
            for (char& c : text)
                if (c == '.') c = separator;
            return text;
        };
        run(std::string("program rocalc\nlocale ") + locale + "\n");
        // The "-1" case follows "0.1": a rejected entry shows the last scan's values again, here
        // .1322 and 3.01, and the reached p(FA) is printed without a leading zero.
        for (const Case& c : {Case{"1", ".9875", "2.33"}, Case{"10", "9.8501", "1.29"}, Case{"49.5", "49.1989", ".02"},
                              Case{"0.1", ".1322", "3.01"}, Case{"-1", ".1322", "3.01"}}) {
            threshold(c.pfa);
            EXPECT_EQ(printed({"Label19", "Label11", "Command1.BackColor"}),
                      records({{"Label19", local(c.reached)}, {"Label11", local(c.q)}, {"Command1.BackColor", kGreen}}))
                << c.pfa << " " << locale;
        }
    }
}

// The detection index for a wanted p(D) at the threshold found, answered by
// the next tick of Timer1.
TEST_F(RocCalculatorWindowTest, DetectionIndexWorkedValues) {
    struct Case {
        const char* pfa;  // the threshold question first; none: q = 0
        const char* pd;
        const char* reached;
        const char* d;
    };
    for (const Case& c : {Case{"1", "50", "   50.06", "5.4289"}, Case{"1", "90", "   90.01", "13.0312"},
                          Case{"1", "99", "   99.", "21.5898"}, Case{"10", "50", "   50.06", "1.6642"},
                          Case{nullptr, "50", "   50.45", ".0001"}, Case{nullptr, "0", "   49.94", "."}}) {
        run("program rocalc\nlocale en_US\n");
        if (c.pfa) threshold(c.pfa);
        // Command2 only asks; the Timer1 tick gives the answer.
        run(std::string("type Form1.Text2 ") + c.pd + "\nclick Form1.Command2\ntick Form1.Timer1\n");
        EXPECT_EQ(printed({"Label14", "Label16", "Command2.BackColor"}),
                  records({{"Label14", c.reached}, {"Label16", c.d}, {"Command2.BackColor", kGreen}}))
            << (c.pfa ? c.pfa : "-") << " " << c.pd;
    }
    run("program rocalc\nlocale it_IT\n");
    threshold("1");
    run("type Form1.Text2 90\nclick Form1.Command2\ntick Form1.Timer1\n");
    EXPECT_EQ(printed({"Label14", "Label16"}), records({{"Label14", "   90,01"}, {"Label16", "13,0312"}}));
}

// p(D) for an entered d at the threshold found, answered by the next tick
// of Timer2.
TEST_F(RocCalculatorWindowTest, DetectionProbabilityWorkedValues) {
    struct Case {
        const char* pfa;
        const char* d;
        const char* pd;
    };
    // d = 40 still gives "100." but 41 and −1 give no answer, while Text5 keeps what was typed.
    for (const Case& c : {Case{"1", "0", "   .99"}, Case{"1", "9", "   74.86"}, Case{"1", "40", "   100."},
                          Case{"1", "41", ""}, Case{"1", "-1", ""}, Case{"10", "1", "   38.59"}, Case{nullptr, "0", "   49.99"},
                          Case{nullptr, "4", "   97.73"}}) {
        run("program rocalc\nlocale en_US\n");
        if (c.pfa) threshold(c.pfa);
        run(std::string("type Form1.Text5 ") + c.d + "\nclick Form1.Command4\ntick Form1.Timer2\n");
        EXPECT_EQ(printed({"Label27", "Text5", "Command4.BackColor"}),
                  records({{"Label27", c.pd}, {"Text5", c.d}, {"Command4.BackColor", kGreen}}))
            << (c.pfa ? c.pfa : "-") << " " << c.d;
    }
    run("program rocalc\nlocale it_IT\n");
    threshold("1");
    run("type Form1.Text5 9\nclick Form1.Command4\ntick Form1.Timer2\n");
    EXPECT_EQ(printed({"Label27"}), records({{"Label27", "   74,86"}}));
}

// A long question only turns its button red and empties its results; the
// next tick of its own timer answers it once, and later ticks find the
// button green and do nothing.
TEST_F(RocCalculatorWindowTest, LongQuestionsWaitForTheirTimersTick) {
    run("program rocalc\nlocale en_US\n");
    threshold("1");
    run("type Form1.Text2 50\nclick Form1.Command2\ntick Form1.Timer1\ntype Form1.Text5 9\nclick Form1.Command4\n"
        "tick Form1.Timer2\n");
    // A second click changes nothing, and a Timer2 tick does not answer Command2's question, so
    // Label27 keeps 74.86 from before.
    run("type Form1.Text2 90\nclick Form1.Command2\nclick Form1.Command2\ntick Form1.Timer2\n");
    EXPECT_EQ(printed({"Command2.BackColor", "Label14", "Label16", "Label27"}),
              records({{"Command2.BackColor", kRed}, {"Label14", ""}, {"Label16", ""}, {"Label27", "   74.86"}}));
    // Timer1 answers once: the d for p(D) 90 is 13.0312.
    run("tick Form1.Timer1\n");
    EXPECT_EQ(printed({"Command2.BackColor", "Label16"}), records({{"Command2.BackColor", kGreen}, {"Label16", "13.0312"}}));
    // The button is green again, so this tick ignores the new entry and Label16 keeps the answer
    // for 90.
    run("type Form1.Text2 50\ntick Form1.Timer1\n");
    EXPECT_EQ(printed({"Label16"}), records({{"Label16", "13.0312"}}));
    // Asking p(D) empties only its own result, Label27; Label16 is left as it was.
    run("type Form1.Text5 40\nclick Form1.Command4\n");
    EXPECT_EQ(printed({"Command4.BackColor", "Label27", "Label16"}),
              records({{"Command4.BackColor", kRed}, {"Label27", ""}, {"Label16", "13.0312"}}));
    // Both timers run as time passes: 1000 ms answer the question.
    run("advance Form1 999\n");
    EXPECT_EQ(printed({"Command4.BackColor"}), records({{"Command4.BackColor", kRed}}));
    // 999 ms stays short of the 1000 ms interval; one more millisecond fires Timer2.
    run("advance Form1 1\n");
    EXPECT_EQ(printed({"Command4.BackColor", "Label27"}), records({{"Command4.BackColor", kGreen}, {"Label27", "   100."}}));
}

// Rejected inputs: the entries and results the questions empty, and the
// values of the last scan shown again.
TEST_F(RocCalculatorWindowTest, RejectionsEmptyTheFieldsTheyName) {
    run("program rocalc\nlocale en_US\n");
    threshold("1");
    run("type Form1.Text2 50\nclick Form1.Command2\ntick Form1.Timer1\ntype Form1.Text5 9\nclick Form1.Command4\n"
        "tick Form1.Timer2\n");
    // A threshold of 50 is rejected: it empties both entries and all three results, and Label19
    // and Label11 show the values from the threshold for 1 again.
    threshold("50");
    EXPECT_EQ(printed({"Text1", "Label19", "Label11", "Text2", "Text5", "Label14", "Label16", "Label27", "Command1.BackColor"}),
              records({{"Text1", ""}, {"Label19", ".9875"}, {"Label11", "2.33"}, {"Text2", ""}, {"Text5", ""}, {"Label14", ""},
                       {"Label16", ""}, {"Label27", ""}, {"Command1.BackColor", kGreen}}));
    // An empty Text1 is rejected the same way, leaving the previous values.
    run("click Form1.Command1\n");
    EXPECT_EQ(printed({"Text1", "Label19", "Label11"}), records({{"Text1", ""}, {"Label19", ".9875"}, {"Label11", "2.33"}}));
    // A p(D) of 0.5 is rejected by emptying Text2 and both d results; −5 below leaves Text2 as
    // typed and empties only Label14.
    run("type Form1.Text2 0.5\nclick Form1.Command2\ntick Form1.Timer1\n");
    EXPECT_EQ(printed({"Text2", "Label14", "Label16", "Command2.BackColor"}),
              records({{"Text2", ""}, {"Label14", ""}, {"Label16", ""}, {"Command2.BackColor", kGreen}}));
    run("type Form1.Text2 -5\nclick Form1.Command2\ntick Form1.Timer1\n");
    EXPECT_EQ(printed({"Text2", "Label14", "Command2.BackColor"}),
              records({{"Text2", "-5"}, {"Label14", ""}, {"Command2.BackColor", kGreen}}));
    // The fresh window's values before any scan: the pattern gives the lone
    // separator.
    run("program rocalc\nlocale it_IT\nclick Form1.Command1\n");
    EXPECT_EQ(printed({"Label19", "Label11"}), records({{"Label19", ","}, {"Label11", ","}}));
}

// Text1 and Text2 take only digits, "." and "-"; Text5 takes any text, read
// as a leading number: a d past the range of a double counts as above 40.
TEST_F(RocCalculatorWindowTest, KeyFiltersAndTheUnfilteredEntry) {
    // Text1 drops "a", "," and "e", and Text2 drops "x" and "+", while Text5 keeps "4e1x" whole.
    run("program rocalc\nlocale en_US\ntype Form1.Text1 1a0,e\ntype Form1.Text2 9x0.5+\ntype Form1.Text5 4e1x\n");
    EXPECT_EQ(printed({"Text1", "Text2", "Text5"}), records({{"Text1", "10"}, {"Text2", "90.5"}, {"Text5", "4e1x"}}));
    threshold("1");
    struct Case {
        const char* d;
        const char* pd;
    };
    // Text5 is read as its leading number: "4e1" is 40, "9 dB" is 9, and "abc", "nan" and "inf"
    // read like 0 (".99", as for d = 0); ±1e999 and 1e309 give no answer.
    for (const Case& c : {Case{"4e1", "   100."}, Case{"9 dB", "   74.86"}, Case{"abc", "   .99"}, Case{"1e999", ""},
                          Case{"-1e999", ""}, Case{"1e309", ""}, Case{"nan", "   .99"}, Case{"inf", "   .99"}}) {
        run(std::string("paste Form1.Text5 ") + c.d + "\nclick Form1.Command4\ntick Form1.Timer2\n");
        EXPECT_EQ(printed({"Label27", "Text5"}), records({{"Label27", c.pd}, {"Text5", c.d}})) << c.d;
    }
}

// Whatever is pasted into the three entries, in any order of questions, no
// label shows "nan" or "inf".
TEST_F(RocCalculatorWindowTest, NoLabelShowsNanOrInf) {
    // Edge entries: empty, signs alone, out-of-range exponents, denormal, nan and inf words, and
    // values just inside and outside the ranges the labels state.
    const char* texts[] = {"", "0", "-0", "-", ".", "1e999", "-1e999", "1e-320", "1e308", "nan", "inf", "-inf",
                           "49.5", "49.6", "0.13215", "99.9", "100", "1e5", "-1", "40", "41", "30", "abc"};
    run("program rocalc\nlocale en_US\n");
    forms::Form* form = forms::find_window("Form1");
    int round = 0;
    for (const char* t1 : texts)
        for (const char* t2 : {"0", "50", "99.5", "1e999", "nan", "-1"}) {
            // t5 steps through the texts as rounds go by, so over 23 × 6 = 138 rounds each text
            // lands in Text5 six times.
            const char* t5 = texts[round++ % std::size(texts)];
            run(std::string("paste Form1.Text1 ") + t1 + "\nclick Form1.Command1\npaste Form1.Text2 " + t2 +
                "\nclick Form1.Command2\npaste Form1.Text5 " + t5 + "\nclick Form1.Command4\nadvance Form1 1000\n");
            for (QObject* child : form->findChildren<QObject*>()) {
                const QString shown = forms::control_text(child).toLower();
                // Entries are skipped because they hold the pasted text itself, "nan" and "inf"
                // included.
                if (child->objectName().startsWith("Text")) continue;
                ASSERT_FALSE(shown.contains("nan") || shown.contains("inf"))
                    << child->objectName().toStdString() << " shows " << shown.toStdString() << " after " << t1 << " " << t2
                    << " " << t5;
            }
        }
}

// Live, the timers run by themselves from the start: a long question asked
// is answered at the timer's next tick, within a second and before the tick
// after it (the bound leaves room for a loaded machine).
using RocCalculatorWindowLive = RocCalculatorWindowTest;

TEST_F(RocCalculatorWindowLive, TimersAnswerWithinASecond) {
    LiveMode live;
    // No tick command in live mode: the running Timer2 must answer by itself.
    run("program rocalc\nlocale en_US\ntype Form1.Text5 4\nclick Form1.Command4\n");
    auto& button = forms::find_window("Form1")->control<forms::Button>("Command4");
    EXPECT_EQ(button.back_colour(), common::palette::red);
    QElapsedTimer waited;
    waited.start();
    // Waits for at most 3000 ms, handling events for up to 50 ms at a time, until the button turns
    // green.
    while (button.back_colour() != common::palette::green && waited.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Less than two 1000 ms intervals, with room for a busy machine.
    EXPECT_LT(waited.elapsed(), 1900);
    // d = 4 with no threshold question gives 97.73, the same as the manual tick gives.
    EXPECT_EQ(printed({"Label27"}), records({{"Label27", "   97.73"}}));
}

}  // namespace
