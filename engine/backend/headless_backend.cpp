/*
 * Renders director frames through SDL's software renderer into a 32-bit surface in memory. The
 * constructor builds the surface, the SDL renderer over it and then the Renderer, and aborts if
 * either SDL object cannot be made. Saving and sampling read the surface directly, so both see
 * what the last render left there.
 */
#include "engine/backend/headless_backend.h"

#include "engine/backend/renderer.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

namespace engine {

HeadlessBackend::HeadlessBackend(Size frameSize, std::string title)
    : size_(frameSize), title_(std::move(title)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size_.width),
                                              static_cast<int>(size_.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        log::print("HeadlessBackend: cannot make a {} x {} image: {}", size_.width, size_.height,
                   SDL_GetError());
        std::abort();
    }
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdlRenderer_ == nullptr) {
        log::print("HeadlessBackend: no software renderer: {}", SDL_GetError());
        std::abort();
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
}

HeadlessBackend::~HeadlessBackend() {
    // Reverse order of construction: each object holds a plain pointer to the one released after
    // it.
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_FreeSurface(surface_);
}

void HeadlessBackend::render(Director& director) {
    renderer_->render(director);
    // Flushes drawing commands SDL may still have queued; without it the surface could lack the
    // latest quads.
    SDL_RenderPresent(sdlRenderer_);
}

bool HeadlessBackend::savePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        log::print("HeadlessBackend: cannot write \"{}\": {}", path, IMG_GetError());
        return false;
    }
    return true;
}

Color4 HeadlessBackend::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    // Rows are pitch bytes apart, which may exceed width * 4; at x = 2 the pixel is bytes 8 to 11
    // of its row.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t value = 0;
    std::memcpy(&value, row + x * 4, sizeof value);
    Color4 c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine
