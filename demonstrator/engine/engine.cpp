/*
 * Runs the console's processing cycle and the operator's actions over the window-level state the
 * engine keeps. Each tick, calcolo feeds 100 samples into the beams and spreads their outputs less
 * the bias over the 289 cells. It then runs the scenario, derives the display values and calls
 * interpolazione, which calls indice, which calls inseguimento, always in that order. puntamento_
 * carries the pointed cell from one tick to the next. settings_ fields still at 0 are filled with
 * RC 0.1 values where they are first used.
 */
#include "demonstrator/engine/engine.h"

#include "common/correlator_output_scale.h"
#include "common/plain_number.h"
#include "common/tap_interpolation.h"
#include "common/two_channel_clipped_sample.h"
#include "demonstrator/engine/sinc_interpolation.h"
#include "demonstrator/engine/snr_readout.h"
#include "demonstrator/engine/tracking.h"

namespace demonstrator {
namespace {

namespace scale = common::correlator_output_scale;

constexpr int kSamplesPerTick = 100;

// The beams spread over the cells: 8 cells apart, the four cells outside the
// end beams tapered toward the display's edges.
constexpr int kCellsPerBeam = 8;
// The 36 beams at cells 4 to 284 leave cells 0 to 3 and 285 to 288 for these factors.
constexpr std::array<double, 4> kLeftTaper{0.5, 0.625, 0.75, 0.875};
constexpr std::array<double, 4> kRightTaper{0.875, 0.75, 0.625, 0.5};

}  // namespace

Engine::Engine(common::RandomSource random, TargetChoice target)
    : random_(random), target_(target), etichettebrq_(bearing_texts()) {}

// With the bearing list, a text matching no beam's bearing leaves every beam on its tables.
std::optional<int> Engine::target_beam(const ConsoleControls& console) const {
    if (target_ == TargetChoice::FixedOnBeam25) return kFixedTargetBeam;
    return beam_with_bearing_text(console.target_bearing_text());
}

void Engine::calcolo(ConsoleControls& console) {
    beams_.run_samples(random_, kSamplesPerTick, target_beam(console), common::signal_amplitude(snrbersaglio_),
                       settings_.alfa);
    // A time constant of 0 means no set has been applied yet, so the bias before any set is used.
    if (settings_.costanterc == 0) settings_.fondo = scale::kBiasBeforeAnySet;

    std::array<float, kBeams> outputs;
    for (int k = 0; k < kBeams; ++k)
        outputs[static_cast<std::size_t>(k)] = static_cast<float>(beams_.integrator(k) - settings_.fondo);
    common::tap_interpolation(outputs, kCellsPerBeam, kLeftTaper, kRightTaper, uscitefasci_);

    // A gain divisor still at 0 gets the RC 0.1 value before the scenario and the display values
    // use it.
    if (settings_.guadagnovideo == 0) settings_.guadagnovideo = scale::kGainAtRc01;
    simulazione(console);

    const bool scenario_shown = console.scenario_on();
    // With the scenario shown, video_ keeps what the scenario drew in simulazione; either way each
    // value is clamped.
    for (std::size_t i = 0; i < video_.size(); ++i) {
        if (!scenario_shown) video_[i] = scale::display_value(uscitefasci_[i], settings_.guadagnovideo);
        video_[i] = scale::clamp_display_value(video_[i]);
    }
    interpolazione(console);
}

void Engine::simulazione(ConsoleControls& console) {
    const bool shown = console.scenario_on();
    console.enable_integration_list(!shown);
    scenario_.advance(shown);
    if (shown) scenario_.draw(settings_.guadagnovideo, video_);

    // puntamento_ is still the cell from the previous tick here, since indice updates it later in
    // the cycle.
    const double r = scenario_reading(video_[static_cast<std::size_t>(puntamento_)], settings_.guadagnovideo,
                                      settings_.fondo);
    snrstimato_ = estimated_snr(scale::clamped_reading(r));
    // indice overwrites this text unless the scenario is shown with the interpolation off.
    console.show_snr(snr_text(snrstimato_, "   "));
}

void Engine::interpolazione(ConsoleControls& console) {
    const SincWindow window = sinc_window(console.pointing_bar());
    sinc_sums(uscitefasci_, settings_.guadagnovideo, window, sommesinc_);
    const bool replace = !console.scenario_on() && console.interpolation_on();
    for (int n = window.lo; n <= window.hi; ++n) {
        float& v = video_[static_cast<std::size_t>(n)];
        // Cells are replaced only with the scenario off and the interpolation on; every cell of
        // the window is clamped regardless.
        if (replace) v = static_cast<float>(scale::kSincBaseline - sommesinc_[static_cast<std::size_t>(n)]);
        v = scale::clamp_near_cursor(v);
    }
    indice(console);
}

void Engine::indice(ConsoleControls& console) {
    // As the old console did, the read-out shows the cell pointed at the previous tick.
    console.show_bearing(etichettebrq_[static_cast<std::size_t>(puntamento_)]);
    // Read only after the previous cell's text is shown.
    puntamento_ = console.pointing_bar();
    if (settings_.costanterc == 0) settings_.costanterc = kRc01Set.costanterc;
    const float unit = scale::reading_unit(settings_.costanterc);

    const bool interpolated = console.interpolation_on();
    // With the interpolation on, the reading is 0, and Label1 reads " nullo".
    const double r = interpolated ? 0
                                  : scale::normalised_reading(uscitefasci_[static_cast<std::size_t>(puntamento_)],
                                                              settings_.fondo, unit);
    snrstimato_ = estimated_snr(scale::clamped_reading(r));
    if (interpolated)
        console.show_snr(" nullo");
    else if (!console.scenario_on())
        console.show_snr(snr_text(snrstimato_, "  "));
    inseguimento(console);
}

void Engine::inseguimento(ConsoleControls& console) {
    if (!console.tracking_on()) return;
    // Each set_pointing_bar runs the bar's change handler at once; puntamento_ stays as it is
    // until the next indice reads the bar.
    for (int cell : surviving_cells(video_, puntamento_, console.damping_on())) console.set_pointing_bar(cell);
}

void Engine::datiiniziali() {
    settings_.apply(kRc01Set);
    // Cell 144 is bearing 0°.
    puntamento_ = kCentreCell;
}

// An unknown text leaves every setting unchanged.
std::optional<std::string_view> Engine::choose_integration_time(std::string_view list_text) {
    const auto set = integration_set_by_text(list_text);
    if (!set) return std::nullopt;
    settings_.apply(*set);
    return set->label_text;
}

int Engine::point_with_mouse(float x_twips) {
    // cell_at limits the cell to 16 to 272.
    puntamento_ = cell_at(x_twips);
    return puntamento_;
}

RangeTexts Engine::calcoloportata(const ConsoleControls& console, common::DecimalSeparator decimal_separator) {
    // Unchosen lists take their defaults; a sea state of 0 is kept and indexes the sea-noise level
    // of state 0.
    if (range_.leggeprop == 0) range_.leggeprop = kSphericalSpreading;
    if (range_.livellobersaglio == 0) range_.livellobersaglio = kShipLevelAt10Knots;
    if (settings_.costanterc == 0) settings_.costanterc = kRc01Set.costanterc;
    const RangeTerms terms = range_terms(range_.livellobersaglio, range_.statomare, settings_.costanterc, snrstimato_);
    return range_texts(scan_ranges(terms, range_.leggeprop), console.scenario_on(), console.interpolation_on(),
                       decimal_separator);
}

std::string Engine::target_beam_output_text(common::DecimalSeparator decimal_separator) const {
    // beam_cell(25) = 4 + 8·25 = 204.
    return common::plain_number_text(uscitefasci_[beam_cell(kFixedTargetBeam)], decimal_separator);
}

}  // namespace demonstrator
