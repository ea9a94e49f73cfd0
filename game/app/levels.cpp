/*
 * Decides from the stored chapter, experience and stats whether an evolution is ready and where it
 * leads. evolutionDue puts the tutorial and chapter limits before checkLevelUp, and
 * chapterAfterEvolution asks endingChapter only when leaving chapter 10. Nothing here writes to
 * the store.
 */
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
    // A threshold written as a string is accepted like a number; asInt reads either.
    if (!threshold.isNumber() && !threshold.isString()) {
        engine::log::print("settings.plist: exp/\"{}\" is missing; the heroine cannot evolve", chapter);
        return false;
    }
    return store.getInt(keys::kExp, 0) >= threshold.asInt();
}

bool evolutionDue(const engine::SettingsStore& store, const engine::Value& settings) {
    return store.getBool(keys::kTutorialEnd, false) &&
           store.getInt(keys::kCurrentStoryNo, 1) <= kLastChapterForEvolution &&
           checkLevelUp(store, settings);
}

int endingChapter(int geek, int real, int mojo) {
    // The order of the tests settles ties: geek 4, real 4, mojo 2 fails here and passes the next
    // one.
    if (mojo >= real && mojo >= geek) {
        return kMojoEnding;
    }
    if (real >= geek && real >= mojo) {
        return kRealEnding;
    }
    return kGeekEnding;
}

int chapterAfterEvolution(const engine::SettingsStore& store, int chapter) {
    if (chapter > kLastRegularChapter) {
        return chapter;
    }
    if (chapter < kLastRegularChapter) {
        return chapter + 1;
    }
    return endingChapter(store.getInt(keys::kExpGeek, 0), store.getInt(keys::kExpReal, 0),
                         store.getInt(keys::kExpMojo, 0));
}

}  // namespace glowup
