/*
 * Computes eased progress with one formula per curve and looks curves up by their name in data.
 * Both functions are stateless, and `t` is not clamped, so callers keep it within 0..1.
 */
#include "engine/action/easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

float applyEasing(Easing easing, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::SineIn:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Easing::SineOut:
            return std::sin(t * kPi / 2.0f);
        case Easing::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Easing::QuadIn:
            return t * t;
        case Easing::QuadOut:
            return t * (2.0f - t);
        case Easing::QuadInOut:
            // Both halves meet at t = 0.5: 2 * 0.25 and -1 + 3 * 0.5 each give 0.5.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Easing::CubicInOut:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * (t - 1.0f) * (t - 1.0f) * (t - 1.0f);
        // Runs past 1 before settling: t = 0.5 gives about 1.088, so users of the result must cope
        // with values above 1.
        case Easing::BackOut: {
            constexpr float kOvershoot = 1.70158f;
            const float u = t - 1.0f;
            return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
        }
    }
    // Reached only by a value outside the enum, which is then treated as linear.
    return t;
}

// The match is exact, including case; `out` is left as it was when the name is unknown.
bool parseEasing(std::string_view name, Easing& out) {
    static constexpr std::array<std::pair<std::string_view, Easing>, 9> kNames{{
        {"linear", Easing::Linear},
        {"sineIn", Easing::SineIn},
        {"sineOut", Easing::SineOut},
        {"sineInOut", Easing::SineInOut},
        {"quadIn", Easing::QuadIn},
        {"quadOut", Easing::QuadOut},
        {"quadInOut", Easing::QuadInOut},
        {"cubicInOut", Easing::CubicInOut},
        {"backOut", Easing::BackOut},
    }};
    for (const auto& [text, value] : kNames) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace engine
