// The atlas's own PNG files read back by SDL_image (libpng and zlib check
// every checksum and code) pixel for pixel: flat runs longer than one
// deflate match, runs across row ends, noise that has no runs at all, and
// the smallest pictures.

#include "game/atlas/png_writer.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using glowup::atlas::RgbImage;

// One picture to write and read back, given as a size and a function that paints a single pixel.
struct Case {
    const char* name;
    int width;
    int height;
    // The colour of each pixel.
    std::function<void(int x, int y, std::uint8_t* rgb)> paint;
};

const Case kCases[] = {
    {"one pixel", 1, 1, [](int, int, std::uint8_t* p) { p[0] = 200, p[1] = 10, p[2] = 99; }},
    {"flat page, runs past 258 bytes and across rows", 700, 3,
     [](int, int, std::uint8_t* p) { p[0] = p[1] = p[2] = 224; }},
    {"stripes of an odd width", 37, 9,
     [](int x, int y, std::uint8_t* p) {
         // Red changes every three columns: 0 for x 0 to 2, 255 for x 3 to 5, then 0 again. Green
         // climbs with the row to 8 * 20 = 160, so it stays within a byte.
         p[0] = static_cast<std::uint8_t>((x / 3) % 2 * 255);
         p[1] = static_cast<std::uint8_t>(y * 20);
         p[2] = 7;
     }},
    {"noise", 64, 64,
     [](int x, int y, std::uint8_t* p) {
         // The noise is worked out from the coordinates, so each run tests the same picture.
         // Unsigned arithmetic wraps by definition, and the colours come from the upper bytes,
         // where a multiplication mixes the bits best.
         std::uint32_t h =
             (static_cast<std::uint32_t>(x) * 73856093U) ^ (static_cast<std::uint32_t>(y) * 19349663U);
         h *= 2654435761U;
         p[0] = static_cast<std::uint8_t>(h >> 24);
         p[1] = static_cast<std::uint8_t>(h >> 16);
         p[2] = static_cast<std::uint8_t>(h >> 8);
     }},
    {"a tall column", 1, 300, [](int, int y, std::uint8_t* p) { p[0] = p[1] = p[2] = y < 150 ? 0 : 255; }},
};

TEST(PngWriterTest, ReadsBackPixelForPixel) {
    testsupport::TempDir dir;
    int index = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RgbImage image(c.width, c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                c.paint(x, y, image.at(x, y));
            }
        }
        const std::string path = dir.file("case" + std::to_string(index++) + ".png");
        ASSERT_TRUE(glowup::atlas::writePng(image, path));

        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The loader picks the surface format itself; after this conversion the bytes lie as red,
        // green, blue, alpha on every machine.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        ASSERT_EQ(rgba->w, c.width);
        ASSERT_EQ(rgba->h, c.height);
        // Differences are counted, so a bad picture gives one message and not one for each pixel.
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            // Rows are stepped by the pitch, which may be larger than four bytes times the width.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < c.width; ++x) {
                const std::uint8_t* want = image.at(x, y);
                const std::uint8_t* got = row + x * 4;
                // The picture has no alpha of its own, so each pixel must come back fully opaque.
                if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2] || got[3] != 255) {
                    ++wrong;
                }
            }
        }
        SDL_FreeSurface(rgba);
        EXPECT_EQ(wrong, 0) << "pixels that differ";
    }
}

TEST(PngWriterTest, AFolderThatIsNotThereIsAFalseNotACrash) {
    testsupport::TempDir dir;
    // The folder "missing" is never made, so the file cannot be opened; the writer has to report
    // that and not create the folder.
    EXPECT_FALSE(glowup::atlas::writePng(RgbImage(2, 2), dir.file("missing/picture.png")));
}

}  // namespace
