#include "engine/media/texture.h"

#include "engine/backend/renderer.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Texture::~Texture() {
    if (sdl_ != nullptr) {
        SDL_DestroyTexture(sdl_);
    }
}

std::shared_ptr<Texture> Texture::fromFile(Renderer& renderer, const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        log::print("Texture: cannot load \"{}\": {}", path, IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdl(), surface);
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        log::print("Texture: cannot upload \"{}\": {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(texture, w, h));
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
    return std::shared_ptr<Texture>(new Texture(texture, width, height));
}

}  // namespace engine
