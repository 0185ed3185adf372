/*
 * Draws a formula page line by line onto a white image. Each public call picks a PageRole and
 * hands its leading boxes and words to flow, which packs them into lines, wraps them at the right
 * margin and paints each line once it is full. y_ holds the next free height and right_ the
 * furthest painted edge; fitted_page reads both to judge fit. words_ keeps the text of each call
 * in order.
 */
#include "pictures/formula_pages/page_writer.h"

#include <QFontMetricsF>
#include <algorithm>

namespace pictures {
namespace {

// kMargin bounds the right edge for wrapping, and half of it is the first line's top. kLeading,
// scaled, is added below every line.
constexpr double kMargin = 16, kLeading = 3;
// A description that would start further right than this wraps under its
// symbol instead of beside it.
constexpr double kWidestHang = 380;

const QColor kBlack(0, 0, 0), kBlue(0, 0, 255);

// The words of a text, split at blanks outside braces.
std::vector<QString> words_of(const QString& text) {
    std::vector<QString> words;
    QString word;
    // depth counts open braces so that markup stays one word: "x {a b} y" gives "x", "{a b}" and
    // "y". Runs of blanks yield no empty words.
    int depth = 0;
    for (QChar c : text) {
        if (c == u'{') ++depth;
        if (c == u'}') --depth;
        if (c == u' ' && depth <= 0) {
            if (!word.isEmpty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty()) words.push_back(word);
    return words;
}

}  // namespace

// How each kind of line is set: its type, where it starts and the room left
// above it.
struct PageRole {
    int pixels;
    bool italic;
    QColor colour;
    // indent is where the first line starts. space is the room above the first line only, and it
    // is multiplied by the scale.
    double indent, space;
};
const PageRole kTitle{20, false, kBlack, kMargin, 0}, kHeading{16, false, kBlack, kMargin, 10},
    kSubheading{15, true, kBlack, kMargin, 6}, kSentence{14, false, kBlue, 24, 2}, kFormula{18, false, kBlue, 48, 8},
    kDefinition{14, false, kBlue, 40, 1};

PageWriter::PageWriter(double scale)
    : image_(kWidth, kHeight, QImage::Format_RGB32), scale_(scale), y_(kMargin / 2) {
    image_.fill(Qt::white);
}

FormulaStyle PageWriter::style(const PageRole& role) const {
    QFont font(QStringLiteral("Arial"));
    // Rounds the scaled size and keeps it at 6 or more: a 14-pixel definition at scale 0.6 gives
    // 14 × 0.6 + 0.5 = 8.9, which truncates to 8.
    font.setPixelSize(std::max(6, static_cast<int>(role.pixels * scale_ + 0.5)));
    font.setBold(true);
    font.setItalic(role.italic);
    return {font, role.colour};
}

void PageWriter::title(const QString& words) { flow({}, words, kTitle, kTitle.indent); }

void PageWriter::heading(const QString& words) { flow({}, words, kHeading, kHeading.indent); }

void PageWriter::subheading(const QString& words) { flow({}, words, kSubheading, kSubheading.indent); }

void PageWriter::sentence(const QString& words) { flow({}, words, kSentence, kSentence.indent); }

void PageWriter::where(const QString& word) { flow({}, word, kSentence, kSentence.indent); }

void PageWriter::formula(const Formula& f) {
    flow({f.layout(style(kFormula))}, {}, kFormula, kFormula.indent);
    // A formula also gets half its space again below it: 4 pixels at scale 1.
    y_ += kFormula.space * scale_ / 2;
}

void PageWriter::define(const Formula& symbol, const QString& description) {
    const FormulaBox lead = symbol.layout(style(kDefinition));
    const double start = kDefinition.indent + lead.width;
    // Wrapped description lines hang at 40 plus the symbol's width while that is under
    // kWidestHang. Otherwise they hang at 64: a 360-wide symbol gives 400, so 64 is used.
    flow({lead}, description, kDefinition, start < kWidestHang ? start : kDefinition.indent + 24);
}

void PageWriter::flow(std::vector<FormulaBox> lead, const QString& words, const PageRole& role, double hang) {
    const FormulaStyle style = this->style(role);
    double x = role.indent, space = role.space * scale_;
    const double blank = QFontMetricsF(style.font).horizontalAdvance(u' ');
    std::vector<std::pair<double, FormulaBox>> line;
    const auto end_line = [&] {
        // An empty line paints nothing and leaves y_ where it is, so a flow with no boxes leaves
        // the page unchanged.
        if (line.empty()) return;
        double ascent = 0, descent = 0;
        for (const auto& [at, box] : line) {
            ascent = std::max(ascent, box.ascent);
            descent = std::max(descent, box.descent);
        }
        // The baseline clears the tallest box on the line. space is zeroed once the line is
        // painted, so wrapped lines get no extra room above them.
        const double baseline = y_ + space + ascent;
        QPainter p(&image_);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        for (const auto& [at, box] : line) {
            box.paint(p, QPointF(at, baseline));
            right_ = std::max(right_, at + box.width);
        }
        y_ = baseline + descent + kLeading * scale_;
        space = 0;
        line.clear();
    };
    const auto place = [&](FormulaBox box) {
        // A box always goes onto an empty line. A box wider than the room therefore overhangs the
        // margin, and that shows up in right().
        if (!line.empty() && x + box.width > kWidth - kMargin) {
            end_line();
            x = hang;
        }
        line.emplace_back(x, box);
        x += box.width + blank;
    };
    for (FormulaBox& box : lead) {
        place(std::move(box));
        // An extra blank separates a leading symbol from its description.
        x += blank;
    }
    for (const QString& word : words_of(words)) place(Formula(word).layout(style));
    end_line();
    // Only text is recorded, so formula() and symbol-only definitions add nothing to words().
    if (!words.isEmpty()) words_.push_back(words);
}

}  // namespace pictures
