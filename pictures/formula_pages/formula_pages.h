#pragma once
#include <QImage>

#include "pictures/formula_pages/page_writer.h"

namespace pictures {

// The contents of each formula page.
void sonar_equations(PageWriter& page);
void reference_target_strength(PageWriter& page);
void detection_threshold(PageWriter& page);
void straight_base_directivity(PageWriter& page);
void circular_base_directivity(PageWriter& page);
void general_sonar_algorithms(PageWriter& page);
void principal_correlation(PageWriter& page);
void analog_correlation(PageWriter& page);
void digital_correlation(PageWriter& page);
void particular_correlation(PageWriter& page);
void correlation_coefficient(PageWriter& page);

// "λ = c / f" with the sound speed and the frequency it stands for, as
// several pages define it.
void define_wavelength(PageWriter& page);

// What a page says, written on a page writer.
using PageContents = void (*)(PageWriter&);

// The page written at the largest scale at which it fits its picture,
// whatever the fonts at hand: short pages in larger type, long ones in
// smaller.
inline constexpr double kSmallestPageScale = 0.6, kLargestPageScale = 1.25;
PageWriter fitted_page(PageContents contents);
// The page's 800 x 600 picture.
QImage formula_page_picture(PageContents contents);

}  // namespace pictures
