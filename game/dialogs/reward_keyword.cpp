/*
 * Reads the reward keyword from a property list and cuts UTF-8 text to a number of letters.
 * Loading runs through a chain of checks, and a failed one returns the result still empty, which
 * RewardKeyword::matches treats as matching nothing. The two functions share no state.
 */
#include "game/dialogs/reward_keyword.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"

#include <algorithm>
#include <optional>

namespace glowup {

RewardKeyword loadRewardKeyword(const engine::FileSystem& files) {
    const std::string file = RewardKeyword::kFile;
    RewardKeyword out;
    const std::optional<std::string> text = files.readFile(file);
    if (!text) {
        engine::log::print("{} not found: no key \"{}\", so no keyword redeems the reward", file,
                           RewardKeyword::kKeywordKey);
        return out;
    }
    engine::PlistReadResult plist = engine::parsePlist(*text, file);
    if (!plist.ok) {
        // parsePlist has logged what is wrong with the file.
        return out;
    }
    if (!plist.value.isMap()) {
        engine::log::print("{}: expected a dict at the top; no keyword redeems the reward", file);
        return out;
    }
    const engine::Value& keyword = plist.value[RewardKeyword::kKeywordKey];
    if (!keyword.isString() || keyword.asString().empty()) {
        // The value stays out of the log: it is the secret.
        engine::log::print("{}: key \"{}\": expected a non-empty string; no keyword redeems the reward", file,
                           RewardKeyword::kKeywordKey);
        return out;
    }
    out.keyword = keyword.asString();
    return out;
}

std::string keepLetters(std::string_view utf8, int letters) {
    std::size_t end = 0;
    for (int kept = 0; kept < letters && end < utf8.size(); ++kept) {
        const auto lead = static_cast<unsigned char>(utf8[end]);
        // For "aé" and two letters, 0x61 adds one byte and 0xC3 adds two, so end becomes 3.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        end += length;
    }
    // A letter with missing bytes pushes end past the text: a lone 0xE3 gives end 3 for size 1,
    // and min brings it back to 1.
    return std::string(utf8.substr(0, std::min(end, utf8.size())));
}

}  // namespace glowup
