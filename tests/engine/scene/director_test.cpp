/*
 * Drives a Director by hand, one frame at a time, and checks when scenes are swapped, what a fade
 * shows, how design units map to pixels, and what pausing and posted tasks do. Scenes append their
 * hooks with a tick number to a shared Events vector, so one comparison checks both the order and
 * the frame of what happened. Requests such as replaceScene are made between frames and take
 * effect in a later tick, which the step helper runs. The Events vector is declared before the
 * director that uses it, because a director that is destroyed still makes its running scene exit
 * and write there.
 */
#include "engine/scene/director.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/action/actions.h"
#include "engine/backend/headless_backend.h"
#include "engine/input/touch_listener.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "support/log_lines.h"
#include "support/showcase.h"
#include "support/stage.h"

namespace {

using namespace engine;
using testsupport::kFrame;

using Events = std::vector<std::string>;

// Notes its hooks as "name.hook@frame".
class HookScene : public Scene {
public:
    // Keeps a reference to events and the raw destroyed pointer, so both must outlive the scene.
    // With a null destroyed the destructor reports nothing.
    HookScene(std::string label, Events& events, bool* destroyed = nullptr)
        : label_(std::move(label)), events_(events), destroyed_(destroyed) {}
    ~HookScene() override {
        if (destroyed_ != nullptr) {
            *destroyed_ = true;
        }
    }

protected:
    void onEnter() override { note("enter"); }
    void onTransitionFinished() override { note("finished"); }
    void onExit() override { note("exit"); }

private:
    // The number is that of the tick started last, so a hook that runs between ticks carries the
    // number of the tick before it. It needs director() to be reachable during the hook, also
    // while the director itself is going away.
    void note(const char* hook) {
        events_.push_back(label_ + "." + hook + "@" + std::to_string(director()->lastStartedTick()));
    }

    std::string label_;
    Events& events_;
    bool* destroyed_;
};

// A view with nothing behind it but a frame size, so the resolution tests can try screen shapes
// without a backend to draw on.
class FakeView : public View {
public:
    explicit FakeView(Size size) : size_(size) {}
    Size frameSize() const override { return size_; }
    std::string title() const override { return "fake"; }

private:
    Size size_;
};

// A whole frame is a tick followed by endFrame; both are needed, since nodes that left the tree
// during a tick are kept until the frame ends.
void step(Director& director, int frames, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) {
        director.tick(dt);
        director.endFrame();
    }
}

TEST(DirectorScenes, RunWithSceneStartsOnTheNextTick) {
    Events events;
    Director director;
    // The request is only stored here: there is no running scene and no hook has run until the
    // first tick.
    director.runWithScene(std::make_unique<HookScene>("A", events));
    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_TRUE(events.empty());
    step(director, 1);
    ASSERT_NE(director.runningScene(), nullptr);
    // Neither a view nor a design resolution was set, so the scene takes the default design size.
    EXPECT_EQ(director.runningScene()->contentSize(), (Size{640, 1136}));
    EXPECT_EQ(events, (Events{"A.enter@1", "A.finished@1"}));
}

TEST(DirectorScenes, ReplaceWithoutTransitionSwapsOnTheNextTick) {
    Events events;
    bool oldDestroyed = false;
    // Held by pointer so that the test can destroy the director halfway and still read what its
    // scene noted.
    auto director = std::make_unique<Director>();
    director->runWithScene(std::make_unique<HookScene>("A", events, &oldDestroyed));
    step(*director, 3);
    events.clear();
    director->replaceScene(std::make_unique<HookScene>("B", events));
    EXPECT_TRUE(events.empty()) << "nothing happens inside the caller's own frame";
    step(*director, 1);
    // A ran for ticks 1 to 3, so the swap falls on tick 4. The old scene exits before the new one
    // enters, and without a transition the new one is finished in that same tick.
    EXPECT_EQ(events, (Events{"A.exit@4", "B.enter@4", "B.finished@4"}));
    EXPECT_TRUE(oldDestroyed);
    EXPECT_FALSE(director->isInTransition());
    events.clear();
    director.reset();
    // No tick runs during the destruction, so the exit still carries number 4.
    EXPECT_EQ(events, (Events{"B.exit@4"})) << "the director leaves its scene in order when it goes";
}

