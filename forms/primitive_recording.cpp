/*
 * Appends primitives to one vector. A text's characters go to a side list keyed by the index its
 * primitive is about to take, so the keys stay ascending.
 */
#include "forms/primitive_recording.h"

#include <algorithm>

namespace forms {

void PrimitiveRecorder::set_on(bool on) {
    on_ = on;
    if (!on) forget();
}

void PrimitiveRecorder::add_text(float x, float y, common::Colour rgb, const QString& text) {
    texts_.emplace_back(recorded_.size(), text);
    add(Primitive::Kind::Text, x, y, 0, 0, rgb);
}

QString PrimitiveRecorder::text_at(std::size_t index) const {
    // The binary search relies on that ascending order. An index with no text entry yields an
    // empty string.
    const auto at = std::lower_bound(texts_.begin(), texts_.end(), index,
                                     [](const auto& text, std::size_t i) { return text.first < i; });
    return at != texts_.end() && at->first == index ? at->second : QString();
}

void PrimitiveRecorder::forget() {
    recorded_.clear();
    texts_.clear();
}

}  // namespace forms
