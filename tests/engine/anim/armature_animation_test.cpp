// Playback of the puppet in tests/fixtures/anim/puppet.ExportJson, stepped by
// a running director one 1/60 s frame at a time:
//   idle  3 frames, loops            (head bobs)
//   wave  30 frames, once            (arm: 0 -quadIn-> -40 at 10 -> 0 at 30;
//                                     head hidden from frame 20)
//   nod   4 frames, once, blend 5    (head rotation 10 -> -10)
#include "engine/anim/armature_animation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "anim_stage.h"
#include "engine/media/sprite.h"
#include "support/log_lines.h"

namespace {

using engine::Armature;
using engine::MovementEvent;
using engine::MovementLoop;

// One event as the callback received it. Tests compare whole lists of these, so a missing, extra,
// late or misordered event fails.
struct Heard {
    int frame;  // frames since the play call
    MovementEvent kind;
    std::string movement;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// Lets GoogleTest print events readably when lists differ. The names are indexed by the
// enumerator's value, so their order must follow that of MovementEvent, and a new enumerator needs
// an entry here.
std::ostream& operator<<(std::ostream& out, const Heard& h) {
    const char* kinds[] = {"Start", "Complete", "LoopComplete"};
    return out << "{" << h.frame << " " << kinds[static_cast<int>(h.kind)] << " " << h.movement << "}";
}

// Puts a puppet into a running scene and records its movement events in heard. Tests call play,
// step the stage, then look at heard, the bones or the animation state. Some replace the callback
// set here, after which heard holds only what their own callback adds.
class ArmatureAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        puppet = stage.addPuppet();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use puppet
        // without checking it.
        ASSERT_NE(puppet, nullptr);
        puppet->animation().setEventCallback(
            [this](Armature& armature, MovementEvent kind, std::string_view name) {
                EXPECT_EQ(&armature, puppet);
                // The name arrives as a view, which does not own its characters, so it is copied
                // for the comparison made after stepping.
                heard.push_back({frame(), kind, std::string(name)});
            });
        // Taken last, because building the stage has already run one tick. The first step of a
        // test is therefore frame 1.
        origin = stage.director.lastStartedTick();
    }

    // Counts from the end of SetUp, not from the latest play call: a movement started after 10
    // steps reports its Start as 11. The tick in progress is included, so a callback sees the
    // number of the frame it runs in.
    int frame() const { return static_cast<int>(stage.director.lastStartedTick() - origin); }
    float boneRotation(const char* bone) const { return puppet->bone(bone)->rotation(); }

    animtest::Stage stage;
    // Owned by the scene. A test that gets the armature removed must not use this pointer
    // afterwards.
    Armature* puppet = nullptr;
    std::uint64_t origin = 0;
    std::vector<Heard> heard;
};

struct EventCase {
    const char* name;
    const char* movement;
    MovementLoop loop;
    int frames;
    std::vector<Heard> expected;
    bool playingAfter;
};

class ArmatureMovementEvents : public ArmatureAnimationTest,
                               public ::testing::WithParamInterface<EventCase> {};

TEST_P(ArmatureMovementEvents, ArriveInOrderOnTheirFrame) {
    const EventCase& c = GetParam();
    // The default blend lets the movement's own setting apply: nod then takes 5 blend frames
    // before its 4 frames of movement and completes on 9.
    ASSERT_TRUE(puppet->animation().play(c.movement, engine::ArmatureAnimation::kDefaultBlend, c.loop));
    stage.step(c.frames);
    EXPECT_EQ(heard, c.expected);
    EXPECT_EQ(puppet->animation().isPlaying(), c.playingAfter);
    EXPECT_EQ(puppet->animation().isComplete(), !c.playingAfter);
}

