#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "common/choice.h"
#include "common/correlation_curves.h"

namespace correlation {

// The picture a set-up shows: the delay between the hydrophones or the
// bearing of the source.
enum class Diagram { Time, Bearing };

// A set-up: the captions of entry boxes 1 to 7 (the suite shows only the
// first four), the picture and the caption of the x axis.
struct SetUp {
    std::array<std::string_view, 7> captions;
    Diagram diagram;
    std::string_view axis;
};

// A read: the value each entry box goes into, in box order; a box without
// one is not read.
using StoredValue = double common::CorrelationValues::*;
struct Read {
    std::array<StoredValue, 7> boxes;
};

// A correlation process: its set-up, read and curve.
struct Process {
    const SetUp& setup;
    const Read& read;
    common::CorrelationCurve curve;
};

using ProcessRow = common::ChoiceRow<const Process*>;

// The process lists of the two configurations, in list order.
extern const std::array<ProcessRow, 8> kWorkbenchProcesses;
extern const std::array<ProcessRow, 5> kSuiteProcesses;

// The list items of a process list, in its order.
template <std::size_t N>
std::vector<std::string_view> item_texts(const std::array<ProcessRow, N>& processes) {
    std::vector<std::string_view> items;
    for (const ProcessRow& row : processes) items.push_back(row.text);
    return items;
}

}  // namespace correlation
