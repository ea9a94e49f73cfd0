#include "tools/art/screens_parts.h"

#include "game/scenes/hud/tab_bar.h"
#include "game/scenes/shop_scene.h"
#include "tools/art/layout_boxes.h"
#include "tools/art/screens_draw.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace art::screens {

namespace pal = artkit::palette;

namespace {

const std::string kSheet = "panels/shop.plist";

// The item card's picture, and the coin plate's.
constexpr engine::Size kSlotSize{280, 300};
constexpr engine::Size kCoinPlateSize{220, 48};
constexpr double kShelfHeight = 22;
// The shelf's top edge this far under the card's picture: the card's plate
// ends a little above its picture's edge, so the card stands on the board.
constexpr double kShelfBelowCard = 4;
constexpr double kHintHeight = 62;

struct ShopPlaces {
    std::vector<double> shelfTops;
    double hintMiddle = 0;
};

// Where the built layouts put the rows of cards, and the middle of the free
// band between the coin plate and the tab bar, in picture pixels.
ShopPlaces shopPlaces(const std::string& assetDir) {
    // The places under today's layouts, kept when a layout does not read.
    ShopPlaces places{{330, 650}, 927};
    const LayoutBoxes page(assetDir, printed("panels/shopPage%02d.json", glowup::ShopScene::kPage),
                           glowup::ShopScene::kPageAt);
    std::vector<double> tops;
    for (int i = 0; i < glowup::ShopScene::kSlots; ++i) {
        const auto card = page.find(printed("btnItem%02d", i), kSlotSize);
        if (!card) {
            tops.clear();
            break;
        }
        const double top = card->bottom + kShelfBelowCard;
        if (std::find(tops.begin(), tops.end(), top) == tops.end()) {
            tops.push_back(top);
        }
    }
    if (!tops.empty()) {
        places.shelfTops = tops;
    }
    const LayoutBoxes shop(assetDir, glowup::ShopScene::kLayout);
    const LayoutBoxes tabBar(assetDir, glowup::TabBar::kLayout);
    const auto coins = shop.find("btnCoin", kCoinPlateSize);
    if (coins && tabBar.height() > 0) {
        places.hintMiddle = (coins->bottom + (kScreenHeight - tabBar.height())) / 2;
    }
    return places;
}

Canvas digit(int d) {
    Canvas c(24, 36);
    const std::string text = std::to_string(d);
    caption(c, text, 12, 31, 34, Rgba::hex(0xe8557f), pal::kWhite, 3.5);
    return c;
}

Canvas coinIcon(int size) {
    Canvas c(size, size);
    coin(c, size / 2.0, size / 2.0 - 1, size / 2.0 - 3);
    return c;
}

Canvas title() {
    Canvas c(440, 110);
    cairo_t* cr = c.cr();
    // A little striped awning over the plate.
    plate(c, 20, 30, 400, 72, 30, Rgba::hex(0xfff7f0), Rgba::hex(0xffe3ea), Rgba::hex(0xff8fb1), 5);
    for (int i = 0; i < 8; ++i) {
        const double x = 40 + i * 45;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 8);
        cairo_line_to(cr, x + 45, 8);
        cairo_line_to(cr, x + 45, 30);
        cairo_arc(cr, x + 22.5, 30, 22.5, 0, M_PI);
        cairo_close_path(cr);
        c.fill(i % 2 == 0 ? Rgba::hex(0xff8fb1) : pal::kWhite, true);
        c.stroke(Rgba::hex(0xe8557f), 2);
    }
    caption(c, "アイテムショップ", 220, 88, 36, pal::kWhite, Rgba::hex(0xe8557f), 4.5);
    coin(c, 44, 72, 16);
    coin(c, 396, 72, 16);
    return c;
}

Canvas coinDisplay() {
    Canvas c(220, 48);
    c.roundedRect(2, 4, 216, 42, 21);
    c.fill(Rgba::hex(0x8a4f5a, 0.2));
    c.roundedRect(2, 2, 216, 40, 20);
    c.fillVertical(Rgba::hex(0xf7a1bd), Rgba::hex(0xe8557f), 2, 42, true);
    c.stroke(pal::kWhite, 3);
    coin(c, 26, 22, 17);
    return c;
}

