#pragma once

#include <string>

// Names of the settings-store keys the game reads and writes. Families with an
// index ("show_story%d") are made by the functions below; the index is a plain
// decimal number.
namespace glowup::keys {

// Progress and story.
inline constexpr const char* kCurrentStoryNo = "current_story_no";
inline constexpr const char* kCurrentCostume = "current_costume";
inline constexpr const char* kExp = "exp";
inline constexpr const char* kExpGeek = "exp_geek";
inline constexpr const char* kExpReal = "exp_real";
inline constexpr const char* kExpMojo = "exp_mojo";
inline constexpr const char* kGameLoopCount = "game_loop_count";
inline constexpr const char* kTutorialEnd = "tutorial_end";
inline constexpr const char* kShowOpening = "show_opening";
inline constexpr const char* kShowOpeningTalk = "show_opening_talk";
inline constexpr const char* kShowClearDialog = "show_clear_dialog";
inline constexpr const char* kCostumeTutorialEnd = "costume_tutorial_end";

// Hearts.
inline constexpr const char* kLifeCount = "life_count";
inline constexpr const char* kLifeCountdownSec = "life_countdown_sec";
inline constexpr const char* kNotLifeShowMovie = "not_life_show_movie";
// Epoch seconds, stored and read as 64-bit integers (getInt64/setInt64):
// a clock past January 2038 does not fit an int. Older files with 32-bit
// values read the same.
inline constexpr const char* kBackgroundTime = "background_time";
inline constexpr const char* kWillEnterForeground = "will_enter_foreground";
inline constexpr const char* kNoticeOn = "notice_on";

// Tap and item counters.
inline constexpr const char* kGeekTapCount = "geek_tap_count";
inline constexpr const char* kRealTapCount = "real_tap_count";
inline constexpr const char* kMojoTapCount = "mojo_tap_count";
inline constexpr const char* kRichTapCount = "rich_tap_count";
inline constexpr const char* kOilTapCount = "oil_tap_count";
inline constexpr const char* kHeroineTapCount = "heroine_tap_count";
// Epoch seconds, 64-bit like kBackgroundTime.
inline constexpr const char* kHeroineTapTime = "heroine_tap_time";
inline constexpr const char* kSukiyakiEatCount = "sukiyaki_eat_count";
inline constexpr const char* kGameForCount = "game_for_count";
inline constexpr const char* kDollForCount = "doll_for_count";
inline constexpr const char* kSweetsForCount = "sweets_for_count";

// Inventory and unlocks.
inline constexpr const char* kGetRewardCoin = "get_reward_coin";
inline constexpr const char* kShowOpDialog = "show_op_dialog";
inline constexpr const char* kShowTutorialDialog = "show_tutorial_dialog";

// Sound.
inline constexpr const char* kBgmOn = "bgm_on";
inline constexpr const char* kSeOn = "se_on";
inline constexpr const char* kPlayBgmId = "play_bgm_id";
inline constexpr const char* kBeforeBgmId = "before_bgm_id";

// Dialog bookkeeping.
inline constexpr const char* kIsReview = "is_review";
inline constexpr const char* kShowReviewDialog = "show_review_dialog";
inline constexpr const char* kMovieShowCount = "movie_show_count";

// Launch bookkeeping.
inline constexpr const char* kLaunchingCount = "launching_count";
inline constexpr const char* kDidFinishLaunching = "did_finish_launching";
inline constexpr const char* kStatusFlag = "status_flag";
inline constexpr const char* kShowEnemyCount = "show_enemy_count";

inline std::string showStory(int chapter) {
    return "show_story" + std::to_string(chapter);
}
inline std::string itemCount(int item) {
    return "item_count" + std::to_string(item);
}
inline std::string getCostume(int costume) {
    return "get_costume" + std::to_string(costume);
}
inline std::string showCostumeDialog(int costume) {
    return "show_costume_dialog" + std::to_string(costume);
}
inline std::string getIllust(int illust) {
    return "get_illust" + std::to_string(illust);
}
inline std::string showIllustDialog(int illust) {
    return "show_illust_dialog" + std::to_string(illust);
}
inline std::string showGalleryDialog(int chapter) {
    return "show_gallery_dialog" + std::to_string(chapter);
}
inline std::string helpOpenLine(int row) {
    return "help_open_line" + std::to_string(row);
}
// The last engine handle of a sound effect is kept under its id.
inline std::string effectHandle(int soundId) {
    return std::to_string(soundId);
}

// The saved progress could not be read at a launch (both store files were
// damaged and kept aside) and the player has not been told yet
// (StoreNotices).
inline constexpr const char* kStoreDamageNotice = "store_damage_notice";

}  // namespace glowup::keys
