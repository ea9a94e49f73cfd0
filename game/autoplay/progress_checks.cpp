/*
 * Compares the stored values with those of the last check that passed. The ranges of coins and
 * hearts are tested first, then the moves of play-through and chapter, and the first failure is
 * returned as text.
 */
#include "game/autoplay/progress_checks.h"

#include "engine/core/value.h"
#include "game/app/counter_store.h"
#include "game/app/store_keys.h"

#include <fmt/format.h>

namespace glowup::autoplay {
namespace {

constexpr int kMaximumHearts = 5;

int storedInt(const engine::Value& store, std::string_view key, int fallback) {
    const engine::Value& value = store[key];
    return value.isNull() ? fallback : value.asInt();
}

}  // namespace

std::string ProgressChecks::check(const engine::Value& store) {
    const int coins = storedInt(store, CounterStore::keyFor(CounterStore::kCoins), 0);
    if (coins < 0) {
        return fmt::format("coins: {} coins, expected 0 or more", coins);
    }
    // No stored count reads as full hearts, so a fresh store passes.
    const int hearts = storedInt(store, keys::kLifeCount, kMaximumHearts);
    if (hearts < 0 || hearts > kMaximumHearts) {
        return fmt::format("hearts: {} hearts, expected 0 to {}", hearts, kMaximumHearts);
    }
    const int loop = storedInt(store, keys::kGameLoopCount, 0);
    const int chapter = storedInt(store, keys::kCurrentStoryNo, 0);
    if (started_ && loop != loop_) {
        if (loop != loop_ + 1) {
            return fmt::format("play-through: {} went from {} to {}, expected one more at a time",
                               keys::kGameLoopCount, loop_, loop);
        }
        // The new play-through's chapter becomes the one to compare with, so a drop from 11 to 1
        // passes here.
        chapter_ = chapter;
    }
    if (started_ && chapter < chapter_) {
        return fmt::format("chapter: {} went back from {} to {} within play-through {}",
                           keys::kCurrentStoryNo, chapter_, chapter, loop);
    }
    // Reached only when everything held; a failed check keeps the earlier values. The first check
    // has nothing to compare with and just records them.
    started_ = true;
    loop_ = loop;
    chapter_ = chapter;
    return {};
}

}  // namespace glowup::autoplay
