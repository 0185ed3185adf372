#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>

#include "common/decimal_separator.h"
#include "common/palette.h"

namespace forms {

// Twips: 1440 per inch; pixels follow the screen's logical dpi (15 twips a
// pixel at 96 dpi).
double pixels_per_twip();
int twips_to_px(double twips);
QRect twips_rect(double left, double top, double width, double height);

// "Use the control's or window's own default" where a colour is asked for.
inline constexpr common::Colour kDefaultColour = 0xFFFFFFFEu;

// &H00BBGGRR values and system colours to Qt colours, in one place.
QColor to_qcolor(common::Colour c);
// The &H00BBGGRR value of a Qt colour.
common::Colour from_qcolor(const QColor& c);

struct FontSpec {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
QFont make_font(const FontSpec& description);

// Registers the fallbacks for the font families the windows name.
void install_font_substitutions();

QString qtext(std::string_view utf8);

// The locale's decimal separator as one whole character, for number texts.
common::DecimalSeparator locale_decimal_separator();

}  // namespace forms
