#include "engine/backend/window_backend.h"

#include "engine/backend/renderer.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Leaves room for the desktop's panels and the window frame.
constexpr float kScreenShare = 0.9f;

Size fittedWindowSize(Size design) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {design.width / 2, design.height / 2};
    }
    const float scale = std::min({1.0f, kScreenShare * static_cast<float>(usable.w) / design.width,
                                  kScreenShare * static_cast<float>(usable.h) / design.height});
    return {std::floor(design.width * scale), std::floor(design.height * scale)};
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->title_ = options.title;

    const Size size = fittedWindowSize(options.designSize);
    backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (backend->window_ == nullptr) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(backend->window_, static_cast<int>(options.designSize.width / 4),
                             static_cast<int>(options.designSize.height / 4));

    // SDL's own hint (SDL_RENDER_DRIVER=software) asks for the software
    // renderer; SDL would pass it over for an accelerated one otherwise, and
    // a software OpenGL (a virtual display's) counts as accelerated.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool softwareAsked = asked != nullptr && SDL_strcasecmp(asked, "software") == 0;
    if (!softwareAsked) {
        backend->sdlRenderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED);
    }
    backend->accelerated_ = backend->sdlRenderer_ != nullptr;
    if (backend->sdlRenderer_ == nullptr) {
        // Drawing in software, the window's picture goes straight to the
        // display. SDL would otherwise hand it through OpenGL, which here is
        // software too: three times the CPU at home and twice the memory on a
        // virtual display. A choice of the user's (the same hint) stands.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    if (backend->sdlRenderer_ == nullptr && softwareAsked) {
        log::print("window: drawing in software, as SDL_RENDER_DRIVER asks");
        backend->sdlRenderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    } else if (backend->sdlRenderer_ == nullptr) {
        log::print("window: no accelerated renderer ({}), drawing in software", SDL_GetError());
        backend->sdlRenderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (backend->sdlRenderer_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    backend->renderer_ = std::make_unique<Renderer>(backend->sdlRenderer_);
    return backend;
}

WindowBackend::~WindowBackend() {
    if (watchingKeys_) {
        SDL_DelEventWatch(&WindowBackend::watchKeys, this);
    }
    renderer_.reset();
    if (sdlRenderer_ != nullptr) {
        SDL_DestroyRenderer(sdlRenderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size WindowBackend::frameSize() const {
    int w = 0;
    int h = 0;
    if (sdlRenderer_ == nullptr || SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0) {
        return {};
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

Size WindowBackend::windowPoints() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void WindowBackend::setTitle(const std::string& title) {
    if (title != title_) {
        title_ = title;
        SDL_SetWindowTitle(window_, title_.c_str());
    }
}

void WindowBackend::present() {
    SDL_RenderPresent(sdlRenderer_);
}

void WindowBackend::setKeyHandler(KeyHandler handler) {
    keyHandler_ = std::move(handler);
    // A watch, not a filter: the host's own reading of the events (touches,
    // typing, quitting) stays as it is.
    if (!watchingKeys_) {
        SDL_AddEventWatch(&WindowBackend::watchKeys, this);
        watchingKeys_ = true;
    }
}

int WindowBackend::watchKeys(void* backend, SDL_Event* event) {
    auto* self = static_cast<WindowBackend*>(backend);
    if (event->type == SDL_KEYDOWN && event->key.repeat == 0 && self->keyHandler_) {
        self->keyHandler_(SDL_GetKeyName(event->key.keysym.sym));
    }
    return 1;
}

}  // namespace engine
