/*
 * A real window is opened under a video driver that needs no display, key events are pushed into
 * SDL's queue, and what the handler heard is compared with what stayed queued.
 */
#include "engine/backend/window_backend.h"

#include "support/log_lines.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void pushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Keys reach the key handler by name, once per press (no auto-repeats, no
// releases), and stay in the queue for the host's own event loop.
TEST(WindowBackend, HandsEachKeyPressToTheKeyHandlerByName) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // open(), since SDL picks its driver when video starts.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    const testsupport::LogLines quiet;
    std::string error;
    std::unique_ptr<engine::WindowBackend> window = engine::WindowBackend::open({}, error);
    ASSERT_NE(window, nullptr) << error;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    std::vector<std::string> heard;
    window->setKeyHandler([&heard](std::string_view key) { heard.emplace_back(key); });
    pushKey(SDL_KEYDOWN, SDLK_F5);
    pushKey(SDL_KEYDOWN, SDLK_F5, 1);
    pushKey(SDL_KEYUP, SDLK_F5);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(heard, (std::vector<std::string>{"F5", "Escape"}));
    // Three presses, counting the repeat, and one release make four; peeking removes none.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYUP), 4);

    // With an empty handler a further press must leave the list at two.
    window->setKeyHandler({});
    pushKey(SDL_KEYDOWN, SDLK_F5);
    EXPECT_EQ(heard.size(), 2u);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace
