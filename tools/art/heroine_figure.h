#pragma once

// The heroine as a whole picture: every part of her rig painted where her
// armature would show it, from the same drawings her armature's pictures are
// cut from, so the gallery, the share cards, the stills and the closet show
// the very girl who walks in the rooms.

#include "tools/art/heroine_paint.h"
#include "tools/artkit/canvas.h"

#include <string>

typedef struct _cairo cairo_t;

namespace art::heroine {

// How a picture poses her: one of her own movements ("8", "item02_1", ...;
// empty for her rest pose) held at one frame, and face pictures that replace
// what the movement shows (-2 keeps it, -1 shows nothing; see heroine_rig.h
// for the numbers).
struct Still {
    std::string movement;
    int frame = 0;
    int eyes = -2;
    int mouth = -2;
    int blush = -2;
    int brows = -2;
    int fx = -2;
    int prop = -2;
    // Her shadow on the floor (pictures with a floor of their own leave it out).
    bool shadow = true;
    // Her feet stay on the floor even where the movement hops.
    bool grounded = true;
};

// Her height at rest from her soles to the top of her hair, in figure units.
inline constexpr double kFigureHeight = 300;

// Paints look `costume` (0..13) in figure coordinates (design units, y up,
// feet on y = 0, facing left) with `cr`'s current transform. An unknown
// movement paints her rest pose.
void paintFigure(cairo_t* cr, int costume, const Still& still = {});

// The box her inked pixels cover in figure coordinates in that pose.
Box figureBounds(int costume, const Still& still = {});

// Paints her on a canvas with her feet centred on (cx, footY), `height`
// pixels from her soles to the top of her hair, facing left, or right when
// `faceRight`.
void paintHeroine(artkit::Canvas& c, double cx, double footY, double height, int costume,
                  const Still& still = {}, bool faceRight = false);

// Where a picture shows her: feet centred on (cx, footY) in its pixels,
// `height` pixels from her soles to the top of her hair, posed by `still`.
struct Placement {
    double cx = 0;
    double footY = 0;
    double height = 0;
    Still still;
    bool faceRight = false;
};

void paintHeroine(artkit::Canvas& c, int costume, const Placement& at);

// The placement that shows her head and shoulders with the middle of her
// face at (cx, cy), her head `headSize` pixels across (the rest of her falls
// below, for the picture to cut off). Her floor shadow is left out.
Placement bustAt(double cx, double cy, double headSize, const Still& still = {}, bool faceRight = false);

}  // namespace art::heroine
