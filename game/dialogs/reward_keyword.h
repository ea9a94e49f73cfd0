#pragma once

#include <string>
#include <string_view>

namespace engine {
class FileSystem;
}

namespace glowup {

// The keyword that redeems the hidden reward. It is a setting handed out with
// a campaign, so it lives in the asset file kFile and can change without a
// new build of the program.
struct RewardKeyword {
    static constexpr const char* kFile = "config/reward.plist";
    static constexpr const char* kKeywordKey = "keyword";

    // Empty when the file or the key is missing: then nothing redeems.
    std::string keyword;

    // Whether `entered` is the keyword, byte for byte (no trimming, no
    // width folding: a trailing space or full-width digits make another word). An empty
    // keyword matches nothing, not even an empty entry.
    bool matches(std::string_view entered) const { return !keyword.empty() && entered == keyword; }
};

// The keyword from kFile through the search paths of `files`. A missing file,
// a top that is not a dict and a key that is not a string each give one log
// line naming the file and the key, and leave the keyword empty.
RewardKeyword loadRewardKeyword(const engine::FileSystem& files);

// The first `letters` letters of `utf8`. A letter's length comes from its lead
// byte alone (below 0x80 one byte, below 0xE0 two, below 0xF0 three, else
// four), so text from the keyboard is never cut inside a letter; a last
// letter whose bytes are missing is kept as far as it goes.
std::string keepLetters(std::string_view utf8, int letters);

}  // namespace glowup
