/*
 * Owns the services of one run and steps them frame by frame. The constructor builds what needs no
 * renderer; attachRenderer() builds the caches that do, and their accessors assert that it ran
 * first. Those caches refer to one another, so replacing a service also means rebuilding whatever
 * was built on it. frame() advances the director, draws if allowed, then cleans up and saves.
 */
#include "engine/app/engine.h"

#include "engine/anim/armature_cache.h"
#include "engine/audio/recording_audio_engine.h"
#include "engine/backend/renderer.h"
#include "engine/core/clock.h"
#include "engine/core/file_system.h"
#include "engine/core/random.h"
#include "engine/event/notification_center.h"
#include "engine/media/animation_cache.h"
#include "engine/media/font_cache.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/net/http_client.h"
#include "engine/store/settings_store.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text_input.h"

#include <cassert>

namespace engine {

Engine::Engine(Options options)
    : clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemWallClock>()),
      random_(std::make_unique<Random>(options.randomSeed)),
      files_(std::make_unique<FileSystem>()),
      store_(std::make_unique<SettingsStore>()),
      notifications_(std::make_unique<NotificationCenter>()),
      audio_(std::make_unique<RecordingAudioEngine>()),
      animations_(std::make_unique<AnimationCache>()),
      textInput_(std::make_unique<ui::DirectTextInput>()) {}

// The member order is the teardown order (see the header).
Engine::~Engine() = default;

void Engine::attachRenderer(Renderer& renderer) {
    // Users go before what they use: the loader holds raw pointers to the frame and font caches,
    // and the armature, font and frame caches are built on the ones reset after them. On a first
    // attach these resets do nothing.
    layouts_.reset();
    armatures_.reset();
    fonts_.reset();
    spriteFrames_.reset();
    textures_ = std::make_unique<TextureCache>(*files_, renderer);
    spriteFrames_ = std::make_unique<SpriteFrameCache>(*textures_);
    fonts_ = std::make_unique<FontCache>(*textures_);
    armatures_ = std::make_unique<ArmatureCache>(*files_, *spriteFrames_);
    makeLayoutLoader();
    renderer_ = &renderer;
}

void Engine::makeLayoutLoader() {
    // The services are passed as raw pointers, so a loader is valid only until one of them is
    // replaced; then it has to be made again.
    layouts_ = std::make_unique<ui::LayoutLoader>(
        ui::LayoutLoader::Services{files_.get(), spriteFrames_.get(), fonts_.get(), textInput_.get()});
}

FontCache& Engine::fonts() {
    assert(fonts_ && "attach a renderer before loading fonts");
    return *fonts_;
}

ArmatureCache& Engine::armatures() {
    assert(armatures_ && "attach a renderer before loading armatures");
    return *armatures_;
}

ui::LayoutLoader& Engine::layouts() {
    assert(layouts_ && "attach a renderer before loading layouts");
    return *layouts_;
}

void Engine::setTextInput(std::unique_ptr<ui::TextInput> input) {
    // A null input is ignored, since textInput() dereferences the pointer unchecked.
    if (!input) {
        return;
    }
    textInput_ = std::move(input);
    // Without a renderer there is no loader to rebuild; attachRenderer() will make one with the
    // input installed by then.
    if (spriteFrames_) {
        makeLayoutLoader();
    }
}

TextureCache& Engine::textures() {
    assert(textures_ && "attach a renderer before loading textures");
    return *textures_;
}

SpriteFrameCache& Engine::spriteFrames() {
    assert(spriteFrames_ && "attach a renderer before loading sprite frames");
    return *spriteFrames_;
}

void Engine::setAudio(std::unique_ptr<AudioEngine> audio) {
    if (audio) {
        audio_ = std::move(audio);
    }
}

HttpClient& Engine::http() {
    if (!http_) {
        http_ = std::make_unique<HttpClient>(director_.mainThread());
    }
    return *http_;
}

void Engine::frame(double dt, bool draw) {
    director_.tick(dt);
    // The tick above runs even when nothing is drawn, so tasks and timers go on while the host is
    // off screen.
    if (draw && renderer_ != nullptr && !director_.isPaused()) {
        renderer_->render(director_);
    }
    director_.endFrame();
    // Sheets the frame's scenes no longer draw from go once they pass the
    // budget; cheap while everything uploaded fits in it.
    if (spriteFrames_) {
        spriteFrames_->releaseUnusedSheets();
    }
    // Whatever this frame saved reaches the disk in one sync, however many
    // times it flushed.
    store_->syncToDisk();
}

}  // namespace engine
