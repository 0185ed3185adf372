/*
 * Picks the old bitmap face for a font: six faces, three from tables and three scaled from the 12
 * point one, are searched plain and doubled for the largest em not above the requested pixel size.
 */
#include "forms/old_faces.h"

#include <cmath>

namespace forms {

extern const AdvanceTable kSansSerif8Advances;
extern const AdvanceTable kSansSerif10Advances;
extern const AdvanceTable kSansSerif12Advances;

namespace {

struct PlainFace {
    const AdvanceTable* advances;
    int em, cell, ascent;
};

// A larger face: the 12 point advances times em / 16, to the nearest pixel.
const AdvanceTable* scaled_twelve_point(int em) {
    static const auto scale = [](int to) {
        AdvanceTable t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = static_cast<unsigned char>(std::floor(kSansSerif12Advances[i] * to / 16.0 + 0.5));
        return t;
    };
    static const AdvanceTable em18 = scale(18), em24 = scale(24), em32 = scale(32);
    // Any em but 18 or 24 gets the 32 table.
    return em == 18 ? &em18 : em == 24 ? &em24 : &em32;
}

const std::array<PlainFace, 6>& sans_serif_faces() {
    static const std::array<PlainFace, 6> faces{{
        {&kSansSerif8Advances, 11, 13, 11},
        {&kSansSerif10Advances, 13, 16, 13},
        {&kSansSerif12Advances, 16, 20, 16},
        {scaled_twelve_point(18), 18, 24, 19},
        {scaled_twelve_point(24), 24, 29, 23},
        {scaled_twelve_point(32), 32, 37, 29},
    }};
    return faces;
}

}  // namespace

int OldFace::advance(char16_t code) const { return (static_cast<int>((*advances)[code - 32]) + (bold ? 1 : 0)) * scale; }

std::optional<OldFace> old_face(std::string_view family, double points, bool bold) {
    if (family != "MS Sans Serif" || !(points > 0 && points < 1e4)) return std::nullopt;
    // Example: 20 points is 26.67 pixels, so 27 is wanted. Em 24 fits plainly, but the doubled em
    // 13 gives 26, which is larger, so the doubled 10 point face wins. Below 11 pixels the first
    // face stays, plain.
    const long wanted = std::lround(points * 96.0 / 72.0);
    const auto& faces = sans_serif_faces();
    const PlainFace* best = &faces.front();
    int best_scale = 1;
    for (int scale : {1, 2})
        for (const PlainFace& f : faces)
            if (f.em * scale <= wanted && f.em * scale > best->em * best_scale) best = &f, best_scale = scale;
    return OldFace{best->advances, best->em * best_scale, best->cell * best_scale, best->ascent * best_scale, best_scale, bold};
}

}  // namespace forms
