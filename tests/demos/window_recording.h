#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "forms/windows.h"

// What a demonstrator's window has drawn since its last clear or mark.
inline const forms::Recording& recording_of(const std::string& form) {
    return forms::find_window(form)->canvas().recorded();
}

inline std::vector<forms::Primitive> circles_of(const std::string& form) {
    std::vector<forms::Primitive> circles;
    for (const forms::Primitive& p : recording_of(form))
        if (p.kind == forms::Primitive::Kind::Circle) circles.push_back(p);
    return circles;
}

// Whether every coordinate it was given is finite.
inline bool drawn_at_finite_places(const std::string& form) {
    for (const forms::Primitive& p : recording_of(form))
        if (!(std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c) && std::isfinite(p.d))) return false;
    return true;
}
