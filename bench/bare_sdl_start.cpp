/*
 * Does the least SDL work that puts up one black frame in memory, with no window, and prints SDL's
 * error when a step it checks fails.
 */
#include "bare_sdl_start.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace glowup::bench {

int bareSdlStart() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare SDL start: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without a surface the renderer stays null too, so one branch handles both failures;
    // SDL_FreeSurface accepts null.
    SDL_Renderer* renderer = frame != nullptr ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare SDL start: %s\n", SDL_GetError());
        SDL_FreeSurface(frame);
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    IMG_Quit();
    SDL_Quit();
    return 0;
}

}  // namespace glowup::bench
