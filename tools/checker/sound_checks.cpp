/*
 * Holds the sound table to the ids the game needs and to the files it names. The code's ids join
 * the needs already in the context, then the check runs both ways: from need to table entry, and
 * from table entry to file. A file must pass the cheap header test before any decoding is tried,
 * and an Opus file gets the header test alone.
 */
#include "tools/checker/sound_checks.h"

#include "engine/core/file_system.h"
#include "engine/core/plist.h"
#include "tools/checker/check_context.h"
#include "tools/checker/data_reader.h"
#include "tools/checker/requirements.h"
#include "tools/checker/sound_decode.h"
#include "tools/checker/sound_file.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace assetcheck {

namespace req = requirements;

namespace {

// The headers were checked already; this only tells Vorbis from Opus, whose
// first packet (right after the first page's header) names the codec.
bool isOggVorbis(std::string_view bytes) {
    if (bytes.size() < 27 || bytes.substr(0, 4) != "OggS") {
        return false;
    }
    // Byte 26 counts the segment table bytes that follow the 27-byte page header, so with 1
    // segment the packet starts at byte 28. The size test below must come before substr, which
    // throws when its start lies past the end.
    const std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    return packet <= bytes.size() && bytes.substr(packet, 7) == std::string_view("\x01vorbis", 7);
}

}  // namespace

void checkSounds(Context& ctx) {
    for (int id : req::soundIds()) {
        ctx.needSound(id, {"", "the sound player"});
    }
    if (!ctx.exists(kSoundsFile)) {
        ctx.problem(kSoundsFile, "",
                    "missing; the sound player finds every music and effect file through it");
        return;
    }
    const engine::PlistReadResult read = engine::readPlistFile(ctx.files().fullPath(kSoundsFile));
    if (!read.ok) {
        ctx.problem(kSoundsFile, "", "not a property list: " + read.error);
        return;
    }
    DataReader data(ctx, kSoundsFile);
    if (!data.isMap(read.value, "", "a dict of sound file names by id")) {
        return;
    }
    const engine::Value& table = read.value;
    for (const auto& [id, need] : ctx.soundNeeds()) {
        // Keys are plain decimal text: id 7 is found under "7" but not under "07".
        if (!table.contains(std::to_string(id))) {
            data.problem(std::to_string(id), fmt::format("missing sound id; {}", neededBy(need)));
        }
    }
    // Entries that no need asked for are checked as well.
    for (const auto& [id, file] : table.asMap()) {
        if (!data.isString(file, id, true)) {
            continue;
        }
        const std::string name = file.asString();
        const std::optional<std::string> bytes = ctx.files().readFile(name);
        if (!bytes) {
            data.problem(id, fmt::format("names \"{}\", which is missing", name));
            continue;
        }
        // Bad content is filed under the sound file itself, a missing file under its id in the
        // table.
        if (const std::string why = soundFileProblem(*bytes); !why.empty()) {
            ctx.problem(name, "", fmt::format("not a sound the mixer reads: {} (sound id {})", why, id));
        } else if (isOggVorbis(*bytes)) {
            if (const std::string broken = oggVorbisProblem(*bytes); !broken.empty()) {
                ctx.problem(name, "", fmt::format("does not decode: {} (sound id {})", broken, id));
            }
        }
    }
}

}  // namespace assetcheck