Canvas haveBadge() {
    Canvas c(100, 80);
    cairo_t* cr = c.cr();
    softShadow(c, 4, 4, 92, 70, 26);
    c.roundedRect(4, 4, 92, 70, 26);
    c.fillVertical(Rgba::hex(0xffa3c0), Rgba::hex(0xe8557f), 4, 74, true);
    c.stroke(pal::kWhite, 3);
    cairo_new_path(cr);
    caption(c, "もってる", 50, 24, 16, pal::kWhite, Rgba::hex(0xb83a64), 2);
    return c;
}

Canvas slotCard(int item) {
    const ItemInfo& info = itemInfo(item);
    Canvas c(static_cast<int>(kSlotSize.width), static_cast<int>(kSlotSize.height));
    plate(c, 6, 6, 268, 286, 26, pal::kWhite, Rgba::hex(0xfff0f4), info.color, 5);
    // Name on a ribbon across the top.
    c.roundedRect(18, 12, 244, 40, 16);
    c.fillVertical(info.color.shade(0.2), info.color, 12, 52, true);
    c.stroke(pal::kWhite, 2.5);
    caption(c, info.name, 140, 42, info.name.size() > 18 ? 23 : 26, pal::kWhite, info.color.shade(-0.45), 3);
    // The item, a little left of the middle so the owned badge fits beside it.
    c.ellipse(110, 128, 70, 62);
    c.fill(info.color.shade(0.82));
    cairo_save(c.cr());
    cairo_translate(c.cr(), 40, 56);
    drawItemPicture(c, item, 140.0 / 170.0);
    cairo_restore(c.cr());
    // The price band; the digits and the coin are placed on it by the game.
    c.roundedRect(16, 198, 248, 58, 22);
    c.fill(Rgba::hex(0xfff4d8), true);
    c.stroke(Rgba::hex(0xf2c46a), 2.5);
    heavyText(c, "ねだん", 58, 234, 19, pal::kInk);
    return c;
}

Canvas windowPiece() {
    // A nine-slice window: 40-pixel corners around a plain middle.
    Canvas c(120, 120);
    c.roundedRect(4, 6, 112, 110, 34);
    c.fill(Rgba::hex(0x8a4f5a, 0.22));
    c.roundedRect(4, 4, 112, 108, 34);
    c.fill(pal::kCream, true);
    c.stroke(Rgba::hex(0xff8fb1), 6);
    c.roundedRect(14, 14, 92, 88, 26);
    c.stroke(Rgba::hex(0xffd6e2), 3);
    return c;
}

Canvas titleRibbon() {
    // A soft band under the item's own title plate.
    Canvas c(420, 90);
    c.roundedRect(10, 14, 400, 64, 32);
    c.fillVertical(Rgba::hex(0xffe3ea), Rgba::hex(0xffc4d6), 14, 78, true);
    c.stroke(pal::kWhite, 3);
    sparkle(c, 34, 30, 20, pal::kWhite);
    sparkle(c, 388, 62, 16, pal::kWhite);
    sparkle(c, 396, 26, 10, Rgba::hex(0xffd84d));
    return c;
}

Canvas countBox() {
    Canvas c(240, 80);
    softShadow(c, 4, 4, 232, 70, 30);
    c.roundedRect(4, 4, 232, 70, 30);
    c.fill(Rgba::hex(0xfff4d8), true);
    c.stroke(Rgba::hex(0xf2c46a), 3);
    // The white number sits on the pink part at the right.
    c.roundedRect(104, 12, 124, 54, 24);
    c.fillVertical(Rgba::hex(0xffa3c0), Rgba::hex(0xe8557f), 12, 66, true);
    c.stroke(pal::kWhite, 2.5);
    heavyText(c, "こすう", 56, 48, 22, pal::kInk);
    return c;
}

Canvas arrowButton(bool up, bool pressed) {
    Canvas c(80, 80);
    cairo_t* cr = c.cr();
    const double drop = pressed ? 3 : 0;
    c.ellipse(40, 43, 34, 34);
    c.fill(Rgba::hex(0x3f8f74, 0.35));
    c.ellipse(40, 39 + drop, 34, 34);
    const Rgba base = pressed ? Rgba::hex(0x66c9a2) : Rgba::hex(0x7fd8b4);
    c.fillVertical(base.shade(0.3), base, 5, 73, true);
    c.stroke(pal::kWhite, 4);
    cairo_new_path(cr);
    const double y = 40 + drop;
    if (up) {
        cairo_move_to(cr, 40, y - 16);
        cairo_line_to(cr, 58, y + 12);
        cairo_line_to(cr, 22, y + 12);
    } else {
        cairo_move_to(cr, 40, y + 16);
        cairo_line_to(cr, 58, y - 12);
        cairo_line_to(cr, 22, y - 12);
    }
    cairo_close_path(cr);
    c.fill(pal::kWhite, true);
    c.stroke(Rgba::hex(0x3f8f74), 2.5);
    return c;
}

}  // namespace

