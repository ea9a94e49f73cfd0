#pragma once

// The heroine's 14 looks: 0 is her plain first look, 1..13 the costumes of the
// closet (13 being the last ending). Only what the hair and the rig need is a
// table here; the clothes are drawn per costume in heroine_outfits.cpp.

#include "tools/artkit/color.h"

namespace art::heroine {

inline constexpr int kLookCount = 14;

enum class BackHair { None, Nape, Shoulder, Long, Wavy, Curly };
enum class Bangs { Heavy, Neat, Swept, Parted, Airy };
enum class Tails { None, LowPony, HighPony, SidePony, TwinLow, TwinHigh, Bun, Chignon };
enum class HeadAcc {
    None,
    Hairpin,
    StarPin,
    FlowerClip,
    Cap,
    Kanzashi,
    Bows,
    BigFlower,
    Earmuffs,
    PearlPin,
    Tiara,
    Idol,
    Sunglasses,
    Veil
};

struct Look {
    const char* title;  // the closet's name of the look, for contact sheets
    artkit::Rgba hair;
    BackHair back;
    Bangs bangs;
    Tails tails;
    bool sideLocks;
    HeadAcc acc;
    artkit::Rgba accColor;
    bool glasses;
    // Her first, plain look: she stands a little bent, head forward, and her
    // hair has no shine.
    bool plain;
    // Rest pictures of the mouth and the cheeks (indices of the face sheet).
    int restMouth;
    int restBlush;
    // How far the legs swing in a step: long skirts keep the feet under the hem.
    double legSwing;
    // Long skirts sway instead of the legs.
    double skirtSway;
    // She carries a bouquet in both hands (her wedding look).
    bool bouquet = false;
};

const Look& lookOf(int costume);

// The eyes' colour, the same in every look.
inline constexpr artkit::Rgba kIrisTop = artkit::Rgba::hex(0x5a2436);
inline constexpr artkit::Rgba kIrisBottom = artkit::Rgba::hex(0xd9776e);
inline constexpr artkit::Rgba kSkin = artkit::Rgba::hex(0xffe6d6);
inline constexpr artkit::Rgba kSkinShade = artkit::Rgba::hex(0xf7c9b6);
inline constexpr artkit::Rgba kSkinLine = artkit::Rgba::hex(0xc98a78);

}  // namespace art::heroine