TEST(DirectorScenes, TheLatestRequestBeforeATickWins) {
    Events events;
    Director director;
    director.runWithScene(std::make_unique<HookScene>("A", events));
    // Takes the place of A while A is still waiting. A never enters, so it has no exit to note
    // either.
    director.replaceScene(std::make_unique<HookScene>("B", events));
    step(director, 1);
    EXPECT_EQ(events, (Events{"B.enter@1", "B.finished@1"}));
}

// At 60 frames a second a fade of 0.5 s takes 0.5 * 60 = 30 frames, and the swap comes after half
// of them, on frame 15.
struct FadeCase {
    double seconds;
    int halfFrame;  // the frame the scenes swap under the full colour
    int endFrame;   // the frame that reaches the transition's length
};

class DirectorFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(DirectorFade, SwapsAtHalfTimeAndFinishesOnTheFrameThatReachesTheLength) {
    const FadeCase c = GetParam();
    Events events;
    Director director;
    director.runWithScene(std::make_unique<HookScene>("A", events));
    step(director, 1);
    // Compared but never dereferenced, so it does not matter when A is destroyed. B is created
    // while A is still alive, so the two addresses cannot be equal.
    Scene* a = director.runningScene();
    events.clear();
    director.replaceScene(std::make_unique<HookScene>("B", events), Transition::fade(c.seconds));
    // Frames from here on are 1 + k for the k-th frame of the fade.
    for (int k = 1; k <= c.endFrame; ++k) {
        step(director, 1);
        SCOPED_TRACE("fade frame " + std::to_string(k));
        // The frame that reaches the length already counts as outside the transition: for 0.5 s
        // this is true for frames 1 to 29 and false on frame 30.
        EXPECT_EQ(director.isInTransition(), k < c.endFrame);
        if (k < c.halfFrame) {
            EXPECT_EQ(director.runningScene(), a);
        } else {
            EXPECT_NE(director.runningScene(), a);
        }
    }
    // For 0.5 s this reads A.exit@16, B.enter@16, B.finished@31. Unlike in a plain replace, enter
    // and finished lie half a fade apart.
    EXPECT_EQ(events, (Events{"A.exit@" + std::to_string(1 + c.halfFrame),
                              "B.enter@" + std::to_string(1 + c.halfFrame),
                              "B.finished@" + std::to_string(1 + c.endFrame)}));
}

// The last case is the shortest fade that still has a separate half: two frames, with the swap on
// the first and the end on the second. The counts are exact, so an end that slips by one frame
// through rounding of summed frame times fails here.
INSTANTIATE_TEST_SUITE_P(Lengths, DirectorFade,
                         ::testing::Values(FadeCase{0.5, 15, 30}, FadeCase{1.0, 30, 60}, FadeCase{0.3, 9, 18},
                                           FadeCase{2.0 / 60, 1, 2}));

TEST(DirectorFadeInput, TouchesAreBlockedDuringTheFadeAndOneInProgressIsCancelled) {
    Events events;
    Director director;
    director.runWithScene(std::make_unique<HookScene>("A", events));
    step(director, 1);
    auto listener = TouchListener::make();
    // Returning true claims the touch, which is what entitles the listener to the later ended or
    // cancelled call.
    listener->onBegan = [&](const Touch&) {
        events.push_back("began");
        return true;
    };
    listener->onEnded = [&](const Touch&) { events.push_back("ended"); };
    listener->onCancelled = [&](const Touch&) { events.push_back("cancelled"); };
    director.touches().addFixedPriority(listener, -1);
    // This touch is still down when the fade begins. Its "began" is cleared from the list together
    // with A's own hooks.
    director.touches().began(1, {10, 10});
    events.clear();

    director.replaceScene(std::make_unique<HookScene>("B", events), Transition::fade(0.5));
    step(director, 1);
    // The cancellation comes with the first tick of the fade, not with the call to replaceScene.
    EXPECT_EQ(events, (Events{"cancelled"}));
    // The finger goes up after its touch was cancelled; the lists compared below hold no "ended"
    // for it.
    director.touches().ended(1, {10, 10});
    // Runs fade frames 2 to 29 with a full tap before each. The taps leave no trace before or
    // after the swap on tick 16, so the new scene's arrival does not open input again.
    for (int k = 2; k < 30; ++k) {
        director.touches().began(2, {10, 10});
        director.touches().ended(2, {10, 10});
        step(director, 1);
    }
    EXPECT_EQ(events, (Events{"cancelled", "A.exit@16", "B.enter@16"}));
    // Fade frame 30, which is tick 31, ends the transition. The listener was not tied to either
    // scene, so it hears the next tap without being added again.
    step(director, 1);
    director.touches().began(3, {10, 10});
    director.touches().ended(3, {10, 10});
    EXPECT_EQ(events, (Events{"cancelled", "A.exit@16", "B.enter@16", "B.finished@31", "began", "ended"}));
}

