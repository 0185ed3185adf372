#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "forms/form.h"
#include "forms/pending_work.h"
#include "live_mode.h"

namespace {

// The paint events a widget receives: their areas and when they came.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
    std::vector<QRect> areas;
    std::vector<qint64> times;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            areas.push_back(static_cast<QPaintEvent*>(e)->rect());
            times.push_back(clock_.isValid() ? clock_.elapsed() : 0);
        }
        return false;
    }
    void start_clock() { clock_.start(); }

private:
    QElapsedTimer clock_;
};

class Painted : public forms::Form {
public:
    Painted() : Form({.name = "FormPainted", .caption = "painted", .back = 0x008000}, {}) {}
    void Form_Paint() override { ++paints; }
    void Form_MouseDown(int, int, double, double) override { ++presses; }
    int paints = 0, presses = 0;
};

// The window shown at `size`, its first repaint done.
void show_at(QWidget& form, QSize size) {
    form.resize(size);
    form.show();
    forms::settle();
}

TEST(Surface, VerticalAndHorizontalLinesLandWhereAPainterPutsThem) {
    Painted form;
    show_at(form, QSize(400, 300));
    forms::Canvas& canvas = form.canvas();
    const double s = forms::pixels_per_twip();
    struct Segment {
        float x1, y1, x2, y2;
    };
    const std::vector<Segment> segments{
        {150, 150, 150, 1500}, {300, 1500, 300, 150}, {450, 1000, 4500, 1000}, {4500, 1200, 450, 1200},
        {600, 600, 600, 600},  {607, 100, 607, 2000}, {-300, 2000, 9000, 2000}, {5000, -100, 5000, 9000},
        {700, 3000, 700.4f, 4000}, {800, 3000, 2000, 3007}};
    QImage expected = canvas.snapshot();
    {
        QPainter p(&expected);
        p.setPen(QPen(Qt::yellow, 0));
        for (const Segment& g : segments)
            p.drawLine(QPointF(std::floor(g.x1 * s + 0.5), std::floor(g.y1 * s + 0.5)),
                       QPointF(std::floor(g.x2 * s + 0.5), std::floor(g.y2 * s + 0.5)));
    }
    for (const Segment& g : segments) canvas.line(g.x1, g.y1, g.x2, g.y2, common::palette::yellow);
    EXPECT_EQ(canvas.snapshot(), expected);
}

// Told to, lines stop one pixel short of their end point, as the old
// platform's did, and a line from a pixel to itself draws nothing; so two
// lines of a column that meet one twip apart leave nothing of the first.
TEST(Surface, LinesMayLeaveOutTheirEndPixel) {
    Painted form;
    show_at(form, QSize(400, 300));
    forms::Canvas& canvas = form.canvas();
    canvas.set_line_end_drawn(false);
    const QImage before = canvas.snapshot();
    const QRgb yellow = 0xFFFFFF00, green = 0xFF008000;
    canvas.line(150, 1500, 150, 3000, common::palette::yellow);  // pixels 100 to 199 of column 10
    canvas.line(3000, 450, 1500, 450, common::palette::yellow);  // pixels 200 down to 101 of row 30
    canvas.line(600, 600, 600, 600, common::palette::yellow);    // nothing
    canvas.line(900, 300, 1050, 390, common::palette::yellow);   // (60, 20) to (70, 26), without (70, 26)
    const QImage drawn = canvas.snapshot();
    EXPECT_EQ(drawn.pixel(10, 100), yellow);
    EXPECT_EQ(drawn.pixel(10, 199), yellow);
    EXPECT_EQ(drawn.pixel(10, 200), before.pixel(10, 200));
    EXPECT_EQ(drawn.pixel(200, 30), yellow);
    EXPECT_EQ(drawn.pixel(101, 30), yellow);
    EXPECT_EQ(drawn.pixel(100, 30), before.pixel(100, 30));
    EXPECT_EQ(drawn.pixel(40, 40), before.pixel(40, 40));
    EXPECT_EQ(drawn.pixel(60, 20), yellow);
    EXPECT_EQ(drawn.pixel(70, 26), before.pixel(70, 26));

    // A bar whose top lies below its base: the ground's line from one twip
    // above the top covers the whole bar, whichever pixels the two ends round to.
    for (float top = 3000; top < 3300; top += 1) {
        canvas.line(300, 3000, 300, top, common::palette::yellow);
        canvas.line(300, top - 1, 300, 1000, 0x008000);
        const QImage column = canvas.snapshot();
        for (int y = 190; y < 230; ++y) ASSERT_NE(column.pixel(20, y), yellow) << top << " " << y;
    }
    EXPECT_EQ(canvas.snapshot().pixel(20, 200), green);
}

