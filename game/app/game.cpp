/*
 * Owns the services that scenes share and wires them to the engine and its store. The
 * configuration is loaded lazily: the first settings() call parses the file, and later calls hand
 * out the same object until forgetSettings() clears it.
 */
#include "game/app/game.h"

#include "engine/app/engine.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "game/app/game_manager.h"
#include "game/dialogs/evolution_dialog.h"
#include "game/platform/host.h"

namespace glowup {

// `host` must not be null: hostEvents_ is built from *host_, which works because host_ is
// declared, and so initialised, before it.
Game::Game(engine::Engine& engine, std::unique_ptr<Host> host)
    : engine_(engine),
      host_(std::move(host)),
      hostEvents_(engine.notifications(), *host_),
      sounds_(engine),
      counters_(engine.store()),
      storeNotices_(engine.store()) {
    hostEvents_.setShareClosed(&EvolutionDialog::postShareCallBack);
}

Game::~Game() = default;

engine::SettingsStore& Game::store() {
    return engine_.store();
}

GameManager& Game::manager() {
    return GameManager::getInstance();
}

std::shared_ptr<const engine::Value> Game::settings() {
    if (settings_) {
        return settings_;
    }
    const std::string path = engine_.files().fullPath(kSettingsFile);
    engine::PlistReadResult read;
    if (path.empty()) {
        engine::log::print("{} is missing from the asset folders; the game runs without its configuration",
                           kSettingsFile);
    } else {
        read = engine::readPlistFile(path);
    }
    if (read.ok && read.value.isMap()) {
        settings_ = std::make_shared<const engine::Value>(std::move(read.value));
    } else {
        if (read.ok) {
            engine::log::print("{}: the root is not a dictionary", kSettingsFile);
        }
        // The empty dictionary is kept like a good one, so a failed read is not tried again until
        // forgetSettings().
        settings_ = std::make_shared<const engine::Value>(engine::ValueMap{});
    }
    return settings_;
}

}  // namespace glowup
