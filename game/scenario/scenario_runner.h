#pragma once

#include "game/scenario/scenario_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace glowup {

class Common;

// Plays the scenarios of the configuration ("scenario": id -> line number ->
// line) on one screen: starts them, shows one line per call with every line
// key in its fixed order, and closes them (the end-of-scenario table and the
// ending close). Data faults log the scenario, line and key and skip that
// key, so the player can always go on. Main thread only.
class ScenarioRunner {
public:
    // The heroine walks here when a story starts at home.
    static constexpr float kMiddleDrop = 90;
    static constexpr double kWalkSeconds = 0.5;

    explicit ScenarioRunner(Common& screen) : screen_(screen) {}

    ScenarioState& state() { return state_; }
    const ScenarioState& state() const { return state_; }

    // Starts scenario `id` at line `firstLine` (1: from its start). A later
    // first line is for a writer trying a line out: the pictures, black
    // cover and portraits the earlier lines leave on the stage go up first,
    // without their texts, sounds or actions.
    int start(int id, int firstLine = 1);
    void startStory(int storyNo, int firstLine = 1);
    void update();
    // The tap after a "finished" line / after an "ending" line.
    void finishScenario();
    void closeEnding();

    // The heroine movement a "chara" number names, or none (logged).
    std::optional<std::string> heroineMovement(int chara) const;

    void logFault(std::string_view key, std::string_view expected) const;

private:
    void giveInputAfterFirstLine();
    void stageLinesBefore(int lineNo);
    void walkHeroineToMiddle();
    void applyWipe(const engine::Value& wipe);
    void applyName(const engine::Value& name);
    void applyBlack(const std::string& black);
    void applyPicture(const engine::Value& line);
    void applySounds(const engine::Value& line);
    void applyAction(const engine::Value& line);
    void showBadges();

    Common& screen_;
    ScenarioState state_;
    // The line shown last took tap input away for its action or its black
    // fade-out, which gives it back when done.
    bool lineHoldsInput_ = false;
};

}  // namespace glowup
