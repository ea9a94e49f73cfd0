/*
 * Builds the figure's skeleton and its artwork from one table. rigOf lists a costume's bones with
 * their pivots, layers, rest turns and drawing functions. drawSharedFrames runs the drawings
 * common to all costumes, drawLookFrames those of one costume, and both pass bones to cutBone,
 * which fills a sheet and records frame names and an anchor. bonesOf then joins the same table
 * with the two art maps by bone name, so it needs the results of both.
 */
#include "tools/art/heroine_build.h"
#include "tools/art/heroine_parts.h"

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace art::heroine {
namespace {

// Draws each display of one bone, cuts them all to the box they share (so the
// bone's one anchor fits every picture) and adds them to `sheet`.
BoneArt cutBone(artkit::SheetSet& sheets, const std::string& sheet, Board& board, Pt pivot,
                const std::vector<PartDrawing>& displays) {
    struct Piece {
        const PartDrawing* display;
        Box box;
        artkit::Canvas canvas;
    };
    std::vector<Piece> pieces;
    Box all;
    for (const PartDrawing& d : displays) {
        board.clear();
        d.draw(board.cr());
        const Box inked = board.inked();
        // A drawing that leaves no ink gets no frame and no place in the list, so the displays
        // after it move down by one.
        if (inked.empty()) {
            continue;
        }
        const Box box = cutBox(inked);
        // cut() rounds the box itself, so it takes `inked`, and its picture comes out exactly as
        // large as `box`.
        pieces.push_back({&d, box, board.cut(inked)});
        all = all.united(box);
    }
    BoneArt art;
    if (pieces.empty()) {
        return art;
    }
    const int w = static_cast<int>(all.x1 - all.x0);
    const int h = static_cast<int>(all.y1 - all.y0);
    for (Piece& p : pieces) {
        artkit::Canvas shared(w, h);
        // Offsets run from the shared top-left corner: with all = {-20, 0, 20, 50} and a piece box
        // {-10, 5, 10, 40}, the piece goes 10 right and 10 down.
        shared.paint(p.canvas, p.box.x0 - all.x0, all.y1 - p.box.y1);
        sheets.add(sheet, p.display->frame, std::move(shared));
        art.displays.push_back(p.display->frame);
    }
    // The anchor is a fraction of the shared box, y counted from the bottom: pivot (-21, 170) in
    // {-31, 130, -11, 180} gives (0.5, 0.8). It falls outside 0 to 1 when the pivot lies off the
    // box.
    art.anchorX = (pivot.x - all.x0) / (all.x1 - all.x0);
    art.anchorY = (pivot.y - all.y0) / (all.y1 - all.y0);
    return art;
}

std::string faceFrame(const char* part, const char* name) {
    return std::string("princess_face_") + part + "_" + name + ".png";
}

// Costume 3 with part "body" gives "princess03_body.png".
std::string lookFrame(int costume, const char* part) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "princess%02d_%s.png", costume, part);
    return buf;
}

}  // namespace

std::string lookSheet(int costume) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "panels/princess%02d.plist", costume);
    return buf;
}

