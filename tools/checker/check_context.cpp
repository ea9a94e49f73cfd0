/*
 * Holds the state that the passes of one check run share. The data passes record needs through the
 * need methods, each keyed by what is needed, and the resource passes read the gathered maps back,
 * so gathering has to come before verifying. Problems pile up in a single report in the order they
 * are found. LogCollector and splitEngineLog turn the engine's log lines into the key and message
 * of such problems.
 */
#include "tools/checker/check_context.h"

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/media/font_cache.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"

#include <fmt/core.h>
#include <utf8.h>

#include <utility>

namespace assetcheck {

std::string neededBy(const Need& need) {
    std::string out = need.first.file.empty() ? "needed by the game (" + need.first.key + ")"
                                              : "needed by " + need.first.file + ": " + need.first.key;
    // The first place is already named, so it is taken off the count: five uses give "(and 4
    // more)".
    if (need.count > 1) {
        out += fmt::format(" (and {} more)", need.count - 1);
    }
    return out;
}

// Each service is built on a reference to an earlier one, and members are initialised in the order
// the class declares them, not the order of this list. Moving a declaration in the header could
// hand out a service that does not exist yet.
Context::Context(std::string assetDir)
    : assetDir_(std::move(assetDir)),
      files_(std::make_unique<engine::FileSystem>()),
      // A tiny image: the checker only needs a renderer to make textures.
      backend_(std::make_unique<engine::HeadlessBackend>(engine::Size{16, 16}, "asset-check")),
      textures_(std::make_unique<engine::TextureCache>(*files_, backend_->renderer())),
      frames_(std::make_unique<engine::SpriteFrameCache>(*textures_)),
      fonts_(std::make_unique<engine::FontCache>(*textures_)) {
    files_->addSearchPath(assetDir_);
}

// Defined here because deleting through the unique_ptr members needs the complete engine types,
// which the header only declares.
Context::~Context() = default;

void Context::problem(std::string file, std::string key, std::string message) {
    report_.problems.push_back({std::move(file), std::move(key), std::move(message)});
}

bool Context::exists(std::string_view name) const {
    return !files_->fullPath(name).empty();
}

// Keeps only the first asker and counts the rest, so the order of the passes decides which place a
// report names.
void Context::add(Need& need, const Use& from) {
    if (need.count++ == 0) {
        need.first = from;
    }
}

void Context::needFrame(std::string_view name, Use from) {
    add(frameNeeds_[std::string(name)], from);
}

void Context::needImage(std::string_view path, Use from) {
    add(imageNeeds_[std::string(path)], from);
}

void Context::needSound(int id, Use from) {
    add(soundNeeds_[id], from);
}

void Context::needMovement(std::string_view armature, std::string_view movement, Use from) {
    add(movementNeeds_[std::string(armature)][std::string(movement)], from);
}

// Stops at invalid text before any letter is recorded; that check is also what allows the
// unchecked decoding below.
void Context::needText(std::string_view font, std::string_view text, const Use& from) {
    if (!utf8::is_valid(text.begin(), text.end())) {
        problem(from.file, from.key, "the text is not valid UTF-8");
        return;
    }
    // The font's entry is made even if no letter gets recorded, so readers of letterNeeds must
    // expect an empty map.
    auto& letters = letterNeeds_[std::string(font)];
    for (auto it = text.begin(); it != text.end();) {
        const auto code = static_cast<char32_t>(utf8::unchecked::next(it));
        // Skips the control characters below the space and DEL: "A\nB" records only A and B.
        if (code >= 0x20 && code != 0x7F) {
            add(letters[code], from);
        }
    }
}

// The capture's callback holds the address of this object, so it must stay in place; the
// unique_ptr keeps it on the heap. Lines are declared first and so outlive the capture.
struct LogCollector::Impl {
    std::vector<std::string> lines;
    engine::log::ScopedCapture capture{[this](std::string_view line) { lines.emplace_back(line); }};
};

LogCollector::LogCollector() : impl_(std::make_unique<Impl>()) {}

LogCollector::~LogCollector() = default;

std::vector<std::string> LogCollector::take() {
    return std::exchange(impl_->lines, {});
}

LogParts splitEngineLog(std::string_view line) {
    for (const std::string_view prefix :
         {std::string_view("layout \""), std::string_view("armature file \"")}) {
        if (!line.starts_with(prefix)) {
            continue;
        }
        // For `layout "a.json": root/x: bad` this finds the closing quote; skipping three
        // characters leaves "root/x: bad", which splits into key "root/x" and message "bad".
        const std::size_t fileEnd = line.find("\": ", prefix.size());
        if (fileEnd == std::string_view::npos) {
            break;
        }
        const std::string_view rest = line.substr(fileEnd + 3);
        const std::size_t keyEnd = rest.find(": ");
        if (keyEnd == std::string_view::npos) {
            // With no second separator there is no key, so what follows the file name is the
            // message.
            return {"", std::string(rest)};
        }
        return {std::string(rest.substr(0, keyEnd)), std::string(rest.substr(keyEnd + 2))};
    }
    return {"", std::string(line)};
}

}  // namespace assetcheck
