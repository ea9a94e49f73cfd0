/*
 * Gathers the output of an art run: pictures and armature files are written at once and share one
 * set of used names, while sheets wait for finish().
 */
#include "tools/artkit/art_context.h"

#include <cstdio>
#include <filesystem>

namespace artkit {

void ArtContext::picture(const std::string& assetName, const Canvas& canvas, int jpegQuality) {
    if (!written_.insert(assetName).second) {
        std::fprintf(stderr, "art: the picture %s is drawn twice\n", assetName.c_str());
        ok_ = false;
        return;
    }
    // The write stands left of && so that it still happens after an earlier failure.
    ok_ = canvas.save((std::filesystem::path(outDir_) / assetName).string(), jpegQuality) && ok_;
}

void ArtContext::armature(const std::string& assetName, const ArmatureFileDef& file) {
    if (!written_.insert(assetName).second) {
        std::fprintf(stderr, "art: the armature file %s is written twice\n", assetName.c_str());
        ok_ = false;
        return;
    }
    ok_ = writeArmatureFile(outDir_, assetName, file) && ok_;
}

bool ArtContext::finish() {
    return sheets_.writeAll(outDir_) && ok_;
}

}  // namespace artkit
