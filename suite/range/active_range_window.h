#pragma once
#include <optional>

#include "forms/form.h"

namespace suite {

// The active sonar's detection range under normal propagation, from the
// two-way loss to the target and back.
class ActiveRangeWindow : public forms::Form {
    Q_OBJECT
public:
    ActiveRangeWindow();

protected:
    void Form_Paint() override;

private:
    struct Sonar {
        double ftx, bwrx;  // transmitted frequency and receiver band, Hz
        double source_level, noise_level, directivity_index, target_strength;  // dB
        double pulse_length;  // s
        double detection_index;
        double k;  // spreading coefficient
    };

    // The sonar as the fields give it; none when a tested field reads 0.
    std::optional<Sonar> read_sonar() const;
    void calcoloattivo();
};

}  // namespace suite
