/*
 * Parses the JSON text of an armature file into plain data, repairing or skipping bad parts so
 * that one mistake costs as little as possible. Control runs from parseArmatureFile down through
 * readArmature to the bones and then the movements, whose tracks refer to bones by index. Each
 * level returns false when its item is unusable, and the caller leaves that item out. The Reader
 * supplies the checked value access and the log lines, and the path string passed down tells the
 * author where a problem is. The result keeps rules that playback relies on: parents before
 * children, strictly increasing key frames, no empty tracks and lengths of at least 1.
 */
#include "engine/anim/armature_loader.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

namespace engine {

namespace {

using Json = nlohmann::json;

const char* typeName(const Json& v) {
    return v.type_name();
}

// Reads typed values out of JSON objects. Every problem is one log line with
// the file, the key path and what was expected, and the caller goes on with
// the fallback: a broken key frame must not cost the whole character.
class Reader {
public:
    // Keeps a view, not a copy, so the file name must outlive the reader.
    explicit Reader(std::string_view file) : file_(file) {}

    void complain(const std::string& key, std::string_view expected, std::string_view found,
                  std::string_view fallback) const {
        log::print("armature file \"{}\": key \"{}\": expected {}, found {}; {}", file_, key, expected, found,
                   fallback);
    }

    // A finite number that fits a float.
    float number(const Json& obj, const std::string& path, const char* key, float fallback) const {
        // A missing key takes the fallback silently; a line is logged only when the key is there
        // with an unusable value. The integer and boolean readers work the same way.
        const auto it = obj.find(key);
        if (it == obj.end()) {
            return fallback;
        }
        if (it->is_number()) {
            const double v = it->get<double>();
            // The range is checked before the cast because converting a double that float cannot
            // hold is undefined. 1e39 is a valid double but too large for a float, so it ends in
            // the fallback.
            if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(v);
            }
        }
        complain(path + "." + key, "a finite number", describe(*it), fmt::format("using {}", fallback));
        return fallback;
    }

    // A whole number in [minimum, maximum] (2.0 counts as 2).
    int integer(const Json& obj, const std::string& path, const char* key, int fallback,
                int minimum = kIntMin, int maximum = kIntMax) const {
        const auto it = obj.find(key);
        if (it == obj.end()) {
            return fallback;
        }
        int value = 0;
        // The fallback itself is not checked against the range, so callers must pass one that
        // suits them.
        if (!asInteger(*it, value) || value < minimum || value > maximum) {
            complain(path + "." + key, rangeText(minimum, maximum), describe(*it),
                     fmt::format("using {}", fallback));
            return fallback;
        }
        return value;
    }

    bool boolean(const Json& obj, const std::string& path, const char* key, bool fallback) const {
        const auto it = obj.find(key);
        if (it == obj.end()) {
            return fallback;
        }
        // Strict on purpose of type: 0, 1 and "true" are refused, not converted.
        if (!it->is_boolean()) {
            complain(path + "." + key, "true or false", describe(*it), fmt::format("using {}", fallback));
            return fallback;
        }
        return it->get<bool>();
    }

    // Goes through double so that 2.0 passes and 2.5 does not. The limits are tested before the
    // cast, which keeps the conversion defined, and `out` is untouched on failure.
    static bool asInteger(const Json& v, int& out) {
        if (!v.is_number()) {
            return false;
        }
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || d < kIntMin || d > kIntMax) {
            return false;
        }
        out = static_cast<int>(d);
        return true;
    }

    // What a value is, for log lines; short values are shown as written.
    static std::string describe(const Json& v) {
        if (v.is_primitive()) {
            // With the replace handler, dump substitutes invalid UTF-8 instead of throwing, so
            // writing a log line cannot fail on the very value it reports.
            std::string text = v.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (text.size() > 40) {
                text = text.substr(0, 40) + "...";
            }
            return fmt::format("{} {}", typeName(v), text);
        }
        return typeName(v);
    }

    std::string_view file() const { return file_; }

private:
    // Default bounds for whole numbers, and a hard limit for asInteger. They leave ample room in
    // an int for sums such as the last key frame plus 1.
    static constexpr int kIntMin = -1000000;
    static constexpr int kIntMax = 1000000;

