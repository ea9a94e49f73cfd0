#pragma once

namespace glowup {

// The ids the game asks Sounds for, keys of "sounds.plist". Music and effects
// share one id space. Story data names its own ids as plain numbers; these
// are the ones the code plays.
namespace sound_id {

// Music.
inline constexpr int kShopMusic = 1;     // coin shop, gallery, replay shop
inline constexpr int kStoryMusic = 2;    // prologue talk and the tutorial story
inline constexpr int kHomeMusic = 3;     // home, and every screen without music of its own
inline constexpr int kChapterMusic = 4;  // the stories of chapters 2 to 10
inline constexpr int kEndingMusic = 5;   // the prologue screen and the ending chapters' stories
inline constexpr int kOutingMusic = 6;
inline constexpr int kClosetMusic = 7;  // closet and replay closet

// Effects.
inline constexpr int kExp = 20;     // experience from a passer-by
inline constexpr int kCoins = 21;   // coins gained, an item used
inline constexpr int kButton = 22;  // a button press that is accepted
inline constexpr int kPage = 23;    // paging and tab switches
inline constexpr int kTap = 24;     // the hidden spot, the video button, an item's reaction
inline constexpr int kBlip = 25;    // a quantity step, a video not ready
inline constexpr int kClose = 26;   // a dialog closed or cancelled
inline constexpr int kWrong = 27;   // a button press that is refused
inline constexpr int kHeart = 28;   // a heart spent
inline constexpr int kGet = 29;     // a reward redeemed, an item bought
inline constexpr int kDress = 30;   // a costume changed
inline constexpr int kEvolve = 31;  // the evolution

}  // namespace sound_id
}  // namespace glowup
