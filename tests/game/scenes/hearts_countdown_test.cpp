/*
 * Tests the countdown that gives hearts back, from its text to its behaviour on several screens.
 * Format strings are checked alone first; then a fixture stores a heart count and the seconds
 * left, opens a screen and advances the clock past the ticks, which come at 0.5 s and each second
 * after. Ticks and time spent in the background both change the stored state, and the frame and
 * label have to follow it. The last tests start the game on an altered settings file and look for
 * the fallback text and its log line.
 */
#include "game/scenes/hud/hearts.h"

#include "engine/app/engine.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "engine/media/label.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hearts_countdown_text.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/scene_router.h"
#include "game/scenes/top_scene.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using glowup::Hearts;
namespace sid = glowup::scene_id;

// ---- the checked format of "life_state" ---------------------------------------

struct FormatCase {
    // Becomes part of the test's name through the lambda in the instantiation, so it has to be
    // unique and made of letters, digits or underscores.
    const char* name;
    const char* format;
    // Null: the format is refused.
    const char* text;
};

class CountdownFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CountdownFormat, FormatsMinutesAndSecondsOrRefusesTheFormat) {
    const FormatCase& c = GetParam();
    std::string problem;
    const std::optional<std::string> text =
        glowup::hearts_text::formatMinutesSeconds(c.format, 2, 44, problem);
    if (c.text == nullptr) {
        // The message is evaluated only when the check fails, which is just when text has a value
        // to dereference.
        EXPECT_FALSE(text.has_value()) << *text;
        EXPECT_FALSE(problem.empty());
    } else {
        ASSERT_TRUE(text.has_value()) << problem;
        EXPECT_EQ(*text, c.text);
    }
}

// At most two integer conversions are taken, the first for minutes and the second for seconds;
// with one, the seconds are dropped, and with none the text stands as it is. %-3d pads 2 on the
// right to a width of 3, and %+.2u gives +44, though in C's printf the sign flag has no effect on
// an unsigned conversion. Other conversions, a huge width or precision, a lone percent sign at the
// end and positional arguments are refused.
INSTANTIATE_TEST_SUITE_P(
    Formats, CountdownFormat,
    ::testing::Values(
        FormatCase{"TheShippedOne", "全回復まで %d:%02d", "全回復まで 2:44"},
        FormatCase{"WordsBetween", "あと%d分%d秒", "あと2分44秒"},
        FormatCase{"APercentSignIsNoConversion", "%%%d:%02i", "%2:44"},
        FormatCase{"FlagsWidthAndPrecision", "[%-3d|%+.2u]", "[2  |+44]"},
        FormatCase{"NoConversionAtAll", "まもなく", "まもなく"}, FormatCase{"MinutesOnly", "%d分", "2分"},
        FormatCase{"AStringConversion", "%s:%s", nullptr}, FormatCase{"AWriteBack", "%d%n", nullptr},
        FormatCase{"AFloatingConversion", "%f", nullptr}, FormatCase{"ThreeConversions", "%d:%d:%d", nullptr},
        FormatCase{"AHugeWidth", "%999999999d", nullptr}, FormatCase{"AHugePrecision", "%.100d", nullptr},
        FormatCase{"CutOffAtTheEnd", "%d:%", nullptr}, FormatCase{"APositionalArgument", "%2$d", nullptr}),
    [](const ::testing::TestParamInfo<FormatCase>& param) { return std::string(param.param.name); });

// ---- the countdown at home ----------------------------------------------------------

