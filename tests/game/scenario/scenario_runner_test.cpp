/*
 * These tests run scripted scenarios from their first line to their close and check what is left
 * on the screen, in the settings store and in the game manager. Starting a scenario shows its
 * first line, and further lines come from updateScenario or a background tap. Once a line is
 * marked finished or ending, the next tap closes the scenario, and the outcome depends on the
 * scenario number, the replay state and stored progress. The table kEndCases holds those outcomes
 * and one parameterised test walks through it. Further tests cover line data that cannot be used
 * and starting in the middle of a script.
 */
#include "game/scenario/scenario_runner.h"
#include "engine/anim/armature.h"
#include "engine/store/settings_store.h"
#include "game/app/game_manager.h"
#include "game/scenario/scenario_state.h"
#include "game/scenario/text_box.h"
#include "story_game.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using storytest::StoryTest;
using Kind = engine::AudioEvent::Kind;
namespace scene_id = glowup::scene_id;

TEST_F(StoryTest, LinesAreAddressedByACountThatGoesOnPastAGap) {
    glowup::Common& screen = open(scene_id::kGallery);
    testsupport::LogLines log;
    screen.startScenario(40);
    screen.updateScenario();
    EXPECT_EQ(screen.scenario().currentText, "かき");
    EXPECT_FALSE(log.any("scenario clear"));

    screen.updateScenario();  // there is no line 3
    EXPECT_TRUE(log.any("scenario clear"));
    EXPECT_TRUE(screen.scenario().currentLine.isNull());
    EXPECT_EQ(screen.textBox().textArea()->childCount(), 0u);
    EXPECT_FALSE(screen.textBox().nameBoxImage()->isVisible());

    screen.updateScenario();
    EXPECT_EQ(screen.scenario().currentText, "よん");
    EXPECT_EQ(screen.scenario().nextLineNo, 5);
}

// She starts left of the middle and below her target, so both coordinates have to change. The
// target height is 1136 / 2 - 90 = 478, and the movement named by the line begins only after the
// walk has ended.
TEST_F(StoryTest, StartingAScenarioAtHomeHidesTheBarsAndWalksTheHeroineToTheMiddle) {
    glowup::Common& screen = open(scene_id::kHome);
    engine::Armature* heroine = storytest::addHeroine(screen, {100, 300});
    auto tabBar = std::make_unique<engine::Node>();
    screen.addChild(std::move(tabBar), 10, glowup::Common::kTabBarTag);
    screen.startScenario(47);
    EXPECT_FALSE(screen.childByTag(glowup::Common::kTabBarTag)->isVisible());
    EXPECT_EQ(heroine->animation().currentMovement(), "walk");
    EXPECT_LT(heroine->scaleX(), 0);  // turned to face right
    game.harness().advance(0.5);
    EXPECT_FLOAT_EQ(heroine->position().x, 320);
    EXPECT_FLOAT_EQ(heroine->position().y, 1136 / 2 - 90);
    EXPECT_EQ(heroine->animation().currentMovement(), "shy");  // line 1's "chara" 3, costume 0
}

TEST_F(StoryTest, TheSpeakerTintsTheHeroineOfHomeAndOutingOnly) {
    struct Case {
        int sceneId;
        bool tinted;
    };
    const engine::Color3 grey{198, 200, 212};
    // An unlikely colour stands for "not touched": if the gallery set even plain white on her, the
    // comparison would fail.
    const engine::Color3 untouched{1, 2, 3};
    for (const Case c : {Case{scene_id::kHome, true}, Case{scene_id::kReplayHome, true},
                         Case{scene_id::kOuting, true}, Case{scene_id::kGallery, false}}) {
        auto& screen = static_cast<storytest::ProbeScreen&>(open(c.sceneId));
        engine::Armature* heroine = storytest::addHeroine(screen, {320, 478});
        heroine->setColor(untouched);
        screen.startScenario(47);  // "name" "1"
        EXPECT_EQ(heroine->color(), c.tinted ? engine::Color3::white() : untouched) << "scene " << c.sceneId;
        screen.updateScenario();  // "name" "2", "chara" 99
        EXPECT_EQ(heroine->color(), c.tinted ? grey : untouched) << "scene " << c.sceneId;
        // The two booleans must agree, so this demands the "outing" movement in the three tinted
        // scenes and its absence in the gallery.
        EXPECT_EQ(heroine->animation().currentMovement() == "outing", c.tinted) << "scene " << c.sceneId;
    }
}

