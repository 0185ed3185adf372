#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/random_source.h"
#include "demonstrator/engine/accumulation_clock.h"
#include "demonstrator/engine/bearing_cells.h"
#include "demonstrator/engine/console_controls.h"
#include "demonstrator/engine/correlator_beams.h"
#include "demonstrator/engine/integration_settings.h"
#include "demonstrator/engine/pointing_quantum.h"
#include "demonstrator/engine/range_calculation.h"
#include "demonstrator/engine/scenario.h"

namespace demonstrator {

// How the target beam is chosen: by the text of the target bearing list (the
// full build) or fixed on beam 25, 75° (the reduced builds).
enum class TargetChoice { ByBearingList, FixedOnBeam25 };

// The target S/N in dB at load, and with the S/N slider at 0.
inline constexpr std::int16_t kTargetSnrAtSliderZero = 20;

// The passive sonar console's logic: the one-bit correlator of the 36 beams,
// the display values of the 289 bearing cells, the read-outs, tracking,
// interpolation, the analytic scenario and the range calculation, with the
// console's window-level variables. The window owns the controls, calls these
// procedures from its handlers in the order of the processing cycle and draws
// what they leave.
class Engine {
public:
    // `Form_Load`: the target S/N at kTargetSnrAtSliderZero, the coincidence
    // tables and the bearing texts. The generator and the clock that re-seeds it are the window's
    // (scripted in tests).
    Engine(common::RandomSource random, TargetChoice target = TargetChoice::ByBearingList);

    // --- The processing cycle (`Timer2_Timer` → `correlazione`) ---

    // `calcolo`: the window first draws the bars from video() and the cursor
    // on puntamento(), sets the threshold mask, then calls this. It runs 100
    // samples into the beams, spreads the beam outputs over the cells, runs
    // the scenario (which may write `Label1` and enables or disables `Combo2`),
    // derives and clamps the display values and ends with `interpolazione`.
    // The reduced builds then show target_beam_output_text() in `Label14`.
    void calcolo(ConsoleControls& console);

    // `interpolazione`: the sinc sums around the pointing bar, the
    // interpolated cells when "In&terp." is ticked, then `indice` (`Label5`,
    // the pointed cell, the S/N estimate and `Label1`) and `inseguimento`.
    // `Check2_Click` calls it when the switch is ticked.
    void interpolazione(ConsoleControls& console);

    // `inseguimento`: with "&Ins. Aut." ticked, sets the pointing bar to each
    // surviving cell within five of the pointed one in turn. `Check1_Click`
    // calls it when the switch is ticked.
    void inseguimento(ConsoleControls& console);

    // --- The accumulation clock (`Timer1_Timer` → `tempoacc`) ---

    // The window's `tempoacc`: if clock().before_first_tick(), run
    // `datiiniziali`; then clock().tick(), show clock().label_text() in
    // `Label6` and turn it red when clock().at_first_minute().
    AccumulationClock& clock() { return clock_; }

    // `datiiniziali`, the engine's part: the RC 0.1 set (`Label3` and `Combo2`
    // untouched) and the pointed cell 144. The window then sets `HScroll1` to
    // puntamento() and runs `command14_click`.
    void datiiniziali();

    // --- The operator's controls ---

    // `Combo2_Click` after the bias switch question: applies the set whose
    // list text equals `list_text` and gives the text for `Label3`.
    std::optional<std::string_view> choose_integration_time(std::string_view list_text);

    // `Command8_click` ("&G.video +", taller bars) and `command7_click`
    // ("G.&video -"); a press past the gain's bounds changes nothing.
    void raise_video_gain() { settings_.raise_video_gain(); }
    void lower_video_gain() { settings_.lower_video_gain(); }

    // `Check3_Click`: ticked, the bias is excluded (0); released, the bias of
    // the RC in force comes back.
    void exclude_bias() { settings_.exclude_bias(); }
    void restore_bias() { settings_.restore_bias(); }

    // `VScroll1_Change`: the target S/N is kTargetSnrAtSliderZero − the
    // slider's value, in dB.
    void set_target_snr(std::int16_t snr_db) { snrbersaglio_ = snr_db; }

    // `HScroll1_Change`: true when the bar's new value points into another
    // group of four cells, which turns `Command14` grey.
    bool pointing_bar_changed(int value) { return quantum_.change(value); }

    // `Form_Mousedown` on the window's free area: points the cell under x
    // twips (16 to 272) and gives it for the window to set `HScroll1` to.
    int point_with_mouse(float x_twips);

    // `Check4_Click` when ticked, after the colour and the focus: the RC 0.1
    // set (`Label3` and `Combo2` untouched).
    void apply_scenario_set() { settings_.apply(kRc01Set); }

    // `Combo1_Click`, `Combo3_Click`, `Combo4_Click`: the window calls
    // range_settings().choose_speed / choose_sea_state / choose_propagation_law
    // with the list's text and gives `HScroll1` the focus when it returns true.
    RangeSettings& range_settings() { return range_; }

    // `calcoloportata` (from `Command1_click`): the texts of `Label7` (the
    // estimated range) and `Label9` (the detection range), in the locale's
    // decimal separator.
    RangeTexts calcoloportata(const ConsoleControls& console, common::DecimalSeparator decimal_separator);

    // `Label14` of the reduced builds: the target beam's output less the bias
    // (cell 204), as plain single-precision text.
    std::string target_beam_output_text(common::DecimalSeparator decimal_separator) const;

    // --- What the window draws and what tests inspect ---

    std::span<const float> video() const { return video_; }                // display value per cell
    int puntamento() const { return puntamento_; }                          // the cursor's cell
    std::span<const float> uscitefasci() const { return uscitefasci_; }    // beam output less bias per cell
    std::span<const float> sommesinc() const { return sommesinc_; }        // sinc sums
    float snrstimato() const { return snrstimato_; }                        // S/N estimate, dB
    std::int16_t snrbersaglio() const { return snrbersaglio_; }
    double beam_integrator(int k) const { return beams_.integrator(k); }
    const IntegrationSettings& settings() const { return settings_; }
    const Scenario& scenario() const { return scenario_; }

private:
    void simulazione(ConsoleControls& console);
    void indice(ConsoleControls& console);
    std::optional<int> target_beam(const ConsoleControls& console) const;

    common::RandomSource random_;
    TargetChoice target_;
    std::int16_t snrbersaglio_ = kTargetSnrAtSliderZero;
    CorrelatorBeams beams_;
    IntegrationSettings settings_;
    std::array<float, kCells> uscitefasci_{};
    std::array<float, kCells> video_{};
    std::array<float, kCells> sommesinc_{};
    std::array<std::string, kCells> etichettebrq_;
    int puntamento_ = 0;
    float snrstimato_ = 0;
    Scenario scenario_;
    AccumulationClock clock_;
    PointingQuantum quantum_;
    RangeSettings range_;
};

}  // namespace demonstrator
