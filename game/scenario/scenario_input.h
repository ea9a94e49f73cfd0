#pragma once

#include "engine/core/geometry.h"

#include <memory>

namespace engine {
class TouchListener;
struct Touch;
}  // namespace engine

namespace glowup {

class Common;

// The screen's one background tap listener and the tap dispatcher. Input is
// blocked by removing the listener and given back by installing a new one
// after a delay; it is heard before every node listener and swallows
// nothing, so buttons under the finger still work.
class ScenarioInput {
public:
    static constexpr int kPriority = -999;
    // The heroine walks only between the tab bar and the room's back wall.
    static constexpr float kWalkTop = 750;
    static constexpr float kWalkAboveTabBar = 100;

    explicit ScenarioInput(Common& screen) : screen_(screen) {}
    ~ScenarioInput();
    ScenarioInput(const ScenarioInput&) = delete;
    ScenarioInput& operator=(const ScenarioInput&) = delete;

    void add(float delay);
    void remove();
    bool isInstalled() const;

    // The tap dispatcher (the listener's touch-ended callback).
    void tapEnded(const engine::Touch& touch);

    void hideScenarioLayout(float duration);

private:
    void install();
    void closeModalDialog();
    void storyTap();
    void walkHeroine(const engine::Touch& touch);

    Common& screen_;
    std::shared_ptr<engine::TouchListener> listener_;
};

}  // namespace glowup
