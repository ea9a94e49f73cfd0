#include "game/autoplay/run_tally.h"

#include "game/autoplay/autoplay_run.h"
#include "game/autoplay/screen_view.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using glowup::autoplay::ScreenView;

// A view of the store `values` (and the run-time scene id) as the run reads it.
ScreenView viewOf(int sceneId, std::vector<std::pair<const char*, int>> values) {
    ScreenView view;
    view.state = engine::Value{engine::ValueMap{}};
    view.state.set("sceneId", sceneId);
    view.store = engine::Value{engine::ValueMap{}};
    for (const auto& [key, value] : values) {
        view.store.set(key, value);
    }
    return view;
}

TEST(RunTallyTest, CountsWhatChangedAfterTheFirstLookOnly) {
    glowup::autoplay::RunSummary summary;
    glowup::autoplay::RunTally tally(summary);
    // What the saved game held before the run is not counted.
    tally.note(viewOf(0, {{"current_story_no", 3},
                          {"current_costume", 3},
                          {"item_count0", 2},
                          {"geek_tap_count", 7},
                          {"movie_show_count", 1}}));
    // Out on the street twice in a row, one outing; two talks.
    tally.note(viewOf(5, {{"current_story_no", 3},
                          {"current_costume", 3},
                          {"item_count0", 2},
                          {"geek_tap_count", 8},
                          {"movie_show_count", 1}}));
    tally.note(viewOf(5, {{"current_story_no", 3},
                          {"current_costume", 3},
                          {"item_count0", 2},
                          {"geek_tap_count", 9},
                          {"movie_show_count", 1}}));
    // Home, two items bought, one used, a video, a new chapter in its costume.
    tally.note(viewOf(0, {{"current_story_no", 4},
                          {"current_costume", 4},
                          {"item_count0", 3},
                          {"item_count2", 1},
                          {"game_for_count", 1},
                          {"geek_tap_count", 9},
                          {"movie_show_count", 2}}));
    tally.note(viewOf(0, {{"current_story_no", 4},
                          {"current_costume", 4},
                          {"item_count0", 2},
                          {"item_count2", 1},
                          {"game_for_count", 2},
                          {"geek_tap_count", 9},
                          {"movie_show_count", 2}}));
    // The ending, then a new play-through: back to chapter 1 and her first
    // clothes, which is neither a chapter nor a costume worn.
    tally.note(viewOf(0, {{"current_story_no", 13}, {"current_costume", 13}, {"game_loop_count", 0}}));
    tally.note(viewOf(0, {{"current_story_no", 1}, {"current_costume", 0}, {"game_loop_count", 1}}));

    EXPECT_EQ(summary.outings, 1);
    EXPECT_EQ(summary.talks, 2);
    EXPECT_EQ(summary.itemsBought, 2);
    EXPECT_EQ(summary.itemsUsed, 2);
    EXPECT_EQ(summary.videosWatched, 1);
    EXPECT_EQ(summary.chapters, 2);
    EXPECT_EQ(summary.costumesWorn, 2);
    EXPECT_EQ(summary.route, "bride");
}

}  // namespace
