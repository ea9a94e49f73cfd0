// The checker's Ogg Vorbis reading, on the built home tune and copies of it
// broken in the ways a damaged download or a bad encoder leaves a file.

#include "tools/checker/sound_decode.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/file_system.h"

namespace {

std::string homeTune() {
    std::string bytes;
    engine::FileSystem::readWholeFile(
        (std::filesystem::path(GLOWUP_TEST_ASSETS) / "sounds" / "bgm_home.ogg").string(), bytes);
    return bytes;
}

// Where each Ogg page starts.
std::vector<std::size_t> pages(const std::string& bytes) {
    std::vector<std::size_t> at;
    for (std::size_t i = bytes.find("OggS"); i != std::string::npos; i = bytes.find("OggS", i + 4)) {
        at.push_back(i);
    }
    return at;
}

// Flips a byte in the body of page `page`, which its checksum then rejects.
void damagePage(std::string& bytes, std::size_t page) {
    const std::size_t at = pages(bytes).at(page);
    bytes[at + 40] = static_cast<char>(bytes[at + 40] ^ 0x5a);
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
    const char* problem;  // a part of the expected message; "" when the file is sound
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> list = {
        {"Intact", [](std::string&) {}, ""},
        {"CodebooksDamaged", [](std::string& b) { damagePage(b, 1); }, "does not open"},
        {"EarlyAudioPageDamaged", [](std::string& b) { damagePage(b, 3); }, "fails to decode"},
        {"NotOggAtAll", [](std::string& b) { b.assign(4096, 'x'); }, "does not open"},
        {"HeadersOnly", [](std::string& b) { b.resize(pages(b).at(2)); }, "zero length"},
    };
    return list;
}

class DamagedTune : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTune, IsNamedByTheCheckAndTheFullDecode) {
    std::string bytes = homeTune();
    ASSERT_GT(bytes.size(), 100000u) << "the built tree has no home tune";
    GetParam().apply(bytes);
    const std::string quick = assetcheck::oggVorbisProblem(bytes);
    const assetcheck::DecodedSound full = assetcheck::decodeOggVorbis(bytes);
    const std::string expected = GetParam().problem;
    if (expected.empty()) {
        EXPECT_EQ(quick, "");
        EXPECT_EQ(full.error, "");
        EXPECT_EQ(full.channels, 2);
        EXPECT_EQ(full.sampleRate, 44100);
        EXPECT_GT(full.frames(), 60u * 44100u);
    } else {
        EXPECT_NE(quick.find(expected), std::string::npos) << quick;
        EXPECT_NE(full.error.find(expected), std::string::npos) << full.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Checker, DamagedTune, ::testing::ValuesIn(damages()),
                         [](const ::testing::TestParamInfo<Damage>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
