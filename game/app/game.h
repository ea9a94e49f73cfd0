#pragma once

#include "game/app/counter_store.h"
#include "game/app/sounds.h"
#include "game/app/store_notices.h"
#include "game/platform/host_events.h"

#include <memory>

namespace engine {
class Engine;
class SettingsStore;
class Value;
}  // namespace engine

namespace glowup {

class Host;
struct GameManager;

// The services of one run of the game, made at launch and handed to every
// scene: the engine, the host, sounds, coins, and the configuration
// dictionary. Main thread only.
class Game {
public:
    static constexpr const char* kSettingsFile = "settings.plist";

    Game(engine::Engine& engine, std::unique_ptr<Host> host);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Engine& engine() { return engine_; }
    engine::SettingsStore& store();
    Host& host() { return *host_; }
    HostEvents& hostEvents() { return hostEvents_; }
    Sounds& sounds() { return sounds_; }
    CounterStore& counters() { return counters_; }
    // What the player must hear about the saved progress (StoreNotices).
    StoreNotices& storeNotices() { return storeNotices_; }
    GameManager& manager();

    // "settings.plist", read and parsed on first use and then shared,
    // read-only, by every scene. A missing or broken file is logged and reads
    // as an empty dictionary.
    std::shared_ptr<const engine::Value> settings();
    // Drops the configuration read so far, so the next settings() reads the
    // file again (a story writer's reload). Screens built before keep the
    // copy they hold.
    void forgetSettings() { settings_.reset(); }

private:
    engine::Engine& engine_;
    std::unique_ptr<Host> host_;
    HostEvents hostEvents_;
    Sounds sounds_;
    CounterStore counters_;
    StoreNotices storeNotices_;
    std::shared_ptr<const engine::Value> settings_;
};

}  // namespace glowup
