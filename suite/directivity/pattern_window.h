#pragma once
#include <optional>
#include <vector>

#include "common/directivity.h"
#include "forms/form.h"

namespace suite {

// A directivity window with a pattern graph (the circular and line
// calculators): the full dotted grid panel at (500, 500) with a middle axis
// and a left axis, the pattern as blue points at (500 + 64.4·θ, 2740 − 2240·r),
// and the results in Label3 (−3 dB), Label9 (−6 dB) and Label10 (DI).
// "Calcolo" runs the window's dircalc.
class PatternWindow : public forms::Form {
    Q_OBJECT
protected:
    PatternWindow(const forms::FormSpec& description, const std::vector<forms::ControlSpec>& controls);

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
