// A few of the game's screens and windows straight from their layout files,
// over the home room: layout_<name>.png in the build tree's showcase folder.
// Every layout must load without a single complaint.

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/font_cache.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"
#include "game/app/shared_sheets.h"
#include "support/log_lines.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The parameter is a layout's bare name: it gives the path to load, the name of the picture and
// the name of the test.
class LayoutRenders : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutRenders, LoadsCleanlyAndDraws) {
    const std::string name = GetParam();
    engine::HeadlessBackend backend;
    engine::FileSystem files;
    files.addSearchPath(GLOWUP_TEST_ASSETS);
    engine::TextureCache textures(files, backend.renderer());
    engine::SpriteFrameCache frames(textures);
    engine::FontCache fonts(textures);
    engine::ui::DirectTextInput typing;
    // The sheets go in before the log is captured, so the check below judges the loading of the
    // layout alone.
    for (const char* sheet : glowup::kSharedSheets) {
        frames.addSheet(sheet);
    }
    // The loader is handed the addresses of these four locals, so they must stay alive for as long
    // as it is used.
    engine::ui::LayoutLoader layouts({&files, &frames, &fonts, &typing});

    testsupport::LogLines log;
    std::unique_ptr<engine::ui::Widget> root = layouts.load("panels/" + name + ".json");
    // A complaint fails the test without ending it, so the picture is still drawn and can help to
    // find the cause.
    EXPECT_TRUE(log.lines.empty()) << log.text();

    engine::Director director;
    director.setView(&backend);
    director.setDesignResolution({640, 1136});
    auto scene = std::make_unique<engine::Scene>();
    auto room = std::make_unique<engine::Sprite>(frames.frameOrImage("panels/home_bg.jpg"));
    // Anchor {0, 1} is the top left corner, and y = 1136 is the top edge of the 640 by 1136
    // design. The layout below is placed the same way, so one shorter than the screen hangs from
    // the top.
    room->setAnchor({0, 1});
    room->setPosition(0, 1136);
    scene->addChild(std::move(room));
    root->setAnchor({0, 1});
    root->setPosition(0, 1136);
    // The order of 1 keeps the layout in front of the room.
    scene->addChild(std::move(root), 1);
    director.runWithScene(std::move(scene));
    director.tick(1.0 / 60);
    backend.render(director);
    EXPECT_TRUE(backend.savePng(testsupport::showcaseFile("layout_" + name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutRenders,
                         ::testing::Values("header", "tabbar", "textbox", "dialogYesNo", "dialogSetting",
                                           "dialogEvolution", "shop", "closet", "gallery"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so a layout with a dash or a slash in its name would need
                             // changing here first.
                             return std::string(row.param);
                         });

}  // namespace
