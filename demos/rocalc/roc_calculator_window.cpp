/*
 * Lays out the ROC variable calculator and wires its three questions: the threshold q from a
 * false-alarm probability, the detection index d from a detection probability, and the detection
 * probability from d. Asking a question turns its button red. The threshold is answered at once;
 * each of the other two waits for the next one-second tick of its own timer, which answers only
 * while the button is still red and then turns it green again. The answers come from the finder
 * functions working over the shared values_, and show_answer writes whichever parts they return.
 */
#include "demos/rocalc/roc_calculator_window.h"

#include "common/key_filter.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/submarine_drawing.h"

namespace rocalc {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

// Green marks a question idle and red marks it pending. asked compares a button's colour with
// kAsked, so the two colours must stay distinct.
constexpr common::Colour kIdle = palette::green, kAsked = palette::red;

const forms::FormSpec kSpec{.name = "Form1", .caption = "Form1", .font = bold(9.75)};

// A label whose box follows its caption.
forms::ControlSpec sized_label(const char* name, double left, double top, std::string_view caption, Options options = {}) {
    // This is forced on so that the zero width and height passed below give way to the caption's
    // own size.
    options.auto_size = true;
    return label(name, left, top, 0, 0, caption, options);
}

// A section's frame and title, the box around a question's results, the
// smaller captions, and the question buttons.
const Options kFrame{.fore = palette::dark_grey, .transparent = true, .border_width = 3, .rounded = true};
const Options kSectionTitle{.font = bold(12), .fore = palette::dark_grey};
const Options kResultsBox{.transparent = true};
const Options kSmall{.font = bold(8.25)};
const Options kQuestionButton{.font = bold(8.25), .back = kIdle};

const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        sized_label("Label21", 360, 480, "     CALCOLATORE   VARIABILI  CURVE   ROC",
                    {.font = bold(24), .fore = palette::dark_grey}),
        // Section 1: the threshold.
        rectangle("Shape4(0)", 840, 2160, 3615, 4455, kFrame),
        label("Label22(0)", 1200, 2280, 1335, 375, "sezione 1", kSectionTitle),
        button("Command1", 2760, 2760, 1215, 495, "calcolo var. ( q )", kQuestionButton),
        sized_label("Label1", 960, 3600, "p(FA) impostato %", kSmall),
        entry_box("Text1", 3000, 3480, 735, 375, ""),
        sized_label("Label3", 2040, 3960, "  da  0.1 %    a   49 %"),
        rectangle("Shape1", 1440, 4920, 2535, 1335, kResultsBox),
        sized_label("Label8", 1920, 5040, "dati calcolati"),
        sized_label("Label9", 1560, 5400, "p(FA) ="),
        sized_label("Label19", 2640, 5400, ""),
        label("Label10", 1800, 5760, 375, 255, "q ="),
        sized_label("Label11", 2280, 5760, ""),
        // Section 2: the detection index, and the detection probability.
        rectangle("Shape4(1)", 4800, 2160, 6975, 4455, kFrame),
        label("Label22(1)", 5160, 2280, 1335, 375, "sezione 2", kSectionTitle),
        button("Command2", 6480, 2760, 1215, 495, "calcolo var.  (d)", kQuestionButton),
        sized_label("Label2", 4920, 4080, "p(D) impostato %", kSmall),
        entry_box("Text2", 6720, 3960, 735, 420, ""),
        sized_label("Label4", 6120, 4440, "per  p(D) > p(FA) ", kSmall),
        sized_label("Label28", 6480, 4680, "p(D) < 99.1 %", kSmall),
        rectangle("Shape2(0)", 5280, 5040, 2535, 1335, kResultsBox),
        label("Label12(0)", 5760, 5160, 1575, 255, "dati calcolati"),
        sized_label("Label13", 5520, 5520, "p(D) ="),
        sized_label("Label14", 6480, 5520, ""),
        sized_label("Label15", 5640, 5880, "d = "),
        label("Label16", 6240, 5880, 315, 240, ""),
        button("Command4", 9480, 2760, 1215, 495, "calcolo var. p(D)", kQuestionButton),
        sized_label("Label24", 8400, 4080, " (d) impostato", kSmall),
        entry_box("Text5", 9720, 3960, 735, 420, ""),
        sized_label("Label25", 9600, 4440, "per d < 40"),
        rectangle("Shape2(1)", 8760, 5040, 2535, 1335, kResultsBox),
        label("Label12(1)", 9000, 5160, 1575, 255, "dato calcolato"),
        sized_label("Label26", 9000, 5520, "p(D) ="),
        label("Label27", 9960, 5520, 855, 255, ""),
        // What shows of the in-band section: its two captions, alone.
        sized_label("Label5", 14040, 3600, "banda Hz"),
        sized_label("Label6", 14040, 4200, "RC   Sec."),
        picture("Picture1", 13680, 9000, 2175, 1215, pictures::submarine_on_light_cyan),
        label("Label23", 12600, 9960, 975, 255, "KVZ 2013", {.font = plain(8.25)}),
        timer("Timer1", 0, 0, 1000),
        timer("Timer2", 0, 0, 1000),
    };
    return list;
}

}  // namespace

