#include "tools/art/heroine_build.h"
#include "tools/art/heroine_parts.h"

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <utility>

namespace art::heroine {
namespace {

using Draw = std::function<void(cairo_t*)>;

struct Display {
    std::string frame;
    Draw draw;
};

// Draws each display of one bone, cuts them all to the box they share (so the
// bone's one anchor fits every picture) and adds them to `sheet`.
BoneArt cutBone(artkit::SheetSet& sheets, const std::string& sheet, Board& board, Pt pivot,
                const std::vector<Display>& displays) {
    struct Piece {
        const Display* display;
        Box box;
        artkit::Canvas canvas;
    };
    std::vector<Piece> pieces;
    Box all;
    for (const Display& d : displays) {
        board.clear();
        d.draw(board.cr());
        const Box inked = board.inked();
        if (inked.empty()) {
            continue;
        }
        const Box box = cutBox(inked);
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
        shared.paint(p.canvas, p.box.x0 - all.x0, all.y1 - p.box.y1);
        sheets.add(sheet, p.display->frame, std::move(shared));
        art.displays.push_back(p.display->frame);
    }
    art.anchorX = (pivot.x - all.x0) / (all.x1 - all.x0);
    art.anchorY = (pivot.y - all.y0) / (all.y1 - all.y0);
    return art;
}

std::string faceFrame(const char* part, const char* name) {
    return std::string("princess_face_") + part + "_" + name + ".png";
}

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

ArtMap drawSharedFrames(artkit::SheetSet& sheets) {
    Board board;
    ArtMap art;
    const std::string sheet = kFaceSheet;
    art["shadow"] = cutBone(sheets, sheet, board, {0, 5}, {{"princess_face_shadow.png", drawShadow}});
    art["head"] = cutBone(sheets, sheet, board, kNeckPivot, {{"princess_face_skin.png", drawFaceSkin}});
    art["glasses"] = cutBone(sheets, sheet, board, kEyesCentre, {{"princess_face_glasses.png", drawGlasses}});

    auto family = [&](const char* bone, const char* part, Pt pivot, std::vector<const char*> names,
                      void (*draw)(cairo_t*, int)) {
        std::vector<Display> displays;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int index = static_cast<int>(i);
            displays.push_back({faceFrame(part, names[i]), [draw, index](cairo_t* cr) { draw(cr, index); }});
        }
        art[bone] = cutBone(sheets, sheet, board, pivot, displays);
    };
    family("eyes", "eye", kEyesCentre,
           {"open", "blink", "happy", "surprised", "sad", "angry", "wink", "sparkle", "teary", "sleepy",
            "shut", "look_up", "heart", "look_down"},
           drawEyes);
    family("brows", "brow", {-4, 242}, {"raised", "worried", "angry"}, drawBrows);
    family("mouth", "mouth", kMouthCentre,
           {"smile", "open", "o", "frown", "wavy", "pout", "cat", "yawn", "flat", "laugh", "munch", "kiss"},
           drawMouth);
    family("blush", "blush", {-4, 209}, {"soft", "strong", "faint"}, drawBlush);
    family("fx", "fx", kHeadCentre,
           {"sweat", "anger", "hearts", "sparkles", "exclaim", "question", "notes", "zzz", "gloom", "tears",
            "yawn_tear", "big_heart", "steam", "shine"},
           drawFx);
    family("prop", "prop", kHandFront, {"game", "sweets", "plush", "bouquet"}, drawProp);
    return art;
}

ArtMap drawLookFrames(artkit::SheetSet& sheets, int costume) {
    const Look& look = lookOf(costume);
    Board board;
    ArtMap art;
    const std::string sheet = lookSheet(costume);
    sheets.declare(sheet);
    auto one = [&](const char* bone, const char* part, Pt pivot, Draw draw) {
        art[bone] = cutBone(sheets, sheet, board, pivot, {{lookFrame(costume, part), std::move(draw)}});
    };
    one("hair_back", "hair_back", kHeadCentre, [&](cairo_t* cr) { drawHairBack(cr, look); });
    one("tail_back", "tail_back", tailPivot(look, false), [&](cairo_t* cr) { drawTail(cr, look, false); });
    one("tail_front", "tail_front", tailPivot(look, true), [&](cairo_t* cr) { drawTail(cr, look, true); });
    one("hair_front", "hair_front", kHeadCentre, [&](cairo_t* cr) { drawHairFront(cr, look); });
    one("body", "body", kBodyPivot, [&](cairo_t* cr) { drawTorso(cr, costume); });
    one("skirt", "skirt", kWaistPivot, [&](cairo_t* cr) { drawSkirt(cr, costume); });
    one("arm_front_upper", "arm_upper", kShoulderFront,
        [&](cairo_t* cr) { drawArm(cr, costume, ArmPart::Upper, false); });
    art["arm_front_fore"] = cutBone(
        sheets, sheet, board, kElbowFront,
        {{lookFrame(costume, "arm_fore"), [&](cairo_t* cr) { drawArm(cr, costume, ArmPart::Fore, false); }},
         {lookFrame(costume, "arm_peace"),
          [&](cairo_t* cr) { drawArm(cr, costume, ArmPart::ForePeace, false); }}});
    one("arm_back_upper", "arm_back_upper", kShoulderBack,
        [&](cairo_t* cr) { drawArm(cr, costume, ArmPart::Upper, true); });
    one("arm_back_fore", "arm_back_fore", kElbowBack,
        [&](cairo_t* cr) { drawArm(cr, costume, ArmPart::Fore, true); });
    one("leg_front", "leg", kLegFrontPivot, [&](cairo_t* cr) { drawLeg(cr, costume, false); });
    one("leg_back", "leg_back", kLegBackPivot, [&](cairo_t* cr) { drawLeg(cr, costume, true); });
    return art;
}

std::vector<BoneDef> bonesOf(int costume, const ArtMap& shared, const ArtMap& look) {
    const Look& l = lookOf(costume);
    std::vector<BoneDef> bones;
    auto art = [&](const std::string& name) -> const BoneArt* {
        if (const auto it = look.find(name); it != look.end()) {
            return &it->second;
        }
        if (const auto it = shared.find(name); it != shared.end()) {
            return &it->second;
        }
        return nullptr;
    };
    auto add = [&](const std::string& name, const std::string& parent, Pt pivot, Pt parentPivot, int z) {
        BoneDef b;
        b.name = name;
        b.parent = parent;
        b.z = z;
        b.x = pivot.x - parentPivot.x;
        b.y = pivot.y - parentPivot.y;
        if (const BoneArt* a = art(name)) {
            b.displays = a->displays;
            b.anchorX = a->anchorX;
            b.anchorY = a->anchorY;
        }
        bones.push_back(b);
        return &bones.back();
    };
    const Pt origin{0, 0};
    add("shadow", "", {0, 5}, origin, 0);
    add("root", "", kRootPivot, origin, 0);
    auto* body = add("body", "root", kBodyPivot, kRootPivot, 7);
    if (l.plain) {
        body->rotation = -3;
    }
    add("leg_back", "root", kLegBackPivot, kRootPivot, 4);
    add("leg_front", "root", kLegFrontPivot, kRootPivot, 5);
    add("skirt", "body", kWaistPivot, kBodyPivot, 6);
    const ArmRest back = armRest(costume, false);
    const ArmRest front = armRest(costume, true);
    add("arm_back_upper", "body", kShoulderBack, kBodyPivot, 8)->rotation = back.upper;
    add("arm_back_fore", "arm_back_upper", kElbowBack, kShoulderBack, 11)->rotation = back.fore;
    add("arm_front_upper", "body", kShoulderFront, kBodyPivot, 16)->rotation = front.upper;
    add("arm_front_fore", "arm_front_upper", kElbowFront, kShoulderFront, 16)->rotation = front.fore;
    auto* prop = add("prop", "arm_front_fore", kHandFront, kElbowFront, 18);
    prop->display = l.bouquet ? kPropBouquet : -1;
    prop->rotation = -(front.upper + front.fore);
    auto* head = add("head", "body", kNeckPivot, kBodyPivot, 10);
    if (l.plain) {
        head->rotation = -5;
    }
    add("hair_back", "head", kHeadCentre, kNeckPivot, 1);
    add("tail_back", "head", tailPivot(l, false), kNeckPivot, 2);
    add("tail_front", "head", tailPivot(l, true), kNeckPivot, tailOverBody(l) ? 9 : 2);
    add("blush", "head", {-4, 209}, kNeckPivot, 11)->display = l.restBlush;
    add("eyes", "head", kEyesCentre, kNeckPivot, 12);
    add("mouth", "head", kMouthCentre, kNeckPivot, 12)->display = l.restMouth;
    if (l.glasses) {
        add("glasses", "head", kEyesCentre, kNeckPivot, 13);
    }
    add("hair_front", "head", kHeadCentre, kNeckPivot, 14);
    add("brows", "head", {-4, 242}, kNeckPivot, 15)->display = -1;
    add("fx", "head", kHeadCentre, kNeckPivot, 19)->display = -1;
    for (BoneDef& b : bones) {
        if (b.displays.empty()) {
            b.display = 0;  // nothing to show: the writer leaves it out
        }
    }
    return bones;
}

}  // namespace art::heroine
