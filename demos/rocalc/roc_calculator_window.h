#pragma once
#include "demos/rocalc/roc_questions.h"
#include "forms/form.h"

namespace rocalc {

// The ROC-curve calculator: the threshold for a false-alarm probability,
// then at that threshold the detection index for a detection probability and
// the detection probability for a detection index. Each question's button
// is green while idle and red from the moment it is asked until answered;
// the two long questions are answered by the next tick of their timer.
class RocCalculatorWindow : public forms::Form {
    Q_OBJECT
public:
    RocCalculatorWindow();

private:
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void s1();
    void s2();
    void s3();

    void set_button_colour(const char* button, common::Colour colour);
    bool asked(const char* button) const;
    void empty(std::initializer_list<const char*> controls);
    // A question's answer: its entry emptied where it says so, its results
    // shown where it has them.
    void show_answer(const QuestionAnswer& answer, const char* entry, const char* probability, const char* value);

    RocValues values_;
};

}  // namespace rocalc
