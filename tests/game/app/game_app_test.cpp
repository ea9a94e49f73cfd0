/*
 * Runs the whole game in a harness and checks what it does at launch, when it goes to the
 * background and when it returns. Going away stores the time and may schedule a notification for
 * the moment the hearts are full; coming back turns the time away into hearts. The tests steer the
 * harness clock, set store keys, and read results from the store, the manager and the calls
 * recorded by the host. The game has to be launched before background or foreground events are
 * sent.
 */
#include "game/app/game_app.h"

#include "engine/core/json.h"
#include "engine/harness/script_runner.h"
#include "game/app/game_commands.h"
#include "support/booted_game.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using gametest::BootedGame;

TEST(GameAppLaunchTest, AFreshLaunchCountsItselfStartsTheSplashAndClearsTheNotification) {
    BootedGame game;
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(game.screenType(), "glowup::SplashScene");
    EXPECT_EQ(game.manager().sceneId, 1);
    EXPECT_EQ(game.store().getInt("launching_count", 0), 1);
    // The launch finds no background_time, so the time away is not a real absence.
    EXPECT_TRUE(game.store().getBool("did_finish_launching", false));
    // A first launch sees a huge time away: the hearts are full.
    EXPECT_EQ(game.store().getInt("life_count", 0), 5);
    EXPECT_EQ(game.store().getInt("current_story_no", 0), 1);

    const auto views = game.host().callsOf("trackView");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].args[0], "プレイ中");
    EXPECT_EQ(game.host().callsOf("cancelLocalNotification").size(), 1u);
    EXPECT_EQ(game.harness().engine().director().designResolution().height, 1136);
}

TEST(GameAppLaunchTest, SplashThenLoadingThenThePrologueOnAFreshInstallAndHomeAfterTheOpening) {
    for (const bool sawOpening : {false, true}) {
        BootedGame game;
        // This is set before the launch so that the flag is in place when loading picks the next
        // screen.
        game.store().setBool("show_opening", sawOpening);
        ASSERT_TRUE(game.launch());
        game.harness().advance(3.5);
        // The splash leaves without a fade.
        game.harness().advanceFrames(2);
        // The two extra frames let the change of scene happen. Loading must then be on show with
        // no transition running, unlike the faded change that follows.
        EXPECT_EQ(game.screenType(), "glowup::LoadingScene");
        EXPECT_FALSE(game.harness().engine().director().isInTransition());
        // The fixture animation's fourth event is its third loop, after 1.5 s.
        game.harness().advance(1.6);
        EXPECT_TRUE(game.harness().engine().director().isInTransition());
        game.harness().advance(0.5);
        EXPECT_EQ(game.screenType(), sawOpening ? "glowup::TopScene" : "glowup::Prologue");
        EXPECT_EQ(game.manager().sceneId, sawOpening ? 0 : 2);
    }
}

struct NoticeCase {
    const char* name;
    bool tutorialEnd;
    int life;
    int countdown;
    // The delay is the running countdown plus 60 seconds for each further missing heart. Two
    // hearts with 15 seconds left give 15 + 2 * 60 = 135.
    int expectedDelay;  // -1: none scheduled
    // GoogleTest finds this friend by the argument's type and prints the row's name in failures
    // instead of its raw bytes.
    friend void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }
};

class GameAppNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(GameAppNotice, GoingAwaySchedulesTheFullHeartsNotificationOnlyAfterTheTutorial) {
    const NoticeCase& c = GetParam();
    BootedGame game;
    ASSERT_TRUE(game.launch());
    game.store().setBool("tutorial_end", c.tutorialEnd);
    game.store().setInt("life_count", c.life);
    game.store().setInt("life_countdown_sec", c.countdown);
    // The launch itself cancels a notification. Without this, that call would be counted in the
    // check at the end.
    game.host().calls.clear();

    game.harness().enterBackground();
    EXPECT_EQ(game.store().getInt("background_time", 0), game.harness().clock().nowEpochSeconds());
    const auto shown = game.host().callsOf("showLocalNotification");
    if (c.expectedDelay < 0) {
        EXPECT_TRUE(shown.empty());
    } else {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].args[0], glowup::GameApp::kNotificationText);
        EXPECT_EQ(shown[0].args[1], std::to_string(c.expectedDelay));
        EXPECT_EQ(shown[0].args[2], "555");
    }
    // Before the tutorial ends, going away cancels instead of scheduling. Once it is over nothing
    // is cancelled, even with full hearts, when nothing is scheduled either.
    EXPECT_EQ(game.host().callsOf("cancelLocalNotification").size(), c.tutorialEnd ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, GameAppNotice,
                         ::testing::Values(NoticeCase{"TwoHeartsFifteenSecondsLeft", true, 2, 15, 135},
                                           NoticeCase{"FourHearts", true, 4, 40, 40},
                                           NoticeCase{"FullHearts", true, 5, 0, -1},
                                           NoticeCase{"BeforeTheTutorialEnds", false, 2, 15, -1}),
                         [](const ::testing::TestParamInfo<NoticeCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(GameAppLifecycleTest, ComingBackCreditsTheHeartsCancelsTheNotificationAndRaisesTheFlag) {
    BootedGame game;
    ASSERT_TRUE(game.launch());
    game.store().setBool("tutorial_end", true);
    game.store().setInt("life_count", 1);
    game.store().setInt("life_countdown_sec", 30);
    game.harness().enterBackground();
    EXPECT_TRUE(game.harness().engine().director().isPaused());
    // The clock jumps while the director is paused, so the 100 seconds can reach the hearts only
    // through the stored background_time.
    game.harness().moveClockBy(100);
    game.host().calls.clear();
    game.harness().enterForeground();

    EXPECT_FALSE(game.harness().engine().director().isPaused());
    EXPECT_TRUE(game.store().getBool("will_enter_foreground", false));
    // The first heart returns after 30 seconds and the second after 90. The 10 seconds left over
    // come off the next countdown, 60 - 10 = 50.
    EXPECT_EQ(game.store().getInt("life_count", 0), 3);
    EXPECT_EQ(game.store().getInt("life_countdown_sec", 0), 50);
    EXPECT_EQ(game.host().callsOf("cancelLocalNotification").size(), 1u);
}

TEST(GameAppLifecycleTest, TimeAwayPast2038IsStoredWholeAndCreditsTheHearts) {
    // 2040-01-01 00:00:00 UTC: epoch seconds beyond the int range.
    constexpr std::int64_t k2040 = 2'208'988'800;
    BootedGame game(gametest::fixtureAssets(), k2040);
    ASSERT_TRUE(game.launch());
    game.store().setBool("tutorial_end", true);
    game.store().setInt("life_count", 1);
    game.store().setInt("life_countdown_sec", 30);
    game.harness().enterBackground();
    const std::int64_t wentAway = game.harness().clock().nowEpochSeconds();
    // Guards the test itself: if the clock were still within the int range, the checks below would
    // prove nothing.
    ASSERT_GT(wentAway, std::int64_t{2'147'483'647});
    EXPECT_EQ(game.store().getInt64("background_time", 0), wentAway);
    // Reads the stored value itself, beside the getter above. Cut to 32 bits, 2208988800 would
    // become -2085978496, and the time away would look long enough to fill all five hearts instead
    // of giving three.
    EXPECT_EQ(game.store().snapshot()["background_time"].asInt64(), wentAway)
        << "never a negative 32-bit time";
    game.harness().moveClockBy(100);
    game.harness().enterForeground();
    EXPECT_EQ(game.store().getInt("life_count", 0), 3);
    EXPECT_EQ(game.store().getInt("life_countdown_sec", 0), 50);
}

TEST(GameAppDatesTest, HoursAreCountedOnJapanTime) {
    // 2026-04-01 08:59:30 in Japan.
    BootedGame game({}, 1'774'969'200 + 8 * 3600 + 3570);
    ASSERT_TRUE(game.launch());
    const std::int64_t now = game.harness().clock().nowEpochSeconds();
    // The wait is worked out from the clock as it stands now, so any time the launch took does not
    // upset the check.
    EXPECT_EQ(game.app().getHourTime(9), static_cast<int>(1'774'969'200 + 9 * 3600 - now));
    EXPECT_EQ(game.app().getDateHour(0), 8);
    // The argument is an offset in seconds from now: 30 seconds after 08:59:30 it is nine o'clock.
    EXPECT_EQ(game.app().getDateHour(30), 9);
    EXPECT_EQ(game.app().getDateFormatString(now), "2026-04-01");
    EXPECT_EQ(game.app().getLifeSecond(), 60);
}

TEST(GameAppReplayTest, DumpStateWritesEveryRunTimeFieldAndTheScreenOnShow) {
    BootedGame game;
    ASSERT_TRUE(game.launch());
    // Set after the launch, because preparing the game data at launch assigns tutorialStep too.
    game.manager().tutorialStep = 7;
    const engine::Value state = glowup::describeGameState(game.app());
    EXPECT_EQ(state["runningScene"].asString(), "SplashScene");
    EXPECT_EQ(state["tutorialStep"].asInt(), 7);
    EXPECT_EQ(state["sceneId"].asInt(), 1);
    for (const char* field :
         {"isTutorialActive", "galleryTab", "galleryPage", "passerbyTag", "previousSceneId", "isReplay",
          "isOpeningReplay", "replayStoryNo", "replayEvolved", "apiLevel", "useBitmapFont"}) {
        EXPECT_TRUE(state.contains(field)) << field;
    }
}

}  // namespace
