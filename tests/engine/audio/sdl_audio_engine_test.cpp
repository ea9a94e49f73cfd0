// The SDL_mixer backend against SDL's dummy audio driver: real decoding and
// mixing, no sound card. These check what a call returns, never how long a
// sound lasts.
#include "engine/audio/sdl_audio_engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes the low `bytes` bytes of value, lowest first, whatever the byte order of the host. 22050
// is 0x5622, so with bytes = 4 it goes out as 22 56 00 00.
void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

// A 16-bit mono PCM WAV of a sine tone.
void writeSineWav(const fs::path& path, double seconds, int rate = 22050, double hz = 440.0) {
    // The fraction of a frame is cut off. The fixture's tone of 0.5 s at 22050 Hz has 11025
    // frames, so 22050 bytes of data at two bytes a frame.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the fmt chunk and
    // 8 for the data chunk's header make 36, then the samples. For the fixture's tone that is
    // 22086.
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);                                    // fmt chunk size
    putLe(out, 1, 2);                                     // PCM
    putLe(out, 1, 2);                                     // mono
    putLe(out, static_cast<std::uint32_t>(rate), 4);      // sample rate
    putLe(out, static_cast<std::uint32_t>(rate * 2), 4);  // byte rate
    putLe(out, 2, 2);                                     // block align
    putLe(out, 16, 2);                                    // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The factor 0.3 keeps the peak near 9830, well inside the 16-bit range.
        double s = std::sin(2.0 * M_PI * hz * i / rate) * 0.3;
        // The cast goes through int16_t first, since converting a negative double straight to an
        // unsigned type is undefined. From there -1 becomes 0xFFFF, the two's complement bits the
        // file needs.
        putLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767.0)), 2);
    }
}

// Gives each test its own directory with a half-second tone in it, and removes both afterwards.
// Tests add further files to dir_, so nothing they write outlives them.
class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // ctest sets it; a direct run may not
        static int counter = 0;
        // The process id keeps test processes running side by side apart, the counter keeps tests
        // within one process apart. The counter is static because gtest makes a new fixture object
        // for each test.
        dir_ = fs::temp_directory_path() /
               ("glowup-audio-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        tone_ = (dir_ / "tone.wav").string();
        writeSineWav(tone_, 0.5);
    }
    void TearDown() override {
        std::error_code ec;
        // With an error_code, remove_all() reports a failure there instead of throwing, so a
        // failed clean-up does not fail the test.
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::string tone_;
};

TEST_F(SdlAudioEngineTest, PlaysAGeneratedWavAndStopsIt) {
    SdlAudioEngine audio;
    EffectHandle h = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    // Nothing called openDevice() before: by the time a play returns, the engine must have its
    // device.
    ASSERT_TRUE(audio.hasDevice()) << "the dummy driver should open";
    EXPECT_FALSE(h.isNull());
    EXPECT_TRUE(audio.isEffectPlaying(h));  // looping: cannot have ended

    audio.stopEffect(h);
    EXPECT_FALSE(audio.isEffectPlaying(h));
    audio.stopEffect(h);  // again: a no-op

    // Whether the one-shot is still playing is not checked here, as it may end at any moment.
    // After stopAllEffects() the answer is false either way.
    EffectHandle once = audio.playEffect(tone_, false, 1.0f, 0.5f, 0.7f);
    EXPECT_FALSE(once.isNull());
    EXPECT_NE(once, h);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(once));
}

TEST_F(SdlAudioEngineTest, StaleHandleDoesNotStopANewerSound) {
    SdlAudioEngine audio;
    EffectHandle first = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    audio.stopEffect(first);
    // If it does take the same voice, a handle that only named the voice would let the stop below
    // cut this sound.
    EffectHandle second = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);  // likely the same voice
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first, second);
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(second));
    audio.stopEffect(second);
}

TEST_F(SdlAudioEngineTest, MissingFileGivesNullHandleAndALogLineNamingIt) {
    const std::string missing = (dir_ / "no-such-sound.wav").string();
    std::vector<std::string> lines;
    SdlAudioEngine audio;
    // Opened before the capture starts, so that anything logged while opening does not count
    // towards the single line expected below.
    audio.openDevice();
    {
        log::ScopedCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        EffectHandle h = audio.playEffect(missing, false, 1.0f, 0.0f, 1.0f);
        EXPECT_TRUE(h.isNull());
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(missing), std::string::npos) << lines[0];

    lines.clear();
    {
        log::ScopedCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        audio.playMusic(missing, true);
    }
    // playMusic() returns nothing, so a failed load shows only here and in the log.
    EXPECT_FALSE(audio.isMusicPlaying());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(missing), std::string::npos) << lines[0];
}

