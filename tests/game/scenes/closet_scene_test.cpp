/*
 * Drives the closet screen in a launched game by taps, then checks the node tree, the stored
 * settings, the recorded host calls and the game manager. A test first puts ownership and tutorial
 * state in place with ownCostumes and its own overrides, and then calls open, so the screen is
 * built from that state. From there it turns pages, taps slots and presses dialog buttons, letting
 * game time run between taps so that slides and motions can end. Costumes lie four to a page, so a
 * costume's number gives both its page and its slot.
 */
#include "game/scenes/closet_scene.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/audio/recording_audio_engine.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "support/booted_game.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using glowup::ClosetScene;

// Gives GoogleTest the case's own name as the test's suffix, so TurnCase LeftFromOneIsFour runs as
// Pages/ClosetTurn.ArrowsWrapAroundTheFourPages/LeftFromOneIsFour. The name fields must therefore
// be plain letters and digits, and unique within a suite.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

std::string frameOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite != nullptr && sprite->spriteFrame() != nullptr ? sprite->spriteFrame()->name : "<none>";
}

// The shared fixture: one launched game and the helpers that set up, open and tap the closet. The
// parameterised suites below derive from it.
struct ClosetSceneTest : ::testing::Test {
    // A fatal failure here keeps GoogleTest from running the test body, so the helpers can rely on
    // a launched game.
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    glowup::Game& services() { return *game.app().game(); }
    glowup::GameManager& manager() { return game.manager(); }

    // The tutorial over, owning `owned`; every other costume is not owned.
    void ownCostumes(const std::vector<int>& owned) {
        // Tutorial tests put these values back after the call. ownCostumes has to come first, or
        // it would overwrite their state.
        game.store().setBool("tutorial_end", true);
        game.store().setBool("show_opening_talk", true);
        manager().tutorialStep = -1;
        for (int id = 1; id <= 13; ++id) {
            // Ownership is written as false, not left alone, since a fresh start already owns
            // costume 1. With {3, 4}, costumes 1 and 2 are then really not owned.
            game.store().setBool("get_costume" + std::to_string(id), false);
        }
        // This loop runs after the clearing one, which would otherwise wipe the costumes just
        // granted.
        for (int id : owned) {
            game.store().setBool("get_costume" + std::to_string(id), true);
        }
    }

    // Switches to a new screen and returns it as the scene's first child. The cast to a reference
    // throws if another type of screen came up. The reference belongs to that scene, so take the
    // new one after each further open.
    template <typename Screen = ClosetScene>
    Screen& open(int sceneId = glowup::scene_id::kCloset) {
        // The id is stored before createScene, so that the screen finds its own id while it is
        // being built.
        manager().sceneId = sceneId;
        game.harness().engine().director().replaceScene(Screen::createScene(services()));
        game.harness().advanceFrames(2);
        // Sounds and host calls made while opening are dropped, so a test counts just what its own
        // taps cause.
        game.audio().clear();
        game.host().calls.clear();
        return dynamic_cast<Screen&>(*game.harness().runningScene()->children().front());
    }

    // Taps a node by name or path, then waits half a second, longer than the quarter second a page
    // slide is given below. A failed assertion leaves this helper but not the calling test, which
    // goes on to its next line.
    void press(const std::string& path) {
        ASSERT_TRUE(game.harness().tapNode(path)) << path;
        game.harness().advance(0.5);
    }
    // Slot indices count from 0 on the current page, so slot 2 is btnItem02. The result is null
    // when the page is not there.
    engine::Node* slot(ClosetScene& closet, int slotIndex) {
        engine::Node* page = closet.pageNode(closet.currentPage());
        return page != nullptr ? page->findByName("btnItem0" + std::to_string(slotIndex)) : nullptr;
    }
    // Taps the middle of the slot's box on screen. It checks that the slot exists but not that a
    // dialog opened, so tests of slots that must stay shut can use it too.
    void pressSlot(ClosetScene& closet, int slotIndex) {
        engine::Node* found = slot(closet, slotIndex);
        ASSERT_NE(found, nullptr);
        const engine::Rect box = found->worldBoundingBox();
        game.harness().tap({box.midX(), box.midY()});
        game.harness().advance(0.5);
    }
    int fullStars(const engine::Node* parent) {
        int full = 0;
        for (int i = 0; i < 5; ++i) {
            full += frameOf(parent->findByName("star" + std::to_string(i))) == "star_01.png" ? 1 : 0;
        }
        return full;
    }
    // Walks from page 1 to `page` with the right arrow.
    void goToPage(ClosetScene& closet, int page) {
        // The page must be 1 to 4: the arrows wrap around, so any other number would keep this
        // loop going for ever. Page 3 takes two presses.
        while (closet.currentPage() != page) {
            press("btnRight");
        }
    }

