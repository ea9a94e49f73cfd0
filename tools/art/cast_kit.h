#pragma once

// Drawing helpers shared by the cast (passers-by, story portraits, call
// insets) and the story's pictures: smooth paths, limbs, inked fills and a
// face painter with the expressions the story needs. Everything draws with
// cairo in canvas pixels (y down).

#include "tools/artkit/canvas.h"
#include "tools/artkit/color.h"

#include <string>
#include <vector>

namespace art::cast {

using artkit::Canvas;
using artkit::Rgba;

struct Pt {
    double x = 0;
    double y = 0;
};

// The outline tone of a fill colour: darker, warmed towards the ink brown.
Rgba lineOf(const Rgba& fill);
Rgba mix(const Rgba& a, const Rgba& b, double t);

// Paths (each starts a new path).
void smoothPath(cairo_t* cr, const std::vector<Pt>& pts, bool closed = true, double tension = 1.0);
void capsulePath(cairo_t* cr, Pt a, Pt b, double radius);
// A limb that tapers from radius ra at a to rb at b, with round ends.
void limbPath(cairo_t* cr, Pt a, Pt b, double ra, double rb);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void polygonPath(cairo_t* cr, const std::vector<Pt>& pts);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);

// Painting the current path (consumed).
void fill(cairo_t* cr, const Rgba& c);
void fillKeep(cairo_t* cr, const Rgba& c);
void stroke(cairo_t* cr, const Rgba& c, double width);
// Fill and outline with lineOf(fill): the house look.
void ink(cairo_t* cr, const Rgba& fill, double width);
// A vertical gradient fill with the outline.
void inkVertical(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1, double width);
// Soft round shadow on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.18);

// Small decorations.
void sparkle(cairo_t* cr, double cx, double cy, double size, const Rgba& color);
void sweatDrop(cairo_t* cr, double cx, double cy, double h, double lineWidth);
void heartIcon(cairo_t* cr, double cx, double cy, double size, const Rgba& color, double lineWidth);

// cairo_save / cairo_restore for a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr);
    ~Saved();
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

enum class Expr {
    Neutral,   // calm, eyes open
    Smile,     // open eyes, soft smile
    Beam,      // eyes closed in happy arcs, wide open smile
    Surprise,  // round eyes, small round mouth
    Shy,       // eyes looking away, wavy mouth, strong blush
    Grin,      // big toothy grin
    Wink,      // one eye closed, grin
    Blink,     // eyes closed, mouth of Neutral
    Talk,      // eyes open, mouth open
    Stern,     // frowning brows, flat mouth
    Teary,     // eyes shut tight with tears, wobbly open mouth
    Smirk,     // half-lidded, lopsided smile
};

enum class Glasses { None, Round, Square, Sun };

struct FaceStyle {
    Rgba skin = Rgba::hex(0xffe3d3);
    Rgba iris = Rgba::hex(0x6b3b2a);
    Rgba brow = Rgba::hex(0x5a3424);
    bool lashes = false;    // long upper lashes (the women)
    double eyeScale = 1.0;  // eye size
    double look = -1.0;     // -1 looks to the left, +1 to the right, 0 ahead
    bool thickBrows = false;
    Glasses glasses = Glasses::None;
    Rgba glassesColor = Rgba::hex(0x6d3c2c);
    double glassesTilt = 0;  // degrees: glasses knocked askew
    bool moustache = false;
    Rgba moustacheColor = Rgba::hex(0x4a3020);
    double blush = 0.35;   // resting blush 0..1
    double line = 3.0;     // outline width
    bool redEars = false;  // blushing to the ears
};

// The face: the skin shape with ears, then the features. (cx, cy) is the
// middle of the face, r its half height; the face is 1.84 r wide.
void faceSkin(cairo_t* cr, double cx, double cy, double r, const FaceStyle& style);
void faceFeatures(cairo_t* cr, double cx, double cy, double r, const FaceStyle& style, Expr expr);

// The rectangle of `source` with its centre at (cx, cy), w x h, as a new
// picture (what a face overlay is cut from).
Canvas crop(const Canvas& source, double cx, double cy, int w, int h);
// `source` scaled by `scale` into a new w x h picture with its (sx, sy)
// point at (dx, dy).
Canvas scaled(const Canvas& source, double sx, double sy, double scale, int w, int h, double dx, double dy);

// A deterministic scatter for decoration (no clock seeds).
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 977u) {}
    double next();  // 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    unsigned state_;
};

}  // namespace art::cast

namespace art::cast {

// Hair over the top of a head of face radius r centred (cx, cy): a dome from
// temple to temple whose lower edge runs across the forehead at edgeY in
// `scallops` soft locks `depth` deep; sideY is how low the side locks hang.
void bangs(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double edgeY, int scallops,
           double depth, double sideY, double lineWidth, double dome = 1.12);
// The hair behind the head: a rounded mass from the crown to `bottomY`.
void backHair(cairo_t* cr, double cx, double cy, double r, const Rgba& color, double bottomY, double width,
              double lineWidth);
// A gloss arc on hair.
void hairShine(cairo_t* cr, double cx, double cy, double r, const Rgba& hair);

}  // namespace art::cast