TEST(DirectorFadeQueue, AReplaceAskedDuringAFadeStartsAfterIt) {
    Events events;
    Director director;
    director.runWithScene(std::make_unique<HookScene>("A", events));
    step(director, 1);
    events.clear();
    director.replaceScene(std::make_unique<HookScene>("B", events), Transition::fade(0.5));
    step(director, 10);
    bool dropped = false;
    // C asks for no transition, yet it must still wait for the running fade, and the flag shows
    // when it is given up.
    director.replaceScene(std::make_unique<HookScene>("C", events, &dropped));
    step(director, 10);
    director.replaceScene(std::make_unique<HookScene>("D", events), Transition::fade(0.2));
    // Checked before another tick runs: the waiting scene is destroyed by the newer request
    // itself.
    EXPECT_TRUE(dropped) << "the latest request wins";
    step(director, 30);
    // B's fade covers ticks 2 to 31. D's 0.2 s are 12 frames, ticks 32 to 43, with the swap on the
    // 6th of them, tick 37.
    EXPECT_EQ(events, (Events{"A.exit@16", "B.enter@16", "B.finished@31", "B.exit@37", "D.enter@37",
                              "D.finished@43"}))
        << "D's fade starts on the frame after B's ends and takes 12 frames";
}

// The cover colour over the frame, sampled in the middle of a small image.
TEST(DirectorFadePixels, OldSceneFadesOutToTheColourAndTheNewOneFadesIn) {
    struct Case {
        const char* name;
        Color3 through;
    };
    for (const Case c : {Case{"black", Color3::black()}, Case{"white", Color3::white()}}) {
        SCOPED_TRACE(c.name);
        HeadlessBackend backend({64, 114});
        Director director;
        director.setView(&backend);
        // One opaque layer fills the design area, so a sampled pixel depends on nothing but the
        // scene's colour and the cover.
        auto sceneOf = [](Color3 color) {
            auto scene = std::make_unique<Scene>();
            scene->addChild(std::make_unique<ColorLayer>(color, 255, Size{640, 1136}));
            return scene;
        };
        director.runWithScene(sceneOf({255, 0, 0}));
        step(director, 1);
        director.replaceScene(sceneOf({0, 0, 255}), Transition::fade(1.0, c.through));
        // The expected pixel is the cover colour blended over the scene. Red half covered by black
        // gives 255 * 0.5 = 127.5, rounded to 128; half covered by white, its green and blue are
        // 128 and its red stays 255.
        auto mix = [&](Color3 scene, float cover) {
            auto channel = [cover](std::uint8_t s, std::uint8_t k) {
                return static_cast<int>(std::lround(s * (1 - cover) + k * cover));
            };
            return std::vector<int>{channel(scene.r, c.through.r), channel(scene.g, c.through.g),
                                    channel(scene.b, c.through.b)};
        };
        struct Sample {
            int frame;  // of the fade
            Color3 scene;
            float cover;
        };
        // The cover grows over frames 1 to 30 and shrinks over 31 to 60, so frame 15 gives 15 / 30
        // = 0.5. On frame 30 the new scene is already running, but the full cover hides it.
        const Sample samples[] = {{15, {255, 0, 0}, 0.5f},
                                  {30, {0, 0, 255}, 1.0f},
                                  {45, {0, 0, 255}, 0.5f},
                                  {60, {0, 0, 255}, 0.0f}};
        int done = 0;
        for (const Sample& s : samples) {
            // Sample frames count from the start of the fade, so only the difference to the
            // previous sample is stepped.
            step(director, s.frame - done);
            done = s.frame;
            backend.render(director);
            const Color4 p = backend.pixel(32, 57);
            const std::vector<int> want = mix(s.scene, s.cover);
            SCOPED_TRACE("fade frame " + std::to_string(s.frame));
            EXPECT_NEAR(p.r, want[0], 2);
            EXPECT_NEAR(p.g, want[1], 2);
            EXPECT_NEAR(p.b, want[2], 2);
        }
    }
}

