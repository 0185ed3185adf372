/*
 * Checks the layout of formulas built by the pictures library. Each formula is laid out in one
 * bold 18-pixel style, painted at a fixed baseline onto a white image, and the painted pixels are
 * held to the box's width, ascent and descent. The other tests compare the boxes of plain,
 * indexed, raised and stacked formulas with one another, so they rest on relations between sizes
 * rather than on exact sizes.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "pictures/formula_pages/formula.h"

namespace {

using pictures::Formula;
using pictures::FormulaBox;

// Every test lays out with this one style, so boxes from different formulas can be compared with
// each other.
pictures::FormulaStyle style() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(18);
    font.setBold(true);
    return {font, Qt::blue};
}

// The smallest rectangle holding every pixel the box paints.
QRect ink_of(const FormulaBox& box, QPointF baseline) {
    // The 600 by 300 image leaves wide margins around the baseline at (50, 150) used below, so ink
    // spilling past a box still lands on the image and is caught.
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    box.paint(p, baseline);
    p.end();
    // Starts null and stays null if nothing is painted, which the test treats as a failure.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(FormulaLayout, EveryPiecePaintsInsideItsBox) {
    const struct {
        const char* what;
        Formula formula;
    } kCases[] = {
        {"text with index and exponent", "TL_{div.} + .00015 f^2"},
        {"fraction", pictures::fraction("Sen(2 π f r)", "2 π f r")},
        {"nested fraction in brackets", pictures::fenced('[', pictures::fraction("(a)^2", pictures::fraction("1", "k")), ']')},
        {"braces with exponent", pictures::superscript(pictures::fenced('{', pictures::fraction("1", "n"), '}'), "1/2")},
        {"integral with limits", pictures::row({pictures::integral("0", "T_o"), "f(t) dt"})},
        {"sum with limits", pictures::row({pictures::summation("m = 1", "n−1"), "(n−m)"})},
        {"serif", pictures::serif("C(β) = J_o")},
    };
    const QPointF baseline(50, 150);
    for (const auto& c : kCases) {
        const FormulaBox box = c.formula.layout(style());
        const QRect ink = ink_of(box, baseline);
        ASSERT_FALSE(ink.isNull()) << c.what;
        // Each bound allows one pixel of slack for antialiased edges: a box 100 wide painted at x
        // 50 may show ink up to column 151.
        EXPECT_GE(ink.left(), baseline.x() - 1) << c.what;
        EXPECT_LE(ink.right(), baseline.x() + box.width + 1) << c.what;
        EXPECT_GE(ink.top(), baseline.y() - box.ascent - 1) << c.what;
        EXPECT_LE(ink.bottom(), baseline.y() + box.descent + 1) << c.what;
    }
}

TEST(FormulaLayout, IndicesGoBelowAndExponentsAboveTheLine) {
    const FormulaBox plain = Formula("f").layout(style()), index = Formula("f_1").layout(style()),
                     exponent = Formula("f^2").layout(style());
    EXPECT_GT(index.width, plain.width);
    EXPECT_GT(index.descent, plain.descent);
    // An index deepens the descent and leaves the ascent alone; an exponent does the reverse.
    EXPECT_EQ(index.ascent, plain.ascent);
    EXPECT_GT(exponent.ascent, plain.ascent);
    EXPECT_EQ(exponent.descent, plain.descent);
}

TEST(FormulaLayout, AFractionStacksItsPartsAcrossTheLine) {
    const FormulaBox line = Formula("Sen(2 π f r)").layout(style());
    const FormulaBox stacked = pictures::fraction("Sen(2 π f r)", "2 π f r").layout(style());
    EXPECT_GE(stacked.width, line.width);
    // The stacked numerator must rise more than 0.9 of a one-line height above the baseline, and
    // the denominator must reach more than half of one below it.
    EXPECT_GT(stacked.ascent, line.height() * 0.9);
    EXPECT_GT(stacked.descent, line.height() * 0.5);
    const FormulaBox fenced = pictures::fenced('(', pictures::fraction("a", "b"), ')').layout(style());
    EXPECT_GT(fenced.height(), pictures::fraction("a", "b").layout(style()).height());
}

}  // namespace
