// Pictures asked for ahead decode in the background and reach the cache as
// if got directly: read once, the same texture, the same log line for a bad
// file.

#include "engine/media/texture_cache.h"

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/texture.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct TextureCacheTest : ::testing::Test {
    testsupport::TempDir dir;
    engine::HeadlessBackend backend{{8, 8}};
    engine::FileSystem files;
    engine::TextureCache cache{files, backend.renderer()};

    TextureCacheTest() { files.addSearchPath(dir.path()); }

    void writePicture(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 20, 30));
        ASSERT_EQ(IMG_SavePNG(s, dir.file(name).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
};

TEST_F(TextureCacheTest, APrefetchedPictureIsReadOnceAndGotLikeAnyOther) {
    writePicture("a.png", 6, 3);
    writePicture("b.png", 2, 5);
    cache.prefetch("a.png");
    cache.prefetch("a.png");
    cache.prefetch("b.png");
    EXPECT_EQ(cache.filesLoaded(), 2);
    const auto a = cache.get("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 6);
    EXPECT_EQ(a->height(), 3);
    EXPECT_TRUE(a->opaque());
    EXPECT_EQ(cache.get("a.png"), a);
    cache.prefetch("a.png");
    EXPECT_EQ(cache.get("b.png")->height(), 5);
    EXPECT_EQ(cache.filesLoaded(), 2);
}

TEST_F(TextureCacheTest, APrefetchedBrokenOrMissingFileIsReportedOnceByGet) {
    testsupport::writeFileOrDie(dir.file("broken.png"), "not a picture");
    cache.prefetch("broken.png");
    cache.prefetch("missing.png");
    testsupport::LogLines log;
    EXPECT_EQ(cache.get("broken.png"), nullptr);
    EXPECT_EQ(cache.get("broken.png"), nullptr);
    EXPECT_EQ(cache.get("missing.png"), nullptr);
    ASSERT_EQ(log.lines.size(), 2u) << log.text();
    EXPECT_TRUE(log.any({"cannot load", "broken.png"})) << log.text();
    EXPECT_TRUE(log.any({"missing.png"})) << log.text();
}

// The cache may go with pictures still decoding or never got.
TEST_F(TextureCacheTest, PicturesNeverGotGoWithTheCache) {
    writePicture("a.png", 64, 64);
    engine::TextureCache other{files, backend.renderer()};
    other.prefetch("a.png");
    cache.prefetch("a.png");
    cache.remove("a.png");
    EXPECT_FALSE(cache.contains("a.png"));
    ASSERT_NE(cache.get("a.png"), nullptr) << "removed, then read again";
}

}  // namespace
