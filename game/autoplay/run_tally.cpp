#include "game/autoplay/run_tally.h"

#include "engine/core/value.h"
#include "game/app/game_manager.h"
#include "game/app/store_keys.h"
#include "game/autoplay/autoplay_run.h"
#include "game/autoplay/screen_view.h"

#include <string_view>

namespace glowup::autoplay {
namespace {

// The endings, by the chapter each one is.
struct Ending {
    int chapter;
    const char* name;
};
constexpr Ending kEndings[] = {{11, "idol"}, {12, "actress"}, {13, "bride"}};

// The counters of talks to each kind of passer-by.
constexpr const char* kTalkKeys[] = {keys::kGeekTapCount, keys::kRealTapCount, keys::kMojoTapCount,
                                     keys::kRichTapCount, keys::kOilTapCount};
// The counters of each use of an item.
constexpr const char* kUseKeys[] = {keys::kGameForCount, keys::kSweetsForCount, keys::kDollForCount,
                                    keys::kSukiyakiEatCount};
constexpr std::string_view kItemCountPrefix = "item_count";

// How much a counter grew from `before` to `now` (0 when it did not), and
// `before` becomes `now`.
int grown(int& before, int now) {
    const int by = now - before;
    before = now;
    return by > 0 ? by : 0;
}

}  // namespace

void RunTally::note(const ScreenView& view) {
    const engine::Value& store = view.store;
    const int sceneId = view.stateInt("sceneId");
    const int chapter = store[keys::kCurrentStoryNo].asInt();
    const int costume = store[keys::kCurrentCostume].asInt();
    const int loop = store[keys::kGameLoopCount].asInt();
    for (const Ending& ending : kEndings) {
        if (chapter == ending.chapter) {
            summary_.route = ending.name;
        }
    }
    const bool first = !started_;
    started_ = true;
    if (!first) {
        if (chapter > chapter_) {
            ++summary_.chapters;
        }
        if (sceneId == scene_id::kOuting && sceneId_ != scene_id::kOuting) {
            ++summary_.outings;
        }
        // A new play-through puts her back in her first clothes; she wore nothing new.
        if (costume != costume_ && loop == loop_) {
            ++summary_.costumesWorn;
        }
    }
    sceneId_ = sceneId;
    chapter_ = chapter;
    costume_ = costume;
    loop_ = loop;

    int talks = 0;
    for (std::size_t i = 0; i < kTalkCounters; ++i) {
        talks += grown(talks_[i], store[kTalkKeys[i]].asInt());
    }
    int uses = 0;
    for (std::size_t i = 0; i < kUseCounters; ++i) {
        uses += grown(uses_[i], store[kUseKeys[i]].asInt());
    }
    int bought = 0;
    if (store.isMap()) {
        for (const auto& [key, value] : store.asMap()) {
            if (std::string_view(key).starts_with(kItemCountPrefix)) {
                bought += grown(items_.try_emplace(key, 0).first->second, value.asInt());
            }
        }
    }
    const int videos = grown(videos_, store[keys::kMovieShowCount].asInt());
    // The first look only learns where the counters stand.
    if (!first) {
        summary_.talks += talks;
        summary_.itemsUsed += uses;
        summary_.itemsBought += bought;
        summary_.videosWatched += videos;
    }
}

}  // namespace glowup::autoplay
