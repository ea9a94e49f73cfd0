#pragma once

#include "tools/artkit/canvas.h"

#include <map>
#include <string>
#include <vector>

namespace artkit {

// The sprite sheets of one run. Generators add named frames to any sheet
// ("panels/home.plist"); writeAll() packs each sheet into one PNG beside its
// plist (panels/home.png) in the sheet format the engine reads. Frames are
// stored upright and untrimmed. A frame name may exist once in the whole set,
// because the game finds frames by name alone.
class SheetSet {
public:
    // Takes the picture. Returns false (and remembers the error) for a name
    // already used by any sheet.
    bool add(const std::string& sheetPlist, const std::string& frameName, Canvas picture);
    bool has(const std::string& frameName) const { return owner_.count(frameName) != 0; }

    // Makes sure a sheet exists even with no frames (the game registers it).
    void declare(const std::string& sheetPlist);

    // Writes every sheet under `outDir`. False when any write failed or any
    // name was added twice (all problems go to stderr).
    bool writeAll(const std::string& outDir) const;

    // Every frame of every sheet, for contact sheets: sheet -> frame names.
    std::map<std::string, std::vector<std::string>> index() const;
    const Canvas* picture(const std::string& frameName) const;

private:
    struct Frame {
        std::string name;
        Canvas picture;
    };
    std::map<std::string, std::vector<Frame>> sheets_;
    std::map<std::string, std::string> owner_;
    std::vector<std::string> errors_;
};

}  // namespace artkit
