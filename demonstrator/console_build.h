#pragma once

namespace demonstrator {

// How a build of the console shows the detection threshold of `VScroll2` on
// the bars through `Shape1`.
enum class Threshold {
    Mask,         // an olive mask from the threshold down to the bars' base
    MarkerBar,    // a thin olive bar at the threshold's height, over the bars
    BlackMask,    // a black mask, as Mask
    OutlineMask,  // the mask's outline only; the bars inside stay visible
    None,         // no threshold control at all
};

// What tells the console's builds apart: the full console chooses its target
// bearing from a list; the reduced ones have their target fixed at 75°, show
// its beam output in `Label14` and lay out a smaller panel.
struct ConsoleBuild {
    bool reduced;
    Threshold threshold;
};

inline constexpr ConsoleBuild kNeptira{false, Threshold::Mask};
inline constexpr ConsoleBuild kNeptiraB{true, Threshold::MarkerBar};
inline constexpr ConsoleBuild kNeptiraC{true, Threshold::BlackMask};
inline constexpr ConsoleBuild kNeptiraD{true, Threshold::OutlineMask};
inline constexpr ConsoleBuild kVavodera{true, Threshold::None};

}  // namespace demonstrator