    // GoogleTest makes a new fixture object for each test, so each one launches a game of its own
    // and flags such as isReplay need no reset.
    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

// The arrows are pressed in order from page 1; page is where the walk must end.
struct TurnCase {
    const char* name;
    std::vector<const char*> arrows;
    int page;
};

class ClosetTurn : public ClosetSceneTest, public ::testing::WithParamInterface<TurnCase> {};

// Checks the page number and also that the slide has come to rest: the new page at x 0 and the old
// one gone from the layout, which would otherwise hold five children.
TEST_P(ClosetTurn, ArrowsWrapAroundTheFourPages) {
    ownCostumes({1});
    ClosetScene& closet = open();
    for (const char* arrow : GetParam().arrows) {
        press(arrow);
    }
    EXPECT_EQ(closet.currentPage(), GetParam().page);
    ASSERT_NE(closet.pageNode(GetParam().page), nullptr);
    EXPECT_FLOAT_EQ(closet.pageNode(GetParam().page)->position().x, 0);
    EXPECT_EQ(closet.layout()->childCount(), 4u) << "the old page slid away: bg, two arrows, one page";
}

// The second case wraps both ways: left takes page 1 to 4, right takes 4 back to 1. The third goes
// 1, 2, 3 without wrapping.
INSTANTIATE_TEST_SUITE_P(Pages, ClosetTurn,
                         ::testing::Values(TurnCase{"LeftFromOneIsFour", {"btnLeft"}, 4},
                                           TurnCase{"RightFromFourIsOne", {"btnLeft", "btnRight"}, 1},
                                           TurnCase{"RightTwice", {"btnRight", "btnRight"}, 3}),
                         caseName<TurnCase>);

TEST_F(ClosetSceneTest, ArrowsAreOffWhileThePageSlides) {
    ownCostumes({1});
    ClosetScene& closet = open();
    // The bare tapNode is used because press would let half a second pass, and the slide would be
    // over before the arrows could be checked.
    ASSERT_TRUE(game.harness().tapNode("btnLeft"));
    EXPECT_FALSE(closet.leftArrow()->isEnabled());
    EXPECT_FALSE(closet.rightArrow()->isEnabled());
    ASSERT_NE(closet.pageNode(4), nullptr);
    EXPECT_LT(closet.pageNode(4)->position().x, 0) << "comes in from the left";
    game.harness().advance(0.25);
    EXPECT_TRUE(closet.leftArrow()->isEnabled());
    EXPECT_TRUE(closet.rightArrow()->isEnabled());
    // Page 4 holds costume 13 alone.
    EXPECT_EQ(frameOf(slot(closet, 0)->findByName("picture")), "okigae_13off.png");
    // Costumes 1 to 12 fill the first three pages, four each. The slots left over here have no
    // picture node at all, not even a shadow.
    for (int s = 1; s < 4; ++s) {
        EXPECT_EQ(slot(closet, s)->findByName("picture"), nullptr) << s;
    }
}

TEST_F(ClosetSceneTest, OwnedSlotsShowPlateStarsAndNewBadgeOthersTheirShadow) {
    ownCostumes({1, 13});
    // Costume 13 counts as already introduced, so the test has one owned costume with a badge and
    // one without.
    game.store().setBool("show_costume_dialog13", true);
    ClosetScene& closet = open();
    EXPECT_EQ(frameOf(slot(closet, 0)->findByName("namePlate")), "okigaename_1.png");
    EXPECT_FLOAT_EQ(slot(closet, 0)->findByName("picture")->position().y, 70);
    EXPECT_EQ(fullStars(slot(closet, 0)), 1);
    EXPECT_NE(slot(closet, 0)->childByTag(ClosetScene::kBadgeTag), nullptr);
    // Costume 2 is not owned: it gets the blank name plate, the shadow picture 20 units lower than
    // an owned one, and no star nodes.
    EXPECT_EQ(frameOf(slot(closet, 1)->findByName("namePlate")), "okigaename_not.png");
    EXPECT_EQ(frameOf(slot(closet, 1)->findByName("picture")), "okigae_2off.png");
    EXPECT_FLOAT_EQ(slot(closet, 1)->findByName("picture")->position().y, 50);
    EXPECT_EQ(slot(closet, 1)->findByName("star0"), nullptr);

    // Left from page 1 wraps to page 4, where slot 0 holds costume 13.
    press("btnLeft");
    EXPECT_EQ(fullStars(slot(closet, 0)), 5);
    EXPECT_EQ(slot(closet, 0)->childByTag(ClosetScene::kBadgeTag), nullptr) << "seen before";
}

// The "new" badge marks the slot's corner under the name plate, never over
// the costume's name: the animated badge of the closet and the still one of
// the replay copy alike.
TEST_F(ClosetSceneTest, TheNewBadgeLeavesTheCostumesNameClear) {
    ownCostumes({1, 2});
    // Two boxes are apart when one ends before the other begins, on either axis. Edges that just
    // touch count as apart.
    const auto apart = [](const engine::Node* badge, const engine::Node* plate) {
        const engine::Rect a = badge->worldBoundingBox();
        const engine::Rect b = plate->worldBoundingBox();
        return a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() || b.maxY() <= a.minY();
    };
    for (const bool replay : {false, true}) {
        manager().isReplay = replay;
        // Both branches yield a ClosetScene reference, since the replay screen derives from it;
        // the slot helpers work on either.
        ClosetScene& closet =
            replay ? open<glowup::VrClosetScene>(glowup::scene_id::kReplayCloset) : open<ClosetScene>();
        for (int s = 0; s < 2; ++s) {
            const engine::Node* badge = slot(closet, s)->childByTag(ClosetScene::kBadgeTag);
            ASSERT_NE(badge, nullptr) << s;
            // A badge with an empty box could pass the check below without proving anything, so
            // its size is checked first.
            ASSERT_GT(badge->worldBoundingBox().size.width, 0) << s;
            EXPECT_TRUE(apart(badge, slot(closet, s)->findByName("namePlate")))
                << "slot " << s << (replay ? " (replay)" : "");
        }
    }
}

TEST_F(ClosetSceneTest, OpeningADialogTakesTheBadgeAwayForGood) {
    ownCostumes({1});
    ClosetScene& closet = open();
    pressSlot(closet, 0);
    ASSERT_NE(closet.clothesDialog(), nullptr);
    EXPECT_EQ(slot(closet, 0)->childByTag(ClosetScene::kBadgeTag), nullptr);
    // The opened dialog is also remembered in the store, under the costume's own number.
    EXPECT_TRUE(game.store().getBool("show_costume_dialog1", false));
    EXPECT_EQ(fullStars(closet.clothesDialog()->findByName("imgDialog")), 1);
    ASSERT_NE(closet.dialogHeroine(), nullptr);
    EXPECT_EQ(closet.dialogHeroine()->armatureName(), "Chara01");
    EXPECT_EQ(closet.dialogHeroine()->animation().currentMovement(), "walk");

    press("btnClose");
    EXPECT_EQ(closet.clothesDialog(), nullptr);
    // Turning to page 2 and back checks that the badge stays away, and was not just taken off the
    // page that happened to be on show.
    press("btnRight");
    press("btnLeft");
    EXPECT_EQ(slot(closet, 0)->childByTag(ClosetScene::kBadgeTag), nullptr);
}

TEST_F(ClosetSceneTest, ASlotOfThePageSlidingAwayOpensItsOwnCostume) {
    ownCostumes({1});
    ClosetScene& closet = open();
    // The box is read before the page moves; afterwards slot() would look on page 2.
    const engine::Rect first = slot(closet, 0)->worldBoundingBox();
    testsupport::LogLines log;
    ASSERT_TRUE(game.harness().tapNode("btnRight"));
    // Page 1 is still on its way out, and its first slot still under the finger.
    game.harness().tap({first.midX() + 40, first.midY()});
    game.harness().advance(0.5);
    // The current page is already 2, yet costume 1 must open. A slot that worked out its costume
    // from the current page would open number 5 here, the first of page 2.
    ASSERT_EQ(closet.currentPage(), 2);
    ASSERT_NE(closet.clothesDialog(), nullptr);
    EXPECT_EQ(closet.dialogHeroine()->armatureName(), "Chara01");
    EXPECT_EQ(fullStars(closet.clothesDialog()->findByName("imgDialog")), 1) << "costume 1's own rarity";
    EXPECT_FALSE(log.any("expected")) << log.text();
}

// A costume and the picture its share must carry. Costumes 11 to 13 use the ending pictures ed1 to
// ed3, not their own numbers.
struct ShareCase {
    const char* name;
    int costume;
    const char* image;
};

class ClosetShare : public ClosetSceneTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ClosetShare, ShareButtonsSendTheCostumesPictureAndText) {
    const ShareCase& c = GetParam();
    ownCostumes({c.costume});
    ClosetScene& closet = open();
    // Turns a costume number into page and slot. For costume 10, 9 / 4 + 1 gives page 3 and 9 % 4
    // gives slot 1; costume 13 gives page 4, slot 0.
    goToPage(closet, (c.costume - 1) / 4 + 1);
    pressSlot(closet, (c.costume - 1) % 4);
    ASSERT_NE(closet.clothesDialog(), nullptr);
    game.host().calls.clear();
    press("btnLine");
    press("btnTwitter");
    press("btnFacebook");
    const auto shares = game.host().callsOf("showShareDialog");
    ASSERT_EQ(shares.size(), 3u);
    // The codes expected for LINE, Twitter and Facebook, in the order the buttons were pressed
    // above.
    const char* targets[] = {"2", "0", "1"};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(shares[i].args.size(), 3u);
        EXPECT_EQ(shares[i].args[1], targets[i]);
        EXPECT_EQ(shares[i].args[2], c.image);
        EXPECT_NE(shares[i].args[0].find("play.google.com"), std::string::npos) << shares[i].args[0];
        // size() counts bytes, not letters: in UTF-8 one kana takes three of the 499.
        EXPECT_LE(shares[i].args[0].size(), 499u);
    }
    const auto events = game.host().callsOf("trackEvent");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].args, (std::vector<std::string>{"シェア", "LINE", c.image}));
}

