#pragma once

// What the widget tests share: a headless backend and the caches a layout
// needs, a director running an empty scene stepped in virtual frames, one
// finger to touch with, and solid pictures registered as sprite frames (no
// image file is committed; the font's page is written as a PNG at set-up).

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/font_cache.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

inline constexpr double kFrame = 1.0 / 60.0;
// The font in tests/fixtures/ui/fonts/ui.fnt (40 units high).
inline constexpr const char* kFont = "fonts/ui.fnt";

// Appends "name:event" for every touch event a widget reports.
class EventLog {
public:
    void watch(engine::ui::Widget& widget) {
        widget.setTouchCallback([this](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
            events.push_back(sender.name() + ":" + engine::ui::touchEventName(event));
        });
    }
    std::vector<std::string> events;
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : textures(files, backend.renderer()), frames(textures), fonts(textures) {
        files.addSearchPath(GLOWUP_TEST_FIXTURES "/ui");
        files.addSearchPath(dir.path());
        director.setView(&backend);
        auto scene = std::make_unique<engine::Scene>();
        scene_ = scene.get();
        director.runWithScene(std::move(scene));
        step();
    }

    void SetUp() override { writeSolidPng(dir.file("fonts/ui_0.png"), 128, 64, {255, 255, 255, 255}); }

    static void writeSolidPng(const std::string& path, int width, int height, engine::Color4 c) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
        const int saved = IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        ASSERT_EQ(saved, 0) << IMG_GetError();
    }

    // Registers a picture of one colour, with a border of another when asked,
    // as the sprite frame `name`.
    std::shared_ptr<const engine::SpriteFrame> addFrame(const std::string& name, int width, int height,
                                                        engine::Color4 fill, int border = 0,
                                                        engine::Color4 edge = {0, 0, 0, 255}) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool onEdge = x < border || y < border || x >= width - border || y >= height - border;
                const engine::Color4 c = onEdge ? edge : fill;
                std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
        engine::SpriteFrame frame;
        frame.name = name;
        frame.texture = engine::Texture::fromPixels(backend.renderer(), width, height, rgba.data());
        frame.rect = {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        frame.originalSize = frame.rect.size;
        frames.addFrame(frame);
        return frames.frame(name);
    }

    engine::Scene& scene() { return *scene_; }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            director.tick(kFrame);
            director.endFrame();
        }
    }

    // One finger, design units (y up).
    void down(engine::Vec2 p) { director.touches().began(1, p); }
    void move(engine::Vec2 p) { director.touches().moved(1, p); }
    void up(engine::Vec2 p) { director.touches().ended(1, p); }
    void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }

    engine::ui::LayoutLoader loader() {
        return engine::ui::LayoutLoader(
            {.files = &files, .frames = &frames, .fonts = &fonts, .textInput = &input});
    }

    // Loads a layout and puts it in the running scene; returns the root.
    engine::ui::Widget* show(std::unique_ptr<engine::ui::Widget> root, int zOrder = 0) {
        return scene().addChild(std::move(root), zOrder);
    }

    void render() { backend.render(director); }

    testsupport::TempDir dir;
    engine::HeadlessBackend backend;
    engine::FileSystem files;
    engine::TextureCache textures;
    engine::SpriteFrameCache frames;
    engine::FontCache fonts;
    engine::ui::DirectTextInput input;
    engine::Director director;

private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace uitest