// A small scene (colour layers and a sprite) half covered by a fade through
// black; kept as director_fade.png in the build tree's showcase folder for a
// look.
TEST(DirectorFadePixels, MidFadeScreenshot) {
    // Exactly half the design size, so a design point (x, y) lands on pixel (x / 2, (1136 - y) /
    // 2).
    HeadlessBackend backend({320, 568});
    Director director;
    director.setView(&backend);
    auto scene = std::make_unique<Scene>();
    scene->addChild(std::make_unique<ColorLayer>(Color3{0, 120, 140}, 255, Size{640, 1136}));
    auto* card = scene->addChild(std::make_unique<ColorLayer>(Color3{255, 140, 0}, 255, Size{400, 300}));
    card->setPosition(120, 700);
    // Positioned relative to the card, which puts its corner at design (120 + 100, 700 + 100). At
    // opacity 128 it turns the card's (255, 140, 0) into about (255, 198, 128), and the fade
    // halves that.
    auto* inset = card->addChild(std::make_unique<ColorLayer>(Color3{255, 255, 255}, 128, Size{200, 100}));
    inset->setPosition(100, 100);
    // A 4 x 4 checker of magenta and white, drawn 40 times larger.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool magenta = (x + y) % 2 == 0;
            // The two colours differ in green alone: 0 makes magenta, 255 makes white.
            rgba.insert(rgba.end(), {255, static_cast<std::uint8_t>(magenta ? 0 : 255), 255, 255});
        }
    }
    auto texture = Texture::fromPixels(backend.renderer(), 4, 4, rgba.data());
    ASSERT_TRUE(texture);
    // The z of 1 draws the sprite above the layers, which stay at the default.
    auto* sprite = scene->addChild(std::make_unique<Sprite>(texture), 1);
    sprite->setPosition(320, 360);
    sprite->setScale(40);
    sprite->setRotation(15);
    director.runWithScene(std::move(scene));
    step(director, 1);

    auto next = std::make_unique<Scene>();
    next->addChild(std::make_unique<ColorLayer>(Color3{255, 255, 255}, 255, Size{640, 1136}));
    director.replaceScene(std::move(next), Transition::fade(1.0));
    // Frame 15 of 60 is a cover of one half, with the old scene still the one below it.
    step(director, 15);
    backend.render(director);
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(backend.savePng(testsupport::showcaseFile("director_fade.png")));

    const auto near = [](Color4 p, Color3 want) {
        return std::abs(p.r - want.r) <= 2 && std::abs(p.g - want.g) <= 2 && std::abs(p.b - want.b) <= 2;
    };
    EXPECT_TRUE(near(backend.pixel(10, 10), {0, 60, 70})) << "the background, half covered";
    // The card spans design x 120..520, y 700..1000: pixels 60..260, 68..218.
    EXPECT_TRUE(near(backend.pixel(70, 200), {128, 70, 0})) << "the card, half covered";
    // The inset is design x 220..420, y 800..900: pixels 110..210, 118..168.
    EXPECT_TRUE(near(backend.pixel(160, 140), {128, 98, 64})) << "white at half opacity over the card";
    // The sprite's centre, design (320, 360), is pixel (160, (1136 - 360) / 2 = 388). Four squares
    // of the checker meet there, so half-covered white and half-covered magenta are both accepted.
    EXPECT_TRUE(near(backend.pixel(160, 388), {128, 128, 128}) ||
                near(backend.pixel(160, 388), {128, 0, 128}))
        << "the sprite's middle";
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ResolutionCase {
    const char* name;
    Size frame;
    Viewport viewport;
};

