// Whether a loaded picture counts as opaque, which lets the renderer draw it
// without blending: only when no pixel can be below full alpha.

#include "engine/media/texture.h"
#include "engine/backend/headless_backend.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 4;

// A surface of `format` filled with opaque grey; `alpha` goes to its last
// pixel when the format has an alpha channel.
SDL_Surface* greySurface(Uint32 format, std::uint8_t alpha = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, SDL_BITSPERPIXEL(format), format);
    EXPECT_NE(s, nullptr) << SDL_GetError();
    if (s->format->palette != nullptr) {
        const SDL_Color colors[] = {{128, 128, 128, 255}, {0, 255, 0, 255}};
        SDL_SetPaletteColors(s->format->palette, colors, 0, 2);
    }
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
    if (s->format->Amask != 0) {
        const SDL_Rect last{kSide - 1, kSide - 1, 1, 1};
        SDL_FillRect(s, &last, SDL_MapRGBA(s->format, 128, 128, 128, alpha));
    }
    return s;
}

TEST(TextureOpaque, APictureIsOpaqueOnlyWhenNoPixelCanBeBelowFullAlpha) {
    engine::HeadlessBackend backend({kSide, kSide});
    testsupport::TempDir dir;
    struct Case {
        const char* file;
        Uint32 format;
        std::uint8_t alpha;
        bool clearEntry;
        bool opaque;
    };
    const Case cases[] = {
        {"rgb.jpg", SDL_PIXELFORMAT_RGB24, 255, false, true},
        {"rgb.png", SDL_PIXELFORMAT_RGB24, 255, false, true},
        {"rgba_full.png", SDL_PIXELFORMAT_RGBA32, 255, false, true},
        {"rgba_one_translucent.png", SDL_PIXELFORMAT_RGBA32, 254, false, false},
        {"rgba_one_clear.png", SDL_PIXELFORMAT_RGBA32, 0, false, false},
        {"palette.png", SDL_PIXELFORMAT_INDEX8, 255, false, true},
        {"palette_clear_entry.png", SDL_PIXELFORMAT_INDEX8, 255, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SDL_Surface* s = greySurface(c.format, c.alpha);
        if (c.clearEntry) {
            // The last pixel takes the palette's second entry, made clear: the
            // file gets a transparency chunk.
            const SDL_Color clear{0, 255, 0, 0};
            SDL_SetPaletteColors(s->format->palette, &clear, 1, 1);
            const SDL_Rect last{kSide - 1, kSide - 1, 1, 1};
            SDL_FillRect(s, &last, 1);
        }
        const std::string path = dir.file(c.file);
        const bool jpeg = std::strstr(c.file, ".jpg") != nullptr;
        ASSERT_EQ(jpeg ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str()), 0)
            << IMG_GetError();
        SDL_FreeSurface(s);
        const auto texture = engine::Texture::fromFile(backend.renderer(), path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->opaque(), c.opaque);
    }
}

TEST(TextureOpaque, PixelsAreOpaqueWhenEveryAlphaIsFull) {
    engine::HeadlessBackend backend({kSide, kSide});
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
    EXPECT_TRUE(engine::Texture::fromPixels(backend.renderer(), kSide, kSide, rgba.data())->opaque());
    rgba.back() = 254;
    EXPECT_FALSE(engine::Texture::fromPixels(backend.renderer(), kSide, kSide, rgba.data())->opaque());
}

}  // namespace
