#pragma once

#include "tools/artkit/canvas.h"
#include "tools/artkit/color.h"

#include <string>

// The small pictures the effect armatures are made of: sparkles, hearts,
// coins, arrows, a pointing hand, badges and captions. Sizes are pixels, which
// are design units on the 640 x 1136 screen; every picture keeps a margin for
// its soft shadow or glow.
namespace art::fx {

// A four-pointed twinkle with a soft round glow; `size` is the whole picture.
artkit::Canvas sparkle(int size, const artkit::Rgba& core, const artkit::Rgba& glow);
// A glossy heart with a white rim.
artkit::Canvas heart(int size, const artkit::Rgba& top, const artkit::Rgba& bottom);
// A gold coin with a star stamped in it.
artkit::Canvas coin(int size);
// A rounded triangle pointing down, in a colour, with a white rim and shadow.
artkit::Canvas arrowDown(int width, int height, const artkit::Rgba& top, const artkit::Rgba& bottom);
// A rounded arrow pointing right (left when `left`), for page buttons.
artkit::Canvas arrowSide(int width, int height, bool left);
// A hand with its index finger up, the fingertip at the top left third.
artkit::Canvas pointingHand(int size);
// A ring for ripples.
artkit::Canvas ring(int size, double lineWidth, const artkit::Rgba& color);
// A small round dot.
artkit::Canvas dot(int size, const artkit::Rgba& color);
// A line of text in the game's font with an outline, tightly boxed.
artkit::Canvas caption(const std::string& utf8, double size, const artkit::Rgba& fill,
                       const artkit::Rgba& outline, double outlineWidth);
// The "new" badge: a pink pill with white letters.
artkit::Canvas newBadge();
// A ribbon banner with a caption, its tails folded behind.
artkit::Canvas ribbon(const std::string& utf8, int width, int height);
// A rounded five-pointed star, gold.
artkit::Canvas goldStar(int size);

}  // namespace art::fx
