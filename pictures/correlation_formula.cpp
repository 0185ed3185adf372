#include "pictures/correlation_formula.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pictures {
namespace {

constexpr int kWidth = 342, kHeight = 83;
// The picture box that shows the formula is 73 pixels high: the formula is
// set within those rows, about their middle.
constexpr double kShownHeight = 73, kAxis = kShownHeight / 2;
constexpr double kMargin = 8;
constexpr double kGap = 3;  // between a fraction bar and the terms above and below it

// Sets the formula on one line from left to right. Without a painter it only
// measures, so the formula can be sized and centred before it is drawn.
class FormulaLine {
public:
    FormulaLine(const QFont& font, double axis, QPainter* painter)
        : fm_(font), axis_(axis), baseline_(axis + fm_.capHeight() / 2), p_(painter) {}

    void text(const QString& s) {
        if (p_) p_->drawText(QPointF(x_, baseline_), s);
        x_ += fm_.horizontalAdvance(s);
    }

    void fraction(const QString& over, const QString& under) {
        const double pad = fm_.horizontalAdvance(QLatin1Char(' ')) / 2;
        const double width = std::max(fm_.horizontalAdvance(over), fm_.horizontalAdvance(under)) + 2 * pad;
        if (p_) {
            p_->drawText(QPointF(x_ + (width - fm_.horizontalAdvance(over)) / 2, axis_ - kGap - fm_.descent()),
                         over);
            p_->drawText(QPointF(x_ + (width - fm_.horizontalAdvance(under)) / 2, axis_ + kGap + fm_.ascent()),
                         under);
            p_->drawLine(QPointF(x_ + pad / 2, axis_), QPointF(x_ + width - pad / 2, axis_));
        }
        x_ += width;
    }

    // A square bracket as tall as a fraction, opening to the right or left.
    void bracket(bool opening) {
        const double reach = kGap + fm_.height(), arm = fm_.horizontalAdvance(QLatin1Char(' ')) / 2;
        const double stem = x_ + arm;
        const double tip = opening ? stem + arm : stem - arm;
        if (p_) {
            p_->drawLine(QPointF(stem, axis_ - reach), QPointF(stem, axis_ + reach));
            p_->drawLine(QPointF(stem, axis_ - reach), QPointF(tip, axis_ - reach));
            p_->drawLine(QPointF(stem, axis_ + reach), QPointF(tip, axis_ + reach));
        }
        x_ += 2 * arm + (opening ? arm : 0);
    }

    double height_of_fraction() const { return 2 * (kGap + fm_.height()); }
    double width() const { return x_; }
    void start_at(double x) { x_ = x; }

private:
    QFontMetricsF fm_;
    double axis_, baseline_;
    QPainter* p_;
    double x_ = 0;
};

void set_formula(FormulaLine& line) {
    line.text(QStringLiteral("Crt = "));
    line.fraction(QStringLiteral("2"), QStringLiteral("\u03c0"));
    line.text(QStringLiteral(" ArcSen"));
    line.bracket(true);
    line.fraction(QStringLiteral("1"), QStringLiteral("1 + (Ni/Si)\u00b2"));
    line.bracket(false);
}

// The largest type, up to 22 pixels, at which the formula fits the picture.
QFont fitting_font() {
    QFont font(QStringLiteral("Times New Roman"));
    for (int size = 22;; --size) {
        font.setPixelSize(size);
        FormulaLine measure(font, kAxis, nullptr);
        set_formula(measure);
        const bool fits = measure.width() <= kWidth - 2 * kMargin && measure.height_of_fraction() <= kShownHeight - 4;
        if (fits || size <= 8) return font;
    }
}

}  // namespace

QImage clipped_correlation_formula() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = fitting_font();
    p.setFont(font);
    p.setPen(QPen(Qt::black, 1));

    FormulaLine measure(font, kAxis, nullptr);
    set_formula(measure);
    FormulaLine line(font, kAxis, &p);
    line.start_at((kWidth - measure.width()) / 2);
    set_formula(line);
    return image;
}

}  // namespace pictures
