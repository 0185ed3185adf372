/*
 * Tests forms::Raster, which draws points, lines and circles given in twips onto an image the size
 * of its widget and keeps the area drawn since it was last taken. Each test starts from the
 * fixture's image, already made and filled with blue, with nothing recorded as drawn. The tests
 * check the pixels set, the rectangle that take_drawn_area returns and empties, what happens to
 * input off the image or not finite, and how the image grows with its widget.
 */
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "forms/raster.h"
#include "forms/units.h"

namespace {

constexpr common::Colour kRed = common::palette::red, kBlue = common::palette::blue;
// The full-alpha ARGB values that image().pixel returns where the two palette colours were drawn.
constexpr QRgb kRedPixel = 0xFFFF0000, kBluePixel = 0xFF0000FF;

// A raster over a widget of 200 x 100 pixels, its image made.
class RasterTest : public testing::Test {
protected:
    RasterTest() {
        widget.resize(200, 100);
        raster.set_back_colour(kBlue);
        // Making the image here fills it with the back colour set just before.
        raster.image();
        // Drops any area marked so far, so each test sees only what it draws itself.
        raster.take_drawn_area();
    }
    // Turns a pixel position into twips, so that the raster's conversion back to pixels lands on
    // px itself.
    static float twips(int px) { return static_cast<float>(px / forms::pixels_per_twip()); }
    QWidget widget;
    forms::Raster raster{widget};
};

// One point marks a 1 by 1 area; taking it resets the area, so a second take returns an empty
// QRect.
TEST_F(RasterTest, APointSetsItsNearestPixelAndIsTheAreaDrawn) {
    EXPECT_TRUE(raster.point(twips(12), twips(7), kRed));
    EXPECT_EQ(raster.image().pixel(12, 7), kRedPixel);
    EXPECT_TRUE(raster.has_drawn());
    EXPECT_EQ(raster.take_drawn_area(), QRect(12, 7, 1, 1));
    EXPECT_FALSE(raster.has_drawn());
    EXPECT_EQ(raster.take_drawn_area(), QRect());
}

// x of 200 is one past the last column, 199; a NaN, an infinite end or a radius of 1e30 twips must
// each return false and leave every pixel as it was.
TEST_F(RasterTest, WhatLiesOffTheImageSetsNothing) {
    const QImage before = raster.image().copy();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(raster.point(twips(-5), twips(5), kRed));
    EXPECT_FALSE(raster.point(twips(200), twips(5), kRed));
    EXPECT_FALSE(raster.point(nan, twips(5), kRed));
    EXPECT_FALSE(raster.line(twips(-50), twips(-50), twips(-10), twips(-60), kRed));
    EXPECT_FALSE(raster.line(0, 0, inf, twips(5), kRed));
    EXPECT_FALSE(raster.circle(nan, 0, twips(3), kRed));
    EXPECT_FALSE(raster.circle(0, 0, 1e30f, kRed));
    EXPECT_FALSE(raster.has_drawn());
    EXPECT_EQ(raster.image(), before);
}

// A segment with one end far off is clipped, and what lies inside is drawn.
TEST_F(RasterTest, ALineWithAFarEndDrawsItsPartOnTheImage) {
    // The far end is clipped at column 199, so the red run goes from 10 to 199 and column 9 keeps
    // the blue ground.
    EXPECT_TRUE(raster.line(twips(10), twips(50), 1e12f, twips(50), kRed));
    EXPECT_EQ(raster.image().pixel(10, 50), kRedPixel);
    EXPECT_EQ(raster.image().pixel(199, 50), kRedPixel);
    EXPECT_EQ(raster.image().pixel(9, 50), kBluePixel);
}

// covered_resized lets the image grow to the widget's new size, but only when drawing past the old
// edge; shrinking the widget keeps the larger image.
TEST_F(RasterTest, TheImageGrowsWithTheWidgetKeepingItsDrawingAndNeverShrinks) {
    raster.point(twips(3), twips(4), kRed);
    widget.resize(300, 150);
    raster.covered_resized();
    EXPECT_TRUE(raster.point(twips(250), twips(120), kRed));  // past the old image: it grows first
    EXPECT_EQ(raster.image().size(), QSize(300, 150));
    EXPECT_EQ(raster.image().pixel(3, 4), kRedPixel);
    EXPECT_EQ(raster.image().pixel(250, 120), kRedPixel);
    EXPECT_EQ(raster.image().pixel(280, 10), kBluePixel);  // the new part in the back colour
    widget.resize(50, 50);
    raster.covered_resized();
    EXPECT_EQ(raster.image().size(), QSize(300, 150));
}

// On an image not yet made, set_back_colour returns false and the fill waits until image() makes
// it; on a made image it returns true and marks the whole image as drawn.
TEST_F(RasterTest, TheBackColourFillsAnImageAlreadyMadeAndAClearRestoresIt) {
    QWidget other;
    other.resize(20, 20);
    forms::Raster unmade(other);
    EXPECT_FALSE(unmade.set_back_colour(kRed));  // filled when the image is made
    EXPECT_EQ(unmade.image().pixel(5, 5), kRedPixel);

    raster.point(twips(3), twips(4), kRed);
    raster.take_drawn_area();
    EXPECT_TRUE(raster.set_back_colour(kRed));
    EXPECT_EQ(raster.take_drawn_area(), QRect(0, 0, 200, 100));
    EXPECT_EQ(raster.image().pixel(150, 90), kRedPixel);
    raster.set_back_colour(kBlue);
    raster.point(twips(3), twips(4), kRed);
    raster.clear();
    EXPECT_EQ(raster.image().pixel(3, 4), kBluePixel);
}

// The line covers (20, 10) to (20, 30) and the circle about (100, 50) with radius 5 reaches (106,
// 56), so the area is the one rectangle holding both.
TEST_F(RasterTest, TheAreaDrawnCoversEveryPrimitiveSinceItWasTaken) {
    raster.line(twips(20), twips(10), twips(20), twips(30), kRed);
    raster.circle(twips(100), twips(50), twips(5), kRed);
    EXPECT_EQ(raster.take_drawn_area(), QRect(QPoint(20, 10), QPoint(106, 56)));
}

}  // namespace