TEST_F(SdlAudioEngineTest, MusicOfAWavPlaysAndStops) {
    SdlAudioEngine audio;
    audio.setMusicVolume(0.5f);
    audio.playMusic(tone_, true);
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);

    audio.pauseAll();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.resumeAll();

    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Set while no track plays: the clamped value must still hold once the next one starts.
    audio.setMusicVolume(7.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
    audio.playMusic(tone_, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
}

TEST_F(SdlAudioEngineTest, PitchOtherThanOneDoesNotCrash) {
    SdlAudioEngine audio(SdlAudioOptions{.maxPitchedCopies = 3});
    EffectHandle h = audio.playEffect(tone_, true, 1.5f, 0.0f, 1.0f);
    EXPECT_FALSE(h.isNull());
    EXPECT_TRUE(audio.isEffectPlaying(h));
    // More pitches than the cache holds, odd values included: the bound
    // evicts copies, the one still looping is kept or cut, never freed under the mixer.
    const float pitches[] = {0.5f, 2.0f, 3.0f, 0.1f, 10.0f, 0.0f, -1.0f, NAN, 1.5f, 1.25f, 0.75f};
    // Zero, negative, NaN and extreme pitches must still give a real handle rather than a refusal.
    // Whether h is still looping afterwards is left open, so it is not checked.
    for (float p : pitches) {
        EXPECT_FALSE(audio.playEffect(tone_, false, p, -1.0f, 0.5f).isNull()) << p;
    }
    audio.stopEffect(h);
    audio.unloadEffect(tone_);
    // The unload dropped the sound, so this play has to read the file again and make its pitched
    // copy anew.
    EXPECT_FALSE(audio.playEffect(tone_, false, 1.5f, 0.0f, 1.0f).isNull());  // loads again
}

TEST_F(SdlAudioEngineTest, PreloadUnloadAndVolumesWhilePlaying) {
    SdlAudioEngine audio;
    audio.preloadEffect(tone_);
    EffectHandle h = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    audio.setEffectsVolume(-3.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
    audio.setEffectsVolume(0.6f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.6f);
    audio.pauseAll();
    // A play asked for during a pause gets a real handle and counts as playing, so a caller need
    // not ask again after resumeAll().
    EffectHandle whilePaused = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(audio.isEffectPlaying(whilePaused));  // held, not ended
    audio.resumeAll();
    audio.unloadEffect(tone_);  // stops its plays
    EXPECT_FALSE(audio.isEffectPlaying(h));
    EXPECT_FALSE(audio.isEffectPlaying(whilePaused));
}

// However many ids, screens or spellings lead to one file, it is decoded once.
TEST_F(SdlAudioEngineTest, OneFileIsDecodedOnceHoweverItsPathIsSpelt) {
    SdlAudioEngine audio;
    if (!audio.openDevice()) {
        GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    // The directory has to exist, or the file system could not resolve "sub/..".
    fs::create_directories(dir_ / "sub");
    // Tidying the path text cannot match this one with tone.wav; the link has to be followed on
    // disk.
    fs::create_symlink(tone_, dir_ / "link.wav");
    const std::string spellings[] = {tone_, (dir_ / "." / "tone.wav").string(),
                                     (dir_ / "sub" / ".." / "tone.wav").string(),
                                     (dir_ / "link.wav").string()};
    // Four spellings, each played and then preloaded: eight requests that must leave one decoded
    // file.
    for (const std::string& path : spellings) {
        EXPECT_TRUE(audio.playEffect(path, false, 1.0f, 0.0f, 1.0f)) << path;
        audio.preloadEffect(path);
    }
    EXPECT_EQ(audio.loadedEffectCount(), 1u);
    // A different file must raise the count to 2, which shows that the engine does not just treat
    // all paths as one.
    writeSineWav(dir_ / "other.wav", 0.2);
    audio.playEffect((dir_ / "other.wav").string(), false, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(audio.loadedEffectCount(), 2u);
    // Unloads by a spelling other than the one that first loaded the file. Only the tone goes;
    // other.wav stays loaded.
    audio.unloadEffect(spellings[2]);
    EXPECT_EQ(audio.loadedEffectCount(), 1u) << "any spelling names the one chunk";
}

// Three loops on two voices. A loop never ends by itself, so the first can only have stopped
// because the third took its voice.
TEST_F(SdlAudioEngineTest, MoreLoopsThanVoicesTakesTheOldest) {
    SdlAudioEngine audio(SdlAudioOptions{.voices = 2});
    EffectHandle a = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    EffectHandle b = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    EffectHandle c = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    EXPECT_TRUE(audio.isEffectPlaying(c));
}

TEST_F(SdlAudioEngineTest, SilentEngineStillHandsOutHandles) {
    SdlAudioEngine audio(SdlAudioOptions{.silent = true});
    EffectHandle h = audio.playEffect(tone_, true, 1.0f, 0.0f, 1.0f);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_FALSE(h.isNull());
    EXPECT_NE(audio.playEffect(tone_, false, 1.5f, 0.0f, 1.0f), h);
    // Silence does not hide a wrong path: a missing file gives a null handle here too.
    EXPECT_TRUE(audio.playEffect((dir_ / "missing.wav").string(), false, 1.0f, 0.0f, 1.0f).isNull());
    audio.stopEffect(h);
    audio.stopAllEffects();
    audio.playMusic(tone_, true);
    EXPECT_FALSE(audio.isMusicPlaying());  // nothing plays
    // The volume is kept with nothing to apply it to. The calls after it have no result to check;
    // they only have to run without a device.
    audio.setMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.2f);
    audio.pauseAll();
    audio.resumeAll();
    audio.preloadEffect(tone_);
    audio.unloadEffect(tone_);
}

TEST_F(SdlAudioEngineTest, NoDeviceLogsOneLineAndGoesSilent) {
    // SDL reads the driver's name when its audio starts, so changing the variable later would have
    // no effect and the test would prove nothing.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        GTEST_SKIP() << "SDL audio is already up in this process; the driver cannot be changed";
    }
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv() may no longer be valid after the setenv() below.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    {
        log::ScopedCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        // The engine lives wholly inside the capture, so lines logged while it is made or
        // destroyed count as well.
        SdlAudioEngine audio;
        EffectHandle h = audio.playEffect(tone_, false, 1.0f, 0.0f, 1.0f);
        audio.playEffect(tone_, false, 1.0f, 0.0f, 1.0f);
        audio.playMusic(tone_, true);
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_FALSE(h.isNull());
        EXPECT_FALSE(audio.isMusicPlaying());
    }
    // The environment belongs to the whole process, so later tests need it back as it was. A
    // variable that was not set has to be removed, not set to an empty string.
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    // Two effects and one track were asked for, yet the failed open is reported once, not for each
    // request.
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace engine
