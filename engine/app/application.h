#pragma once

namespace engine {

class Engine;

// The game's side of the engine: the host calls these on the main thread.
class Application {
public:
    virtual ~Application() = default;

    // Once, after the engine and its view exist. Returning false ends the run.
    virtual bool didFinishLaunching(Engine& engine) = 0;
    // The app left the screen (minimised, another app in front).
    virtual void didEnterBackground(Engine& engine) = 0;
    // The app is about to come back on screen.
    virtual void willEnterForeground(Engine& engine) = 0;
};

}  // namespace engine