struct HeartsAtHome : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    glowup::Game& services() { return *game.app().game(); }
    // After the tutorial, with the chapter's story played: the home only
    // listens for taps and the hearts are all that moves on the bars.
    glowup::TopScene& openHome(int hearts, int countdown) {
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", 3);
        store.setInt("current_costume", 3);
        store.setBool("show_story3", true);
        store.setInt("life_count", hearts);
        store.setInt("life_countdown_sec", countdown);
        game.manager().tutorialStep = -1;
        glowup::scene_router::open(services(), glowup::scene_id::kHome, engine::Transition::none());
        // The first frame starts the scene; its first tick comes 0.5 s later.
        game.harness().advanceFrames(1);
        return static_cast<glowup::TopScene&>(*game.harness().runningScene()->children().front());
    }
    // The default is a value that no case stores or expects, so an absent key cannot pass for a
    // real count.
    int stored(const char* key) { return game.store().getInt(key, -1000); }
    // The full hearts in the tab bar's frame, by tag (1..n) in order.
    static std::vector<int> heartTags(const engine::Node& frame) {
        // Walks the children instead of asking for each tag, so a heart added twice or out of
        // order would show in the list.
        std::vector<int> tags;
        for (engine::Node* child : frame.children()) {
            if (child->tag() >= 1 && child->tag() <= 5) {
                tags.push_back(child->tag());
            }
        }
        return tags;
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

struct TickCase {
    const char* name;
    int hearts;
    int countdown;
    // After the first tick:
    int heartsAfter;
    int countdownAfter;
    const char* label;  // null: no countdown text yet
    bool stillTicking;
};

// HeartsAtHome already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class HeartTick : public HeartsAtHome, public ::testing::WithParamInterface<TickCase> {};

TEST_P(HeartTick, TheFirstTickHalfASecondInCountsOrGivesAHeart) {
    const TickCase& c = GetParam();
    glowup::TopScene& home = openHome(c.hearts, c.countdown);
    Hearts& hearts = home.hearts();
    ASSERT_NE(hearts.frame(), nullptr);
    EXPECT_TRUE(hearts.frame()->isVisible());
    ASSERT_TRUE(hearts.isCountingDown());

    // 0.4 s stays short of the tick at 0.5 s; the next 0.2 s passes it but not the one at 1.5 s,
    // so exactly one tick is measured.
    game.harness().advance(0.4);
    EXPECT_EQ(stored("life_countdown_sec"), c.countdown) << "nothing before the first tick";
    game.harness().advance(0.2);
    EXPECT_EQ(stored("life_count"), c.heartsAfter);
    EXPECT_EQ(stored("life_countdown_sec"), c.countdownAfter);
    EXPECT_EQ(hearts.isCountingDown(), c.stillTicking);
    const std::vector<int> expected = [&] {
        std::vector<int> tags;
        for (int tag = 1; tag <= c.heartsAfter; ++tag) {
            tags.push_back(tag);
        }
        return tags;
    }();
    EXPECT_EQ(heartTags(*hearts.frame()), expected);
    if (c.label == nullptr) {
        EXPECT_EQ(hearts.countdownLabel(), nullptr);
    } else {
        ASSERT_NE(hearts.countdownLabel(), nullptr);
        EXPECT_EQ(hearts.countdownLabel()->text(), c.label);
    }
}

// Time to full is 60 s for each heart beyond the next plus the running count, or (4 - hearts) * 60
// + countdown: no hearts and 11 s give 251 s, shown as 4:11. A stored 75 is cut to 60 before the
// tick takes one, leaving 59. At 0 the tick gives a heart and resets the count to 60 without
// putting up a label; only the fifth heart ends the ticking.
INSTANTIATE_TEST_SUITE_P(
    Ticks, HeartTick,
    ::testing::Values(
        // 60 s for each of the two hearts after the next, and 44 s left.
        TickCase{"TwoHeartsFortyFiveLeftShowTheTimeToFull", 2, 45, 2, 44, "全回復まで 2:44", true},
        TickCase{"ACountdownLongerThanAHeartIsClampedFirst", 3, 75, 3, 59, "全回復まで 1:59", true},
        TickCase{"ADueHeartComesBackAndTheNextTakesAMinute", 2, 0, 3, 60, nullptr, true},
        TickCase{"NoHeartsLeftStillCountsToTheFirst", 0, 12, 0, 11, "全回復まで 4:11", true},
        TickCase{"TheFifthHeartStopsTheCountdown", 4, 0, 5, 60, nullptr, false}),
    [](const ::testing::TestParamInfo<TickCase>& param) { return std::string(param.param.name); });

TEST_F(HeartsAtHome, TheLastSecondRunsOutThenTheFifthHeartComesAndTheFrameGoesASecondLater) {
    glowup::TopScene& home = openHome(4, 1);
    game.store().setBool("not_life_show_movie", true);
    Hearts& hearts = home.hearts();
    game.harness().advance(0.6);
    // A count of 1 needs two ticks: the first brings it to 0 and shows 0:00, the second, at 1.5 s,
    // gives the heart.
    EXPECT_EQ(stored("life_countdown_sec"), 0);
    EXPECT_EQ(hearts.countdownLabel()->text(), "全回復まで 0:00");
    game.harness().advance(1.0);
    EXPECT_EQ(stored("life_count"), 5);
    EXPECT_EQ(stored("life_countdown_sec"), 60);
    EXPECT_FALSE(game.store().getBool("not_life_show_movie", true)) << "a heart back lifts the video block";
    EXPECT_FALSE(hearts.isCountingDown());
    EXPECT_EQ(heartTags(*hearts.frame()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(hearts.frame()->isVisible()) << "the full row shows for a moment";
    game.harness().advance(0.8);
    // This is 2.4 s in. The heart came at 1.5 s, so the frame has until 2.5 s; the check at 2.7 s
    // finds it hidden.
    EXPECT_TRUE(hearts.frame()->isVisible());
    game.harness().advance(0.3);
    EXPECT_FALSE(hearts.frame()->isVisible());
    game.harness().advance(3);
    EXPECT_EQ(stored("life_countdown_sec"), 60) << "nothing ticks once all are back";
}

struct StartCase {
    const char* name;
    int hearts;
    int countdown;
    bool ticking;
    // Ticks at 0.5, 1.5 and 2.5 s fit into the 3 s waited, so a running count of 40 ends at 37.
    int countdownAfterAWhile;
    bool frameShown;
};

class HeartCountdownStart : public HeartsAtHome, public ::testing::WithParamInterface<StartCase> {};

TEST_P(HeartCountdownStart, RunsOnlyWhileHeartsAreMissingAndTheCountIsSound) {
    const StartCase& c = GetParam();
    glowup::TopScene& home = openHome(c.hearts, c.countdown);
    EXPECT_EQ(home.hearts().isCountingDown(), c.ticking);
    EXPECT_EQ(home.hearts().frame()->isVisible(), c.frameShown);
    game.harness().advance(3);
    EXPECT_EQ(stored("life_countdown_sec"), c.countdownAfterAWhile);
    EXPECT_EQ(stored("life_count"), c.hearts);
}

// A negative count is set to 0 and does not tick on this screen, so no heart is given for it here,
// yet the frame shows because hearts are lacking. With five hearts the full 60 s wait untouched.
INSTANTIATE_TEST_SUITE_P(
    Starts, HeartCountdownStart,
    ::testing::Values(StartCase{"AllFiveKeepTheirMinuteForTheFirstSpent", 5, 60, false, 60, false},
                      StartCase{"ANegativeCountIsResetAndWaitsForTheNextScreen", 2, -7, false, 0, true},
                      StartCase{"ThreeTicksInThreeSeconds", 3, 40, true, 37, true}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST_F(HeartsAtHome, BackFromTheBackgroundTheCreditedHeartsAreDrawnAfresh) {
    glowup::TopScene& home = openHome(1, 30);
    game.harness().advance(0.6);
    ASSERT_EQ(stored("life_countdown_sec"), 29);
    // Away for two minutes: the running heart (29 s) and one more (60 s)
    // come back, and 31 s of the next are gone.
    game.harness().enterBackground();
    game.harness().moveClockBy(120);
    game.harness().enterForeground();
    // The store is credited on the return itself; will_enter_foreground stays set until a tick has
    // brought the frame up to date.
    EXPECT_EQ(stored("life_count"), 3);
    EXPECT_TRUE(game.store().getBool("will_enter_foreground", false));
    game.harness().advance(1.0);
    EXPECT_FALSE(game.store().getBool("will_enter_foreground", true));
    EXPECT_EQ(heartTags(*home.hearts().frame()), (std::vector<int>{1, 2, 3}));
    ASSERT_NE(home.hearts().countdownLabel(), nullptr);
    // The count on return was 60 - 31 = 29, one tick made it 28, and the one heart beyond the next
    // adds 60 s: 88 s.
    EXPECT_EQ(home.hearts().countdownLabel()->text(), "全回復まで 1:28");
}

TEST_F(HeartsAtHome, AllBackWhileAwayTheCountdownStopsInsteadOfShowingANegativeTime) {
    glowup::TopScene& home = openHome(3, 10);
    game.harness().advance(0.6);
    game.harness().enterBackground();
    // After one tick 9 s are left, so the fourth heart is due after 9 s and the fifth after 69 s;
    // 600 s is well past both.
    game.harness().moveClockBy(600);
    game.harness().enterForeground();
    ASSERT_EQ(stored("life_count"), 5);
    game.harness().advance(1.0);
    EXPECT_FALSE(home.hearts().isCountingDown());
    EXPECT_EQ(stored("life_countdown_sec"), 60);
    // Unlike a fifth heart given by a tick, one credited on return does not keep the frame up for
    // a further second.
    EXPECT_FALSE(home.hearts().frame()->isVisible());
}

// ---- other screens and bad data -------------------------------------------------------

struct ScreenCase {
    const char* name;
    int sceneId;
    bool tabBar;
    bool frameShown;
};

class HeartsOnScreens : public HeartsAtHome, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(HeartsOnScreens, CountEverywhereAndShowOnlyAtHome) {
    const ScreenCase& c = GetParam();
    game.store().setInt("life_count", 2);
    game.store().setInt("life_countdown_sec", 20);
    ASSERT_TRUE(glowup::scene_router::open(services(), c.sceneId, engine::Transition::none()));
    game.harness().advanceFrames(1);
    auto* screen = game.screen<glowup::Common>();
    ASSERT_NE(screen, nullptr);
    game.harness().advance(2.6);
    // Three ticks from 20, checked before the tab bar matters, so the count does not depend on a
    // frame being there.
    EXPECT_EQ(stored("life_countdown_sec"), 17);
    if (!c.tabBar) {
        EXPECT_EQ(screen->hearts().frame(), nullptr);
        return;
    }
    ASSERT_NE(screen->hearts().frame(), nullptr);
    EXPECT_EQ(screen->hearts().frame()->isVisible(), c.frameShown);
    ASSERT_NE(screen->hearts().countdownLabel(), nullptr) << "kept up to date even while hidden";
    EXPECT_EQ(screen->hearts().countdownLabel()->text(), "全回復まで 2:17");
}

INSTANTIATE_TEST_SUITE_P(Screens, HeartsOnScreens,
                         ::testing::Values(ScreenCase{"HomeShowsTheFrame", sid::kHome, true, true},
                                           ScreenCase{"TheShopHidesIt", sid::kShop, true, false},
                                           ScreenCase{"TheOutingHidesIt", sid::kOuting, true, false},
                                           ScreenCase{"TheGalleryHidesIt", sid::kGallery, true, false},
                                           ScreenCase{"NoTabBarStillCounts", sid::kPrologue, false, false}),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             return std::string(param.param.name);
                         });

// The built configuration with "life_state" changed (or taken out), in a
// folder searched before the built assets.
struct BadStateCase {
    const char* name;
    std::optional<engine::Value> state;
    const char* fault;
};

class HeartsWithABadFormat : public ::testing::TestWithParam<BadStateCase> {};

TEST_P(HeartsWithABadFormat, ShowPlainMinutesAndSecondsAndSaySoOnce) {
    const BadStateCase& c = GetParam();
    // Declared before the game so that it is destroyed after it, as the game's asset search
    // includes this folder.
    testsupport::TempDir folder;
    engine::Value settings = engine::readPlistFile(GLOWUP_TEST_ASSETS "/settings.plist").value;
    ASSERT_TRUE(settings.isMap());
    settings.map().erase("life_state");
    if (c.state) {
        settings.set("life_state", *c.state);
    }
    // The unnamed stream is closed at the end of this statement, so the whole file is written
    // before the game below reads it.
    std::ofstream(folder.file("settings.plist")) << engine::toPlistXml(settings);

    // This folder comes first, so its settings.plist hides the built one while everything else is
    // still found in the assets.
    gametest::BootedGame game({folder.path(), GLOWUP_TEST_ASSETS});
    ASSERT_TRUE(game.launch());
    game.store().setInt("life_count", 1);
    game.store().setInt("life_countdown_sec", 50);
    testsupport::LogLines log;
    ASSERT_TRUE(glowup::scene_router::open(*game.app().game(), sid::kHome, engine::Transition::none()));
    game.harness().advanceFrames(1);
    auto* screen = game.screen<glowup::TopScene>();
    ASSERT_NE(screen, nullptr);
    // Three ticks take the count from 50 to 47, and the text is needed at each; a single log line
    // shows that the complaint is not repeated per tick.
    game.harness().advance(2.6);

    ASSERT_NE(screen->hearts().countdownLabel(), nullptr);
    // 60 s for each of the three after the next, and 47 s left.
    EXPECT_EQ(screen->hearts().countdownLabel()->text(), "3:47");
    int faults = 0;
    for (const std::string& line : log.lines) {
        faults += line.find("life_state") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(faults, 1) << log.text();
    EXPECT_TRUE(log.any({"settings.plist", "life_state", c.fault})) << log.text();
}

// Each row is refused for a different reason, which the log has to name, while the text on screen
// comes out the same.
INSTANTIATE_TEST_SUITE_P(
    BadFormats, HeartsWithABadFormat,
    ::testing::Values(BadStateCase{"AStringConversion", engine::Value("あと %s"), "not an integer"},
                      BadStateCase{"OneConversionTooMany", engine::Value("%d:%d:%d"), "more than two"},
                      BadStateCase{"ANumberInsteadOfText", engine::Value(42), "not a string"},
                      BadStateCase{"Missing", std::nullopt, "missing"}),
    [](const ::testing::TestParamInfo<BadStateCase>& param) { return std::string(param.param.name); });

}  // namespace
