#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/view.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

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

    // Hears each key pressed in the window (not its auto-repeats), by the
    // name the keyboard gives it ("F5", "Escape", "A"). It runs on the main
    // thread while the host reads the window's events, before the host sees
    // the event, so it should only note the key (or post work to the
    // director's main-thread queue) and must not close the window. Replaces
    // the previous handler; an empty one hears nothing.
    using KeyHandler = std::function<void(std::string_view keyName)>;
    void setKeyHandler(KeyHandler handler);

private:
    WindowBackend() = default;
    static int watchKeys(void* backend, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string title_;
    bool accelerated_ = false;
    KeyHandler keyHandler_;
    bool watchingKeys_ = false;
};

}  // namespace engine
