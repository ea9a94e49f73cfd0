#pragma once

#include <cstdint>

namespace artkit {

// A colour with straight alpha, channels 0..1.
struct Rgba {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // From 0xRRGGBB.
    static constexpr Rgba hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0), -1..1.
    constexpr Rgba shade(double amount) const {
        const double t = amount < 0 ? -amount : amount;
        const double target = amount < 0 ? 0.0 : 1.0;
        return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
    }
};

// The game's pastel palette: soft, warm and legible on white.
namespace palette {
inline constexpr Rgba kInk = Rgba::hex(0x6d3c2c);  // text: warm brown
inline constexpr Rgba kPink = Rgba::hex(0xff8fb1);
inline constexpr Rgba kDeepPink = Rgba::hex(0xe8557f);
inline constexpr Rgba kBlush = Rgba::hex(0xffd6e2);
inline constexpr Rgba kCream = Rgba::hex(0xfff7f0);
inline constexpr Rgba kMint = Rgba::hex(0xa8e6cf);
inline constexpr Rgba kSky = Rgba::hex(0xa9d8ff);
inline constexpr Rgba kLemon = Rgba::hex(0xfff1a8);
inline constexpr Rgba kLavender = Rgba::hex(0xd7c4ff);
inline constexpr Rgba kPeach = Rgba::hex(0xffc9a8);
inline constexpr Rgba kWhite = Rgba::hex(0xffffff);
inline constexpr Rgba kGrey = Rgba::hex(0xb8b0b4);
inline constexpr Rgba kSkin = Rgba::hex(0xffe2d0);
}  // namespace palette

}  // namespace artkit
