// The story's portraits: one body per person with its resting face, face
// overlays cut from the same drawing with another expression (so they cover
// the body's face exactly), and the shared sweat drop.

#include "tools/art/cast_parts.h"
#include "tools/artkit/art_context.h"

#include <cairo.h>

#include <string>

namespace art::cast {

namespace {

constexpr const char* kSheet = "panels/character.plist";

struct Portrait {
    Person who;
    const char* name;  // frame stem: "st_<name>.png"
    Expr rest;
    const char* overlayA;
    Expr exprA;
    const char* overlayB;
    Expr exprB;
};

constexpr Portrait kPortraits[] = {
    {Person::Mama, "mama", Expr::Smile, "smile", Expr::Beam, "surprise", Expr::Surprise},
    {Person::Papa, "papa", Expr::Stern, "smile", Expr::Smile, "surprise", Expr::Surprise},
    {Person::Kuroda, "kuroda", Expr::Neutral, "smile", Expr::Grin, "surprise", Expr::Teary},
    {Person::Arisugawa, "arisugawa", Expr::Neutral, "smile", Expr::Smile, "surprise", Expr::Surprise},
    {Person::Teacher, "teacher", Expr::Neutral, "smile", Expr::Beam, "surprise", Expr::Surprise},
    {Person::Michiru, "michiru", Expr::Neutral, "smile", Expr::Smile, "shy", Expr::Shy},
    {Person::Reina, "reina", Expr::Smirk, "smile", Expr::Wink, "surprise", Expr::Surprise},
    {Person::Yuto, "yuto", Expr::Neutral, "smile", Expr::Smile, "shy", Expr::Shy},
};

// The face overlays are 120 x 120 around the face's middle.
constexpr int kFaceBox = 120;

// A portrait stands on the screen's bottom edge, and the text box covers her
// legs from this height up: below it only the feet would show, cut off under
// the box. The body's picture keeps its size, so the face overlays still sit
// where the scenario's positions put them.
constexpr int kUnderTextBox = 40;

Canvas body(Person who, Expr expr) {
    Canvas c = drawPerson(who, expr);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, c.height() - kUnderTextBox, c.width(), kUnderTextBox);
    cairo_fill(cr);
    cairo_restore(cr);
    return c;
}

Canvas sweat() {
    Canvas c(50, 70);
    sweatDrop(c.cr(), 25, 36, 62, 3);
    return c;
}

}  // namespace

void drawPortraits(artkit::ArtContext& ctx) {
    auto& sheets = ctx.sheets();
    sheets.declare(kSheet);
    for (const Portrait& p : kPortraits) {
        const std::string stem = std::string("st_") + p.name;
        const Pt face = faceCentre(p.who);
        sheets.add(kSheet, stem + ".png", body(p.who, p.rest));
        sheets.add(kSheet, stem + "_" + p.overlayA + ".png",
                   crop(drawPerson(p.who, p.exprA), face.x, face.y, kFaceBox, kFaceBox));
        sheets.add(kSheet, stem + "_" + p.overlayB + ".png",
                   crop(drawPerson(p.who, p.exprB), face.x, face.y, kFaceBox, kFaceBox));
    }
    sheets.add(kSheet, "st_sota.png", body(Person::Sota, Expr::Smirk));
    sheets.add(kSheet, "st_sota_grin.png", body(Person::Sota, Expr::Grin));
    sheets.add(kSheet, "st_ase.png", sweat());
}

}  // namespace art::cast