INSTANTIATE_TEST_SUITE_P(Costumes, ClosetShare,
                         ::testing::Values(ShareCase{"First", 1, "share/shareimg_01.jpg"},
                                           ShareCase{"Tenth", 10, "share/shareimg_10.jpg"},
                                           ShareCase{"FirstEnding", 11, "share/shareimg_ed1.jpg"},
                                           ShareCase{"LastEnding", 13, "share/shareimg_ed3.jpg"}),
                         caseName<ShareCase>);

// The motion is noted by name, not compared with a fixed one. The second tap comes 1.0 s in, while
// it still plays; by 1.6 s she must be walking and the area must take taps again.
TEST_F(ClosetSceneTest, TappingHerPlaysOneMotionThenSheWalksAgain) {
    ownCostumes({1});
    ClosetScene& closet = open();
    pressSlot(closet, 0);
    engine::ui::Button* area = closet.heroineHitArea();
    ASSERT_NE(area, nullptr);
    // The player taps her where she is drawn: the area covers her middle.
    const engine::Rect box = closet.dialogHeroine()->worldBoundingBox();
    const engine::Rect hit = area->worldBoundingBox();
    EXPECT_NEAR(hit.midX(), box.midX(), 1.0);
    EXPECT_NEAR(hit.midY(), box.midY(), 1.0);
    game.harness().tap({box.midX(), box.midY()});
    EXPECT_FALSE(area->isEnabled());
    const std::string motion = closet.dialogHeroine()->animation().currentMovement();
    EXPECT_NE(motion, "walk");
    game.harness().advance(1.0);
    game.harness().tap({box.midX(), box.midY()});
    EXPECT_EQ(closet.dialogHeroine()->animation().currentMovement(), motion) << "a second tap does nothing";
    game.harness().advance(0.6);
    EXPECT_EQ(closet.dialogHeroine()->animation().currentMovement(), "walk");
    EXPECT_TRUE(area->isEnabled());
}