// Start is heard on the first stepped frame, not inside play. A loop reports LoopComplete at each
// multiple of its length, 3 and 6 for idle. Forcing the mode changes the kind of event as well:
// idle played once ends with Complete, while wave looped gives LoopComplete at 30 and 60.
INSTANTIATE_TEST_SUITE_P(
    Armature, ArmatureMovementEvents,
    ::testing::Values(EventCase{"OwnLoopWrapsEveryLength",
                                "idle",
                                MovementLoop::Own,
                                7,
                                {{1, MovementEvent::Start, "idle"},
                                 {3, MovementEvent::LoopComplete, "idle"},
                                 {6, MovementEvent::LoopComplete, "idle"}},
                                true},
                      EventCase{"OwnOnceCompletesOnItsLastFrame",
                                "wave",
                                MovementLoop::Own,
                                40,
                                {{1, MovementEvent::Start, "wave"}, {30, MovementEvent::Complete, "wave"}},
                                false},
                      EventCase{"ForcedOnceStopsALoop",
                                "idle",
                                MovementLoop::Once,
                                7,
                                {{1, MovementEvent::Start, "idle"}, {3, MovementEvent::Complete, "idle"}},
                                false},
                      EventCase{"ForcedLoopRepeatsAOnce",
                                "wave",
                                MovementLoop::Loop,
                                60,
                                {{1, MovementEvent::Start, "wave"},
                                 {30, MovementEvent::LoopComplete, "wave"},
                                 {60, MovementEvent::LoopComplete, "wave"}},
                                true},
                      EventCase{"DefaultBlendComesFirst",
                                "nod",
                                MovementLoop::Own,
                                12,
                                {{1, MovementEvent::Start, "nod"}, {9, MovementEvent::Complete, "nod"}},
                                false}),
    [](const ::testing::TestParamInfo<EventCase>& p) { return std::string(p.param.name); });

TEST_F(ArmatureAnimationTest, FiveFrameBlendMovesFromThePoseAtTheCall) {
    puppet->animation().play("wave");
    // Frame 15 is 5 frames into the 20 that lead from -40 back to 0, which makes -40 + 40 * 5 / 20
    // = -30.
    stage.step(15);
    // wave at frame 15: halfway from -40 (frame 10) back to 0 (frame 30).
    ASSERT_FLOAT_EQ(boneRotation("arm"), -30);

    ASSERT_TRUE(puppet->animation().play("nod", 5));
    // nod does not move the arm (rest: 0) and starts the head at 10 degrees.
    const float arm[] = {-30, -24, -18, -12, -6, 0};
    // Each blend frame covers a fifth of the distance: 6 degrees for the arm, from -30 to 0, and 2
    // for the head, from 0 to 10.
    const float head[] = {0, 2, 4, 6, 8, 10};
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(testing::Message() << "blend frame " << k);
        // Pass 0 looks at the pose right after play, before any step: the call itself must not
        // make a bone jump.
        if (k > 0) {
            stage.step(1);
        }
        // Index 2 is the arm. The computed pose and the rotation of the bone node are checked
        // against the same number, so the two have to stay in step.
        EXPECT_NEAR(puppet->animation().pose()[2].transform.rotation, arm[k], 1e-4);
        EXPECT_NEAR(boneRotation("arm"), arm[k], 1e-4);
        EXPECT_NEAR(boneRotation("head"), head[k], 1e-4);
        // Blend frames do not count as frames of the movement.
        EXPECT_EQ(puppet->animation().currentFrame(), 0);
    }
    // The head turns from 10 to -10 in 4 frames, 5 degrees each, so the first frame after the
    // blend shows 5.
    stage.step(1);
    EXPECT_NEAR(boneRotation("head"), 5, 1e-4) << "the movement runs once the blend is done";
}

TEST_F(ArmatureAnimationTest, KeyFramesFollowTheirEasingAndDisplays) {
    struct Probe {
        int frame;
        float arm;
        bool headShown;
    };
    // With quadIn, frame 5 is halfway to the key at 10 but only 0.5 * 0.5 = 0.25 of the angle,
    // -10. From 10 on it is linear: frame 19 gives -40 + 40 * 9 / 20 = -22. The head is still
    // shown at 19 and hidden at 20, since a display switches on its key and is not interpolated.
    const Probe probes[] = {{0, 0, true},    {5, -10, true},   {10, -40, true},
                            {19, -22, true}, {20, -20, false}, {30, 0, false}};
    puppet->animation().play("wave");
    int at = 0;
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "frame " << p.frame);
        // Steps only the difference, so probes must be listed by rising frame. The first steps
        // nothing and sees the pose as play left it.
        stage.step(p.frame - at);
        at = p.frame;
        EXPECT_NEAR(boneRotation("arm"), p.arm, 1e-4);
        EXPECT_EQ(puppet->bone("head")->isVisible(), p.headShown);
    }
}

