#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "demos/corrsim/simulated_correlation.h"
#include "forms/form.h"

namespace corrsim {

// The correlation process simulator: the clipped correlation against S/N,
// computed by the arcsine law (red points) and simulated (blue circles), on
// one grid, with the formula and a diagram of the process.
class CorrelationSimulatorWindow : public forms::Form {
    Q_OBJECT
public:
    CorrelationSimulatorWindow();

    void Form_Paint() override;

    // Where each S value's draws come from: unless given others, the
    // window's random source, re-seeded from its clock for every S value.
    void set_generators(GeneratorForSnr generators);
    // Threads of the simulated curve: 0 (the default) one per usable core.
    void set_workers(unsigned workers) { workers_ = workers; }

private:
    void reticolo();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Runs a handler now, or, while the simulated curve is being drawn,
    // once it has been.
    void when_idle(std::function<void()> handler);

    std::int16_t beta = 0;
    GeneratorForSnr generators_;
    unsigned workers_ = 0;
    bool simulating_ = false;
    std::vector<std::function<void()>> held_;
};

}  // namespace corrsim
