#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Names one play of a sound effect. Zero is null ("nothing was played").
// Handles are generational: every play gets an id never handed out before by
// the same engine (ids are below 2^31, so they also store as a positive int),
// so a handle kept after its sound ended never stops a newer sound.
struct EffectHandle {
    std::uint32_t id = 0;

    bool isNull() const { return id == 0; }
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EffectHandle, EffectHandle) = default;
};

// The sound output an application talks to: one music channel and any number of
// effect voices. Main thread only. Paths are full file paths, already resolved
// by the caller (OGG or WAV). No call throws; a file that cannot be played is
// logged by the backend and ignored.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Replaces whatever music is playing. `loop` false plays the track once.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    // True while a track is started and not finished or stopped (also while
    // paused by pauseAll).
    virtual bool isMusicPlaying() const = 0;
    // 0 (silent) .. 1 (full). Clamped; it stays in force for later tracks.
    virtual float musicVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Plays an effect once or looping. `pitch` 1 is the file's own speed (2 is
    // an octave up), `pan` -1 (left) .. 0 (centre) .. 1 (right), `gain` 0 .. 1,
    // scaled by effectsVolume(). Returns null when the file cannot be played.
    virtual EffectHandle playEffect(const std::string& path, bool loop, float pitch, float pan,
                                    float gain) = 0;
    // Stops that play if it is still sounding; a null or stale handle is a no-op.
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    // 0 .. 1, clamped; applies to effects already sounding too.
    virtual float effectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
    // Loads an effect ahead of its first play / forgets it (stopping its plays).
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;

    // The application went to the background / came back: music and effects
    // hold where they are and go on from there.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace engine
