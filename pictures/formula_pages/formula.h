#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <functional>
#include <initializer_list>

namespace pictures {

// The type a formula is set in.
struct FormulaStyle {
    QFont font;
    QColor colour;
    // The type of indices, exponents and limits.
    FormulaStyle smaller() const;
};

// A formula laid out in a style: its width, its height above and its depth
// below the baseline, and how to paint it with the left end of its baseline
// at a point.
struct FormulaBox {
    double width = 0, ascent = 0, descent = 0;
    std::function<void(QPainter&, QPointF)> paint;
    double height() const { return ascent + descent; }
};

// A piece of formula, laid out once a style is given. Text is written in a
// small markup: "x_1" and "TL_{div.}" set indices, "f^2" and "Hz^{1/2}"
// exponents, each on what stands before it; Greek letters stand as
// themselves.
class Formula {
public:
    Formula(const char* markup);
    explicit Formula(const QString& markup);
    explicit Formula(std::function<FormulaBox(const FormulaStyle&)> layout) : layout_(std::move(layout)) {}
    FormulaBox layout(const FormulaStyle& style) const { return layout_(style); }

private:
    std::function<FormulaBox(const FormulaStyle&)> layout_;
};

// Pieces side by side on one baseline.
Formula row(std::initializer_list<Formula> parts);
Formula fraction(Formula numerator, Formula denominator);
Formula subscript(Formula base, Formula index);
Formula superscript(Formula base, Formula exponent);
// An integral sign as tall as two lines, its limits at its right.
Formula integral(Formula lower, Formula upper);
// A summation sign, its limits below and above it.
Formula summation(Formula lower, Formula upper);
// The body between delimiters grown to its height: '(' ')', '[' ']', '{' '}'.
Formula fenced(char open, Formula body, char close);
// The body in a serif face.
Formula serif(Formula body);

}  // namespace pictures
