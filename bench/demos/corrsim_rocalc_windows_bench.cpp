#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "bench/demos/simulated_curve_runs.h"
#include "demos/corrsim/correlation_simulator_window.h"
#include "forms/pending_work.h"
#include "forms/windows.h"

namespace {

// The program's window, opened once; another program's window is closed.
forms::Form& start_window(const char* program) {
    if (forms::current_program() != program) {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        forms::settle();
        forms::set_current_program(program);
        forms::open_start_window();
        forms::settle();
    }
    return *forms::find_window("Form1");
}

// The simulated curve through the live window, from the press of
// "Crsp = f(Si/Ni)" until the last circle has reached the screen: 241 S
// values of N + 1 samples, on 1, 2 or all usable cores (0).
void BM_SimulatedCurveThroughTheWindow(benchmark::State& state) {
    auto& window = dynamic_cast<corrsim::CorrelationSimulatorWindow&>(start_window("corrsim"));
    window.control<QComboBox>("Combo1").setEditText("100");
    window.control<QComboBox>("Combo2").setEditText(QString::number(state.range(0)));
    window.set_workers(static_cast<unsigned>(state.range(1)));
    for (auto _ : state) {
        window.control<forms::Button>("Command2").click();
        forms::settle();
    }
    state.SetItemsProcessed(state.iterations() * 241 * (state.range(0) + 1) * 15);
}
BENCHMARK(BM_SimulatedCurveThroughTheWindow)->Apply(simulated_curve_runs);

// Each question of the ROC calculator through its window, at the threshold
// 2.33, with inputs that run its scan whole: the click of "calcolo var. ( q )"
// that answers at once, and the timer ticks that answer the other two.
enum class Question { Threshold, DetectionIndex, DetectionProbability };

void BM_RocQuestionThroughTheWindow(benchmark::State& state, Question question) {
    forms::Form& window = start_window("rocalc");
    window.control<QLineEdit>("Text1").setText("1");
    window.control<forms::Button>("Command1").click();
    window.control<QLineEdit>("Text2").setText("100");
    window.control<QLineEdit>("Text5").setText("40");
    for (auto _ : state) {
        switch (question) {
            case Question::Threshold:
                window.control<QLineEdit>("Text1").setText("0.1");
                window.control<forms::Button>("Command1").click();
                break;
            case Question::DetectionIndex:
                state.PauseTiming();
                window.control<forms::Button>("Command2").click();
                state.ResumeTiming();
                window.control<forms::Timer>("Timer1").tick();
                break;
            case Question::DetectionProbability:
                state.PauseTiming();
                window.control<forms::Button>("Command4").click();
                state.ResumeTiming();
                window.control<forms::Timer>("Timer2").tick();
                break;
        }
    }
}
BENCHMARK_CAPTURE(BM_RocQuestionThroughTheWindow, ThresholdWholeScan, Question::Threshold)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RocQuestionThroughTheWindow, DetectionIndexWholeScan, Question::DetectionIndex)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RocQuestionThroughTheWindow, DetectionProbability, Question::DetectionProbability)
    ->Unit(benchmark::kMillisecond);

}  // namespace
