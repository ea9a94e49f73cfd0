#include "engine/backend/renderer.h"

#include "engine/media/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct Renderer::Batch {
    SDL_Texture* texture = nullptr;
    bool textured = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), batch_(std::make_unique<Batch>()) {
    batch_->vertices.reserve(4 * 1024);
    batch_->indices.reserve(6 * 1024);
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Viewport& viewport) {
    viewport_ = viewport;
    stats_ = {};
    clips_.clear();
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
}

Vec2 Renderer::toPixels(Vec2 design) const {
    return {viewport_.offsetX + design.x * viewport_.scale,
            viewport_.offsetY + (viewport_.designSize.height - design.y) * viewport_.scale};
}

void Renderer::flush() {
    Batch& b = *batch_;
    if (b.vertices.empty()) {
        return;
    }
    SDL_RenderGeometry(sdl_, b.textured ? b.texture : nullptr, b.vertices.data(), static_cast<int>(b.vertices.size()),
                       b.indices.data(), static_cast<int>(b.indices.size()));
    ++stats_.drawCalls;
    b.vertices.clear();
    b.indices.clear();
}

namespace {

void appendQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const SDL_FPoint (&pos)[4],
                const SDL_FPoint (&uv)[4], SDL_Color color) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back(SDL_Vertex{pos[i], color, uv[i]});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

void Renderer::drawQuad(const Texture& texture, const Corners& corners, const Corners& uvs, Color4 color) {
    if (color.a == 0) {
        return;
    }
    Batch& b = *batch_;
    if (!b.textured || b.texture != texture.sdl()) {
        flush();
        b.textured = true;
        b.texture = texture.sdl();
    }
    SDL_FPoint pos[4];
    SDL_FPoint uv[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toPixels(corners[static_cast<std::size_t>(i)]);
        pos[i] = {p.x, p.y};
        uv[i] = {uvs[static_cast<std::size_t>(i)].x, uvs[static_cast<std::size_t>(i)].y};
    }
    appendQuad(b.vertices, b.indices, pos, uv, SDL_Color{color.r, color.g, color.b, color.a});
    ++stats_.quads;
}

void Renderer::drawSolidQuad(const Corners& corners, Color4 color) {
    if (color.a == 0) {
        return;
    }
    Batch& b = *batch_;
    if (b.textured) {
        flush();
        b.textured = false;
        b.texture = nullptr;
    }
    SDL_FPoint pos[4];
    const SDL_FPoint uv[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toPixels(corners[static_cast<std::size_t>(i)]);
        pos[i] = {p.x, p.y};
    }
    appendQuad(b.vertices, b.indices, pos, uv, SDL_Color{color.r, color.g, color.b, color.a});
    ++stats_.quads;
}

void Renderer::fillRect(Rect r, Color4 color) {
    drawSolidQuad({Vec2{r.minX(), r.minY()}, Vec2{r.maxX(), r.minY()}, Vec2{r.maxX(), r.maxY()},
                   Vec2{r.minX(), r.maxY()}},
                  color);
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    const Vec2 topLeft = toPixels({r.minX(), r.maxY()});
    const Vec2 bottomRight = toPixels({r.maxX(), r.minY()});
    SDL_Rect pixels{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                    static_cast<int>(std::ceil(bottomRight.x - topLeft.x)),
                    static_cast<int>(std::ceil(bottomRight.y - topLeft.y))};
    pixels.w = std::max(pixels.w, 0);
    pixels.h = std::max(pixels.h, 0);
    SDL_RenderSetClipRect(sdl_, &pixels);
}

void Renderer::pushClip(Rect designRect) {
    flush();
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(outer.minX(), designRect.minX());
        const float y0 = std::max(outer.minY(), designRect.minY());
        const float x1 = std::min(outer.maxX(), designRect.maxX());
        const float y1 = std::min(outer.maxY(), designRect.maxY());
        designRect = {{x0, y0}, {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
    }
    clips_.push_back(designRect);
    applyClip();
}

void Renderer::popClip() {
    flush();
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    applyClip();
}

void Renderer::endFrame() { flush(); }

}  // namespace engine
