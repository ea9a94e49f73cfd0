#include "engine/app/engine.h"

#include "engine/audio/recording_audio_engine.h"
#include "engine/core/clock.h"
#include "engine/core/file_system.h"
#include "engine/core/random.h"
#include "engine/event/notification_center.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/net/http_client.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"

#include <cassert>

namespace engine {

Engine::Engine(Options options)
    : clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemWallClock>()),
      random_(std::make_unique<Random>(options.randomSeed)),
      files_(std::make_unique<FileSystem>()),
      store_(std::make_unique<SettingsStore>()),
      notifications_(std::make_unique<NotificationCenter>()),
      audio_(std::make_unique<RecordingAudioEngine>()),
      director_(std::make_unique<Director>()) {}

Engine::~Engine() {
    // Scenes hold textures and may answer HTTP: they go first.
    director_.reset();
    http_.reset();
}

void Engine::attachRenderer(Renderer& renderer) {
    spriteFrames_.reset();
    textures_ = std::make_unique<TextureCache>(*files_, renderer);
    spriteFrames_ = std::make_unique<SpriteFrameCache>(*textures_);
    renderer_ = &renderer;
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
        http_ = std::make_unique<HttpClient>(director_->mainThread());
    }
    return *http_;
}

void Engine::frame(double dt, bool draw) {
    director_->tick(dt);
    if (draw && renderer_ != nullptr && !director_->isPaused()) {
        director_->draw(*renderer_);
    }
    director_->endFrame();
}

}  // namespace engine
