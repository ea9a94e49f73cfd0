#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {
class AppSession;
class Engine;
class HeadlessBackend;
}  // namespace engine

namespace glowup {

class GameApp;
class Host;

// One run of the game inside an app's process, driven by the app's own loop
// thread: the app starts it, steps its frames, passes its touches and its
// trips to the background, and stops it. It owns everything of the run (the
// view, the engine, the game); the library keeps nothing else. Every call
// must come from the thread that started it: one from another thread is
// refused with a log line (the game has no locks).
class NativeSession {
public:
    enum class TouchPhase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

    struct Options {
        // The player's data folder (made when missing) and the asset tree.
        std::string dataDir{};
        std::string assetDir{};
        // Pixels of the picture; touches come in these pixels, y down.
        engine::Size framePixels{640, 1136};
        // The random source's seed; 0 picks one at random.
        std::uint64_t seed = 0;
        // Makes the host bridge once the engine exists (GameApp's factory);
        // the game's recording host without one.
        std::function<std::unique_ptr<Host>(engine::Engine&)> makeHost{};
    };

    // Makes and launches the run; null (logged) when the folders are missing
    // or the launch fails.
    static std::unique_ptr<NativeSession> start(Options options);
    // Ends the run first when stop() has not.
    ~NativeSession();
    NativeSession(const NativeSession&) = delete;
    NativeSession& operator=(const NativeSession&) = delete;

    // One frame of `seconds` (clamped to 0..0.25, so a stall does not make
    // actions jump); stands still while away.
    void frame(double seconds);
    // One finger, in frame pixels (y down). Ignored while away.
    void touch(TouchPhase phase, float x, float y);
    // The app left the screen / came back (the game's hooks, by the rules of
    // engine::AppSession).
    void enterBackground();
    void enterForeground();
    // The app goes for good: the background hook runs unless away already.
    // Calls after it do nothing.
    void stop();

    // For the app's instrumentation tests: the C++ class of the screen on
    // show ("glowup::TopScene"), a store value as text (nullopt when absent),
    // and the centre in frame pixels of a shown widget at `path` ("btnMovie",
    // "imgDialog/btnYes"; nullopt when none is on show).
    std::string screenType() const;
    std::optional<std::string> storeValue(std::string_view key) const;
    std::optional<engine::Vec2> widgetCentre(std::string_view path) const;
    // Draws the current frame and writes it as PNG; false (logged) when it
    // cannot be written.
    bool screenshot(const std::string& path);

private:
    NativeSession() = default;
    // False, logged with `call`, on any thread but the one that started the run.
    bool onOwnThread(const char* call) const;

    std::thread::id thread_;
    // Outlives the session: the engine's textures belong to its renderer.
    std::unique_ptr<engine::HeadlessBackend> view_;
    std::unique_ptr<engine::AppSession> session_;
    GameApp* app_ = nullptr;
    bool fingerDown_ = false;
};

}  // namespace glowup