Canvas closeButton(bool pressed) {
    Canvas c(76, 76);
    cairo_t* cr = c.cr();
    const double drop = pressed ? 3 : 0;
    c.ellipse(38, 41, 32, 32);
    c.fill(Rgba::hex(0x8a4f5a, 0.3));
    c.ellipse(38, 37 + drop, 32, 32);
    const Rgba base = pressed ? Rgba::hex(0xd94a74) : Rgba::hex(0xff7fa3);
    c.fillVertical(base.shade(0.25), base, 5, 69, true);
    c.stroke(pal::kWhite, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 25 + drop);
    cairo_line_to(cr, 50, 49 + drop);
    cairo_move_to(cr, 50, 25 + drop);
    cairo_line_to(cr, 26, 49 + drop);
    c.stroke(pal::kWhite, 7);
    return c;
}

void drawShop(artkit::ArtContext& ctx) {
    auto& sheets = ctx.sheets();
    sheets.declare(kSheet);
    for (int d = 0; d < 10; ++d) {
        sheets.add(kSheet, "snum_" + std::to_string(d) + ".png", digit(d));
    }
    sheets.add(kSheet, "snum_coin.png", coinIcon(46));
    sheets.add(kSheet, "shop_title.png", title());
    sheets.add(kSheet, "shop_coin.png", coinDisplay());
    sheets.add(kSheet, "shop_have.png", haveBadge());
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "shop_slot_%02d.png", i);
        sheets.add(kSheet, name, slotCard(i));
    }
    sheets.add(kSheet, "shop_dlg_window.png", windowPiece());
    sheets.add(kSheet, "shop_dlg_ribbon.png", titleRibbon());
    sheets.add(kSheet, "shop_dlg_count.png", countBox());
    sheets.add(kSheet, "shop_btn_up.png", arrowButton(true, false));
    sheets.add(kSheet, "shop_btn_up_on.png", arrowButton(true, true));
    sheets.add(kSheet, "shop_btn_down.png", arrowButton(false, false));
    sheets.add(kSheet, "shop_btn_down_on.png", arrowButton(false, true));
    sheets.add(kSheet, "shop_btn_close.png", closeButton(false));
    sheets.add(kSheet, "shop_btn_close_on.png", closeButton(true));
    sheets.add(kSheet, "shop_btn_buy.png", pillButton(260, 92, "かう", Rgba::hex(0xff7fa3), false, 40));
    sheets.add(kSheet, "shop_btn_buy_on.png", pillButton(260, 92, "かう", Rgba::hex(0xff7fa3), true, 40));

    // The shop's background: warm pink, dots, a shelf under each row of
    // cards and the shopkeeper's line above the tab bar, all where the built
    // layouts put the cards, the coin plate and the tab bar.
    const ShopPlaces places = shopPlaces(ctx.outDir());
    Canvas bg = screenBackground(Rgba::hex(0xffe9ef), Rgba::hex(0xffd2c2), Rgba::hex(0xffffff, 0.45), 61);
    cairo_t* cr = bg.cr();
    for (double y : places.shelfTops) {
        bg.roundedRect(14, y, 612, kShelfHeight, 10);
        bg.fillVertical(Rgba::hex(0xe9b98c), Rgba::hex(0xc98d5e), y, y + kShelfHeight, true);
        bg.stroke(Rgba::hex(0xa86c42), 2);
    }
    const double hintTop = places.hintMiddle - kHintHeight / 2;
    plate(bg, 60, hintTop, 520, kHintHeight, 30, pal::kWhite, Rgba::hex(0xfff0f4), Rgba::hex(0xff8fb1), 4);
    heavyText(bg, "ほしいアイテムをタップしてね♪", 320, hintTop + 42, 26, pal::kInk);
    cairo_new_path(cr);
    ctx.picture("panels/shop_bg.jpg", bg, 86);
}

}  // namespace art::screens
