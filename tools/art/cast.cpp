#include "tools/art/generators.h"

#include "tools/artkit/art_context.h"

namespace art {

void drawCast(artkit::ArtContext& ctx) { (void)ctx; }

}  // namespace art
