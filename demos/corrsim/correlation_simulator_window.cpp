#include "demos/corrsim/correlation_simulator_window.h"

#include <string>
#include <utility>

#include "demos/corrsim/correlation_plot.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/correlation_formula.h"
#include "pictures/correlation_process_diagram.h"

namespace corrsim {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

constexpr std::string_view kTitle = "SIMULATORE DEL PROCESSO DI CORRELAZIONE";

const forms::FormSpec kSpec{.name = "Form1", .caption = "Form1"};

// The S/N scale under the grid: its blanks put −60 at the grid's left end,
// 0 under its middle and +60 at its right end.
const std::string& decibel_scale() {
    static const std::string scale = "-60" + std::string(70, ' ') + "0" + std::string(75, ' ') + "+60";
    return scale;
}

const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label4", 9240, 0, 0, 0, "+1   C = f (Si/Ni)", {.font = bold(12), .auto_size = true}),
        label("Label5", 9360, 2880, 0, 0, "0", {.font = bold(12), .auto_size = true}),
        label("Label3", 0, 3240, 0, 0, decibel_scale(), {.font = bold(9.75), .auto_size = true}),
        label("Label2", 8160, 3600, 0, 0, "Si/Ni (db)", {.font = bold(12), .auto_size = true}),
        picture("Picture1", 960, 3720, 5295, 1095, pictures::clipped_correlation_formula),
        label("Label9", 120, 5160, 1815, 375, "Funzione sperimentale", {.fore = palette::blue}),
        button("Command2", 360, 5400, 1215, 495, "Crsp = f(Si/Ni)"),
        label("Label8", 2160, 5160, 1455, 375, "Funzione calcolata", {.fore = palette::red}),
        button("Command1", 2160, 5400, 1215, 495, "Crt = f(Si/Ni)"),
        drop_down("Combo2", 3720, 5280, 1335, 315, "Nm campioni", {"20000", "200000"}),
        drop_down("Combo1", 5400, 5280, 1335, 315, "Beta", {"100", "200", "400", "800", "1600", "3200", "6400"}),
        button("Command3", 6840, 5160, 1215, 495, "Reset"),
        label("Label1", 480, 6720, 0, 0, kTitle, {.font = bold(18), .fore = palette::blue, .auto_size = true}),
        picture("Image2", 9720, 1080, 2850, 4170, pictures::correlation_process_diagram),
    };
    return list;
}

}  // namespace

CorrelationSimulatorWindow::CorrelationSimulatorWindow() : Form(kSpec, controls()) {
    control<forms::Button>("Command1").on_click = [this] { when_idle([this] { Command1_Click(); }); };
    control<forms::Button>("Command2").on_click = [this] { when_idle([this] { Command2_Click(); }); };
    control<forms::Button>("Command3").on_click = [this] { when_idle([this] { Command3_Click(); }); };
    set_tab_order({"Command1", "Command2", "Combo2", "Combo1", "Command3"});
}

void CorrelationSimulatorWindow::set_generators(GeneratorForSnr generators) { generators_ = std::move(generators); }

// The repaint draws the grid and the 0 dB line again; the curves are not.
void CorrelationSimulatorWindow::Form_Paint() { reticolo(); }

void CorrelationSimulatorWindow::reticolo() {
    show_text("Label1", forms::qtext(kTitle));
    draw_correlation_grid(canvas());
}

void CorrelationSimulatorWindow::Command1_Click() { draw_computed_curve(canvas()); }

// The simulated curve over a fresh grid. Its circles appear from left to
// right as the S values finish, the window showing them as they come; the
// user's presses and keys wait until the last circle is drawn. Closed
// meanwhile, the window leaves the screen, lets the S values under way
// finish, starts no other and closes.
void CorrelationSimulatorWindow::Command2_Click() {
    canvas().clear();
    reticolo();
    beta = static_cast<std::int16_t>(beta_from_text(text_of("Combo1")));
    const int samples = sample_count_from_text(text_of("Combo2"));
    const GeneratorForSnr generators = generators_ ? generators_ : clock_seeded_generators(random());
    simulating_ = true;
    canvas().run_pass([&] {
        simulate_curve(
            samples, beta, generators, workers_,
            [this](const SimulatedPoint& point) {
                draw_simulated_point(canvas(), point);
                return canvas().show_progress();
            },
            [this] { return canvas().show_progress(); });
    });
    simulating_ = false;
    for (std::function<void()>& handler : std::exchange(held_, {}))
        QMetaObject::invokeMethod(this, std::move(handler), Qt::QueuedConnection);
}

void CorrelationSimulatorWindow::Command3_Click() {
    canvas().clear();
    reticolo();
}

// The user's own presses never arrive during a run; this keeps any other
// road to a handler from entering the run too.
void CorrelationSimulatorWindow::when_idle(std::function<void()> handler) {
    if (simulating_) held_.push_back(std::move(handler));
    else handler();
}

FORMS_PROGRAM("corrsim", "Form1");
FORMS_WINDOW("corrsim", "Form1", CorrelationSimulatorWindow);

}  // namespace corrsim