    // Words the bounds for a log line, leaving out those that are just the defaults: a minimum of
    // 0 alone gives "a whole number >= 0", while -1 and 2 give "a whole number in -1..2".
    static std::string rangeText(int minimum, int maximum) {
        if (minimum == kIntMin && maximum == kIntMax) {
            return "a whole number";
        }
        if (maximum == kIntMax) {
            return fmt::format("a whole number >= {}", minimum);
        }
        return fmt::format("a whole number in {}..{}", minimum, maximum);
    }

    std::string_view file_;
};

// Both callers pass the identity as `base`, so a key left out means no shift, no turn and a scale
// of 1, for a rest transform as well as for a key frame's offset.
BoneTransform readTransform(const Reader& r, const Json& obj, const std::string& path,
                            const BoneTransform& base) {
    BoneTransform t;
    t.x = r.number(obj, path, "x", base.x);
    t.y = r.number(obj, path, "y", base.y);
    t.rotation = r.number(obj, path, "rotation", base.rotation);
    t.scaleX = r.number(obj, path, "scaleX", base.scaleX);
    t.scaleY = r.number(obj, path, "scaleY", base.scaleY);
    return t;
}

std::vector<std::string> readStrings(const Reader& r, const Json& obj, const std::string& path,
                                     const char* key) {
    std::vector<std::string> out;
    const auto it = obj.find(key);
    if (it == obj.end()) {
        return out;
    }
    // Top-level keys have an empty path, and joining it would put a stray dot in front of the key.
    const std::string at = path.empty() ? std::string(key) : path + "." + key;
    if (!it->is_array()) {
        r.complain(at, "an array of names", Reader::describe(*it), "ignoring it");
        return out;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& entry = (*it)[i];
        if (entry.is_string()) {
            out.push_back(entry.get<std::string>());
        } else {
            // Keep the slot so later display indices still point where the
            // author meant; an empty name shows nothing.
            r.complain(fmt::format("{}[{}]", at, i), "a name", Reader::describe(entry), "showing nothing");
            out.emplace_back();
        }
    }
    return out;
}

// A non-empty "name"; empty when missing (logged).
std::string readName(const Reader& r, const Json& obj, const std::string& path, std::string_view what) {
    const auto it = obj.find("name");
    if (it == obj.end() || !it->is_string() || it->get<std::string>().empty()) {
        r.complain(path + ".name", "a non-empty name", it == obj.end() ? "nothing" : Reader::describe(*it),
                   fmt::format("skipping the {}", what));
        return {};
    }
    return it->get<std::string>();
}

// False means the bone has to be left out: it is no object, has no name or repeats one. Other
// faults are logged and replaced by defaults. `armature` holds the bones accepted so far, and the
// caller adds this one afterwards.
bool readBone(const Reader& r, const Json& obj, const std::string& path, const ArmatureData& armature,
              BoneData& bone) {
    if (!obj.is_object()) {
        r.complain(path, "a bone object", Reader::describe(obj), "skipping it");
        return false;
    }
    bone.name = readName(r, obj, path, "bone");
    if (bone.name.empty()) {
        return false;
    }
    const std::string at = fmt::format("{}({})", path, bone.name);
    if (armature.boneIndex(bone.name) >= 0) {
        r.complain(at + ".name", "a bone name not used before", "a repeat", "skipping the bone");
        return false;
    }
    if (const auto it = obj.find("parent"); it != obj.end()) {
        // The search covers bones already accepted, so a parent's index is lower than its child's
        // and neither a cycle nor a bone that is its own parent can arise. A child of a skipped
        // bone becomes a root.
        const int parent = it->is_string() ? armature.boneIndex(it->get<std::string>()) : -1;
        if (parent < 0) {
            r.complain(at + ".parent", "the name of a bone listed before it", Reader::describe(*it),
                       "making it a root bone");
        }
        bone.parent = parent < 0 ? BoneData::kNoParent : parent;
    }
    bone.displays = readStrings(r, obj, at, "displays");
    // The highest valid index: three displays allow -1..2. With no displays it is -1, which leaves
    // kHidden as the one accepted value.
    const int lastDisplay = static_cast<int>(bone.displays.size()) - 1;
    bone.display = r.integer(obj, at, "display", bone.displays.empty() ? BoneData::kHidden : 0,
                             BoneData::kHidden, lastDisplay);
    bone.zOrder = r.integer(obj, at, "z", 0);
    if (const auto it = obj.find("anchor"); it != obj.end()) {
        // The element checks come after the size check, so indexing cannot run past a short array.
        // Unless the pair passes, the zeros below are unused and the anchor keeps its default.
        const bool pair = it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number();
        const double ax = pair ? (*it)[0].get<double>() : 0;
        const double ay = pair ? (*it)[1].get<double>() : 0;
        if (pair && std::isfinite(ax) && std::isfinite(ay) && std::fabs(ax) < 1e6 && std::fabs(ay) < 1e6) {
            bone.anchor = {static_cast<float>(ax), static_cast<float>(ay)};
        } else {
            r.complain(at + ".anchor", "[x, y] fractions", Reader::describe(*it), "using [0.5, 0.5]");
        }
    }
    bone.rest = readTransform(r, obj, at, BoneTransform{});
    return true;
}

