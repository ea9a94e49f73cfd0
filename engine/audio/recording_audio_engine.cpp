/*
 * Keeps requests in a list instead of sounding them. Music, volume, effect and pause calls update
 * a small model of what would be audible and then append an AudioEvent, so tests can check either
 * the history or the present state. Effect volume changes, preloading and unloading touch the
 * model alone. The query methods at the end filter the event list, except isEffectPlaying, which
 * looks at the live looping effects.
 */
#include "engine/audio/recording_audio_engine.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/audio_volume.h"

namespace engine {

using Kind = AudioEvent::Kind;

void RecordingAudioEngine::playMusic(const std::string& path, bool loop) {
    musicPath_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;
    // Replacing a track that is still playing adds no StopMusic event; two plays in a row give two
    // PlayMusic events.
    record({.kind = Kind::PlayMusic, .path = path, .loop = loop, .volume = musicVolume_});
}

void RecordingAudioEngine::stopMusic() {
    musicPlaying_ = false;
    record({.kind = Kind::StopMusic});
}

void RecordingAudioEngine::setMusicVolume(float volume) {
    // Clamped before storing and recording, so a request for 1.5 shows up as 1 in both places.
    musicVolume_ = audio_detail::clampUnit(volume);
    record({.kind = Kind::MusicVolume, .volume = musicVolume_});
}

EffectHandle RecordingAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                              float gain) {
    EffectHandle handle{nextId_};
    nextId_ = audio_detail::nextHandleId(nextId_);
    // A one-shot never enters playing_, so its handle is already stale when the caller gets it.
    if (loop) {
        playing_.push_back({.handle = handle, .path = path, .pitch = pitch, .pan = pan, .gain = gain});
    }
    record({.kind = Kind::PlayEffect,
            .path = path,
            .loop = loop,
            .pitch = pitch,
            .pan = pan,
            .gain = gain,
            .volume = effectsVolume_,
            .handle = handle});
    return handle;
}

// The event is added even when the handle matches nothing, so a needless stop can still be seen by
// a test.
void RecordingAudioEngine::stopEffect(EffectHandle handle) {
    std::erase_if(playing_, [&](const PlayingEffect& p) { return !handle.isNull() && p.handle == handle; });
    record({.kind = Kind::StopEffect, .handle = handle});
}

void RecordingAudioEngine::stopAllEffects() {
    playing_.clear();
    record({.kind = Kind::StopAllEffects});
}

// Leaves no event of its own; the new value appears as the volume of later PlayEffect events.
void RecordingAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = audio_detail::clampUnit(volume);
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    preloaded_.insert(path);
}

void RecordingAudioEngine::unloadEffect(const std::string& path) {
    preloaded_.erase(path);
    // Drops the looping plays of this path without StopEffect events.
    std::erase_if(playing_, [&](const PlayingEffect& p) { return p.path == path; });
}

void RecordingAudioEngine::pauseAll() {
    paused_ = true;
    record({.kind = Kind::PauseAll});
}

void RecordingAudioEngine::resumeAll() {
    paused_ = false;
    record({.kind = Kind::ResumeAll});
}

std::vector<AudioEvent> RecordingAudioEngine::eventsOf(Kind kind) const {
    std::vector<AudioEvent> out;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
                 [&](const AudioEvent& e) { return e.kind == kind; });
    return out;
}

std::vector<std::string> RecordingAudioEngine::effectPathsPlayed() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : events_) {
        if (e.kind == Kind::PlayEffect) {
            out.push_back(e.path);
        }
    }
    return out;
}

// Counts looping and one-shot plays alike, from the event list, so clear() brings it back to 0.
std::size_t RecordingAudioEngine::effectPlayCount(const std::string& path) const {
    return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == Kind::PlayEffect && e.path == path;
    }));
}

bool RecordingAudioEngine::isEffectPlaying(EffectHandle handle) const {
    return !handle.isNull() && std::any_of(playing_.begin(), playing_.end(),
                                           [&](const PlayingEffect& p) { return p.handle == handle; });
}

}  // namespace engine
