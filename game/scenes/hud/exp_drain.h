#pragma once

namespace glowup {

class Common;
class HeaderBar;
struct HudHooks;

// Adds an item's experience one point at a time so the heart fills up
// visibly: a point every 0.02 s, the first after 0.1 s, redrawing the level
// number and the experience heart each time. When the heroine becomes ready
// to evolve (tutorial over, chapter 11 or below) it stops, drops what is
// left, and 0.3 s later asks for the evolution (HudHooks::evolve). While it
// runs every tab and header button ignores touches.
//
// The timers run on the screen, so they end with it. Main thread only.
class ExpDrain {
public:
    static constexpr const char* kTimer = "realTimeUpdateExp";
    static constexpr const char* kEvolveTimer = "realTimeUpdateExpEvolve";
    static constexpr float kInterval = 0.02f;
    static constexpr float kFirstDelay = 0.1f;
    static constexpr float kEvolveDelay = 0.3f;

    ExpDrain(Common& screen, HeaderBar& header, HudHooks& hooks);

    // Starts adding `points` (a drain already running is replaced; 0 or
    // less only ends it on its first call).
    void start(int points);
    // One call of the drain (scheduled by start).
    void realTimeUpdateExp(float dt);

    bool isRunning() const;
    int pending() const { return pending_; }

private:
    void stop();

    Common& screen_;
    HeaderBar& header_;
    HudHooks& hooks_;
    int pending_ = 0;
};

}  // namespace glowup
