/*
 * Finds the file the built sound table names for a music id and decodes it once, keeping the
 * result for later callers. decodedTune takes the name from tuneFile, reads the bytes and hands
 * them to the decoder. A missing name or an unreadable file is told through the `error` text of
 * the result.
 */
#include "tests/tools/synth/built_tunes.h"

#include <filesystem>
#include <map>

#include "engine/core/file_system.h"
#include "engine/core/plist.h"

namespace synthtest {

std::string tuneFile(int id) {
    const std::filesystem::path assets = GLOWUP_TEST_ASSETS;
    const engine::PlistReadResult table = engine::readPlistFile((assets / "sounds.plist").string());
    if (!table.ok || !table.value.isMap()) {
        return {};
    }
    const engine::Value& file = table.value[std::to_string(id)];
    return file.isString() ? file.asString() : std::string();
}

const assetcheck::DecodedSound& decodedTune(int id) {
    static std::map<int, assetcheck::DecodedSound> decoded;
    // A failed result is kept like a good one, so it is not tried again. Adding ids to a std::map
    // moves no entries, so references handed out earlier stay valid.
    auto [it, added] = decoded.try_emplace(id);
    if (added) {
        const std::string name = tuneFile(id);
        std::string bytes;
        if (name.empty()) {
            it->second.error = "sounds.plist names no file for this id";
        } else if (!engine::FileSystem::readWholeFile(
                       (std::filesystem::path(GLOWUP_TEST_ASSETS) / name).string(), bytes)) {
            it->second.error = name + " cannot be read";
        } else {
            it->second = assetcheck::decodeOggVorbis(bytes);
        }
    }
    return it->second;
}

}  // namespace synthtest
