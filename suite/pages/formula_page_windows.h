/*
 * Lists the eleven formula-page windows. Each entry holds the name the window is registered and
 * opened under, its caption and the function that writes its picture. The selector's buttons and
 * the page registration both walk this table by index.
 */
#pragma once
#include <array>
#include <string_view>

#include "pictures/formula_pages/formula_pages.h"

namespace suite {

// A formula page window: its name, its caption and the contents of its
// picture.
struct FormulaPage {
    // Kept as a plain pointer to a literal, so buttons can hold it for as long as the program
    // runs.
    const char* name;
    std::string_view caption;
    pictures::PageContents write;
};

// Order matters: the selector pairs entry i with its i-th caption and its i-th button.
inline constexpr std::array<FormulaPage, 11> kFormulaPages{{
    {"Form19", "Equazioni del sonar", pictures::sonar_equations},
    {"Form20", "Calcolo del TS dei bersagli di confronto", pictures::reference_target_strength},
    {"Form21", "Calcolo del DT", pictures::detection_threshold},
    {"Form22", "Algoritmi per il calcolo delle direttività di basi rettilinee", pictures::straight_base_directivity},
    {"Form23", "Algoritmi di calcolo direttività basi circolari", pictures::circular_base_directivity},
    {"Form24", "Algoritmi generali per il sonar", pictures::general_sonar_algorithms},
    {"Form25", "Algoritmi per il calcolo delle funzioni di correlazione principali", pictures::principal_correlation},
    {"Form26", "Algoritmi per il calcolo delle funzioni di correlazione analogica", pictures::analog_correlation},
    {"Form27", "Algoritmi di calcolo per le funzioni di correlazione digitale", pictures::digital_correlation},
    {"Form28", "Algoritmi di calcolo di funzioni di correlazione particolari", pictures::particular_correlation},
    {"Form29", "Algoritmi per il calcolo del coefficiente di correlazione", pictures::correlation_coefficient},
}};

}  // namespace suite
