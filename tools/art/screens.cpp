#include "tools/art/generators.h"

#include "tools/artkit/art_context.h"

namespace art {

void drawShopClosetGallery(artkit::ArtContext& ctx) { (void)ctx; }

}  // namespace art
