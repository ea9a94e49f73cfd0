#pragma once

#include "engine/scene/director.h"

#include <cstdint>
#include <memory>

namespace engine {

class AnimationCache;
class ArmatureCache;
class AudioEngine;
class FontCache;
class FileSystem;
class HttpClient;
class NotificationCenter;
class Random;
class Renderer;
class SettingsStore;
class SpriteFrameCache;
class TextureCache;
class WallClock;
namespace ui {
class LayoutLoader;
class TextInput;
}  // namespace ui

// Everything one run of the game uses: the director and the services the
// game reaches through its scenes. Not a singleton: tests make as many as they
// like. Main thread only, except where a service says otherwise.
//
// Teardown order: the HTTP worker is joined first (it posts answers into the
// director's task queue), then the director takes every scene down while all
// other services, and director() itself, are still there, then the rest.
// Whatever a scene reaches outside the engine (the application's objects)
// must outlive the engine: AppSession keeps that order for the hosts.
class Engine {
public:
    struct Options {
        // The wall clock (epoch seconds); the system clock when null.
        std::shared_ptr<WallClock> clock;
        std::uint64_t randomSeed = 1;
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Director& director() { return director_; }
    FileSystem& files() { return *files_; }
    SettingsStore& store() { return *store_; }
    NotificationCenter& notifications() { return *notifications_; }
    WallClock& clock() { return *clock_; }
    Random& random() { return *random_; }

    // The backend's renderer, which must outlive this engine (textures belong
    // to it). Attaching makes the texture and frame caches.
    void attachRenderer(Renderer& renderer);
    Renderer* renderer() const { return renderer_; }
    TextureCache& textures();
    SpriteFrameCache& spriteFrames();
    FontCache& fonts();
    ArmatureCache& armatures();
    ui::LayoutLoader& layouts();
    // Frame animations by name; needs no renderer.
    AnimationCache& animations() { return *animations_; }

    // Where edit boxes get typed text: the desktop host installs SDL text
    // input; until then (and in tests) text is fed to ui::DirectTextInput.
    ui::TextInput& textInput() { return *textInput_; }
    void setTextInput(std::unique_ptr<ui::TextInput> input);

    // A silent recording backend until the host installs a real one.
    AudioEngine& audio() { return *audio_; }
    void setAudio(std::unique_ptr<AudioEngine> audio);

    // Made on first use; answers arrive through the director's main-thread queue.
    HttpClient& http();

    // One frame: tasks, actions, timers and transitions, then (when
    // `draw` and a renderer is attached) the picture, then end-of-frame
    // cleanup and the release of sheets no scene draws from past their
    // budget, and last the one disk sync of what the frame saved.
    void frame(double dt, bool draw);

private:
    void makeLayoutLoader();

    std::shared_ptr<WallClock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<AudioEngine> audio_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> spriteFrames_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<ArmatureCache> armatures_;
    std::unique_ptr<ui::LayoutLoader> layouts_;
    std::unique_ptr<AnimationCache> animations_;
    std::unique_ptr<ui::TextInput> textInput_;
    // After the services, so scenes leave while every service is still there.
    // A value, so director() still answers while it empties.
    Director director_;
    // Last: destroyed first, so no answer is posted into a queue that is gone.
    std::unique_ptr<HttpClient> http_;
};

}  // namespace engine
