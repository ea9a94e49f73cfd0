#pragma once

// A booted game on the real built asset tree (layouts, sheets, fonts, the
// configuration) with a bare screen to open dialogs on, for the dialog tests.

#include "engine/app/engine.h"
#include "engine/audio/recording_audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/common.h"
#include "support/booted_game.h"
#include "support/probe_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialogtest {

using gametest::ProbeScreen;

struct DialogTest : ::testing::Test {
    DialogTest() : game({GLOWUP_TEST_ASSETS}) {}

    void SetUp() override { ASSERT_TRUE(game.launch()); }

    glowup::Game& services() { return *game.app().game(); }

    // Runs a bare screen as the scene `sceneId` (no transition); what was
    // played and asked of the host before is forgotten.
    ProbeScreen& open(int sceneId) {
        ProbeScreen& screen = gametest::showProbe<ProbeScreen>(game, sceneId);
        game.audio().clear();
        game.host().calls.clear();
        return screen;
    }

    // Effects played since the last clear, by file name ("se_button.wav").
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const std::string& path : game.audio().effectPathsPlayed()) {
            names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        return names;
    }
    std::vector<std::string> hostCalls(const std::string& method) {
        std::vector<std::string> args;
        for (const auto& call : game.host().callsOf(method)) {
            std::string joined;
            for (const std::string& arg : call.args) {
                joined += (joined.empty() ? "" : " | ") + arg;
            }
            args.push_back(joined);
        }
        return args;
    }

    // Taps the widget at `path` in the running scene and steps a frame.
    void press(const std::string& path) { ASSERT_TRUE(game.harness().tapNode(path)) << path; }
    engine::ui::Button* button(const std::string& path) {
        return dynamic_cast<engine::ui::Button*>(game.harness().find(path));
    }

    gametest::BootedGame game;
};

}  // namespace dialogtest
