#pragma once

#include <array>
#include <map>
#include <string>

namespace glowup::autoplay {

struct RunSummary;
struct ScreenView;

// Counts what a run played, read from the game as it went (the store and the
// run-time state after each action), whatever the player meant to do: the
// chapters reached, outings, talks, items bought and used, costumes worn,
// videos watched and the ending reached. Taps and times are the run's own.
class RunTally {
public:
    // `summary` outlives the tally and receives the counts.
    explicit RunTally(RunSummary& summary) : summary_(summary) {}

    // Notes the screen read after an action (or at the start).
    void note(const ScreenView& view);

private:
    static constexpr std::size_t kTalkCounters = 5;
    static constexpr std::size_t kUseCounters = 4;

    RunSummary& summary_;
    bool started_ = false;
    int sceneId_ = -1;
    int chapter_ = 0;
    int costume_ = 0;
    int loop_ = 0;
    int videos_ = 0;
    std::array<int, kTalkCounters> talks_{};
    std::array<int, kUseCounters> uses_{};
    // Every "item_count%d" seen, by key.
    std::map<std::string, int, std::less<>> items_;
};

}  // namespace glowup::autoplay
