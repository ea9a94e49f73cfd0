// What one frame of drawing costs through the engine, against the same quads
// drawn with plain SDL calls on the same software renderer. The two must put
// exactly the same pixels in the image, which the set-up checks once before
// anything is timed.

#include "engine/backend/headless_backend.h"
#include "engine/backend/renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kQuads = 500;
constexpr int kSide = 64;
constexpr int kTextures = 4;
// Sprites of one texture come in runs, as a layer of one sheet does in a scene:
// batched geometry has runs to join and texture switches still happen.
constexpr int kRun = 10;
constexpr int kWidth = 640;
constexpr int kHeight = 1136;

// One quad as both paths see it: which texture, its top-left corner in whole
// image pixels (y down, so neither path has a rounding choice to make), and its
// modulation.
struct Quad {
    int texture = 0;
    int x = 0;
    int y = 0;
    engine::Color3 tint;
    std::uint8_t opacity = 255;
};

// Half the quads plain, a quarter tinted, an eighth translucent and an eighth
// both: the mix of a menu with faded and highlighted items.
std::vector<Quad> makeQuads() {
    static constexpr engine::Color3 kTints[] = {{255, 170, 170}, {170, 210, 255}, {255, 235, 130}};
    std::vector<Quad> quads;
    quads.reserve(kQuads);
    std::uint32_t seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < kQuads; ++i) {
        Quad q;
        q.texture = (i / kRun) % kTextures;
        q.x = next(kWidth - kSide + 1);
        q.y = next(kHeight - kSide + 1);
        const engine::Color3 tint = kTints[i % 3];
        switch (i % 8) {
            case 4:
            case 5:
                q.tint = tint;
                break;
            case 6:
                q.opacity = 160;
                break;
            case 7:
                q.tint = tint;
                q.opacity = 200;
                break;
            default:
                break;
        }
        quads.push_back(q);
    }
    return quads;
}

// A soft-edged disc in its own hue: every pixel from opaque to fully clear, so
// the blend does real work across the whole quad.
std::shared_ptr<engine::Texture> makeTexture(engine::Renderer& renderer, int index) {
    static constexpr std::uint8_t kHues[kTextures][3] = {
        {240, 90, 150}, {90, 200, 240}, {250, 200, 80}, {140, 230, 120}};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide * kSide * 4));
    const float centre = (kSide - 1) / 2.0f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kSide / 2.0f);
            const float edge = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
            const float shade = 0.55f + 0.45f * std::clamp(1.0f - d, 0.0f, 1.0f);
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(std::lround(kHues[index][c] * shade));
            }
            p[3] = static_cast<std::uint8_t>(std::lround(edge * 255.0f));
        }
    }
    auto texture = engine::Texture::fromPixels(renderer, kSide, kSide, rgba.data());
    if (!texture) {
        std::fprintf(stderr, "draw bench: cannot make texture %d\n", index);
        std::abort();
    }
    return texture;
}