// Appends the usable key frames to `track`, which may stay empty. `length` is the movement's
// length, or 0 while it is unknown, in which case frames have no upper bound here.
void readTrack(const Reader& r, const Json& frames, const std::string& path, const BoneData& bone, int length,
               BoneTrack& track) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Json& obj = frames[i];
        const std::string at = fmt::format("{}[{}]", path, i);
        if (!obj.is_object()) {
            r.complain(at, "a key frame object", Reader::describe(obj), "skipping it");
            continue;
        }
        int frame = 0;
        const auto it = obj.find("frame");
        // The lowest frame the next key may have. After a key at 10 it is 11, so a repeated or
        // earlier frame is skipped; sample divides by the distance between two keys and needs it
        // above zero. A skipped key does not move this bound.
        const int after = track.frames.empty() ? 0 : track.frames.back().frame + 1;
        // A frame equal to the length is accepted, since playback reaches that position and a key
        // there closes a loop.
        if (it == obj.end() || !Reader::asInteger(*it, frame) || frame < after ||
            (length > 0 && frame > length)) {
            const std::string expected = length > 0 ? fmt::format("a frame index in {}..{}", after, length)
                                                    : fmt::format("a frame index >= {}", after);
            r.complain(at + ".frame", expected, it == obj.end() ? "nothing" : Reader::describe(*it),
                       "skipping the key frame");
            continue;
        }
        KeyFrame key;
        key.frame = frame;
        key.offset = readTransform(r, obj, at, BoneTransform{});
        key.opacity = r.number(obj, at, "opacity", 255);
        // Too large or negative is clamped rather than replaced: 300 becomes 255, whereas text in
        // its place has already become 255 through the fallback.
        if (key.opacity < 0 || key.opacity > 255) {
            r.complain(at + ".opacity", "a number in 0..255", fmt::format("{}", key.opacity), "clamping it");
            key.opacity = std::clamp(key.opacity, 0.0f, 255.0f);
        }
        // A key without a display takes the bone's rest display, not that of the key before it. A
        // picture meant to last over several keys has to be named in each.
        key.display = r.integer(obj, at, "display", bone.display, BoneData::kHidden,
                                static_cast<int>(bone.displays.size()) - 1);
        if (const auto e = obj.find("easing"); e != obj.end()) {
            if (!e->is_string() || !parseEasing(e->get<std::string>(), key.easing)) {
                r.complain(at + ".easing", "an easing name such as \"linear\" or \"sineInOut\"",
                           Reader::describe(*e), "using linear");
                // Set again because parseEasing was handed this field to write to.
                key.easing = Easing::Linear;
            }
        }
        track.frames.push_back(key);
    }
}

