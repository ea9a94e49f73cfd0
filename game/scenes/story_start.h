#pragma once

#include <optional>
#include <string>

#include "game/scenario/scenario_ids.h"

namespace engine {
class SettingsStore;
class Value;
}  // namespace engine

namespace glowup {

class Game;

// Opening a chapter's story at a chosen line, for story writers: the home
// screen of that chapter comes up at once and its story plays from the line
// asked for. It rewrites the store to the state of a player whose chapter
// story is due, so it is only ever given a scratch store, never the
// player's. Main thread only.
namespace story_start {

// The chapters with a story of their own.
inline constexpr int kFirstChapter = scenario_id::kFirstStoryChapter;
inline constexpr int kLastChapter = scenario_id::kLastStoryChapter;

// A story line: the chapter and the line key, counted from 1.
struct StoryPlace {
    int chapter = 0;
    int line = 1;
};

// How many lines the story of `chapter` has in `settings` (the configuration
// dictionary): the consecutive line keys from "1". 0 when it has none.
int lineCount(const engine::Value& settings, int chapter);

// Empty when `place` can be opened with `settings`; else what is wrong, with
// the range that would do ("chapter 1 has no story: give a chapter from 2 to
// 13", "chapter 7's story has 14 lines: give a line from 1 to 14").
std::string placeProblem(const engine::Value& settings, StoryPlace place);

// The store of a player at `chapter` with the tutorial and the opening
// behind her, in the chapter's costume, with no dialog, evolution or review
// waiting on the home screen.
void prepareStore(engine::SettingsStore& store, int chapter);

// Prepares the store and the run-time state, then replaces the running
// screen at once by the home screen, which plays the story from
// `place.line` on its first frame. `place` must pass placeProblem with the
// game's configuration (asserted through its range).
void open(Game& game, StoryPlace place);

// The chapter story line on show on the running screen, if any.
std::optional<StoryPlace> placeOnShow(Game& game);

}  // namespace story_start
}  // namespace glowup
