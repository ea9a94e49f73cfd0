#pragma once

// What the font and label tests share: a headless renderer, a texture cache
// that finds the committed .fnt fixtures first and then a temporary folder,
// and the page image of "fonts/test.fnt" written there as a PNG (no binary is
// committed). The page is opaque white, so a glyph draws as a solid block of
// its label's or its own colour.

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/texture_cache.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fontfixture {

// The font in tests/fixtures/media/fonts/test.fnt.
inline constexpr const char* kTestFont = "fonts/test.fnt";

inline void writeWhitePage(const std::string& path, int width, int height) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    ASSERT_EQ(saved, 0) << IMG_GetError();
}

class FontFixture : public ::testing::Test {
protected:
    FontFixture() : textures(files, backend.renderer()) {
        files.addSearchPath(GLOWUP_TEST_FIXTURES "/media");
        files.addSearchPath(dir.path());
    }
    void SetUp() override { writeWhitePage(dir.file("fonts/test_0.png"), 256, 128); }

    testsupport::TempDir dir;
    engine::HeadlessBackend backend;
    engine::FileSystem files;
    engine::TextureCache textures;
};

}  // namespace fontfixture
