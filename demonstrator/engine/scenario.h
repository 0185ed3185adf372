#pragma once
#include <span>

namespace demonstrator {

// The analytic three-target picture of "&Simul.": a target sweeping between
// cells 20 and 100, a strong fixed target at cell 120 (330°) that fades while
// the picture is shown, and a weak fixed target at cell 200 (70°).
class Scenario {
public:
    // The scenario's clock, run on every processing tick whether the switch is
    // ticked or not: the sweep moves the target by 0.1 (its centre by 0.2
    // cells) a tick, up for 400 ticks and down for 400, and the fading counter
    // grows by 0.05 a tick while `shown` (it is held at 0.05 otherwise).
    void advance(bool shown);

    // The display values of the picture at the video gain divisor `gain`, for
    // the cells of `video`, in single precision and not yet clamped.
    void draw(float gain, std::span<float> video) const;

    double posizione() const { return posizione_; }
    double contatore() const { return contatore_; }
    double sbiadimento() const { return sbiadimento_; }

private:
    double posizione_ = 0;    // the moving target's centre lies on cell 2·posizione
    double contatore_ = 0;    // tick counter of the sweep, 1 to 4000, then 0
    double sbiadimento_ = 0;  // fading counter of the target at cell 120
};

// The picture's normalised reading at a cell whose display value is `video`:
// the gain taken back out, rescaled to integrator units and read in the fixed
// unit of RC 0.1, (3.1 − 750/G·video)·750 / 1048 + bias/1048 − 1.335.
double scenario_reading(float video, float gain, float fondo);

}  // namespace demonstrator
