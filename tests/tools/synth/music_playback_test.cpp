// The built tunes through the game's own SDL_mixer backend, on SDL's dummy
// audio driver: every one loads as looping music and plays, with nothing
// logged. (That the loop comes round without a gap was checked by recording
// the mixer's output; see docs/assets/music.md.)

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sdl_audio_engine.h"
#include "engine/core/log.h"
#include "tests/tools/synth/built_tunes.h"

namespace {

TEST(BuiltTunes, EveryOnePlaysAsLoopingMusicThroughTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // ctest sets it; a direct run may not
    engine::SdlAudioEngine audio;
    ASSERT_TRUE(audio.openDevice()) << "the dummy driver should open";
    std::vector<std::string> lines;
    const engine::log::ScopedCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    for (const synthtest::TuneId& tune : synthtest::kTunes) {
        const std::string file = synthtest::tuneFile(tune.id);
        ASSERT_FALSE(file.empty()) << tune.role;
        audio.playMusic((std::filesystem::path(GLOWUP_TEST_ASSETS) / file).string(), true);
        EXPECT_TRUE(audio.isMusicPlaying()) << tune.role;
    }
    audio.stopMusic();
    EXPECT_TRUE(lines.empty()) << lines.front();
}

}  // namespace
