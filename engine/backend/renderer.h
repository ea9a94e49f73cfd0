#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/director.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class Texture;

// Draws the node tree's quads through one SDL renderer (a window's, or a
// software renderer over an image). Positions come in design units and are
// mapped into the show-all viewport; fully transparent quads are skipped.
// On the software renderer a textured quad whose edges run along the pixel axes
// (every sprite that is not rotated) is one blit, with its edges rounded to
// whole pixels and its colour as the texture's colour and alpha modulation; a
// white, opaque quad needs no modulation and is by far the cheapest. A quad
// turned on the picture whose texture runs along its edges (a rotated sprite)
// is one rotated copy there, a quarter of the cost of its triangles. Other
// quads, and all of them on a GPU renderer, are batched: consecutive quads of
// one texture go out in one SDL_RenderGeometry call. Axis-aligned solid quads
// are rectangle fills; translucent solid quads blend. An opaque texture
// (Texture::opaque) drawn white at full opacity goes out with blending off,
// on every renderer: the same pixels, without the per-pixel blend.
class Renderer {
public:
    // Corners in order: bottom left, bottom right, top right, top left.
    using Corners = std::array<Vec2, 4>;

    struct Stats {
        // SDL calls that drew something this frame: a batch, a blit or a fill.
        int drawCalls = 0;
        int quads = 0;
    };

    // Does not take ownership of `sdl`.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }

    // Draws the director's frame in two passes over its tree: the first only
    // notes the last quad that covers the whole target with opaque pixels
    // (an opaque picture drawn plain, an opaque fill: a full-screen
    // background), the second draws from that quad on, skipping what it
    // would paint over. The same picture as one Director::draw, without
    // the blits nobody sees.
    void render(Director& director);

    // Clears the whole target to black (the letterbox) and sets the mapping.
    void beginFrame(const Viewport& viewport);
    // `uvs` are texture coordinates 0..1 for each corner.
    void drawQuad(const Texture& texture, const Corners& corners, const Corners& uvs, Color4 color);
    void drawSolidQuad(const Corners& corners, Color4 color);
    void fillRect(Rect designRect, Color4 color);
    // Clipping to an axis-aligned design rectangle; nested clips intersect.
    void pushClip(Rect designRect);
    void popClip();
    // Sends what is batched.
    void endFrame();

    const Stats& stats() const { return stats_; }

private:
    struct Batch;

    void flush();
    Vec2 toPixels(Vec2 design) const;
    void applyClip();
    // In the first pass of render(): notes quad `index` when it hides every
    // pixel of the target. Pixels, as drawn.
    void surveyCover(int index, const SDL_Rect& covered, bool opaque);
    // Counts a quad of this frame; false when it lies under the cover.
    bool countQuad();

    SDL_Renderer* sdl_;
    Viewport viewport_;
    std::unique_ptr<Batch> batch_;
    std::vector<Rect> clips_;
    Stats stats_;
    // render()'s first pass is under way: nothing reaches SDL.
    bool surveying_ = false;
    // Quads of this frame so far, and the last one found covering the whole
    // target (-1: none; the frame draws everything).
    int quadIndex_ = 0;
    int cover_ = -1;
};

}  // namespace engine
