#include "forms/units.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <cmath>

namespace forms {

double pixels_per_twip() {
    static double scale = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        return (dpi > 0 ? dpi : 96.0) / 1440.0;
    }();
    return scale;
}

int twips_to_px(double twips) { return static_cast<int>(std::lround(twips * pixels_per_twip())); }

QRect twips_rect(double left, double top, double width, double height) {
    return QRect(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

QColor to_qcolor(common::Colour c) {
    const common::Colour rgb = common::resolve_system_colour(c);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

common::Colour from_qcolor(const QColor& c) {
    return static_cast<common::Colour>(c.red()) | (static_cast<common::Colour>(c.green()) << 8) |
           (static_cast<common::Colour>(c.blue()) << 16);
}

QFont make_font(const FontSpec& description) {
    QFont font(QString::fromLatin1(description.family));
    font.setPointSizeF(description.points);
    font.setBold(description.bold);
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    return font;
}

// Our glyphs for the old families. Text is laid out at the old advances
// (text_layout.h), so the glyphs only need to fill the old cells well: among
// the installed fonts Liberation Sans comes closest to the old sans-serif
// faces (its advances differ from theirs by a third of a pixel on average at
// 8 to 12 point), and DejaVu Sans to Verdana (within 2 % on the widths the
// old windows give for their Verdana captions).
void install_font_substitutions() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Symbol", {"DejaVu Sans", "DejaVu Serif"});
}

QString qtext(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

common::DecimalSeparator locale_decimal_separator() {
    const QList<uint> point = QLocale().decimalPoint().toUcs4();
    return point.isEmpty() ? U'.' : static_cast<common::DecimalSeparator>(point.front());
}

}  // namespace forms
