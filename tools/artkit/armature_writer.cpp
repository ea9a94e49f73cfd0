/*
 * Turns armature descriptions into one JSON file. Small helpers build the objects for bones and
 * keys, and the writer nests them as armatures, then movements, then a track of keys per bone
 * name. Optional values are left out when they equal a fixed default, so whatever reads the file
 * has to assume the same defaults.
 */
#include "tools/artkit/armature_writer.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace artkit {
namespace {

using nlohmann::json;

json boneJson(const BoneDef& b) {
    json out{{"name", b.name}, {"z", b.z}, {"anchor", {b.anchorX, b.anchorY}}};
    if (!b.parent.empty()) {
        out["parent"] = b.parent;
    }
    out["displays"] = b.displays;
    if (b.display != 0) {
        out["display"] = b.display;
    }
    // The values tested here repeat the defaults in BoneDef; change both together, or a bone set
    // to the old default would lose that value in the file.
    if (b.x != 0)
        out["x"] = b.x;
    if (b.y != 0)
        out["y"] = b.y;
    if (b.rotation != 0)
        out["rotation"] = b.rotation;
    if (b.scaleX != 1)
        out["scaleX"] = b.scaleX;
    if (b.scaleY != 1)
        out["scaleY"] = b.scaleY;
    return out;
}

json keyJson(const KeyDef& k) {
    json out{{"frame", k.frame}};
    if (k.x != 0)
        out["x"] = k.x;
    if (k.y != 0)
        out["y"] = k.y;
    if (k.rotation != 0)
        out["rotation"] = k.rotation;
    if (k.scaleX != 1)
        out["scaleX"] = k.scaleX;
    if (k.scaleY != 1)
        out["scaleY"] = k.scaleY;
    if (k.opacity != 255)
        out["opacity"] = k.opacity;
    // 0 and -1 are real choices and get written; only -2 leaves the entry out.
    if (k.display != -2)
        out["display"] = k.display;
    // KeyDef starts with sineInOut, not linear, so an untouched key does write its easing.
    if (k.easing != "linear")
        out["easing"] = k.easing;
    return out;
}

}  // namespace

bool writeArmatureFile(const std::string& outDir, const std::string& assetName, const ArmatureFileDef& def) {
    // The explicit empty array makes a file without armatures hold [] and not null.
    json file{{"sheets", def.sheets}, {"armatures", json::array()}};
    for (const ArmatureDef& a : def.armatures) {
        json armature{
            {"name", a.name}, {"blend", a.blend}, {"bones", json::array()}, {"movements", json::array()}};
        for (const BoneDef& b : a.bones) {
            armature["bones"].push_back(boneJson(b));
        }
        for (const MovementDef& m : a.movements) {
            json movement{
                {"name", m.name}, {"length", m.length}, {"loop", m.loop}, {"bones", json::object()}};
            if (m.blend >= 0) {
                movement["blend"] = m.blend;
            }
            for (const auto& [bone, keys] : m.bones) {
                json track = json::array();
                for (const KeyDef& k : keys) {
                    track.push_back(keyJson(k));
                }
                movement["bones"][bone] = track;
            }
            armature["movements"].push_back(movement);
        }
        file["armatures"].push_back(armature);
    }
    const std::filesystem::path path = std::filesystem::path(outDir) / assetName;
    // A failure here is not reported at once: the file then cannot be opened, and the stream test
    // after writing catches that.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // One line: the files are read by the game, not by people, and stay small.
    out << file.dump() << '\n';
    if (!out) {
        std::fprintf(stderr, "art: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace artkit