TEST_F(StoryTest, StoryChaptersPickTheirMusic) {
    glowup::Common& screen = open(scene_id::kGallery);
    // Events recorded while the screen opened are dropped, so the check below sees only what the
    // chapter call causes.
    game.audio().clear();
    // Chapter 1 starts nothing: no music and no scenario stage. Chapter 11 maps to scenario 15 and
    // music 5, which shows that chapter and scenario numbers differ.
    screen.startStoryScenario(1);
    EXPECT_TRUE(game.audio().eventsOf(Kind::PlayMusic).empty());
    EXPECT_EQ(screen.childByTag(glowup::Common::kScenarioStageTag), nullptr);
    screen.startStoryScenario(11);
    EXPECT_EQ(game.store().getInt("play_bgm_id", 0), 5);
    EXPECT_EQ(screen.scenario().scenarioId, 15u);
    EXPECT_NE(screen.childByTag(glowup::Common::kScenarioStageTag), nullptr);
}

// The tap after a "finished" line, by scenario, in and out of a replay.
struct EndCase {
    const char* name;
    int scenario;
    // Runs before the screen opens, so the state it sets is in place when the scenario starts. It
    // may be null when a row needs no preparation.
    std::function<void(gametest::BootedGame&)> prepare;
    // The screen after the switch has settled ("" : the probe stays).
    const char* screenAfter;
    // The second argument is the probe screen when the row expects it to stay, and null when the
    // scene has switched, so rows that name a screen must not use it.
    std::function<void(gametest::BootedGame&, glowup::Common*)> check;
};

class EndOfScenario : public StoryTest, public ::testing::WithParamInterface<EndCase> {};

// A row is run on the home scene with a freshly launched game, so its stored flags do not come
// from another row.
TEST_P(EndOfScenario, ClosesAsTheTableSays) {
    const EndCase& c = GetParam();
    // Calling an empty std::function would throw, and several rows leave this one null.
    if (c.prepare) {
        c.prepare(game);
    }
    glowup::Common& screen = open(scene_id::kHome);
    screen.startScenario(c.scenario);
    game.harness().advance(1.0);
    // The tap closes the scenario only from a finished line, so stop here if the script has not
    // reached one; later failures would mislead.
    ASSERT_TRUE(screen.scenario().lineFinished);
    tapBackground();
    game.harness().advance(1.5);
    if (c.screenAfter[0] == '\0') {
        // This must come before the reference is used again: it confirms that the probe is still
        // the running screen and has not been destroyed by a switch.
        ASSERT_NE(game.screen<storytest::ProbeScreen>(), nullptr);
        EXPECT_EQ(screen.childByTag(glowup::Common::kScenarioStageTag), nullptr);
        EXPECT_EQ(screen.scenario().scenarioId, 0u);
        c.check(game, &screen);
    } else {
        EXPECT_EQ(game.screenType(), c.screenAfter);
        c.check(game, nullptr);
    }
}

