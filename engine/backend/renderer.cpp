#include "engine/backend/renderer.h"

#include "engine/media/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

struct Renderer::Batch {
    // On the software renderer unrotated textured quads go out as copies (see
    // asRectCopy); a GPU renderer draws a batch of geometry in one call, which
    // beats one call per quad there.
    bool copyRects = false;
    SDL_Texture* texture = nullptr;
    bool textured = false;
    // The batch's quads are opaque texture drawn plain (see unblended).
    bool unblended = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), batch_(std::make_unique<Batch>()) {
    batch_->vertices.reserve(4 * 1024);
    batch_->indices.reserve(6 * 1024);
    SDL_RendererInfo info;
    batch_->copyRects =
        sdl_ != nullptr && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

void Renderer::render(Director& director) {
    surveying_ = true;
    cover_ = -1;
    director.draw(*this);
    surveying_ = false;
    director.draw(*this);
    cover_ = -1;
}

void Renderer::beginFrame(const Viewport& viewport) {
    viewport_ = viewport;
    clips_.clear();
    quadIndex_ = 0;
    if (surveying_) {
        return;
    }
    stats_ = {};
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (cover_ < 0) {
        // With a cover every pixel is painted over anyway.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
    }
}

bool Renderer::countQuad() {
    const int index = quadIndex_++;
    return surveying_ || index >= cover_;
}

void Renderer::surveyCover(int index, const SDL_Rect& covered, bool opaque) {
    int w = 0;
    int h = 0;
    if (!opaque || !clips_.empty() || SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) {
        return;
    }
    if (covered.x <= 0 && covered.y <= 0 && covered.x + covered.w >= w && covered.y + covered.h >= h) {
        cover_ = index;
    }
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
    if (b.textured) {
        SDL_SetTextureBlendMode(b.texture, b.unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        // Untextured geometry takes the renderer's draw blend mode, which is
        // "none" unless set: a half-transparent solid quad would overwrite.
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(sdl_, b.textured ? b.texture : nullptr, b.vertices.data(),
                       static_cast<int>(b.vertices.size()), b.indices.data(),
                       static_cast<int>(b.indices.size()));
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

// An opaque texture drawn white at full opacity puts its own pixels down
// whether it blends or not, so it need not: unblended, the software renderer
// copies rows instead of blending each pixel, some twenty times faster for a
// full-screen picture. The blend mode is set before every use of a texture,
// so one draw's choice never leaks into the next.
bool unblended(const Texture& texture, Color4 color) {
    return texture.opaque() && color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
}

// Corners closer than this (in pixels, or in texture pixels for uvs) count as
// lying on one line; transforms without rotation give exact values anyway.
constexpr float kAlignSlack = 1e-3f;

bool nearlyEqual(float a, float b) {
    return std::fabs(a - b) <= kAlignSlack;
}

// Pixel edges round to the nearest whole pixel, the same way on both sides of
// a shared edge, so tiles laid side by side neither overlap nor leave gaps.
int toPixelEdge(float x) {
    return static_cast<int>(std::floor(x + 0.5f));
}

// Corners in the order bottom left, bottom right, top right, top left (pixels,
// y down). True when the quad's edges run along the pixel axes, whichever way
// it is mirrored.
bool isAxisAligned(const SDL_FPoint (&pos)[4]) {
    return nearlyEqual(pos[0].y, pos[1].y) && nearlyEqual(pos[3].y, pos[2].y) &&
           nearlyEqual(pos[0].x, pos[3].x) && nearlyEqual(pos[1].x, pos[2].x);
}

// The whole pixels an axis-aligned quad covers; may be empty.
SDL_Rect coveredPixels(const SDL_FPoint (&pos)[4]) {
    const int x0 = toPixelEdge(std::min(pos[0].x, pos[1].x));
    const int x1 = toPixelEdge(std::max(pos[0].x, pos[1].x));
    const int y0 = toPixelEdge(std::min(pos[0].y, pos[3].y));
    const int y1 = toPixelEdge(std::max(pos[0].y, pos[3].y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// An axis-aligned quad whose texture runs along the same edges is a rectangle
// copy: a blit, which the software renderer does three times faster than it
// rasterises the two triangles (and without their half-pixel sampling). Every
// sprite that is not rotated, mirrored and scaled or not, comes this way.
struct RectCopy {
    SDL_Rect src;
    SDL_Rect dst;
    SDL_RendererFlip flip;
};

// `uv` in 0..1 with v down, per corner. Empty when the quad is not a copy.
std::optional<RectCopy> asRectCopy(const SDL_FPoint (&pos)[4], const SDL_FPoint (&uv)[4], int textureWidth,
                                   int textureHeight) {
    if (!isAxisAligned(pos)) {
        return std::nullopt;
    }
    const auto tw = static_cast<float>(textureWidth);
    const auto th = static_cast<float>(textureHeight);
    const bool textureAligned =
        nearlyEqual(uv[0].y * th, uv[1].y * th) && nearlyEqual(uv[3].y * th, uv[2].y * th) &&
        nearlyEqual(uv[0].x * tw, uv[3].x * tw) && nearlyEqual(uv[1].x * tw, uv[2].x * tw);
    if (!textureAligned) {
        // A quarter-turned sheet frame, say: left to the triangles.
        return std::nullopt;
    }
    // Which texture edge lands on the left and which on the top of the picture.
    const bool firstIsLeft = pos[0].x <= pos[1].x;
    const float uLeft = firstIsLeft ? uv[0].x : uv[1].x;
    const float uRight = firstIsLeft ? uv[1].x : uv[0].x;
    const bool lastIsTop = pos[3].y <= pos[0].y;
    const float vTop = lastIsTop ? uv[3].y : uv[0].y;
    const float vBottom = lastIsTop ? uv[0].y : uv[3].y;

    RectCopy copy{};
    copy.dst = coveredPixels(pos);
    const int s0 = toPixelEdge(std::min(uLeft, uRight) * tw);
    const int s1 = toPixelEdge(std::max(uLeft, uRight) * tw);
    const int t0 = toPixelEdge(std::min(vTop, vBottom) * th);
    const int t1 = toPixelEdge(std::max(vTop, vBottom) * th);
    copy.src = {s0, t0, s1 - s0, t1 - t0};
    int flip = SDL_FLIP_NONE;
    if (uLeft > uRight) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (vTop > vBottom) {
        flip |= SDL_FLIP_VERTICAL;
    }
    copy.flip = static_cast<SDL_RendererFlip>(flip);
    return copy;
}

// A rectangle turned about its centre, drawn by SDL_RenderCopyEx: on the
// software renderer a rotated copy costs about a quarter of the same quad as
// triangles. `dst` is the unturned rectangle in pixels, `degrees` clockwise on
// the picture about its centre.
struct RotatedCopy {
    SDL_Rect src;
    SDL_FRect dst;
    double degrees;
    SDL_RendererFlip flip;
};

// Corners of a turned quad land this close (in pixels) to the rectangle they
// are turned back to; looser than kAlignSlack for the rounding of the turn.
constexpr float kTurnSlack = 1e-2f;
constexpr double kRightAngleSlackDegrees = 1e-3;
constexpr double kPi = 3.14159265358979323846;

// Empty when the quad is no turned rectangle, or its texture is not laid
// along its edges (a skewed or sheared quad stays triangles).
std::optional<RotatedCopy> asRotatedCopy(const SDL_FPoint (&pos)[4], const SDL_FPoint (&uv)[4],
                                         int textureWidth, int textureHeight) {
    const float ux = pos[1].x - pos[0].x;
    const float uy = pos[1].y - pos[0].y;
    if (std::fabs(ux) + std::fabs(uy) <= kAlignSlack) {
        return std::nullopt;
    }
    const float radians = std::atan2(uy, ux);
    const float c = std::cos(radians);
    const float sn = std::sin(radians);
    const SDL_FPoint centre{(pos[0].x + pos[2].x) / 2, (pos[0].y + pos[2].y) / 2};
    // Turned back by the angle of the bottom edge, the quad should lie along
    // the pixel axes.
    SDL_FPoint back[4];
    for (int i = 0; i < 4; ++i) {
        const float dx = pos[i].x - centre.x;
        const float dy = pos[i].y - centre.y;
        back[i] = {centre.x + c * dx + sn * dy, centre.y - sn * dx + c * dy};
    }
    const auto near = [](float a, float b) { return std::fabs(a - b) <= kTurnSlack; };
    if (!near(back[0].y, back[1].y) || !near(back[3].y, back[2].y) || !near(back[0].x, back[3].x) ||
        !near(back[1].x, back[2].x)) {
        return std::nullopt;
    }
    // Snap the turned-back corners onto the axes so the copy's own checks hold.
    back[1].y = back[0].y;
    back[3].x = back[0].x;
    back[2] = {back[1].x, back[3].y};
    const std::optional<RectCopy> copy = asRectCopy(back, uv, textureWidth, textureHeight);
    if (!copy) {
        return std::nullopt;
    }
    // The sides measured on the quad itself, which the turn does not round.
    const auto w = static_cast<float>(std::hypot(static_cast<double>(ux), static_cast<double>(uy)));
    const auto h = static_cast<float>(
        std::hypot(static_cast<double>(pos[3].x - pos[0].x), static_cast<double>(pos[3].y - pos[0].y)));
    // SDL turns a quarter, a half or three quarters exactly only when told
    // exactly that; a hair off, it resamples the whole picture.
    double degrees = std::atan2(static_cast<double>(uy), static_cast<double>(ux)) * 180.0 / kPi;
    const double quarters = std::round(degrees / 90.0);
    if (std::fabs(degrees - quarters * 90.0) < kRightAngleSlackDegrees) {
        degrees = quarters * 90.0;
    }
    return RotatedCopy{copy->src, SDL_FRect{centre.x - w / 2, centre.y - h / 2, w, h}, degrees, copy->flip};
}

}  // namespace

void Renderer::drawQuad(const Texture& texture, const Corners& corners, const Corners& uvs, Color4 color) {
    if (color.a == 0) {
        return;
    }
    const int index = quadIndex_;
    if (!countQuad()) {
        return;
    }
    SDL_FPoint pos[4];
    SDL_FPoint uv[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toPixels(corners[static_cast<std::size_t>(i)]);
        pos[i] = {p.x, p.y};
        uv[i] = {uvs[static_cast<std::size_t>(i)].x, uvs[static_cast<std::size_t>(i)].y};
    }
    Batch& b = *batch_;
    const bool plain = unblended(texture, color);
    if (surveying_) {
        // Only a plain copy of an opaque picture is sure to leave nothing of
        // what lies under it.
        if (plain) {
            if (const std::optional<RectCopy> copy = asRectCopy(pos, uv, texture.width(), texture.height())) {
                surveyCover(index, copy->dst, copy->src.w > 0 && copy->src.h > 0);
            }
        }
        return;
    }
    const std::optional<RectCopy> copy =
        b.copyRects ? asRectCopy(pos, uv, texture.width(), texture.height()) : std::nullopt;
    if (copy) {
        // Earlier geometry must reach the target first so the order of
        // overlapping quads holds.
        flush();
        if (copy->dst.w > 0 && copy->dst.h > 0 && copy->src.w > 0 && copy->src.h > 0) {
            SDL_Texture* sdlTexture = texture.sdl();
            SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(sdlTexture, color.a);
            SDL_SetTextureBlendMode(sdlTexture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (copy->flip == SDL_FLIP_NONE) {
                SDL_RenderCopy(sdl_, sdlTexture, &copy->src, &copy->dst);
            } else {
                SDL_RenderCopyEx(sdl_, sdlTexture, &copy->src, &copy->dst, 0.0, nullptr, copy->flip);
            }
            ++stats_.drawCalls;
            ++stats_.quads;
        }
        return;
    }
    const std::optional<RotatedCopy> turned =
        b.copyRects ? asRotatedCopy(pos, uv, texture.width(), texture.height()) : std::nullopt;
    if (turned) {
        flush();
        if (turned->dst.w > 0 && turned->dst.h > 0 && turned->src.w > 0 && turned->src.h > 0) {
            SDL_Texture* sdlTexture = texture.sdl();
            SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(sdlTexture, color.a);
            SDL_SetTextureBlendMode(sdlTexture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopyExF(sdl_, sdlTexture, &turned->src, &turned->dst, turned->degrees, nullptr,
                              turned->flip);
            ++stats_.drawCalls;
            ++stats_.quads;
        }
        return;
    }
    if (!b.textured || b.texture != texture.sdl() || b.unblended != plain) {
        flush();
        b.textured = true;
        b.texture = texture.sdl();
        b.unblended = plain;
    }
    appendQuad(b.vertices, b.indices, pos, uv, SDL_Color{color.r, color.g, color.b, color.a});
    ++stats_.quads;
}

void Renderer::drawSolidQuad(const Corners& corners, Color4 color) {
    if (color.a == 0) {
        return;
    }
    const int index = quadIndex_;
    if (!countQuad()) {
        return;
    }
    SDL_FPoint pos[4];
    const SDL_FPoint uv[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toPixels(corners[static_cast<std::size_t>(i)]);
        pos[i] = {p.x, p.y};
    }
    if (surveying_) {
        if (isAxisAligned(pos)) {
            surveyCover(index, coveredPixels(pos), color.a == 255);
        }
        return;
    }
    if (isAxisAligned(pos)) {
        // A rectangle fill. On the software renderer an opaque one is a plain
        // store, ten times cheaper than the two triangles, and a translucent
        // one blends a little cheaper than they do.
        flush();
        const SDL_Rect pixels = coveredPixels(pos);
        if (pixels.w > 0 && pixels.h > 0) {
            SDL_SetRenderDrawBlendMode(sdl_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(sdl_, &pixels);
            ++stats_.drawCalls;
            ++stats_.quads;
        }
        return;
    }
    Batch& b = *batch_;
    if (b.textured) {
        flush();
        b.textured = false;
        b.texture = nullptr;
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
    if (!surveying_) {
        flush();
    }
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(outer.minX(), designRect.minX());
        const float y0 = std::max(outer.minY(), designRect.minY());
        const float x1 = std::min(outer.maxX(), designRect.maxX());
        const float y1 = std::min(outer.maxY(), designRect.maxY());
        designRect = {{x0, y0}, {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
    }
    clips_.push_back(designRect);
    if (!surveying_) {
        applyClip();
    }
}

void Renderer::popClip() {
    if (!surveying_) {
        flush();
    }
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    if (!surveying_) {
        applyClip();
    }
}

void Renderer::endFrame() {
    if (!surveying_) {
        flush();
    }
}

}  // namespace engine
