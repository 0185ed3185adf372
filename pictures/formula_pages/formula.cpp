/*
 * Formulas are layouts deferred until a style is known. Each Formula holds a function that returns
 * a FormulaBox with its metrics and a paint callback. Each composite lays out its parts, combines
 * their metrics and keeps the laid-out parts in its own paint closure, so nothing is drawn until
 * the outermost box is painted.
 */
#include "pictures/formula_pages/formula.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace pictures {
namespace {

// Sizes of the type, in pixels.
struct Measures {
    // em is the font's line height and rule the thickness of fraction bars and delimiter strokes,
    // all in pixels.
    double em, ascent, descent, axis, rule;
    explicit Measures(const FormulaStyle& style) {
        const QFontMetricsF m(style.font);
        em = m.height();
        ascent = m.ascent() * 0.85;  // the font's ascent leaves room for accents the formulas lack
        descent = m.descent();
        axis = m.xHeight() / 2;      // fraction bars and big signs centre on it
        // One twentieth of the line height, or one fourteenth in bold, and never thinner than one
        // pixel: a 20-pixel line gives 1, a bold 28-pixel line gives 2.
        rule = std::max(1.0, em / (style.font.bold() ? 14 : 20));
    }
};

FormulaBox text_box(const QString& text, const FormulaStyle& style) {
    const Measures size(style);
    // Only the width depends on the text. Ascent and descent come from the font, so all text in
    // one style shares one height.
    return {QFontMetricsF(style.font).horizontalAdvance(text), size.ascent, size.descent,
            [text, style](QPainter& p, QPointF at) {
                p.setFont(style.font);
                p.setPen(style.colour);
                p.drawText(at, text);
            }};
}

Formula text(const QString& text) {
    return Formula([text](const FormulaStyle& style) { return text_box(text, style); });
}

Formula row_of(std::vector<Formula> parts) {
    return Formula([parts = std::move(parts)](const FormulaStyle& style) {
        // Each offset is taken before the part's width is added: widths 10 and 25 give offsets 0
        // and 10 and a row 35 wide.
        std::vector<std::pair<double, FormulaBox>> placed;
        FormulaBox box;
        for (const Formula& part : parts) {
            FormulaBox b = part.layout(style);
            box.ascent = std::max(box.ascent, b.ascent);
            box.descent = std::max(box.descent, b.descent);
            placed.emplace_back(box.width, b);
            box.width += b.width;
        }
        box.paint = [placed = std::move(placed)](QPainter& p, QPointF at) {
            for (const auto& [x, b] : placed) b.paint(p, at + QPointF(x, 0));
        };
        return box;
    });
}

// A group after "_" or "^": the text between braces, else one character.
QString take_group(const QString& markup, qsizetype& i) {
    if (i >= markup.size()) return {};
    if (markup[i] != u'{') return markup.mid(i++, 1);
    const qsizetype close = markup.indexOf(u'}', i);
    // An unclosed brace takes the rest of the markup; i then ends one past its size, which stops
    // the caller's loop.
    const qsizetype end = close < 0 ? markup.size() : close;
    QString group = markup.mid(i + 1, end - i - 1);
    i = end + 1;
    return group;
}

// Characters gather into a run. At each "_" or "^" the run closes, the group after the mark is
// parsed recursively, and the result is attached to the last piece. That piece is the whole run
// before the mark, not just its last character: in "C(α) = J_o " the index goes on "C(α) = J".
Formula parse(const QString& markup) {
    std::vector<Formula> pieces;
    QString run;
    const auto end_run = [&] {
        if (!run.isEmpty()) pieces.push_back(text(run));
        run.clear();
    };
    for (qsizetype i = 0; i < markup.size();) {
        const QChar c = markup[i++];
        if (c != u'_' && c != u'^') {
            run += c;
            continue;
        }
        end_run();
        const Formula attached = parse(take_group(markup, i));
        Formula base = pieces.empty() ? text(QString()) : pieces.back();
        if (!pieces.empty()) pieces.pop_back();
        pieces.push_back(c == u'_' ? subscript(base, attached) : superscript(base, attached));
    }
    end_run();
    // A single piece is returned as it is; empty markup yields a row with no parts and zero in
    // every size.
    return pieces.size() == 1 ? pieces.front() : row_of(std::move(pieces));
}

// A piece set beside its base, its baseline moved up by `rise` (down when
// negative).
FormulaBox attach(const FormulaBox& base, const FormulaBox& piece, double rise) {
    // Raising the piece by rise lifts its top to piece.ascent + rise and its bottom to
    // piece.descent - rise, so a rise of -5 adds 5 to its depth.
    FormulaBox box{base.width + piece.width, std::max(base.ascent, piece.ascent + rise),
                   std::max(base.descent, piece.descent - rise), {}};
    box.paint = [base, piece, rise](QPainter& p, QPointF at) {
        base.paint(p, at);
        piece.paint(p, at + QPointF(base.width, -rise));
    };
    return box;
}

// A delimiter drawn as a stroke in a cell `width` wide from `top` to
// `bottom`; closing ones are the opening ones mirrored.
QPainterPath delimiter(char kind, double width, double top, double bottom) {
    const double mid = (top + bottom) / 2, h = bottom - top;
    QPainterPath path;
    switch (kind) {
        case '(':
        case ')':
            path.moveTo(width * 0.85, top);
            path.cubicTo(width * 0.1, top + h * 0.2, width * 0.1, bottom - h * 0.2, width * 0.85, bottom);
            break;
        case '[':
        case ']':
            path.moveTo(width * 0.8, top);
            path.lineTo(width * 0.3, top);
            path.lineTo(width * 0.3, bottom);
            path.lineTo(width * 0.8, bottom);
            break;
        default:  // braces
            path.moveTo(width * 0.9, top);
            path.quadTo(width * 0.5, top, width * 0.5, top + h * 0.1);
            path.lineTo(width * 0.5, mid - h * 0.1);
            path.quadTo(width * 0.5, mid, width * 0.1, mid);
            path.quadTo(width * 0.5, mid, width * 0.5, mid + h * 0.1);
            path.lineTo(width * 0.5, bottom - h * 0.1);
            path.quadTo(width * 0.5, bottom, width * 0.9, bottom);
            break;
    }
    if (kind == ')' || kind == ']' || kind == '}') return QTransform(-1, 0, 0, 1, width, 0).map(path);
    return path;
}

void stroke(QPainter& p, const QPainterPath& path, QPointF at, const FormulaStyle& style, double width) {
    p.setPen(QPen(style.colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(at));
}

}  // namespace

FormulaStyle FormulaStyle::smaller() const {
    FormulaStyle s = *this;
    // pixelSize() is -1 for point-sized fonts. Pixel sizes shrink to 70%, rounded, and never below
    // 6: 14 gives 10.
    if (font.pixelSize() > 0) s.font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * 0.7 + 0.5)));
    else s.font.setPointSizeF(font.pointSizeF() * 0.7);
    return s;
}

