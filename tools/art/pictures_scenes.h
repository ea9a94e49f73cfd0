#pragma once

// The story's full pictures: the backgrounds its chapters put behind the
// talk, the backdrop of the ending stills, the two ending scenes no other
// part shows, and the manga page of chapter 6.

#include "tools/artkit/canvas.h"

namespace art::pictures {

// 640 x 1136 backgrounds (no figures in front, no captions).
artkit::Canvas sportsGround();
artkit::Canvas shrineFestival();
artkit::Canvas illumination();
artkit::Canvas ballroom();
artkit::Canvas festivalStage();
artkit::Canvas concertHall();
// 640 x 1136: pale pink to white with sparkles.
artkit::Canvas endingBackdrop();

// 640 x 860 ending scenes with the heroine, painted by her own figure painter.
artkit::Canvas filmSet();
artkit::Canvas proposal();

// 600 x 540: the open manga magazine with the prize-winning colour page.
artkit::Canvas mangaPage();

}  // namespace art::pictures
