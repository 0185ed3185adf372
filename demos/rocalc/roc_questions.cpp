/*
 * Answers the calculator's three questions by reading a leading number from an entry's text,
 * running a scan or a single evaluation on the shared RocValues, and formatting the results with
 * digit patterns in the given decimal separator. find_threshold alone sets q and pfacalcolata, and
 * the other two questions read them: both p(D) questions evaluate at v.q, which is 0 until a
 * threshold scan has run. Optional fields left empty in the answer leave their labels untouched.
 */
#include "demos/rocalc/roc_questions.h"

#include "common/digit_pattern.h"
#include "common/number_reading.h"
#include "common/roc_relations.h"

namespace rocalc {

namespace roc = common::roc_relations;

// The scans' counters are the window values themselves, accumulated by
// repeated addition; a scan that finds nothing leaves them one step past
// its last value.

QuestionAnswer find_threshold(RocValues& v, std::string_view text1, common::DecimalSeparator decimal_separator) {
    const double wanted = common::parse_leading_number(text1);
    QuestionAnswer answer;
    // A refused or zero entry skips the scan but still fills both labels below with the values the
    // last scan left, or 0 and 0 before any scan.
    if (wanted > kHighestFalseAlarm)
        answer.empty_entry = true;
    else if (wanted != 0)
        for (v.q = 0; v.q <= 3; v.q += 0.01) {
            v.pfacalcolata = roc::false_alarm_probability(v.q);
            // Strictly below, so a q whose p(FA) equals the wanted value does not stop the scan;
            // for a wanted 20 the shown p(FA) is the first value under 20, not the nearest one.
            if (v.pfacalcolata < wanted) break;
        }
    answer.probability = common::digit_pattern_format(v.pfacalcolata, "##.####", decimal_separator);
    answer.value = common::digit_pattern_format(v.q, "##.####", decimal_separator);
    return answer;
}

QuestionAnswer find_detection_index(RocValues& v, std::string_view text2, common::DecimalSeparator decimal_separator) {
    // Built once, on the first call; its step is ten times coarser than the p(D) question's rule.
    static const common::RectangleRule rule(0.001, 3.14159);
    const double wanted = common::parse_leading_number(text2);
    if (wanted < 0) return {};
    // Before any threshold scan pfacalcolata is 0, so only negative entries are refused here.
    if (wanted < v.pfacalcolata) return {.empty_entry = true, .probability = {}, .value = {}};
    // Up to about 300,000 evaluations of p(D), each of them a sum of its own.
    for (v.dcalcolato = 0; v.dcalcolato <= 30; v.dcalcolato += 0.0001) {
        v.pdcalcolata = roc::detection_probability(v.q, v.dcalcolato, rule);
        // If p(D) never exceeds the wanted value, dcalcolato ends one step past 30, and p(D) is
        // that of the last d tried.
        if (v.pdcalcolata > wanted) break;
    }
    return {.empty_entry = false,
            .probability = common::digit_pattern_format(v.pdcalcolata, "   ##.##", decimal_separator),
            .value = common::digit_pattern_format(v.dcalcolato, "##.#####", decimal_separator)};
}

QuestionAnswer evaluate_detection_probability(RocValues& v, std::string_view text5, common::DecimalSeparator decimal_separator) {
    static const common::RectangleRule rule(0.0001, 3.14159);
    const double d = common::parse_leading_number(text5);
    // Written as a negation so that a NaN, for which both comparisons are false, is refused as
    // well.
    if (!(d >= 0 && d <= kHighestDetectionIndex)) return {};
    // Only pdcalcolata changes; dcalcolato keeps the value from the last d scan, and the d label
    // is not written.
    v.pdcalcolata = roc::detection_probability(v.q, d, rule);
    return {.empty_entry = false,
            .probability = common::digit_pattern_format(v.pdcalcolata, "   ##.##", decimal_separator),
            .value = {}};
}

}  // namespace rocalc
