/*
 * Plays music and effects through SDL_mixer, opening the device on the first play, preload or
 * openDevice call. An effect goes from path to decoded chunk, then to a pitched copy if its speed
 * differs, then to a mixer channel whose Voice remembers the handle, start order and gain. Handles
 * are looked up in those voices, so one whose channel has been reused or has gone idle finds
 * nothing. If the device cannot be opened, the engine stays silent but keeps volumes, pause state
 * and handle numbering going. Chunks and music must be freed while the mixer is still open, which
 * the destructor's order ensures.
 */
#include "engine/audio/sdl_audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_volume.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Limits for the playback speed, two octaves down to two octaves up; they also bound the cache
// keys to 25..400.
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;
// Pitches are cached in hundredths: 1.5 and 1.501 share one copy.
constexpr int kPitchSteps = 100;

// Mix_FreeChunk halts the channels still playing the chunk, so dropping a ChunkPtr cuts its sounds
// short instead of leaving the mixer reading freed memory.
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// Mix_FreeMusic stops the track first if it is the one playing.
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.25 becomes 32. Clamping here
// also covers products such as gain times effects volume.
int toMixVolume(float unit) {
    return static_cast<int>(std::lround(audio_detail::clampUnit(unit) * MIX_MAX_VOLUME));
}

// Stands in for decoding when there is no device, so a missing file is still reported. It opens
// the file through SDL, so on failure SDL_GetError holds the reason the callers log.
bool fileReadable(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) {
        return false;
    }
    SDL_RWclose(rw);
    return true;
}

// Gives a start id between 1 and 2^30 from the wall clock in milliseconds. Never 0, which is the
// null handle, and at least 2^30 - 1 further ids remain before nextHandleId wraps back to 1.
std::uint32_t clockHandleSeed() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return 1u + static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms) % 0x40000000u);
}

}  // namespace

// All SDL and SDL_mixer state, kept out of the header. The public methods forward here or check
// the device themselves.
struct SdlAudioEngine::Impl {
    // Untried turns into Open or Silent at the first open() and then stays so: a failed open is
    // not tried again.
    enum class Device { Untried, Open, Silent };

    // One mixer channel and the play it holds. A play is over when the mixer
    // says the channel is idle, or when the channel was given to a newer play.
    struct Voice {
        // 0 while the slot holds no play that a handle could name.
        std::uint32_t handleId = 0;
        std::uint64_t serial = 0;  // start order, to take the oldest when all are busy
        // The play's own gain, kept unscaled so that a later effects volume change can be worked
        // out afresh.
        float gain = 1.0f;
    };

    // One effect resampled to one speed. The chunk has no samples of its own, so the vector must
    // not be resized once the chunk has been made.
    struct PitchedCopy {
        std::string path;
        int pitchKey = kPitchSteps;
        std::vector<Uint8> samples;  // owned here: the chunk only points into it
        ChunkPtr chunk;              // declared last, so freed (and halted) first
    };

    SdlAudioOptions options;
    Device device = Device::Untried;
    bool initedSdlAudio = false;
    int deviceFrequency = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;

    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    // Remembered here as well as in the mixer, because sounds started during a pause must be held
    // too.
    bool paused = false;
    MusicPtr music;

    std::uint32_t nextId = 1;
    std::uint64_t nextSerial = 1;
    // The index is the mixer channel number; empty until the device is open.
    std::vector<Voice> voices;
    // Decoded effects by the file's own path, so one file is decoded once
    // however its path is spelt ("a/./b.wav", a link to it); `fileOf` keeps
    // each spelling's file so a play asks the disk only once.
    std::unordered_map<std::string, ChunkPtr> chunks;
    std::unordered_map<std::string, std::string> fileOf;
    std::list<PitchedCopy> pitched;  // front: used most recently

    // Brings the options into usable ranges: an id of 2^31 or more falls back to 1, at least one
    // voice is kept so takeChannel has something to return, and a negative copy limit becomes 0,
    // which turns pitch changes off.
    explicit Impl(SdlAudioOptions o) : options(o) {
        nextId = options.firstHandleId != 0 ? options.firstHandleId : clockHandleSeed();
        if (nextId >= 0x80000000u) {
            nextId = 1;
        }
        options.voices = std::clamp(options.voices, 1, 255);
        options.maxPitchedCopies = std::max(options.maxPitchedCopies, 0);
    }

