#pragma once
#include <functional>
#include <optional>
#include <vector>

namespace common {

// Directivity index of a plane piston of area A m² at wavelength λ m:
// 10·log10(12.56·A/λ²) dB, 12.56 standing for 4π.
double aperture_directivity_index(double area_m2, double wavelength_m);

// Directivity index of a rectangular piston of width W cm and height H cm:
// 10·log10(12.56·(W/100)·(H/100)/λ²) dB, the product taken from the left.
double rectangle_directivity_index(double width_cm, double height_cm, double wavelength_m);

// Directivity index of a continuous line of length L m: 10·log10(2·L/λ) dB.
double line_directivity_index(double length_m, double wavelength_m);

// Relative pressure of a continuous line at θ degrees from its broadside:
// sin(u)/u with u = sin(θ·(3.14159/180))·((L·3.14159)/λ).
double continuous_line_pattern(double length_m, double wavelength_m, double theta_deg);

// Relative pressure of a circular piston of diameter D at wavelength λ as a
// function of θ, 0° to 180° from its axis: 2·J1(x)/x with
// x = ((D·3.14159)/λ)·sin((θ·3.14159)/180) inside J1, the rectangle-rule
// integral, and the same x grouped as ((D·3.14159)/λ)·sin(θ·(3.14159/180))
// as divisor. Near the axis the integral makes it slightly more than 1.
std::function<double(double theta_deg)> circular_piston_pattern(double diameter_m, double wavelength_m);

struct PatternPoint {
    double theta_deg, r;
};

// A pattern sampled at θ = 0.1° to 100° in steps of 0.1° (a stepped loop of
// 1000 angles), with the last angles at which it lies strictly inside the
// −3 dB window (0.68, 0.707) and the −6 dB window (0.48, 0.5); an angle the
// pattern never enters stays 0.
struct BeamPattern {
    std::vector<PatternPoint> points;
    double angle_3db = 0, angle_6db = 0;
};

// The sampled pattern, or nothing when a value of it is not finite.
std::optional<BeamPattern> sample_beam_pattern(const std::function<double(double theta_deg)>& pattern);

}  // namespace common
