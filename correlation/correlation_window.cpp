#include "correlation/correlation_window.h"

#include "common/frames.h"
#include "common/key_filter.h"

namespace correlation {

CorrelationWindow::CorrelationWindow(const forms::FormSpec& description, const std::vector<forms::ControlSpec>& controls,
                                     std::span<const ProcessRow> processes, int boxes, common::CorrelationValues& values)
    : Form(description, controls), processes_(processes), boxes_(boxes), values_(values) {
    for (int i = 0; i < boxes_; ++i) filter_numeric({kBoxes[i]}, common::kCorrelationDigits);
    filter_numeric({"txtdigits7"}, common::kCorrelationDigits);
    control<forms::ComboBox>("Combo1").on_click = [this] { Combo1_Click(); };
    control<forms::Button>("Command2").on_click = [this] { command2_click(); };
    control<forms::Button>("Command1").on_click = [this] { Command1_Click(); };
}

void CorrelationWindow::Form_Paint() {
    common::draw_dot_grid(canvas(), 0, 0, common::kFullPanel);
    canvas().line(0, 2240, 6600, 2240);
    canvas().line(0, 0, 0, 4480);
}

bool CorrelationWindow::comparing() const { return control<forms::CheckBox>("Check1").value() != 0; }

// Unless comparing, the curves go and the empty panel is drawn afresh.
void CorrelationWindow::clear_unless_comparing() {
    if (comparing()) return;
    canvas().clear();
    Form_Paint();
}

const Process* CorrelationWindow::chosen_process() const {
    const Process* chosen = nullptr;
    common::select_by_exact_text(text_of("Combo1"), processes_, chosen);
    return chosen;
}

// The set-up of the chosen process: the drawing cleared unless comparing,
// the boxes emptied, their captions, picture and axis caption set. The
// stored values stay.
void CorrelationWindow::Combo1_Click() {
    const Process* process = chosen_process();
    if (!process) return;
    cancellaTEXTBOX();
    const SetUp& setup = process->setup;
    for (int i = 0; i < boxes_; ++i) show_text(kBoxCaptions[i], forms::qtext(setup.captions[i]));
    control<forms::Picture>("Image2").setVisible(setup.diagram == Diagram::Time);
    control<forms::Picture>("Image1").setVisible(setup.diagram == Diagram::Bearing);
    show_text("Label10", forms::qtext(setup.axis));
    show_text("Label11", QStringLiteral("C = +1"));
    show_text("Label12", QStringLiteral("C = -1"));
}

void CorrelationWindow::cancellaTEXTBOX() {
    clear_unless_comparing();
    for (int i = 0; i < boxes_; ++i) control<forms::TextBox>(kBoxes[i]).clear();
}

// "Convalida dati": the chosen process's boxes into their values, unchecked.
void CorrelationWindow::command2_click() {
    const Process* process = chosen_process();
    if (!process) return;
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        if (const StoredValue value = process->read.boxes[i]) values_.*value = read_number(kBoxes[i]);
}

// "Calcolo": the chosen process's curve with the values as they stand, in
// blue on a fresh panel, or in red over what is drawn when comparing.
void CorrelationWindow::Command1_Click() {
    const Process* process = chosen_process();
    if (!process) return;
    const common::Colour colour = comparing() ? common::palette::red : common::palette::blue;
    clear_unless_comparing();
    common::plot_correlation_curve(process->curve, values_, canvas(), colour, common::platform_random());
}

common::CorrelationValues& workbench_values() {
    static common::CorrelationValues values;
    return values;
}

common::CorrelationValues& suite_values() {
    static common::CorrelationValues values;
    return values;
}

}  // namespace correlation
