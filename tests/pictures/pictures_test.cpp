/*
 * Checks the pictures library's stored and drawn pictures. For each one it checks the size, checks
 * that the picture shows real contrast, checks that enough pixels have its typical colour, and
 * checks that drawing it twice gives an equal image. Further tests check that content stays within
 * the part a window's box shows. Others check that the stored grey photograph equals its drawing
 * and that its source text has the expected layout. The last ones check that the coincidence table
 * prints the counts of the function it is handed, counted here independently.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <vector>

#include "pictures/coincidence_table.h"
#include "pictures/compensator_photograph.h"
#include "pictures/correlation_formula.h"
#include "pictures/correlation_process_diagram.h"
#include "pictures/hydrophone_base_photograph.h"
#include "pictures/hydrophone_picture.h"
#include "pictures/stored_grey_picture.h"
#include "pictures/submarine_drawing.h"

namespace {

// The share of pixels for which `holds` is true.
double share(const QImage& image, const std::function<bool(QColor)>& holds) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += holds(image.pixelColor(x, y));
    // The result runs from 0 to 1, so a check at 1.0 demands every pixel and a check at 0 demands
    // none.
    return double(count) / (double(image.width()) * image.height());
}

// The share of pixels whose brightness lies far from the picture's median:
// a blank or evenly grained picture has next to none.
double share_of_contrast(const QImage& image) {
    std::vector<int> grey;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) grey.push_back(qGray(image.pixel(x, y)));
    // nth_element only partly orders the values, placing the middle index correctly, which is all
    // the median needs; for an even count it takes the upper of the two middle values.
    std::nth_element(grey.begin(), grey.begin() + grey.size() / 2, grey.end());
    const int median = grey[grey.size() / 2];
    // A pixel counts as contrast when its grey level differs from the median by more than 48 of
    // the 255 levels.
    return share(image, [median](QColor c) { return std::abs(qGray(c.rgb()) - median) > 48; });
}

// Requires exactly equal channels, so a picture checked with this at 1.0 may not have a single
// tinted pixel, even at an antialiased edge.
bool grey(QColor c) { return c.red() == c.green() && c.green() == c.blue(); }
bool orange(QColor c) { return c.red() > 180 && c.green() > 60 && c.green() < 170 && c.blue() < 90; }
bool dark_blue(QColor c) { return c.blue() > c.red() + 40 && c.blue() > c.green() + 20 && c.red() < 70; }
bool pure_blue(QColor c) { return c == QColor(0, 0, 255); }
bool arrow_blue(QColor c) { return c.blue() > 200 && c.red() < 120 && c.green() > 90 && c.green() < 180; }
bool not_white(QColor c) { return c != QColor(Qt::white); }
bool green(QColor c) { return c.green() > 150 && c.red() < 60 && c.blue() < 60; }

// The counts of equal bit pairs (bit k, bit 7 - k), worked out here afresh.
int equal_bit_pairs(int x) {
    int n = 0;
    // For x = 0 all four pairs are equal, giving 4. For x = 7 bits 0 to 2 are set and bits 5 to 7
    // are clear, so only pair (3, 4) is equal, giving 1. For x = 23 no pair is equal. For x = 24
    // all four are.
    for (int k = 0; k < 4; ++k) n += ((x >> k) & 1) == ((x >> (7 - k)) & 1);
    return n;
}

// The table takes its counting function as an argument, so the test hands it one worked out here
// rather than the program's own.
QImage coincidence_table() { return pictures::coincidence_table_picture(equal_bit_pairs); }

struct PictureCase {
    const char* name;
    QImage (*draw)();
    QSize size;
    bool (*looks)(QColor);  // what the picture is mostly or partly made of
    double at_least;        // the share of pixels that must look so
};

// The coincidence table's null colour test means only its size, contrast and repeat drawing are
// checked.
const PictureCase kPictures[] = {
    {"hydrophone_base", pictures::hydrophone_base_photograph, {662, 512}, grey, 1.0},
    {"hydrophone_small", pictures::hydrophone_picture_small, {136, 64}, orange, 0.03},
    {"hydrophone_large", pictures::hydrophone_picture_large, {216, 101}, orange, 0.03},
    {"compensator", pictures::compensator_photograph, {422, 210}, dark_blue, 0.4},
    {"coincidence_table", coincidence_table, {317, 231}, nullptr, 0},
    {"formula", pictures::clipped_correlation_formula, {342, 83}, grey, 1.0},
    {"process_diagram", pictures::correlation_process_diagram, {190, 278}, green, 0.02},
    {"submarine", pictures::submarine_on_light_cyan, {142, 78}, pure_blue, 0.03},
};

class Picture : public testing::TestWithParam<PictureCase> {};

TEST_P(Picture, HasItsSizeShowsSomethingAndIsTheSameEachTime) {
    const PictureCase& c = GetParam();
    const QImage image = c.draw();
    EXPECT_EQ(image.size(), c.size);
    EXPECT_GT(share_of_contrast(image), 0.02);
    if (c.looks) {
        EXPECT_GE(share(image, c.looks), c.at_least);
    }
    // Drawing a second time and comparing catches any drawing that varies from one call to the
    // next.
    EXPECT_EQ(image, c.draw());
}

INSTANTIATE_TEST_SUITE_P(Pictures, Picture, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

// The formula's box shows its top 73 rows, the compensator's its left 385
// columns: what matters stands inside.
TEST(PictureInItsBox, KeepsItsContentWhereTheBoxShowsIt) {
    const QImage formula = pictures::clipped_correlation_formula();
    // Every row from 73 down must be pure white.
    EXPECT_EQ(share(formula.copy(0, 73, formula.width(), formula.height() - 73), not_white), 0);
    const QImage compensator = pictures::compensator_photograph();
    // The arrow colour must cover at least 1 percent of the first 385 columns and appear nowhere
    // to their right.
    EXPECT_GT(share(compensator.copy(0, 0, 385, compensator.height()), arrow_blue), 0.01);
    EXPECT_EQ(share(compensator.copy(385, 0, compensator.width() - 385, compensator.height()), arrow_blue), 0);
}

// The photograph the build stored is the one its drawing gives.
TEST(StoredPicture, IsTheDrawnPhotographPixelForPixel) {
    EXPECT_EQ(pictures::hydrophone_base_photograph(), pictures::draw_hydrophone_base_photograph());
}

// One byte a pixel, row by row, 32 to a line, the last line short.
TEST(StoredPicture, WritesItsGreyLevelsRowByRow) {
    // Grey level x + 100·y: row 0 holds 0 to 19 (0x00 to 0x13) and row 1 holds 100 to 119 (0x64 to
    // 0x77).
    QImage image(20, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 20; ++x) image.setPixel(x, y, qRgb(x + 100 * y, x + 100 * y, x + 100 * y));
    const std::string source = pictures::grey_picture_source(image, "kTiny");
    // With 32 bytes a line, the first line holds row 0's 20 bytes and row 1's first 12, ending at
    // 111 (0x6f). The second line starts at 112 (0x70) and ends at 119 (0x77); 0x13 followed by
    // 0x64 shows the rows run on without a break.
    EXPECT_NE(source.find("const StoredGreyPicture kTiny{20, 2,\n    \"\\x00\\x01"), std::string::npos) << source;
    EXPECT_NE(source.find("\\x13\\x64"), std::string::npos) << source;
    EXPECT_NE(source.find("\\x6f\"\n    \"\\x70"), std::string::npos) << source;
    EXPECT_NE(source.find("\\x77\"};"), std::string::npos) << source;
}

TEST(CoincidenceTable, LaysOutElevenRowsOfEachPairWithTheirCounts) {
    const pictures::CoincidenceColumns columns = pictures::coincidence_table_rows(equal_bit_pairs);
    // Columns start 22 apart but hold 11 rows each, so x from 11 to 21, from 33 to 43 and so on
    // never appear; the last column ends at 88 + 10 = 98.
    const int first_x[] = {0, 22, 44, 66, 88};
    for (int pair = 0; pair < 5; ++pair)
        for (int row = 0; row < 11; ++row) {
            const int x = first_x[pair] + row;
            EXPECT_EQ(columns[pair][row], (pictures::CoincidenceRow{x, equal_bit_pairs(x)})) << pair << " " << row;
        }
    EXPECT_EQ(columns[0][0].count, 4);   // i(0)
    EXPECT_EQ(columns[0][7].count, 1);   // i(7)
    EXPECT_EQ(columns[1][1].count, 0);   // i(23)
    EXPECT_EQ(columns[1][2].count, 4);   // i(24)
    EXPECT_EQ(columns[4][10].x, 98);
}

TEST(CoincidenceTable, PrintsTheCountsItIsGiven) {
    // If the picture ignored its function, drawing with every count zero would give the same image
    // as the real table.
    EXPECT_NE(coincidence_table(), pictures::coincidence_table_picture([](int) { return 0; }));
}

}  // namespace
