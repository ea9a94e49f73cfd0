/*
 * Fills a scratch folder, once at construction, with the player's store file and its ".bak" twin.
 */
#include "desktop/story_scratch.h"

#include "engine/app/host_setup.h"
#include "engine/core/log.h"

#include <filesystem>
#include <system_error>

namespace glowup::desktop {

StoryScratch::StoryScratch(const std::string& playerDataDir) : folder_("story") {
    // An empty folder path would turn each target below into a bare file name, landing the copies
    // in the working directory.
    if (folder_.path().empty()) {
        return;
    }
    namespace fs = std::filesystem;
    const std::string store = engine::kStoreFileName;
    for (const std::string& name : {store, store + ".bak"}) {
        const fs::path from = fs::path(playerDataDir) / name;
        std::error_code error;
        // A store that does not exist yet is skipped without a log line.
        if (!fs::is_regular_file(from, error)) {
            continue;
        }
        fs::copy_file(from, fs::path(folder_.path()) / name, error);
        if (error) {
            engine::log::print("story: cannot copy \"{}\" ({}); the story runs on a fresh game",
                               from.string(), error.message());
        }
    }
}

}  // namespace glowup::desktop
