// One screen with a piece of each media and widget kind of the engine, drawn
// from the built asset tree: a bitmap-font label, a button, a nine-slice
// window, a progress bar at 40 % and an armature in mid-movement. The picture
// is kept as engine_showcase.png in the build tree's showcase folder.

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/font_cache.h"
#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "engine/media/nine_slice_sprite.h"
#include "engine/media/progress_bar.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineShowcaseTest, EveryKindOfPictureDrawsFromTheBuiltAssets) {
    engine::HeadlessBackend backend;
    engine::FileSystem files;
    files.addSearchPath(GLOWUP_TEST_ASSETS);
    // Each cache keeps to the objects above it, so they have to be declared in this order and
    // outlive the scene, which the director below destroys first.
    engine::TextureCache textures(files, backend.renderer());
    engine::SpriteFrameCache frames(textures);
    engine::FontCache fonts(textures);
    engine::ArmatureCache armatures(files, frames);
    // The sheets have to be in before frames are asked for by name further down. Going on without
    // them would fail later and less clearly, hence ASSERT.
    ASSERT_TRUE(frames.addSheet("panels/common.plist"));
    ASSERT_TRUE(frames.addSheet("panels/header.plist"));

    engine::Director director;
    director.setView(&backend);
    auto scene = std::make_unique<engine::Scene>();
    // The positions in this test are measured on this 640 by 1136 background, so x = 320 is its
    // middle.
    scene->addChild(
        std::make_unique<engine::ColorLayer>(engine::Color3{255, 228, 236}, 255, engine::Size{640, 1136}));

    auto window = std::make_unique<engine::NineSliceSprite>(frames.frame("hud_msg_window.png"));
    // Stretches the window to a size of its own, which is what exercises the nine-slice drawing.
    window->setContentSize({560, 420});
    window->setPosition(320, 760);
    scene->addChild(std::move(window), 1, "window");

    engine::LabelStyle style;
    style.font = "fonts/a-otf60.fnt";
    style.size = 32;
    style.color = {99, 63, 40};
    style.align = engine::TextAlign::Center;
    auto label = engine::Label::create(fonts, "ようこそ、glowup へ！\nおでかけしてモテ子に♪", style);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(320, 800);
    // The scene takes ownership and hands back a plain pointer. text, like progress and sparkle
    // below, is usable as long as the scene lives, which is until the director goes at the end of
    // the test.
    engine::Label* text = scene->addChild(std::move(label), 2, "label");
    // A letter recoloured on its own, as the story's typewriter may.
    ASSERT_NE(text->letter(0), nullptr);
    text->letter(0)->setColor({232, 85, 127});

    auto button =
        std::make_unique<engine::ui::Button>(frames, "hud_btn_setting.png", "hud_btn_setting_on.png");
    button->setPosition(320, 620);
    scene->addChild(std::move(button), 2, "button");

    auto bar = std::make_unique<engine::ProgressBar>(frames.frame("odekake_bar.png"));
    bar->setMidpoint({0, 0});
    // The percentage acts on the width and leaves the height alone, which the revealedRect() check
    // below relies on.
    bar->setChangeRate({1, 0});
    bar->setPercentage(40);
    bar->setPosition(320, 480);
    engine::ProgressBar* progress = scene->addChild(std::move(bar), 2, "bar");

    // The file has to be added before create() can find the armature by its name.
    ASSERT_TRUE(armatures.addFile("panels/animation/KiraAnimation.ExportJson"));
    std::unique_ptr<engine::Armature> kira = armatures.create("KiraAnimation");
    ASSERT_NE(kira, nullptr);
    kira->animation().playByIndex(0);
    kira->setPosition(320, 300);
    engine::Armature* sparkle = scene->addChild(std::move(kira), 3, "kira");

    director.runWithScene(std::move(scene));
    // 45 steps of 1/60 s make 0.75 s. The scene must be running first, as the ticks are what move
    // the animation on.
    for (int frame = 0; frame < 45; ++frame) {
        director.tick(1.0 / 60);
        director.endFrame();
    }
    // Still playing and past frame 0 together show that the picture catches the armature in
    // mid-movement, neither at its start nor after its end.
    EXPECT_TRUE(sparkle->animation().isPlaying());
    EXPECT_GT(sparkle->animation().currentFrame(), 0);
    // 14 characters in the first line, 11 in the second and the newline between them: spaces and
    // line breaks count as letters, so indexes into the label match positions in its text.
    EXPECT_EQ(text->letterCount(), 26u);
    EXPECT_EQ(text->lineCount(), 2);
    const engine::Rect shown = progress->revealedRect();
    // At 40 percent a bar 200 wide would show 80. The tolerance of one unit leaves room for
    // rounding.
    EXPECT_NEAR(shown.size.width, progress->contentSize().width * 0.4f, 1.0f);

    backend.render(director);
    EXPECT_TRUE(backend.savePng(testsupport::showcaseFile("engine_showcase.png")));
}

}  // namespace
