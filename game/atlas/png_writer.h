#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glowup::atlas {

// A picture in memory: 8-bit RGB, rows top to bottom, no padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbImage() = default;
    RgbImage(int w, int h, std::uint8_t grey = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 3, grey) {}
    std::uint8_t* at(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    }
};

// The PNG file of `image`: rows with the "sub" filter, deflated with fixed
// codes and runs only. Flat screens and margins shrink well; it is no match
// for a real compressor on photographs, and needs none.
std::vector<std::uint8_t> encodePng(const RgbImage& image);

// Writes encodePng(image) to `path`; false (logged with the path) when the
// file cannot be written.
bool writePng(const RgbImage& image, const std::string& path);

}  // namespace glowup::atlas
