/*
 * Pays out experience through a repeating timer, one stored point per call. start sets the count
 * and schedules realTimeUpdateExp, which runs until pending_ is spent or the heroine can evolve.
 * The two ends report differently: spent points call itemUseFinished, an evolution calls only
 * evolve, after a delay.
 */
#include "game/scenes/hud/exp_drain.h"

#include "engine/store/settings_store.h"
#include "game/app/levels.h"
#include "game/app/store_keys.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/header_bar.h"
#include "game/scenes/hud/hud_hooks.h"

#include <cassert>

namespace glowup {
namespace {

// Past the ending chapters there is nothing left to evolve into.
constexpr int kLastEvolvingChapter = 11;

}  // namespace

ExpDrain::ExpDrain(Common& screen, HeaderBar& header, HudHooks& hooks)
    : screen_(screen), header_(header), hooks_(hooks) {}

void ExpDrain::start(int points) {
    pending_ = points;
    screen_.schedule(
        kTimer, [this](float dt) { realTimeUpdateExp(dt); }, kInterval, kFirstDelay);
}

bool ExpDrain::isRunning() const {
    // The timer is the running flag, not pending_, which is already 0 while the closing call is
    // still due.
    return screen_.isScheduled(kTimer);
}

void ExpDrain::stop() {
    pending_ = 0;
    screen_.unschedule(kTimer);
}

void ExpDrain::realTimeUpdateExp(float) {
    // Checked before paying, so 3 points take four calls: three add one each, the fourth finds 0
    // and ends the drain.
    if (pending_ < 1) {
        stop();
        if (hooks_.itemUseFinished) {
            hooks_.itemUseFinished();
        }
        return;
    }
    engine::SettingsStore& store = screen_.store();
    store.setInt(keys::kExp, store.getInt(keys::kExp, 0) + 1);
    store.flush();
    --pending_;
    header_.updateExpLabel();
    header_.updateExpGauge();

    const bool tutorialOver = store.getBool(keys::kTutorialEnd, false);
    const int chapter = store.getInt(keys::kCurrentStoryNo, 1);
    if (tutorialOver && chapter <= kLastEvolvingChapter && checkLevelUp(store, screen_.settings())) {
        // Whatever is still pending would only spill into the next chapter:
        // it is dropped on purpose.
        stop();
        screen_.scheduleOnce(
            kEvolveTimer,
            [this](float) {
                assert(hooks_.evolve && "a screen that starts a drain fills HudHooks::evolve");
                hooks_.evolve();
            },
            kEvolveDelay);
    }
}

}  // namespace glowup
