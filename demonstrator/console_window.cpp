/*
 * Implements the console window: its construction, its timer handlers and the ConsoleControls the
 * engine reads and writes. The constructor builds the form from the build's control list. It then
 * binds references to controls every build carries, and pointers, null where the build leaves the
 * control out, to Combo5, VScroll2, Shape1 and Label14. Each handler and accessor tests those
 * pointers before use. The processing tick draws from the engine's previous state before the
 * engine computes the next one.
 */
#include "demonstrator/console_window.h"

#include <algorithm>
#include <array>
#include <vector>

#include "demonstrator/bearing_display.h"
#include "demonstrator/console_layout.h"

namespace demonstrator {

// Members are initialised in declaration order: the form with its controls first, then build_ and
// engine_, then the control references. The lookups therefore find controls that already exist.
ConsoleWindow::ConsoleWindow(const ConsoleBuild& build)
    : Form(kConsoleForm, console_controls(build)),
      build_(build),
      engine_(random(), build.reduced ? TargetChoice::FixedOnBeam25 : TargetChoice::ByBearingList),
      pointing_bar_(control<forms::ScrollBar>("HScroll1")),
      tracking_(control<forms::ToggleButton>("Check1")),
      interpolation_(control<forms::ToggleButton>("Check2")),
      bias_switch_(control<forms::ToggleButton>("Check3")),
      scenario_(control<forms::CheckBox>("Check4")),
      damping_(control<forms::ToggleButton>("Check5")),
      integration_list_(control<forms::ComboBox>("Combo2")),
      snr_read_out_(control<forms::Label>("Label1")),
      bearing_read_out_(control<forms::Label>("Label5")),
      target_list_(findChild<forms::ComboBox*>(QStringLiteral("Combo5"))),
      threshold_slider_(findChild<forms::ScrollBar*>(QStringLiteral("VScroll2"))),
      threshold_shape_(findChild<forms::Shape*>(QStringLiteral("Shape1"))),
      target_beam_read_out_(findChild<forms::Label*>(QStringLiteral("Label14"))) {
    control<forms::Timer>("Timer1").set_on_timer([this] { tempoacc(); });
    control<forms::Timer>("Timer2").set_on_timer([this] { correlazione(); });
    control<forms::Timer>("Timer4").set_on_timer([this] { Timer4_Timer(); });
    canvas().set_line_end_drawn(false);
    pointing_bar_.setCursor(Qt::UpArrowCursor);
    wire_operator_panel();
    wire_aids_and_range_panel();

    std::vector<const char*> tab_order{"HScroll1", "Command7", "Command8", "Check1",   "Command14", "Check2",
                                       "Check4",   "Combo2",   "Combo1",   "Combo3",   "Combo4",    "Command1",
                                       "Check3",   "Check5",   "VScroll1", "VScroll2", "Combo5"};
    // Drops the names this build lacks, so set_tab_order gets only controls that exist. For
    // example, the vavodera build loses VScroll2 and Combo5.
    std::erase_if(tab_order, [this](const char* name) { return !find_control(QString::fromLatin1(name)); });
    set_tab_order(tab_order);
}

// --- The processing cycle (`Timer2_Timer`) ---

// The bars and the cursor of the previous tick, the threshold, then the
// engine's tick; the reduced builds then show the target beam's output.
void ConsoleWindow::correlazione() {
    // The bars and cursor come from the previous tick's state, because calcolo runs after them and
    // updates that state.
    draw_bearing_cells(canvas(), engine_.video(), engine_.puntamento());
    set_threshold_mark();
    engine_.calcolo(*this);
    // Only the reduced builds have Label14. The text uses the locale's decimal separator.
    if (target_beam_read_out_)
        target_beam_read_out_->setText(forms::qtext(engine_.target_beam_output_text(forms::locale_decimal_separator())));
}

// The mask (or the marker bar) follows the threshold slider once a tick. The
// bars are drawn beneath it, so the screen shows it over them.
void ConsoleWindow::set_threshold_mark() {
    // The None build has neither control. Every other build has both.
    if (!threshold_slider_ || !threshold_shape_) return;
    const auto mark = threshold_mark(build_.threshold, threshold_slider_->value());
    if (!mark) return;
    threshold_shape_->set_top(mark->top);
    // Only the masks get a height. The marker bar keeps its 200.
    if (mark->height) threshold_shape_->set_height(*mark->height);
}

void ConsoleWindow::Form_MouseDown(int, int, double x, double) {
    // The engine picks the cell from the press's x, and the pointing bar is set to that cell.
    pointing_bar_.set_value(engine_.point_with_mouse(static_cast<float>(x)));
}

// --- The accumulation clock (`Timer1_Timer`) and the range blanking ---

void ConsoleWindow::tempoacc() {
    AccumulationClock& clock = engine_.clock();
    // The first tick sets the starting values before counting. After 60 ticks the minutes reach 1,
    // the label reads "   1'" and turns red. Nothing here turns it back.
    if (clock.before_first_tick()) datiiniziali();
    clock.tick();
    auto& label = control<forms::Label>("Label6");
    label.setText(forms::qtext(clock.label_text()));
    if (clock.at_first_minute()) label.set_back_colour(common::palette::red);
}

void ConsoleWindow::datiiniziali() {
    engine_.datiiniziali();
    // The pointing bar is moved to the engine's starting cell before command14_click runs.
    pointing_bar_.set_value(engine_.puntamento());
    command14_click();
}

void ConsoleWindow::Timer4_Timer() {
    // Every 60000, Label7 and Label9 are emptied.
    show_text("Label7", QString());
    show_text("Label9", QString());
}

// --- What the engine reads and writes of the controls ---

std::string ConsoleWindow::target_bearing_text() const {
    // Builds without Combo5 give an empty string.
    return target_list_ ? target_list_->text().toStdString() : std::string();
}
// A checked box or pressed toggle reads as a non-zero value, and each of these accessors turns
// that into true.
bool ConsoleWindow::scenario_on() const { return scenario_.value() != 0; }
bool ConsoleWindow::interpolation_on() const { return interpolation_.value() != 0; }
bool ConsoleWindow::tracking_on() const { return tracking_.value() != 0; }
bool ConsoleWindow::damping_on() const { return damping_.value() != 0; }
int ConsoleWindow::pointing_bar() const { return pointing_bar_.value(); }
void ConsoleWindow::set_pointing_bar(int cell) { pointing_bar_.set_value(cell); }
void ConsoleWindow::enable_integration_list(bool enabled) { integration_list_.setEnabled(enabled); }
void ConsoleWindow::show_snr(std::string_view text) { snr_read_out_.setText(forms::qtext(text)); }
void ConsoleWindow::show_bearing(std::string_view text) { bearing_read_out_.setText(forms::qtext(text)); }

}  // namespace demonstrator
