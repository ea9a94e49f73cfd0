// The real story on the real asset tree, drawn: a chapter line with the
// caller's inset in the text window. The picture is kept in the build tree's
// showcase folder (support/showcase.h).

#include "engine/anim/armature.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/scenario/scenario_state.h"
#include "game/scenario/text_box.h"
#include "game/scenes/common.h"
#include "support/booted_game.h"
#include "support/probe_screen.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(StoryScreensTest, AChapterLineShowsTheCallersInsetInTheTextWindow) {
    gametest::BootedGame game({GLOWUP_TEST_ASSETS});
    ASSERT_TRUE(game.launch());
    game.store().setBool("tutorial_end", true);
    game.store().setInt("current_costume", 5);
    auto& room = gametest::showProbe<gametest::ProbeScreen>(game, glowup::scene_id::kHome, 2);

    // Chapter 5's scenario: its eighth line calls in with an inset.
    room.startScenario(9);
    engine::Node* inset = nullptr;
    for (int tap = 0; tap < 40 && inset == nullptr; ++tap) {
        game.harness().advance(1.5);
        if (room.scenario().shownLineNo >= 8) {
            inset = room.textBox().textBoxImage()->childByTag(30);
        }
        if (inset == nullptr) {
            game.harness().tap({320, 300});
        }
    }
    ASSERT_NE(inset, nullptr) << "no inset by line " << room.scenario().shownLineNo;
    game.harness().advance(1.0);
    std::filesystem::create_directories("showcase");
    EXPECT_TRUE(game.harness().screenshot(testsupport::showcaseFile("story_inset.png")));
}

}  // namespace