    ~Impl() {
        // Nothing to undo otherwise: chunks and music are loaded only with an open device, and
        // open() cleans up after its own failures.
        if (device != Device::Open) {
            return;
        }
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Emptied by hand because members are destroyed after this body, by which time the mixer
        // would be closed and could no longer free them properly.
        music.reset();
        pitched.clear();
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        if (initedSdlAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    // Tries the device once and returns whether sound is available. Later calls just repeat the
    // first outcome, so each play can call it cheaply.
    bool open() {
        if (device != Device::Untried) {
            return device == Device::Open;
        }
        if (options.silent) {
            device = Device::Silent;
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::print("audio: no audio device ({}); continuing without sound", SDL_GetError());
            device = Device::Silent;
            return false;
        }
        initedSdlAudio = true;
        // Returns the decoders that are ready. A missing OGG decoder is logged further down but
        // does not fail the open.
        int decoders = Mix_Init(MIX_INIT_OGG);
        // No changes allowed: the mixer then works in exactly this format (SDL
        // converts for the hardware), which the pitch resampler relies on.
        if (Mix_OpenAudioDevice(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize, nullptr, 0) !=
            0) {
            log::print("audio: no audio device ({}); continuing without sound", Mix_GetError());
            // Undoes the earlier steps in reverse. Clearing the flag records that the audio
            // subsystem has already been given back.
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            initedSdlAudio = false;
            device = Device::Silent;
            return false;
        }
        if ((decoders & MIX_INIT_OGG) == 0) {
            log::print(
                "audio: OGG decoding is not available ({}); the music stays silent, WAV effects still play",
                Mix_GetError());
        }
        deviceFrequency = options.frequency;
        deviceFormat = MIX_DEFAULT_FORMAT;
        deviceChannels = 2;
        Mix_AllocateChannels(options.voices);
        voices.assign(static_cast<std::size_t>(options.voices), Voice{});
        // Applies a volume that was set before the device existed; until now it was only stored.
        Mix_VolumeMusic(toMixVolume(musicVolume));
        device = Device::Open;
        return true;
    }

    std::uint32_t takeId() {
        std::uint32_t id = nextId;
        nextId = audio_detail::nextHandleId(nextId);
        return id;
    }

    // The channel now holding `handle`, or -1 when that play is over.
    int channelOf(EffectHandle handle) const {
        if (handle.isNull() || device != Device::Open) {
            return -1;
        }
        for (std::size_t ch = 0; ch < voices.size(); ++ch) {
            if (voices[ch].handleId == handle.id) {
                return Mix_Playing(static_cast<int>(ch)) != 0 ? static_cast<int>(ch) : -1;
            }
        }
        return -1;
    }

    // Resolves links and dot segments to one name per file, falling back to the path as given when
    // that fails. The returned reference stays good while other entries are added, since
    // unordered_map does not move its elements.
    const std::string& fileKey(const std::string& path) {
        auto known = fileOf.find(path);
        if (known == fileOf.end()) {
            std::error_code failed;
            std::filesystem::path file = std::filesystem::weakly_canonical(path, failed);
            known = fileOf.emplace(path, failed ? path : file.string()).first;
        }
        return known->second;
    }

    // Returns the decoded effect at its own speed, loading it on first use. The cache owns the
    // chunk. A failed load is not remembered, so the next play tries the file again.
    Mix_Chunk* baseChunk(const std::string& path) {
        const std::string& key = fileKey(path);
        auto it = chunks.find(key);
        if (it != chunks.end()) {
            return it->second.get();
        }
        ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
        if (!chunk) {
            log::print("audio: cannot load sound effect \"{}\": {}", path, Mix_GetError());
            return nullptr;
        }
        Mix_Chunk* raw = chunk.get();
        chunks.emplace(key, std::move(chunk));
        return raw;
    }

    bool chunkBusy(const Mix_Chunk* chunk) const {
        for (std::size_t ch = 0; ch < voices.size(); ++ch) {
            int c = static_cast<int>(ch);
            // Mix_Playing must be asked first: Mix_GetChunk also reports the last chunk of an idle
            // channel, which may have been freed since.
            if (Mix_Playing(c) != 0 && Mix_GetChunk(c) == chunk) {
                return true;
            }
        }
        return false;
    }

    // `base` played `pitch` times faster (and higher): the samples taken as if
    // recorded at frequency * pitch, converted back to the device frequency.
    bool resample(const Mix_Chunk& base, int pitchKey, std::vector<Uint8>& out) const {
        // With a device at 44100 Hz, key 150 declares the samples to be 66150 Hz; converting them
        // down to 44100 leaves about two thirds as many, so the sound is 1.5 times shorter and
        // higher.
        int inRate =
            static_cast<int>(std::lround(static_cast<double>(deviceFrequency) * pitchKey / kPitchSteps));
        SDL_AudioStream* stream =
            SDL_NewAudioStream(deviceFormat, static_cast<Uint8>(deviceChannels), inRate, deviceFormat,
                               static_cast<Uint8>(deviceChannels), deviceFrequency);
        if (stream == nullptr) {
            return false;
        }
        // Without the flush the stream would hold back the last samples while waiting for more
        // input.
        bool ok = SDL_AudioStreamPut(stream, base.abuf, static_cast<int>(base.alen)) == 0 &&
                  SDL_AudioStreamFlush(stream) == 0;
        if (ok) {
            out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
            int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
            // An effect too short to yield any output counts as a failure, and the caller then
            // plays the base chunk.
            ok = got > 0;
            out.resize(ok ? static_cast<std::size_t>(got) : 0);
        }
        SDL_FreeAudioStream(stream);
        return ok;
    }

    // Makes room for one more copy. Called before the new copy is added, so
    // the copy about to be played is never the one dropped.
    void makeRoomForPitched() {
        // Uses >= because the new copy is still to come: with a limit of 8 and 8 held, one is
        // dropped and the list ends at 8 again.
        while (!pitched.empty() && static_cast<int>(pitched.size()) >= options.maxPitchedCopies) {
            // Drop the least recently used copy that is not sounding; if every
            // copy is sounding, the oldest one is cut short.
            auto victim = std::prev(pitched.end());
            // Walks from the back, the least recently used end, and stops at the first idle copy.
            // With A in front and B behind it still sounding, A is the one dropped.
            for (auto it = pitched.rbegin(); it != pitched.rend(); ++it) {
                if (!chunkBusy(it->chunk.get())) {
                    victim = std::prev(it.base());
                    break;
                }
            }
            pitched.erase(victim);
        }
    }

    // The chunk to play for `path` at `pitchKey`; the base chunk when no copy
    // can be made.
    Mix_Chunk* pitchedChunk(const std::string& path, int pitchKey, Mix_Chunk* base) {
        // Normal speed needs no copy. A limit of 0 must stop here too, or the copy added below
        // would exceed it.
        if (pitchKey == kPitchSteps || options.maxPitchedCopies == 0) {
            return base;
        }
        for (auto it = pitched.begin(); it != pitched.end(); ++it) {
            if (it->pitchKey == pitchKey && it->path == path) {
                // Moves the hit to the front without copying or reallocating, so the chunk pointer
                // a channel may be using stays valid.
                pitched.splice(pitched.begin(), pitched, it);
                return pitched.front().chunk.get();
            }
        }
        PitchedCopy copy{.path = path, .pitchKey = pitchKey, .samples = {}, .chunk = nullptr};
        if (!resample(*base, pitchKey, copy.samples)) {
            log::print("audio: cannot change the pitch of \"{}\" ({}); playing it unchanged", path,
                       SDL_GetError());
            return base;
        }
        // The chunk refers to the vector's memory rather than copying it, hence the samples must
        // be complete before this point.
        copy.chunk.reset(Mix_QuickLoad_RAW(copy.samples.data(), static_cast<Uint32>(copy.samples.size())));
        if (!copy.chunk) {
            return base;
        }
        makeRoomForPitched();
        // Moving the vector hands over its buffer, so the address stored in the chunk is still
        // right afterwards.
        pitched.push_front(std::move(copy));
        return pitched.front().chunk.get();
    }

    // A free channel, or the one whose play started longest ago (halted).
    int takeChannel() {
        int oldest = 0;
        for (std::size_t ch = 0; ch < voices.size(); ++ch) {
            int c = static_cast<int>(ch);
            if (Mix_Playing(c) == 0) {
                return c;
            }
            // The lowest serial started first. With serials 7, 4 and 9 all busy, channel 1 is
            // taken.
            if (voices[ch].serial < voices[static_cast<std::size_t>(oldest)].serial) {
                oldest = c;
            }
        }
        Mix_HaltChannel(oldest);
        return oldest;
    }

    void applyPan(int channel, float pan) const {
        if (deviceChannels != 2) {
            return;
        }
        pan = audio_detail::clampPan(pan);
        // Only the side away from the pan gets quieter: pan 0.5 gives left 128 and right 255, and
        // pan -1 gives left 255 and right 0.
        auto left = static_cast<Uint8>(std::lround(255.0f * (pan > 0.0f ? 1.0f - pan : 1.0f)));
        auto right = static_cast<Uint8>(std::lround(255.0f * (pan < 0.0f ? 1.0f + pan : 1.0f)));
        // 255/255 also removes the panning a previous play left on the channel.
        Mix_SetPanning(channel, left, right);
    }

    // Starts one play and returns its handle, or null on failure. The chunk is settled before a
    // channel is taken, because making a pitched copy may halt an older sound and so free a
    // channel.
    EffectHandle play(const std::string& path, bool loop, float pitch, float pan, float gain) {
        open();
        if (device != Device::Open) {
            // Without a device a readable file still earns a handle, so callers see the same
            // result as with sound; channelOf finds no channel for it.
            if (!fileReadable(path)) {
                log::print("audio: cannot load sound effect \"{}\": {}", path, SDL_GetError());
                return {};
            }
            return {takeId()};
        }
        Mix_Chunk* chunk = baseChunk(path);
        if (chunk == nullptr) {
            return {};
        }
        // Zero, negative, NaN and infinite pitches play at normal speed. They are caught before
        // clamp and lround, neither of which would give a usable key for NaN.
        if (!(pitch > 0.0f) || !std::isfinite(pitch)) {
            pitch = 1.0f;
        }
        // Rounds to hundredths: 1.004 gives 100 and so uses the base chunk, while 10 is limited to
        // 4 and gives 400.
        int pitchKey = static_cast<int>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * kPitchSteps));
        chunk = pitchedChunk(path, pitchKey, chunk);

        int channel = takeChannel();
        Voice& voice = voices[static_cast<std::size_t>(channel)];
        // The id stays 0 until the mixer has accepted the play, so if that fails no handle leads
        // to this channel.
        voice = Voice{.handleId = 0, .serial = nextSerial++, .gain = audio_detail::clampUnit(gain)};
        Mix_Volume(channel, toMixVolume(voice.gain * effectsVolume));
        applyPan(channel, pan);
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            log::print("audio: cannot play sound effect \"{}\": {}", path, Mix_GetError());
            return {};
        }
        // The mixer's pause does not reach channels started after it, so the new sound is held
        // here until resumeAll.
        if (paused) {
            Mix_Pause(channel);
        }
        voice.handleId = takeId();
        return {voice.handleId};
    }

    void playMusic(const std::string& path, bool loop) {
        open();
        // The old track ends before the new one is loaded, so a file that cannot be played leaves
        // silence rather than the previous music.
        stopMusic();
        if (device != Device::Open) {
            if (!fileReadable(path)) {
                log::print("audio: cannot load music \"{}\": {}", path, SDL_GetError());
            }
            return;
        }
        MusicPtr track(Mix_LoadMUS(path.c_str()));
        if (!track) {
            log::print("audio: cannot load music \"{}\": {}", path, Mix_GetError());
            return;
        }
        Mix_VolumeMusic(toMixVolume(musicVolume));
        // The count is the number of times to play, with -1 for endless; 0 would not mean once
        // here, unlike for Mix_PlayChannel above.
        if (Mix_PlayMusic(track.get(), loop ? -1 : 1) != 0) {
            log::print("audio: cannot play music \"{}\": {}", path, Mix_GetError());
            return;
        }
        Mix_VolumeMusic(toMixVolume(musicVolume));
        if (paused) {
            Mix_PauseMusic();
        }
        // Ownership is kept only once the track has started; on the failure paths the local
        // pointer frees it.
        music = std::move(track);
    }

    void stopMusic() {
        if (music) {
            Mix_HaltMusic();
            music.reset();
        }
    }
};

