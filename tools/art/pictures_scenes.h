#pragma once

// The story's full pictures: the backgrounds its chapters put behind the
// talk, the backdrop of the ending stills, the two ending scenes no other
// part shows, and the manga page of chapter 6.

#include "tools/artkit/art_context.h"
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

// 640 x 860 ending scenes with the heroine (drawn from her armature when the
// heroine's sheets are in this run).
artkit::Canvas filmSet(artkit::ArtContext& ctx);
artkit::Canvas proposal(artkit::ArtContext& ctx);

// 600 x 540: the open manga magazine with the prize-winning colour page.
artkit::Canvas mangaPage(artkit::ArtContext& ctx);

}  // namespace art::pictures
