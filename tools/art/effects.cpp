#include "tools/art/generators.h"

#include "tools/artkit/art_context.h"

namespace art {

void drawEffects(artkit::ArtContext& ctx) { (void)ctx; }

}  // namespace art