// Needs the armature's bones to be complete, as tracks are resolved to bone indices and display
// ranges here. Returns false for a movement that is no object, has no name or repeats one.
bool readMovement(const Reader& r, const Json& obj, const std::string& path, const ArmatureData& armature,
                  int defaultBlend, MovementData& movement) {
    if (!obj.is_object()) {
        r.complain(path, "a movement object", Reader::describe(obj), "skipping it");
        return false;
    }
    movement.name = readName(r, obj, path, "movement");
    if (movement.name.empty()) {
        return false;
    }
    const std::string at = fmt::format("{}({})", path, movement.name);
    if (armature.movementIndex(movement.name) >= 0) {
        r.complain(at + ".name", "a movement name not used before", "a repeat", "skipping the movement");
        return false;
    }
    // 0 stands for "not given": the length then comes from the last key frame.
    int length = 0;
    if (const auto it = obj.find("length");
        it == obj.end() || !Reader::asInteger(*it, length) || length < 1) {
        r.complain(at + ".length", "a whole number of frames >= 1",
                   it == obj.end() ? "nothing" : Reader::describe(*it), "using its last key frame");
        // asInteger may already have stored a whole number below 1, such as -5, so the "not given"
        // value has to be put back.
        length = 0;
    }
    movement.loop = r.boolean(obj, at, "loop", false);
    // The armature's own blend is the fallback. The minimum of 0 keeps negative values out of the
    // data, where start uses them to ask for the movement's blend.
    movement.blend = r.integer(obj, at, "blend", defaultBlend, 0);

    if (const auto bones = obj.find("bones"); bones != obj.end()) {
        if (!bones->is_object()) {
            r.complain(at + ".bones", "an object of key frame lists by bone name", Reader::describe(*bones),
                       "leaving every bone at rest");
        } else {
            // A JSON object holds each key once and bone names are unique, so a bone gets at most
            // one track per movement. The bone-to-track table in playback has room for just one.
            for (const auto& [boneName, frames] : bones->items()) {
                const std::string trackAt = fmt::format("{}.bones.{}", at, boneName);
                const int bone = armature.boneIndex(boneName);
                if (bone < 0) {
                    r.complain(trackAt, "the name of a bone of the armature", "an unknown bone",
                               "skipping its frames");
                    continue;
                }
                if (!frames.is_array()) {
                    r.complain(trackAt, "an array of key frames", Reader::describe(frames),
                               "leaving the bone at rest");
                    continue;
                }
                BoneTrack track;
                track.bone = bone;
                readTrack(r, frames, trackAt, armature.bones[static_cast<std::size_t>(bone)], length, track);
                // Playback reads a track's first key without checking, so a track that lost all
                // its keys is dropped and the bone stays at rest.
                if (!track.frames.empty()) {
                    movement.tracks.push_back(std::move(track));
                }
            }
        }
    }
    if (length == 0) {
        // Starting from 1 keeps the length valid even without tracks or with a single key at 0; a
        // length of 0 would make a looping movement wrap forever. Tracks that end at 24 and 40
        // give 40. Calling back() is fine because empty tracks were dropped above.
        length = 1;
        for (const BoneTrack& track : movement.tracks) {
            length = std::max(length, track.frames.back().frame);
        }
    }
    movement.length = length;
    return true;
}

// Bones are read before movements because tracks look them up by name. Without one usable bone the
// armature is refused, but one without movements is kept and can still stand at rest.
bool readArmature(const Reader& r, const Json& obj, const std::string& path, ArmatureData& armature) {
    if (!obj.is_object()) {
        r.complain(path, "an armature object", Reader::describe(obj), "skipping it");
        return false;
    }
    armature.name = readName(r, obj, path, "armature");
    if (armature.name.empty()) {
        return false;
    }
    const std::string at = fmt::format("{}({})", path, armature.name);
    const auto bones = obj.find("bones");
    if (bones == obj.end() || !bones->is_array() || bones->empty()) {
        r.complain(at + ".bones", "a non-empty array of bones",
                   bones == obj.end() ? "nothing" : Reader::describe(*bones), "skipping the armature");
        return false;
    }
    for (std::size_t i = 0; i < bones->size(); ++i) {
        BoneData bone;
        // The path uses the position in the file, which can differ from the index in
        // armature.bones once a bone has been skipped.
        if (readBone(r, (*bones)[i], fmt::format("{}.bones[{}]", at, i), armature, bone)) {
            armature.bones.push_back(std::move(bone));
        }
    }
    if (armature.bones.empty()) {
        r.complain(at + ".bones", "at least one usable bone", "none", "skipping the armature");
        return false;
    }
    // Read ahead of the movements, which fall back on it when they give no blend of their own.
    const int defaultBlend = r.integer(obj, at, "blend", 0, 0);
    if (const auto movements = obj.find("movements"); movements != obj.end()) {
        if (!movements->is_array()) {
            r.complain(at + ".movements", "an array of movements", Reader::describe(*movements),
                       "using none");
        } else {
            for (std::size_t i = 0; i < movements->size(); ++i) {
                MovementData movement;
                if (readMovement(r, (*movements)[i], fmt::format("{}.movements[{}]", at, i), armature,
                                 defaultBlend, movement)) {
                    armature.movements.push_back(std::move(movement));
                }
            }
        }
    }
    return true;
}

}  // namespace

