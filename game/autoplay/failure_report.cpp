/*
 * Saves the state of a failed run as separate files in one folder: the reason, recent actions and
 * log lines, game state, store, scene tree and a screenshot. A file that cannot be written is
 * logged and the others are still attempted; the result is true only when all succeeded. Only a
 * folder that cannot be made ends the work early.
 */
#include "game/autoplay/failure_report.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/harness/harness.h"
#include "engine/harness/tree_dump.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game_commands.h"

#include <filesystem>
#include <fstream>

namespace glowup::autoplay {
namespace {

// Each row gets its own line end, the last included; no rows give an empty file.
std::string lines(const std::deque<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

bool writeText(const std::filesystem::path& path, std::string_view text) {
    // Truncating replaces the file of an earlier report in the same folder.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        engine::log::print("autoplay: cannot write the failure report's \"{}\"", path.string());
        return false;
    }
    return true;
}

}  // namespace

bool writeFailureReport(engine::Harness& harness, const GameApp& app, const std::string& dir,
                        std::string_view failure, const std::deque<std::string>& lastActions,
                        const std::deque<std::string>& lastLogLines) {
    const std::filesystem::path folder(dir);
    std::error_code error;
    // With the error code passed in, failure is reported here instead of thrown, and a folder that
    // already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::log::print("autoplay: cannot make the failure report's folder \"{}\": {}", dir,
                           error.message());
        return false;
    }
    bool written = writeText(folder / "failure.txt", std::string(failure) + "\n");
    // The call stands left of `&&` so that it runs even after an earlier file failed; the other
    // way round it would be skipped.
    written = writeText(folder / "actions.txt", lines(lastActions)) && written;
    written = writeText(folder / "log.txt", lines(lastLogLines)) && written;
    written = writeText(folder / "state.json", engine::toJson(describeGameState(app)) + "\n") && written;
    written = writeText(folder / "store.plist", engine::toPlistXml(harness.store().snapshot())) && written;
    const engine::Scene* scene = harness.runningScene();
    // Without a running scene the tree file is still written, from an empty value.
    const engine::Value tree = scene != nullptr ? engine::dumpTree(*scene) : engine::Value();
    written = writeText(folder / "tree.json", engine::toJson(tree) + "\n") && written;
    const std::string picture = (folder / "screenshot.png").string();
    // Taken last, so the text files are already on disk if drawing goes wrong.
    if (!harness.screenshot(picture)) {
        engine::log::print("autoplay: cannot write the failure report's \"{}\"", picture);
        written = false;
    }
    return written;
}

}  // namespace glowup::autoplay
