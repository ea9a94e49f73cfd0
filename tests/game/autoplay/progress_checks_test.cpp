/*
 * Feeds sequences of saved values to the progress checks and looks at the first complaint. Some
 * rules compare a store with the one before it, so each case gets a checker of its own and hands
 * it the stores in order. The chapter may drop only when the play-through count has gone up by
 * one. A complaint has to begin with the name of the rule that was broken.
 */
#include "game/autoplay/progress_checks.h"

#include "engine/core/value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cases fill this by position, so the order of the fields matters: {10, 0, 2, 0} is 10 coins,
// no hearts, chapter 2, loop 0.
struct Stored {
    int coins = 0;
    int hearts = 5;
    int chapter = 1;
    int loop = 0;
};

// Writes all four keys even when a number is 0, so these stores have no missing keys; the empty
// store has a test of its own below.
engine::Value storeOf(const Stored& s) {
    engine::Value store{engine::ValueMap{}};
    store.set("counter.game_money", s.coins);
    store.set("life_count", s.hearts);
    store.set("current_story_no", s.chapter);
    store.set("game_loop_count", s.loop);
    return store;
}

TEST(ProgressChecksTest, EachCheckHoldsOrNamesWhatFailed) {
    struct Case {
        const char* name;
        std::vector<Stored> steps;
        // The check named by the last step's failure; "" when everything held.
        std::string failed;
    };
    // From {0, 5, 13, 0} to {0, 5, 2, 1} the chapter falls from 13 to 2, which is accepted because
    // the loop goes from 0 to 1. The next step, 2 to 1 with the loop still at 1, is refused.
    const std::vector<Case> cases = {
        {"a plain play", {{0, 5, 1, 0}, {50, 4, 1, 0}, {10, 0, 2, 0}, {10, 5, 3, 0}}, ""},
        {"coins below zero", {{10, 5, 1, 0}, {-1, 5, 1, 0}}, "coins"},
        {"a sixth heart", {{0, 5, 1, 0}, {0, 6, 1, 0}}, "hearts"},
        {"hearts below zero", {{0, 0, 1, 0}, {0, -1, 1, 0}}, "hearts"},
        {"the chapter goes back", {{0, 5, 4, 0}, {0, 5, 3, 0}}, "chapter"},
        {"a new play-through starts at chapter 1", {{0, 5, 13, 0}, {0, 5, 1, 1}, {0, 5, 2, 1}}, ""},
        {"then it may not go back again", {{0, 5, 13, 0}, {0, 5, 2, 1}, {0, 5, 1, 1}}, "chapter"},
        {"play-throughs one at a time", {{0, 5, 13, 0}, {0, 5, 1, 2}}, "play-through"},
        {"no play-through undone", {{0, 5, 3, 1}, {0, 5, 3, 0}}, "play-through"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glowup::autoplay::ProgressChecks checks;
        std::string failure;
        for (const Stored& step : c.steps) {
            failure = checks.check(storeOf(step));
            // Stopping here keeps the first complaint; another step would overwrite it.
            if (!failure.empty()) {
                break;
            }
        }
        if (c.failed.empty()) {
            EXPECT_EQ(failure, "");
        } else {
            // The colon belongs to the comparison, so a longer word that merely starts with the
            // rule's name does not match.
            EXPECT_TRUE(failure.starts_with(c.failed + ":")) << failure;
        }
    }
}

TEST(ProgressChecksTest, AFreshStoreHoldsFiveHeartsAndNoCoins) {
    glowup::autoplay::ProgressChecks checks;
    EXPECT_EQ(checks.check(engine::Value{engine::ValueMap{}}), "");
}

}  // namespace
