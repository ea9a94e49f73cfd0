#include "tools/art/heroine_figure.h"

#include "tools/art/heroine_build.h"
#include "tools/art/heroine_rig.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace art::heroine {
namespace {

// A bone's offset from its rest at one frame of a movement, as the armature
// player applies it: added position and turn, multiplied scale, and the
// picture shown (-2: the bone's own).
struct Offset {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 255;
    int display = -2;
};

// The track held at `frame`: the earlier key's picture, values eased
// linearly to the next key (stills pick frames where a pose is reached, so
// the curve between keys does not matter).
Offset sample(const std::vector<KeyDef>& keys, int frame) {
    Offset o;
    if (keys.empty()) {
        return o;
    }
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame) {
        ++i;
    }
    const KeyDef& a = keys[i];
    const KeyDef& b = i + 1 < keys.size() && frame > a.frame ? keys[i + 1] : a;
    const double t =
        b.frame > a.frame ? std::clamp(double(frame - a.frame) / (b.frame - a.frame), 0.0, 1.0) : 0.0;
    auto mix = [t](double u, double v) { return u + (v - u) * t; };
    o.x = mix(a.x, b.x);
    o.y = mix(a.y, b.y);
    o.rotation = mix(a.rotation, b.rotation);
    o.scaleX = mix(a.scaleX, b.scaleX);
    o.scaleY = mix(a.scaleY, b.scaleY);
    o.opacity = mix(a.opacity, b.opacity);
    o.display = a.display;
    return o;
}

std::map<std::string, Offset> offsetsOf(int costume, const Still& still) {
    std::map<std::string, Offset> offsets;
    if (still.movement.empty()) {
        return offsets;
    }
    for (const MovementDef& m : movementsOf(costume)) {
        if (m.name == still.movement) {
            for (const auto& [bone, keys] : m.bones) {
                offsets[bone] = sample(keys, std::clamp(still.frame, 0, m.length));
            }
        }
    }
    return offsets;
}

}  // namespace

void paintFigure(cairo_t* cr, int costume, const Still& still) {
    const std::vector<RigBone> rig = rigOf(costume);
    const std::map<std::string, Offset> offsets = offsetsOf(costume, still);
    const std::map<std::string, int> faces = {{"eyes", still.eyes},   {"mouth", still.mouth},
                                              {"blush", still.blush}, {"brows", still.brows},
                                              {"fx", still.fx},       {"prop", still.prop}};
    struct Placed {
        const RigBone* bone;
        cairo_matrix_t world;
        int display;
        double opacity;
    };
    std::map<std::string, std::pair<cairo_matrix_t, Pt>> worlds;
    std::vector<Placed> placed;
    for (const RigBone& b : rig) {
        if (!b.inArmature) {
            continue;
        }
        Offset o;
        if (const auto it = offsets.find(b.name); it != offsets.end()) {
            o = it->second;
        }
        if (b.name == "root" && still.grounded) {
            o.x = 0;
            o.y = 0;
        }
        // The bone's local frame: its pivot relative to its parent's, then its
        // turn (clockwise degrees in a y-up space turn by a negative angle).
        Pt parentPivot{0, 0};
        cairo_matrix_t parent;
        cairo_matrix_init_identity(&parent);
        if (const auto it = worlds.find(b.parent); !b.parent.empty() && it != worlds.end()) {
            parent = it->second.first;
            parentPivot = it->second.second;
        }
        cairo_matrix_t local;
        cairo_matrix_init_translate(&local, b.pivot.x - parentPivot.x + o.x, b.pivot.y - parentPivot.y + o.y);
        cairo_matrix_rotate(&local, -(b.rotation + o.rotation) * M_PI / 180.0);
        cairo_matrix_scale(&local, o.scaleX, o.scaleY);
        cairo_matrix_t world;
        cairo_matrix_multiply(&world, &local, &parent);
        worlds[b.name] = {world, b.pivot};

        int display = o.display == -2 ? b.display : o.display;
        if (const auto it = faces.find(b.name); it != faces.end() && it->second != -2) {
            display = it->second;
        }
        if (b.name == "shadow" && !still.shadow) {
            display = -1;
        }
        if (display >= 0 && display < static_cast<int>(b.displays.size()) && o.opacity > 0) {
            placed.push_back({&b, world, display, o.opacity / 255.0});
        }
    }
    // Deeper z first; equal z keeps the rig's order, as the armature does.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.bone->z < b.bone->z; });
    for (const Placed& p : placed) {
        cairo_save(cr);
        cairo_transform(cr, &p.world);
        cairo_translate(cr, -p.bone->pivot.x, -p.bone->pivot.y);
        // Each part on a layer of its own: some parts shade themselves over
        // everything drawn before them, which must stay inside the part.
        cairo_push_group(cr);
        cairo_new_path(cr);
        p.bone->displays[static_cast<std::size_t>(p.display)].draw(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, p.opacity);
        cairo_restore(cr);
    }
}

Box figureBounds(int costume, const Still& still) {
    // Painted at one pixel a unit on a scratch picture with room for any pose.
    constexpr double kLeft = -320;
    constexpr double kTop = 480;
    artkit::Canvas scratch(640, 560);
    cairo_t* cr = scratch.cr();
    cairo_save(cr);
    cairo_translate(cr, -kLeft, kTop);
    cairo_scale(cr, 1, -1);
    paintFigure(cr, costume, still);
    cairo_restore(cr);
    return inkedBox(scratch, kLeft, kTop);
}

void paintHeroine(artkit::Canvas& c, double cx, double footY, double height, int costume, const Still& still,
                  bool faceRight) {
    cairo_t* cr = c.cr();
    const double scale = height / kFigureHeight;
    cairo_save(cr);
    cairo_translate(cr, cx, footY);
    cairo_scale(cr, faceRight ? -scale : scale, -scale);
    paintFigure(cr, costume, still);
    cairo_restore(cr);
}

void paintHeroine(artkit::Canvas& c, int costume, const Placement& at) {
    paintHeroine(c, at.cx, at.footY, at.height, costume, at.still, at.faceRight);
}

Placement bustAt(double cx, double cy, double headSize, const Still& still, bool faceRight) {
    // Her face is about 100 units across, its middle at kHeadCentre.
    constexpr double kHeadWidth = 100;
    const double scale = headSize / kHeadWidth;
    Placement at;
    at.cx = cx - (faceRight ? -kHeadCentre.x : kHeadCentre.x) * scale;
    at.footY = cy + kHeadCentre.y * scale;
    at.height = kFigureHeight * scale;
    at.still = still;
    at.still.shadow = false;
    at.faceRight = faceRight;
    return at;
}

}  // namespace art::heroine
