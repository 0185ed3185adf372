#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "demonstrator/console_window.h"
#include "forms/windows.h"

// Runs a console program live, as its users have it, for 10 seconds (or the
// seconds given) and reports its processing ticks per second, the process's
// CPU share, the screen updates per second and how long an event posted
// between ticks waited. `--every-aid` turns on tracking, interpolation and
// the scenario. Meant for a real X server, for example:
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/engine/console_rate neptira --every-aid
//
// The ticks are counted by the scenario's clock, which every processing tick
// advances (by one, modulo 4000).
namespace {

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Counts the repaints of a widget.
class PaintCounter : public QObject {
public:
    long paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const char* program = "neptira";
    bool every_aid = false;
    double seconds = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--every-aid") == 0) every_aid = true;
        else if (std::atof(argv[i]) > 0) seconds = std::atof(argv[i]);
        else program = argv[i];
    }
    QApplication app(argc, argv);
    forms::prepare_application();
    forms::set_current_program(program);
    auto* console = dynamic_cast<demonstrator::ConsoleWindow*>(forms::open_start_window());
    if (!console) return 1;
    if (auto* target = console->findChild<forms::ComboBox*>(QStringLiteral("Combo5")))
        target->choose(target->findText(QStringLiteral("75")));
    if (every_aid) {
        for (const char* aid : {"Check1", "Check2"}) console->control<forms::ToggleButton>(aid).set_value(1);
        console->control<forms::CheckBox>("Check4").set_value(1);
    }
    PaintCounter painted;
    console->findChild<QWidget*>(QStringLiteral("canvas"))->installEventFilter(&painted);

    // Let the window open and the first clock second pass before measuring.
    const auto wait = [](double s) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(s * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    };
    wait(1.5);

    long ticks = 0;
    double last_count = console->engine().scenario().contatore();
    const auto count_ticks = [&] {
        const double now = console->engine().scenario().contatore();
        ticks += static_cast<long>(now - last_count + 4000) % 4000;
        last_count = now;
    };
    QTimer counter;
    QObject::connect(&counter, &QTimer::timeout, count_ticks);
    counter.start(100);

    // An event posted every 20 ms, and how long it waits for its turn.
    qint64 longest_wait_us = 0, waits = 0, total_wait_us = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer poster;
    QObject::connect(&poster, &QTimer::timeout, [&] {
        const qint64 posted = clock.nsecsElapsed();
        QTimer::singleShot(0, [&, posted] {
            const qint64 waited = (clock.nsecsElapsed() - posted) / 1000;
            longest_wait_us = std::max(longest_wait_us, waited);
            total_wait_us += waited;
            ++waits;
        });
    });
    poster.start(20);

    const long paints_before = painted.paints;
    const double cpu_before = cpu_seconds();
    QElapsedTimer measured;
    measured.start();
    wait(seconds);
    count_ticks();
    const double elapsed = measured.nsecsElapsed() / 1e9;
    const double cpu = cpu_seconds() - cpu_before;

    std::printf("%s%s over %.2f s: %.1f processing ticks/s, CPU %.1f %%, %.1f screen updates/s, "
                "posted events waited %.0f us on average and %lld us at most\n",
                program, every_aid ? " with every aid" : "", elapsed, ticks / elapsed, 100 * cpu / elapsed,
                (painted.paints - paints_before) / elapsed, waits ? static_cast<double>(total_wait_us) / waits : 0.0,
                static_cast<long long>(longest_wait_us));
    return 0;
}