// Parents are added before their children, because bonesOf looks up a parent's pivot while walking
// this list. The hair drawings hold the Look by reference and run after this returns, so it has to
// outlive the rig.
std::vector<RigBone> rigOf(int costume) {
    const Look& l = lookOf(costume);
    std::vector<RigBone> rig;
    // The returned reference points into the vector, and the next add may move its storage, so
    // finish one bone before adding another.
    auto add = [&](const char* name, const char* parent, Pt pivot, int z) -> RigBone& {
        RigBone b;
        b.name = name;
        b.parent = parent;
        b.pivot = pivot;
        b.z = z;
        rig.push_back(std::move(b));
        return rig.back();
    };
    auto one = [&](RigBone& b, const char* part, std::function<void(cairo_t*)> draw) {
        b.displays.push_back({lookFrame(costume, part), std::move(draw)});
    };
    // A family of face pictures drawn by one function with the picture's index.
    auto family = [](RigBone& b, const char* part, std::vector<const char*> names,
                     void (*draw)(cairo_t*, int)) {
        // A name's place in the list is the index passed to `draw`, so the order must follow the
        // matching enum in heroine_rig.h: "bouquet" is fourth, index 3, which is kPropBouquet.
        b.shared = true;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int index = static_cast<int>(i);
            b.displays.push_back(
                {faceFrame(part, names[i]), [draw, index](cairo_t* cr) { draw(cr, index); }});
        }
    };
    const ArmRest back = armRest(costume, false);
    const ArmRest front = armRest(costume, true);

    RigBone& shadow = add("shadow", "", {0, 5}, 0);
    shadow.shared = true;
    shadow.displays.push_back({"princess_face_shadow.png", drawShadow});
    // A joint with no picture; drawLookFrames passes over it because it has no displays.
    add("root", "", kRootPivot, 0);
    RigBone& body = add("body", "root", kBodyPivot, 7);
    body.rotation = l.plain ? -3 : 0;
    one(body, "body", [costume](cairo_t* cr) { drawTorso(cr, costume); });
    one(add("leg_back", "root", kLegBackPivot, 4), "leg_back",
        [costume](cairo_t* cr) { drawLeg(cr, costume, true); });
    one(add("leg_front", "root", kLegFrontPivot, 5), "leg",
        [costume](cairo_t* cr) { drawLeg(cr, costume, false); });
    one(add("skirt", "body", kWaistPivot, 6), "skirt", [costume](cairo_t* cr) { drawSkirt(cr, costume); });
    RigBone& backUpper = add("arm_back_upper", "body", kShoulderBack, 8);
    backUpper.rotation = back.upper;
    one(backUpper, "arm_back_upper", [costume](cairo_t* cr) { drawArm(cr, costume, ArmPart::Upper, true); });
    // Layer 11 lays the far forearm over the body (7), a chest tail (9) and the face (10), while
    // its upper arm at 8 stays under the last two.
    RigBone& backFore = add("arm_back_fore", "arm_back_upper", kElbowBack, 11);
    backFore.rotation = back.fore;
    one(backFore, "arm_back_fore", [costume](cairo_t* cr) { drawArm(cr, costume, ArmPart::Fore, true); });
    RigBone& frontUpper = add("arm_front_upper", "body", kShoulderFront, 16);
    frontUpper.rotation = front.upper;
    one(frontUpper, "arm_upper", [costume](cairo_t* cr) { drawArm(cr, costume, ArmPart::Upper, false); });
    RigBone& frontFore = add("arm_front_fore", "arm_front_upper", kElbowFront, 16);
    frontFore.rotation = front.fore;
    one(frontFore, "arm_fore", [costume](cairo_t* cr) { drawArm(cr, costume, ArmPart::Fore, false); });
    // A second display on the same bone; cut to one box with the first, it can replace it without
    // shifting the elbow.
    one(frontFore, "arm_peace", [costume](cairo_t* cr) { drawArm(cr, costume, ArmPart::ForePeace, false); });
    RigBone& prop = add("prop", "arm_front_fore", kHandFront, 18);
    // At rest only looks with a bouquet show a prop. The turn set below cancels the two arm turns
    // the bone inherits: rests of 20 and 15 give -35.
    prop.display = l.bouquet ? kPropBouquet : -1;
    // Props stay level whatever the arm's rest turn.
    prop.rotation = -(front.upper + front.fore);
    family(prop, "prop", {"game", "sweets", "plush", "bouquet"}, drawProp);
    RigBone& head = add("head", "body", kNeckPivot, 10);
    head.rotation = l.plain ? -5 : 0;
    head.shared = true;
    head.displays.push_back({"princess_face_skin.png", drawFaceSkin});
    one(add("hair_back", "head", kHeadCentre, 1), "hair_back", [&l](cairo_t* cr) { drawHairBack(cr, l); });
    one(add("tail_back", "head", tailPivot(l, false), 2), "tail_back",
        [&l](cairo_t* cr) { drawTail(cr, l, false); });
    // Layer 9 is over the body (7) and under the head (10); layer 2 is behind both.
    one(add("tail_front", "head", tailPivot(l, true), tailOverBody(l) ? 9 : 2), "tail_front",
        [&l](cairo_t* cr) { drawTail(cr, l, true); });
    RigBone& blush = add("blush", "head", {-4, 209}, 11);
    blush.display = l.restBlush;
    family(blush, "blush", {"soft", "strong", "faint"}, drawBlush);
    family(add("eyes", "head", kEyesCentre, 12), "eye",
           {"open", "blink", "happy", "surprised", "sad", "angry", "wink", "sparkle", "teary", "sleepy",
            "shut", "look_up", "heart", "look_down"},
           drawEyes);
    RigBone& mouth = add("mouth", "head", kMouthCentre, 12);
    mouth.display = l.restMouth;
    family(mouth, "mouth",
           {"smile", "open", "o", "frown", "wavy", "pout", "cat", "yawn", "flat", "laugh", "munch", "kiss"},
           drawMouth);
    // Every look's face sheet holds the glasses; only looks that wear them have the bone.
    RigBone& glasses = add("glasses", "head", kEyesCentre, 13);
    glasses.shared = true;
    // drawSharedFrames does not look at this flag, so the frame is drawn even if costume 0 has no
    // glasses; bonesOf is where the bone is left out.
    glasses.inArmature = l.glasses;
    glasses.displays.push_back({"princess_face_glasses.png", drawGlasses});
    one(add("hair_front", "head", kHeadCentre, 14), "hair_front",
        [&l](cairo_t* cr) { drawHairFront(cr, l); });
    RigBone& brows = add("brows", "head", {-4, 242}, 15);
    brows.display = -1;
    family(brows, "brow", {"raised", "worried", "angry"}, drawBrows);
    RigBone& fx = add("fx", "head", kHeadCentre, 19);
    fx.display = -1;
    family(fx, "fx",
           {"sweat", "anger", "hearts", "sparkles", "exclaim", "question", "notes", "zzz", "gloom", "tears",
            "yawn_tear", "big_heart", "steam", "shine"},
           drawFx);
    return rig;
}

