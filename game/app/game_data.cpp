#include "game/app/game_data.h"

#include "engine/store/settings_store.h"
#include "game/app/game_manager.h"
#include "game/app/hearts.h"
#include "game/app/store_keys.h"

namespace glowup {
namespace {

constexpr int kLastChapter = 13;
// Where an interrupted first tutorial picks up again: the outing step.
constexpr int kResumeTutorialStep = 9;

}  // namespace

void initGameData(engine::SettingsStore& store, GameManager& manager) {
    store.setInt(keys::kPlayBgmId, 0);

    const bool sawChapter2 = store.getBool(keys::showStory(2), false);
    const bool tutorialEnded = store.getBool(keys::kTutorialEnd, false);
    if (sawChapter2 && !tutorialEnded) {
        // Chapter 2 and the dressing-room tutorial after it play again.
        store.setBool(keys::showStory(2), false);
    } else if (!tutorialEnded && store.getInt(keys::kCurrentCostume, 0) != 0) {
        // Left after the first evolution: go on from the outing step.
        manager.tutorialStep = kResumeTutorialStep;
    } else if (!sawChapter2 && !tutorialEnded) {
        // The fresh start, again at every launch until she first evolves.
        store.setInt(keys::kExp, 0);
        store.setInt(keys::kShowEnemyCount, 0);
        store.setInt(keys::itemCount(0), 0);
        store.setBool(keys::getCostume(1), true);
        store.setInt(keys::kCurrentCostume, 0);
        store.setInt(keys::kCurrentStoryNo, 1);
        store.setBool(keys::kShowOpeningTalk, false);
    }

    if (store.getBool(keys::showStory(kLastChapter), false) &&
        !store.getBool(keys::getCostume(kLastChapter), false)) {
        store.setBool(keys::getCostume(kLastChapter), true);
    }
    store.flush();
}

void restartGameData(engine::SettingsStore& store, GameManager& manager) {
    store.setInt(keys::kGameLoopCount, store.getInt(keys::kGameLoopCount, 0) + 1);
    store.setBool(keys::kNotLifeShowMovie, false);
    store.setInt(keys::kLifeCount, kHeartMaximum);
    store.setInt(keys::kLifeCountdownSec, kHeartIntervalSeconds);
    store.setInt(keys::kShowEnemyCount, 0);
    store.setInt(keys::kExp, 0);
    store.setInt(keys::kExpMojo, 0);
    store.setInt(keys::kExpGeek, 0);
    store.setInt(keys::kExpReal, 0);
    store.setInt(keys::kCurrentCostume, 1);
    store.setInt(keys::kCurrentStoryNo, 1);
    store.flush();
    manager.previousSceneId = 0;
}

}  // namespace glowup
