#pragma once
#include <cstdint>
#include <memory>

#include "forms/form.h"

namespace beamdemo {

// The start-up window: one beam that a compensator points step by step,
// turned by 10° or 1° at each "Puntamento", beside a photograph of the
// compensator; its lower label leads to the fan of preformed beams.
class PointingWindow : public forms::Form {
    Q_OBJECT
public:
    PointingWindow();

    // Repaint (form_paint): the frame with its outline, not the beam.
    void Form_Paint() override;

private:
    // "Puntamento": turns the direction by a step, shows it and draws the
    // beam pointed there over a cleared frame.
    void Command1_Click();
    void Label5_Click();

    // direzione, the program's (program_direction.h).
    std::shared_ptr<std::int64_t> direzione_;
};

}  // namespace beamdemo
