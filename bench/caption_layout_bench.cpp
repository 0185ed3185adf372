#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "forms/text_layout.h"
#include "forms/units.h"

namespace {

// The longest worked example, wrapped in its narrow label and drawn a
// character at a time at the old advances; and a short read-out of the kind a
// live window rewrites every tick. Qt's own drawing of the same lines is the
// yardstick.
const QString& worked_example() {
    static const QString text = QString::fromUtf8(
        "Esempio di calcolo:          F1 = 8000                         F2 = 15000                        SL = 112   "
        "                       NL = 48                            DI = 24.5                         RC = 1         "
        "                        d = 2 ( Priv 50%  PFa10% )                                         Per  Propag. =  "
        "Sferica        Si clacola:  R = 17 Km                                               Per Propag. = Sfer./Cil"
        "      Si calcola: R = 26 Km  ");
    return text;
}

void draw_caption(benchmark::State& state, const QString& caption, int width, bool old_layout) {
    const QFont font = forms::make_font({});
    const forms::TextMetrics metrics(font);
    QImage image(width, 200, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        double top = 0;
        for (const QString& line : forms::wrap_caption(caption, metrics, width)) {
            if (old_layout) forms::draw_text_line(painter, metrics, 0, top, line);
            else painter.drawText(QPointF(0, top + metrics.ascent()), line);
            top += metrics.line_height();
        }
    }
    state.SetItemsProcessed(state.iterations() * caption.size());
}

void BM_WorkedExample(benchmark::State& state) { draw_caption(state, worked_example(), 129, state.range(0) != 0); }
BENCHMARK(BM_WorkedExample)->Arg(1)->Arg(0)->ArgName("old_layout")->Unit(benchmark::kMicrosecond);

void BM_ShortReadOut(benchmark::State& state) { draw_caption(state, QStringLiteral("  358,75"), 49, state.range(0) != 0); }
BENCHMARK(BM_ShortReadOut)->Arg(1)->Arg(0)->ArgName("old_layout")->Unit(benchmark::kMicrosecond);

}  // namespace