// Yes is pressed for costume 2 while costume 1 is worn; worn is the costume stored afterwards.
struct WearCase {
    const char* name;
    bool tutorialEnd;
    int worn;
};

class ClosetWear : public ClosetSceneTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(ClosetWear, YesPutsTheCostumeOnOnlyOnceTheTutorialIsOver) {
    ownCostumes({1, 2});
    game.store().setBool("tutorial_end", GetParam().tutorialEnd);
    game.store().setInt("current_costume", 1);
    ClosetScene& closet = open();
    pressSlot(closet, 1);
    press("btnYes");
    EXPECT_EQ(game.store().getInt("current_costume", 0), GetParam().worn);
    // The message comes up only when the costume was really put on. During the tutorial the press
    // changes neither the store nor this flag.
    EXPECT_EQ(closet.flags().modalDialog, GetParam().worn == 2);
    EXPECT_NE(closet.clothesDialog(), nullptr) << "stays beneath the message";
}

INSTANTIATE_TEST_SUITE_P(Tutorial, ClosetWear,
                         ::testing::Values(WearCase{"Over", true, 2}, WearCase{"NotOver", false, 1}),
                         caseName<WearCase>);

// Walks through the closet's tutorial step: the speech must be read first, then arrows, the back
// button and the second slot have to do nothing, and the first slot opens.
TEST_F(ClosetSceneTest, TutorialOpensOnlyTheFirstCostumeAndIgnoresArrowsAndBack) {
    ownCostumes({1, 2});
    game.store().setBool("tutorial_end", false);
    manager().isTutorialActive = true;
    manager().tutorialStep = 14;
    ClosetScene& closet = open();
    ASSERT_NE(closet.childByName("tutorialDialog"), nullptr);
    EXPECT_EQ(manager().tutorialStep, 14) << "left until the costume dialog opens";
    // A tap reads the speech; the tutorial then points at the first slot.
    game.harness().advance(1.5);
    game.harness().tap({320, 900});
    game.harness().advance(0.5);
    EXPECT_EQ(closet.childByName("tutorialDialog"), nullptr);

    // press still requires the tap to find the arrow; it is the page that must not change.
    press("btnLeft");
    EXPECT_EQ(closet.currentPage(), 1);
    press("btnBack");
    EXPECT_EQ(game.screenType(), "glowup::ClosetScene");
    pressSlot(closet, 1);
    EXPECT_EQ(closet.clothesDialog(), nullptr);
    const engine::Rect box = slot(closet, 0)->worldBoundingBox();
    // The touch is split into down and up so that the slot's scale can be read while the finger
    // rests on it.
    game.harness().touchDown({box.midX(), box.midY()});
    EXPECT_FLOAT_EQ(slot(closet, 0)->scaleX(), 1.0f) << "no press effect in the tutorial";
    game.harness().touchUp({box.midX(), box.midY()});
    game.harness().advance(0.5);
    ASSERT_NE(closet.clothesDialog(), nullptr);
    EXPECT_EQ(manager().tutorialStep, 15);
}

