/*
 * Works out the default folders for the saved game and for the assets. Both try candidates in a
 * fixed order and take the first that fits; an asset folder fits when it holds the marker file.
 */
#include "desktop/locations.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace glowup::desktop {
namespace {

namespace fs = std::filesystem;

// Every asset set has this file at its root.
constexpr const char* kMarkerFile = "settings.plist";

// With an error code, a missing or unreadable folder counts as no match instead of throwing.
bool holdsAssets(const fs::path& dir) {
    std::error_code error;
    return fs::is_regular_file(dir / kMarkerFile, error);
}

// Linux keeps a link to the running program here; an empty path means it could not be read.
fs::path executablePath() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self;
}

// Whether `path` lies inside `dir`.
bool isInside(const fs::path& path, const fs::path& dir) {
    std::error_code error;
    // Links in the folder are resolved so it compares with the program's path, which the kernel
    // gives resolved.
    const fs::path canonicalDir = fs::weakly_canonical(dir, error);
    if (error) {
        return false;
    }
    const fs::path relative = path.lexically_relative(canonicalDir);
    // For the folder /b/out, /b/out/bin/x gives "bin/x" and is inside; /b/out2/x gives "../out2/x"
    // and is not, though the text begins alike.
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG rules ask.
    if (xdg != nullptr && xdg[0] == '/') {
        return (fs::path(xdg) / "glowup").string();
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return (fs::path(home) / ".local" / "share" / "glowup").string();
    }
    return (fs::temp_directory_path() / "glowup").string();
}

std::string findAssetDir() {
    const fs::path self = executablePath();
    if (!self.empty()) {
        // Two steps up from the program: /opt/g/bin/glowup looks in /opt/g/share/glowup/assets.
        const fs::path installed = self.parent_path().parent_path() / "share" / "glowup" / "assets";
        if (holdsAssets(installed)) {
            return installed.string();
        }
        // A program still in its build tree uses that tree's assets, never
        // those of some other installed copy.
        if (isInside(self, GLOWUP_BUILD_DIR) && holdsAssets(GLOWUP_BUILD_ASSET_DIR)) {
            return GLOWUP_BUILD_ASSET_DIR;
        }
    }
    if (holdsAssets(GLOWUP_INSTALL_ASSET_DIR)) {
        return GLOWUP_INSTALL_ASSET_DIR;
    }
    // Reached also by a program copied out of its build tree.
    if (holdsAssets(GLOWUP_BUILD_ASSET_DIR)) {
        return GLOWUP_BUILD_ASSET_DIR;
    }
    return {};
}

}  // namespace glowup::desktop