// An empty screen name means that the probe stays and its stage is removed. Replay rows expect the
// gallery and, where they check progress, nothing stored. A row's first member becomes part of a
// test name, so it has to be unique and made of letters, digits or underscores.
const EndCase kEndCases[] = {
    {"OpeningTalkStartsTheTutorial", 1, nullptr, "",
     [](gametest::BootedGame& g, glowup::Common* s) {
         EXPECT_TRUE(g.store().getBool("show_opening_talk", false));
         EXPECT_TRUE(g.manager().isTutorialActive);
         EXPECT_NE(s->childByName("tutorialDialog"), nullptr);
     }},
    {"OpeningTalkReplayGoesToTheGallery", 1, [](gametest::BootedGame& g) { g.manager().isReplay = true; },
     "glowup::GalleryScene",
     [](gametest::BootedGame& g, glowup::Common*) {
         // Reading with a default of false accepts both a missing key and a stored false; either
         // way the replay has recorded no progress.
         EXPECT_FALSE(g.store().getBool("show_opening_talk", false));
         EXPECT_FALSE(g.manager().isReplay);
         EXPECT_EQ(g.manager().sceneId, scene_id::kGallery);
     }},
    {"TutorialTalkGoesHomeAtStepNine", 2, nullptr, "glowup::TopScene",
     [](gametest::BootedGame& g, glowup::Common*) { EXPECT_EQ(g.manager().tutorialStep, 9); }},
    {"TutorialTalkReplayAfterEvolving", 2, [](gametest::BootedGame& g) { g.manager().replayEvolved = 1; },
     "glowup::GalleryScene", [](gametest::BootedGame&, glowup::Common*) {}},
    {"AfterTheFirstEvolutionTheArrowPoints", 3, nullptr, "",
     [](gametest::BootedGame&, glowup::Common* s) {
         ASSERT_NE(s->tutorialArrow(), nullptr);
         EXPECT_FLOAT_EQ(s->tutorialArrow()->position().x, 240);
         EXPECT_FLOAT_EQ(s->tutorialArrow()->position().y, 150);
         EXPECT_FALSE(s->hasTouchEvent());
     }},
    {"OutingTalkRecordsChapterOne", 4, nullptr, "",
     [](gametest::BootedGame& g, glowup::Common* s) {
         EXPECT_TRUE(g.store().getBool("show_story1", false));
         EXPECT_TRUE(g.manager().isTutorialActive);
         EXPECT_NE(s->childByName("tutorialDialog"), nullptr);
     }},
    {"LastTutorialTalkEndsTheTutorial", 5, nullptr, "glowup::TopScene",
     [](gametest::BootedGame& g, glowup::Common*) {
         EXPECT_TRUE(g.store().getBool("tutorial_end", false));
         EXPECT_EQ(g.manager().tutorialStep, -1);
     }},
    {"ChapterTwoOpensTheDressingRoomTutorial", 6,
     [](gametest::BootedGame& g) { g.store().setBool("tutorial_end", true); }, "",
     [](gametest::BootedGame& g, glowup::Common* s) {
         EXPECT_TRUE(g.store().getBool("show_story2", false));
         // The preparation stored true, so closing chapter two must actively reset it. With true
         // as the default, a missing key would fail as well.
         EXPECT_FALSE(g.store().getBool("tutorial_end", true));
         EXPECT_EQ(g.manager().tutorialStep, 14);
         ASSERT_NE(s->tutorialArrow(), nullptr);
         EXPECT_FLOAT_EQ(s->tutorialArrow()->rotation(), 180);
         // The arrow is turned half round and sits near the top, at 1136 - 175 = 961, unlike the
         // rows above whose arrow is at height 150.
         EXPECT_FLOAT_EQ(s->tutorialArrow()->position().y, 1136 - 175);
     }},
    {"ChapterTwoInTheSecondPlayThroughOnlyCloses", 6,
     [](gametest::BootedGame& g) {
         // With one finished loop and the chapter already seen, the same scenario 6 must leave
         // tutorial_end true, open no tutorial and show no arrow.
         g.store().setInt("game_loop_count", 1);
         g.store().setBool("show_story2", true);
         g.store().setBool("tutorial_end", true);
     },
     "",
     [](gametest::BootedGame& g, glowup::Common* s) {
         EXPECT_TRUE(g.store().getBool("tutorial_end", false));
         EXPECT_FALSE(g.manager().isTutorialActive);
         EXPECT_EQ(s->tutorialArrow(), nullptr);
     }},
    {"ChapterFourGoesHome", 8, nullptr, "glowup::TopScene",
     [](gametest::BootedGame& g, glowup::Common*) { EXPECT_TRUE(g.store().getBool("show_story4", false)); }},
    {"ChapterFourReplayWritesNothing", 8, [](gametest::BootedGame& g) { g.manager().isReplay = true; },
     "glowup::GalleryScene",
     [](gametest::BootedGame& g, glowup::Common*) { EXPECT_FALSE(g.store().getBool("show_story4", false)); }},
    {"FinishedWinsOverEnding", 48, nullptr, "",
     [](gametest::BootedGame& g, glowup::Common*) {
         // The ending route sets this flag, as the test of the white close shows, so its absence
         // tells that the finished route was taken.
         EXPECT_FALSE(g.store().getBool("show_clear_dialog", false));
     }},
};

// The suite copies the rows when it is instantiated and uses the name member as the suffix, so a
// failing row can be run on its own by its name.
INSTANTIATE_TEST_SUITE_P(Table, EndOfScenario, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& param) { return param.param.name; });

// The same chapter is closed once in play and once in a replay. Both go through the white flash,
// but only play stores the chapter and the clear dialog flag.
TEST_F(StoryTest, TheEndingClosesThroughWhiteAndRecordsTheChapter) {
    struct Case {
        bool replay;
        const char* screenAfter;
    };
    for (const Case c : {Case{false, "glowup::TopScene"}, Case{true, "glowup::GalleryScene"}}) {
        game.manager().isReplay = c.replay;
        // Both rounds share one store. Without this reset, the flags written by the play round
        // would still be true in the replay round and hide whether it wrote anything.
        game.store().setBool("show_story11", false);
        game.store().setBool("show_clear_dialog", false);
        glowup::Common& screen = open(scene_id::kHome);
        screen.startScenario(15);
        game.harness().advance(1.0);
        ASSERT_TRUE(screen.scenario().lineEnding);
        tapBackground();
        // The flash must be there right after the tap, above the rest at z 104, with input already
        // off so that a second tap cannot close the scenario again.
        engine::Node* flash = screen.textBox().root()->childByTag(17);
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->zOrder(), 104);
        EXPECT_FALSE(screen.hasTouchEvent());
        game.harness().advance(2.0);
        // Expected values follow from the case: true for play and false for the replay.
        EXPECT_EQ(game.store().getBool("show_story11", false), !c.replay);
        EXPECT_EQ(game.store().getBool("show_clear_dialog", false), !c.replay);
        game.harness().advance(1.0);
        EXPECT_EQ(game.screenType(), c.screenAfter);
    }
}

