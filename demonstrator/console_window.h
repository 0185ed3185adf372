#pragma once
#include "demonstrator/console_build.h"
#include "demonstrator/engine/console_controls.h"
#include "demonstrator/engine/engine.h"
#include "forms/form.h"

namespace demonstrator {

// The passive sonar console `Form1`, in each of its builds: the processing
// cycle of `Timer2` draws the previous tick's bars and cursor, sets the
// threshold mark, then runs the engine; `Timer1` runs the accumulation clock,
// `Timer4` blanks the range read-outs; the operator panel's handlers act on
// the engine between ticks. The engine reads and writes the controls through
// ConsoleControls.
class ConsoleWindow : public forms::Form, public ConsoleControls {
    Q_OBJECT
public:
    explicit ConsoleWindow(const ConsoleBuild& build);

    const Engine& engine() const { return engine_; }

    // A press on the window's free area points the cell under it.
    void Form_MouseDown(int button, int shift, double x, double y) override;

    // ConsoleControls, over the window's own controls.
    std::string target_bearing_text() const override;
    bool scenario_on() const override;
    bool interpolation_on() const override;
    bool tracking_on() const override;
    bool damping_on() const override;
    int pointing_bar() const override;
    void set_pointing_bar(int cell) override;
    void enable_integration_list(bool enabled) override;
    void show_snr(std::string_view text) override;
    void show_bearing(std::string_view text) override;

private:
    void wire_operator_panel();
    void wire_aids_and_range_panel();

    // The timers.
    void correlazione();
    void set_threshold_mark();
    void tempoacc();
    void datiiniziali();
    void Timer4_Timer();

    // The operator panel.
    void Combo2_Click();
    void Check3_Click();
    void command14_click();
    void HScroll1_Change();
    void Check1_Click();
    void Check5_Click();
    void Check2_Click();
    void Check4_Click();
    void Command1_click();
    void Combo1_Click();
    void Combo3_Click();
    void Combo4_Click();

    // Colour feedback and focus moves shared by the handlers.
    void mark(const char* control, common::Colour colour);
    void focus_pointing_bar();
    void release_pointing_frame();

    ConsoleBuild build_;
    Engine engine_;

    // The controls every tick reads or writes; the last four are missing
    // from some builds.
    forms::ScrollBar& pointing_bar_;        // HScroll1
    forms::ToggleButton& tracking_;         // Check1 "&Ins. Aut."
    forms::ToggleButton& interpolation_;    // Check2 "In&terp."
    forms::ToggleButton& bias_switch_;      // Check3 "&Fz"
    forms::CheckBox& scenario_;             // Check4 "&Simul."
    forms::ToggleButton& damping_;          // Check5 "S&morzat."
    forms::ComboBox& integration_list_;     // Combo2
    forms::Label& snr_read_out_;            // Label1
    forms::Label& bearing_read_out_;        // Label5
    forms::ComboBox* target_list_;          // Combo5
    forms::ScrollBar* threshold_slider_;    // VScroll2
    forms::Shape* threshold_shape_;         // Shape1
    forms::Label* target_beam_read_out_;    // Label14
};

}  // namespace demonstrator
