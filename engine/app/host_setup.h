#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;

// Where one run of the game reads its assets and keeps the player's data.
struct HostPaths {
    // Made when missing. The settings store lives here.
    std::string dataDir;
    // Searched in order for asset names.
    std::vector<std::string> assetDirs;
};

// The store file inside the data folder.
inline constexpr const char* kStoreFileName = "store.plist";

// Points the engine at its assets and data folder and opens the settings
// store (damaged store files are kept aside under names with the engine
// clock's epoch seconds: SettingsStore::open). Returns false (logged with the folder and the reason) when the
// data folder cannot be made; the engine then runs with an empty store that is not written anywhere.
bool prepareEngine(Engine& engine, const HostPaths& paths);

}  // namespace engine
