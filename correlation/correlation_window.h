#pragma once
#include <span>

#include "common/correlation_curves.h"
#include "correlation/processes.h"
#include "forms/form.h"

namespace correlation {

// The correlation window: choose a process, type its values, store them with
// "Convalida dati" and plot its curve with "Calcolo", over the old curves when
// "Compara   grafici" is ticked. Its two configurations differ in their
// descriptions, their process lists and the number of entry boxes the
// set-ups empty and caption.
class CorrelationWindow : public forms::Form {
    Q_OBJECT
public:
    // The dotted grid and the two axes.
    void Form_Paint() override;

protected:
    CorrelationWindow(const forms::FormSpec& description, const std::vector<forms::ControlSpec>& controls,
                      std::span<const ProcessRow> processes, int boxes, common::CorrelationValues& values);

private:
    void Combo1_Click();
    void command2_click();
    void Command1_Click();
    void cancellaTEXTBOX();
    bool comparing() const;
    void clear_unless_comparing();
    const Process* chosen_process() const;

    std::span<const ProcessRow> processes_;
    int boxes_;
    common::CorrelationValues& values_;
};

// The entry boxes and their captions, box 1 first.
inline constexpr std::array<const char*, 7> kBoxes{"txtdigits1", "txtdigits2", "txtdigits3", "txtdigits4",
                                                   "txtdigits5", "txtdigits6", "txtdigits7"};
inline constexpr std::array<const char*, 7> kBoxCaptions{"Label1", "Label3", "Label4", "Label5", "Label8", "Label9", "Label2"};

// The values of each configuration's window module: 0 when the program starts
// and kept while the suite's window is closed and opened again.
common::CorrelationValues& workbench_values();
common::CorrelationValues& suite_values();

}  // namespace correlation
