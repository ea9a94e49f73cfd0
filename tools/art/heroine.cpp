// The heroine: her 14 looks as bone pictures (panels/princess00..13.plist),
// the face, effect and prop pictures every look shares
// (panels/princess_face.plist), and one armature per look
// (panels/animation/Chara00..13.ExportJson, armatures "Chara00".."Chara13").

#include "tools/art/generators.h"
#include "tools/art/heroine_build.h"
#include "tools/art/heroine_look.h"

#include "tools/artkit/art_context.h"

#include <cmath>
#include <cstdio>

namespace art {
namespace {

// Hundredths are plenty for units and degrees, and keep the files small.
double tidy(double v) {
    const double r = std::round(v * 100) / 100;
    return r == 0 ? 0 : r;
}

void tidyUp(heroine::ArmatureDef& a) {
    for (heroine::BoneDef& b : a.bones) {
        for (double* v : {&b.x, &b.y, &b.rotation, &b.scaleX, &b.scaleY}) {
            *v = tidy(*v);
        }
        b.anchorX = std::round(b.anchorX * 10000) / 10000;
        b.anchorY = std::round(b.anchorY * 10000) / 10000;
    }
    for (heroine::MovementDef& m : a.movements) {
        for (auto& [bone, keys] : m.bones) {
            for (heroine::KeyDef& k : keys) {
                for (double* v : {&k.x, &k.y, &k.rotation, &k.scaleX, &k.scaleY, &k.opacity}) {
                    *v = tidy(*v);
                }
            }
        }
    }
}

}  // namespace

void drawHeroine(artkit::ArtContext& ctx) {
    using namespace heroine;
    const ArtMap shared = drawSharedFrames(ctx.sheets());
    for (int costume = 0; costume < kLookCount; ++costume) {
        const ArtMap look = drawLookFrames(ctx.sheets(), costume);
        char name[16];
        std::snprintf(name, sizeof name, "Chara%02d", costume);
        ArmatureDef armature;
        armature.name = name;
        // A few frames of blending smooth the change from one movement to the next.
        armature.blend = 4;
        armature.bones = bonesOf(costume, shared, look);
        armature.movements = movementsOf(costume);
        tidyUp(armature);
        ArmatureFileDef file;
        file.sheets = {kFaceSheet, lookSheet(costume)};
        file.armatures.push_back(std::move(armature));
        ctx.armature(std::string("panels/animation/") + name + ".ExportJson", file);
    }
}

}  // namespace art