// Being implicit, this lets a string literal stand wherever a Formula is expected, and the literal
// is parsed as markup.
Formula::Formula(const char* markup) : Formula(parse(QString::fromUtf8(markup))) {}

Formula::Formula(const QString& markup) : Formula(parse(markup)) {}

Formula row(std::initializer_list<Formula> parts) { return row_of(std::vector<Formula>(parts)); }

Formula subscript(Formula base, Formula index) {
    return Formula([base, index](const FormulaStyle& style) {
        // The index, set in the smaller style, drops a quarter of the base style's ascent below
        // the baseline.
        return attach(base.layout(style), index.layout(style.smaller()), -0.25 * Measures(style).ascent);
    });
}

Formula superscript(Formula base, Formula exponent) {
    return Formula([base, exponent](const FormulaStyle& style) {
        const FormulaBox b = base.layout(style), e = exponent.layout(style.smaller());
        // The exponent rises by at least 0.45 of the style's ascent. Over a tall base it rises
        // further, so that its top stands 0.3 of its own ascent above the base's top.
        return attach(b, e, std::max(0.45 * Measures(style).ascent, b.ascent - 0.7 * e.ascent));
    });
}

Formula fraction(Formula numerator, Formula denominator) {
    return Formula([numerator, denominator](const FormulaStyle& style) {
        const Measures size(style);
        const FormulaBox n = numerator.layout(style), d = denominator.layout(style);
        const double gap = 2 * size.rule, pad = size.em * 0.12;
        const double width = std::max(n.width, d.width) + 2 * pad;
        // These are the distances from the baseline to the numerator's bottom and to the
        // denominator's top, around a bar centred on the axis. With axis 4, rule 1 and gap 2,
        // below is -1.5, so the denominator's top sits 1.5 pixels above the baseline.
        const double above = size.axis + size.rule / 2 + gap, below = gap + size.rule / 2 - size.axis;
        FormulaBox box{width, above + n.height(), below + d.height(), {}};
        box.paint = [=](QPainter& p, QPointF at) {
            n.paint(p, at + QPointF((width - n.width) / 2, -(above + n.descent)));
            d.paint(p, at + QPointF((width - d.width) / 2, below + d.ascent));
            p.fillRect(QRectF(at.x() + pad / 2, at.y() - size.axis - size.rule / 2, width - pad, size.rule), style.colour);
        };
        return box;
    });
}

