#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/decimal_separator.h"

namespace rocalc {

// The window's values: 0 at start, kept until the program ends. q and
// pfacalcolata change only when a threshold scan runs.
struct RocValues {
    double q = 0;             // the threshold found, the counter of its scan
    double pfacalcolata = 0;  // p(FA) in percent reached at q
    double dcalcolato = 0;    // the detection index found, the counter of its scan
    double pdcalcolata = 0;   // p(D) in percent of the last d or p(D) question
};

// What a question leaves in the window: whether the entry it read is
// emptied, and the texts of its result labels (none: the label stays as the
// click left it, empty).
struct QuestionAnswer {
    bool empty_entry = false;
    std::optional<std::string> probability;  // p(FA) or p(D)
    std::optional<std::string> value;        // q or d
};

// The inputs each question accepts.
inline constexpr double kHighestFalseAlarm = 49.5;      // p(FA) %, above it the entry is emptied
inline constexpr double kHighestDetectionIndex = 40;    // d, 40 itself accepted

// "calcolo var. ( q )": the threshold q for the wanted p(FA) typed in Text1.
// 0 computes nothing; above 49.5 empties the entry and computes nothing;
// otherwise q steps from 0 to 3 by an accumulated 0.01 until p(FA)(q) falls
// strictly below the wanted value, or runs to its end (q = 3.01). Either
// way the labels show p(FA) and q of the last scan, "##.####".
QuestionAnswer find_threshold(RocValues& v, std::string_view text1, common::DecimalSeparator decimal_separator);

// "calcolo var.  (d)": the detection index d for the wanted p(D) typed in
// Text2 at the threshold q. Below 0 computes nothing; below pfacalcolata
// empties the entry and computes nothing; otherwise d steps from 0 to 30 by
// an accumulated 0.0001 until p(D)(q, d), summed by steps of 0.001 with pi
// 3.14159, exceeds the wanted value, or runs to its end. The labels show
// p(D) "   ##.##" and d "##.#####".
QuestionAnswer find_detection_index(RocValues& v, std::string_view text2, common::DecimalSeparator decimal_separator);

// "calcolo var. p(D)": p(D) at the threshold q for the d typed in Text5,
// which takes any text, summed by steps of 0.0001 with pi 3.14159. A d below
// 0 or above 40 computes nothing, a number past the range of a double
// included; the entry is never emptied. The label shows p(D) "   ##.##".
QuestionAnswer evaluate_detection_probability(RocValues& v, std::string_view text5, common::DecimalSeparator decimal_separator);

}  // namespace rocalc
