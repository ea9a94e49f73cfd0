/*
 * Checks that a story can be opened at a chosen chapter and line, and that a place which cannot
 * open is answered with a message saying what would do. The table test runs placeProblem over a
 * small hand-built settings value, so it needs no booted game. The last test boots the game on its
 * assets, opens a place through open(), and then compares the home scene, placeOnShow and the
 * settings store, which must agree on the place.
 */
#include "game/scenes/story_start.h"

#include "engine/core/value.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/store_keys.h"
#include "game/scenario/scenario_state.h"
#include "game/scenes/top_scene.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;
using engine::ValueMap;
using glowup::story_start::StoryPlace;

Value line(const char* text) {
    return Value(ValueMap{{"contents", Value(text)}});
}

// Chapter 7 (scenario 11) has lines 1 to 3, then a gap before 5; chapter 8
// (scenario 12) has a script without lines.
Value settings() {
    ValueMap seven{{"1", line("a")}, {"2", line("b")}, {"3", line("c")}, {"5", line("e")}};
    return Value(
        ValueMap{{"scenario", Value(ValueMap{{"11", Value(std::move(seven))}, {"12", Value(ValueMap{})}})}});
}

struct PlaceCase {
    const char* name;
    StoryPlace place;
    // Empty: the place opens.
    const char* problem;
};

class StoryPlaceProblem : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(StoryPlaceProblem, NamesTheRangeThatWouldDo) {
    EXPECT_EQ(glowup::story_start::placeProblem(settings(), GetParam().place), GetParam().problem);
}

// In these rows the scenario is the chapter plus 4, so chapter 9 looks for scenario 13, which
// settings() leaves out. A missing script and an empty one give the same kind of message.
INSTANTIATE_TEST_SUITE_P(
    Table, StoryPlaceProblem,
    ::testing::Values(
        PlaceCase{"FirstLine", {7, 1}, ""}, PlaceCase{"LastLineBeforeTheGap", {7, 3}, ""},
        PlaceCase{"ChapterOneHasNone", {1, 1}, "chapter 1 has no story: give a chapter from 2 to 13"},
        PlaceCase{"PastTheLastChapter", {14, 1}, "chapter 14 has no story: give a chapter from 2 to 13"},
        PlaceCase{"LineZero", {7, 0}, "chapter 7's story has 3 lines: give a line from 1 to 3"},
        PlaceCase{"LineAfterTheGap", {7, 5}, "chapter 7's story has 3 lines: give a line from 1 to 3"},
        PlaceCase{"NoLines", {8, 1}, "chapter 8's story (scenario 12 of settings.plist) has no lines"},
        PlaceCase{"NoScript", {9, 1}, "chapter 9's story (scenario 13 of settings.plist) has no lines"}),
    [](const ::testing::TestParamInfo<PlaceCase>& row) { return std::string(row.param.name); });

// The built game: chapter 7's home screen comes up at once with line 3 of
// its story on show, in the chapter's costume, with nothing else waiting,
// and the story plays on from there.
TEST(StoryStart, OpensTheChaptersHomeAtTheLineAndPlaysOn) {
    gametest::BootedGame game({GLOWUP_TEST_ASSETS});
    ASSERT_TRUE(game.launch());
    glowup::Game& services = *game.app().game();
    const Value& lines = (*services.settings())["scenario"]["11"];
    ASSERT_GE(glowup::story_start::lineCount(*services.settings(), 7), 4);

    glowup::story_start::open(services, {7, 3});
    game.harness().advanceFrames(2);

    auto* home = game.screen<glowup::TopScene>();
    ASSERT_NE(home, nullptr) << game.screenType();
    const glowup::ScenarioState& state = home->scenario();
    EXPECT_EQ(state.scenarioId, 11u);
    EXPECT_EQ(state.shownLineNo, 3);
    EXPECT_EQ(state.currentText, lines["3"]["contents"].asString());
    const std::optional<StoryPlace> shown = glowup::story_start::placeOnShow(services);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->chapter, 7);
    EXPECT_EQ(shown->line, 3);
    EXPECT_EQ(game.store().getInt(glowup::keys::kCurrentCostume, 0), 7);
    EXPECT_EQ(game.store().getInt(glowup::keys::kCurrentStoryNo, 0), 7);

    game.harness().advance(5.0);  // the line typed out
    game.harness().tap({320, 300});
    EXPECT_EQ(home->scenario().shownLineNo, 4);
    EXPECT_EQ(home->scenario().currentText, lines["4"]["contents"].asString());
    // The same scene object must still be running: moving on by a line may not reopen the home.
    EXPECT_EQ(game.screen<glowup::TopScene>(), home);
}

}  // namespace
