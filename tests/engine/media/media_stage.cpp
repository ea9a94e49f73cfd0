#include "media_stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace mediatest {

namespace {

struct Box {
    int x, y, w, h;
    Pixel color;
};

// Regions of the atlas, in texture pixels (y down). Everything else is
// transparent.
constexpr Box kAtlas[] = {
    // quads.png: an upright 8 x 4 picture, a colour a quadrant.
    {0, 0, 4, 2, kRed},
    {4, 0, 4, 2, kGreen},
    {0, 2, 4, 2, kBlue},
    {4, 2, 4, 2, kWhite},
    // quads_rotated.png: the same picture turned a quarter clockwise (4 x 8):
    // its top left quadrant went to the top right, and so on round.
    {8, 0, 2, 4, kBlue},
    {10, 0, 2, 4, kRed},
    {10, 4, 2, 4, kGreen},
    {8, 4, 2, 4, kWhite},
    // trimmed.png: a 4 x 4 blue square cut from a larger picture.
    {12, 0, 4, 4, kBlue},
    // halves.png: 20 x 10, red left half, green right half.
    {16, 0, 10, 10, kRed},
    {26, 0, 10, 10, kGreen},
    // panel.png: 12 x 12, red 4 x 4 corners, green edges, blue centre.
    {40, 0, 12, 12, kGreen},
    {44, 4, 4, 4, kBlue},
    {40, 0, 4, 4, kRed},
    {48, 0, 4, 4, kRed},
    {40, 8, 4, 4, kRed},
    {48, 8, 4, 4, kRed},
    // white.png: 8 x 8 white.
    {0, 16, 8, 8, kWhite},
};

}  // namespace

void writeAtlas(const std::string& root) {
    std::filesystem::create_directories(root + "/media");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        std::fprintf(stderr, "no surface: %s\n", SDL_GetError());
        std::abort();
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    for (const Box& b : kAtlas) {
        SDL_Rect r{b.x, b.y, b.w, b.h};
        SDL_FillRect(surface, &r, SDL_MapRGBA(surface->format, b.color.r, b.color.g, b.color.b, b.color.a));
    }
    const std::string path = root + "/media/atlas.png";
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
        std::abort();
    }
    SDL_FreeSurface(surface);
}

MediaStage::MediaStage() : textures(files, backend.renderer()), frames(textures) {
    writeAtlas(temp.path());
    files.addSearchPath(GLOWUP_TEST_FIXTURES);
    files.addSearchPath(temp.path());
    director.setView(&backend);
    auto scene = std::make_unique<engine::Scene>();
    scene_ = scene.get();
    director.runWithScene(std::move(scene));
    director.tick(1.0 / 60);
}

MediaStage::~MediaStage() = default;

void MediaStage::tick() {
    director.tick(1.0 / 60);
    director.endFrame();
}

void MediaStage::render() {
    director.tick(1.0 / 60);
    backend.render(director);
    director.endFrame();
}

Pixel MediaStage::at(engine::Vec2 design) const {
    const engine::Size frame = backend.frameSize();
    const engine::Color4 c = backend.pixel(static_cast<int>(std::floor(design.x)),
                                           static_cast<int>(std::floor(frame.height - design.y)));
    return {c.r, c.g, c.b, c.a};
}

}  // namespace mediatest