// Returns data with at least one armature, or nothing after logging why. Exceptions of the JSON
// library are caught here, so a caller has just the empty result to handle.
std::optional<ArmatureFileData> parseArmatureFile(std::string_view text, std::string_view fileName) {
    const Reader r(fileName);
    Json root;
    // The last key the parser read: a value the library refuses (a number
    // out of the double range, 1e400) is reported under it.
    std::string lastKey;
    const Json::parser_callback_t noteKeys = [&lastKey](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && parsed.is_string()) {
            lastKey = parsed.get<std::string>();
        }
        // Returning true tells the parser to keep the value; false would drop it from the result.
        return true;
    };
    try {
        // parse_error derives from exception, so its handler has to come first or the byte offset
        // would not be reported.
        root = Json::parse(text.begin(), text.end(), noteKeys);
    } catch (const Json::parse_error& e) {
        // The byte offset is what an author needs to find the typo.
        log::print("armature file \"{}\": not valid JSON (at byte {}, after key \"{}\")", fileName, e.byte,
                   lastKey);
        return std::nullopt;
    } catch (const Json::exception& e) {
        // Every other refusal of the library (a number it cannot hold, ...).
        log::print("armature file \"{}\": unreadable value after key \"{}\" ({}); ignoring the file",
                   fileName, lastKey, e.what());
        return std::nullopt;
    }
    // The readers check each type before they read it; should one still ask
    // the library for what a value is not, that is bad data too, not a crash.
    try {
        if (!root.is_object()) {
            r.complain("(top level)", "an object", Reader::describe(root), "ignoring the file");
            return std::nullopt;
        }
        ArmatureFileData out;
        out.sheets = readStrings(r, root, "", "sheets");
        // readStrings leaves an empty name where an entry was bad so that indices stay in place.
        // Nothing refers to a sheet by index, so those slots can go.
        std::erase(out.sheets, std::string{});

        const auto armatures = root.find("armatures");
        if (armatures == root.end() || !armatures->is_array()) {
            r.complain("armatures", "an array of armatures",
                       armatures == root.end() ? "nothing" : Reader::describe(*armatures),
                       "ignoring the file");
            return std::nullopt;
        }
        std::unordered_set<std::string> names;
        for (std::size_t i = 0; i < armatures->size(); ++i) {
            ArmatureData armature;
            // Set before parsing so that each armature carries its file name for later log lines.
            armature.file = std::string(fileName);
            const std::string path = fmt::format("armatures[{}]", i);
            if (!readArmature(r, (*armatures)[i], path, armature)) {
                continue;
            }
            // A name is claimed after its armature proved usable, so a broken one does not block a
            // later good one of the same name. Among usable ones the first wins.
            if (!names.insert(armature.name).second) {
                r.complain(path + ".name", "an armature name not used before in the file",
                           fmt::format("\"{}\" again", armature.name), "skipping the armature");
                continue;
            }
            out.armatures.push_back(std::move(armature));
        }
        // An empty list would look like success to the caller, so it is reported as a failed file.
        if (out.armatures.empty()) {
            r.complain("armatures", "at least one usable armature", "none", "ignoring the file");
            return std::nullopt;
        }
        return out;
    } catch (const Json::exception& e) {
        log::print("armature file \"{}\": unreadable value ({}); ignoring the file", fileName, e.what());
        return std::nullopt;
    }
}

}  // namespace engine
