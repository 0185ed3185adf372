#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "forms/controls.h"
#include "forms/text_layout.h"
#include "forms/units.h"
#include "laid_out_text.h"

namespace {

using forms::FontSpec;
using forms::TextMetrics;

constexpr double kTwipsPerPixel = 15;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Texts whose width the old windows give, in twips, for labels sized to them.
TEST(OldTextWidths, TextsTakeTheWidthsTheOldLabelsWereSizedTo) {
    struct Case {
        FontSpec font;
        const char* text;
        double twips;
    } cases[] = {
        {{.points = 8.25}, "frequenza", 705},
        {{.points = 8.25, .bold = true}, "100  KHz", 795},
        {{.points = 9.75, .bold = true}, "Att. per propag. sferica ", 2445},
        {{.points = 9.75, .bold = true}, "Att. per  propag. sferico/cilindrica ", 3525},
        {{.points = 12, .bold = true},
         " .1                                        1                                     10"
         "                                    100      KHz",
         10635},
        {{.points = 12, .bold = true},
         "    .1                                        1                                     10"
         "                                    100      KHz",
         10860},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextMetrics(forms::make_font(c.font)).width(text(c.text)) * kTwipsPerPixel, c.twips) << c.text;
}

// A requested size is drawn with the largest face that fits in it, or that
// face doubled; the line heights are those of the old labels sized to text.
TEST(OldTextWidths, EachSizeTakesTheLineHeightOfItsOldFace) {
    struct Case {
        double points;
        double twips;
    } cases[] = {{7.8, 195}, {8.25, 195}, {9.75, 240}, {12, 300}, {13.2, 360}, {13.5, 360}, {18, 435}, {24, 555}, {29.25, 720}};
    for (const Case& c : cases)
        EXPECT_EQ(TextMetrics(forms::make_font({.points = c.points, .bold = true})).line_height() * kTwipsPerPixel, c.twips)
            << c.points;
}

TEST(OldTextWidths, BoldAddsAPixelToEachCharacterAndOneToTheText) {
    const TextMetrics plain(forms::make_font({.points = 8.25}));
    const TextMetrics bold(forms::make_font({.points = 8.25, .bold = true}));
    EXPECT_EQ(plain.width(text("100")), 18);
    EXPECT_EQ(bold.width(text("100")), 22);
    EXPECT_EQ(bold.advance(QLatin1Char('0')), 7);
    EXPECT_EQ(bold.width(QString()), 0);
}

// Scale captions whose runs of blanks put marks under lines drawn at fixed
// places: the sonar console's bearing scale over its tick lines, the
// correlation simulator's 0 dB under the middle of its grid.
TEST(OldTextWidths, ScaleMarksStandUnderTheirLines) {
    const QString bearings = QString(26, QLatin1Char(' ')) + text("270°") + QString(31, QLatin1Char(' ')) + text("0°") +
                             QString(31, QLatin1Char(' ')) + text("90°");
    const QString decibels = text("-60") + QString(70, QLatin1Char(' ')) + text("0") + QString(75, QLatin1Char(' ')) + text("+60");
    struct Case {
        FontSpec font;
        const QString& caption;
        double left;  // twips
        const char* mark;
        double line;  // twips
    } cases[] = {
        {{.points = 13.5}, bearings, 1080, "270°", 3310},
        {{.points = 13.5}, bearings, 1080, "0°", 5965},
        {{.points = 13.5}, bearings, 1080, "90°", 8600},
        {{.points = 9.75, .bold = true}, decibels, 0, "0", 4600},
    };
    for (const Case& c : cases) {
        const double centre = c.left / kTwipsPerPixel + word_centre(TextMetrics(forms::make_font(c.font)), c.caption, text(c.mark));
        EXPECT_NEAR(centre, c.line / kTwipsPerPixel, 4) << c.mark;
    }
}

TEST(Wrapping, BreaksAsTheOldWordBreakDid) {
    const TextMetrics m(forms::make_font({.points = 8.25}));
    const auto w = [&m](const char* s) { return m.width(text(s)); };
    struct Case {
        const char* caption;
        double width;
        QStringList lines;
    } cases[] = {
        {"aa    bb", w("aa    b"), {"aa", "bb"}},          // the blanks at a break belong to neither line
        {"aa bb", w("aa bb"), {"aa bb"}},                 // a word ending on the edge stays
        {"aa bb cc", w("aa bb c"), {"aa bb", "cc"}},
        {"  aa", w("  aa"), {"  aa"}},                    // leading blanks stay
        {"abcdef", w("abc"), {"abc", "def"}},             // a word wider than a line is cut
        {"ab cdefgh", w("abc"), {"ab", "cde", "fgh"}},
        {"aa\nbb", 1000, {"aa", "bb"}},                   // a line feed ends a line
        {"aa  ", 1000, {"aa  "}},                          // blanks after the last word stay
        {"", 10, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(forms::wrap_caption(text(c.caption), m, c.width), c.lines) << c.caption;
}

// However wide our glyph, its ink stays in the old character's cell, so no
// caption loses a pixel at its end and no glyph runs into its neighbour.
TEST(Drawing, EveryGlyphStaysInItsCell) {
    for (const FontSpec& described : {FontSpec{.points = 8.25}, FontSpec{.points = 9.75, .bold = true},
                                 FontSpec{.points = 12, .bold = true}, FontSpec{.points = 24}}) {
        const TextMetrics m(forms::make_font(described));
        constexpr int kMargin = 10;
        for (char16_t code = 33; code < 256; ++code) {
            if (code >= 127 && code < 161) continue;
            const QString glyph(QChar{code});
            const int cell = static_cast<int>(std::ceil(m.width(glyph)));
            QImage image(cell + 2 * kMargin, static_cast<int>(m.line_height()), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setPen(Qt::black);
            forms::draw_text_line(painter, m, kMargin, 0, glyph);
            painter.end();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (x < kMargin || x >= kMargin + cell) {
                        ASSERT_GT(qGray(image.pixel(x, y)), 200) << described.points << " " << glyph.toStdString();
                    }
        }
    }
}

// "&" marks the access key, "&&" shows one "&"; the key keeps its place when
// the caption wraps.
TEST(AccessMarks, AMarkUnderlinesTheNextCharacterAndTwoShowOne) {
    struct Case {
        const char* caption;
        double wrap_width;  // 0: no wrapping
        QStringList lines;
        qsizetype key_line, key_column;
    } cases[] = {
        {"&Fz escluso", 0, {"Fz escluso"}, 0, 0},
        {"In&terp.", 0, {"Interp."}, 0, 2},
        {"R&&D", 0, {"R&D"}, -1, -1},
        {"&&&x", 0, {"&x"}, 0, 1},
        {"&a&b", 0, {"ab"}, 0, 0},
        {"fine&", 0, {"fine"}, -1, -1},
        {" &Puntam. Audio", 60, {" Puntam.", "Audio"}, 0, 1},
        {"G.video         &-", 60, {"G.video", "-"}, 1, 0},
        {"Calcoli di &portata", 60, {"Calcoli", "di", "portata"}, 2, 0},
    };
    const TextMetrics m(forms::make_font({.points = 9.75, .bold = true}));
    for (const Case& c : cases) {
        const forms::CaptionLines laid_out =
            forms::lay_out_caption(text(c.caption), m, c.wrap_width > 0 ? std::optional(c.wrap_width) : std::nullopt);
        EXPECT_EQ(laid_out.lines, c.lines) << c.caption;
        EXPECT_EQ(laid_out.key_line, c.key_line) << c.caption;
        EXPECT_EQ(laid_out.key_column, c.key_column) << c.caption;
    }
}

// The title stands in the top border line, which runs up to it and on after
// it but not behind it.
TEST(Drawing, AFrameDrawsItsTitleInsideItsTopLine) {
    QWidget window;
    auto* frame = new forms::Frame(&window);
    frame->setFont(forms::make_font({}));
    frame->setTitle(text("Ingresso dati"));
    frame->setGeometry(0, 0, 200, 80);
    frame->set_back_colour(common::palette::light_grey);
    const TextMetrics m(frame->font());
    const QImage image = frame->grab().toImage();
    const int line = static_cast<int>(m.line_height() / 2);
    const QColor shadow(128, 128, 128), back(192, 192, 192);
    const int title_end = 8 + static_cast<int>(std::ceil(m.width(frame->title())));
    EXPECT_EQ(QColor(image.pixel(0, line + 10)), shadow);  // the left side
    EXPECT_EQ(QColor(image.pixel(4, line)), shadow);        // the top line before the title
    EXPECT_EQ(QColor(image.pixel(7, line)), back);          // the gap before the title
    EXPECT_EQ(QColor(image.pixel(title_end + 1, line)), back);  // and after it
    EXPECT_EQ(QColor(image.pixel(title_end + 4, line)), shadow);
    EXPECT_EQ(QColor(image.pixel(100, 1)), back);  // above the line: the frame's own ground
}

}  // namespace
