/*
 * Wires the console's operator controls to the engine and gives each control colour feedback.
 * Handlers mostly mark their control cyan, red or light grey by name, then hand focus back to the
 * pointing bar so the arrow keys keep steering it. The pointing frame turns cyan when the bar gets
 * focus and returns to its idle colour only when a list gets focus. While Ctrl is down, an arrow
 * moves the bar by 20 cells instead of 1.
 */
#include "demonstrator/console_window.h"

namespace demonstrator {
namespace {

namespace palette = common::palette;

constexpr int kCtrl = 17;
constexpr int kCtrlStep = 20;  // cells (25°) an arrow moves while Ctrl is held

}  // namespace

// --- Colour feedback and focus ---

void ConsoleWindow::mark(const char* name, common::Colour colour) {
    // A name that resolves to a button is coloured directly. Any other name is taken as a check
    // box through control<CheckBox>.
    QObject* found = find_control(QString::fromLatin1(name));
    if (auto* button = qobject_cast<forms::Button*>(found)) button->set_back_colour(colour);
    else control<forms::CheckBox>(name).set_back_colour(colour);
}

void ConsoleWindow::focus_pointing_bar() { forms::give_focus(pointing_bar_); }

// Only the lists give the pointing frame its idle colour back.
void ConsoleWindow::release_pointing_frame() { control<forms::Frame>("Frame6").set_back_colour(palette::button_face); }

// --- Integration time, video gain, bias, audio mark, pointing bar, target S/N ---

void ConsoleWindow::wire_operator_panel() {
    // The integration list, like the range lists, gives the pointing frame its idle colour back
    // when it gets focus.
    integration_list_.on_click = [this] { Combo2_Click(); };
    integration_list_.on_got_focus = [this] { release_pointing_frame(); };

    auto& raise = control<forms::Button>("Command8");
    auto& lower = control<forms::Button>("Command7");
    raise.on_click = [this] {
        engine_.raise_video_gain();
        mark("Command8", palette::cyan);
    };
    lower.on_click = [this] {
        mark("Command7", palette::cyan);
        engine_.lower_video_gain();
    };
    // Both gain buttons share the same press and release colouring. A mouse-down turns the button
    // cyan, and a mouse or key release turns it light grey and returns focus to the bar.
    for (forms::Button* gain : {&raise, &lower}) {
        gain->on_mouse_down = [gain](int, int, double, double) { gain->set_back_colour(palette::cyan); };
        const auto released = [this, gain] {
            gain->set_back_colour(palette::light_grey);
            focus_pointing_bar();
        };
        gain->on_mouse_up = [released](int, int, double, double) { released(); };
        gain->on_key_up = [released](int, int) { released(); };
    }

    bias_switch_.on_click = [this] { Check3_Click(); };
    control<forms::Button>("Command14").on_click = [this] { command14_click(); };

    pointing_bar_.on_got_focus = [this] { control<forms::Frame>("Frame6").set_back_colour(palette::cyan); };
    pointing_bar_.on_key_down = [this](int key, int) {
        // The step holds only while Ctrl is down, and the Ctrl key-up restores 1.
        if (key == kCtrl) pointing_bar_.set_small_change(kCtrlStep);
    };
    pointing_bar_.on_key_up = [this](int key, int) {
        if (key == kCtrl) pointing_bar_.set_small_change(1);
    };
    pointing_bar_.on_change = [this] { HScroll1_Change(); };

    auto& target_snr = control<forms::ScrollBar>("VScroll1");
    // The slider value is subtracted from kTargetSnrAtSliderZero, so slider 0 gives that constant
    // and each step up lowers the target by one. The result is narrowed to int16_t.
    target_snr.on_change = [this, &target_snr] { engine_.set_target_snr(static_cast<std::int16_t>(kTargetSnrAtSliderZero - target_snr.value())); };
}

// Every choice first releases the bias switch: the list's item count decides,
// and it is never 0. A ticked switch so gives back the bias of the RC in
// force before the new set writes its own.
void ConsoleWindow::Combo2_Click() {
    if (integration_list_.count() != 0) bias_switch_.set_value(0);
    // The read-out label changes only when the engine returns a text for the chosen item.
    if (const auto read_out = engine_.choose_integration_time(integration_list_.text().toStdString()))
        show_text("Label3", forms::qtext(*read_out));
    focus_pointing_bar();
}

void ConsoleWindow::Check3_Click() {
    // A ticked switch shows "&Fz escluso" in cyan and excludes the bias. Unticking restores both
    // the caption and the bias.
    if (bias_switch_.value()) {
        bias_switch_.setText(QStringLiteral("&Fz escluso"));
        mark("Check3", palette::cyan);
        engine_.exclude_bias();
    } else {
        mark("Check3", palette::light_grey);
        bias_switch_.setText(QStringLiteral("&Fz "));
        engine_.restore_bias();
    }
    focus_pointing_bar();
}

void ConsoleWindow::command14_click() {
    focus_pointing_bar();
    // Cyan marks the audio mark as set. HScroll1_Change turns it light grey again.
    mark("Command14", palette::cyan);
}

// A move into another group of four cells takes the audio mark off.
void ConsoleWindow::HScroll1_Change() {
    // pointing_bar_changed is given every new value. Its result alone decides whether the audio
    // mark is cleared.
    if (engine_.pointing_bar_changed(pointing_bar_.value())) mark("Command14", palette::light_grey);
}

// --- Tracking, damping, interpolation, scenario and the range panel ---

void ConsoleWindow::wire_aids_and_range_panel() {
    tracking_.on_click = [this] { Check1_Click(); };
    damping_.on_click = [this] { Check5_Click(); };
    interpolation_.on_click = [this] { Check2_Click(); };
    scenario_.on_click = [this] { Check4_Click(); };

    auto& calcolo = control<forms::Button>("Command1");
    calcolo.on_click = [this] { Command1_click(); };
    // The button is cyan only while the mouse button is held down on it.
    calcolo.on_mouse_down = [&calcolo](int, int, double, double) { calcolo.set_back_colour(palette::cyan); };
    calcolo.on_mouse_up = [&calcolo](int, int, double, double) { calcolo.set_back_colour(palette::light_grey); };

    control<forms::ComboBox>("Combo1").on_click = [this] { Combo1_Click(); };
    control<forms::ComboBox>("Combo3").on_click = [this] { Combo3_Click(); };
    control<forms::ComboBox>("Combo4").on_click = [this] { Combo4_Click(); };
    for (const char* list : {"Combo1", "Combo3", "Combo4"})
        control<forms::ComboBox>(list).on_got_focus = [this] { release_pointing_frame(); };
}

void ConsoleWindow::Check1_Click() {
    if (tracking_.value()) {
        // Ticking runs tracking at once, with the window passed in. This branch does not refocus
        // the bar, whereas unticking only recolours and refocuses.
        engine_.inseguimento(*this);
        mark("Check1", palette::cyan);
    } else {
        mark("Check1", palette::light_grey);
        focus_pointing_bar();
    }
}

void ConsoleWindow::Check5_Click() {
    mark("Check5", damping_.value() ? palette::cyan : palette::light_grey);
    focus_pointing_bar();
}

void ConsoleWindow::Check2_Click() {
    // Interpolation runs only on ticking. The colour follows the box either way.
    if (interpolation_.value()) engine_.interpolazione(*this);
    mark("Check2", interpolation_.value() ? palette::cyan : palette::light_grey);
    focus_pointing_bar();
}

void ConsoleWindow::Check4_Click() {
    // The scenario switch alone uses red. Its set is applied only when ticked, after focus has
    // gone back to the bar.
    mark("Check4", scenario_.value() ? palette::red : palette::light_grey);
    focus_pointing_bar();
    if (scenario_.value()) engine_.apply_scenario_set();
}

void ConsoleWindow::Command1_click() {
    // The locale's decimal separator goes to the engine, so both range texts come back formatted
    // for it.
    const RangeTexts texts = engine_.calcoloportata(*this, forms::locale_decimal_separator());
    show_text("Label7", forms::qtext(texts.estimated));
    show_text("Label9", forms::qtext(texts.detection));
    focus_pointing_bar();
}

void ConsoleWindow::Combo1_Click() {
    // Focus goes back to the bar only when the engine accepts the list's text, and the same holds
    // for the other two range lists.
    if (engine_.range_settings().choose_speed(text_of("Combo1"))) focus_pointing_bar();
}

void ConsoleWindow::Combo3_Click() {
    if (engine_.range_settings().choose_sea_state(text_of("Combo3"))) focus_pointing_bar();
}

void ConsoleWindow::Combo4_Click() {
    if (engine_.range_settings().choose_propagation_law(text_of("Combo4"))) focus_pointing_bar();
    // Unlike the other two lists, this one releases the pointing frame whatever the choice.
    release_pointing_frame();
}

}  // namespace demonstrator
