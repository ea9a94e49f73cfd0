#include "tools/artkit/art_context.h"

#include <filesystem>

namespace artkit {

void ArtContext::picture(const std::string& assetName, const Canvas& canvas, int jpegQuality) {
    ok_ = canvas.save((std::filesystem::path(outDir_) / assetName).string(), jpegQuality) && ok_;
}

void ArtContext::armature(const std::string& assetName, const ArmatureFileSpec& spec) {
    ok_ = writeArmatureFile(outDir_, assetName, spec) && ok_;
}

bool ArtContext::finish() {
    return sheets_.writeAll(outDir_) && ok_;
}

}  // namespace artkit
