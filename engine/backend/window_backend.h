#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/view.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Renderer;

// A desktop window of the design's aspect ratio, scaled to fit the screen and
// resizable (the director letterboxes whatever size it gets). Asks for an
// accelerated renderer and falls back to the software one.
class WindowBackend final : public View {
public:
    struct Options {
        std::string title = "glowup";
        Size designSize{640, 1136};
    };

    // Null, with `error` saying why, when there is no display to open a
    // window on. Initialises SDL's video subsystem.
    static std::unique_ptr<WindowBackend> open(const Options& options, std::string& error);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Drawable pixels (more than the window's points on a high-density screen).
    Size frameSize() const override;
    std::string title() const override { return title_; }
    void setTitle(const std::string& title);

    // The window's size in points, the unit of mouse and touch events.
    Size windowPoints() const;
    Renderer& renderer() { return *renderer_; }
    // Shows what was drawn this frame.
    void present();
    bool isAccelerated() const { return accelerated_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    WindowBackend() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string title_;
    bool accelerated_ = false;
};

}  // namespace engine
