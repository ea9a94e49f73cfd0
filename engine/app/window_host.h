#pragma once

#include <atomic>
#include <cstdint>
#include <string>

union SDL_Event;

namespace engine {

class AppSession;
class WindowBackend;

// The desktop (and, later, mobile) frame loop around a window: turns SDL
// events into touches and life-cycle calls, steps the engine and paces the
// frames to the director's frame interval.
//
// Mouse and touch become one finger in design units. Minimising the window,
// or the system sending the app to the background, calls the application's
// background hook; restoring it calls the foreground hook.
//
// Closing the window, the system ending the app, quit() and (under
// QuitSignals) SIGINT or SIGTERM all leave the loop the same way: after the
// frame, through AppSession::end(), so the background hook runs once unless
// the app is away already.
class WindowHost {
public:
    // Both must outlive this host; `session` is launched already.
    WindowHost(AppSession& session, WindowBackend& window);

    // Runs until one of the ways out above, then ends the session. Returns the
    // process exit status.
    int run();
    // Asks run() to return after the current frame (any thread).
    void quit() { quitRequested_ = true; }

private:
    bool shouldQuit() const;
    void handleEvent(const SDL_Event& event);
    void enterBackground();
    void pointer(int phase, float windowX, float windowY);
    void updateTitle();

    AppSession& session_;
    WindowBackend& window_;
    std::string baseTitle_;
    std::atomic<bool> quitRequested_ = false;
    bool fingerDown_ = false;
    // The one finger followed; others are ignored.
    std::int64_t fingerId_ = -1;
    double titleTimer_ = 0;
};

}  // namespace engine
