#pragma once

#include <cstdint>

namespace engine {
class SettingsStore;
}

namespace glowup {

inline constexpr int kHeartMaximum = 5;
// One heart comes back every this many seconds, in the game or away from it.
inline constexpr int kHeartIntervalSeconds = 60;

// Credits the hearts that came back since the game went to the background
// ("background_time"; absent on a first launch, which refills everything) and
// stores the countdown to the next one, then flushes.
//
// A clock set back while the game was away would give a negative time away;
// it counts as no time at all, so the stored countdown never grows past one
// heart's interval (and the heart notification is never pushed back by it).
void creditHeartsSinceBackground(engine::SettingsStore& store, std::int64_t nowEpochSeconds);

// Seconds until all hearts are back, or -1 when they all are.
int secondsUntilHeartsFull(const engine::SettingsStore& store);

}  // namespace glowup
