// The renderer skips blending only where it cannot change a pixel: an opaque
// texture drawn white at full opacity. Anything translucent, tinted or with
// clear pixels still blends over what lies under it. Likewise it skips
// drawing only what such a picture covers entirely.

#include "engine/backend/renderer.h"
#include "engine/backend/headless_backend.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using engine::Color4;
using engine::Renderer;

constexpr int kSide = 8;

// A texture of one colour; `clearCorner` makes its top-left pixel fully clear.
std::shared_ptr<engine::Texture> solidTexture(Renderer& renderer, Color4 color, bool clearCorner = false) {
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    for (int i = 0; i < kSide * kSide; ++i) {
        rgba[static_cast<std::size_t>(i * 4) + 0] = color.r;
        rgba[static_cast<std::size_t>(i * 4) + 1] = color.g;
        rgba[static_cast<std::size_t>(i * 4) + 2] = color.b;
        rgba[static_cast<std::size_t>(i * 4) + 3] = color.a;
    }
    if (clearCorner) {
        rgba[3] = 0;
    }
    return engine::Texture::fromPixels(renderer, kSide, kSide, rgba.data());
}

SDL_BlendMode blendModeOf(const engine::Texture& texture) {
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(texture.sdl(), &mode);
    return mode;
}

constexpr Renderer::Corners kFullUvs = {engine::Vec2{0, 1}, {1, 1}, {1, 0}, {0, 0}};

struct RendererBlendTest : ::testing::Test {
    engine::HeadlessBackend backend{{kSide, kSide}};
    Renderer& renderer = backend.renderer();

    // A red frame, design units equal to pixels.
    void beginRedFrame() {
        renderer.beginFrame({1.0f, 0.0f, 0.0f, {kSide, kSide}});
        renderer.fillRect({{0, 0}, {kSide, kSide}}, {255, 0, 0, 255});
    }
};

TEST_F(RendererBlendTest, OnlyAnOpaqueTextureDrawnWhiteAtFullOpacityGoesUnblended) {
    const auto blue = solidTexture(renderer, {0, 0, 255, 255});
    const auto holed = solidTexture(renderer, {0, 0, 255, 255}, true);
    const auto translucent = solidTexture(renderer, {0, 0, 255, 128});
    EXPECT_TRUE(blue->opaque());
    EXPECT_FALSE(holed->opaque());
    EXPECT_FALSE(translucent->opaque());

    struct Case {
        const char* what;
        const engine::Texture* texture;
        Color4 color;
        SDL_BlendMode mode;
        // The pixel in the middle, and the top-left one.
        Color4 middle;
        Color4 corner;
    };
    const Case cases[] = {
        {"opaque, plain",
         blue.get(),
         {255, 255, 255, 255},
         SDL_BLENDMODE_NONE,
         {0, 0, 255, 255},
         {0, 0, 255, 255}},
        {"opaque, at half opacity",
         blue.get(),
         {255, 255, 255, 128},
         SDL_BLENDMODE_BLEND,
         {127, 0, 128, 255},
         {127, 0, 128, 255}},
        {"opaque, tinted",
         blue.get(),
         {128, 255, 255, 255},
         SDL_BLENDMODE_BLEND,
         {0, 0, 255, 255},
         {0, 0, 255, 255}},
        {"a clear pixel",
         holed.get(),
         {255, 255, 255, 255},
         SDL_BLENDMODE_BLEND,
         {0, 0, 255, 255},
         {255, 0, 0, 255}},
        {"translucent pixels",
         translucent.get(),
         {255, 255, 255, 255},
         SDL_BLENDMODE_BLEND,
         {127, 0, 128, 255},
         {127, 0, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beginRedFrame();
        renderer.drawQuad(*c.texture, {engine::Vec2{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}}, kFullUvs,
                          c.color);
        renderer.endFrame();
        EXPECT_EQ(blendModeOf(*c.texture), c.mode);
        const Color4 middle = backend.pixel(kSide / 2, kSide / 2);
        const Color4 corner = backend.pixel(0, 0);
        // Blends may round either way by one.
        EXPECT_NEAR(middle.r, c.middle.r, 1);
        EXPECT_NEAR(middle.b, c.middle.b, 1);
        EXPECT_NEAR(corner.r, c.corner.r, 1);
        EXPECT_NEAR(corner.b, c.corner.b, 1);
    }
}

// Triangles of one texture are batched; a plain and a faded quad of the same
// opaque texture must not share a batch, or one of them takes the other's
// blending.
TEST_F(RendererBlendTest, APlainAndAFadedQuadOfOneOpaqueTextureGoOutInTheirOwnBatches) {
    const auto blue = solidTexture(renderer, {0, 0, 255, 255});
    beginRedFrame();
    // Skewed quads, so neither is a rectangle copy: the left half plain, the
    // right half faded.
    renderer.drawQuad(*blue, {engine::Vec2{0, 0}, {4, 0}, {5, kSide}, {1, kSide}}, kFullUvs,
                      {255, 255, 255, 255});
    renderer.drawQuad(*blue, {engine::Vec2{4, 0}, {8, 0}, {9, kSide}, {5, kSide}}, kFullUvs,
                      {255, 255, 255, 128});
    renderer.endFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 3) << "the fill and two batches";
    const Color4 plain = backend.pixel(2, kSide / 2);
    const Color4 faded = backend.pixel(6, kSide / 2);
    EXPECT_EQ(plain.r, 0);
    EXPECT_EQ(plain.b, 255);
    EXPECT_NEAR(faded.r, 127, 1);
    EXPECT_NEAR(faded.b, 128, 1);
}

// On the software renderer a turned rectangle goes out as one rotated copy
// (no batch), turned the right way: a quarter turn clockwise on the picture
// puts the texture's top edge on the right.
TEST_F(RendererBlendTest, ATurnedRectangleIsARotatedCopyTurnedTheWayItsCornersSay) {
    std::vector<std::uint8_t> rgba(8 * 4 * 4, 255);
    for (int i = 0; i < 8 * 4; ++i) {
        const bool top = i < 8 * 2;
        rgba[static_cast<std::size_t>(i * 4) + 0] = top ? 255 : 0;
        rgba[static_cast<std::size_t>(i * 4) + 1] = 0;
        rgba[static_cast<std::size_t>(i * 4) + 2] = top ? 0 : 255;
    }
    const auto halves = engine::Texture::fromPixels(renderer, 8, 4, rgba.data());
    renderer.beginFrame({1.0f, 0.0f, 0.0f, {kSide, kSide}});
    renderer.fillRect({{0, 0}, {kSide, kSide}}, {0, 255, 0, 255});
    // An 8 x 4 sprite centred in the frame, turned a quarter clockwise, twice.
    const Renderer::Corners turned = {engine::Vec2{2, 8}, {2, 0}, {6, 0}, {6, 8}};
    renderer.drawQuad(*halves, turned, kFullUvs, {255, 255, 255, 255});
    renderer.drawQuad(*halves, turned, kFullUvs, {255, 255, 255, 255});
    renderer.endFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 3) << "the fill and one copy per quad, not one batch";
    for (int y : {1, 4, 6}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(backend.pixel(1, y), (Color4{0, 255, 0, 255})) << "outside the turned sprite";
        EXPECT_EQ(backend.pixel(2, y), (Color4{0, 0, 255, 255}));
        EXPECT_EQ(backend.pixel(3, y), (Color4{0, 0, 255, 255}));
        EXPECT_EQ(backend.pixel(4, y), (Color4{255, 0, 0, 255})) << "the texture's top, now on the right";
        EXPECT_EQ(backend.pixel(5, y), (Color4{255, 0, 0, 255}));
        EXPECT_EQ(backend.pixel(6, y), (Color4{0, 255, 0, 255}));
    }
}

}  // namespace

