/*
 * Runs the bar, place and story painters in turn on one shared context.
 */
#include "tools/art/generators.h"

#include "tools/art/hud_parts.h"
#include "tools/artkit/art_context.h"

namespace art {

void drawHudAndStory(artkit::ArtContext& ctx) {
    hud::drawBars(ctx);
    hud::drawPlaces(ctx);
    hud::drawStory(ctx);
}

}  // namespace art
