// Limits past every integer type in wait-for and tap-until: the runner waits
// as long as it was told. Converting such a count of taps to int was
// undefined, and a wait-for limit rounded to long wrapped round to no wait.

#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/harness/harness.h"
#include "engine/harness/script_runner.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A card that is hidden at launch and shows after one second.
class LateCardApp final : public engine::Application {
public:
    bool didFinishLaunching(engine::Engine& engine) override {
        auto scene = std::make_unique<engine::Scene>();
        auto card =
            std::make_unique<engine::ColorLayer>(engine::Color3{250, 200, 220}, 255, engine::Size{40, 40});
        card->setVisible(false);
        engine::Node* late = card.get();
        card->scheduleOnce(
            "show", [late](float) { late->setVisible(true); }, 1.0f);
        scene->addChild(std::move(card), 0, "card");
        engine.director().runWithScene(std::move(scene));
        return true;
    }
    void didEnterBackground(engine::Engine&) override {}
    void willEnterForeground(engine::Engine&) override {}
};

struct HugeLimit {
    const char* name;
    const char* line;
};

class ScriptRunnerHugeLimits : public ::testing::TestWithParam<HugeLimit> {};

TEST_P(ScriptRunnerHugeLimits, WaitUntilTheNodeShows) {
    engine::Harness harness(std::make_unique<LateCardApp>(), {});
    harness.launch();
    engine::ScriptRunner runner(harness);
    ASSERT_EQ(harness.findShown("card"), nullptr);
    EXPECT_TRUE(runner.runText(GetParam().line, "limits.txt"));
    EXPECT_NE(harness.findShown("card"), nullptr);
    // It stopped waiting once the card showed, a second or so in.
    EXPECT_LT(harness.elapsedSeconds(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRunnerHugeLimits,
    ::testing::Values(HugeLimit{"TapUntilPastInt", "tap-until 1 1 card 3e9\n"},
                      HugeLimit{"TapUntilPastEveryInteger", "tap-until 1 1 card 1e300\n"},
                      HugeLimit{"WaitForPastLong", "wait-for card 1e300\n"}),
    [](const ::testing::TestParamInfo<HugeLimit>& row) { return std::string(row.param.name); });

}  // namespace
