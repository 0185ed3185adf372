#pragma once
#include <optional>

#include "forms/form.h"

namespace suite {

// The passive sonar's detection range under normal propagation. The suite's
// window reads the band, the levels, RC, d and the law from its fields; the
// fixed-parameter build reads only RC and d and keeps the rest in its code.
class PassiveRangeWindow : public forms::Form {
    Q_OBJECT
public:
    enum class Build { Suite, FixedParameters };
    explicit PassiveRangeWindow(Build build);

protected:
    void Form_Paint() override;

private:
    struct Sonar {
        double f1, f2;  // band edges, Hz
        double source_level, noise_level, directivity_index;  // dB, levels per root hertz
        double rc;  // smoothing constant, s
        double detection_index;
        double k;  // spreading coefficient
    };

    // The sonar as the fields give it; none when a tested field reads 0.
    std::optional<Sonar> read_sonar() const;
    void calcolopassivo();

    Build build_;
};

}  // namespace suite
