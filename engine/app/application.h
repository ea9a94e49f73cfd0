#pragma once

namespace engine {

class Engine;

// The game's side of the engine: the host calls these on the main thread,
// through an AppSession. The engine, and every scene with it, is destroyed
// before the application, so scenes may use what the application owns, and
// the application's destructor must not use the engine.
class Application {
public:
    virtual ~Application() = default;

    // Once, after the engine and its view exist. Returning false ends the run.
    virtual bool didFinishLaunching(Engine& engine) = 0;
    // The app left the screen (minimised, another app in front), or is
    // quitting while on screen: the last call before the app goes, so what
    // must survive to the next launch is saved here.
    virtual void didEnterBackground(Engine& engine) = 0;
    // The app is about to come back on screen.
    virtual void willEnterForeground(Engine& engine) = 0;
};

}  // namespace engine