RocCalculatorWindow::RocCalculatorWindow() : Form(kSpec, controls()) {
    // Only Text1 and Text2 get the digit filter; Text5, the d entry, is left unfiltered.
    filter_numeric({"Text1", "Text2"}, common::kCorrelationDigits);
    control<forms::Button>("Command1").on_click = [this] { Command1_Click(); };
    control<forms::Button>("Command2").on_click = [this] { Command2_Click(); };
    control<forms::Button>("Command4").on_click = [this] { Command4_Click(); };
    // Both timers tick every 1000 ms, so a pending long question is answered within about a second
    // of its press.
    control<forms::Timer>("Timer1").set_on_timer([this] { Timer1_Timer(); });
    control<forms::Timer>("Timer2").set_on_timer([this] { Timer2_Timer(); });
    set_tab_order({"Command1", "Text1", "Command2", "Text2", "Command4", "Text5"});
}

// A new threshold: the questions of section 2, which rest on it, are
// emptied with their entries; the threshold is found at once.
void RocCalculatorWindow::Command1_Click() {
    empty({"Label14", "Label16", "Label27", "Text2", "Text5"});
    // The button stays red only until s1, run at once below, turns it back to green.
    set_button_colour("Command1", kAsked);
    empty({"Label19", "Label11"});
    s1();
}

// The long questions are only asked here: the button shows red, and the
// next tick of the question's timer answers it.
void RocCalculatorWindow::Command2_Click() {
    set_button_colour("Command2", kAsked);
    // Only the results are emptied, not Text2, so the entry stays in place for the timer tick to
    // read.
    empty({"Label14", "Label16"});
}

void RocCalculatorWindow::Command4_Click() {
    set_button_colour("Command4", kAsked);
    // Label27 is emptied so that an old p(D) does not stay shown beside the pending request.
    empty({"Label27"});
}

void RocCalculatorWindow::Timer1_Timer() {
    // A tick while the button is green does nothing. Pressing Command2 twice before a tick still
    // gets a single answer, because s2 turns the button green.
    if (asked("Command2")) s2();
}

void RocCalculatorWindow::Timer2_Timer() {
    if (asked("Command4")) s3();
}

void RocCalculatorWindow::s1() {
    // The answer's probability goes to Label19 and its value, q, to Label11; through empty_entry,
    // the answer can also clear Text1.
    show_answer(find_threshold(values_, text_of("Text1"), forms::locale_decimal_separator()), "Text1", "Label19",
                "Label11");
    set_button_colour("Command1", kIdle);
}

void RocCalculatorWindow::s2() {
    show_answer(find_detection_index(values_, text_of("Text2"), forms::locale_decimal_separator()), "Text2", "Label14",
                "Label16");
    // Turning the button green is what stops Timer1 from answering the same question again on its
    // next tick.
    set_button_colour("Command2", kIdle);
}

void RocCalculatorWindow::s3() {
    // This answer fills Label27 alone; no value label is given for it.
    show_answer(evaluate_detection_probability(values_, text_of("Text5"), forms::locale_decimal_separator()), "Text5",
                "Label27", nullptr);
    set_button_colour("Command4", kIdle);
}

void RocCalculatorWindow::set_button_colour(const char* button, common::Colour colour) {
    control<forms::Button>(button).set_back_colour(colour);
}

// The old program kept no other record of a pending question: its button's colour is it.
bool RocCalculatorWindow::asked(const char* button) const { return control<forms::Button>(button).back_colour() == kAsked; }

void RocCalculatorWindow::empty(std::initializer_list<const char*> controls) {
    for (const char* name : controls) {
        // A name that matches no Label is taken to be a text box and cleared.
        if (auto* label = findChild<forms::Label*>(QString::fromLatin1(name))) label->setText({});
        else control<forms::TextBox>(name).clear();
    }
}

void RocCalculatorWindow::show_answer(const QuestionAnswer& answer, const char* entry, const char* probability,
                                      const char* value) {
    // Each part is applied only when the answer carries it, so an answer with nothing set leaves
    // the window unchanged.
    if (answer.empty_entry) control<forms::TextBox>(entry).clear();
    if (answer.probability) show_text(probability, forms::qtext(*answer.probability));
    if (answer.value) show_text(value, forms::qtext(*answer.value));
}

FORMS_PROGRAM("rocalc", "Form1");
FORMS_WINDOW("rocalc", "Form1", RocCalculatorWindow);

}  // namespace rocalc