// Scenario 46 holds a different kind of unusable data on its first four lines. Each problem must
// be logged with the scenario and line number, and the script must stay playable, so input is
// checked along with the log.
TEST_F(StoryTest, BadLineDataIsLoggedAndSkippedAndTheTapStillWorks) {
    glowup::Common& screen = open(scene_id::kHome);
    storytest::addHeroine(screen, {320, 478});
    testsupport::LogLines log;
    screen.startScenario(46);
    EXPECT_TRUE(log.any({"scenario 46 line 1", "\"name\"", "99"})) << log.text();
    EXPECT_TRUE(log.any({"scenario 46 line 1", "\"wipe\""})) << log.text();
    EXPECT_TRUE(log.any({"scenario 46 line 1", "\"chara\""})) << log.text();
    EXPECT_TRUE(log.any({"scenario 46 line 1", "\"left\"", "77"})) << log.text();
    EXPECT_TRUE(log.any({"scenario 46 line 1", "\"action\"", "dance"})) << log.text();
    EXPECT_EQ(screen.textBox().inset(), nullptr);
    game.harness().advance(0.2);
    EXPECT_TRUE(screen.hasTouchEvent());

    // "blackBg" without the line's "black" "fadeOut" would never give input back.
    screen.updateScenario();
    EXPECT_TRUE(log.any({"scenario 46 line 2", "blackBg"})) << log.text();
    // The cover is not put up at all; a cover with nothing to lift it would leave the stage hidden
    // and input off.
    EXPECT_EQ(screen.textBox().root()->childByTag(17), nullptr);
    EXPECT_TRUE(screen.hasTouchEvent());

    // "ending" belongs to the ending chapters only.
    screen.updateScenario();
    EXPECT_TRUE(log.any({"scenario 46 line 3", "\"ending\""})) << log.text();
    EXPECT_FALSE(screen.scenario().lineEnding);

    screen.updateScenario();
    EXPECT_TRUE(log.any({"scenario 46 line 4", "\"bg\"", "no_such_frame.png"})) << log.text();
    EXPECT_TRUE(log.any({"scenario 46 line 4", "\"background\""})) << log.text();
    game.harness().advance(1.0);
    tapBackground();
    EXPECT_EQ(screen.scenario().nextLineNo, 6);
}

}  // namespace

namespace {

// A writer starting at line 4 of scenario 61 sees the stage lines 1 to 3 left:
// line 1's background picture and left portrait, line 3's cover (line 2
// lifted line 1's and took the right portrait away), and none of line 1's
// sound.
TEST_F(StoryTest, StartingAtALaterLinePutsUpWhatTheEarlierLinesLeftWithoutPlayingThem) {
    glowup::Common& screen = open(scene_id::kGallery);
    // The runner is called directly because this form takes the line to start at as well as the
    // scenario.
    screen.runner().start(61, 4);
    game.harness().advance(0.5);

    const glowup::ScenarioState& state = screen.scenario();
    EXPECT_EQ(state.currentText, "よん");
    EXPECT_EQ(state.shownLineNo, 4);
    EXPECT_EQ(state.nextLineNo, 5);
    engine::Node& stage = *screen.textBox().root();
    EXPECT_NE(stage.childByTag(15), nullptr);
    ASSERT_NE(stage.childByTag(16), nullptr);
    EXPECT_EQ(stage.childByTag(16)->opacity(), 255);
    EXPECT_NE(stage.childByTag(21), nullptr);
    // The missing right portrait shows that removals made by earlier lines count too, not only
    // what those lines added.
    EXPECT_EQ(stage.childByTag(23), nullptr);
    EXPECT_TRUE(game.audio().eventsOf(Kind::PlayEffect).empty());
    EXPECT_TRUE(screen.hasTouchEvent());

    screen.updateScenario();
    EXPECT_TRUE(screen.scenario().currentLine.isNull());
}

}  // namespace
