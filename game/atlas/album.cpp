/*
 * Builds picture paths and keeps thumbnails in a list searched by name, in the order added;
 * nothing is written to disk here.
 */
#include "game/atlas/album.h"

#include <algorithm>
#include <filesystem>

namespace glowup::atlas {

std::string Album::pathOf(std::string_view name) const {
    return (std::filesystem::path(dir_) / (std::string(name) + ".png")).string();
}

bool Album::has(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [name](const SheetEntry& entry) { return entry.name == name; });
}

// Does not look for a duplicate name; has() answers that.
void Album::add(std::string name, RgbImage thumbnail) {
    entries_.push_back({std::move(name), std::move(thumbnail)});
}

}  // namespace glowup::atlas
