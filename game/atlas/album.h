#pragma once

#include "game/atlas/contact_sheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace glowup::atlas {

// The pictures of one atlas run: where their files go and, in the order they
// were taken, each one's name and thumbnail for the contact sheet.
class Album {
public:
    // Thumbnails are the screen shrunk by this much (160 x 284 of 640 x 1136).
    static constexpr int kThumbnailFactor = 4;

    explicit Album(std::string dir) : dir_(std::move(dir)) {}

    const std::string& dir() const { return dir_; }
    // DIR/NAME.png.
    std::string pathOf(std::string_view name) const;
    bool has(std::string_view name) const;
    void add(std::string name, RgbImage thumbnail);
    const std::vector<SheetEntry>& entries() const { return entries_; }

private:
    std::string dir_;
    std::vector<SheetEntry> entries_;
};

}  // namespace glowup::atlas
