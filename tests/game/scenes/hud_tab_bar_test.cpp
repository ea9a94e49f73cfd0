/*
 * Presses the tabs and header buttons on the game's own screens and checks the sound, the screen
 * that follows and the state left behind. A test sets the store and the manager, opens a screen
 * through the scene router, taps nodes by name and advances game time until a switch would be
 * over. The sound record is cleared just before a press whose sound matters. Further tests follow
 * the heroine's walk out to the outing, which other taps must not disturb. The last group builds
 * probe screens to check which tab is dimmed.
 */
#include "game/scenes/hud/tab_bar.h"

#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/core/plist.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/scene_router.h"
#include "game/scenes/top_scene.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/probe_screen.h"

#include "game/scenes/outside_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using gametest::BootedGame;
namespace sid = glowup::scene_id;

// The file the built sound table gives an effect id.
std::string soundFile(int id) {
    // The table is read from disk on the first call and kept for the rest of the process, so later
    // tests share it.
    static const engine::Value table = engine::readPlistFile(GLOWUP_TEST_ASSETS "/sounds.plist").value;
    return table[std::to_string(id)].asString();
}

// Unlike the header bar's fixture this one sets no progress. Each test or case picks its own
// start, mostly through the helpers below.
struct TabBarTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }
    glowup::Game& services() { return *game.app().game(); }
    // Opens the screen of `sceneId` as a scene switch does and steps until it
    // is on show.
    glowup::Common& open(int sceneId) {
        // A failure here is recorded but does not stop the test, because googletest's ASSERT
        // macros work only in functions that return void.
        EXPECT_TRUE(glowup::scene_router::open(services(), sceneId, engine::Transition::none()));
        game.harness().advanceFrames(2);
        // The screen is the first child of the running scene. The cast is unchecked, as are the
        // further casts to TopScene and OutsideScene in the tests, so each caller has to pass the
        // id of a screen of that type.
        return static_cast<glowup::Common&>(*game.harness().runningScene()->children().front());
    }
    // The effects played since the last clear, by file.
    std::vector<std::string> effects() { return game.audio().effectPathsPlayed(); }
    bool played(int id) {
        for (const std::string& path : effects()) {
            // Searches within the path, so a folder in front of the file name does not matter.
            if (path.find(soundFile(id)) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    BootedGame game{{GLOWUP_TEST_ASSETS}};
};

// The store and run-time state a case starts from.
void tutorialOver(BootedGame& g) {
    g.store().setBool("tutorial_end", true);
    g.store().setBool("show_opening_talk", true);
    g.store().setInt("current_story_no", 3);
    // Marks the story of chapter 3 as seen, so that the home screen does not open with it and the
    // bars can be pressed at once.
    g.store().setBool("show_story3", true);
    g.manager().tutorialStep = -1;
}
// The returned function holds its own copy of the step, so it can sit in the table of cases and
// run long after this call has returned.
std::function<void(BootedGame&)> tutorialAt(int step) {
    return [step](BootedGame& g) {
        // Talk played, no story due at home: only the bars act.
        g.store().setBool("show_opening_talk", true);
        g.manager().tutorialStep = step;
        g.manager().isTutorialActive = true;
    };
}
// Step 0 means the replay of a chapter: no tutorial, and replayEvolved is 4. Any other step means
// a replay of the tutorial at that step, with replayEvolved at 0.
std::function<void(BootedGame&)> replayAt(int step) {
    return [step](BootedGame& g) {
        // Has to come first, because it sets tutorialStep to -1 and the lines below replace that
        // value.
        tutorialOver(g);
        // In the first play-through a replay hides the dress-up button, and some cases have to
        // press it.
        g.store().setInt("game_loop_count", 1);
        g.manager().isReplay = true;
        g.manager().isTutorialActive = step != 0;
        g.manager().tutorialStep = step;
        g.manager().replayEvolved = step == 0 ? 4 : 0;
        g.manager().replayStoryNo = 4;
    };
}

struct PressCase {
    const char* name;
    std::function<void(BootedGame&)> prepare;
    int from;
    const char* button;
    // In the rows below 22 goes with a press that is accepted and 27 with one that is refused
    // aloud.
    int sound;  // 0: silence
    // The type name of the screen expected after the press. For a refused press this is the screen
    // it started from.
    const char* screenAfter;
    int sceneIdAfter;
    // Taps on the background once the screen is on show, through the speech
    // of the tutorial step it opened with.
    int speechTaps = 0;
    // The screen opens with a talk: the player taps through it first.
    bool throughStory = false;
};

class TabAndHeaderPress : public TabBarTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TabAndHeaderPress, SwitchesScreensOrRefusesAsTheProgressSays) {
    const PressCase& c = GetParam();
    c.prepare(game);
    glowup::Common& screen = open(c.from);
    // The talk is over when no node carries the scenario stage tag any more. The limit of 300 taps
    // at 0.3 s each, 90 s of game time, makes a talk that never ends fail the test instead of
    // hanging it.
    for (int tap = 0;
         c.throughStory && tap < 300 && screen.findByTag(glowup::Common::kScenarioStageTag) != nullptr;
         ++tap) {
        game.harness().tap({320, 500});
        game.harness().advance(0.3);
    }
    for (int tap = 0; tap < c.speechTaps; ++tap) {
        // The speech takes taps 1 s after it opens.
        game.harness().advance(1.1);
        game.harness().tap({320, 500});
    }
    game.harness().advance(0.3);
    // Drops the sounds made by opening the screen and by the taps through the speech, so that what
    // is recorded next belongs to the press.
    game.audio().clear();
    testsupport::LogLines log;
    ASSERT_TRUE(game.harness().tapNode(c.button)) << log.text();
    // The sound is checked before time moves on, so nothing the next screen may play can be
    // mistaken for the answer to the press.
    if (c.sound == 0) {
        EXPECT_TRUE(effects().empty()) << "a refused press is silent";
    } else {
        EXPECT_TRUE(played(c.sound)) << "sound " << c.sound;
    }
    // The switch takes 0.2 s through black; the way out from home to an
    // outing is longer: her walk (0.8 s), the heart spent over her head, the
    // closing iris and 0.4 s through black, about 3.7 s in all.
    game.harness().advance(4.5);
    EXPECT_EQ(game.screenType(), c.screenAfter);
    // The manager's id has to agree with the screen on show, also when the press was refused and
    // neither may change.
    EXPECT_EQ(game.manager().sceneId, c.sceneIdAfter);
}

// The tutorial rows test each tab at a step that allows it and at a neighbouring one that does
// not: shop at 2 and 3, home at 5 and 4, outing at 9 and 8. Sound 22 does not always mean a
// switch: the outing tab pressed in the shop plays it and the shop stays on show.
INSTANTIATE_TEST_SUITE_P(Presses, TabAndHeaderPress,
                         ::testing::Values(
                             PressCase{"HomeShopOpensTheShop", tutorialOver, sid::kHome, "btnShop", 22,
                                       "glowup::ShopScene", sid::kShop},
                             PressCase{"HomeGalleryOpensTheGallery", tutorialOver, sid::kHome, "btnGallery",
                                       22, "glowup::GalleryScene", sid::kGallery},
                             PressCase{"HomeDressUpOpensTheCloset", tutorialOver, sid::kHome, "btnDressed",
                                       22, "glowup::ClosetScene", sid::kCloset},
                             PressCase{"HomeOutingWalksHerOutToTheOuting", tutorialOver, sid::kHome,
                                       "btnOuting", 22, "glowup::OutsideScene", sid::kOuting},
                             PressCase{"HomesOwnTabIsDimmed", tutorialOver, sid::kHome, "btnHome", 0,
                                       "glowup::TopScene", sid::kHome},
                             PressCase{"TheClosetsHomeTabIsDimmed", tutorialOver, sid::kCloset, "btnHome", 0,
                                       "glowup::ClosetScene", sid::kCloset},
                             PressCase{"ShopHomeGoesHome", tutorialOver, sid::kShop, "btnHome", 22,
                                       "glowup::TopScene", sid::kHome},
                             PressCase{"ClosetShopOpensTheShop", tutorialOver, sid::kCloset, "btnShop", 22,
                                       "glowup::ShopScene", sid::kShop},
                             PressCase{"AwayFromHomeTheOutingAsksToConfirm", tutorialOver, sid::kShop,
                                       "btnOuting", 22, "glowup::ShopScene", sid::kShop},
                             PressCase{"NoHeartsRefusesTheOuting",
                                       [](BootedGame& g) {
                                           tutorialOver(g);
                                           g.store().setInt("life_count", 0);
                                       },
                                       sid::kHome, "btnOuting", 27, "glowup::TopScene", sid::kHome},
                             PressCase{"TutorialGalleryDoesNothingAtAll", tutorialAt(3), sid::kShop,
                                       "btnGallery", 0, "glowup::ShopScene", sid::kShop},
                             PressCase{"TutorialSettingsIsRefusedAloud", tutorialAt(1), sid::kHome,
                                       "btnSetting", 27, "glowup::TopScene", sid::kHome},
                             PressCase{"TutorialHelpIsRefusedAloud", tutorialAt(1), sid::kHome, "btnHelp", 27,
                                       "glowup::TopScene", sid::kHome},
                             PressCase{"TutorialShopWorksAtStepTwo", tutorialAt(2), sid::kHome, "btnShop", 22,
                                       "glowup::ShopScene", sid::kShop},
                             PressCase{"TutorialShopIsSilentAtStepThree", tutorialAt(3), sid::kHome,
                                       "btnShop", 0, "glowup::TopScene", sid::kHome},
                             PressCase{"TutorialHomeWorksAtStepFive", tutorialAt(5), sid::kShop, "btnHome",
                                       22, "glowup::TopScene", sid::kHome},
                             PressCase{"TutorialHomeIsSilentAtStepFour", tutorialAt(4), sid::kShop, "btnHome",
                                       0, "glowup::ShopScene", sid::kShop},
                             PressCase{"TutorialOutingWorksAtStepNine", tutorialAt(9), sid::kShop,
                                       "btnOuting", 22, "glowup::ShopScene", sid::kShop},
                             PressCase{"TutorialOutingIsSilentAtStepEight", tutorialAt(8), sid::kShop,
                                       "btnOuting", 0, "glowup::ShopScene", sid::kShop},
                             PressCase{"ReplayHomeShopOpensTheReplayShop", replayAt(1), sid::kReplayHome,
                                       "btnShop", 22, "glowup::VrShopScene", sid::kReplayShop, 2},
                             PressCase{"ReplayShopHomeOpensTheReplayHome", replayAt(5), sid::kReplayShop,
                                       "btnHome", 22, "glowup::VrTopScene", sid::kReplayHome},
                             PressCase{"ReplayDressUpOpensTheReplayCloset", replayAt(5), sid::kReplayHome,
                                       "btnDressed", 22, "glowup::VrClosetScene", sid::kReplayCloset, 1},
                             // The replay closet is reached from the replay home by the
                             // dress-up button at any step; its shop tab leads on into the replay.
                             PressCase{"ReplayClosetShopOpensTheReplayShop", replayAt(2), sid::kReplayCloset,
                                       "btnShop", 22, "glowup::VrShopScene", sid::kReplayShop, 2},
                             PressCase{"ATutorialReplayRefusesTheShopAwayFromItsStep", replayAt(5),
                                       sid::kReplayHome, "btnShop", 0, "glowup::VrTopScene", sid::kReplayHome,
                                       1},
                             PressCase{"AChapterReplayLeavesForTheOutingWithoutSpendingHearts",
                                       [](BootedGame& g) {
                                           // Starts from a chapter replay and then overrides parts
                                           // of it: the step goes from 0 to 9, and the replayed
                                           // chapter and replayEvolved go from 4 to 1.
                                           replayAt(0)(g);
                                           g.manager().tutorialStep = 9;
                                           g.manager().replayStoryNo = 1;
                                           g.manager().replayEvolved = 1;
                                           // In normal play no hearts means a refusal with sound
                                           // 27, as in the row NoHeartsRefusesTheOuting. In a
                                           // replay the same press has to open the outing.
                                           g.store().setInt("life_count", 0);
                                       },
                                       sid::kReplayHome, "btnOuting", 22, "glowup::OutsideScene",
                                       sid::kOuting, 0, true}),
                         [](const ::testing::TestParamInfo<PressCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(TabBarTest, TheTabsOfAnOutingAskFirstAndNeverLeaveDirectly) {
    tutorialOver(game);
    struct Ask {
        const char* button;
        int target;
    };
    for (const Ask ask :
         {Ask{"btnShop", sid::kShop}, Ask{"btnHome", sid::kHome}, Ask{"btnGallery", sid::kGallery}}) {
        auto& outing = static_cast<glowup::OutsideScene&>(open(sid::kOuting));
        std::vector<int> asked;
        // Takes the place of the screen's own hook and records each request, so the comparison
        // below checks both the target and that it was asked for exactly once.
        outing.hud().hooks().askGoHome = [&asked](int target) { asked.push_back(target); };
        game.audio().clear();
        ASSERT_TRUE(game.harness().tapNode(ask.button));
        // A plain switch takes 0.2 s, so after 0.5 s a tab that left directly would already show
        // another screen.
        game.harness().advance(0.5);
        EXPECT_EQ(asked, std::vector<int>{ask.target}) << ask.button;
        EXPECT_TRUE(played(22)) << ask.button;
        EXPECT_EQ(game.screenType(), "glowup::OutsideScene") << ask.button;
    }
}

TEST_F(TabBarTest, TheOutingAtHomeSendsHerToTheMiddleFirst) {
    tutorialOver(game);
    auto& home = static_cast<glowup::TopScene&>(open(sid::kHome));
    game.harness().advance(1);  // she is on her way somewhere
    engine::Armature* heroine = home.heroine();
    ASSERT_NE(heroine, nullptr);
    // She has to be away from the middle of the room, or the walk back would prove nothing.
    ASSERT_NE(heroine->position(), (engine::Vec2{320, 478}));
    int hearts = 0;
    // Counts the call that follows her walk.
    home.hud().hooks().lifeAnimation = [&hearts] { ++hearts; };
    ASSERT_TRUE(game.harness().tapNode("btnOuting"));
    // These states are read right after the tap, before she has arrived. The disabled button keeps
    // a second press from starting the outing again.
    EXPECT_TRUE(home.isBusy());
    EXPECT_TRUE(home.isLeaving());
    EXPECT_FALSE(home.hud().tabBar().outingButton()->isEnabled());
    EXPECT_EQ(heroine->animation().currentMovement(), "tap_walk");
    // The walk takes 0.8 s, so the hook must not have run after 0.7 s and must have run once after
    // 0.9 s.
    game.harness().advance(0.7);
    EXPECT_EQ(hearts, 0);
    game.harness().advance(0.2);
    EXPECT_EQ(hearts, 1);
    EXPECT_EQ(heroine->position(), (engine::Vec2{320, 478}));
    // She is leaving: the next wander call does nothing.
    home.moveAnimation();
    EXPECT_NE(heroine->animation().currentMovement(), "walk");
}

TEST_F(TabBarTest, OnceSheLeavesForTheOutingNothingElseOnTheScreenStopsHer) {
    // What a finger may hit while she walks to the middle of the room.
    const std::vector<std::vector<const char*>> others = {
        {"btnShop"},
        {"btnGallery"},
        {"btnDressed"},
        {"btnSetting"},
        {"btnHelp"},
        // The item bar calls her to the middle too, and an item's reaction
        // stops her where she is.
        {"btnSwitch"},
        {"btnItem00", "dialogItemUse/btnYes"},
    };
    for (const std::vector<const char*>& taps : others) {
        SCOPED_TRACE(taps.front());
        tutorialOver(game);
        // Set again in each round, because the round before has spent a heart. Ending at 4 shows
        // that one heart was spent, not none or two.
        game.store().setInt("life_count", 5);
        game.store().setInt("item_count0", 1);
        open(sid::kHome);
        game.harness().advance(1);
        testsupport::LogLines log;
        ASSERT_TRUE(game.harness().tapNode("btnOuting"));
        for (const char* path : taps) {
            // The result is left unchecked on purpose: when the tap on the item is refused, no
            // dialog opens and its button is not there to be tapped.
            game.harness().tapNode(path);
        }
        // Long enough for the whole way out, which takes about 3.7 s.
        game.harness().advance(4);
        EXPECT_EQ(game.screenType(), "glowup::OutsideScene");
        EXPECT_EQ(game.manager().sceneId, sid::kOuting);
        EXPECT_EQ(game.store().getInt("life_count", 0), 4);
        // The item is still there, so the tap on it during her walk neither used it nor started
        // its reaction.
        EXPECT_EQ(game.store().getInt("item_count0", 0), 1);
        EXPECT_FALSE(log.any("no heroine")) << log.text();
    }
}

TEST_F(TabBarTest, SheStillLeavesWhenAnItemsReactionEndsOnHerWayOut) {
    tutorialOver(game);
    game.store().setInt("life_count", 5);
    game.store().setInt("item_count0", 1);
    auto& home = static_cast<glowup::TopScene&>(open(sid::kHome));
    game.harness().advance(1);
    ASSERT_TRUE(game.harness().tapNode("btnSwitch"));
    game.harness().advance(1);
    // A tap on the floor walks her away from the middle of the room.
    game.harness().tap({150, 300});
    game.harness().advance(1.5);
    ASSERT_TRUE(game.harness().tapNode("btnItem00"));
    game.harness().advance(0.5);
    ASSERT_TRUE(game.harness().tapNode("dialogItemUse/btnYes"));
    // The experience is in; her 3 s reaction still runs.
    game.harness().advance(2.5);
    // These two checks pin the moment the test is about: the drain is over while the reaction
    // still keeps the screen busy. If the timings change, the test stops here instead of passing
    // without having tried the overlap.
    ASSERT_FALSE(home.hud().drain().isRunning());
    ASSERT_TRUE(home.isBusy());
    // The press comes 2.5 s into the 3 s reaction. After another 0.55 s the reaction has ended at
    // 3 s, while about 0.25 s of her 0.8 s walk remain, and the next tap on the floor falls into
    // that gap.
    ASSERT_TRUE(game.harness().tapNode("btnOuting"));
    // The reaction ends while she walks to the middle; a tap on the floor
    // then must not send her somewhere else.
    game.harness().advance(0.55);
    game.harness().tap({500, 300});
    game.harness().advance(4);
    EXPECT_EQ(game.screenType(), "glowup::OutsideScene");
    EXPECT_EQ(game.store().getInt("life_count", 0), 4);
}

TEST_F(TabBarTest, NoHeartsMarksTheVideoOfferAndShowsTheMessage) {
    tutorialOver(game);
    game.store().setInt("life_count", 0);
    glowup::Common& home = open(sid::kHome);
    ASSERT_TRUE(game.harness().tapNode("btnOuting"));
    // Read straight after the tap, so the refused press itself has to set both flags.
    EXPECT_TRUE(home.flags().videoOffer);
    // The "not_life" message opens as the screen's modal dialog.
    EXPECT_TRUE(home.flags().modalDialog);
}

TEST_F(TabBarTest, TheGalleryTabFromTheMainScreensOpensItsFirstPage) {
    tutorialOver(game);
    for (const int from : {sid::kHome, sid::kShop}) {
        // Page 3 stands for an earlier visit, so the 1 found after the press cannot be a leftover.
        game.manager().galleryPage = 3;
        open(from);
        ASSERT_TRUE(game.harness().tapNode("btnGallery"));
        EXPECT_EQ(game.manager().galleryPage, 1) << "from " << from;
        // Lets the switch to the gallery finish before the next round opens another screen.
        game.harness().advance(0.5);
    }
}

// ---- which tab is dimmed -----------------------------------------------------------

using gametest::TabBarProbe;

struct DimCase {
    int sceneId;
    // Compared with the names of the four tabs. The empty text matches none of them, so all four
    // must then be enabled and bright.
    const char* dimmed;  // "" : none
};

class DimmedTab : public TabBarTest, public ::testing::WithParamInterface<DimCase> {};

TEST_P(DimmedTab, IsTheOneOfTheScreenOnShow) {
    const DimCase& c = GetParam();
    // Has to be set before the scene is created, because the bar is examined straight after
    // creation with no frame in between.
    game.manager().sceneId = c.sceneId;
    // The scene is never handed to the director. This local variable owns it, and the probe and
    // its bar live only as long as it does.
    std::unique_ptr<engine::Scene> scene = glowup::Common::createSceneWith<TabBarProbe>(services());
    auto& probe = static_cast<TabBarProbe&>(*scene->children().front());
    glowup::TabBar& bar = probe.hud().tabBar();
    ASSERT_EQ(bar.root()->tag(), glowup::Common::kTabBarTag);
    ASSERT_EQ(bar.root()->parent(), &probe);
    for (engine::ui::Button* button :
         {bar.homeButton(), bar.outingButton(), bar.shopButton(), bar.galleryButton()}) {
        // Dimmed means both disabled and not bright, so the two states are checked together for
        // each tab, including those that must stay usable.
        const bool dimmed = button->name() == c.dimmed;
        EXPECT_EQ(button->isEnabled(), !dimmed) << button->name();
        EXPECT_EQ(button->isBright(), !dimmed) << button->name();
    }
}

// The closet has no tab of its own in this bar and dims the home tab, in normal play and in a
// replay. The splash and prologue ids belong to no tab.
INSTANTIATE_TEST_SUITE_P(Screens, DimmedTab,
                         ::testing::Values(DimCase{sid::kHome, "btnHome"}, DimCase{sid::kCloset, "btnHome"},
                                           DimCase{sid::kReplayHome, "btnHome"},
                                           DimCase{sid::kReplayCloset, "btnHome"},
                                           DimCase{sid::kOuting, "btnOuting"}, DimCase{sid::kShop, "btnShop"},
                                           DimCase{sid::kReplayShop, "btnShop"},
                                           DimCase{sid::kGallery, "btnGallery"}, DimCase{sid::kSplash, ""},
                                           DimCase{sid::kPrologue, ""}),
                         [](const ::testing::TestParamInfo<DimCase>& param) {
                             // The id alone makes the name, so an id may be listed only once:
                             // googletest does not accept two cases with the same name.
                             return "Scene" + std::to_string(param.param.sceneId);
                         });

}  // namespace
