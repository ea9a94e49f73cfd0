/*
 * These tests play small story scripts on a probe screen and check what the script's staging does
 * to the stage node: its shake, its still picture, its portraits and its curtain. A test opens a
 * screen, starts a scenario by number, then moves on either by stepping the harness clock or by
 * calling updateScenario, and afterwards looks up stage children by tag. Clock steps are chosen to
 * fall just before or just after an effect ends, so changing an effect's duration means changing
 * them too. The last test reads rendered pixels instead of nodes.
 */
#include "engine/media/sprite.h"
#include "game/app/game_manager.h"
#include "game/scenario/character_portraits.h"
#include "game/scenario/scenario_state.h"
#include "game/scenario/text_box.h"
#include "story_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using storytest::StoryTest;
namespace scene_id = glowup::scene_id;

// Results keep the stage's child order, which the tests use to tell an older portrait from a newer
// one. The pointers are not owned, so fetch the list again after a step that may remove a
// portrait. A tagged child that is not a sprite comes back as null but still counts towards the
// size.
std::vector<engine::Sprite*> portraitsTagged(engine::Node& stage, int tag) {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : stage.children()) {
        if (child->tag() == tag) {
            found.push_back(dynamic_cast<engine::Sprite*>(child));
        }
    }
    return found;
}

// The sideways offset is checked halfway, at 0.2 s, and the exact start position at 0.4 s, so an
// offset left over from the shake fails the test.
TEST_F(StoryTest, AShakeBringsTheStageBackWhereItStartedAfterFourTenths) {
    glowup::Common& screen = open(scene_id::kGallery);
    screen.startScenario(44);
    engine::Node* stage = screen.textBox().root();
    const engine::Vec2 start = stage->position();
    game.harness().advance(0.2);
    EXPECT_NE(stage->position().x, start.x);
    game.harness().advance(0.2);
    EXPECT_FLOAT_EQ(stage->position().x, start.x);
    EXPECT_FLOAT_EQ(stage->position().y, start.y);
    // Input is expected one frame after the stage has come to rest, not in the same step.
    game.harness().advanceFrames(1);
    EXPECT_TRUE(screen.hasTouchEvent());
}

// The clock stops at 2.9 s with the first text still up, then at 3.05 s with the second, which
// brackets the three seconds without any tap. Input stays off at 3.05 s and is back by 3.4 s.
TEST_F(StoryTest, TheLastEndingStillShowsTheNextLineByItselfThreeSecondsLater) {
    glowup::Common& screen = open(scene_id::kHome);
    screen.startScenario(45);
    game.harness().advance(2.9);
    EXPECT_EQ(screen.scenario().currentText, "まえ");
    engine::Node* still = screen.textBox().root()->childByTag(21);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->zOrder(), 9);
    game.harness().advance(0.15);
    EXPECT_EQ(screen.scenario().currentText, "あと");
    EXPECT_FALSE(screen.hasTouchEvent());
    game.harness().advance(0.35);
    EXPECT_TRUE(screen.hasTouchEvent());
}

