#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Texture;

namespace engine {

class Renderer;

// An image on the renderer, ready to draw. Owns its SDL texture.
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG or JPEG file. Logs the path and the reason and returns null
    // when it cannot.
    static std::shared_ptr<Texture> fromFile(Renderer& renderer, const std::string& path);
    // From tightly packed 8-bit RGBA pixels (straight alpha), row 0 at the top.
    static std::shared_ptr<Texture> fromPixels(Renderer& renderer, int width, int height,
                                               const std::uint8_t* rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Texture* sdl() const { return sdl_; }

private:
    Texture(SDL_Texture* sdl, int width, int height) : sdl_(sdl), width_(width), height_(height) {}

    SDL_Texture* sdl_;
    int width_;
    int height_;
};

}  // namespace engine
