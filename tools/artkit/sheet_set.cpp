/*
 * Collects named frames by sheet and packs each sheet into one PNG with a plist that gives every
 * frame's rectangle. add() enters the name in owner_ and the picture in sheets_, and the two must
 * stay in step, since picture() finds the sheet through the first and the frame through the
 * second. Duplicate names wait in errors_ until writeAll() prints them; it still writes the
 * sheets, but returns false.
 */
#include "tools/artkit/sheet_set.h"

#include "engine/core/plist.h"
#include "engine/core/value.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace artkit {
namespace {

constexpr int kPadding = 2;
constexpr int kMaxWidth = 2048;

// The frame is held as a plain pointer because SheetSet::Frame is private and cannot be named
// here; writeAll() casts it back.
struct Placement {
    const void* frame;
    int x;
    int y;
};

}  // namespace

bool SheetSet::add(const std::string& sheetPlist, const std::string& frameName, Canvas picture) {
    if (const auto it = owner_.find(frameName); it != owner_.end()) {
        errors_.push_back("frame \"" + frameName + "\" is added to " + sheetPlist + " but already is in " +
                          it->second);
        return false;
    }
    owner_[frameName] = sheetPlist;
    sheets_[sheetPlist].push_back({frameName, std::move(picture)});
    return true;
}

void SheetSet::declare(const std::string& sheetPlist) {
    sheets_[sheetPlist];
}

// The result points into the sheet's vector, so a later add() to the same sheet may leave it
// dangling.
const Canvas* SheetSet::picture(const std::string& frameName) const {
    const auto owner = owner_.find(frameName);
    if (owner == owner_.end()) {
        return nullptr;
    }
    for (const Frame& frame : sheets_.at(owner->second)) {
        if (frame.name == frameName) {
            return &frame.picture;
        }
    }
    return nullptr;
}

std::map<std::string, std::vector<std::string>> SheetSet::index() const {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& [sheet, frames] : sheets_) {
        auto& names = out[sheet];
        for (const Frame& frame : frames) {
            names.push_back(frame.name);
        }
    }
    return out;
}

bool SheetSet::writeAll(const std::string& outDir) const {
    bool ok = errors_.empty();
    for (const std::string& error : errors_) {
        std::fprintf(stderr, "art: %s\n", error.c_str());
    }
    for (const auto& [plist, frames] : sheets_) {
        // Shelf packing, tallest first: simple, and tight enough for frames
        // of similar heights.
        std::vector<const Frame*> order;
        for (const Frame& f : frames) {
            order.push_back(&f);
        }
        // A stable sort keeps frames of equal height in the order they were added, so the same
        // input gives the same layout.
        std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) {
            return a->picture.height() > b->picture.height();
        });
        int widest = 1;
        for (const Frame* f : order) {
            widest = std::max(widest, f->picture.width() + 2 * kPadding);
        }
        // Aim for a squarish sheet, never narrower than the widest frame.
        long area = 0;
        for (const Frame* f : order) {
            area += static_cast<long>(f->picture.width() + kPadding) * (f->picture.height() + kPadding);
        }
        // The extra tenth allows for space lost at shelf ends. Ten frames of 100 by 100 have a
        // padded area of 104040, which gives a width of 354: three frames to a shelf, four shelves
        // and a height of 410.
        int sheetWidth = std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)) * 1.1));
        sheetWidth = std::min(std::max(sheetWidth, widest), std::max(kMaxWidth, widest));

        std::vector<Placement> placed;
        int x = kPadding;
        int y = kPadding;
        int shelf = 0;
        for (const Frame* f : order) {
            // The first frame cannot wrap, as the sheet is at least as wide as the widest frame
            // with padding on both sides.
            if (x + f->picture.width() + kPadding > sheetWidth) {
                x = kPadding;
                y += shelf + kPadding;
                shelf = 0;
            }
            placed.push_back({f, x, y});
            x += f->picture.width() + kPadding;
            shelf = std::max(shelf, f->picture.height());
        }
        // A declared sheet with no frames comes out as a transparent picture 1 wide and 4 high.
        const int sheetHeight = std::max(1, y + shelf + kPadding);

        Canvas atlas(sheetWidth, sheetHeight);
        engine::Value frameDict{engine::ValueMap{}};
        for (const Placement& p : placed) {
            const auto* f = static_cast<const Frame*>(p.frame);
            atlas.paint(f->picture, p.x, p.y);
            engine::Value entry{engine::ValueMap{}};
            entry.set("x", p.x);
            entry.set("y", p.y);
            entry.set("w", f->picture.width());
            entry.set("h", f->picture.height());
            frameDict.set(f->name, std::move(entry));
        }

        const std::filesystem::path plistPath = std::filesystem::path(outDir) / plist;
        const std::filesystem::path texturePath = std::filesystem::path(plistPath).replace_extension(".png");
        // The picture has to be saved before the plist is opened, because save() is what creates
        // the folder for both.
        ok = atlas.save(texturePath.string()) && ok;
        engine::Value root{engine::ValueMap{}};
        root.set("texture", texturePath.filename().string());
        root.set("frames", std::move(frameDict));
        std::ofstream out(plistPath, std::ios::binary | std::ios::trunc);
        out << engine::toPlistXml(root);
        if (!out) {
            std::fprintf(stderr, "art: cannot write %s\n", plistPath.string().c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace artkit
