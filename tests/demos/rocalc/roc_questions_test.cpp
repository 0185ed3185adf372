/*
 * Tests the three rocalc questions (find_threshold, find_detection_index and
 * evaluate_detection_probability) by checking the exact answer text each one returns. Each
 * question takes the window's RocValues, the entry text and the decimal separator to print with. A
 * threshold question leaves values in the RocValues that later questions read, so most cases first
 * run one through after_threshold. Rejection tests seed or copy the state and check that refused
 * entries leave it as it was. The last test sends many odd entries through all three questions in
 * turn on one window and checks that no answer prints nan or inf.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "demos/rocalc/roc_questions.h"

namespace {

using rocalc::QuestionAnswer;
using rocalc::RocValues;

// The window's values after a threshold question.
RocValues after_threshold(const char* text1) {
    // The answer is discarded; only the q and pfa left in v matter to the caller.
    RocValues v;
    rocalc::find_threshold(v, text1, '.');
    return v;
}

// Each row pairs an entry with the pfa and q answers it must print. Zero before the separator is
// dropped (".9875"). "-1", "0.1" and "0.13215" all give ".1322" and "3.01", while "0.1323" stops
// one step sooner at "3.".
TEST(RocQuestions, ThresholdScan) {
    struct Row {
        const char* text1;
        const char* pfa;
        const char* q;
    };
    for (const Row& r : {Row{"1", ".9875", "2.33"}, Row{"10", "9.8501", "1.29"}, Row{"49.5", "49.1989", ".02"},
                         Row{"0.1", ".1322", "3.01"}, Row{"-1", ".1322", "3.01"}, Row{"0.13215", ".1322", "3.01"},
                         Row{"0.1323", ".1322", "3."}}) {
        // A fresh window per row, so no row depends on the one before it.
        RocValues v;
        const QuestionAnswer a = rocalc::find_threshold(v, r.text1, '.');
        EXPECT_FALSE(a.empty_entry) << r.text1;
        EXPECT_EQ(a.probability, r.pfa) << r.text1;
        EXPECT_EQ(a.value, r.q) << r.text1;
    }
    // A scan that finds nothing leaves q one step past its last value.
    EXPECT_NEAR(after_threshold("0.1").q, 3.00999999999998, 1e-13);
}

// Entries of 50 and above, including "1e999", set empty_entry and repeat the previous answer, here
// printed with ',' to show it is formatted again. "", "0", "abc" and "-0" repeat it without the
// flag. None of these entries may move q or pfacalcolata.
TEST(RocQuestions, ThresholdRejections) {
    RocValues v = after_threshold("1");
    // Copied before any rejection so the last checks can show the state is untouched.
    const RocValues before = v;
    for (const char* text1 : {"50", "49.50001", "1e999"}) {
        const QuestionAnswer a = rocalc::find_threshold(v, text1, ',');
        EXPECT_TRUE(a.empty_entry) << text1;
        EXPECT_EQ(a.probability, ",9875") << text1;
        EXPECT_EQ(a.value, "2,33") << text1;
    }
    for (const char* text1 : {"", "0", "abc", "-0"}) {
        const QuestionAnswer a = rocalc::find_threshold(v, text1, '.');
        EXPECT_FALSE(a.empty_entry) << text1;
        EXPECT_EQ(a.value, "2.33") << text1;
    }
    EXPECT_EQ(v.q, before.q);
    EXPECT_EQ(v.pfacalcolata, before.pfacalcolata);
    // A window that has answered no threshold prints only the separator for both answers.
    RocValues fresh;
    const QuestionAnswer a = rocalc::find_threshold(fresh, "", ',');
    EXPECT_EQ(a.probability, ",");
    EXPECT_EQ(a.value, ",");
}

// Each row may first ask a threshold, then asks for a wanted p(D) and expects the detection index
// d. A higher threshold needs a smaller d: for a wanted 50, "1" gives 5.4289 and "10" gives
// 1.6642. The p(D) text is padded with three spaces.
TEST(RocQuestions, DetectionIndexScan) {
    struct Row {
        const char* text1;  // the threshold question first, if any
        const char* text2;
        const char* pd;  // unchecked where none is worked out
        const char* d;
    };
    for (const Row& r : {Row{"1", "50", "   50.06", "5.4289"}, Row{"1", "90", "   90.01", "13.0312"},
                         Row{"1", "99", nullptr, "21.5898"}, Row{"10", "50", "   50.06", "1.6642"},
                         Row{nullptr, "50", "   50.45", ".0001"}, Row{nullptr, "0", "   49.94", "."},
                         Row{"1", "100", "   99.95", "30.0001"}}) {
        // A null text1 means a window that has asked no threshold question yet.
        RocValues v = r.text1 ? after_threshold(r.text1) : RocValues{};
        const QuestionAnswer a = rocalc::find_detection_index(v, r.text2, '.');
        EXPECT_FALSE(a.empty_entry);
        // ASSERT ends the row before the dereferences below can touch an empty answer.
        ASSERT_TRUE(a.probability && a.value) << r.text2;
        EXPECT_EQ(*a.value, r.d) << r.text2;
        if (r.pd) {
            EXPECT_EQ(*a.probability, r.pd) << r.text2;
        }
    }
    // A wanted p(D) the scan never exceeds runs all 300,001 steps.
    RocValues v = after_threshold("1");
    rocalc::find_detection_index(v, "100", '.');
    // The state keeps d from the scan's final step, not a value the scan found.
    EXPECT_NEAR(v.dcalcolato, 30.0000999999434, 1e-10);
}

// A wanted p(D) below the threshold's pfa (0.5 under .9875) is flagged and gets no answer. A
// negative one gets neither the flag nor an answer.
TEST(RocQuestions, DetectionIndexRejections) {
    RocValues v = after_threshold("1");
    // Seeded with values no scan produces, so any write by a rejected question shows up below.
    v.dcalcolato = 7;
    v.pdcalcolata = 8;
    const QuestionAnswer below_pfa = rocalc::find_detection_index(v, "0.5", '.');
    EXPECT_TRUE(below_pfa.empty_entry);
    EXPECT_FALSE(below_pfa.probability || below_pfa.value);
    const QuestionAnswer negative = rocalc::find_detection_index(v, "-1", '.');
    EXPECT_FALSE(negative.empty_entry || negative.probability || negative.value);
    EXPECT_EQ(v.dcalcolato, 7);
    EXPECT_EQ(v.pdcalcolata, 8);
    // Before any threshold every p(D) of 0 or more is taken.
    RocValues fresh;
    EXPECT_TRUE(rocalc::find_detection_index(fresh, "0", '.').value);
}

// text5 is the detection index. The p(D) comes back as text padded with three spaces and nothing
// else. "4e1" reads as 40. On a fresh window "nan", "inf" and "1e-999" print the same as "0".
TEST(RocQuestions, DetectionProbability) {
    struct Row {
        const char* text1;
        const char* text5;
        const char* pd;
    };
    for (const Row& r : {Row{"1", "0", "   .99"}, Row{"1", "9", "   74.86"}, Row{"1", "40", "   100."},
                         Row{"1", "4e1", "   100."}, Row{"10", "1", "   38.59"}, Row{nullptr, "0", "   49.99"},
                         Row{nullptr, "4", "   97.73"}, Row{nullptr, "nan", "   49.99"}, Row{nullptr, "inf", "   49.99"},
                         Row{nullptr, "1e-999", "   49.99"}}) {
        RocValues v = r.text1 ? after_threshold(r.text1) : RocValues{};
        const QuestionAnswer a = rocalc::evaluate_detection_probability(v, r.text5, '.');
        EXPECT_FALSE(a.empty_entry || a.value) << r.text5;
        EXPECT_EQ(a.probability, r.pd) << r.text5;
    }
    RocValues v = after_threshold("1");
    EXPECT_EQ(rocalc::evaluate_detection_probability(v, "9", ',').probability, "   74,86");
}

// The entry without a key filter takes any text: a number past the range of
// a double counts as a value above 40, and nothing computes.
TEST(RocQuestions, DetectionProbabilityRejections) {
    // pdcalcolata is seeded so that any write by a refused entry shows up.
    RocValues v = after_threshold("1");
    v.pdcalcolata = 12;
    // Values above 40 or below 0 are refused, and so is text that overflows a double in either
    // sign.
    for (const char* text5 : {"41", "40.0000001", "-1", "-0.0001", "1e999", "-1e999", "1e309", "9e99999999999"}) {
        const QuestionAnswer a = rocalc::evaluate_detection_probability(v, text5, '.');
        EXPECT_FALSE(a.empty_entry || a.probability || a.value) << text5;
    }
    EXPECT_EQ(v.pdcalcolata, 12);
}

// Runs under three threshold entries. For each one, every input goes through all three questions
// on the same window, so the state one question leaves feeds the next.
TEST(RocQuestions, NoTextIsEverNanOrInf) {
    const std::vector<std::string> inputs{"",     "0",     "-0",    "1e308", "-1e308", "1e999", "-1e999", "1e-320",
                                          "nan",  "inf",   "-inf",  "49.5",  "99.9",   "100",   "1e5",    "1.7976931348623157e308",
                                          ".",    "-",     "- 1",   "3 . 5", "\x80\xff", "40",  "30",     "0.00001"};
    for (const std::string& t1 : {std::string("1"), std::string("1e-300"), std::string("-1e300")}) {
        RocValues v;
        // ASSERT_ inside this void lambda ends only the lambda, so later inputs still run.
        const auto check = [&](const QuestionAnswer& a) {
            for (const auto& text : {a.probability, a.value})
                if (text) {
                    ASSERT_EQ(text->find("nan"), std::string::npos) << *text;
                    ASSERT_EQ(text->find("inf"), std::string::npos) << *text;
                }
        };
        check(rocalc::find_threshold(v, t1, '.'));
        for (const std::string& input : inputs) {
            check(rocalc::evaluate_detection_probability(v, input, '.'));
            check(rocalc::find_detection_index(v, input, '.'));
            check(rocalc::find_threshold(v, input, '.'));
        }
    }
}

}  // namespace
