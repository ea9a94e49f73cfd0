/*
 * Covers the gallery from its slot arithmetic up to the running screen. The entry table is checked
 * through plain functions; the other tests boot the game, write unlock and seen flags to the store
 * where they need them, and open a tab and page. They then read the node tree, the manager, the
 * store, the recorded sounds and the calls made to the host, mostly after a tap. Opening a page
 * clears the sound and host records, so a test sees only what its own taps caused.
 */
#include "game/scenes/gallery_scene.h"

#include "engine/app/engine.h"
#include "engine/audio/recording_audio_engine.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/dialogs/modal_dialog.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

namespace {

using glowup::GalleryEntry;
using glowup::GalleryScene;
using Kind = GalleryEntry::Kind;
namespace gallery = glowup::gallery;
namespace scene_id = glowup::scene_id;

TEST(GalleryEntriesTest, SlotsHoldTheStoryAndTheIllustrationsInOrder) {
    struct Case {
        int tab, page, slot;
        std::optional<GalleryEntry> entry;
    };
    // With four slots to a page, a story slot holds chapter (page - 1) * 4 + slot - 1, the first
    // two slots being the opening and the tutorial: page 4, slot 2 gives 12 + 2 - 1 = 13.
    // Illustrations start at 1, so page 3, slot 3 gives 8 + 3 + 1 = 12. Slots past entry 13 and
    // pages outside 1 to 4 hold nothing.
    const Case cases[] = {
        {gallery::kStoryTab, 1, 0, GalleryEntry{Kind::Opening, 0}},
        {gallery::kStoryTab, 1, 1, GalleryEntry{Kind::Tutorial, 0}},
        {gallery::kStoryTab, 1, 3, GalleryEntry{Kind::Chapter, 2}},
        {gallery::kStoryTab, 2, 0, GalleryEntry{Kind::Chapter, 3}},
        {gallery::kStoryTab, 4, 0, GalleryEntry{Kind::Chapter, 11}},
        {gallery::kStoryTab, 4, 2, GalleryEntry{Kind::Chapter, 13}},
        {gallery::kStoryTab, 4, 3, std::nullopt},
        {gallery::kIllustTab, 1, 0, GalleryEntry{Kind::Illust, 1}},
        {gallery::kIllustTab, 3, 3, GalleryEntry{Kind::Illust, 12}},
        {gallery::kIllustTab, 4, 0, GalleryEntry{Kind::Illust, 13}},
        {gallery::kIllustTab, 4, 1, std::nullopt},
        {gallery::kStoryTab, 5, 0, std::nullopt},
        {gallery::kStoryTab, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gallery::entryAt(c.tab, c.page, c.slot), c.entry)
            << "tab " << c.tab << " page " << c.page << " slot " << c.slot;
    }
    EXPECT_EQ(gallery::pageLeftOf(1), 4);
    EXPECT_EQ(gallery::pageRightOf(4), 1);
}

// The gallery running on the built asset tree.
struct GalleryTest : ::testing::Test {
    GalleryTest() : game({GLOWUP_TEST_ASSETS}) {}
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // Sets the manager before the scene is created, as the gallery opens on the tab and page held
    // there. The returned reference belongs to the running scene; after another call, use only the
    // new one.
    GalleryScene& open(int tab, int page) {
        game.manager().sceneId = scene_id::kGallery;
        game.manager().galleryTab = tab;
        game.manager().galleryPage = page;
        game.harness().engine().director().replaceScene(GalleryScene::createScene(*game.app().game()));
        game.harness().advanceFrames(1);
        game.audio().clear();
        game.host().calls.clear();
        return static_cast<GalleryScene&>(*game.harness().runningScene()->children().front());
    }
    // Item names repeat from page to page, so the search starts at the page's own node. Gives null
    // if that page is not in the tree.
    engine::Node* slot(GalleryScene& screen, int page, int slotIndex) {
        engine::Node* pageNode = screen.pageNode(page);
        return pageNode == nullptr ? nullptr : pageNode->findByName("btnItem0" + std::to_string(slotIndex));
    }
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const std::string& path : game.audio().effectPathsPlayed()) {
            // Keeps what follows the last slash. Without a slash, find_last_of gives npos, and
            // npos + 1 wraps to 0, so the whole path is kept.
            names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        return names;
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    void tapSlot(int slotIndex) {
        ASSERT_TRUE(game.harness().tapNode("btnItem0" + std::to_string(slotIndex)));
    }
    engine::Sprite* picture(engine::Node& slotNode) {
        return dynamic_cast<engine::Sprite*>(slotNode.childByName("picture"));
    }

    gametest::BootedGame game;
};

TEST_F(GalleryTest, TheLastPagesFillOnlyTheirEntries) {
    struct Case {
        int tab;
        int lastFilled;
    };
    // Page 4 holds chapters 11 to 13 in slots 0 to 2, but of the illustrations only number 13, in
    // slot 0.
    for (const Case c : {Case{gallery::kStoryTab, 2}, Case{gallery::kIllustTab, 0}}) {
        GalleryScene& screen = open(c.tab, 4);
        for (int s = 0; s < 4; ++s) {
            // Empty slots still have their node, so the child count has to tell them from filled
            // ones.
            engine::Node* node = slot(screen, 4, s);
            ASSERT_NE(node, nullptr) << "slot " << s;
            // Every filled slot carries at least one label sprite.
            const bool filled = node->childCount() > 1;
            EXPECT_EQ(filled, s <= c.lastFilled) << "tab " << c.tab << " slot " << s;
        }
    }
}

TEST_F(GalleryTest, PicturesShowWhatHasBeenSeenOrUnlocked) {
    struct Case {
        const char* name;
        int tab, page, slot;
        const char* key;  // the store key that unlocks it, set for the "open" run
        const char* picture;
        // True for a card that keeps its picture while locked, only tinted; false for one that has
        // none until it is unlocked.
        bool greyWhenLocked;
    };
    const Case cases[] = {
        {"opening", gallery::kStoryTab, 1, 0, "show_opening_talk", "story_op.png", false},
        {"tutorial", gallery::kStoryTab, 1, 1, "tutorial_end", "story_tutorial.png", false},
        {"chapter 10", gallery::kStoryTab, 3, 3, "show_story10", "story_10.png", false},
        {"illustration 3", gallery::kIllustTab, 1, 2, "get_illust3", "img_03.png", true},
        {"ending 12", gallery::kIllustTab, 3, 3, "get_illust12", "img_ed2.png", false},
    };
    for (const Case& c : cases) {
        // Locked runs first, and the flag is written as false rather than left out, so the result
        // does not depend on what launching the game stored.
        for (const bool unlocked : {false, true}) {
            game.store().setBool(c.key, unlocked);
            GalleryScene& screen = open(c.tab, c.page);
            engine::Node* node = slot(screen, c.page, c.slot);
            ASSERT_NE(node, nullptr) << c.name;
            engine::Sprite* shown = picture(*node);
            // The picture and the placeholder exclude each other. Illustration 3 has its picture
            // in both runs; ending 12 shows imgBg while locked and the picture once get_illust12
            // is set.
            const bool expectPicture = unlocked || c.greyWhenLocked;
            ASSERT_EQ(shown != nullptr, expectPicture) << c.name << (unlocked ? " open" : " locked");
            EXPECT_EQ(node->childByName("imgBg")->isVisible(), !expectPicture) << c.name;
            if (shown != nullptr) {
                EXPECT_EQ(shown->color() != engine::Color3::white(), !unlocked) << c.name;
            }
        }
    }
}

TEST_F(GalleryTest, ALockedIllustrationGreysItsNumberAndTellsHowToUnlockIt) {
    GalleryScene& screen = open(gallery::kIllustTab, 1);
    engine::Node* node = slot(screen, 1, 1);
    // Slot 1 of page 1 is illustration 2. Its number is built from separate sprites named after
    // their frames, the digits 0 and 2 beside a prefix, so the tint is checked on each one.
    for (const char* frame : {"gnum_img.png", "gnum_0.png", "gnum_2.png"}) {
        ASSERT_NE(node->childByName(frame), nullptr) << frame;
        EXPECT_NE(node->childByName(frame)->color(), engine::Color3::white()) << frame;
    }
    tapSlot(1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_wrong.wav"}));
    ASSERT_NE(screen.modalDialog().node(), nullptr);
    EXPECT_EQ(screen.childByName("illustView"), nullptr);
}

TEST_F(GalleryTest, OpeningAnIllustrationRemovesItsBadgeForGood) {
    // Illustration 1 comes with the first costume; it has been seen.
    game.store().setBool("show_illust_dialog1", true);
    // Unlocked but with show_illust_dialog2 unset: this difference is what earns the card its
    // badge.
    game.store().setBool("get_illust2", true);
    GalleryScene& screen = open(gallery::kIllustTab, 1);
    engine::Node* node = slot(screen, 1, 1);
    ASSERT_NE(node->childByTag(GalleryScene::kBadgeTag), nullptr);
    engine::Node* tabBadge = screen.hud().tabBar().root()->findByName("imgBatch");
    ASSERT_NE(tabBadge, nullptr);
    EXPECT_TRUE(tabBadge->isVisible());

    tapSlot(1);
    EXPECT_EQ(node->childByTag(GalleryScene::kBadgeTag), nullptr);
    EXPECT_TRUE(game.store().getBool("show_illust_dialog2", false));
    // With illustration 1 marked as seen beforehand, this was the last unseen one, so the tab's
    // badge goes out with the card's.
    EXPECT_FALSE(tabBadge->isVisible());
    engine::Node* view = screen.childByName("illustView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->zOrder(), GalleryScene::kViewZ);
    // The picture is taller than its view, so it scrolls.
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(view->findByName("illustScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->maxScrollOffset(), 0);

    ASSERT_TRUE(game.harness().tapNode("illustView/btnBack"));
    game.harness().advanceFrames(1);
    EXPECT_EQ(screen.childByName("illustView"), nullptr);
    // A new scene builds its cards from the store, so a badge still absent here shows that the
    // flag was saved and not merely that a node was removed.
    EXPECT_EQ(slot(open(gallery::kIllustTab, 1), 1, 1)->childByTag(GalleryScene::kBadgeTag), nullptr);
}

TEST_F(GalleryTest, ShareButtonsHandTheTextAndPictureToTheHost) {
    game.store().setBool("get_illust1", true);
    GalleryScene& screen = open(gallery::kIllustTab, 1);
    tapSlot(0);
    const std::string line = screen.settings()["illust"]["1"]["share"].asString();
    struct Case {
        const char* button;
        const char* target;
        const char* action;
    };
    for (const Case c : {Case{"btnLine", "2", "LINE"}, Case{"btnTwitter", "0", "TWITTER"},
                         Case{"btnFacebook", "1", "FACEBOOK"}}) {
        // Cleared on each pass, since exactly one share and one tracking event are expected per
        // button.
        game.host().calls.clear();
        ASSERT_TRUE(game.harness().tapNode(std::string("illustView/") + c.button)) << c.button;
        const auto shares = game.host().callsOf("showShareDialog");
        ASSERT_EQ(shares.size(), 1u) << c.button;
        const std::vector<std::string>& args = shares.front().args;
        ASSERT_EQ(args.size(), 3u);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the configured line; the store link may follow anywhere.
        EXPECT_EQ(args[0].rfind(line, 0), 0u) << args[0];
        EXPECT_NE(args[0].find("https://play.google.com/store/apps/details?id="), std::string::npos)
            << args[0];
        EXPECT_EQ(args[1], c.target);
        EXPECT_EQ(args[2], "share/imgcomic_01.jpg");
        const auto events = game.host().callsOf("trackEvent");
        ASSERT_EQ(events.size(), 1u) << c.button;
        EXPECT_EQ(events.front().args,
                  (std::vector<std::string>{"シェア", c.action, "share/imgcomic_01.jpg"}));
    }
}

// The arrows are drawn over the cards and hear a tap first where they meet
// the edge of one.
TEST_F(GalleryTest, ArrowsLieOverTheCards) {
    GalleryScene& screen = open(gallery::kStoryTab, 1);
    const engine::Node* left = game.harness().find("btnLeft");
    const engine::Node* card = slot(screen, 1, 0);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(card, nullptr);
    const engine::Rect a = left->worldBoundingBox();
    const engine::Rect b = card->worldBoundingBox();
    // The overlap runs from the larger minimum to the smaller maximum on each axis. Spans 0 to 60
    // and 50 to 200 give 50 to 60, a width of 10; rectangles that do not meet give a zero or
    // negative size, which the asserts below catch.
    const engine::Rect both{{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())},
                            {std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()),
                             std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY())}};
    ASSERT_GT(both.size.width, 0) << "the layout no longer puts an arrow on a card's edge";
    ASSERT_GT(both.size.height, 0) << "the layout no longer puts an arrow on a card's edge";
    // The centre of the overlap lies in both nodes, so their order alone decides which one hears
    // the tap.
    game.harness().tap({both.midX(), both.midY()});
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_page.wav"}));
    EXPECT_EQ(screen.page(), 4);
    // The card underneath is the opening, whose replay would have changed sceneId.
    EXPECT_EQ(game.manager().sceneId, glowup::scene_id::kGallery) << "no replay started";
}

TEST_F(GalleryTest, ArrowsSlideRoundThePagesAndWaitForTheSlide) {
    GalleryScene& screen = open(gallery::kStoryTab, 1);
    auto* left = dynamic_cast<engine::ui::Button*>(game.harness().find("btnLeft"));
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(game.harness().tapNode("btnLeft"));
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_page.wav"}));
    EXPECT_EQ(screen.page(), 4);
    // The page number moves at once, in the screen and in the manager, while the arrow stays
    // disabled until the slide is over.
    EXPECT_EQ(game.manager().galleryPage, 4);
    EXPECT_FALSE(left->isEnabled());
    game.harness().advance(0.25);
    EXPECT_TRUE(left->isEnabled());
    EXPECT_EQ(screen.pageNode(1), nullptr);
    ASSERT_NE(screen.pageNode(4), nullptr);
    EXPECT_EQ(screen.pageNode(4)->position().x, 0);

    ASSERT_TRUE(game.harness().tapNode("btnRight"));
    game.harness().advance(0.25);
    EXPECT_EQ(screen.page(), 1);
    // A tab goes back to its first page.
    ASSERT_TRUE(game.harness().tapNode("btnIllust"));
    EXPECT_EQ(game.manager().galleryTab, gallery::kIllustTab);
    EXPECT_EQ(screen.page(), 1);
}

TEST_F(GalleryTest, StoryEntriesStartTheirReplays) {
    struct Case {
        const char* name;
        int page, slot;
        const char* seenKey;  // null: replays without having been seen
        int sceneId;
        const char* screenKind;
        // Checked only from 0 up; -1 skips the check.
        int tutorialStep;
        int replayEvolved;
        const char* writtenKey;
    };
    const Case cases[] = {
        {"opening", 1, 0, nullptr, scene_id::kPrologue, "glowup::Prologue", -1, 0, "show_op_dialog"},
        {"tutorial", 1, 1, nullptr, scene_id::kReplayHome, "glowup::VrTopScene", 1, 0,
         "show_tutorial_dialog"},
        {"chapter 1", 1, 2, "show_story1", scene_id::kReplayHome, "glowup::VrTopScene", 9, 1,
         "show_gallery_dialog1"},
        {"chapter 5", 2, 2, "show_story5", scene_id::kReplayHome, "glowup::VrTopScene", 0, 5,
         "show_gallery_dialog5"},
    };
    for (const Case& c : cases) {
        if (c.seenKey != nullptr) {
            game.store().setBool(c.seenKey, true);
        }
        // A fresh manager keeps one replay's fields out of the next: chapter 1 leaves tutorialStep
        // at 9, and chapter 5 expects 0. It has to come before open(), which fills in the scene,
        // tab and page.
        game.manager() = glowup::GameManager{};
        open(gallery::kStoryTab, c.page);
        tapSlot(c.slot);
        EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav"})) << c.name;
        // The manager and the store are read straight after the tap, before the scene change has
        // had time to run.
        const glowup::GameManager& m = game.manager();
        EXPECT_TRUE(m.isReplay) << c.name;
        EXPECT_EQ(m.isOpeningReplay, c.sceneId == scene_id::kPrologue) << c.name;
        EXPECT_EQ(m.previousSceneId, scene_id::kGallery) << c.name;
        EXPECT_EQ(m.sceneId, c.sceneId) << c.name;
        EXPECT_EQ(m.replayEvolved, c.replayEvolved) << c.name;
        if (c.tutorialStep >= 0) {
            EXPECT_EQ(m.tutorialStep, c.tutorialStep) << c.name;
        }
        EXPECT_TRUE(game.store().getBool(c.writtenKey, false)) << c.name;
        game.harness().advance(1.1);
        EXPECT_EQ(game.screenType(), c.screenKind) << c.name;
    }
}

TEST_F(GalleryTest, AnUnseenChapterOnlyClicks) {
    GalleryScene& screen = open(gallery::kStoryTab, 2);
    EXPECT_EQ(picture(*slot(screen, 2, 1)), nullptr);
    ASSERT_NE(slot(screen, 2, 1)->childByName("gnum_4.png"), nullptr);
    tapSlot(1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav"}));
    EXPECT_FALSE(game.manager().isReplay);
    game.harness().advance(1.1);
    EXPECT_EQ(game.screenType(), "glowup::GalleryScene");
}

}  // namespace
