// Every sprite sheet of the built asset tree on one picture, each under its
// name, to look over the art at a glance: contact_sheet.png in the build
// tree's showcase folder. The test also holds each sheet to loading cleanly.

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/font_cache.h"
#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/log_lines.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sheets live under panels/ (the root's plists and config/ are tables).
std::vector<std::string> sheetsOf(const fs::path& root) {
    // Gives paths relative to root with forward slashes, the form the search path lookup takes and
    // the captions show.
    std::vector<std::string> sheets;
    for (const auto& entry : fs::recursive_directory_iterator(root / "panels")) {
        if (entry.path().extension() == ".plist") {
            sheets.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no fixed order; sorting gives a sheet the same cell on each run over
    // the same tree.
    std::sort(sheets.begin(), sheets.end());
    return sheets;
}

TEST(ContactSheetTest, EverySheetLoadsAndIsShownUnderItsName) {
    constexpr int kColumns = 6;
    constexpr float kCell = 400;
    constexpr float kCaption = 40;
    const std::vector<std::string> sheets = sheetsOf(GLOWUP_TEST_ASSETS);
    // Without sheets the picture would have no height and the loop would check nothing, yet the
    // test would pass.
    ASSERT_FALSE(sheets.empty());
    // Rounds up, so a part-filled last row gets its space: 13 sheets give (13 + 5) / 6 = 3 rows
    // and a picture of 2400 by 1320.
    const int rows = (static_cast<int>(sheets.size()) + kColumns - 1) / kColumns;
    const engine::Size size{kColumns * kCell, rows * (kCell + kCaption)};

    engine::HeadlessBackend backend(size);
    engine::FileSystem files;
    files.addSearchPath(GLOWUP_TEST_ASSETS);
    // The caches refer to the objects declared above them, so this order matters. The director
    // comes last and is destroyed first, taking the scene with it while textures and fonts still
    // exist.
    engine::TextureCache textures(files, backend.renderer());
    engine::SpriteFrameCache frames(textures);
    engine::FontCache fonts(textures);
    engine::Director director;
    director.setView(&backend);
    director.setDesignResolution(size);

    auto scene = std::make_unique<engine::Scene>();
    scene->addChild(std::make_unique<engine::ColorLayer>(engine::Color3{236, 236, 240}, 255, size));
    // Collects what the engine logs from here on. It has to exist before the first sheet is
    // loaded, because a sheet may load and still log a complaint.
    testsupport::LogLines log;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        EXPECT_TRUE(frames.addSheet(sheets[i])) << sheets[i];
        const float x = static_cast<float>(i % kColumns) * kCell;
        // y grows upwards, so rows are counted down from the height. With 13 sheets, index 7 is
        // column 1 of row 1: x is 400 and top is 1320 - 440 = 880.
        const float top = size.height - static_cast<float>(i / kColumns) * (kCell + kCaption);
        std::string picture = fs::path(sheets[i]).replace_extension(".png").generic_string();
        if (!files.exists(picture)) {
            picture = fs::path(sheets[i]).replace_extension(".jpg").generic_string();
        }
        auto sheet = std::make_unique<engine::Sprite>(textures.get(picture));
        const engine::Size natural = sheet->contentSize();
        // Shrinks the longer side to 390 and leaves smaller sheets at their own size: 780 by 390
        // is drawn at 0.5, while 100 by 100 stays at 1.
        const float scale = std::min(1.0f, (kCell - 10) / std::max(natural.width, natural.height));
        sheet->setScale(scale);
        // Anchored at the top centre, the sheet hangs from just below its caption strip; being at
        // most 390 high, it ends at least 10 above the next row.
        sheet->setAnchor({0.5f, 1.0f});
        sheet->setPosition(x + kCell / 2, top - kCaption);
        scene->addChild(std::move(sheet), 1);

        engine::LabelStyle caption;
        caption.font = "fonts/a-otf60.fnt";
        caption.size = 24;
        caption.color = {80, 60, 70};
        auto name = engine::Label::create(fonts, sheets[i], caption);
        name->setAnchor({0, 1});
        name->setPosition(x + 6, top - 6);
        scene->addChild(std::move(name), 2);
    }
    // Checked after the loop, so one failure shows the log of the whole set of sheets.
    EXPECT_TRUE(log.lines.empty()) << log.text();

    director.runWithScene(std::move(scene));
    director.tick(1.0 / 60);
    backend.render(director);
    EXPECT_TRUE(backend.savePng(testsupport::showcaseFile("contact_sheet.png")));
}

}  // namespace
