#pragma once

// The heroine's skeleton: where her joints are in figure coordinates (design
// units, y up, feet on y = 0; she is about 300 tall and faces left), and the
// numbers of the pictures her face bones can show. The movements and the
// drawings both use these, so a pose and a picture always agree.

#include "tools/art/heroine_paint.h"

namespace art::heroine {

// Joint positions (the pivot each bone turns about).
inline constexpr Pt kRootPivot{0, 0};
inline constexpr Pt kBodyPivot{0, 116};
inline constexpr Pt kLegFrontPivot{-11, 100};
inline constexpr Pt kLegBackPivot{11, 100};
inline constexpr Pt kWaistPivot{0, 112};
inline constexpr Pt kNeckPivot{0, 183};
inline constexpr Pt kShoulderFront{-21, 170};
inline constexpr Pt kShoulderBack{21, 170};
inline constexpr Pt kElbowFront{-21, 138};
inline constexpr Pt kElbowBack{21, 138};
inline constexpr double kUpperArm = 32;
inline constexpr double kForearm = 32;
inline constexpr Pt kHandFront{-21, 106};
inline constexpr Pt kHandBack{21, 106};
inline constexpr Pt kHeadCentre{-3, 234};
inline constexpr Pt kEyesCentre{-4, 222};
inline constexpr Pt kEyeLeft{-22, 222};
inline constexpr Pt kEyeRight{14, 222};
inline constexpr Pt kMouthCentre{-7, 202};
inline constexpr Pt kTailLowPivot{30, 206};
inline constexpr Pt kTailHighPivot{24, 276};
inline constexpr Pt kTailSidePivot{-36, 206};
inline constexpr Pt kTwinFrontPivot{-46, 246};
inline constexpr Pt kTwinBackPivot{40, 246};

// Eye pictures ("eyes" bone).
enum Eye : int {
    kEyeOpen = 0,
    kEyeBlink,
    kEyeHappy,
    kEyeSurprised,
    kEyeSad,
    kEyeAngry,
    kEyeWink,
    kEyeSparkle,
    kEyeTeary,
    kEyeSleepy,
    kEyeShut,
    kEyeLookUp,
    kEyeHeart,
    kEyeLookDown,
    kEyeCount
};

// Brow pictures ("brows" bone; her brows hide under the bangs at rest and show
// over them only with strong feelings).
enum Brow : int { kBrowRaised = 0, kBrowWorried, kBrowAngry, kBrowCount };

// Mouth pictures ("mouth" bone).
enum Mouth : int {
    kMouthSmile = 0,
    kMouthOpen,
    kMouthO,
    kMouthFrown,
    kMouthWavy,
    kMouthPout,
    kMouthCat,
    kMouthYawn,
    kMouthFlat,
    kMouthLaugh,
    kMouthMunch,
    kMouthKiss,
    kMouthCount
};

// Cheek pictures ("blush" bone).
enum Blush : int { kBlushSoft = 0, kBlushStrong, kBlushFaint, kBlushCount };

// Effects around her head ("fx" bone; nothing shows at rest).
enum Fx : int {
    kFxSweat = 0,
    kFxAnger,
    kFxHearts,
    kFxSparkles,
    kFxExclaim,
    kFxQuestion,
    kFxNotes,
    kFxZzz,
    kFxGloom,
    kFxTears,
    kFxYawnTear,
    kFxBigHeart,
    kFxSteam,
    kFxShine,
    kFxCount
};

// Things she holds in her front hand ("prop" bone; nothing at rest).
enum Prop : int { kPropGame = 0, kPropSweets, kPropPlush, kPropBouquet, kPropCount };

}  // namespace art::heroine
