/*
 * Checks plot_correlation_curve, which samples one of several correlation curves across a sweep
 * and hands each point to a drawing surface. The fixture swaps in a scripted random source and a
 * frozen clock, and it records the points on a RecordingSurface. Each plot call clears that record
 * first, so it returns only its own points. As the tests show, a sweep takes 10000 steps of full
 * scale/10000 starting from 1E-7, x runs from 0 to 6440 across the full scale, and y maps a
 * coefficient C to 2240 − 2240·C. Guarded cases draw nothing and never touch the random source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "common/correlation.h"
#include "common/correlation_curves.h"
#include "common/sound.h"
#include "tests/common/recording_surface.h"

namespace {

using common::CorrelationCurve;
using common::CorrelationValues;
using Curve = CorrelationCurve;

// Draws scripted in turn; every re-seed and draw is logged.
struct ScriptedDraws : common::UniformSource {
    // Draws cycle through this list. The default of 0.5 gives zero noise.
    std::vector<float> draws{0.5f};
    std::size_t drawn = 0;
    // One 'd' is logged for each draw and one 's' for each re-seed, so a test can check the exact
    // order of the calls.
    std::string log;
    std::vector<double> seeds;
    float next() override {
        log += 'd';
        return draws[drawn++ % draws.size()];
    }
    void mix_in(double seed) override {
        log += 's';
        seeds.push_back(seed);
    }
};

struct FrozenClock : common::Clock {
    // A fixed reading, so the seeds of the noisy curve can be compared exactly with now.
    double now = 36000.125;
    double seconds_since_midnight() override { return now; }
};

class CorrelationCurves : public testing::Test {
protected:
    ScriptedDraws draws;
    FrozenClock clock;
    RecordingSurface surface;

    const std::vector<RecordingSurface::Dot>& plot(Curve curve, const CorrelationValues& v) {
        surface.points.clear();
        common::plot_correlation_curve(curve, v, surface, common::palette::blue, {draws, clock});
        return surface.points;
    }
    // Inverts the y mapping: y = 0 is C = 1, y = 2240 is C = 0 and y = 4480 is C = −1.
    static double c_of(const RecordingSurface::Dot& d) { return (2240.0 - d.y) / 2240.0; }
    // The smallest y is the highest point on the screen, that is, the largest C.
    static const RecordingSurface::Dot& highest(const std::vector<RecordingSurface::Dot>& points) {
        return *std::min_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    }
};

// The band-pass worked example: F1 = 1000 Hz, F2 = 3000 Hz, tc = 500 µs,
// full scale 1000 µs.
CorrelationValues band_example() { return {.frequenza1 = 1000, .frequenza2 = 3000, .fondoscala = 1000, .ritardo = 500}; }

TEST_F(CorrelationCurves, TheBandWorkedExample) {
    const auto& points = plot(Curve::AnalogBand, band_example());
    // Samples start at 1E-7 and step by 1000/10000 = 0.1 µs. The last one drawn is near 999.9, and
    // the next one would pass the full scale.
    ASSERT_EQ(points.size(), 10000u);
    EXPECT_EQ(points.front().x, static_cast<float>(6440 * 1e-7 / 1000));
    EXPECT_NEAR(c_of(points.front()), 0.000507, 5e-7);
    EXPECT_NEAR(2240 - points.front().y, 1.1, 0.05);
    // The peak lies where the lag t − tc is zero. A delay of 500 on a full scale of 1000 puts it
    // at x = 3220, the middle of the 6440-wide panel, with C = 1 and so y = 0.
    EXPECT_EQ(highest(points).x, 3220.0f);
    EXPECT_NEAR(highest(points).y, 0, 1e-3);
    EXPECT_NEAR(points.back().x, 6440 - 0.644, 1e-3);  // the sample at the full scale is never drawn
    EXPECT_TRUE(std::all_of(points.begin(), points.end(), [](const auto& d) { return d.c == common::palette::blue; }));
}

TEST_F(CorrelationCurves, FirstSampleOfEachDelayCurve) {
    struct Row {
        Curve curve;
        CorrelationValues values;
        double c;
    };
    const CorrelationValues low_pass{.frequenza = 1000, .fondoscala = 1000, .ritardo = 500};
    CorrelationValues band_from_zero = band_example();
    band_from_zero.frequenza1 = 0;
    band_from_zero.frequenza2 = 2000;
    // At the first sample the lag is about −500 µs. The clipped curves pass the analog value
    // through the arcsine law, which near zero scales it by about 0.637, turning 0.000507 into
    // 0.000323.
    const std::vector<Row> rows{
        {Curve::AnalogLowPass, low_pass, 0.000507},
        {Curve::ClippedLowPass, low_pass, 0.000323},
        {Curve::AnalogBand, band_example(), 0.000507},
        {Curve::ClippedBand, band_example(), 0.000323},
        {Curve::ClippedBandQuadrature, band_example(), 0.000001},
        {Curve::AnalogBand, band_from_zero, -0.000507},  // the low-pass band 0 to F2: B = ω0 = 3.14·F2
    };
    for (const Row& r : rows) {
        const auto& points = plot(r.curve, r.values);
        ASSERT_EQ(points.size(), 10000u) << static_cast<int>(r.curve);
        EXPECT_NEAR(c_of(points.front()), r.c, 5e-7) << static_cast<int>(r.curve);
    }
}

TEST_F(CorrelationCurves, ClippedCurvesPeakJustAboveThePanel) {
    CorrelationValues v = band_example();
    v.frequenza = 1000;
    for (Curve curve : {Curve::ClippedLowPass, Curve::ClippedBand}) {
        const auto& points = plot(curve, v);
        // At zero lag a clipped curve shows arcsine_law(1) = 1.000507, which puts y at about −1.1.
        // That is just above the top edge, and nothing clamps it.
        EXPECT_NEAR(c_of(highest(points)), 1.000507, 5e-7);
        EXPECT_NEAR(highest(points).y, -1.1, 0.05);
    }
}

// A first sample at exactly the delay tc puts 0 into sin x / x, which takes
// its limit 1 there.
TEST_F(CorrelationCurves, ASincArgumentOfZeroTakesTheLimitOne) {
    const CorrelationValues v{.frequenza = 1000, .frequenza1 = 1000, .frequenza2 = 3000, .fondoscala = 1000, .ritardo = 1e-7};
    EXPECT_EQ(plot(Curve::AnalogLowPass, v).front().y, 0.0f);
    EXPECT_EQ(plot(Curve::AnalogBand, v).front().y, 0.0f);
    EXPECT_NEAR(c_of(plot(Curve::ClippedLowPass, v).front()), 1.000507, 5e-7);
    // At zero lag the quadrature curve gives C = 0, which is y = 2240.
    EXPECT_EQ(plot(Curve::ClippedBandQuadrature, v).front().y, 2240.0f);
}

TEST_F(CorrelationCurves, ADelayOfZeroPeaksAtTheLeftEdge) {
    // With tc = 0 the first sample has a lag of only 1E-7 µs, which gives C = 1 in float and so y
    // = 0 at the left edge.
    const auto& points = plot(Curve::AnalogLowPass, {.frequenza = 1000, .fondoscala = 1000, .ritardo = 0});
    EXPECT_EQ(points.front().y, 0.0f);
    EXPECT_LT(points.front().x, 0.001f);
}

TEST_F(CorrelationCurves, ANegativeFullScaleSweepsDownwards) {
    // A full scale of −1000 gives a step of −0.1, and x = 6440·t/−1000 grows as t falls. The sweep
    // starts at x ≈ 0 and reaches t ≈ −1000, so 10001 samples land in the window, one more than
    // the positive sweep draws.
    const auto& points = plot(Curve::AnalogLowPass, {.frequenza = 1000, .fondoscala = -1000, .ritardo = -500});
    ASSERT_EQ(points.size(), 10001u);
    EXPECT_NEAR(points.front().x, 0, 1e-3);
    EXPECT_NEAR(points.back().x, 6440, 1e-3);
    EXPECT_EQ(highest(points).x, 3220.0f);
}

// The bearing example: F = 1000 Hz, d = 1 m, BRQ = 90°, full scale 180°.
TEST_F(CorrelationCurves, TheBearingExample) {
    // The x axis is the angle: x = 6440·angle/180. The peak at 3220 is the source bearing of 90°
    // with C = 1.
    const auto& points = plot(Curve::AnalogLowPassBearing, {.frequenza = 1000, .fondoscalaangolo = 180, .brq = 90, .base = 1});
    ASSERT_EQ(points.size(), 10000u);
    EXPECT_EQ(highest(points).x, 3220.0f);
    EXPECT_NEAR(c_of(highest(points)), 1, 1e-6);
    std::vector<double> zeros;  // the first sample past each sign change
    for (std::size_t i = 1; i < points.size(); ++i)
        if ((c_of(points[i - 1]) < 0) != (c_of(points[i]) < 0)) zeros.push_back(points[i].x * 180.0 / 6440);
    ASSERT_GE(zeros.size(), 2u);
    EXPECT_NEAR(zeros.front(), 40.05, 0.005);
    EXPECT_NEAR(zeros.back(), 139.97, 0.005);
}

TEST_F(CorrelationCurves, ABandBearingCurvePeaksAtTheSource) {
    const auto& points = plot(Curve::AnalogBandBearing,
                              {.frequenza1 = 1000, .frequenza2 = 3000, .fondoscalaangolo = 180, .brq = 45, .base = 1});
    ASSERT_EQ(points.size(), 10000u);
    // A bearing of 45° on a 180° scale puts the peak at x = 6440·45/180 = 1610.
    EXPECT_EQ(highest(points).x, 1610.0f);
}

// A bearing whose delay is exactly 0 ends the curve: what was drawn stays.
TEST_F(CorrelationCurves, AZeroBearingDelayEndsTheCurve) {
    // With base 0 the delay is 0 at the very first sample, so nothing is drawn.
    EXPECT_TRUE(plot(Curve::AnalogLowPassBearing, {.frequenza = 1000, .fondoscalaangolo = 180, .brq = 90, .base = 0}).empty());
    double at_100 = 1e-7;
    // This repeats the sweep's own accumulation of 180/10000 per step, so the 101st sample lands
    // exactly on brq with a delay of exactly 0. The 100 samples before it stay drawn.
    for (int k = 0; k < 100; ++k) at_100 += 180.0 / 10000;
    const auto& points =
        plot(Curve::AnalogLowPassBearing, {.frequenza = 1000, .fondoscalaangolo = 180, .brq = at_100, .base = 1});
    EXPECT_EQ(points.size(), 100u);
}

// Guards: a zero that a curve cannot do without, or values for which its
// formula is undefined, draw nothing.
TEST_F(CorrelationCurves, GuardsAndUndefinedFormulasDrawNothing) {
    struct Row {
        Curve curve;
        CorrelationValues values;
        const char* why;
    };
    // noisy carries the extra values that only the noisy curve needs, so each guard row below
    // changes a single field.
    CorrelationValues noisy = band_example();
    noisy.costantetempo = 1;
    noisy.scalay = 1;
    // Copies v and sets one field through a member pointer.
    const auto with = [](CorrelationValues v, double CorrelationValues::*field, double value) {
        v.*field = value;
        return v;
    };
    const std::vector<Row> rows{
        {Curve::AnalogLowPass, {.frequenza = 1000}, "full scale 0"},
        {Curve::ClippedLowPass, {.frequenza = 1000}, "full scale 0"},
        {Curve::ClippedBandQuadrature, with(band_example(), &CorrelationValues::fondoscala, 0), "full scale 0"},
        {Curve::AnalogBand, with(band_example(), &CorrelationValues::fondoscala, 0), "full scale 0"},
        {Curve::ClippedBand, with(band_example(), &CorrelationValues::fondoscala, 0), "full scale 0"},
        {Curve::ClippedBandNoisy, with(noisy, &CorrelationValues::fondoscala, 0), "full scale 0"},
        {Curve::AnalogBand, with(band_example(), &CorrelationValues::frequenza2, 0), "F2 0"},
        {Curve::ClippedBand, with(band_example(), &CorrelationValues::frequenza2, 0), "F2 0"},
        {Curve::AnalogBandBearing, {.frequenza1 = 0, .frequenza2 = 3000, .fondoscalaangolo = 180, .base = 1}, "F1 0"},
        {Curve::AnalogLowPassBearing, {.frequenza = 1000, .fondoscalaangolo = 0, .base = 1}, "angular full scale 0"},
        {Curve::AnalogLowPass, {.frequenza = 0, .fondoscala = 1000}, "F 0"},
        {Curve::ClippedLowPass, {.frequenza = 0, .fondoscala = 1000}, "F 0"},
        {Curve::AnalogLowPassBearing, {.frequenza = 0, .fondoscalaangolo = 180, .base = 1}, "F 0"},
        {Curve::AnalogBand, with(band_example(), &CorrelationValues::frequenza1, 3000), "F1 = F2"},
        {Curve::ClippedBand, with(band_example(), &CorrelationValues::frequenza1, 3000), "F1 = F2"},
        {Curve::ClippedBandQuadrature, with(band_example(), &CorrelationValues::frequenza1, 3000), "F1 = F2"},
        {Curve::AnalogBandBearing, {.frequenza1 = 500, .frequenza2 = 500, .fondoscalaangolo = 180, .base = 1}, "F1 = F2"},
        {Curve::ClippedBandNoisy, with(noisy, &CorrelationValues::frequenza1, 3000), "F1 = F2"},
        {Curve::ClippedBandNoisy, with(noisy, &CorrelationValues::costantetempo, 0), "RC 0"},
        {Curve::ClippedBandNoisy, with(noisy, &CorrelationValues::costantetempo, -1), "RC·(F2 − F1) < 0"},
        {Curve::ClippedBandNoisy, with(noisy, &CorrelationValues::snringresso, 4000), "S/N past a double"},
        {Curve::ClippedBandNoisy, with(noisy, &CorrelationValues::snringresso, -4000), "S/N past a double"},
    };
    for (const Row& r : rows) EXPECT_TRUE(plot(r.curve, r.values).empty()) << static_cast<int>(r.curve) << ": " << r.why;
    // Every guard fires before any draw or re-seed, so the log stays empty.
    EXPECT_EQ(draws.log, "");
}

// The noisy curve: for every point a re-seed from the clock, then one draw.
TEST_F(CorrelationCurves, TheNoisyCurveWithScriptedDraws) {
    // The three draws repeat in this order, so points 0, 1 and 2 get noise −1, 0 and +1.
    draws.draws = {0.0f, 0.5f, 1 - 0x1p-24f};  // noise −1, 0, +1
    const CorrelationValues v{.frequenza1 = 1000, .frequenza2 = 2000, .fondoscala = 1000, .ritardo = 1e-7,
                              .snringresso = 0, .costantetempo = 1, .scalay = 1};
    const auto& points = plot(Curve::ClippedBandNoisy, v);
    ASSERT_EQ(points.size(), 10000u);
    // σ is clipped_output_deviation(1, 1000, 2000) = 0.010878, and 0.333502 − 2.5·0.010878 ≈
    // 0.306308.
    EXPECT_NEAR(c_of(points[0]), 0.306308, 5e-7);  // 0.333502 at a lag of 0, less 2.5 σ
    EXPECT_NEAR(c_of(points[1]), 0.333502, 5e-7);
    EXPECT_NEAR(c_of(points[2]), 0.360696, 5e-7);
    std::string expected_log;
    for (int i = 0; i < 10000; ++i) expected_log += "sd";
    EXPECT_EQ(draws.log, expected_log);
    // The seed is the clock's reading itself.
    EXPECT_EQ(draws.seeds.front(), clock.now);
}

// Without noise each point is ys·arcsine_law(ρ·sinc(B·τ)·cos(ω0·τ), 1E-9),
// multiplied from the left, to the last bit of its coordinates.
TEST_F(CorrelationCurves, TheNoisyCurveWithoutNoiseIsTheScaledClippedSignal) {
    draws.draws = {0.5f};  // noise 0
    const CorrelationValues v{.frequenza1 = 1100, .frequenza2 = 2900, .fondoscala = 1300, .ritardo = 470,
                              .snringresso = 3, .costantetempo = 0.5, .scalay = 0.9};
    const double rho = *common::correlation_from_snr(3);
    // Half the band and the band centre in radians per second, using the same 6.28 factor the
    // curve must use.
    const double half_band = 6.28 * (2900.0 - 1100) / 2, centre = 6.28 * (1100.0 + 2900) / 2;
    const auto& points = plot(Curve::ClippedBandNoisy, v);
    ASSERT_EQ(points.size(), 10000u);
    // t accumulates the same way the sweep does, so every float coordinate must match bit for bit.
    double t = 1E-7;
    for (const auto& point : points) {
        const double lag = t - 470;
        const double r = rho * common::sinc(lag * half_band / 1000000) * std::cos(lag * centre / 1000000);
        const double c = 0.9 * (common::arcsine_law(r, 1E-9) + 2.5 * 0.0f * 0.0);
        ASSERT_EQ(point.x, static_cast<float>(6440 * t / 1300)) << t;
        ASSERT_EQ(point.y, static_cast<float>(2240 - 2240 * c)) << t;
        t += 1300.0 / 10000;
    }
}

TEST_F(CorrelationCurves, TheNoisyCurveIsScaledAndClampedBelow) {
    draws.draws = {0.0f};  // noise −1 throughout
    CorrelationValues v{.frequenza1 = 1000, .frequenza2 = 2000, .fondoscala = 1000, .ritardo = 500,
                        .snringresso = -100, .costantetempo = 1, .scalay = 100};
    auto points = plot(Curve::ClippedBandNoisy, v);
    // Noise of −1 at −100 dB, scaled by 100, drives C far below −1. It is clamped at −1, which is
    // y = 4480.
    EXPECT_TRUE(std::all_of(points.begin(), points.end(), [](const auto& d) { return d.y == 4480.0f; }));

    draws.draws = {0.5f};  // no noise
    v.snringresso = 100;
    v.scalay = 2;
    // At 100 dB ρ is about 1, so a scale of 2 puts the peak near C = 2, y ≈ −2240. There is no
    // clamp from above.
    EXPECT_NEAR(highest(plot(Curve::ClippedBandNoisy, v)).y, -2240, 5);  // above the panel, not clamped

    // A y scale of 0 puts every point at C = 0.
    v.scalay = 0;  // an empty y scale
    points = plot(Curve::ClippedBandNoisy, v);
    EXPECT_TRUE(std::all_of(points.begin(), points.end(), [](const auto& d) { return d.y == 2240.0f; }));
}

using CorrelationCurvesLive = CorrelationCurves;

// A full scale that is negative and tiny stops the counter from moving, or
// would take ages to reach the end: the sweep ends all the same.
TEST_F(CorrelationCurvesLive, ATinyNegativeFullScaleEnds) {
    // This is a wall-clock bound. The sweep must stop even when a step of full scale/10000 is too
    // small to change t.
    const auto start = std::chrono::steady_clock::now();
    for (double full_scale : {-1e-20, -1e-15}) {
        const auto& points = plot(Curve::AnalogLowPass, {.frequenza = 1000, .fondoscala = full_scale});
        EXPECT_TRUE(points.empty()) << full_scale;  // every sample lies far left of the window
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Huge values never hand a non-finite or far-off coordinate to the surface.
TEST_F(CorrelationCurves, HugeValuesStayOffTheSurface) {
    CorrelationValues noisy{.frequenza1 = 1000, .frequenza2 = 2000, .fondoscala = 1000, .ritardo = 500,
                            .costantetempo = 1};
    const auto near = [](const std::vector<RecordingSurface::Dot>& points) {
        return std::all_of(points.begin(), points.end(), [](const auto& d) {
            return std::isfinite(d.x) && std::isfinite(d.y) && std::abs(d.x) < 1e6 && std::abs(d.y) < 1e6;
        });
    };
    // Huge or extreme y scales push C far out of range, yet each point must stay finite and within
    // 1e6 of the origin.
    for (double y_scale : {1e300, DBL_MAX, -DBL_MAX, 1e9}) {
        noisy.scalay = y_scale;
        EXPECT_TRUE(near(plot(Curve::ClippedBandNoisy, noisy))) << y_scale;
    }
    noisy.scalay = 1e300;
    EXPECT_FALSE(plot(Curve::ClippedBandNoisy, noisy).empty());  // the clamped points at C = −1 remain

    // A frequency of DBL_MAX draws nothing.
    EXPECT_TRUE(plot(Curve::AnalogLowPass, {.frequenza = DBL_MAX, .fondoscala = 1000, .ritardo = 500}).empty());
    EXPECT_EQ(plot(Curve::AnalogLowPass, {.frequenza = 1, .fondoscala = DBL_MAX}).size(), 2u);
    EXPECT_TRUE(near(plot(Curve::AnalogBandBearing,
                          {.frequenza1 = -DBL_MAX, .frequenza2 = DBL_MAX, .fondoscalaangolo = DBL_MAX, .brq = -DBL_MAX, .base = DBL_MAX})));
}

}  // namespace
