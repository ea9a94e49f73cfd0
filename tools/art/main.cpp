// Draws the game's whole art set into the runtime asset folder:
//   glowup-art OUTDIR

#include "tools/art/generators.h"
#include "tools/artkit/art_context.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    artkit::ArtContext ctx(argv[1]);
    art::drawHeroine(ctx);
    art::drawCast(ctx);
    art::drawHudAndStory(ctx);
    art::drawDialogs(ctx);
    art::drawShopClosetGallery(ctx);
    art::drawPictures(ctx);
    art::drawEffects(ctx);
    return ctx.finish() ? 0 : 1;
}
