#pragma once

// The gallery's illustrations: one still per illustration 1..13 (11..13 are
// the three endings), the heroine in that illustration's costume. 640 wide;
// `height` 1136 for the scrolling comic pictures, 860 for the ending pictures
// the story also shows on its backdrop.

#include "tools/art/heroine_figure.h"
#include "tools/artkit/canvas.h"

namespace art::screens {

artkit::Canvas drawStill(int illustration, int height = 1136);

// Where that still shows the heroine, in its pixels.
heroine::Placement stillFigure(int illustration, int height = 1136);

}  // namespace art::screens
