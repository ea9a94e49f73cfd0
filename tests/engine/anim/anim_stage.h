#pragma once

// A running scene with the caches an armature needs, and the three bone
// pictures of tests/fixtures/anim/puppet.ExportJson written as PNGs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/anim/armature.h"
#include "engine/anim/armature_cache.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/temp_dir.h"

namespace animtest {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr const char* kPuppetFile = "puppet.ExportJson";

// A solid PNG of `w` x `h` pixels.
inline void writeSolidPng(const std::string& path, int w, int h, engine::Color3 c) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255));
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

struct Stage {
    testsupport::TempDir images;
    engine::HeadlessBackend backend;
    engine::FileSystem files;
    engine::TextureCache textures{files, backend.renderer()};
    engine::SpriteFrameCache frames{textures};
    engine::ArmatureCache armatures{files, frames};
    engine::Director director;
    engine::Scene* scene = nullptr;

    Stage() {
        // Body 40 x 80 red, head 40 x 40 green, arm 60 x 16 blue.
        writeSolidPng(images.file("body.png"), 40, 80, {255, 0, 0});
        writeSolidPng(images.file("head.png"), 40, 40, {0, 255, 0});
        writeSolidPng(images.file("arm.png"), 60, 16, {0, 0, 255});
        files.addSearchPath(GLOWUP_TEST_FIXTURES "/anim");
        files.addSearchPath(images.path());
        director.setView(&backend);
        auto root = engine::Node::make<engine::Scene>();
        scene = root.get();
        director.runWithScene(std::move(root));
        step(1);
    }

    // A puppet armature, added to the running scene.
    engine::Armature* addPuppet() {
        EXPECT_TRUE(armatures.addFile(kPuppetFile));
        std::unique_ptr<engine::Armature> made = armatures.create("Puppet");
        EXPECT_NE(made, nullptr);
        return made ? scene->addChild(std::move(made)) : nullptr;
    }

    void step(int count) {
        for (int i = 0; i < count; ++i) {
            director.tick(kFrame);
            director.endFrame();
        }
    }
};

}  // namespace animtest
