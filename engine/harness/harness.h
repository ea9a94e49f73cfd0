#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AppSession;
class Application;
class Engine;
class HeadlessBackend;
class ManualWallClock;
class Node;
class Scene;
class SettingsStore;

// Boots an application headless and drives it the way a player would, one
// 1/60 s frame at a time, deterministically: a fixed random seed, a wall clock
// that only moves with the frames and when told, and a data folder of its own.
// Every game test and every `--script` replay goes through it.
class Harness {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // 2026-04-01 00:00:00 UTC: a plain default so runs without --clock agree.
    static constexpr std::int64_t kDefaultEpoch = 1'775'001'600;

    struct Options {
        // Empty: a fresh temporary folder, removed when the harness goes.
        std::string dataDir;
        std::vector<std::string> assetDirs;
        std::uint64_t seed = 1;
        std::int64_t clockEpoch = kDefaultEpoch;
        // Pixels of the headless image.
        Size frameSize{640, 1136};
    };

    Harness(std::unique_ptr<Application> app, Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Calls the application's launch handler, then steps one frame so the
    // first scene is running. Returns what the launch handler returned.
    bool launch();

    // Steps whole frames: `seconds` is rounded to the nearest frame.
    void advance(double seconds);
    void advanceFrames(int frames);

    // A finger down and up at a design point (y up), then one frame.
    void tap(Vec2 design);
    // Taps the centre of the node at `path` ("btnOuting", "bg/btnSkip") in the
    // running scene. False, with a log line, when there is no such node or it
    // is not visible.
    bool tapNode(std::string_view path);
    // Finer control for drags: the finger stays down between calls.
    void touchDown(Vec2 design);
    void touchMove(Vec2 design);
    void touchUp(Vec2 design);

    // Keyboard for the edit box being edited (false when none is). Each
    // steps one frame after it.
    bool typeText(std::string_view utf8);
    bool pressReturn();
    bool pressBackspace();

    // The host's minimise and restore (the application's hooks), by the
    // rules of AppSession.
    void enterBackground();
    void enterForeground();
    bool inBackground() const;
    // The host's quit, as a closed window or SIGTERM: AppSession::end(). No
    // handler runs after it; frames may still be stepped.
    void quit();

    // Moves the wall clock without stepping frames (time spent away).
    void moveClockBy(std::int64_t seconds);
    void setClock(std::int64_t epochSeconds);

    Scene* runningScene() const;
    Node* find(std::string_view path) const;
    // The first match of `path` that is on show (visible with its parents).
    Node* findShown(std::string_view path) const;
    Node* findByTag(int tag) const;

    // Renders the current frame and writes it as PNG.
    bool screenshot(const std::string& path);

    Engine& engine();
    Application& app();
    AppSession& session() { return *session_; }
    SettingsStore& store();
    ManualWallClock& clock() { return *clock_; }
    HeadlessBackend& backend() { return *backend_; }
    const std::string& dataDir() const { return dataDir_; }
    std::uint64_t framesStepped() const { return frames_; }
    // Virtual seconds stepped since boot.
    double elapsedSeconds() const { return static_cast<double>(frames_) * kFrameSeconds; }

private:
    void stepFrame();

    std::shared_ptr<ManualWallClock> clock_;
    // Outlives the session: the engine's textures belong to its renderer.
    std::unique_ptr<HeadlessBackend> backend_;
    // The engine and the application, in their teardown order.
    std::unique_ptr<AppSession> session_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::uint64_t frames_ = 0;
    // Frames since the wall clock last moved a whole second with them.
    int framesIntoSecond_ = 0;
};

}  // namespace engine
