#pragma once
#include <QImage>
#include <array>
#include <string_view>

#include "suite/pages/page_writer.h"

namespace suite {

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

// A formula page window: its name, its caption and its contents.
struct FormulaPage {
    const char* name;
    std::string_view caption;
    void (*write)(PageWriter&);
};

inline constexpr std::array<FormulaPage, 11> kFormulaPages{{
    {"Form19", "Equazioni del sonar", sonar_equations},
    {"Form20", "Calcolo del TS dei bersagli di confronto", reference_target_strength},
    {"Form21", "Calcolo del DT", detection_threshold},
    {"Form22", "Algoritmi per il calcolo delle direttività di basi rettilinee", straight_base_directivity},
    {"Form23", "Algoritmi di calcolo direttività basi circolari", circular_base_directivity},
    {"Form24", "Algoritmi generali per il sonar", general_sonar_algorithms},
    {"Form25", "Algoritmi per il calcolo delle funzioni di correlazione principali", principal_correlation},
    {"Form26", "Algoritmi per il calcolo delle funzioni di correlazione analogica", analog_correlation},
    {"Form27", "Algoritmi di calcolo per le funzioni di correlazione digitale", digital_correlation},
    {"Form28", "Algoritmi di calcolo di funzioni di correlazione particolari", particular_correlation},
    {"Form29", "Algoritmi per il calcolo del coefficiente di correlazione", correlation_coefficient},
}};

// The page written at the largest scale at which it fits its picture,
// whatever the fonts at hand: short pages in larger type, long ones in
// smaller.
inline constexpr double kSmallestPageScale = 0.6, kLargestPageScale = 1.25;
PageWriter fitted_page(const FormulaPage& page);
// The page's 800 x 600 picture.
QImage formula_page_picture(const FormulaPage& page);

}  // namespace suite
