#pragma once

// One drawing function per picture of the heroine, each drawing in figure
// coordinates (see heroine_rig.h) onto a cleared Board.

#include "tools/art/heroine_look.h"
#include "tools/art/heroine_rig.h"

typedef struct _cairo cairo_t;

namespace art::heroine {

// Head and hair (heroine_head.cpp).
void drawShadow(cairo_t* cr);
void drawFaceSkin(cairo_t* cr);
void drawHairBack(cairo_t* cr, const Look& look);
// The tail bones: `front` is the one on her facing side (or the only one
// over the shoulder); false when the look has no such tail.
bool drawTail(cairo_t* cr, const Look& look, bool front);
Pt tailPivot(const Look& look, bool front);
// Whether the front tail hangs over her chest rather than behind her.
bool tailOverBody(const Look& look);
void drawHairFront(cairo_t* cr, const Look& look);
void drawGlasses(cairo_t* cr);

// Face pictures and effects (heroine_face.cpp).
void drawEyes(cairo_t* cr, int eye);
void drawBrows(cairo_t* cr, int brow);
void drawMouth(cairo_t* cr, int mouth);
void drawBlush(cairo_t* cr, int blush);
void drawFx(cairo_t* cr, int fx);
void drawProp(cairo_t* cr, int prop);

// Clothes by costume (heroine_outfits.cpp). Arms hang from the shoulders and
// bend at the elbows (upper arm, then forearm with the hand; the peace
// forearm shows two fingers).
enum class ArmPart { Upper, Fore, ForePeace };
void drawTorso(cairo_t* cr, int costume);
void drawSkirt(cairo_t* cr, int costume);
// `back`: her far arm (mirrored onto kShoulderBack) or far leg (at
// kLegBackPivot), a little darker.
void drawArm(cairo_t* cr, int costume, ArmPart part, bool back);
void drawLeg(cairo_t* cr, int costume, bool back);

}  // namespace art::heroine
