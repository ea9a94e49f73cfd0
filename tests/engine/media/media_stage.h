#pragma once

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/core/geometry.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "support/temp_dir.h"

namespace mediatest {

// A pixel of a rendered frame. Our own type rather than engine::Color4, so
// that its readable printing in failure messages cannot clash with how other
// test files print a Color4.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

inline void PrintTo(const Pixel& p, std::ostream* os) {
    *os << "rgba(" << int{p.r} << ", " << int{p.g} << ", " << int{p.b} << ", " << int{p.a} << ")";
}

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
// What the renderer clears to: nothing was drawn there.
inline constexpr Pixel kBackground{0, 0, 0, 255};

// Writes "media/atlas.png" under `root`: the picture that
// tests/fixtures/media/atlas.plist describes (the layout is in that file).
void writeAtlas(const std::string& root);

// A running scene on a headless 640 x 1136 frame (one design unit a pixel),
// with assets found first in tests/fixtures/, then in a temporary folder that
// holds the atlas picture.
class MediaStage {
public:
    MediaStage();
    ~MediaStage();

    engine::Scene& scene() { return *scene_; }
    // One engine frame of 1/60 s.
    void tick();
    // A frame, drawn.
    void render();
    // The pixel under a design point (y up) of the last render.
    Pixel at(engine::Vec2 design) const;
    bool savePng(const std::string& path) const { return backend.savePng(path); }

    testsupport::TempDir temp;
    engine::HeadlessBackend backend;
    engine::FileSystem files;
    engine::TextureCache textures;
    engine::SpriteFrameCache frames;
    engine::Director director;

private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace mediatest