// Circles land where a painter puts them about the nearest pixel, stamped
// or painted alike, partly off the surface too; one under half a pixel,
// which a painter leaves out, shows as its centre pixel.
TEST(Surface, CirclesLandWhereAPainterPutsThemAndTheSmallestShowAsAPixel) {
    Painted form;
    show_at(form, QSize(400, 300));
    forms::Canvas& canvas = form.canvas();
    const double s = forms::pixels_per_twip();
    struct Circle {
        float x, y, r;
    };
    std::vector<Circle> circles;
    for (float r_px : {0.5f, 0.8f, 1.0f, 4.0f / 3, 1.7f, 2.0f, 2.5f, 2.99f, 3.0f, 3.5f, 12.0f})
        for (const auto& [x, y] : {std::pair{1503.0f, 1497.0f}, {4000.4f, 2222.2f}, {0.0f, 1500.0f}, {5990.0f, 4490.0f}})
            circles.push_back({x, y, static_cast<float>(r_px / s)});
    QImage expected = canvas.snapshot();
    {
        QPainter p(&expected);
        p.setPen(QPen(Qt::blue, 0));
        for (const Circle& c : circles)
            p.drawEllipse(QPointF(std::floor(c.x * s + 0.5), std::floor(c.y * s + 0.5)), c.r * s, c.r * s);
    }
    for (const Circle& c : circles) canvas.circle(c.x, c.y, c.r, common::palette::blue);
    EXPECT_EQ(canvas.snapshot(), expected);

    const QImage before = canvas.snapshot();
    for (float r_twips : {0.0f, 4.0f, 6.0f, -6.0f}) canvas.circle(3000, 600, r_twips, common::palette::red);
    QImage after = canvas.snapshot();
    const QPoint centre(static_cast<int>(std::floor(3000 * s + 0.5)), static_cast<int>(std::floor(600 * s + 0.5)));
    EXPECT_EQ(after.pixel(centre), QColor(Qt::red).rgb());
    after.setPixel(centre, before.pixel(centre));
    EXPECT_EQ(after, before);
}

TEST(Surface, DrawingShowsWhenTheHandlerReturnsAndOnlyWhereItChanged) {
    Painted form;
    show_at(form, QSize(800, 600));
    PaintWatch watch(&form.canvas());
    form.canvas().line(1500, 1500, 1500, 3000, common::palette::yellow);
    form.canvas().point(3000, 1500, common::palette::red);
    EXPECT_TRUE(watch.areas.empty());
    forms::settle();
    ASSERT_EQ(watch.areas.size(), 1u);
    EXPECT_EQ(watch.areas[0], QRect(QPoint(100, 100), QPoint(200, 200)));
}

TEST(SurfaceLive, FlushesComeAtMostOnceAFrame) {
    LiveMode live;
    Painted form;
    show_at(form, QSize(800, 600));
    PaintWatch watch(&form.canvas());
    watch.start_clock();
    for (int tick = 0; tick < 6; ++tick) {
        form.canvas().line(1500 + 15 * tick, 1500, 1500 + 15 * tick, 3000, common::palette::yellow);
        forms::settle();
    }
    ASSERT_GE(watch.times.size(), 2u);
    for (std::size_t i = 1; i < watch.times.size(); ++i) EXPECT_GE(watch.times[i] - watch.times[i - 1], 15);
}

