#pragma once
#include <optional>
#include <string_view>

#include "common/directivity.h"
#include "forms/form.h"

namespace suite {

struct Place {
    double left, top;
};

// The controls of a pattern window: both windows have the same set, each in
// its own places and with some captions of its own.
struct PatternLayout {
    Place text1, text2, command1, label5, label1, label6, label2, label4, label3, label8, label9, label7, label10;
    Place plus_one, zero, minus_one, label11, label16, label15;  // "+ 1", "0" and "- 1" on the pattern axis
    const char* zero_name;
    const char* minus_one_name;
    std::string_view label6_caption, label4_caption, label8_caption, label16_caption, example;
};

// A directivity window with a pattern graph (the circular and line
// calculators): the full dotted grid panel at (500, 500) with a middle axis
// and a left axis, the pattern as blue points at (500 + 64.4·θ, 2740 − 2240·r),
// and the results in Label3 (−3 dB), Label9 (−6 dB) and Label10 (DI).
// "Calcolo" runs the window's dircalc.
class PatternWindow : public forms::Form {
    Q_OBJECT
protected:
    PatternWindow(const forms::FormSpec& description, const PatternLayout& layout);

    virtual void dircalc() = 0;
    // Repaint: the grid panel and the axes, nothing else, without clearing.
    void Form_Paint() override;
    // Clears the drawing, then draws the grid panel and the axes.
    void clear_graph();
    // Plots the pattern, values above 1 on the top edge when `clip_above_one`,
    // and writes twice each angle as the full beamwidths and the DI. A missing
    // pattern or a point beyond the range of the surface's coordinates stops
    // it first: nothing is drawn and the labels keep their texts.
    void show_results(const std::optional<common::BeamPattern>& pattern, double di, bool clip_above_one);

private:
    void draw_frame();
};

}  // namespace suite
