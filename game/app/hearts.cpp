/*
 * Works out hearts from the stored count, the running countdown and the time the game went away.
 * The credit turns the time away into hearts and a new countdown; the forecast reads the same
 * count and countdown without writing.
 */
#include "game/app/hearts.h"

#include "engine/store/settings_store.h"
#include "game/app/store_keys.h"

#include <algorithm>

namespace glowup {

void creditHeartsSinceBackground(engine::SettingsStore& store, std::int64_t nowEpochSeconds) {
    constexpr int kInterval = kHeartIntervalSeconds;
    const std::int64_t away = nowEpochSeconds - store.getInt64(keys::kBackgroundTime, 0);
    const std::int64_t elapsed = std::max<std::int64_t>(0, away);
    const int countdown = store.getInt(keys::kLifeCountdownSec, 0);
    const std::int64_t remaining = countdown - elapsed;

    if (remaining >= 0) {
        store.setInt(keys::kLifeCountdownSec, static_cast<int>(remaining));
    } else {
        // The running countdown ran out while away: one heart for it, then one
        // for each full interval after it, until all are back.
        const int life = store.getInt(keys::kLifeCount, kHeartMaximum);
        const int missing = kHeartMaximum - life;
        int gained = 1;
        // With 1 heart, a countdown of 20 and 150 seconds away, 130 are left after the first
        // heart. Two more intervals leave 10, so 3 hearts are gained, 4 are stored and the next is
        // due in 50.
        std::int64_t left = elapsed - countdown;
        int next = kInterval;
        while (gained < missing) {
            if (left < kInterval) {
                next = kInterval - static_cast<int>(left);
                break;
            }
            ++gained;
            left -= kInterval;
        }
        store.setBool(keys::kNotLifeShowMovie, false);
        store.setInt(keys::kLifeCount, std::min(kHeartMaximum, life + gained));
        store.setInt(keys::kLifeCountdownSec, next);
    }
    store.flush();
}

int secondsUntilHeartsFull(const engine::SettingsStore& store) {
    const int life = store.getInt(keys::kLifeCount, kHeartMaximum);
    if (life >= kHeartMaximum) {
        return -1;
    }
    // With 3 hearts and 20 seconds on the countdown this is 20 + 60 * 1 = 80.
    return store.getInt(keys::kLifeCountdownSec, 0) + kHeartIntervalSeconds * (kHeartMaximum - 1 - life);
}

}  // namespace glowup
