#pragma once

#include "game/atlas/png_writer.h"

#include <string>
#include <string_view>
#include <vector>

namespace glowup::atlas {

// One picture of the sheet: its name (the file name without ".png") and the
// picture scaled down.
struct SheetEntry {
    std::string name;
    RgbImage thumbnail;
};

// How the sheet is laid out, in pixels. Every cell is as wide as the widest
// thumbnail plus its margins, with the name under the picture in dots of
// `captionScale` pixels, broken at '_' onto as many lines as it needs.
struct SheetLayout {
    int columns = 6;
    int margin = 12;
    int captionScale = 2;
    int captionLineGap = 4;
};

// `image` scaled down by a whole `factor`, each pixel the mean of the
// factor x factor block it stands for (the right and bottom edges that do not
// fill a block are left out).
RgbImage shrink(const RgbImage& image, int factor);

// `name` in lines of at most `maxLetters` letters, each ending at a '_' where
// it can (kept at the end of its line, so the lines read back as the name); a
// piece longer than a line is cut.
std::vector<std::string> wrapCaption(std::string_view name, int maxLetters);

// Every entry in a grid, in order, left to right and top to bottom, on a
// light grey page; empty entries give an empty page of one margin.
RgbImage composeContactSheet(const std::vector<SheetEntry>& entries, const SheetLayout& layout = {});

}  // namespace glowup::atlas
