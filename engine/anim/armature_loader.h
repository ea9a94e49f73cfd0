#pragma once

#include "engine/anim/armature_data.h"

#include <optional>
#include <string_view>

namespace engine {

// Reads the JSON text of an ".ExportJson" file (docs/formats/armature.md).
// `fileName` is the asset name used in log lines and stored in each
// ArmatureData. A malformed part (a wrong type, a bad number, a key frame of
// an unknown bone) gives one log line naming the file and the key, then is
// skipped or takes its default; nullopt (logged) when no armature is usable.
// Never throws.
std::optional<ArmatureFileData> parseArmatureFile(std::string_view text, std::string_view fileName);

}  // namespace engine
