#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_engine.h"

namespace engine {

// One request made of a RecordingAudioEngine. Fields that a kind does not use
// keep their defaults: PlayMusic has path, loop and the music volume in force;
// MusicVolume has volume (already clamped); PlayEffect has path, loop, pitch,
// pan and gain as asked, the effects volume in force and the handle returned;
// StopEffect has the handle asked for (null or stale too).
struct AudioEvent {
    enum class Kind {
        PlayMusic,
        StopMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAll,
        ResumeAll
    };

    Kind kind = Kind::PlayMusic;
    std::string path{};
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;
    EffectHandle handle{};
};

// A backend for tests: plays nothing, opens no file, and keeps what was asked.
//
// Effects "sounding": a looping effect counts as playing until it is stopped
// (stopEffect, stopAllEffects, or unloadEffect of its path). A one-shot effect
// is taken to finish at once: its play is in events() but never in
// playingEffects(). Music counts as playing from playMusic until stopMusic,
// looping or not (there is no clock here to end a one-shot track).
// Handles count up from 1 and are never reused.
class RecordingAudioEngine final : public AudioEngine {
public:
    struct PlayingEffect {
        EffectHandle handle;
        std::string path;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float volume) override;

    EffectHandle playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectHandle handle) override;
    void stopAllEffects() override;
    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

    void pauseAll() override;
    void resumeAll() override;

    // Every request since construction or the last clear(), oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    // Only the events of one kind, oldest first.
    std::vector<AudioEvent> eventsOf(AudioEvent::Kind kind) const;
    // Paths of the effects played, in order (one entry per play).
    std::vector<std::string> effectPathsPlayed() const;
    // How many plays of that path are in events().
    std::size_t effectPlayCount(const std::string& path) const;

    // The last track asked for ("" before any), kept after stopMusic.
    const std::string& musicPath() const { return musicPath_; }
    bool musicLoop() const { return musicLoop_; }

    // Looping effects not yet stopped, in the order they started.
    const std::vector<PlayingEffect>& playingEffects() const { return playing_; }
    bool isEffectPlaying(EffectHandle handle) const;
    bool isPaused() const { return paused_; }
    bool isPreloaded(const std::string& path) const { return preloaded_.count(path) != 0; }

    // Forgets the event list only; what is playing, the volumes, the pause
    // state and the handle counter stay (the sound would still be going on).
    void clear() { events_.clear(); }

private:
    void record(AudioEvent event) { events_.push_back(std::move(event)); }

    std::vector<AudioEvent> events_;
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool paused_ = false;
    std::uint32_t nextId_ = 1;
    std::vector<PlayingEffect> playing_;
    std::set<std::string> preloaded_;
};

}  // namespace engine
