#pragma once

#include <memory>

namespace engine {

class Application;
class Engine;

// One run of an application on an engine, from launch to quit, and the one
// owner of both. Every host (the window, the headless harness) drives the
// application through it, so the life-cycle rules and the teardown order live
// in one place. Main thread only.
//
// The application's scenes live in the engine's director, yet reach objects
// the application made. So the engine goes first, taking every scene with it
// while the application is still alive, and the application after it: its
// destructor must not use the engine.
class AppSession {
public:
    enum class Stage {
        NotLaunched,
        OnScreen,
        // Left the screen (minimised, another app in front); the background
        // handler has run for this time away.
        Away,
        // Quit, or the launch failed: no handler is called again.
        Ended,
    };

    // The engine comes fully prepared (view, renderer, paths); whatever it
    // draws with must outlive this session.
    AppSession(std::unique_ptr<Engine> engine, std::unique_ptr<Application> app);
    // The engine (and every scene), then the application. Calls no handler:
    // a host that quits calls end() first.
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // The launch handler; once (asserted). Its false ends the session.
    bool launch();
    // On screen to away: the touches in progress are cancelled, then the
    // background handler runs. Ignored in any other stage.
    void enterBackground();
    // Away to on screen: the foreground handler. Ignored in any other stage.
    void enterForeground();
    // The app goes for good (the window closed, SIGINT or SIGTERM, a quit
    // request). From on screen the background handler runs first, so what it
    // saves (the time the player left) covers the time until the next launch.
    // From away it does not run again: it already saved the moment the player
    // left, and saving the later moment would lose the time in between.
    // Calling it again does nothing.
    void end();

    Stage stage() const { return stage_; }
    bool isAway() const { return stage_ == Stage::Away; }
    bool hasEnded() const { return stage_ == Stage::Ended; }

    Engine& engine() { return *engine_; }
    Application& app() { return *app_; }

private:
    // Declared in the reverse of the teardown order, which the destructor
    // also spells out.
    std::unique_ptr<Application> app_;
    std::unique_ptr<Engine> engine_;
    Stage stage_ = Stage::NotLaunched;
};

}  // namespace engine
