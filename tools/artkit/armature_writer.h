#pragma once

#include <map>
#include <string>
#include <vector>

namespace artkit {

// Plain descriptions of an armature file (docs/formats/armature.md), written
// out as JSON. Unset values are left out of the file so it stays readable.
struct BoneSpec {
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

struct KeySpec {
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

struct MovementSpec {
    std::string name;
    int length = 60;
    bool loop = true;
    int blend = -1;  // -1: the armature's
    std::map<std::string, std::vector<KeySpec>> bones;
};

struct ArmatureSpec {
    std::string name;
    int blend = 1;
    std::vector<BoneSpec> bones;
    std::vector<MovementSpec> movements;
};

struct ArmatureFileSpec {
    std::vector<std::string> sheets;
    std::vector<ArmatureSpec> armatures;
};

// Writes `spec` to outDir/assetName ("panels/animation/Arrow.ExportJson").
bool writeArmatureFile(const std::string& outDir, const std::string& assetName, const ArmatureFileSpec& spec);

}  // namespace artkit
