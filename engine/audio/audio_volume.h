#pragma once

#include <cmath>

namespace engine::audio_detail {

// A volume or gain in 0..1; NaN reads as 0, infinities clamp.
inline float clampUnit(float value) {
    if (!(value > 0.0f)) {
        return 0.0f;
    }
    return value < 1.0f ? value : 1.0f;
}

// A pan in -1..1; NaN reads as centre.
inline float clampPan(float value) {
    if (std::isnan(value)) {
        return 0.0f;
    }
    return value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
}

// Handles stay below 2^31 and never 0: the id after `id`.
inline unsigned nextHandleId(unsigned id) {
    return id >= 0x7fffffffu ? 1u : id + 1u;
}

}  // namespace engine::audio_detail
