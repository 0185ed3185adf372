/*
 * Builds the correlation processes as constant tables. Each process pairs a set-up (box captions,
 * picture, axis caption), a read that maps entry boxes to CorrelationValues members, and a curve.
 * Processes whose boxes match share set-ups and reads by reference. The two lists give the
 * workbench eight items and the suite five, keyed by list text.
 */
#include "correlation/processes.h"

namespace correlation {
namespace {

using V = common::CorrelationValues;
using common::CorrelationCurve;

// Only the first three captions name real inputs; datiANALF reads just those three boxes.
constexpr SetUp predANALF{{"F  (Hz)", "F.scala(microS.)", "tc (microS.)", "Dato4", "Dato5", "Dato6", "Dato7"}, Diagram::Time, ">t"};
// Empty captions blank boxes 5 to 7.
constexpr SetUp predANALF1F2{{"F1  (Hz)", "F2  (Hz)", "F.scala(microS.)", "tc (microS.)", "", "", ""}, Diagram::Time, ">t"};
constexpr SetUp predANALFbd{{"F  (Hz)", "Fondo scala (a°)", "BRQ  (b°)", "Base d(mt)", "Dato5", "Dato6", "Dato7"}, Diagram::Bearing, ">a°"};
constexpr SetUp predANALF1F2bd{{"F1  (Hz)", "F2  (Hz)", "Fondo scala (a°)", "BRQ  (b°)", "Base d(mt)", "Dato6", "Dato7"}, Diagram::Bearing, ">a°"};
constexpr SetUp predDIGF1F2{{"F1  (Hz)", "F2  (Hz)", "F.scala(microS.)", "tc (microS.)", "Dato5", "Dato6", "Dato7"}, Diagram::Time, ">t"};
// This is the only set-up whose read fills all seven boxes.
constexpr SetUp predDIGsnrc{{"F1  (Hz)", "F2  (Hz)", "F.scala(microS.)", "tc (microS.)", "s/n ingresso (db)", "rc(Sec.)", "Fattore scala y"}, Diagram::Time, ">t"};
// The digital low-pass and quadrature processes show the same captions as the analog low-pass and
// digital band set-ups.
constexpr const SetUp& predDIGF = predANALF;
constexpr const SetUp& predDIGHC = predDIGF1F2;
// The suite's bearing item names its angles otherwise; it sets four captions.
constexpr SetUp predANALFbd_suite{{"F  (Hz)", "Fondo scala (X°)", "BRQ  (a°)", "Base d(mt)"}, Diagram::Bearing, ">a°"};

// Array entries left unlisted are null member pointers, and command2_click skips a box whose entry
// is null.
constexpr Read datiANALF{{&V::frequenza, &V::fondoscala, &V::ritardo}};
constexpr Read datiANALF1F2{{&V::frequenza1, &V::frequenza2, &V::fondoscala, &V::ritardo}};
constexpr Read datiANALFbd{{&V::frequenza, &V::fondoscalaangolo, &V::brq, &V::base}};
constexpr Read datiANALF1F2bd{{&V::frequenza1, &V::frequenza2, &V::fondoscalaangolo, &V::brq, &V::base}};
constexpr Read datiDIGsnrc{{&V::frequenza1, &V::frequenza2, &V::fondoscala, &V::ritardo, &V::snringresso,
                            &V::costantetempo, &V::scalay}};
// These digital reads alias the analog reads that cover the same boxes.
constexpr const Read& datiDIGF = datiANALF;
constexpr const Read& datiDIGF1F2 = datiANALF1F2;
constexpr const Read& datiDIGHC = datiANALF1F2;

constexpr Process kANALF{predANALF, datiANALF, CorrelationCurve::AnalogLowPass};
constexpr Process kANALF1F2{predANALF1F2, datiANALF1F2, CorrelationCurve::AnalogBand};
constexpr Process kANALFbd{predANALFbd, datiANALFbd, CorrelationCurve::AnalogLowPassBearing};
constexpr Process kANALF1F2bd{predANALF1F2bd, datiANALF1F2bd, CorrelationCurve::AnalogBandBearing};
constexpr Process kDIGF{predDIGF, datiDIGF, CorrelationCurve::ClippedLowPass};
constexpr Process kDIGF1F2{predDIGF1F2, datiDIGF1F2, CorrelationCurve::ClippedBand};
constexpr Process kDIGsnrc{predDIGsnrc, datiDIGsnrc, CorrelationCurve::ClippedBandNoisy};
constexpr Process kDIGHC{predDIGHC, datiDIGHC, CorrelationCurve::ClippedBandQuadrature};
// Uses the suite's captions with the workbench bearing read and curve.
constexpr Process kANALFad_suite{predANALFbd_suite, datiANALFbd, CorrelationCurve::AnalogLowPassBearing};

}  // namespace

// Row texts must equal the list items exactly, because chosen_process selects by exact text and
// item_texts builds the list from these same strings.
const std::array<ProcessRow, 8> kWorkbenchProcesses{{
    {"ANAL. C = f(F,tc)", &kANALF},
    {"ANAL. C = f(F1,F2,tc)", &kANALF1F2},
    {"ANAL. C = f(F,b°,d)", &kANALFbd},
    {"ANAL. C = f(F1,F2,b°,d)", &kANALF1F2bd},
    {"DIG. C = f(F,tc)", &kDIGF},
    {"DIG. C = f(F1,F2,tc)", &kDIGF1F2},
    {"DIG. C = f(F1,F2,tc,s/n,rc)", &kDIGsnrc},
    {"DIG. HC = f(F1,F2,tc)", &kDIGHC},
}};

const std::array<ProcessRow, 5> kSuiteProcesses{{
    {"ANAL. C = f(F,tc)", &kANALF},
    {"ANAL. C = f(F1,F2,tc)", &kANALF1F2},
    {"ANAL. C = f(F,a°,d)", &kANALFad_suite},
    {"DIG. C = f(F,tc)", &kDIGF},
    {"DIG. C = f(F1,F2,tc)", &kDIGF1F2},
}};

}  // namespace correlation