class DirectorResolution : public ::testing::TestWithParam<ResolutionCase> {};

// The scale is the smaller of frame width / 640 and frame height / 1136, and the space left over
// is split evenly on both sides. That space is not part of the visible area, so visible size and
// origin stay those of the design.
TEST_P(DirectorResolution, ShowAllKeepsTheWholeDesignAreaInView) {
    const ResolutionCase& c = GetParam();
    FakeView view(c.frame);
    Director director;
    director.setView(&view);
    director.setDesignResolution({640, 1136});
    EXPECT_EQ(director.visibleSize(), (Size{640, 1136}));
    EXPECT_EQ(director.visibleOrigin(), (Vec2{0, 0}));
    EXPECT_EQ(director.windowSize(), (Size{640, 1136}));
    const Viewport v = director.viewport();
    EXPECT_NEAR(v.scale, c.viewport.scale, 1e-4);
    EXPECT_NEAR(v.offsetX, c.viewport.offsetX, 1e-2);
    EXPECT_NEAR(v.offsetY, c.viewport.offsetY, 1e-2);

    // The corners of the design area in frame pixels (y down) map back to the
    // design corners (y up).
    struct Corner {
        Vec2 pixels;
        Vec2 design;
    };
    const float w = 640 * v.scale;
    const float h = 1136 * v.scale;
    // The third point checks more than the corners: halfway across and a quarter of the way down
    // is design (320, 1136 * 3 / 4 = 852).
    const Corner corners[] = {{{v.offsetX, v.offsetY}, {0, 1136}},
                              {{v.offsetX + w, v.offsetY + h}, {640, 0}},
                              {{v.offsetX + w / 2, v.offsetY + h / 4}, {320, 852}}};
    for (const Corner& k : corners) {
        const Vec2 d = director.frameToDesign(k.pixels);
        EXPECT_NEAR(d.x, k.design.x, 1e-2);
        EXPECT_NEAR(d.y, k.design.y, 1e-2);
    }
}

