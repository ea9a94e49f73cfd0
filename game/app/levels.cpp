#include "game/app/levels.h"

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/store/settings_store.h"
#include "game/app/store_keys.h"

#include <string>

namespace glowup {

bool checkLevelUp(const engine::SettingsStore& store, const engine::Value& settings) {
    const int chapter = store.getInt(keys::kCurrentStoryNo, 1);
    if (chapter > kLastRegularChapter) {
        return false;
    }
    const engine::Value& threshold = settings["exp"][std::to_string(chapter)];
    if (!threshold.isNumber() && !threshold.isString()) {
        engine::log::print("settings.plist: exp/\"{}\" is missing; the heroine cannot evolve", chapter);
        return false;
    }
    return store.getInt(keys::kExp, 0) >= threshold.asInt();
}

}  // namespace glowup
