#pragma once

#include "engine/action/easing.h"
#include "engine/core/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The transform of one bone relative to its parent bone (or to the armature
// for a root bone): design units, degrees clockwise, scale factors.
struct BoneTransform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    friend bool operator==(const BoneTransform&, const BoneTransform&) = default;
};

// One bone of an armature as the file describes it.
struct BoneData {
    static constexpr int kNoParent = -1;
    static constexpr int kHidden = -1;

    std::string name;
    // Index into ArmatureData::bones; a parent always comes before its children.
    int parent = kNoParent;
    // Frame names (a sheet frame or a whole image) the bone can show.
    std::vector<std::string> displays;
    // Index into `displays` shown at rest, or kHidden.
    int display = 0;
    // Drawing order among the armature's bones (higher draws later).
    int zOrder = 0;
    // The point of the picture that sits on the bone's origin (0,0 bottom left).
    Vec2 anchor{0.5f, 0.5f};
    BoneTransform rest;
};

// A pose of one bone at a frame of a movement. Position and rotation are
// added to the bone's rest transform and scale multiplies it, so the default
// key frame is the rest pose.
struct KeyFrame {
    int frame = 0;
    BoneTransform offset;
    // 0..255, the bone's own opacity (the armature's multiplies it).
    float opacity = 255;
    // Index into the bone's displays, or BoneData::kHidden.
    int display = 0;
    // The curve from this key frame to the next one.
    Easing easing = Easing::Linear;
};

// The key frames of one bone in one movement, in increasing frame order.
struct BoneTrack {
    int bone = 0;
    std::vector<KeyFrame> frames;
};

// A named animation of an armature. Frames are 1/60 s.
struct MovementData {
    std::string name;
    // Frames from the start to the end (at least 1). A looping movement wraps
    // from `length` back to 0; a key frame at `length` gives a smooth wrap.
    int length = 1;
    bool loop = false;
    // Frames to blend from the current pose when played with the default blend.
    int blend = 0;
    // Bones without a track keep their rest pose.
    std::vector<BoneTrack> tracks;
};

// Everything one armature of a file holds. Immutable once loaded; armatures
// made from it share it.
struct ArmatureData {
    std::string name;
    // The asset name of the file it came from (for log lines).
    std::string file;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    // Index of the bone or movement of that name, or -1.
    int boneIndex(std::string_view boneName) const;
    int movementIndex(std::string_view movementName) const;
};

// One ".ExportJson" file: the sheets its frames come from and its armatures.
struct ArmatureFileData {
    std::vector<std::string> sheets;
    std::vector<ArmatureData> armatures;
};

}  // namespace engine
