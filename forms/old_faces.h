#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace forms {

// The old toolkit drew "MS Sans Serif" with a bitmap font of six faces (8, 10,
// 12, 14, 18 and 24 point at 96 dpi), each with whole-pixel advances. A
// requested size was drawn with the largest face whose em fits in it, or that
// face doubled; bold was made by smearing the plain face one pixel to the
// right, so every character of a bold text is one pixel wider and the text as
// a whole one pixel more (the overhang). Captions were written for these
// widths: their runs of blanks put marks under lines and items on lines of
// their own, so our layout uses them too.
//
// The 8, 10 and 12 point faces are the classic tables. The three larger faces
// are the 12 point face scaled by the ratio of the ems, each advance rounded
// to a whole pixel as a bitmap face has it; the widths the old windows give
// for texts in them agree within a few per cent.

// Advances of the characters 32 to 255, in pixels at 96 dpi.
using AdvanceTable = std::array<unsigned char, 224>;

struct OldFace {
    const AdvanceTable* advances;  // of the plain face, before doubling and smearing
    int em;                        // pixels at 96 dpi, doubled faces included
    int cell;                      // the line height
    int ascent;
    int scale;  // 1, or 2 for a doubled face
    bool bold;  // smeared: each advance one pixel (times the scale) wider

    // The advance of a character of code 32 to 255 as the old layout placed it.
    int advance(char16_t code) const;
    // The extra width of a whole text: the smear's last pixel.
    int overhang() const { return bold ? scale : 0; }
};

// The face the old toolkit drew a font with, or nothing for a family that was
// not a bitmap font (it scaled with its outlines, as ours do).
std::optional<OldFace> old_face(std::string_view family, double points, bool bold);

}  // namespace forms
