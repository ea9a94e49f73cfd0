#include "engine/media/texture.h"

#include "engine/backend/renderer.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// True when no pixel of `surface` can be below full alpha. A 32-bit surface
// with an alpha channel is looked at pixel by pixel; the first translucent
// one ends the look, which is at once for most sprite sheets.
bool isOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface)) {
        return false;
    }
    if (format->palette != nullptr) {
        for (int i = 0; i < format->palette->ncolors; ++i) {
            if (format->palette->colors[i].a != SDL_ALPHA_OPAQUE) {
                return false;
            }
        }
        return true;
    }
    if (format->Amask == 0) {
        return true;
    }
    if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) {
        return false;
    }
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            if ((pixel & format->Amask) != format->Amask) {
                return false;
            }
        }
    }
    return true;
}

// Pictures are large blocks freed in any order (a decoded picture once it is
// uploaded, a sheet released). Once glibc's mapping threshold has risen past
// their size it keeps them in its heap when freed, so after one goes the
// free pages are handed back at once: a headless prologue peaks some 5 MB
// lower. (A low fixed threshold does as well for pictures, but then SDL's
// software renderer maps afresh the scratch picture it makes for every
// mirrored copy, every frame.)
constexpr std::size_t kLargePictureBytes = 1u << 20;

void returnFreedPicture(std::size_t bytes) {
#if defined(__GLIBC__)
    if (bytes >= kLargePictureBytes) {
        malloc_trim(0);
    }
#else
    (void)bytes;
#endif
}

bool allAlphaOpaque(int width, int height, const std::uint8_t* rgba) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        if (rgba[i * 4 + 3] != SDL_ALPHA_OPAQUE) {
            return false;
        }
    }
    return true;
}

}  // namespace

Texture::~Texture() {
    if (sdl_ != nullptr) {
        SDL_DestroyTexture(sdl_);
        returnFreedPicture(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    }
}

std::shared_ptr<Texture> Texture::fromFile(Renderer& renderer, const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        log::print("Texture: cannot load \"{}\": {}", path, IMG_GetError());
        return nullptr;
    }
    return fromSurface(renderer, surface, path);
}

std::shared_ptr<Texture> Texture::fromSurface(Renderer& renderer, SDL_Surface* surface,
                                              const std::string& path) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdl(), surface);
    const int w = surface->w;
    const int h = surface->h;
    const bool opaque = isOpaque(surface);
    const std::size_t decodedBytes =
        static_cast<std::size_t>(surface->h) * static_cast<std::size_t>(surface->pitch);
    SDL_FreeSurface(surface);
    returnFreedPicture(decodedBytes);
    if (texture == nullptr) {
        log::print("Texture: cannot upload \"{}\": {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(texture, w, h, opaque));
}

std::shared_ptr<Texture> Texture::fromPixels(Renderer& renderer, int width, int height,
                                             const std::uint8_t* rgba) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        log::print("Texture: cannot create a {} x {} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(texture, width, height, allAlphaOpaque(width, height, rgba)));
}

}  // namespace engine
