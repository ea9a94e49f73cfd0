#pragma once

// A booted game for story tests: the small story fixture
// (tests/fixtures/game/story: scripts, cast, an inset and a heroine armature)
// in front of the real built asset tree (layouts, fonts, sheets, sounds), and
// the fixture's one picture written as a PNG into a temporary folder.

#include "engine/anim/armature.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/scenario/scenario_state.h"
#include "game/scenario/text_box.h"
#include "game/scenes/common.h"
#include "support/booted_game.h"
#include "support/probe_screen.h"
#include "support/temp_dir.h"

#include "engine/backend/headless_backend.h"
#include "engine/scene/color_layer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace storytest {

// What the story does on any screen: a probe screen, which with a room also
// has a heroine (tag 50) as the home screen has.
using gametest::ProbeScreen;

// Gives `screen` a room with the story fixture's heroine at `at`; she lives
// as long as the screen.
inline engine::Armature* addHeroine(glowup::Common& screen, engine::Vec2 at) {
    engine::ArmatureCache& cache = screen.game().engine().armatures();
    cache.addFile("panels/animation/StoryHeroine.ExportJson");
    engine::Node* placed = screen.addChild(std::make_unique<engine::Node>(), 0, "room");
    auto heroine = cache.create("StoryHeroine");
    heroine->setAnchor({0.5f, 0.0f});
    heroine->setPosition(at);
    return placed->addChild(std::move(heroine), 1200, glowup::Common::kHeroineTag);
}

// The fixture sheet's picture: flat blocks where its frames lie (rows are
// y down from the top, as the sheet names them).
inline void writeSheetPicture(const std::string& folder) {
    std::filesystem::create_directories(folder + "/panels");
    struct Block {
        float x, y, w, h;
        engine::Color3 colour;
    };
    const Block blocks[] = {
        {0, 0, 480, 760, {120, 170, 230}},    {320, 0, 120, 120, {250, 210, 180}},
        {320, 120, 50, 70, {90, 160, 255}},   {320, 200, 150, 150, {240, 140, 180}},
        {320, 360, 100, 300, {200, 90, 120}},
    };
    engine::HeadlessBackend backend({480, 760});
    engine::Director director;
    director.setView(&backend);
    director.setDesignResolution({480, 760});
    auto scene = std::make_unique<engine::Scene>();
    for (const Block& b : blocks) {
        auto layer = std::make_unique<engine::ColorLayer>(b.colour, 255, engine::Size{b.w, b.h});
        layer->setPosition(b.x, 760 - b.y - b.h);
        scene->addChild(std::move(layer));
    }
    director.runWithScene(std::move(scene));
    director.tick(1.0 / 60);
    backend.render(director);
    ASSERT_TRUE(backend.savePng(folder + "/panels/character.png"));
}

struct StoryTest : ::testing::Test {
    StoryTest() : game({GLOWUP_TEST_FIXTURES "/game/story", pictures.path(), GLOWUP_TEST_ASSETS}) {}

    void SetUp() override {
        writeSheetPicture(pictures.path());
        ASSERT_TRUE(game.launch());
        game.audio().clear();
    }

    glowup::Game& services() { return *game.app().game(); }

    // Runs a probe screen as the scene with id `sceneId` (no transition).
    ProbeScreen& open(int sceneId) { return gametest::showProbe<ProbeScreen>(game, sceneId); }

    // The text area's label (the line on show), or null.
    static engine::Label* lineLabel(glowup::Common& screen) {
        engine::Node* area = screen.textBox().textArea();
        if (area == nullptr || area->childCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<engine::Label*>(area->children().back());
    }
    static int visibleLetters(const engine::Label& label) {
        int shown = 0;
        for (std::size_t i = 0; i < label.letterCount(); ++i) {
            if (const engine::Sprite* letter = label.letter(i)) {
                shown += letter->isVisible() ? 1 : 0;
            }
        }
        return shown;
    }
    static bool arrowShown(glowup::Common& screen) {
        engine::Armature* arrow = screen.textBox().advanceArrow();
        return arrow != nullptr && arrow->opacity() == 255;
    }

    // A background tap somewhere that holds no button.
    void tapBackground() { game.harness().tap({320, 700}); }

    testsupport::TempDir pictures;
    gametest::BootedGame game;
};

}  // namespace storytest
