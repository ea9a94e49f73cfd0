#pragma once

// Turning the heroine's drawings into sprite frames and armature bones, and
// her movements.

#include "tools/art/heroine_paint.h"
#include "tools/artkit/armature_writer.h"
#include "tools/artkit/sheet_set.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace art::heroine {

// The art kit's armature descriptions, under shorter names.
using BoneDef = artkit::BoneDef;
using KeyDef = artkit::KeyDef;
using MovementDef = artkit::MovementDef;
using ArmatureDef = artkit::ArmatureDef;
using ArmatureFileDef = artkit::ArmatureFileDef;

inline constexpr const char* kFaceSheet = "panels/princess_face.plist";
std::string lookSheet(int costume);  // "panels/princess07.plist"

// One picture a bone can show: its frame name and the drawing it is cut
// from (in figure coordinates, on a cleared Board or any context whose
// transform maps figure coordinates to its pixels).
struct PartDrawing {
    std::string frame;
    std::function<void(cairo_t*)> draw;
};

// One bone of her rig as the armature and the still pictures both build it:
// where it hangs, how it rests and what it can show.
struct RigBone {
    std::string name;
    std::string parent;  // empty: a root bone
    Pt pivot;            // in figure coordinates
    int z = 0;
    double rotation = 0;     // rest turn, degrees clockwise
    int display = 0;         // rest picture; -1 shows nothing
    bool shared = false;     // its pictures are on kFaceSheet rather than the look's sheet
    bool inArmature = true;  // false: drawn for the face sheet only (glasses of a look without them)
    std::vector<PartDrawing> displays;
};

// The rig of look `costume` (0..13), parents first.
std::vector<RigBone> rigOf(int costume);

// The pictures of one bone and where its pivot sits in them (fractions, y up).
struct BoneArt {
    std::vector<std::string> displays;
    double anchorX = 0.5;
    double anchorY = 0.5;
};
using ArtMap = std::map<std::string, BoneArt>;

// The pictures every look shares (face, effects, props, shadow), added to
// kFaceSheet.
ArtMap drawSharedFrames(artkit::SheetSet& sheets);
// The pictures of one look, added to its own sheet.
ArtMap drawLookFrames(artkit::SheetSet& sheets, int costume);

// The bones of "Chara%02d", parents first.
std::vector<BoneDef> bonesOf(int costume, const ArtMap& shared, const ArtMap& look);
// The arms' rest turns (degrees clockwise) of a look.
struct ArmRest {
    double upper = 0;
    double fore = 0;
};
ArmRest armRest(int costume, bool front);
// Every movement the game plays on her.
std::vector<MovementDef> movementsOf(int costume);

}  // namespace art::heroine
