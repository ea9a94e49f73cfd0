#pragma once

// Boots the real game headless for a test: a fresh data folder, the small
// fixture asset set (tests/fixtures/game/assets), a recording host and
// recording audio. The store can be filled before the launch runs.

#include "engine/app/engine.h"
#include "engine/audio/recording_audio_engine.h"
#include "engine/core/clock.h"
#include "engine/harness/harness.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game_app.h"
#include "game/app/game_commands.h"
#include "game/app/game_manager.h"
#include "game/platform/recording_host.h"

#include <memory>
#include <string>
#include <vector>

namespace gametest {

inline std::vector<std::string> fixtureAssets() {
    return {GLOWUP_TEST_FIXTURES "/game/assets"};
}

class BootedGame {
public:
    // `dataDir` empty: a fresh temporary data folder; otherwise that folder,
    // kept, with whatever a test put in it.
    explicit BootedGame(std::vector<std::string> assetDirs = fixtureAssets(),
                        std::int64_t clock = engine::Harness::kDefaultEpoch, std::string dataDir = {}) {
        glowup::GameManager::getInstance() = glowup::GameManager{};
        auto app = std::make_unique<glowup::GameApp>([this](engine::Engine&) {
            auto made = std::make_unique<glowup::RecordingHost>();
            host_ = made.get();
            return made;
        });
        app_ = app.get();
        engine::Harness::Options options;
        options.assetDirs = std::move(assetDirs);
        options.clockEpoch = clock;
        options.dataDir = std::move(dataDir);
        harness_ = std::make_unique<engine::Harness>(std::move(app), options);
    }

    bool launch() { return harness_->launch(); }

    engine::Harness& harness() { return *harness_; }
    engine::SettingsStore& store() { return harness_->store(); }
    glowup::GameApp& app() { return *app_; }
    glowup::RecordingHost& host() { return *host_; }
    engine::RecordingAudioEngine& audio() {
        return dynamic_cast<engine::RecordingAudioEngine&>(harness_->engine().audio());
    }
    glowup::GameManager& manager() { return glowup::GameManager::getInstance(); }

    // The screen on show (the first child of the running scene), or null.
    engine::Node* screenNode() const {
        engine::Scene* scene = harness_->runningScene();
        return scene != nullptr && scene->childCount() > 0 ? scene->children().front() : nullptr;
    }
    // The screen on show when it is a `Screen`, else null.
    template <typename Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(screenNode());
    }
    // The C++ type of the screen on show ("glowup::TopScene"), read from the
    // object itself, never from a name it reports; "" before the first.
    std::string screenType() const {
        const engine::Node* shown = screenNode();
        return shown != nullptr ? glowup::fullClassNameOf(*shown) : std::string();
    }

private:
    glowup::GameApp* app_ = nullptr;
    glowup::RecordingHost* host_ = nullptr;
    std::unique_ptr<engine::Harness> harness_;
};

}  // namespace gametest
