#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_engine.h"

namespace engine {

struct SdlAudioOptions {
    int frequency = 44100;
    int chunkSize = 1024;
    // Effect voices mixed at once; when all are busy a new play takes the
    // voice that started longest ago.
    int voices = 32;
    // Resampled copies kept for pitches other than 1 (least recently used go first).
    int maxPitchedCopies = 16;
    // Never open a device: behave as the silent engine from the start.
    bool silent = false;
    // First effect handle id; 0 picks one from the clock, so that a handle
    // stored by an earlier run of the program is unlikely to name a sound of
    // this one.
    std::uint32_t firstHandleId = 0;
};

// The SDL_mixer backend (OGG and WAV), stereo at 44100 Hz.
//
// The device is opened on the first call that needs it. When it cannot be
// opened, one line is logged and the engine stays silent: plays of readable
// files still return handles, music never reports playing, nothing crashes.
// Effects are cached as decoded chunks, one per file (however its path is
// spelt, and whichever screen or id plays it); a pitch other than 1 plays a
// resampled copy (cached per path and pitch, bounded). A missing or unreadable
// file logs a line naming it and returns a null handle.
//
// Main thread only. No SDL_mixer callback is installed: which voice holds
// which handle is kept here and checked against the mixer on each call.
// One instance at a time per process (SDL_mixer's device is global).
class SdlAudioEngine final : public AudioEngine {
public:
    explicit SdlAudioEngine(SdlAudioOptions options = {});
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    float musicVolume() const override;
    void setMusicVolume(float volume) override;

    EffectHandle playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectHandle handle) override;
    void stopAllEffects() override;
    float effectsVolume() const override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

    void pauseAll() override;
    void resumeAll() override;

    // Opens the device now if it was not tried yet. True when sound comes out.
    bool openDevice();
    // True once a device is open (false before the first try and when silent).
    bool hasDevice() const;
    // True while that play is still sounding (false for null and stale handles).
    bool isEffectPlaying(EffectHandle handle) const;
    // Effect files decoded and kept (one each, however many paths name it).
    std::size_t loadedEffectCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
