/*
 * Writes finished sound bytes to disk, replacing an existing file and reporting failure through
 * the error text.
 */
#include "tools/synth/file_output.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace synth {

bool writeSoundBytes(const std::string& path, std::string_view bytes, std::string& error) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches late write errors as well as a
    // failed open.
    file.close();
    if (!file) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace synth