TEST(Surface, RecordingIsCompactAndAMarkStartsItAfresh) {
    Painted form;
    forms::Canvas& canvas = form.canvas();
    canvas.set_recording(true);
    static_assert(sizeof(forms::Primitive) == 20);  // kind and colour share a word
    canvas.point(1, 2);
    canvas.print("uno");
    canvas.line(1, 2, 3, 4);
    canvas.print("due");
    ASSERT_EQ(canvas.recorded().size(), 4u);
    EXPECT_EQ(canvas.recorded_text(1), "uno");
    EXPECT_EQ(canvas.recorded_text(2), "");
    EXPECT_EQ(canvas.recorded_text(3), "due");
    canvas.mark();
    EXPECT_TRUE(canvas.recorded().empty());
    canvas.circle(5, 6, 7);
    ASSERT_EQ(canvas.recorded().size(), 1u);
    EXPECT_EQ(canvas.recorded()[0].kind, forms::Primitive::Kind::Circle);
}

TEST(Surface, AWindowOpeningMaximisedPaintsOnceOnASurfaceOfItsSize) {
    Painted form;
    form.showMaximized();
    forms::settle();
    EXPECT_EQ(form.paints, 1);
    EXPECT_EQ(form.canvas().snapshot().size(), form.size());
}

TEST(Surface, ARepaintRunsWhenTheWindowGrowsPastItsLargestSize) {
    Painted form;
    show_at(form, QSize(400, 300));
    EXPECT_EQ(form.paints, 1);
    for (const QSize size : {QSize(300, 200), QSize(400, 300), QSize(500, 300), QSize(450, 280), QSize(500, 310)}) {
        form.resize(size);
        forms::settle();
    }
    EXPECT_EQ(form.paints, 3);
}