TEST_F(ArmatureAnimationTest, PlayByIndexFollowsFileOrder) {
    ASSERT_EQ(puppet->animation().movementCount(), 3);
    EXPECT_TRUE(puppet->animation().playByIndex(1));
    EXPECT_EQ(puppet->animation().currentMovement(), "wave");
    EXPECT_FALSE(puppet->animation().isLooping());
    // The middle argument is the blend length; MovementLoop::Own keeps the loop flag from the
    // file, which is set for idle.
    EXPECT_TRUE(puppet->animation().playByIndex(0, 0, MovementLoop::Own));
    EXPECT_EQ(puppet->animation().currentMovement(), "idle");
    EXPECT_TRUE(puppet->animation().isLooping());
}

TEST_F(ArmatureAnimationTest, CallbackSetAfterPlayHearsTheStart) {
    // Clears the fixture's callback, so play runs with nobody listening. Start must wait for the
    // first step to reach the callback set later.
    puppet->animation().setEventCallback({});
    puppet->animation().playByIndex(0);
    std::vector<MovementEvent> kinds;
    puppet->animation().setEventCallback(
        [&kinds](Armature&, MovementEvent kind, std::string_view) { kinds.push_back(kind); });
    stage.step(3);
    EXPECT_EQ(kinds, (std::vector<MovementEvent>{MovementEvent::Start, MovementEvent::LoopComplete}));
}

TEST_F(ArmatureAnimationTest, UnknownMovementLogsAndChangesNothing) {
    puppet->animation().play("wave");
    stage.step(10);
    // Created after the valid play and its steps, so it collects just the lines of the two failing
    // calls.
    testsupport::LogLines log;
    EXPECT_FALSE(puppet->animation().play("dance"));
    // With three movements the valid indexes are 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(puppet->animation().playByIndex(3));
    EXPECT_TRUE(log.any({"Puppet", "\"dance\""})) << log.text();
    EXPECT_TRUE(log.any({"Puppet", "3"})) << log.text();
    EXPECT_EQ(puppet->animation().currentMovement(), "wave");
    EXPECT_EQ(puppet->animation().currentFrame(), 10);
    // 10 + 20 = 30: the refused calls must not have delayed or restarted wave.
    stage.step(20);
    EXPECT_EQ(heard.back(), (Heard{30, MovementEvent::Complete, "wave"}));
}

TEST_F(ArmatureAnimationTest, ReplacingInMidPlayDropsTheOldEnd) {
    puppet->animation().play("wave");
    stage.step(10);
    // A blend of 0 makes the next frame, 11, the first of idle, so its three frames end on 13. Its
    // next wrap would be 16, after the last step.
    puppet->animation().play("idle", 0);
    stage.step(5);
    const std::vector<Heard> expected{{1, MovementEvent::Start, "wave"},
                                      {11, MovementEvent::Start, "idle"},
                                      {13, MovementEvent::LoopComplete, "idle"}};
    EXPECT_EQ(heard, expected);
}

TEST_F(ArmatureAnimationTest, CallbackCanChainTheNextMovement) {
    puppet->animation().setEventCallback(
        [this](Armature& armature, MovementEvent kind, std::string_view name) {
            heard.push_back({frame(), kind, std::string(name)});
            if (kind == MovementEvent::Complete && name == "idle") {
                // Calls play from within the Complete event of the same animation, so the new
                // movement must survive whatever the player does after the callback returns.
                armature.animation().play("wave", 0);
            }
        });
    puppet->animation().play("idle", 0, MovementLoop::Once);
    // Frame 3 delivers Complete and makes the call; frame 4 delivers Start and advances wave to
    // its frame 1.
    stage.step(4);
    const std::vector<Heard> expected{{1, MovementEvent::Start, "idle"},
                                      {3, MovementEvent::Complete, "idle"},
                                      {4, MovementEvent::Start, "wave"}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(puppet->animation().currentFrame(), 1) << "wave began at the call, in frame 3";
}

TEST_F(ArmatureAnimationTest, CallbackMayRemoveTheArmature) {
    puppet->animation().setEventCallback([this](Armature& armature, MovementEvent, std::string_view) {
        heard.push_back({frame(), MovementEvent::Start, ""});
        // Removes the armature while its own animation is delivering an event, so the player must
        // not touch destroyed state on return.
        armature.removeFromParent();
    });
    puppet->animation().play("idle");
    // The first step removes the armature, and the pointer would dangle after that.
    puppet = nullptr;
    stage.step(10);
    // A looping idle would also report on frames 3, 6 and 9, so a single entry shows that events
    // end with the removal. The recorded kind is a fixed filler; only the count matters.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(stage.scene->childCount(), 0u);
}

}  // namespace
