#include "game/scenario/prologue.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/widget.h"
#include "game/app/game_manager.h"
#include "game/scenario/picture_pages.h"
#include "game/scenario/scenario_actions.h"
#include "game/scenario/scenario_state.h"
#include "game/scenario/text_box.h"
#include "support/booted_game.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

// The prologue on the real built assets: its layout, its script and pages.
struct PrologueTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    glowup::Prologue& open() {
        game.manager().sceneId = glowup::scene_id::kPrologue;
        game.harness().engine().director().replaceScene(glowup::Prologue::createScene(*game.app().game()));
        game.harness().advanceFrames(1);
        return static_cast<glowup::Prologue&>(*game.harness().runningScene()->children().front());
    }
    engine::Node* skipOn(glowup::Prologue& prologue, const char* panel) {
        engine::Node* parent = prologue.picturePages().prologueRoot()->findByName(panel);
        return parent != nullptr ? parent->childByName("btnSkip") : nullptr;
    }
    // Taps through the script until the pages are up (each tap waits for
    // the staging a line starts).
    bool playScriptToThePages(glowup::Prologue& prologue) {
        for (int taps = 0; taps < 60; ++taps) {
            game.harness().advance(2.5);
            if (prologue.picturePages().comicsMode()) {
                return true;
            }
            game.harness().tap({320, 300});
        }
        return false;
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

TEST_F(PrologueTest, TheWindowSitsHigherAndTheStageLetsTapsThrough) {
    glowup::Prologue& prologue = open();
    glowup::TextBox& box = prologue.textBox();
    ASSERT_TRUE(box.isUp());
    EXPECT_FALSE(box.root()->isTouchEnabled());
    // The layout's own places are 138 and 262.
    EXPECT_FLOAT_EQ(box.textBoxImage()->position().y, 138 + 150);
    EXPECT_FLOAT_EQ(box.nameBoxImage()->position().y, 262 + 150);
    // A first run has no way out but the pages.
    EXPECT_FALSE(skipOn(prologue, "bg")->isVisible());
    EXPECT_FALSE(skipOn(prologue, "opBg")->isVisible());
}

TEST_F(PrologueTest, TapsAreNotHeardUntilTheWhiteInHasFadedIn) {
    testsupport::LogLines log;
    glowup::Prologue& prologue = open();
    // A finger on the glass every frame while line 1 brings the white veil
    // in (0.5 s, then a 0.5 s fade): none of it is heard, so line 4 cannot
    // lift a veil that is not there yet.
    for (int frame = 0; frame < 58; ++frame) {
        game.harness().tap({320, 300});
    }
    EXPECT_EQ(prologue.scenario().shownLineNo, 1);
    game.harness().advance(0.1);
    engine::Node* stage = prologue.textBox().root();
    ASSERT_NE(stage->childByTag(glowup::ScenarioActions::kOverlayTag), nullptr);

    // Then quick taps read lines 2 to 4; line 4's white-out lifts the veil.
    for (int taps = 0; taps < 200 && prologue.scenario().shownLineNo < 5; ++taps) {
        game.harness().tap({320, 300});
        game.harness().advance(0.05);
    }
    EXPECT_EQ(prologue.scenario().shownLineNo, 5);
    EXPECT_EQ(stage->childByTag(glowup::ScenarioActions::kOverlayTag), nullptr);
    EXPECT_FALSE(log.any("prologue_whiteout")) << log.text();
}

TEST_F(PrologueTest, FivePagesOneATapThenTheSixthTapGoesHome) {
    glowup::Prologue& prologue = open();
    ASSERT_TRUE(playScriptToThePages(prologue));
    glowup::PicturePages& pages = prologue.picturePages();
    EXPECT_FALSE(prologue.textBox().isUp());
    engine::Node* panel = pages.prologueRoot()->findByPath("bg/opBg");
    ASSERT_TRUE(panel->isVisible());

    for (int page = 1; page <= 5; ++page) {
        game.harness().tap({320, 300});
        // A tap during the page's fade is not heard.
        game.harness().tap({320, 300});
        EXPECT_EQ(pages.comicsPage(), page) << "page " << page;
        game.harness().advance(0.35);
        EXPECT_EQ(pages.comicsPage(), page + 1) << "page " << page;
        char name[16];
        std::snprintf(name, sizeof name, "imgComics%02d", page);
        EXPECT_EQ(panel->childByName(name)->opacity(), 255) << name;
    }
    EXPECT_FALSE(game.store().getBool("show_opening", false));
    game.harness().tap({320, 300});
    EXPECT_TRUE(game.store().getBool("show_opening", false));
    EXPECT_EQ(game.manager().sceneId, glowup::scene_id::kHome);
    game.harness().advance(1.0);
    EXPECT_EQ(game.screenType(), "glowup::TopScene");
}

TEST_F(PrologueTest, OnceSeenTheSkipButtonsLeadHomeOrBackToTheGallery) {
    struct Case {
        bool replay;
        const char* screenAfter;
    };
    for (const Case c : {Case{false, "glowup::TopScene"}, Case{true, "glowup::GalleryScene"}}) {
        game.store().setBool("show_opening", true);
        game.manager().isReplay = c.replay;
        glowup::Prologue& prologue = open();
        engine::Node* skip = skipOn(prologue, "bg");
        ASSERT_TRUE(skip->isVisible());
        EXPECT_TRUE(skipOn(prologue, "opBg")->isVisible());
        game.harness().advance(0.5);
        game.harness().tap(skip->worldBoundingBox().origin + engine::Vec2{10, 10});
        game.harness().advance(0.9);
        EXPECT_EQ(game.screenType(), c.screenAfter) << (c.replay ? "replay" : "play");
        EXPECT_FALSE(game.manager().isReplay);
    }
}

}  // namespace
