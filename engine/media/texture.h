#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// An image on the renderer, ready to draw. Owns its SDL texture.
// An opaque texture (no pixel below full alpha) drawn white at full opacity
// needs no blending, which the renderer then skips: on the software renderer a
// blended copy costs many times an unblended one.
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG or JPEG file. Logs the path and the reason and returns null
    // when it cannot.
    static std::shared_ptr<Texture> fromFile(Renderer& renderer, const std::string& path);
    // Uploads a decoded picture (ImageDecoder) and frees `surface` in any
    // case: no copy of the pixels stays beside the texture. `path` names the
    // file in the log line when the upload fails. Main thread only.
    static std::shared_ptr<Texture> fromSurface(Renderer& renderer, SDL_Surface* surface,
                                                const std::string& path);
    // From tightly packed 8-bit RGBA pixels (straight alpha), row 0 at the top.
    static std::shared_ptr<Texture> fromPixels(Renderer& renderer, int width, int height,
                                               const std::uint8_t* rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Texture* sdl() const { return sdl_; }
    // Every pixel is fully opaque: a picture without an alpha channel or colour
    // key (a JPEG background), or one whose every alpha is 255.
    bool opaque() const { return opaque_; }

private:
    Texture(SDL_Texture* sdl, int width, int height, bool opaque)
        : sdl_(sdl), width_(width), height_(height), opaque_(opaque) {}

    SDL_Texture* sdl_;
    int width_;
    int height_;
    bool opaque_;
};

}  // namespace engine
