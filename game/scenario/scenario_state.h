#pragma once

#include "engine/core/value.h"

#include <string>

namespace glowup {

// Where a screen's story stands. One per screen, never saved.
struct ScenarioState {
    // The scenario running; 0 when none (and while the prologue runs).
    unsigned int scenarioId = 0;
    // The running scenario's lines ("1", "2", ... -> line), copied out of
    // the configuration when it started.
    engine::Value lines;
    // The line the next updateScenario shows; it counts on past the end.
    int nextLineNo = 1;
    // The line shown last (null after the last line), and its number.
    engine::Value currentLine;
    int shownLineNo = 0;
    // The text of the line, for the typewriter and for show-all.
    std::string currentText;
    bool isTyping = false;
    // The line shown says the scenario (or the ending chapter) closes on
    // the next tap. Both keep their values after the stage has gone.
    bool lineFinished = false;
    bool lineEnding = false;
};

}  // namespace glowup
