#include "tools/art/generators.h"

#include "tools/artkit/art_context.h"

namespace art {

void drawHeroine(artkit::ArtContext& ctx) { (void)ctx; }

}  // namespace art
