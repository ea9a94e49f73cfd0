/*
 * Runs four screen painters in sequence on one shared art context.
 */
#include "tools/art/generators.h"

#include "tools/art/screens_parts.h"
#include "tools/artkit/art_context.h"

namespace art {

void drawShopClosetGallery(artkit::ArtContext& ctx) {
    screens::drawItems(ctx);
    screens::drawShop(ctx);
    // Adds the stars and "new" badge only if absent, so anything else drawing them must run
    // earlier.
    screens::drawCloset(ctx);
    screens::drawGallery(ctx);
}

}  // namespace art