ArtMap drawSharedFrames(artkit::SheetSet& sheets) {
    Board board;
    ArtMap art;
    // Costume 0 stands in for all of them, so a shared bone's pivot and drawings must not depend
    // on the costume: its one anchor serves every look.
    for (const RigBone& b : rigOf(0)) {
        if (b.shared) {
            art[b.name] = cutBone(sheets, kFaceSheet, board, b.pivot, b.displays);
        }
    }
    return art;
}

ArtMap drawLookFrames(artkit::SheetSet& sheets, int costume) {
    Board board;
    ArtMap art;
    const std::string sheet = lookSheet(costume);
    sheets.declare(sheet);
    for (const RigBone& b : rigOf(costume)) {
        // A bone whose drawings all come out blank still gets an entry, with an empty display list
        // that bonesOf handles.
        if (!b.shared && !b.displays.empty()) {
            art[b.name] = cutBone(sheets, sheet, board, b.pivot, b.displays);
        }
    }
    return art;
}

std::vector<BoneDef> bonesOf(int costume, const ArtMap& shared, const ArtMap& look) {
    const std::vector<RigBone> rig = rigOf(costume);
    std::map<std::string, Pt> pivots;
    std::vector<BoneDef> bones;
    for (const RigBone& r : rig) {
        pivots[r.name] = r.pivot;
        if (!r.inArmature) {
            continue;
        }
        // Offsets are taken between unturned pivots: arm_back_fore at (21, 138) under a parent at
        // (21, 170) gives (0, -32), and rest turns are passed on separately. at() throws if the
        // parent has not been listed yet.
        const Pt parentPivot = r.parent.empty() ? Pt{0, 0} : pivots.at(r.parent);
        BoneDef b;
        b.name = r.name;
        b.parent = r.parent;
        b.z = r.z;
        b.x = r.pivot.x - parentPivot.x;
        b.y = r.pivot.y - parentPivot.y;
        b.rotation = r.rotation;
        b.display = r.display;
        const ArtMap& from = r.shared ? shared : look;
        // A bone without art, such as root, keeps the display list and anchors that BoneDef starts
        // with.
        if (const auto it = from.find(r.name); it != from.end()) {
            b.displays = it->second.displays;
            b.anchorX = it->second.anchorX;
            b.anchorY = it->second.anchorY;
        }
        if (b.displays.empty()) {
            b.display = 0;  // nothing to show: the writer leaves it out
        }
        bones.push_back(b);
    }
    return bones;
}

}  // namespace art::heroine
