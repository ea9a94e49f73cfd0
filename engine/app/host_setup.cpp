/*
 * Prepares an engine for a host in a fixed order: asset search paths, data folder, then the store
 * inside that folder, so a failed folder leaves the store unopened.
 */
#include "engine/app/host_setup.h"

#include "engine/app/engine.h"
#include "engine/core/clock.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/store/settings_store.h"

#include <filesystem>
#include <system_error>

namespace engine {

bool prepareEngine(Engine& engine, const HostPaths& paths) {
    engine.files().setSearchPaths(paths.assetDirs);

    std::error_code error;
    std::filesystem::create_directories(paths.dataDir, error);
    // The result of create_directories is also false for a folder that already exists, so the
    // error code and this check decide instead.
    if (error || !std::filesystem::is_directory(paths.dataDir)) {
        log::print("data folder \"{}\" cannot be made: {}", paths.dataDir,
                   error ? error.message() : std::string("not a folder"));
        return false;
    }
    engine.files().setWritablePath(paths.dataDir);
    // The engine's clock names the damaged files the store keeps aside.
    engine.store().open((std::filesystem::path(paths.dataDir) / kStoreFileName).string(),
                        engine.clock().nowEpochSeconds());
    return true;
}

}  // namespace engine