TEST_F(ClosetSceneTest, TheOtherCostumesOpenOnceTheTutorialEndsWithTheirPageOnShow) {
    ownCostumes({1, 2});
    game.store().setBool("tutorial_end", false);
    manager().isTutorialActive = true;
    manager().tutorialStep = 14;
    ClosetScene& closet = open();
    game.harness().advance(1.5);
    game.harness().tap({320, 900});
    game.harness().advance(0.5);
    pressSlot(closet, 0);
    ASSERT_NE(closet.clothesDialog(), nullptr);
    // Speeches 15 and 16, read by taps that miss the dialog's buttons, end the tutorial.
    game.harness().advance(1.0);
    for (int speech = 0; speech < 2; ++speech) {
        game.harness().tap({600, 1100});
        game.harness().advance(0.5);
    }
    ASSERT_TRUE(game.store().getBool("tutorial_end", false));
    press("root/btnClose");
    ASSERT_EQ(closet.clothesDialog(), nullptr);

    // The page built in the tutorial is still on show; its new costume opens.
    pressSlot(closet, 1);
    // This slot stays shut during the tutorial, as the test before shows. Opening it on the same
    // page means the tutorial has to be checked at the tap, not fixed when the page is built.
    ASSERT_NE(closet.clothesDialog(), nullptr);
    EXPECT_EQ(closet.dialogHeroine()->armatureName(), "Chara02");
}

// The store says the opposite of what the replay must show: costumes 3 and 4 are owned, yet 1 and
// 2 appear as new and 3 as a shadow. Sharing must stay silent, and costume 1 must be the one
// stored as worn at the end.
TEST_F(ClosetSceneTest, ReplayCopyStagesTwoNewCostumesAndOnlyTheFirstOpens) {
    ownCostumes({3, 4});
    game.store().setBool("tutorial_end", false);
    manager().isReplay = true;
    auto& closet = open<glowup::VrClosetScene>(glowup::scene_id::kReplayCloset);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(frameOf(slot(closet, s)->childByTag(ClosetScene::kBadgeTag)), "new.png") << s;
        EXPECT_EQ(frameOf(slot(closet, s)->findByName("picture")),
                  "okigae_" + std::to_string(s + 1) + ".png");
    }
    EXPECT_EQ(frameOf(slot(closet, 2)->findByName("picture")), "okigae_3off.png");
    // The slot that must stay shut is tried first, while no dialog is open that could hide a wrong
    // one.
    pressSlot(closet, 1);
    EXPECT_EQ(closet.clothesDialog(), nullptr);
    pressSlot(closet, 0);
    ASSERT_NE(closet.clothesDialog(), nullptr);
    press("btnLine");
    EXPECT_TRUE(game.host().callsOf("showShareDialog").empty());
    press("btnYes");
    EXPECT_EQ(game.store().getInt("current_costume", 0), 1);
}

}  // namespace