Formula integral(Formula lower, Formula upper) {
    return Formula([lower, upper](const FormulaStyle& style) {
        const Measures size(style);
        const FormulaStyle small = style.smaller();
        const FormulaBox lo = lower.layout(small), up = upper.layout(small);
        // The sign is 2.2 lines tall, 0.4 of its height wide and centred on the axis: a 20-pixel
        // line gives 44 by 17.6.
        const double h = 2.2 * size.em, sign = 0.4 * h;
        const double top = -(size.axis + h / 2), bottom = h / 2 - size.axis;
        const double limits = std::max(lo.width, up.width), pen = size.rule * 2.2;
        // The hooks reach a little past the ends of the stem, and the pen past them.
        const double overhang = h * 0.02 + pen / 2;
        FormulaBox box{sign + limits + size.em * 0.2, overhang - top, bottom + overhang, {}};
        box.paint = [=](QPainter& p, QPointF at) {
            QPainterPath path;
            path.moveTo(sign * 0.95, top + h * 0.08);
            path.cubicTo(sign * 0.85, top - h * 0.02, sign * 0.6, top, sign * 0.57, top + h * 0.15);
            path.lineTo(sign * 0.43, bottom - h * 0.15);
            path.cubicTo(sign * 0.4, bottom, sign * 0.15, bottom + h * 0.02, sign * 0.05, bottom - h * 0.08);
            stroke(p, path, at, style, pen);
            // The upper limit's top meets the sign's top and the lower limit's bottom meets its
            // bottom. The lower limit starts further left, where the stem has slanted.
            up.paint(p, at + QPointF(sign, top + up.ascent));
            lo.paint(p, at + QPointF(sign * 0.6, bottom - lo.descent));
        };
        return box;
    });
}

Formula summation(Formula lower, Formula upper) {
    return Formula([lower, upper](const FormulaStyle& style) {
        const Measures size(style);
        FormulaStyle big = style;
        big.font.setPixelSize(static_cast<int>(QFontMetricsF(style.font).height() * 1.5));
        const QFontMetricsF m(big.font);
        const QString sigma = QStringLiteral("\u03A3");
        const double cap = m.capHeight(), gap = size.rule * 2;
        const FormulaBox lo = lower.layout(style.smaller()), up = upper.layout(style.smaller()),
                         sign = text_box(sigma, big);
        const double width = std::max({sign.width, lo.width, up.width});
        const double sign_base = cap / 2 - size.axis;
        FormulaBox box{width, size.axis + cap / 2 + gap + up.height(), sign_base + gap + lo.height(), {}};
        box.paint = [=](QPainter& p, QPointF at) {
            sign.paint(p, at + QPointF((width - sign.width) / 2, sign_base));
            up.paint(p, at + QPointF((width - up.width) / 2, sign_base - cap - gap - up.descent));
            lo.paint(p, at + QPointF((width - lo.width) / 2, sign_base + gap + lo.ascent));
        };
        return box;
    });
}

Formula fenced(char open, Formula body, char close) {
    return Formula([open, body, close](const FormulaStyle& style) {
        const Measures size(style);
        const FormulaBox b = body.layout(style);
        const double margin = size.em * 0.15;
        // The fence spans at least the style's own ascent and descent plus a margin of 0.15 em, so
        // short bodies still get full-height delimiters.
        const double top = -std::max(b.ascent, size.ascent) - margin, bottom = std::max(b.descent, size.descent) + margin;
        // Each delimiter cell is 0.32 em wide, or 12% of the fence's height when that is wider: em
        // 20 and height 80 give 9.6.
        const double cell = std::max(size.em * 0.32, (bottom - top) * 0.12);
        FormulaBox box{b.width + 2 * cell, -top, bottom, {}};
        box.paint = [=](QPainter& p, QPointF at) {
            stroke(p, delimiter(open, cell, top, bottom), at, style, size.rule);
            b.paint(p, at + QPointF(cell, 0));
            stroke(p, delimiter(close, cell, top, bottom), at + QPointF(cell + b.width, 0), style, size.rule);
        };
        return box;
    });
}

Formula serif(Formula body) {
    return Formula([body](const FormulaStyle& style) {
        FormulaStyle s = style;
        s.font.setFamily(QStringLiteral("Times New Roman"));
        return body.layout(s);
    });
}

}  // namespace pictures