// Opens nothing yet, so volumes and the pause state can be set before any device exists.
SdlAudioEngine::SdlAudioEngine(SdlAudioOptions options) : impl_(std::make_unique<Impl>(options)) {}

SdlAudioEngine::~SdlAudioEngine() = default;

bool SdlAudioEngine::openDevice() {
    return impl_->open();
}

bool SdlAudioEngine::hasDevice() const {
    return impl_->device == Impl::Device::Open;
}

void SdlAudioEngine::playMusic(const std::string& path, bool loop) {
    impl_->playMusic(path, loop);
}

void SdlAudioEngine::stopMusic() {
    impl_->stopMusic();
}

bool SdlAudioEngine::isMusicPlaying() const {
    // A track that has run to its end stays loaded, so the mixer is asked too; it still answers
    // yes for a paused track.
    return hasDevice() && impl_->music && Mix_PlayingMusic() != 0;
}

float SdlAudioEngine::musicVolume() const {
    return impl_->musicVolume;
}

void SdlAudioEngine::setMusicVolume(float volume) {
    impl_->musicVolume = audio_detail::clampUnit(volume);
    if (hasDevice()) {
        Mix_VolumeMusic(toMixVolume(impl_->musicVolume));
    }
}

EffectHandle SdlAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                        float gain) {
    return impl_->play(path, loop, pitch, pan, gain);
}

