/*
 * Holds a fixed table of head looks, one row per costume, and hands out a row by its number. The
 * drawing code reads the hair colour, the styles and the accessory from that row, so a look is
 * changed here without touching any drawing. Rows are filled by position: their order is the
 * costume numbering, and the values in a row must follow the order of the fields in Look.
 */
#include "tools/art/heroine_look.h"

#include <array>
#include <cassert>

namespace art::heroine {
namespace {

using artkit::Rgba;

// Hair colours used by more than one row; a look with a colour of its own writes it in its row.
constexpr Rgba kDarkBrown = Rgba::hex(0x4a3530);
constexpr Rgba kBrown = Rgba::hex(0x5e4035);
constexpr Rgba kChestnut = Rgba::hex(0x6e4a3a);

// Mouth pictures: 0 smile, 8 plain line. Cheeks: 0 soft, 2 faint.
const std::array<Look, kLookCount> kLooks = {{
    {"じみ子ジャージ", kDarkBrown, BackHair::Nape, Bangs::Heavy, Tails::LowPony, false, HeadAcc::None,
     Rgba::hex(0x000000), true, true, 8, 2, 1.0, 0.3},
    {"きちんと制服", kDarkBrown, BackHair::Shoulder, Bangs::Neat, Tails::None, true, HeadAcc::Hairpin,
     Rgba::hex(0xff8fb1), false, false, 0, 0, 1.0, 1.0},
    {"デニムカジュアル", kBrown, BackHair::Long, Bangs::Swept, Tails::None, true, HeadAcc::StarPin,
     Rgba::hex(0xffd45e), false, false, 0, 0, 1.0, 0.3},
    {"花柄ワンピース", kChestnut, BackHair::Wavy, Bangs::Airy, Tails::None, true, HeadAcc::FlowerClip,
     Rgba::hex(0xff9fbf), false, false, 0, 0, 1.0, 1.0},
    {"スポーティガール", kBrown, BackHair::Nape, Bangs::Swept, Tails::HighPony, false, HeadAcc::Cap,
     Rgba::hex(0x5cc9b0), false, false, 0, 0, 1.0, 0.3},
    {"金魚のゆかた", kDarkBrown, BackHair::None, Bangs::Airy, Tails::Bun, true, HeadAcc::Kanzashi,
     Rgba::hex(0xf0504a), false, false, 0, 0, 0.35, 0.5},
    {"ゆめかわロリータ", Rgba::hex(0x8c5f52), BackHair::Nape, Bangs::Neat, Tails::TwinLow, false,
     HeadAcc::Bows, Rgba::hex(0xff9cc6), false, false, 0, 0, 0.9, 1.0},
    {"ギャルコーデ", Rgba::hex(0xcf9a66), BackHair::Wavy, Bangs::Parted, Tails::None, true,
     HeadAcc::BigFlower, Rgba::hex(0xff5fa2), false, false, 0, 0, 1.0, 1.0},
    {"もこもこ冬コート", kBrown, BackHair::Long, Bangs::Neat, Tails::None, true, HeadAcc::Earmuffs,
     Rgba::hex(0xff9ab8), false, false, 0, 0, 1.0, 0.6},
    {"パーティードレス", Rgba::hex(0x3e2a2c), BackHair::None, Bangs::Parted, Tails::Chignon, true,
     HeadAcc::PearlPin, Rgba::hex(0xfdf6ee), false, false, 0, 0, 1.0, 1.0},
    {"プリンセスドレス", kChestnut, BackHair::Curly, Bangs::Swept, Tails::None, true, HeadAcc::Tiara,
     Rgba::hex(0xffd45e), false, false, 0, 0, 0.35, 0.6},
    {"アイドルステージ", kBrown, BackHair::Nape, Bangs::Airy, Tails::TwinHigh, true, HeadAcc::Idol,
     Rgba::hex(0xff6fae), false, false, 0, 0, 1.0, 1.0},
    {"セレブ女優ドレス", Rgba::hex(0x6e2c2a), BackHair::Wavy, Bangs::Parted, Tails::None, true,
     HeadAcc::Sunglasses, Rgba::hex(0x2a2430), false, false, 0, 0, 0.35, 0.6},
    {"ウエディングドレス", kBrown, BackHair::Long, Bangs::Swept, Tails::None, true, HeadAcc::Veil,
     Rgba::hex(0xffffff), false, false, 0, 0, 0.35, 0.6, true},
}};

}  // namespace

// Valid numbers run from 0 to kLookCount - 1. The assert disappears when NDEBUG is defined, so
// callers must keep to that range themselves. The reference points into the table itself, so it
// stays usable and nothing needs freeing.
const Look& lookOf(int costume) {
    assert(costume >= 0 && costume < kLookCount);
    return kLooks[static_cast<std::size_t>(costume)];
}

}  // namespace art::heroine