// A paced pass: the drawing shows step by step, input acts between steps,
// and the pass is never entered twice.
TEST(SurfaceLive, APacedPassShowsItsStepsAndLetsInputThrough) {
    LiveMode live;
    Painted form;
    show_at(form, QSize(800, 600));
    forms::Canvas& canvas = form.canvas();
    PaintWatch watch(&canvas);
    canvas.set_pace(10);
    int nested = -1;
    QTimer::singleShot(0, &form, [&] { nested = canvas.run_pass([] {}) ? 1 : 0; });
    QCoreApplication::postEvent(&canvas, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    int presses_seen_in_pass = -1;
    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(canvas.run_pass([&] {
        for (int i = 0; i < 50; ++i) canvas.point(150 + 15 * i, 1500, common::palette::red);
        presses_seen_in_pass = form.presses;
    }));
    EXPECT_GE(watch.areas.size(), 4u);
    EXPECT_GE(took.elapsed(), 4 * 15);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(presses_seen_in_pass, 1);
}

TEST(Surface, DrivenPassesRunWhole) {
    Painted form;
    show_at(form, QSize(800, 600));
    forms::Canvas& canvas = form.canvas();
    canvas.set_pace(10);
    QCoreApplication::postEvent(&canvas, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    canvas.run_pass([&] {
        for (int i = 0; i < 50; ++i) canvas.point(150 + 15 * i, 1500, common::palette::red);
    });
    EXPECT_EQ(form.presses, 0);
    forms::settle();
    EXPECT_EQ(form.presses, 1);
}

// A pass that takes no input: a press that reaches the window while it runs
// (as the window system delivers one, to the window) is done after it, and
// a close request is taken during it and ends it.
TEST(SurfaceLive, APassThatTakesNoInputHoldsPressesButTakesAClose) {
    LiveMode live;
    QPointer<Painted> form = new Painted;
    form->setAttribute(Qt::WA_DeleteOnClose);
    show_at(*form, QSize(400, 300));
    forms::Canvas& canvas = form->canvas();
    const auto press = [&form](QEvent::Type type) {
        QCoreApplication::postEvent(form->windowHandle(), new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                                                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                          Qt::NoModifier));
    };
    int presses_in_pass = -1;
    canvas.run_pass([&] {
        press(QEvent::MouseButtonPress);
        press(QEvent::MouseButtonRelease);
        for (QElapsedTimer took; !took.isValid() || took.elapsed() < 100;) {
            if (!took.isValid()) took.start();
            EXPECT_TRUE(canvas.show_progress());
            QThread::msleep(5);
        }
        presses_in_pass = form->presses;
    });
    EXPECT_EQ(presses_in_pass, 0);
    forms::settle();
    EXPECT_EQ(form->presses, 1);

    bool ended_by_close = false;
    canvas.run_pass([&] {
        QTimer::singleShot(0, form.data(), [&] { form->close(); });
        press(QEvent::MouseButtonPress);
        QElapsedTimer took;
        took.start();
        while (took.elapsed() < 5000 && !ended_by_close) ended_by_close = !canvas.show_progress();
    });
    EXPECT_TRUE(ended_by_close);
    forms::settle();
    EXPECT_TRUE(form.isNull());
}

// Closing the window during a pass ends the pass; the window goes once the
// pass has returned (run under AddressSanitizer in CI).
TEST(SurfaceLive, ClosingTheWindowEndsItsPassCleanly) {
    LiveMode live;
    QPointer<Painted> form = new Painted;
    form->setAttribute(Qt::WA_DeleteOnClose);
    show_at(*form, QSize(800, 600));
    forms::Canvas& canvas = form->canvas();
    canvas.set_pace(10);
    QTimer::singleShot(30, form.data(), [&] { form->close(); });
    int drawn = 0;
    QElapsedTimer took;
    took.start();
    canvas.run_pass([&] {
        for (int i = 0; i < 10000; ++i, ++drawn) canvas.point(150 + (i % 500), 1500, common::palette::red);
        // What the pass draws after the close is left out.
        canvas.set_recording(true);
        canvas.line(0, 0, 1500, 1500, common::palette::red);
        canvas.circle(1500, 1500, 300, common::palette::red);
        EXPECT_TRUE(canvas.recorded().empty());
    });
    EXPECT_EQ(drawn, 10000);
    EXPECT_LT(took.elapsed(), 5000);  // 1,000 steps had it not ended
    EXPECT_FALSE(form->isVisible());
    forms::settle();
    EXPECT_TRUE(form.isNull());
}

// The user closing the last window during a pass ends the program once the
// pass has returned, as closing it at any other time does; with another
// window open the program goes on.
TEST(SurfaceLive, ClosingTheLastWindowDuringAPassEndsTheProgram) {
    LiveMode live;
    QApplication::setQuitOnLastWindowClosed(true);
    for (const bool another_open : {false, true}) {
        SCOPED_TRACE(another_open);
        Painted other;
        if (another_open) show_at(other, QSize(200, 200));
        QPointer<Painted> form = new Painted;
        form->setAttribute(Qt::WA_DeleteOnClose);
        show_at(*form, QSize(400, 300));
        forms::Canvas& canvas = form->canvas();
        canvas.set_pace(10);
        QObject timers;
        QTimer::singleShot(0, &timers, [&] {
            canvas.run_pass([&] {
                for (int i = 0; i < 2000; ++i) canvas.point(150 + (i % 300), 1500, common::palette::red);
            });
        });
        QTimer::singleShot(30, &timers, [&] { form->close(); });
        QTimer::singleShot(1000, &timers, [] { QCoreApplication::exit(1); });
        EXPECT_EQ(QApplication::exec(), another_open ? 1 : 0);
        forms::settle();
        EXPECT_TRUE(form.isNull());
    }
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace
