/*
 * Covers the path from talking to an ending: gains add to exp, exp is compared with the chapter's
 * threshold, and an evolution leads to the next chapter or, after chapter 10, to an ending chosen
 * by three secret stats. The rules share their state through keys in the settings store, so a test
 * writes the keys, calls a rule and reads the keys or the result back. The thresholds come in
 * separately as a configuration value. One test boots the whole game, because its result depends
 * on the scene id held by the manager.
 */
#include "game/app/experience.h"

#include "engine/core/value.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/levels.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Names each row after its name field. GoogleTest accepts only letters, digits and underscores
// here, and the names within one suite must be unique.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// A store in a temporary file; `reopened` reads what a flush left on disk.
struct StoreTest : ::testing::Test {
    StoreTest() { store.open(dir.file("store.plist")); }
    std::unique_ptr<engine::SettingsStore> reopened() {
        auto again = std::make_unique<engine::SettingsStore>();
        again->open(dir.file("store.plist"));
        return again;
    }
    // The folder is declared before the store, so it is created first and removed last, after the
    // store that uses it has gone.
    testsupport::TempDir dir;
    engine::SettingsStore store;
};

// Thresholds of the ten regular chapters, as the configuration holds them
// (numbers or decimal strings).
engine::Value thresholds() {
    engine::Value exp;
    for (int chapter = 1; chapter <= 10; ++chapter) {
        if (chapter == 4) {
            // Chapter 4 is the odd one out twice: it is text, and its value is 100 where the
            // formula would give 80. A reader that failed to convert text would miss the
            // threshold.
            exp.set("4", "100");
        } else {
            // Gives 20 for chapter 1, 60 for chapter 3 and 200 for chapter 10. The ending chapters
            // 11 to 13 get no entry.
            exp.set(std::to_string(chapter), chapter * 20);
        }
    }
    engine::Value settings;
    settings.set("exp", exp);
    return settings;
}

// ---- gains ------------------------------------------------------------------------

struct TalkExpCase {
    const char* name;
    std::optional<int> loops;  // absent: never written
    int expected;
};

class TalkExp : public StoreTest, public ::testing::WithParamInterface<TalkExpCase> {};

TEST_P(TalkExp, DoublesAfterTheFirstPlayThrough) {
    const TalkExpCase& c = GetParam();
    if (c.loops) {
        store.setInt("game_loop_count", *c.loops);
    }
    EXPECT_EQ(glowup::getAddExp(store), c.expected);
}

// The gain doubles once and does not grow with further loops: loop counts 1 and 4 both give 8. A
// count that was never written behaves like 0.
INSTANTIATE_TEST_SUITE_P(Cases, TalkExp,
                         ::testing::Values(TalkExpCase{"FreshInstall", std::nullopt, 4},
                                           TalkExpCase{"FirstRun", 0, 4}, TalkExpCase{"SecondRun", 1, 8},
                                           TalkExpCase{"FifthRun", 4, 8}),
                         caseName<TalkExpCase>);

// The rule stores the gain and only reports whether the running screen shows
// an experience heart; redrawing it is the screen's part.
TEST(ExperienceReport, OnlyTheHomeAndTheOutingAreToldToRedraw) {
    gametest::BootedGame game;
    ASSERT_TRUE(game.launch());
    struct Case {
        int sceneId;
        bool redraw;
    };
    const Case cases[] = {{glowup::scene_id::kHome, true},
                          {glowup::scene_id::kOuting, true},
                          {glowup::scene_id::kReplayHome, false},
                          {glowup::scene_id::kShop, false}};
    int stored = 0;
    for (const Case& c : cases) {
        // Only the id changes, with no move to another screen, so the answer has to come from the
        // manager's sceneId.
        game.manager().sceneId = c.sceneId;
        EXPECT_EQ(glowup::addSaveExp(*game.app().game(), 4), c.redraw) << "scene " << c.sceneId;
        // The sum runs on across the rows, 4, 8, 12 and 16, so a screen that reports false must
        // still have stored its gain.
        stored += 4;
        EXPECT_EQ(game.store().getInt("exp", 0), stored) << "stored on every screen";
    }
}

TEST_F(StoreTest, ExperienceAddsUpAndIsOnDiskAtOnce) {
    // 97 plus 4 passes 100, which shows that the total is not cut off there.
    store.setInt("exp", 97);
    glowup::addSaveExp(store, 4);
    EXPECT_EQ(store.getInt("exp", 0), 101);
    EXPECT_EQ(reopened()->getInt("exp", 0), 101) << "the gain is flushed";
}

struct StatCase {
    const char* name;
    int kind;
    const char* raised;  // null: nothing changes
    const char* logged;
};

class SecretStat : public StoreTest, public ::testing::WithParamInterface<StatCase> {};

TEST_P(SecretStat, RaisesOnlyTheStatOfItsKind) {
    const StatCase& c = GetParam();
    store.setInt("exp_geek", 3);
    store.setInt("exp_real", 3);
    store.setInt("exp_mojo", 3);
    // The rows that change nothing are read from disk too. The starting 3s must be in the file by
    // then, or those rows would read the default 0.
    store.flush();
    // Capturing starts after the setup, so the check for an empty log concerns the rule alone.
    testsupport::LogLines log;
    EXPECT_EQ(glowup::addSecretExp(store, c.kind), c.raised != nullptr);

    const auto disk = reopened();
    for (const char* key : {"exp_geek", "exp_real", "exp_mojo"}) {
        // The key is wrapped in a std::string so that the text is compared, not the pointers.
        const bool raised = c.raised != nullptr && std::string(key) == c.raised;
        EXPECT_EQ(disk->getInt(key, 0), raised ? 4 : 3) << key;
    }
    if (c.logged != nullptr) {
        EXPECT_TRUE(log.any(c.logged)) << log.text();
    } else {
        EXPECT_TRUE(log.lines.empty()) << log.text();
    }
}

// Kinds 0, 1 and 2 each raise one stat from 3 to 4, and the logged line carries the new value.
// Kinds on either side, -1 and 3, return false, write nothing and log nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, SecretStat,
                         ::testing::Values(StatCase{"Geek", 0, "exp_geek", "アイドル度:4"},
                                           StatCase{"Real", 1, "exp_real", "美魔女度:4"},
                                           StatCase{"Mojo", 2, "exp_mojo", "女子度:4"},
                                           StatCase{"BelowTheKinds", -1, nullptr, nullptr},
                                           StatCase{"TheWealthyKindsHaveNoStat", 3, nullptr, nullptr}),
                         caseName<StatCase>);

// ---- readiness ------------------------------------------------------------------------

struct ReadyCase {
    const char* name;
    int chapter;
    int exp;
    bool tutorialOver;
    // Ready means that exp has reached the threshold. Due also needs the tutorial to be over, so
    // due never holds without ready in these rows.
    bool ready;  // checkLevelUp
    bool due;    // evolutionDue
};

class Readiness : public StoreTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(Readiness, ComparesTheChaptersThresholdAfresh) {
    const ReadyCase& c = GetParam();
    store.setInt("current_story_no", c.chapter);
    store.setInt("exp", c.exp);
    store.setBool("tutorial_end", c.tutorialOver);
    const engine::Value settings = thresholds();
    EXPECT_EQ(glowup::checkLevelUp(store, settings), c.ready);
    EXPECT_EQ(glowup::evolutionDue(store, settings), c.due);
}

// The comparison includes equality: in chapter 3, 59 falls short of 60 and 60 is enough. In
// chapter 1, 25 passes the threshold of 20, yet the evolution is not due while tutorial_end is
// false.
INSTANTIATE_TEST_SUITE_P(
    Cases, Readiness,
    ::testing::Values(ReadyCase{"JustShort", 3, 59, true, false, false},
                      ReadyCase{"ExactlyTheThreshold", 3, 60, true, true, true},
                      ReadyCase{"OverTheThresholdStaysReady", 3, 101, true, true, true},
                      ReadyCase{"AThresholdWrittenAsText", 4, 100, true, true, true},
                      ReadyCase{"ChapterTen", 10, 200, true, true, true},
                      ReadyCase{"DuringTheTutorialOnlyItsScriptEvolves", 1, 25, false, true, false},
                      ReadyCase{"EndingElevenNeverEvolves", 11, 100000, true, false, false},
                      ReadyCase{"EndingThirteenNeverEvolves", 13, 100000, true, false, false}),
    caseName<ReadyCase>);

TEST_F(StoreTest, AChapterWithoutAThresholdIsLoggedAndNotReady) {
    store.setInt("current_story_no", 5);
    // With 1000 exp, chapter 5 would count as ready if its missing threshold were read as 0 or
    // borrowed from chapter 4's 100.
    store.setInt("exp", 1000);
    engine::Value exp;
    exp.set("4", 100);
    engine::Value settings;
    settings.set("exp", exp);
    testsupport::LogLines log;
    EXPECT_FALSE(glowup::checkLevelUp(store, settings));
    EXPECT_TRUE(log.any({"settings.plist", "exp/\"5\"", "missing"})) << log.text();
}

// ---- where an evolution leads --------------------------------------------------------

struct RouteCase {
    const char* name;
    int geek, real, mojo;
    int ending;
};

class EndingRoute : public StoreTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(EndingRoute, TheStatsChooseTheEndingAfterChapterTen) {
    const RouteCase& c = GetParam();
    // The choice is checked first from bare numbers, then through the stored stats, so a mix-up of
    // keys would show in the second check alone.
    EXPECT_EQ(glowup::endingChapter(c.geek, c.real, c.mojo), c.ending);
    store.setInt("exp_geek", c.geek);
    store.setInt("exp_real", c.real);
    store.setInt("exp_mojo", c.mojo);
    EXPECT_EQ(glowup::chapterAfterEvolution(store, 10), c.ending);
}

// Mojo wins when no other stat exceeds it, otherwise real wins when it is at least geek, and geek
// needs a clear lead. With 12, 10 and 11, mojo is below 12 and real is below geek, so the result
// is 11.
INSTANTIATE_TEST_SUITE_P(
    Stats, EndingRoute,
    ::testing::Values(RouteCase{"AllTiedGoesMojo", 12, 12, 12, 13}, RouteCase{"RealAhead", 10, 12, 11, 12},
                      RouteCase{"GeekAhead", 12, 10, 11, 11}, RouteCase{"NothingRaisedGoesMojo", 0, 0, 0, 13},
                      RouteCase{"RealTiedWithGeekBeatsIt", 5, 5, 1, 12},
                      RouteCase{"MojoTiedWithGeekBeatsIt", 7, 2, 7, 13}, RouteCase{"MojoAhead", 1, 2, 3, 13}),
    caseName<RouteCase>);

TEST_F(StoreTest, RegularChaptersLeadToTheNextAndEndingsNowhere) {
    // Stats that would choose an ending must not matter before chapter 10.
    store.setInt("exp_geek", 50);
    for (int chapter = 1; chapter < 10; ++chapter) {
        EXPECT_EQ(glowup::chapterAfterEvolution(store, chapter), chapter + 1) << chapter;
    }
    // An ending returns its own number, so a caller can see that there is nowhere further to go.
    for (int ending : {11, 12, 13}) {
        EXPECT_EQ(glowup::chapterAfterEvolution(store, ending), ending);
    }
}

}  // namespace
