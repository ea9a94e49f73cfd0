// The heroine in each of her fourteen looks, side by side, from the built
// armatures: heroine_looks.png in the build tree's showcase folder. Each look
// must load with every movement the game plays on her.

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/log_lines.h"
#include "support/showcase.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The looks are Chara00 to Chara13. A file that fails to load or an armature that cannot be made
// ends the test at once, while a missing movement is only noted, so one run names all the missing
// movements of the looks it reaches.
TEST(HeroineLooksTest, EveryLookLoadsWithHerMovementsAndStandsInARow) {
    constexpr int kLooks = 14;
    constexpr int kColumns = 7;
    // Seven columns of 180 and two rows of 380 make a 1260 by 760 picture, with exactly one cell
    // for each of the 14 looks.
    const engine::Size size{kColumns * 180.0f, 2 * 380.0f};
    engine::HeadlessBackend backend(size);
    engine::FileSystem files;
    files.addSearchPath(GLOWUP_TEST_ASSETS);
    engine::TextureCache textures(files, backend.renderer());
    engine::SpriteFrameCache frames(textures);
    engine::ArmatureCache armatures(files, frames);
    engine::Director director;
    director.setView(&backend);
    director.setDesignResolution(size);

    auto scene = std::make_unique<engine::Scene>();
    scene->addChild(std::make_unique<engine::ColorLayer>(engine::Color3{255, 244, 240}, 255, size));
    // Capturing begins before the first load, so whatever loading and playing log in the loop
    // below is still there for the check after it.
    testsupport::LogLines log;
    for (int look = 0; look < kLooks; ++look) {
        const std::string name = fmt::format("Chara{:02d}", look);
        ASSERT_TRUE(armatures.addFile("panels/animation/" + name + ".ExportJson")) << name;
        std::unique_ptr<engine::Armature> heroine = armatures.create(name);
        ASSERT_NE(heroine, nullptr) << name;
        for (const char* movement : {"stand", "walk", "tap_walk", "outing", "yawn", "1", "7", "14",
                                     "item01_1", "item02_2", "item03_3"}) {
            EXPECT_TRUE(heroine->animation().play(movement)) << name << " " << movement;
        }
        // The loop above leaves item03_3 as the last movement started, so stand is played again
        // for the picture.
        heroine->animation().play("stand");
        heroine->setAnchor({0.5f, 0});
        // The anchor is her bottom centre, so x is the middle of a cell and y lies 10 above its
        // lower edge. Look 9 falls in column 2 of row 1: x is 90 + 360 = 450 and y is 760 - 370 -
        // 380 = 10.
        heroine->setPosition(90 + static_cast<float>(look % kColumns) * 180,
                             size.height - 370 - static_cast<float>(look / kColumns) * 380);
        scene->addChild(std::move(heroine));
    }
    EXPECT_TRUE(log.lines.empty()) << log.text();

    director.runWithScene(std::move(scene));
    // Ten ticks carry the movement a sixth of a second on before the single render that is saved.
    for (int frame = 0; frame < 10; ++frame) {
        director.tick(1.0 / 60);
        director.endFrame();
    }
    backend.render(director);
    EXPECT_TRUE(backend.savePng(testsupport::showcaseFile("heroine_looks.png")));
}

}  // namespace
