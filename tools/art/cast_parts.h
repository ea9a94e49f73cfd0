#pragma once

// The pieces of the cast's art: passers-by, story portraits and the call
// insets, each adding its frames to the sheet it owns.

#include "tools/art/cast_kit.h"

namespace artkit {
class ArtContext;
}

namespace art::cast {

// "panels/mob.plist": five passers-by, frames "mobu%d_01.png", "mobu%d_02.png",
// "mobu%d_stand.png", "mobu%d_talk.png".
void drawMobs(artkit::ArtContext& ctx);

// The story's people as full figures, drawn in a portrait canvas (group "1":
// 320 x 820 facing left; group "2": 320 x 760 facing right). `variant` picks
// a costume or a hand pose for the call insets (0: the portrait's own).
enum class Person { Mama, Papa, Kuroda, Arisugawa, Teacher, Michiru, Reina, Yuto, Sota };
enum class Variant { Plain, Phone, Peace, Tuxedo, Candy, Pen, ShadesUp, Ring, Yukata };
Canvas drawPerson(Person who, Expr expr, Variant variant = Variant::Plain);
// Where the middle of the person's face lies in that canvas (y down).
Pt faceCentre(Person who);
// The face's half height in that canvas.
double faceRadius(Person who);

// "panels/character.plist": bodies, face overlays and the sweat drop.
void drawPortraits(artkit::ArtContext& ctx);

// "panels/wipe.plist" and "panels/animation/Wipe00.ExportJson".
void drawWipes(artkit::ArtContext& ctx);

}  // namespace art::cast
