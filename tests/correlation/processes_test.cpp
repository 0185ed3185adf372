#include <gtest/gtest.h>

#include <string>

#include "correlation/processes.h"

namespace {

// A box caption that names no value: empty, or the box's own "DatoN".
bool names_no_value(std::string_view caption, std::size_t box) {
    return caption.empty() || caption == "Dato" + std::to_string(box + 1);
}

// "Convalida dati" stores exactly the boxes whose set-up gives them a
// caption of their own: no typed value is dropped, none read from a box the
// window does not ask for.
template <std::size_t N>
void expect_reads_match_captions(const std::array<correlation::ProcessRow, N>& processes) {
    for (const correlation::ProcessRow& row : processes)
        for (std::size_t box = 0; box < 7; ++box)
            EXPECT_EQ(row.value->read.boxes[box] != nullptr, !names_no_value(row.value->setup.captions[box], box))
                << row.text << " box " << box + 1;
}

TEST(CorrelationProcesses, EachProcessStoresTheBoxesItsSetUpCaptions) {
    expect_reads_match_captions(correlation::kWorkbenchProcesses);
    expect_reads_match_captions(correlation::kSuiteProcesses);
}

}  // namespace
