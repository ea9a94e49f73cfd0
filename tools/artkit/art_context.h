#pragma once

#include "tools/artkit/armature_writer.h"
#include "tools/artkit/canvas.h"
#include "tools/artkit/sheet_set.h"

#include <set>
#include <string>

namespace artkit {

// What every art generator writes into: the shared sprite sheets, loose
// pictures and armature files, all under the runtime asset folder.
class ArtContext {
public:
    explicit ArtContext(std::string outDir) : outDir_(std::move(outDir)) {}

    const std::string& outDir() const { return outDir_; }
    SheetSet& sheets() { return sheets_; }

    // A loose picture ("panels/white.png", "panels/ed01.jpg"); the extension
    // picks the format. Each picture belongs to one generator: writing a name
    // twice fails the run, as a frame added twice does.
    void picture(const std::string& assetName, const Canvas& canvas, int jpegQuality = 88);
    void armature(const std::string& assetName, const ArmatureFileDef& file);

    // Writes the sheets; false when anything failed along the way.
    bool finish();

private:
    std::string outDir_;
    SheetSet sheets_;
    bool ok_ = true;
    std::set<std::string> written_;
};

}  // namespace artkit
