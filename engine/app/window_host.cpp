#include "engine/app/window_host.h"

#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/backend/sdl_text_input.h"
#include "engine/backend/window_backend.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

enum Phase { kBegan, kMoved, kEnded };

constexpr int kFinger = 0;
// A frame longer than this (a debugger stop, a suspended laptop) counts as
// this long, so actions do not jump.
constexpr double kLongestFrame = 0.25;
constexpr double kTitleRefreshSeconds = 0.5;

}  // namespace

WindowHost::WindowHost(Engine& engine, WindowBackend& window, Application& app)
    : engine_(engine), window_(window), app_(app), baseTitle_(window.title()) {
    // Touches arrive as finger events; SDL's copies as mouse events would
    // press every button twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL starts with text input on; it is on only while a box is edited.
    SDL_StopTextInput();
}

int WindowHost::run() {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t last = SDL_GetPerformanceCounter();
    Director& director = engine_.director();

    while (!quitRequested_) {
        SDL_Event event;
        if (inBackground_) {
            // Nothing is drawn while away: sleep until something happens.
            if (SDL_WaitEventTimeout(&event, 100) != 0) {
                handleEvent(event);
            }
        }
        while (SDL_PollEvent(&event) != 0) {
            handleEvent(event);
        }
        if (quitRequested_) {
            break;
        }

        const std::uint64_t now = SDL_GetPerformanceCounter();
        const double dt = std::min(kLongestFrame, static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        engine_.frame(dt, !inBackground_);
        if (!inBackground_) {
            window_.present();
        }
        titleTimer_ += dt;
        if (titleTimer_ >= kTitleRefreshSeconds) {
            titleTimer_ = 0;
            updateTitle();
        }

        // Sleep off what is left of the frame interval.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        const double left = director.frameInterval() - spent;
        if (left > 0.001) {
            SDL_Delay(static_cast<std::uint32_t>(left * 1000.0));
        }
    }
    return 0;
}

void WindowHost::handleEvent(const SDL_Event& event) {
    if (auto* typing = dynamic_cast<SdlTextInput*>(&engine_.textInput());
        typing != nullptr && typing->handle(event)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                enterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN) {
                enterForeground();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                pointer(kBegan, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID) {
                pointer(kMoved, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                pointer(kEnded, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerId_ = event.tfinger.fingerId;
            }
            if (event.tfinger.fingerId != fingerId_) {
                break;
            }
            // Finger positions are fractions of the window.
            const Size points = window_.windowPoints();
            const float x = event.tfinger.x * points.width;
            const float y = event.tfinger.y * points.height;
            pointer(event.type == SDL_FINGERDOWN ? kBegan
                    : event.type == SDL_FINGERUP ? kEnded
                                                 : kMoved,
                    x, y);
            if (event.type == SDL_FINGERUP) {
                fingerId_ = -1;
            }
            break;
        }
        default:
            break;
    }
}

void WindowHost::pointer(int phase, float windowX, float windowY) {
    if (inBackground_) {
        return;
    }
    // Window points to drawable pixels, then to design units.
    const Size points = window_.windowPoints();
    const Size pixels = window_.frameSize();
    if (points.width <= 0 || points.height <= 0) {
        return;
    }
    const Vec2 pixel{windowX * pixels.width / points.width, windowY * pixels.height / points.height};
    const Vec2 design = engine_.director().frameToDesign(pixel);
    TouchDispatcher& touches = engine_.director().touches();
    switch (phase) {
        case kBegan:
            if (fingerDown_) {
                touches.cancelled(kFinger, design);
            }
            fingerDown_ = true;
            touches.began(kFinger, design);
            break;
        case kMoved:
            if (fingerDown_) {
                touches.moved(kFinger, design);
            }
            break;
        default:
            if (fingerDown_) {
                fingerDown_ = false;
                touches.ended(kFinger, design);
            }
            break;
    }
}

void WindowHost::enterBackground() {
    if (inBackground_) {
        return;
    }
    inBackground_ = true;
    fingerDown_ = false;
    engine_.director().touches().cancelAll();
    app_.didEnterBackground(engine_);
}

void WindowHost::enterForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    app_.willEnterForeground(engine_);
}

void WindowHost::updateTitle() {
    const Director& director = engine_.director();
    if (!director.showsStats()) {
        window_.setTitle(baseTitle_);
        return;
    }
    const FrameStats& stats = director.stats();
    window_.setTitle(fmt::format("{} - {:.1f} fps, {:.1f} ms", baseTitle_, stats.framesPerSecond,
                                 stats.lastFrameSeconds * 1000.0));
}

}  // namespace engine
