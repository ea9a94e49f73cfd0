#pragma once

// Pictures a test keeps for a person to look at go to one folder of the build
// tree, build/<preset>/tests/showcase/, never to a fixed name in a folder that
// other runs and other checkouts share. The folder is passed by
// tests/CMakeLists.txt as GLOWUP_TEST_SHOWCASE, so a test binary run by hand
// from any folder writes to the same place as under CTest.

#ifndef GLOWUP_TEST_SHOWCASE
#error "set GLOWUP_TEST_SHOWCASE (the build tree's showcase folder) for this target in tests/CMakeLists.txt"
#endif

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace testsupport {

// The full path of `name` in the showcase folder, which is made if missing.
// Each test keeps its own names, so tests running in parallel never write the
// same file.
inline std::string showcaseFile(std::string_view name) {
    std::error_code ignored;  // a failed save then reports the missing folder
    std::filesystem::create_directories(GLOWUP_TEST_SHOWCASE, ignored);
    return std::string(GLOWUP_TEST_SHOWCASE) + "/" + std::string(name);
}

}  // namespace testsupport
