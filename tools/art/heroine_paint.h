#pragma once

// Drawing helpers for the heroine: a scratch board in figure coordinates
// (design units, y up, her feet on y = 0, her middle on x = 0) and a few cairo
// path shortcuts. Every part of her is drawn in the same coordinates, then cut
// out of the board, so the armature puts the pieces back exactly where they
// were drawn.

#include "tools/artkit/canvas.h"
#include "tools/artkit/color.h"

#include <initializer_list>
#include <vector>

typedef struct _cairo cairo_t;

namespace art::heroine {

struct Pt {
    double x = 0;
    double y = 0;
};

// An axis-aligned box in figure coordinates (y up).
struct Box {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Box united(const Box& o) const;
};

// A transparent picture covering the whole figure and some room around it.
// Reused part after part: clear(), draw, then cut().
class Board {
public:
    static constexpr double kLeft = -180;
    static constexpr double kRight = 180;
    static constexpr double kBottom = -12;
    static constexpr double kTop = 360;

    Board();
    cairo_t* cr() const { return canvas_.cr(); }
    void clear();
    // The box of the pixels drawn so far (empty when nothing shows).
    Box inked() const;
    // The pixels inside `box` (whole design units, grown by one unit on each
    // side so soft edges are kept) as a picture of their own.
    artkit::Canvas cut(const Box& box) const;

private:
    artkit::Canvas canvas_;
};

// The box of the pixels that show on `canvas` (alpha above 3 of 255), in
// figure coordinates: its top-left pixel sits at (`left`, `top`), one pixel a
// unit, y up. Empty when nothing shows.
Box inkedBox(const artkit::Canvas& canvas, double left, double top);

// The rounded outward box `cut` uses for `box`, so anchors can be worked out.
Box cutBox(const Box& box);

// Paths (each starts a new path).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
// Continues the current path smoothly through the points (a line to the first).
void smoothThrough(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void polygon(cairo_t* cr, std::initializer_list<Pt> pts);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);

// Painting the current path.
void setRgba(cairo_t* cr, const artkit::Rgba& c);
void fillKeep(cairo_t* cr, const artkit::Rgba& c);
// A vertical gradient between figure heights yTop (colour `top`) and yBottom.
void fillGradientKeep(cairo_t* cr, const artkit::Rgba& top, const artkit::Rgba& bottom, double yTop,
                      double yBottom);
void strokeKeep(cairo_t* cr, const artkit::Rgba& c, double width);
void stroke(cairo_t* cr, const artkit::Rgba& c, double width);
// Fill with `fill` and outline with a darker tone of it (the house look).
void ink(cairo_t* cr, const artkit::Rgba& fill, double width = 2.0);
void inkGradient(cairo_t* cr, const artkit::Rgba& top, const artkit::Rgba& bottom, double yTop,
                 double yBottom, double width = 2.0);
// The darker outline tone used for a fill colour.
artkit::Rgba lineOf(const artkit::Rgba& fill);

// Clip to the current path (kept) for shading inside a shape; pair with
// cairo_restore via ClipScope's destructor.
class ClipScope {
public:
    explicit ClipScope(cairo_t* cr);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    cairo_t* cr_;
};

}  // namespace art::heroine
