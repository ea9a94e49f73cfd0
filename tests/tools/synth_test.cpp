// The music and effects the synthesizer wrote into the built asset tree: the
// table names every sound the game plays, and each effect is a WAV that
// SDL_mixer reads, of a sensible length and level, starting and ending without
// a click. The tunes are Ogg Vorbis, checked in synth/music_test.cpp.

#include "engine/core/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/plist.h"

namespace {

const std::filesystem::path kAssets = GLOWUP_TEST_ASSETS;

struct Wav {
    std::string error;  // empty when the file is a canonical 16-bit PCM WAV
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int byteRate = 0;
    int blockAlign = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

Wav readWav(const std::filesystem::path& path) {
    Wav wav;
    std::string b;
    engine::FileSystem::readWholeFile(path.string(), b);
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 ||
        b.compare(36, 4, "data") != 0) {
        wav.error = "not a canonical RIFF/WAVE file with fmt and data chunks";
        return wav;
    }
    if (le(b, 4, 4) + 8 != b.size() || le(b, 40, 4) + 44 != b.size() || le(b, 16, 4) != 16) {
        wav.error = "chunk sizes do not match the file size";
        return wav;
    }
    wav.format = static_cast<int>(le(b, 20, 2));
    wav.channels = static_cast<int>(le(b, 22, 2));
    wav.sampleRate = static_cast<int>(le(b, 24, 4));
    wav.byteRate = static_cast<int>(le(b, 28, 4));
    wav.blockAlign = static_cast<int>(le(b, 32, 2));
    wav.bits = static_cast<int>(le(b, 34, 2));
    for (std::size_t at = 44; at + 1 < b.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(le(b, at, 2)));
    }
    return wav;
}

struct Expected {
    int id;
    bool music;
};

void PrintTo(const Expected& sound, std::ostream* out) {
    *out << (sound.music ? "music " : "effect ") << sound.id;
}

// Every id the game plays: seven looping tunes and twelve effects.
constexpr Expected kSounds[] = {{1, true},   {2, true},   {3, true},   {4, true},   {5, true},
                                {6, true},   {7, true},   {20, false}, {21, false}, {22, false},
                                {23, false}, {24, false}, {25, false}, {26, false}, {27, false},
                                {28, false}, {29, false}, {30, false}, {31, false}};

engine::Value soundTable() {
    const engine::PlistReadResult table = engine::readPlistFile((kAssets / "sounds.plist").string());
    EXPECT_TRUE(table.ok) << table.error;
    return table.value;
}

TEST(SoundTable, NamesAFileUnderSoundsForEveryIdTheGamePlaysAndNoOther) {
    const engine::Value table = soundTable();
    ASSERT_TRUE(table.isMap());
    for (const Expected& sound : kSounds) {
        const engine::Value& file = table[std::to_string(sound.id)];
        ASSERT_TRUE(file.isString()) << "sound " << sound.id;
        const std::string name = file.asString();
        EXPECT_TRUE(name.starts_with("sounds/") && name.ends_with(sound.music ? ".ogg" : ".wav")) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / name)) << name;
    }
    EXPECT_EQ(table.size(), std::size(kSounds)) << "the table names a sound the game never plays";
}

TEST(SoundTable, AllFilesTogetherStayUnderTwelveMegabytes) {
    const engine::Value table = soundTable();
    std::uintmax_t bytes = 0;
    for (const auto& [id, file] : table.asMap()) {
        bytes += std::filesystem::file_size(kAssets / file.asString());
    }
    EXPECT_LT(bytes, 12u * 1024u * 1024u);
}

class SoundFile : public ::testing::TestWithParam<Expected> {};

// Effects stay mono (the player pans them) at the mixer's own rate, so
// nothing is resampled when they are loaded.
TEST_P(SoundFile, IsMonoPcmOfTheRightLengthAndLevel) {
    const Expected sound = GetParam();
    const Wav wav = readWav(kAssets / soundTable()[std::to_string(sound.id)].asString());
    ASSERT_EQ(wav.error, "");
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.byteRate, 88200);
    EXPECT_EQ(wav.blockAlign, 2);

    const double seconds = static_cast<double>(wav.samples.size()) / 44100.0;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 3.0);

    int peak = 0;
    for (const std::int16_t s : wav.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 3277) << "quieter than -20 dBFS";
}

// An effect starts and ends at silence.
TEST_P(SoundFile, StartsAndEndsWithoutAClick) {
    const Expected sound = GetParam();
    const Wav wav = readWav(kAssets / soundTable()[std::to_string(sound.id)].asString());
    ASSERT_EQ(wav.error, "");
    ASSERT_GT(wav.samples.size(), 100u);
    EXPECT_LE(std::abs(wav.samples.front()), 64);
    EXPECT_LE(std::abs(wav.samples.back()), 64);
}

// The first seven sounds are the tunes.
static_assert(kSounds[6].music && !kSounds[7].music);

INSTANTIATE_TEST_SUITE_P(EveryEffect, SoundFile,
                         ::testing::ValuesIn(std::begin(kSounds) + 7, std::end(kSounds)),
                         [](const ::testing::TestParamInfo<Expected>& param) {
                             return "effect_" + std::to_string(param.param.id);
                         });

}  // namespace