// ---- what a full-screen picture hides ------------------------------------------------

namespace cover {

// A frame of kSide x kSide design units on as many pixels, under a director.
struct CoverStage {
    CoverStage() {
        director.setView(&backend);
        director.setDesignResolution({kSide, kSide});
        auto owned = std::make_unique<engine::Scene>();
        scene = owned.get();
        director.runWithScene(std::move(owned));
        director.tick(1.0 / 60);
    }

    // A sprite of `texture` from the bottom-left corner, at `scale`.
    engine::Sprite& add(const std::shared_ptr<engine::Texture>& texture, float scale = 1.0f) {
        auto sprite = std::make_unique<engine::Sprite>(texture);
        sprite->setAnchor({0, 0});
        sprite->setScale(scale);
        engine::Sprite& added = *sprite;
        scene->addChild(std::move(sprite));
        return added;
    }

    std::vector<Color4> pixels() const {
        std::vector<Color4> all;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                all.push_back(backend.pixel(x, y));
            }
        }
        return all;
    }

    engine::HeadlessBackend backend{{kSide, kSide}};
    engine::Director director;
    engine::Scene* scene = nullptr;
};

}  // namespace cover

// Under a picture that paints every pixel of the frame nothing needs
// drawing: render() skips it and gives the same picture as drawing it all.
// Anything that lets a pixel through (a fade, a tint, a clear pixel, a
// smaller size) is no cover.
TEST(RendererCover, WhatAFullFramePictureHidesIsNotDrawnAndThePictureIsTheSame) {
    struct Case {
        const char* what;
        bool clearCorner;
        float scale;
        std::uint8_t opacity;
        engine::Color3 color;
        int drawCalls;  // of the four sprites
    };
    const engine::Color3 white{255, 255, 255};
    const Case cases[] = {
        {"an opaque picture, plain", false, 1.0f, 255, white, 2},
        {"larger than the frame", false, 2.0f, 255, white, 2},
        {"faded", false, 1.0f, 200, white, 4},
        {"tinted", false, 1.0f, 255, {255, 128, 255}, 4},
        {"with a clear pixel", true, 1.0f, 255, white, 4},
        {"smaller than the frame", false, 0.5f, 255, white, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cover::CoverStage stage;
        Renderer& renderer = stage.backend.renderer();
        stage.add(solidTexture(renderer, {255, 0, 0, 255}));
        stage.add(solidTexture(renderer, {0, 255, 0, 255}), 0.5f);
        engine::Sprite& top = stage.add(solidTexture(renderer, {0, 0, 255, 255}, c.clearCorner), c.scale);
        top.setOpacity(c.opacity);
        top.setColor(c.color);
        stage.add(solidTexture(renderer, {255, 255, 255, 128}), 0.5f);

        stage.director.draw(renderer);
        const std::vector<Color4> everything = stage.pixels();
        renderer.render(stage.director);
        EXPECT_EQ(renderer.stats().drawCalls, c.drawCalls);
        EXPECT_EQ(stage.pixels(), everything);
    }
}