// "Taller" is limited by its width: 1080 / 640 = 1.6875 against 2340 / 1136 = 2.06, which leaves
// (2340 - 1917) / 2 = 211.5 pixels above and below. "Wider" and "Landscape" are limited by their
// height and get their offset in x.
INSTANTIATE_TEST_SUITE_P(
    FrameSizes, DirectorResolution,
    ::testing::Values(
        ResolutionCase{"Design", {640, 1136}, {1, 0, 0, {}}},
        ResolutionCase{"Half", {320, 568}, {0.5f, 0, 0, {}}},
        ResolutionCase{"Taller", {1080, 2340}, {1.6875f, 0, (2340 - 1136 * 1.6875f) / 2, {}}},
        ResolutionCase{"Wider", {768, 1024}, {1024.0f / 1136, (768 - 640 * 1024.0f / 1136) / 2, 0, {}}},
        ResolutionCase{"Landscape", {1136, 640}, {640.0f / 1136, (1136 - 640 * 640.0f / 1136) / 2, 0, {}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DirectorResolutionInput, BadDesignSizesAreIgnoredWithALogLine) {
    testsupport::LogLines lines;
    Director director;
    director.setDesignResolution({0, 1136});
    director.setDesignResolution({640, -1});
    EXPECT_FALSE(director.hasDesignResolution());
    // A rejected size leaves the default in place, so callers still get a usable design size
    // although none has been set.
    EXPECT_EQ(director.designResolution(), (Size{640, 1136}));
    EXPECT_TRUE(lines.any({"design resolution", "0 x 1136"})) << lines.text();
}

TEST(DirectorPause, ActionsTimersAndInputStandStillWhileTasksGoOn) {
    testsupport::Stage stage;
    Director& director = stage.director;
    Node* node = stage.addNode();
    int timerRuns = 0;
    int tasks = 0;
    int began = 0;
    // 60 units in one second are one unit a frame, so x counts the frames in which the action
    // stepped.
    node->runAction(act::moveBy(1.0, {60, 0}));
    // An interval of 0 means once a frame, which makes timerRuns a second frame counter.
    node->schedule(
        "t", [&](float) { ++timerRuns; }, 0.0f);
    auto listener = TouchListener::make();
    listener->onBegan = [&](const Touch&) {
        ++began;
        return false;
    };
    director.touches().addFixedPriority(listener, 0);
    stage.step(10);
    director.pause();
    // Paused ticks are not counted, so this number must be the same after the 30 steps below.
    const std::uint64_t frame = director.lastStartedTick();
    for (int i = 0; i < 30; ++i) {
        // One task is posted before each paused tick, so 30 runs show that the queue is still
        // emptied while the scene stands still.
        director.mainThread().post([&] { ++tasks; });
        director.touches().began(1, {1, 1});
        stage.step();
    }
    EXPECT_EQ(director.lastStartedTick(), frame);
    EXPECT_NEAR(node->position().x, 10, 1e-3);
    EXPECT_EQ(timerRuns, 10);
    EXPECT_EQ(tasks, 30);
    EXPECT_EQ(began, 0);
    director.resume();
    stage.step(10);
    // The action goes on from 10 and reaches 20. The 30 paused frames are not made up for, or it
    // would be at 50.
    EXPECT_NEAR(node->position().x, 20, 1e-3);
    EXPECT_EQ(timerRuns, 20);
}

TEST(DirectorPause, NothingIsDrawnWhilePaused) {
    HeadlessBackend backend({32, 57});
    Director director;
    director.setView(&backend);
    auto scene = std::make_unique<Scene>();
    // The scene tree owns the layer; this pointer stays usable because the director keeps the
    // scene running to the end of the test.
    ColorLayer* layer =
        scene->addChild(std::make_unique<ColorLayer>(Color3{0, 255, 0}, 255, Size{640, 1136}));
    director.runWithScene(std::move(scene));
    step(director, 1);
    backend.render(director);
    director.pause();
    // Changes the scene behind the paused picture, so a render that did draw would turn the pixel
    // red.
    layer->setColor({255, 0, 0});
    backend.render(director);
    Color4 p = backend.pixel(16, 28);
    EXPECT_EQ((Color3{p.r, p.g, p.b}), (Color3{0, 255, 0})) << "the last frame stays on screen";
    director.resume();
    // No tick comes between resume and this render: drawing alone picks up the changed colour.
    backend.render(director);
    p = backend.pixel(16, 28);
    EXPECT_EQ((Color3{p.r, p.g, p.b}), (Color3{255, 0, 0}));
}

TEST(DirectorTasks, TasksPostedFromAnotherThreadRunOnTheNextTickInOrder) {
    Director director;
    std::vector<int> ran;
    const std::thread::id mainId = std::this_thread::get_id();
    // Atomic because the flag is there to catch a task that runs on the wrong thread, where a
    // plain bool would be a data race.
    std::atomic<bool> allOnMain{true};
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i) {
            // i is captured by value, since the task runs long after the loop variable is gone.
            director.mainThread().post([&, i] {
                ran.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
            });
        }
    });
    // Joining first fixes the order: the worker's 200 tasks are all queued before the main thread
    // adds its own.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "posting never runs anything";
    director.mainThread().post([&] {
        ran.push_back(-1);
        director.mainThread().post([&] { ran.push_back(-2); });
    });
    step(director, 1);
    // 200 from the worker and the -1. An assertion that stops the test, because the loop below
    // indexes by these positions.
    ASSERT_EQ(ran.size(), 201u);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(ran.back(), -1) << "a task posted by a task waits for the next tick";
    step(director, 1);
    EXPECT_EQ(ran.back(), -2);
    EXPECT_TRUE(allOnMain);
}

}  // namespace
