#pragma once

#include <cstdint>
#include <string>

union SDL_Event;

namespace engine {

class Application;
class Engine;
class WindowBackend;

// The desktop (and, later, mobile) frame loop around a window: turns SDL
// events into touches and life-cycle calls, steps the engine and paces the
// frames to the director's frame interval.
//
// Mouse and touch become one finger in design units. Minimising the window,
// or the system sending the app to the background, calls the application's
// background hook; restoring it calls the foreground hook.
class WindowHost {
public:
    WindowHost(Engine& engine, WindowBackend& window, Application& app);

    // Runs until the window is closed. Returns the process exit status.
    int run();
    // Asks run() to return after the current frame (any thread).
    void quit() { quitRequested_ = true; }

private:
    void handleEvent(const SDL_Event& event);
    void enterBackground();
    void enterForeground();
    void pointer(int phase, float windowX, float windowY);
    void updateTitle();

    Engine& engine_;
    WindowBackend& window_;
    Application& app_;
    std::string baseTitle_;
    bool quitRequested_ = false;
    bool inBackground_ = false;
    bool fingerDown_ = false;
    // The one finger followed; others are ignored.
    std::int64_t fingerId_ = -1;
    double titleTimer_ = 0;
};

}  // namespace engine
