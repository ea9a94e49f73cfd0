/*
 * Runs the frame loop of a windowed session: handle the waiting events, advance and draw one
 * frame, then sleep until the next is due. Mouse and finger events both end in pointer(), which
 * turns them into a single touch in design units, with fingerDown_ telling whether it is pressed.
 * Quit events and signals only raise flags that the loop checks, so every normal exit passes
 * through the session's end().
 */
#include "engine/app/window_host.h"

#include "engine/app/app_session.h"
#include "engine/app/engine.h"
#include "engine/app/quit_signals.h"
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

// The title is kept from the start, so updateTitle() always appends the figures to the plain text
// and not to its own earlier output.
WindowHost::WindowHost(AppSession& session, WindowBackend& window)
    : session_(session), window_(window), baseTitle_(window.title()) {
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
    Engine& engine = session_.engine();
    Director& director = engine.director();

    while (!shouldQuit()) {
        SDL_Event event;
        // The wait ends after 100 ms even without an event, so a quit signal is noticed and the
        // engine still gets its frames. The event it returns has left the queue and must be
        // handled here.
        if (session_.isAway()) {
            // Nothing is drawn while away: sleep until something happens.
            if (SDL_WaitEventTimeout(&event, 100) != 0) {
                handleEvent(event);
            }
        }
        while (SDL_PollEvent(&event) != 0) {
            handleEvent(event);
        }
        // Checked again so that a quit among the events just handled does not run one more frame.
        if (shouldQuit()) {
            break;
        }

        const std::uint64_t now = SDL_GetPerformanceCounter();
        // After a stop of 3 s the frame gets 0.25 s; the rest is dropped, not caught up, because
        // last moves on to now.
        const double dt = std::min(kLongestFrame, static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        // Read once, so drawing and presenting agree even if the stage changes during the frame.
        const bool onScreen = !session_.isAway();
        engine.frame(dt, onScreen);
        if (onScreen) {
            window_.present();
        }
        titleTimer_ += dt;
        if (titleTimer_ >= kTitleRefreshSeconds) {
            titleTimer_ = 0;
            updateTitle();
        }

        // Sleep off what is left of the frame interval.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        // With an interval of 16.7 ms and 5 ms spent, 11.7 ms are left and the delay is cut to 11
        // whole milliseconds. Less than about one is not worth a sleep.
        const double left = director.frameInterval() - spent;
        if (left > 0.001) {
            SDL_Delay(static_cast<std::uint32_t>(left * 1000.0));
        }
    }
    session_.end();
    return 0;
}

bool WindowHost::shouldQuit() const {
    return quitRequested_ || QuitSignals::raised();
}

void WindowHost::handleEvent(const SDL_Event& event) {
    // Text input sees each event first, and what it takes goes no further. The cast gives null
    // when another kind of input is installed, and then every event goes to the switch.
    if (auto* typing = dynamic_cast<SdlTextInput*>(&session_.engine().textInput());
        typing != nullptr && typing->handle(event)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quitRequested_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            session_.enterForeground();
            break;
        case SDL_WINDOWEVENT:
            // A restore may send more than one of these events; the session ignores those that
            // come when it is not away.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                enterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN) {
                session_.enterForeground();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                pointer(kBegan, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only with the left button held, so hovering moves no touch.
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
            // The first finger down is the one followed. Another that lands during a press is not
            // adopted, so its events fail the id check below.
            if (event.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerId_ = event.tfinger.fingerId;
            }
            if (event.tfinger.fingerId != fingerId_) {
                break;
            }
            // Finger positions are fractions of the window.
            const Size points = window_.windowPoints();
            // A finger at 0.5 in a window 800 points wide gives x = 400, the same units as the
            // mouse events.
            const float x = event.tfinger.x * points.width;
            const float y = event.tfinger.y * points.height;
            pointer(event.type == SDL_FINGERDOWN ? kBegan
                    : event.type == SDL_FINGERUP ? kEnded
                                                 : kMoved,
                    x, y);
            if (event.type == SDL_FINGERUP) {
                // Forgets the lifted finger, so the next one down can be followed under its own
                // id.
                fingerId_ = -1;
            }
            break;
        }
        default:
            break;
    }
}

void WindowHost::pointer(int phase, float windowX, float windowY) {
    // Events are still drained while away; a press taken now would start a touch after the session
    // cancelled them all.
    if (session_.isAway()) {
        return;
    }
    // Window points to drawable pixels, then to design units.
    const Size points = window_.windowPoints();
    const Size pixels = window_.frameSize();
    // The sizes are divisors below, so an empty window drops the event.
    if (points.width <= 0 || points.height <= 0) {
        return;
    }
    // With a window of 800x600 points and a frame of 1600x1200 pixels, the point (100, 50) becomes
    // the pixel (200, 100).
    const Vec2 pixel{windowX * pixels.width / points.width, windowY * pixels.height / points.height};
    Director& director = session_.engine().director();
    const Vec2 design = director.frameToDesign(pixel);
    TouchDispatcher& touches = director.touches();
    switch (phase) {
        case kBegan:
            // A second press without a release, such as a mouse click while a finger is down,
            // cancels the first, so the dispatcher never gets two starts in a row for one id.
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
            // A release without a press is dropped, for example when going to the background
            // cleared the flag while the button was held.
            if (fingerDown_) {
                fingerDown_ = false;
                touches.ended(kFinger, design);
            }
            break;
    }
}

void WindowHost::enterBackground() {
    // The session cancels the touches; the finger followed here goes too.
    fingerDown_ = false;
    session_.enterBackground();
}

void WindowHost::updateTitle() {
    const Director& director = session_.engine().director();
    // Once the stats are switched off, the next refresh puts the plain title back.
    if (!director.showsStats()) {
        window_.setTitle(baseTitle_);
        return;
    }
    const FrameStats& stats = director.stats();
    window_.setTitle(fmt::format("{} - {:.1f} fps, {:.1f} ms", baseTitle_, stats.framesPerSecond,
                                 stats.lastFrameSeconds * 1000.0));
}

}  // namespace engine