// Everything both draw benchmarks share, built once so that they run on one
// renderer and the pixel check happens once.
struct DrawBench {
    engine::HeadlessBackend backend{{kWidth, kHeight}};
    engine::Director director;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    std::vector<Quad> quads = makeQuads();
    // Scratch for the batched direct variant, kept so a frame allocates nothing.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    DrawBench() {
        for (int i = 0; i < kTextures; ++i) {
            textures.push_back(makeTexture(backend.renderer(), i));
        }
        auto scene = std::make_unique<engine::Scene>();
        for (const Quad& q : quads) {
            auto sprite = std::make_unique<engine::Sprite>(textures[static_cast<std::size_t>(q.texture)]);
            // Sprites are anchored at their centre, in design units with y up;
            // the frame is the design size, so a design unit is one pixel.
            sprite->setPosition(static_cast<float>(q.x + kSide / 2),
                                static_cast<float>(kHeight - q.y - kSide / 2));
            sprite->setColor(q.tint);
            sprite->setOpacity(q.opacity);
            scene->addChild(std::move(sprite));
        }
        director.setView(&backend);
        director.runWithScene(std::move(scene));
        director.tick(1.0 / 60.0);
        vertices.reserve(4 * kQuads);
        indices.reserve(6 * kQuads);
    }

    SDL_Renderer* sdl() { return backend.renderer().sdl(); }

    void drawEngine() { backend.render(director); }

    // The fastest plain-SDL way on this renderer: one copy per quad with the
    // texture's colour and alpha modulation set for it. A copy of an unscaled
    // rectangle is a straight blit, some three times cheaper here than the same
    // quads as batched geometry (BM_DrawSdlGeometry500).
    void drawDirectCopy() {
        SDL_Renderer* r = sdl();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Quad& q : quads) {
            SDL_Texture* t = textures[static_cast<std::size_t>(q.texture)]->sdl();
            SDL_SetTextureColorMod(t, q.tint.r, q.tint.g, q.tint.b);
            SDL_SetTextureAlphaMod(t, q.opacity);
            const SDL_Rect dst{q.x, q.y, kSide, kSide};
            SDL_RenderCopy(r, t, nullptr, &dst);
        }
        SDL_RenderPresent(r);
    }

    // The batched way: vertex colours, one geometry call per run of a texture.
    // The triangle rasteriser samples the texture differently from a blit, so
    // its image is close to the others but not the same.
    void drawDirectGeometry() {
        SDL_Renderer* r = sdl();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        int current = -1;
        const auto send = [&] {
            if (!vertices.empty()) {
                SDL_RenderGeometry(r, textures[static_cast<std::size_t>(current)]->sdl(), vertices.data(),
                                   static_cast<int>(vertices.size()), indices.data(),
                                   static_cast<int>(indices.size()));
                vertices.clear();
                indices.clear();
            }
        };
        for (const Quad& q : quads) {
            if (q.texture != current) {
                send();
                current = q.texture;
            }
            const SDL_Color c{q.tint.r, q.tint.g, q.tint.b, q.opacity};
            const auto x0 = static_cast<float>(q.x);
            const auto y0 = static_cast<float>(q.y);
            const float x1 = x0 + kSide;
            const float y1 = y0 + kSide;
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({{x0, y1}, c, {0, 1}});
            vertices.push_back({{x1, y1}, c, {1, 1}});
            vertices.push_back({{x1, y0}, c, {1, 0}});
            vertices.push_back({{x0, y0}, c, {0, 0}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        send();
        SDL_RenderPresent(r);
    }

    std::vector<std::uint32_t> readPixels() {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth * kHeight));
        if (SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4) != 0) {
            std::fprintf(stderr, "draw bench: cannot read the image back: %s\n", SDL_GetError());
            std::abort();
        }
        return pixels;
    }

    // Aborts unless both images match pixel for pixel, and unless the engine's
    // image shows something at all (two black images would match too).
    static void expectSame(const std::vector<std::uint32_t>& engine, const std::vector<std::uint32_t>& direct,
                           const char* what) {
        const auto lit =
            std::count_if(engine.begin(), engine.end(), [](std::uint32_t p) { return (p & 0xffffff) != 0; });
        if (lit < kWidth * kHeight / 4) {
            std::fprintf(stderr, "draw bench: the engine drew almost nothing (%ld lit pixels)\n",
                         static_cast<long>(lit));
            std::abort();
        }
        const auto diff = std::mismatch(engine.begin(), engine.end(), direct.begin());
        if (diff.first != engine.end()) {
            const auto at = diff.first - engine.begin();
            std::fprintf(stderr, "draw bench: the engine and %s differ at (%ld, %ld): %08x against %08x\n",
                         what, static_cast<long>(at % kWidth), static_cast<long>(at / kWidth), *diff.first,
                         *diff.second);
            std::abort();
        }
    }

    void checkSamePixels() {
        drawEngine();
        const auto engine = readPixels();
        if (const char* path = std::getenv("GLOWUP_BENCH_PNG")) {
            backend.savePng(path);
        }
        drawDirectCopy();
        expectSame(engine, readPixels(), "the direct copies");
    }
};

DrawBench& drawBench() {
    static DrawBench bench;
    static const bool checked = (bench.checkSamePixels(), true);
    (void)checked;
    return bench;
}

// Runs the timed loop and reports, beside the time per frame, the share of a
// 60 fps frame (16.7 ms) that one frame's drawing takes, in percent.
template <typename DrawFrame>
void timeFrames(benchmark::State& state, DrawFrame drawFrame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        drawFrame();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["frame_pct"] = 100.0 * 60.0 * spent.count() / static_cast<double>(state.iterations());
    state.counters["quads"] = kQuads;
}

void BM_DrawEngine500(benchmark::State& state) {
    DrawBench& b = drawBench();
    timeFrames(state, [&b] { b.drawEngine(); });
    state.counters["draw_calls"] = b.backend.renderer().stats().drawCalls;
}

void BM_DrawSdlDirect500(benchmark::State& state) {
    DrawBench& b = drawBench();
    timeFrames(state, [&b] { b.drawDirectCopy(); });
}

// Not a rival of the engine's draw (the triangle rasteriser samples the
// texture differently, so its pixels are not the same); it shows what the
// quads would cost if they went out as geometry, which is why the renderer
// sends unrotated quads as copies.
void BM_DrawSdlGeometry500(benchmark::State& state) {
    DrawBench& b = drawBench();
    timeFrames(state, [&b] { b.drawDirectGeometry(); });
}

}  // namespace

BENCHMARK(BM_DrawEngine500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSdlDirect500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSdlGeometry500)->Unit(benchmark::kMillisecond);
