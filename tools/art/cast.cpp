/*
 * Paints the cast in three passes, one after another, on one shared context.
 */
#include "tools/art/cast_parts.h"
#include "tools/art/generators.h"
#include "tools/artkit/art_context.h"

namespace art {

void drawCast(artkit::ArtContext& ctx) {
    cast::drawMobs(ctx);
    cast::drawPortraits(ctx);
    cast::drawWipes(ctx);
}

}  // namespace art
