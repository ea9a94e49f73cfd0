/*
 * Tests the monkey in two ways: whole runs of a freshly made game from a fixed seed, and 2000
 * single decisions on one hand-made screen. In the whole runs a wrapper passes each view to the
 * monkey and writes down the description of what comes back, so two runs can be compared action by
 * action as well as by their summaries. The hand-made screen needs no game: the view stays the
 * same and each action is judged by its kind and place alone.
 */
#include "game/autoplay/monkey.h"

#include "game/autoplay/autoplay_game.h"
#include "game/autoplay/screen_view.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using glowup::autoplay::BotAction;
using glowup::autoplay::Monkey;
using glowup::autoplay::ScreenView;

// Plays the monkey and keeps every action it took.
class Recorded final : public glowup::autoplay::Player {
public:
    explicit Recorded(Monkey::Options options) : monkey_(options) {}
    BotAction next(const ScreenView& view) override {
        BotAction action = monkey_.next(view);
        // Written down before the game gets the action, so the list keeps the order in which the
        // decisions were made.
        actions.push_back(action.describe());
        return action;
    }
    bool done(const ScreenView& view) const override { return monkey_.done(view); }
    std::vector<std::string> actions;

private:
    Monkey monkey_;
};

struct Played {
    glowup::autoplay::RunResult result;
    std::vector<std::string> actions;
};

Played playFreshInstall(std::uint64_t seed, int taps) {
    testsupport::TempDir out;
    glowup::autoplay::AutoplayGame::Options on;
    on.assetDirs = {GLOWUP_TEST_ASSETS};
    // The one seed goes to the game here and to the monkey below, so a single number stands for
    // the whole run.
    on.seed = seed;
    glowup::autoplay::AutoplayGame game(on);
    EXPECT_TRUE(game.launch());
    Recorded player({.seed = seed, .taps = taps});
    glowup::autoplay::RunOptions options;
    options.outDir = out.file("report");
    // Braces evaluate from left to right: play() has filled player.actions before the list is
    // moved out. The other way round the list would be empty.
    Played played{game.play(player, options), std::move(player.actions)};
    return played;
}

TEST(MonkeyTest, TheSameSeedPlaysTheSameRunAndEveryCheckHolds) {
    testsupport::LogLines quiet;
    const Played first = playFreshInstall(7, 300);
    const Played second = playFreshInstall(7, 300);
    EXPECT_TRUE(first.result.ok) << first.result.failure;
    EXPECT_TRUE(second.result.ok) << second.result.failure;
    EXPECT_EQ(first.result.summary.taps, 300);
    EXPECT_EQ(first.actions, second.actions);
    EXPECT_DOUBLE_EQ(first.result.summary.gameSeconds, second.result.summary.gameSeconds);
    EXPECT_EQ(first.result.summary.talks, second.result.summary.talks);

    const Played other = playFreshInstall(8, 300);
    EXPECT_TRUE(other.result.ok) << other.result.failure;
    // Without this a monkey that ignored its seed would pass the comparison of the two equal runs.
    EXPECT_NE(other.actions, first.actions);
}

TEST(MonkeyTest, LeansTowardWhatIsTouchableAndNeverLeavesTheScreen) {
    ScreenView view;
    view.screen = "TopScene";
    // A small button, and a long list that runs off the top of the screen.
    view.touchables = {{"btnOuting", "tabbar/btnOuting", 0, {{240, 20}, {160, 100}}},
                       {"list", "list", 0, {{0, 900}, {640, 800}}}};
    // Far more taps than the 2000 decisions below, so the budget cannot run out inside the loop.
    Monkey monkey({.seed = 3, .taps = 1000000});
    // The list reaches from y 900 to 1700 but the screen ends at 1136. A tap on the list's centre,
    // y 1300, would be off the screen, so the monkey has to aim at the visible part.
    const engine::Rect screen{{0, 0}, {640, 1136}};
    int taps = 0;
    int onTouchable = 0;
    for (int i = 0; i < 2000; ++i) {
        const BotAction action = monkey.next(view);
        if (action.kind == BotAction::Kind::Tap) {
            ++taps;
            EXPECT_TRUE(screen.contains(action.at)) << action.describe();
            onTouchable += view.at(action.at) != nullptr ? 1 : 0;
        } else if (action.kind == BotAction::Kind::Drag) {
            EXPECT_TRUE(screen.contains(action.at) && screen.contains(action.to)) << action.describe();
        } else {
            EXPECT_EQ(action.kind, BotAction::Kind::Wait) << "only what a finger and time can do";
            EXPECT_GE(action.seconds, 0.5);
            EXPECT_LE(action.seconds, 5);
        }
    }
    EXPECT_EQ(monkey.tapsMade(), taps);
    // Whole-number arithmetic: with 1001 taps the bound is 750, so at least 751 must hit.
    EXPECT_GT(onTouchable, taps * 3 / 4) << "most taps land on something touchable";
}

}  // namespace