TEST_F(StoryTest, PortraitsStackReplaceLeaveAndFaceTheMiddle) {
    glowup::Common& screen = open(scene_id::kGallery);
    screen.startScenario(43);
    engine::Node& stage = *screen.textBox().root();

    // Portrait 20 is of the group drawn facing right: mirrored on the right
    // only, overlays and all.
    std::vector<engine::Sprite*> left = portraitsTagged(stage, 21);
    std::vector<engine::Sprite*> right = portraitsTagged(stage, 23);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_FALSE(left[0]->flippedX());
    EXPECT_TRUE(right[0]->flippedX());
    EXPECT_FLOAT_EQ(left[0]->position().x, -50);
    EXPECT_FLOAT_EQ(right[0]->position().x, 640);
    EXPECT_EQ(left[0]->zOrder(), 2);
    EXPECT_EQ(right[0]->zOrder(), 4);
    // A mirrored body needs its overlays placed from the other edge: the face at x 100 on the left
    // portrait belongs at width - 100 on the right one.
    const float width = right[0]->contentSize().width;
    ASSERT_EQ(right[0]->childCount(), 2u);
    const auto overlays = right[0]->children();
    EXPECT_TRUE(static_cast<engine::Sprite*>(overlays[0])->flippedX());
    EXPECT_FLOAT_EQ(overlays[0]->position().x, width - 100);  // face of group "2"
    EXPECT_FLOAT_EQ(overlays[1]->position().x, width - 80);   // sweat drop
    EXPECT_FLOAT_EQ(left[0]->children()[0]->position().x, 100);

    screen.updateScenario();  // action 1 again: a second portrait on the left
    EXPECT_EQ(portraitsTagged(stage, 21).size(), 2u);
    screen.updateScenario();  // action 3: the first one goes, the new one comes
    // The old list holds a portrait that this line has just removed, so it must be fetched anew
    // before it is read.
    left = portraitsTagged(stage, 21);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->childCount(), 1u);  // portrait 1 with its face
    EXPECT_EQ(left[1]->childCount(), 0u);  // portrait 2: a body alone
    EXPECT_TRUE(left[1]->flippedX());      // group "1" is mirrored on the left

    screen.updateScenario();  // action 2: the first found fades out
    // The leaving portrait stays a child of the stage while it fades, so the count drops only once
    // the fade has had time to end.
    game.harness().advance(0.15);
    EXPECT_EQ(portraitsTagged(stage, 21).size(), 1u);
    EXPECT_EQ(portraitsTagged(stage, 23).size(), 1u);
}

// The curtain actions are played directly on top of scenario 43, so the portraits come from the
// script and the curtain does not. The curtain is at z 14, above the portraits' 2 and 4, and its
// node is gone again after the fade out.
TEST_F(StoryTest, ACurtainTakesTheLeftPortraitAwayAndLeavesTheRight) {
    glowup::Common& screen = open(scene_id::kGallery);
    screen.startScenario(43);
    game.harness().advance(0.2);
    screen.playScenarioAction("blackFadeIn");
    game.harness().advance(0.5);
    engine::Node& stage = *screen.textBox().root();
    ASSERT_NE(stage.childByTag(26), nullptr);
    EXPECT_EQ(stage.childByTag(26)->zOrder(), 14);
    EXPECT_EQ(portraitsTagged(stage, 21).size(), 0u);
    screen.playScenarioAction("blackFadeOut");
    game.harness().advance(0.4);
    EXPECT_EQ(stage.childByTag(26), nullptr);
    EXPECT_EQ(portraitsTagged(stage, 23).size(), 1u);
    EXPECT_TRUE(screen.hasTouchEvent());
}

}  // namespace

namespace {

TEST_F(StoryTest, PortraitsAndTheInsetDrawOnTheStageUnderTheText) {
    glowup::Common& screen = open(glowup::scene_id::kGallery);
    screen.startScenario(43);  // portrait 20 left and right
    screen.textBox().showInset("4", false);
    game.harness().advance(1.0);
    testsupport::TempDir shots;
    ASSERT_TRUE(game.harness().screenshot(shots.file("stage.png")));
    // When the variable is set, its value is the folder for an extra copy of the picture to look
    // at; the copy's result does not affect the test.
    if (const char* keep = std::getenv("GLOWUP_STORY_SHOTS")) {
        game.harness().screenshot(std::string(keep) + "/stage.png");
    }
    // The bodies stand on the bottom edge; the faces of portrait 20 sit
    // 100 in from its outer side on both sides, the right one mirrored.
    struct Probe {
        int x, y;
        engine::Color4 colour;
    };
    const engine::Color4 body{120, 170, 230, 255};
    const engine::Color4 face{250, 210, 180, 255};
    // The left face is expected at -50 + 100 = 50, and its mirror image equally far from the
    // middle at 320, which gives 590. The body probes at 150 and 460 lie inward of the faces, so a
    // face drawn on the wrong side or too far in shows up as a wrong colour.
    for (const Probe p : {Probe{200, 800, body}, Probe{440, 800, body}, Probe{50, 500, face},
                          Probe{590, 500, face}, Probe{150, 500, body}, Probe{460, 500, body}}) {
        EXPECT_EQ(game.harness().backend().pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
    }
}

}  // namespace
