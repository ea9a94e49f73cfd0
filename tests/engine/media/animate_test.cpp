/*
 * Plays a three-frame animation on a sprite and counts engine frames to check which picture shows
 * when, then tests building and caching animations. AnimateTest sets up walk_ with frames a, b and
 * c, and a sprite that starts on "standing", so a restored picture can be told from an animated
 * one. Actions move on with the stage's ticks, but the first frame shows as soon as runAction
 * returns. The last tests cover names missing from a sheet and replaced cache entries.
 */
#include "engine/media/animate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/action/actions.h"
#include "engine/media/animation.h"
#include "engine/media/animation_cache.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "media_stage.h"
#include "support/log_lines.h"

namespace {

using engine::Animation;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using mediatest::MediaStage;
using testsupport::LogLines;

// Sets only a name and a size, which is enough because the tests compare nothing else of these
// frames.
std::shared_ptr<const SpriteFrame> frameNamed(const std::string& name, Size size) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->name = name;
    frame->originalSize = size;
    return frame;
}

// Three frames of half a second: 30 engine frames each.
class AnimateTest : public testing::Test {
protected:
    AnimateTest() {
        walk_ = std::make_shared<Animation>(
            std::vector<std::shared_ptr<const SpriteFrame>>{
                frameNamed("a", {10, 10}), frameNamed("b", {12, 10}), frameNamed("c", {14, 10})},
            0.5);
        sprite_ = stage_.scene().addChild(engine::Node::make<Sprite>(frameNamed("standing", {20, 30})));
    }

    std::string shown() const { return sprite_->spriteFrame() ? sprite_->spriteFrame()->name : "(none)"; }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            stage_.tick();
        }
    }

    MediaStage stage_;
    std::shared_ptr<Animation> walk_;
    Sprite* sprite_ = nullptr;
};

struct Checkpoint {
    int tick;  // engine frames since runAction
    const char* frame;
};

struct PlayCase {
    const char* caseName;
    bool forever;
    bool restore;
    std::vector<Checkpoint> checkpoints;
};

class AnimatePlay : public AnimateTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(AnimatePlay, ShowsEachFrameOnTheRightEngineFrame) {
    const PlayCase& c = GetParam();
    walk_->setRestoresOriginalFrame(c.restore);
    std::unique_ptr<engine::Action> play = engine::act::animate(walk_);
    if (c.forever) {
        play = engine::act::forever(std::move(play));
    }
    sprite_->runAction(std::move(play), 3000);
    int done = 0;
    // Checkpoints count from runAction, so each round runs only the difference, as in 30 - 29 = 1
    // tick; the list must therefore be in rising order.
    for (const Checkpoint& point : c.checkpoints) {
        ticks(point.tick - done);
        done = point.tick;
        EXPECT_EQ(shown(), point.frame) << "after " << point.tick << " frames";
    }
}

// Changes fall at 30 and 60 and a pass ends at 90. Played once, c then stays, or "standing"
// returns at 90 if restoring. Repeated, tick 90 already shows a of the next pass, with no gap for
// "standing" even when restoring. Long runs must not drift: 900 is ten full passes, so a, and 930
// is b.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatePlay,
    testing::Values(
        PlayCase{"once",
                 false,
                 false,
                 {{0, "a"}, {29, "a"}, {30, "b"}, {59, "b"}, {60, "c"}, {89, "c"}, {90, "c"}, {200, "c"}}},
        PlayCase{"once_restoring",
                 false,
                 true,
                 {{0, "a"}, {60, "c"}, {89, "c"}, {90, "standing"}, {120, "standing"}}},
        PlayCase{"forever",
                 true,
                 false,
                 {{0, "a"},
                  {89, "c"},
                  {90, "a"},
                  {119, "a"},
                  {120, "b"},
                  {179, "c"},
                  {180, "a"},
                  {900, "a"},
                  {930, "b"}}},
        PlayCase{"forever_restoring", true, true, {{89, "c"}, {90, "a"}, {150, "c"}, {180, "a"}}}),
    [](const testing::TestParamInfo<PlayCase>& p) { return std::string(p.param.caseName); });

TEST_F(AnimateTest, EachFrameSetsTheContentSize) {
    sprite_->runAction(engine::act::animate(walk_));
    // Checked before any tick: starting the action already replaces the 20 x 30 of "standing" with
    // the size of a.
    EXPECT_EQ(sprite_->contentSize(), (Size{10, 10}));
    ticks(30);
    EXPECT_EQ(sprite_->contentSize(), (Size{12, 10}));
}

TEST_F(AnimateTest, StoppingByTagLeavesTheFrameForTheGameToSet) {
    sprite_->runAction(engine::act::forever(engine::act::animate(walk_)), 3000);
    // Tick 45 falls in b's span of 30 to 59. Left running, tick 105 would show a, so b at the end
    // proves the stop.
    ticks(45);
    sprite_->stopActionByTag(3000);
    ticks(60);
    EXPECT_EQ(shown(), "b");
    EXPECT_EQ(sprite_->actionByTag(3000), nullptr);
}

TEST_F(AnimateTest, OnANodeThatIsNotASpriteItLogsAndDoesNothing) {
    LogLines log;
    engine::Node* plain = stage_.scene().addChild(engine::Node::make<engine::Node>());
    plain->setName("street");
    plain->runAction(engine::act::forever(engine::act::animate(walk_)));
    // 100 ticks go past the end of one pass at 90, so a repeat that logged again would make a
    // second line.
    ticks(100);
    EXPECT_TRUE(log.any({"street", "not a Sprite"})) << log.text();
    EXPECT_EQ(log.lines.size(), 1u) << log.text();
}

TEST(Animation, FromFrameNamesLeavesOutAndLogsUnknownNames) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    LogLines log;
    const Animation walk = Animation::fromFrameNames(stage.frames, {"quads.png", "mobu9_01.png", "white.png"},
                                                     0.5, "enemy_walk9");
    // The unknown middle name is dropped without a gap, so white.png moves up to index 1 and the
    // length is 2 x 0.5 s.
    ASSERT_EQ(walk.frames().size(), 2u);
    EXPECT_EQ(walk.frames()[0]->name, "quads.png");
    EXPECT_EQ(walk.frames()[1]->name, "white.png");
    EXPECT_DOUBLE_EQ(walk.duration(), 1.0);
    EXPECT_TRUE(log.any({"enemy_walk9", "mobu9_01.png"})) << log.text();
}

TEST(AnimationCache, KeepsAnimationsByName) {
    engine::AnimationCache cache;
    cache.add("enemy_walk1", Animation({frameNamed("a", {1, 1})}, 0.5));
    EXPECT_TRUE(cache.has("enemy_walk1"));
    const auto first = cache.get("enemy_walk1");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->delayPerFrame(), 0.5);

    // Adding under a name already in use replaces the entry instead of merging: one frame becomes
    // two, not three.
    cache.add("enemy_walk1", Animation({frameNamed("b", {1, 1}), frameNamed("c", {1, 1})}, 0.25));
    EXPECT_EQ(cache.get("enemy_walk1")->frames().size(), 2u);
    // Whoever holds the old one keeps it intact.
    EXPECT_EQ(first->frames().front()->name, "a");

    LogLines log;
    // Asking with has is silent, so callers can probe for a name; get logs the miss and gives
    // null.
    EXPECT_FALSE(cache.has("enemy_walk6"));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(cache.get("enemy_walk6"), nullptr);
    EXPECT_TRUE(log.any("enemy_walk6")) << log.text();
}

}  // namespace
