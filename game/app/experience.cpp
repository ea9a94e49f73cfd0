/*
 * Adds to the heroine's experience and hidden stats by reading the stored number, adding to it and
 * writing it back with a flush. The overload that takes the game leaves the write to the store
 * one, then looks only at the current scene id for its answer. Both stat functions work from one
 * table, indexed by the stat kind.
 */
#include "game/app/experience.h"

#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/store_keys.h"

namespace glowup {
namespace {

struct SecretStat {
    const char* key;
    // How the stat is named in the log, as players call it.
    const char* label;
};

// The row's position is the stat kind, so moving a row would credit another stat.
constexpr SecretStat kSecretStats[] = {
    {keys::kExpGeek, "アイドル度"},
    {keys::kExpReal, "美魔女度"},
    {keys::kExpMojo, "女子度"},
};
constexpr int kSecretStatKinds = static_cast<int>(sizeof(kSecretStats) / sizeof(kSecretStats[0]));

}  // namespace

int getAddExp(const engine::SettingsStore& store) {
    return store.getInt(keys::kGameLoopCount, 0) < 1 ? kTalkExpFirstRun : kTalkExpLaterRuns;
}

void addSaveExp(engine::SettingsStore& store, int amount) {
    store.setInt(keys::kExp, store.getInt(keys::kExp, 0) + amount);
    store.flush();
}

bool addSaveExp(Game& game, int amount) {
    addSaveExp(game.store(), amount);
    const int sceneId = game.manager().sceneId;
    return sceneId == scene_id::kHome || sceneId == scene_id::kOuting;
}

const char* secretStatKey(int kind) {
    return kind >= 0 && kind < kSecretStatKinds ? kSecretStats[kind].key : nullptr;
}

bool addSecretExp(engine::SettingsStore& store, int kind) {
    // Must come before the table is indexed: a kind of -1 or 3 ends here.
    if (secretStatKey(kind) == nullptr) {
        return false;
    }
    const SecretStat& stat = kSecretStats[kind];
    const int value = store.getInt(stat.key, 0) + 1;
    store.setInt(stat.key, value);
    store.flush();
    engine::log::print("{}:{}", stat.label, value);
    return true;
}

}  // namespace glowup
