#pragma once

#include <string>
#include <string_view>

namespace synth {

// Writes an encoded sound file at `path`, making its folder when missing.
// False with `error` ("PATH: cannot be written") when the file cannot be
// written.
bool writeSoundBytes(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace synth
