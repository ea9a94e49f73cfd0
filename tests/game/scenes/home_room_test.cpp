/*
 * Puts each of the two home screens on show in a newly launched game through the director, then
 * checks the log, the absent heroine and a room node that still hangs directly under the screen.
 */
#include "game/scenes/home_room.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/top_scene.h"
#include "game/scenes/vr_top_scene.h"
#include "support/booted_game.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct MissingRoomCase {
    const char* who;
    int sceneId;
    // A plain function pointer is enough because both createScene functions are static members.
    std::unique_ptr<engine::Scene> (*create)(glowup::Game&);
};

// The small fixture asset set has no room layout and no heroine: both home
// screens log what is missing and stay up with an empty room.
TEST(HomeRoomSetUp, BothHomeScreensOutliveAMissingRoom) {
    const MissingRoomCase cases[] = {
        {"TopScene", glowup::scene_id::kHome, &glowup::TopScene::createScene},
        {"VrTopScene", glowup::scene_id::kReplayHome, &glowup::VrTopScene::createScene},
    };
    for (const MissingRoomCase& c : cases) {
        testsupport::LogLines log;
        gametest::BootedGame game;
        ASSERT_TRUE(game.launch());
        // The scene goes straight to the director, so its id is set by hand, and before create()
        // builds the screen.
        game.manager().sceneId = c.sceneId;
        game.harness().engine().director().replaceScene(c.create(*game.app().game()));
        game.harness().advanceFrames(2);

        EXPECT_TRUE(log.any(glowup::HomeRoom::kLayout)) << log.text();
        EXPECT_TRUE(log.any({c.who, "no heroine for"})) << log.text();
        engine::Node* screen = &*game.harness().runningScene()->children().front();
        engine::ui::Widget* room = nullptr;
        // The casts pick the accessor that fits the screen. If neither fits, room stays null and
        // the assertion below names the case.
        if (auto* home = dynamic_cast<glowup::TopScene*>(screen)) {
            room = home->roomLayout();
            EXPECT_EQ(home->heroine(), nullptr);
        } else if (auto* replay = dynamic_cast<glowup::VrTopScene*>(screen)) {
            room = replay->roomLayout();
            EXPECT_EQ(replay->heroine(), nullptr);
        }
        ASSERT_NE(room, nullptr) << c.who << " is on show with a room";
        EXPECT_EQ(room->parent(), screen);
    }
}

}  // namespace
