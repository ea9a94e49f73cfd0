#pragma once

#include "tools/artkit/canvas.h"

#include <string>

// Small pictures of the dialogs that are more than a plate with a caption:
// stars, countdown digits, the edit field, the advertised
// apps' banners.
namespace art::dlg {

// A rarity star, filled (gold) or empty (a pale outline).
artkit::Canvas star(int size, bool filled);
// A countdown digit 1..5 on transparency.
artkit::Canvas countdownDigit(int digit);
// The keyword field: a dark rounded field under white text, with a pencil.
artkit::Canvas editField(int w, int h);
// Banner n (1..6) of the maker's other apps.
artkit::Canvas appBanner(int n, int w, int h);
// Icons drawn inside labels and buttons.
void noteIcon(artkit::Canvas& c, double cx, double cy, double size, const artkit::Rgba& color);
void speakerIcon(artkit::Canvas& c, double cx, double cy, double size, const artkit::Rgba& color);
void sparkle(artkit::Canvas& c, double cx, double cy, double size, const artkit::Rgba& color);
}  // namespace art::dlg
