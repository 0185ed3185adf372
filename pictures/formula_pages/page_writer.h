#pragma once
#include <QImage>
#include <vector>

#include "pictures/formula_pages/formula.h"

namespace pictures {

struct PageRole;

// Writes a formula page from the top down: an 800 x 600 picture on white,
// its title and headings in black sans-serif type, its formulas and
// definitions in blue. Words wrap at the right margin; words are written in
// the formulas' markup.
class PageWriter {
public:
    static constexpr int kWidth = 800, kHeight = 600;

    // Type and spacing are scaled by `scale`.
    explicit PageWriter(double scale = 1);

    void title(const QString& words);
    void heading(const QString& words);
    void subheading(const QString& words);
    // A line of blue words.
    void sentence(const QString& words);
    // A formula set out on its own line.
    void formula(const Formula& f);
    // The word that opens a list of definitions.
    void where(const QString& word = QStringLiteral("Dove:"));
    // A symbol or a short formula, then what it stands for.
    void define(const Formula& symbol, const QString& description = {});

    const QImage& image() const { return image_; }
    // The words written, one entry a title, heading, sentence or
    // description, in the page's order; formulas and symbols are drawn only.
    const std::vector<QString>& words() const { return words_; }
    // How far down and how far right the page has been written.
    double bottom() const { return y_; }
    double right() const { return right_; }
    double scale() const { return scale_; }

private:
    FormulaStyle style(const PageRole& role) const;
    // Lays out the leading boxes, then the words, wrapping onto lines that
    // start at `hang`.
    void flow(std::vector<FormulaBox> lead, const QString& words, const PageRole& role, double hang);

    QImage image_;
    std::vector<QString> words_;
    double scale_;
    double y_ = 0, right_ = 0;
};

}  // namespace pictures
