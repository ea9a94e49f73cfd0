#pragma once

#include <map>
#include <string>
#include <vector>

namespace artkit {

// Plain descriptions of an armature file (docs/formats/armature.md), written
// out as JSON. Unset values are left out of the file so it stays readable.
struct BoneDef {
    std::string name;
    std::string parent;  // empty: a root bone
    std::vector<std::string> displays;
    int display = 0;
    int z = 0;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double anchorX = 0.5;
    double anchorY = 0.5;
};

struct KeyDef {
    int frame = 0;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 255;
    int display = -2;  // -2: keep the bone's; -1: nothing
    std::string easing = "sineInOut";
};

struct MovementDef {
    std::string name;
    int length = 60;
    bool loop = true;
    int blend = -1;  // -1: the armature's
    std::map<std::string, std::vector<KeyDef>> bones;
};

struct ArmatureDef {
    std::string name;
    int blend = 1;
    std::vector<BoneDef> bones;
    std::vector<MovementDef> movements;
};

struct ArmatureFileDef {
    std::vector<std::string> sheets;
    std::vector<ArmatureDef> armatures;
};

// Writes `def` to outDir/assetName ("panels/animation/Arrow.ExportJson").
bool writeArmatureFile(const std::string& outDir, const std::string& assetName, const ArmatureFileDef& def);

}  // namespace artkit