void SdlAudioEngine::stopEffect(EffectHandle handle) {
    int channel = impl_->channelOf(handle);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        // Clears the id at once, so a second stop with the same handle does nothing.
        impl_->voices[static_cast<std::size_t>(channel)].handleId = 0;
    }
}

void SdlAudioEngine::stopAllEffects() {
    if (!hasDevice()) {
        return;
    }
    Mix_HaltChannel(-1);
    for (Impl::Voice& voice : impl_->voices) {
        voice.handleId = 0;
    }
}

bool SdlAudioEngine::isEffectPlaying(EffectHandle handle) const {
    return impl_->channelOf(handle) >= 0;
}

float SdlAudioEngine::effectsVolume() const {
    return impl_->effectsVolume;
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    impl_->effectsVolume = audio_detail::clampUnit(volume);
    if (!hasDevice()) {
        return;
    }
    // Only busy channels need rescaling, since play() sets the volume each time a channel is
    // taken. A gain of 0.5 under a new effects volume of 0.5 gives 0.25, or mixer volume 32.
    for (std::size_t ch = 0; ch < impl_->voices.size(); ++ch) {
        int c = static_cast<int>(ch);
        if (Mix_Playing(c) != 0) {
            Mix_Volume(c, toMixVolume(impl_->voices[ch].gain * impl_->effectsVolume));
        }
    }
}

void SdlAudioEngine::preloadEffect(const std::string& path) {
    impl_->open();
    // Without a device there is nowhere to decode to, so only the file's presence is checked.
    if (hasDevice()) {
        impl_->baseChunk(path);
    } else if (!fileReadable(path)) {
        log::print("audio: cannot load sound effect \"{}\": {}", path, SDL_GetError());
    }
}

// Before the device opens there is nothing loaded to forget, and the call has no audible effect.
void SdlAudioEngine::unloadEffect(const std::string& path) {
    // Freeing a chunk halts the channels playing it first.
    impl_->pitched.remove_if([&](const Impl::PitchedCopy& copy) { return copy.path == path; });
    impl_->chunks.erase(impl_->fileKey(path));
}

// Counts decoded files, not pitched copies, and two spellings of one file count once.
std::size_t SdlAudioEngine::loadedEffectCount() const {
    return impl_->chunks.size();
}

void SdlAudioEngine::pauseAll() {
    // Set even without a device, so one opened later still starts its sounds held.
    impl_->paused = true;
    if (hasDevice()) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

void SdlAudioEngine::resumeAll() {
    impl_->paused = false;
    if (hasDevice()) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace engine
