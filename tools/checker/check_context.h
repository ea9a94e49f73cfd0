#pragma once

#include "engine/core/value.h"
#include "tools/checker/asset_checker.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSystem;
class FontCache;
class HeadlessBackend;
class SpriteFrameCache;
class TextureCache;
}  // namespace engine

namespace assetcheck {

inline constexpr const char* kSettingsFile = "settings.plist";
inline constexpr const char* kSoundsFile = "sounds.plist";

// Where a need comes from: a file and key of the data, or (file empty) the
// game's code, with `key` saying which part of the game.
struct Use {
    std::string file;
    std::string key;
};

// One need gathered from the data and the code: the first place that asked
// for it and how many places did.
struct Need {
    Use first;
    int count = 0;
};
using Needs = std::map<std::string, Need, std::less<>>;

// "needed by settings.plist: scenario/3/12/bg (and 4 more)".
std::string neededBy(const Need& need);

// Everything the passes share: the asset tree and the engine services that
// read it, the configuration once loaded, the problems found so far, and the
// needs the data passes gather for the resource passes (frames, images,
// sounds, armature movements, letters) to verify. One per check run; not
// thread-safe.
class Context {
public:
    explicit Context(std::string assetDir);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const std::string& assetDir() const { return assetDir_; }
    engine::FileSystem& files() { return *files_; }
    engine::TextureCache& textures() { return *textures_; }
    engine::SpriteFrameCache& frames() { return *frames_; }
    engine::FontCache& fonts() { return *fonts_; }

    // `file` is relative to the tree; `key` may be empty.
    void problem(std::string file, std::string key, std::string message);
    Report takeReport() { return std::move(report_); }

    // Whether an asset of that name is in the tree.
    bool exists(std::string_view name) const;

    // The configuration; null until the settings pass has read it.
    const engine::Value& settings() const { return settings_; }
    void setSettings(engine::Value settings) { settings_ = std::move(settings); }

    void needFrame(std::string_view name, Use from);
    void needImage(std::string_view path, Use from);
    void needSound(int id, Use from);
    // A movement of the armature `armature`, which lives in
    // "panels/animation/<armature>.ExportJson".
    void needMovement(std::string_view armature, std::string_view movement, Use from);
    // Every letter of `text` must be in `font`. Line breaks and other control
    // characters need no glyph. Text that is not UTF-8 is a problem of `from`.
    void needText(std::string_view font, std::string_view text, const Use& from);

    const Needs& frameNeeds() const { return frameNeeds_; }
    const Needs& imageNeeds() const { return imageNeeds_; }
    const std::map<int, Need>& soundNeeds() const { return soundNeeds_; }
    // Armature name -> movement name -> need.
    const std::map<std::string, Needs, std::less<>>& movementNeeds() const { return movementNeeds_; }
    // Font asset name -> code point -> need.
    const std::map<std::string, std::map<char32_t, Need>, std::less<>>& letterNeeds() const {
        return letterNeeds_;
    }

private:
    static void add(Need& need, const Use& from);

    std::string assetDir_;
    Report report_;
    std::unique_ptr<engine::FileSystem> files_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::TextureCache> textures_;
    std::unique_ptr<engine::SpriteFrameCache> frames_;
    std::unique_ptr<engine::FontCache> fonts_;
    engine::Value settings_;

    Needs frameNeeds_;
    Needs imageNeeds_;
    std::map<int, Need> soundNeeds_;
    std::map<std::string, Needs, std::less<>> movementNeeds_;
    std::map<std::string, std::map<char32_t, Need>, std::less<>> letterNeeds_;
};

// The engine's log lines written while alive, for a pass to turn into
// problems of the file it was reading (the engine names file and key in each).
class LogCollector {
public:
    LogCollector();
    ~LogCollector();
    LogCollector(const LogCollector&) = delete;
    LogCollector& operator=(const LogCollector&) = delete;

    // The lines so far; the collector starts empty again.
    std::vector<std::string> take();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A log line of our layout or armature reader, `layout "FILE": KEY: WHAT`
// or `armature file "FILE": KEY: WHAT`, split into key and what; a line of
// another shape is all message.
struct LogParts {
    std::string key;
    std::string message;
};
LogParts splitEngineLog(std::string_view line);

}  // namespace assetcheck
