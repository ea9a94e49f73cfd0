#pragma once

namespace glowup::bench {

inline constexpr const char* kBareSdlStartFlag = "--bare-sdl-start";

// SDL and SDL_image started as the headless game starts them, one cleared
// 640 x 1136 frame presented on a software renderer, and everything shut
// down again. Returns the process exit code: 0, or 1 when SDL fails.
int bareSdlStart();

}  // namespace glowup::bench
