#pragma once

namespace engine {
class SettingsStore;
}

namespace glowup {

class Game;

// How the heroine's experience ("exp", the current chapter's) and her three
// hidden stats grow. Every write is flushed at once. A replay pays nothing:
// its callers do not call these. Main thread only.

// What one talk to an ordinary passer-by is worth: 4 in the first
// play-through ("game_loop_count" 0), 8 in every later one, so later runs
// through the same chapters go faster.
inline constexpr int kTalkExpFirstRun = 4;
inline constexpr int kTalkExpLaterRuns = 8;
int getAddExp(const engine::SettingsStore& store);

// "exp" += amount, flushed. Experience above the chapter's threshold stays
// until the evolution sets it back to 0.
void addSaveExp(engine::SettingsStore& store, int amount);
// The same for the running screen; true when that screen is one with an
// experience heart (home or outing), whose header should then show the new
// value. The rules only report it: redrawing is the screen's.
bool addSaveExp(Game& game, int amount);

// The hidden stat of a stat kind (the passer-by kind minus 1): 0 "exp_geek",
// 1 "exp_real", 2 "exp_mojo"; null for any other kind.
const char* secretStatKey(int kind);
// Raises the stat of `kind` by 1, flushed, and logs its new value under the
// stat's own label. Any other kind does nothing; returns whether one grew.
bool addSecretExp(engine::SettingsStore& store, int kind);

}  // namespace glowup
