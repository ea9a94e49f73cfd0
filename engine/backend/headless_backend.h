#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/view.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Director;
class Renderer;

// No window: the same renderer draws into an image in memory, only when asked.
// Needs no display and no video driver.
class HeadlessBackend final : public View {
public:
    explicit HeadlessBackend(Size frameSize = {640, 1136}, std::string title = "headless");
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    Size frameSize() const override { return size_; }
    std::string title() const override { return title_; }
    Renderer& renderer() { return *renderer_; }

    // Draws the director's current frame into the image.
    void render(Director& director);
    // Writes the image last rendered as PNG. Logs and returns false on failure.
    bool savePng(const std::string& path) const;
    // A pixel of the image last rendered (x right, y down).
    Color4 pixel(int x, int y) const;

private:
    Size size_;
    std::string title_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
