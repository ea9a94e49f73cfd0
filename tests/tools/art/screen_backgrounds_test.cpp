// The painted backgrounds read back from the built pictures against the
// built layouts: the shop's shelves stand under its rows of cards, and the
// room's wall clock hangs clear of the header's help button. A layout that
// moves its widgets without the pictures following fails here.

#include "engine/core/file_system.h"
#include "engine/core/plist.h"
#include "game/scenes/hud/header_bar.h"
#include "game/scenes/shop_scene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr int kScreenHeight = 1136;

std::string built(const std::string& name) {
    return std::string(GLOWUP_TEST_ASSETS) + "/" + name;
}

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Picture readPicture(const std::string& name) {
    SDL_Surface* loaded = IMG_Load(built(name).c_str());
    if (loaded == nullptr) {
        return {nullptr, SDL_FreeSurface};
    }
    Picture rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    return rgba;
}

struct Pixel {
    int r, g, b;
};

Pixel at(const SDL_Surface& picture, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// Whether any pixel of the rectangle [x0, x1) x [y0, y1) passes `test`.
bool anyIn(const SDL_Surface& picture, int x0, int y0, int x1, int y1,
           const std::function<bool(Pixel)>& test) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (test(at(picture, x, y))) {
                return true;
            }
        }
    }
    return false;
}

nlohmann::json readLayout(const std::string& name) {
    std::string text;
    if (!engine::FileSystem::readWholeFile(built(name), text)) {
        return {};
    }
    return nlohmann::json::parse(text, nullptr, false);
}

// The root-level widget `name` of a layout, or null.
const nlohmann::json* child(const nlohmann::json& layout, const std::string& name) {
    for (const auto& node : layout["root"]["children"]) {
        if (node.value("name", std::string()) == name) {
            return &node;
        }
    }
    return nullptr;
}

// The pixel size of `frame` in the built sheet `sheet`.
std::pair<int, int> frameSize(const std::string& sheet, const std::string& frame) {
    const engine::PlistReadResult read = engine::readPlistFile(built(sheet));
    const engine::Value& entry = read.value["frames"][frame];
    return {entry["w"].asInt(), entry["h"].asInt()};
}

// The brown of the shelves' boards, which the pink and peach of the wall
// never reach.
bool wood(Pixel p) {
    return p.r - p.b >= 70 && p.g - p.b >= 30;
}

TEST(ScreenBackgroundsTest, AShelfStandsUnderEachRowOfShopCardsAndNoneBehindThem) {
    const Picture bg = readPicture("panels/shop_bg.jpg");
    ASSERT_NE(bg, nullptr);
    const nlohmann::json page = readLayout("panels/shopPage01.json");
    ASSERT_TRUE(page.is_object());
    // The card rows as the game places the page, in picture pixels (y down).
    std::set<std::pair<int, int>> rows;
    for (int i = 0; i < glowup::ShopScene::kSlots; ++i) {
        const std::string name = "btnItem0" + std::to_string(i);
        const nlohmann::json* card = child(page, name);
        ASSERT_NE(card, nullptr) << name;
        const auto [w, h] = frameSize("panels/shop.plist", (*card)["normal"].get<std::string>());
        ASSERT_GT(h, 0) << name;
        const int y = static_cast<int>(glowup::ShopScene::kPageAt.y) + (*card)["position"][1].get<int>();
        rows.insert({kScreenHeight - y - h / 2, kScreenHeight - y + h / 2});
    }
    // The margin left of the cards, where the boards show.
    constexpr int kMargin = 20;
    for (const auto& [top, bottom] : rows) {
        EXPECT_TRUE(anyIn(*bg, kMargin, bottom, kMargin + 1, bottom + 16, wood))
            << "no shelf under the cards of " << top << ".." << bottom;
        EXPECT_FALSE(anyIn(*bg, kMargin, top + 30, kMargin + 1, bottom - 30, wood))
            << "a shelf behind the cards of " << top << ".." << bottom;
    }
}

// The mint of the clock's rim and bells, which the pink wall never reaches.
bool mint(Pixel p) {
    return p.g - p.r >= 30;
}

TEST(ScreenBackgroundsTest, TheWallClockHangsUnderTheHelpButtonAndClearOfIt) {
    const Picture bg = readPicture("panels/home_bg.jpg");
    ASSERT_NE(bg, nullptr);
    const nlohmann::json header = readLayout(glowup::HeaderBar::kLayout);
    ASSERT_TRUE(header.is_object());
    const nlohmann::json* help = child(header, "btnHelp");
    ASSERT_NE(help, nullptr);
    const auto [w, h] = frameSize("panels/header.plist", (*help)["normal"].get<std::string>());
    ASSERT_GT(w, 0);
    // The header hangs from the top of the screen.
    const int x = (*help)["position"][0].get<int>();
    const int top = header["designSize"][1].get<int>() - (*help)["position"][1].get<int>() - h / 2;
    EXPECT_FALSE(anyIn(*bg, x - w / 2, top, x + w / 2, top + h, mint))
        << "the clock shows behind the help button";
    // Still on the wall where the room's secret spot is.
    EXPECT_TRUE(anyIn(*bg, x - w / 2, top + h, x + w / 2, top + h + 80, mint))
        << "no clock under the help button";
}

}  // namespace
