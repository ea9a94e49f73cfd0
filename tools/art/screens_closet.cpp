#include "tools/art/screens_parts.h"

#include "game/scenes/closet_scene.h"
#include "game/scenes/hud/tab_bar.h"
#include "tools/art/layout_boxes.h"
#include "tools/art/screens_draw.h"
#include "tools/art/screens_girl.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace art::screens {

namespace pal = artkit::palette;

namespace {

const std::string kSheet = "panels/shop.plist";

// The costume card's picture, and the title row's pictures.
constexpr engine::Size kSlotSize{254, 300};
constexpr engine::Size kBackSize{180, 72};
constexpr engine::Size kTitleSize{360, 84};
constexpr double kHintHeight = 58;

const Rgba kCurtain = Rgba::hex(0xd7b8ff);
const Rgba kCurtainRim = Rgba::hex(0xb89aff);

struct ClosetPlaces {
    // The lowest card's bottom edge.
    double cardsBottom = 0;
    double hintMiddle = 0;
};

// Where the built layouts put the cards, and the middle of the free band
// between the title row and the tab bar, in picture pixels.
ClosetPlaces closetPlaces(const std::string& assetDir) {
    // The places under today's layouts, kept when a layout does not read.
    ClosetPlaces places{646, 880};
    const LayoutBoxes page(assetDir, glowup::ClosetScene::kPageLayout, {0, glowup::ClosetScene::kPageY});
    double bottom = 0;
    for (int i = 0; i < glowup::ClosetScene::kSlots; ++i) {
        const auto card = page.find(printed("btnItem%02d", i), kSlotSize);
        if (!card) {
            bottom = 0;
            break;
        }
        bottom = std::max(bottom, card->bottom);
    }
    if (bottom > 0) {
        places.cardsBottom = bottom;
    }
    const LayoutBoxes closet(assetDir, glowup::ClosetScene::kLayout);
    const LayoutBoxes tabBar(assetDir, glowup::TabBar::kLayout);
    const auto back = closet.find("btnBack", kBackSize);
    const auto title = closet.find("imgClosetTitle", kTitleSize);
    if (back && title && tabBar.height() > 0) {
        places.hintMiddle = (std::max(back->bottom, title->bottom) + (kScreenHeight - tabBar.height())) / 2;
    }
    return places;
}

// One curtain hanging from the top at the screen's edge `x0` toward `dir`
// (1 rightward, -1 leftward), gathered by a tie just above `bottom` and
// falling loose below it: wide at the pelmet and narrow at the tie, so
// beside the cards only its edge and folds show.
void curtain(Canvas& c, double x0, double dir, double bottom) {
    cairo_t* cr = c.cr();
    const double tie = bottom - 70;
    const double hem = bottom + 12;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 0);
    cairo_line_to(cr, x0 + dir * 84, 0);
    cairo_curve_to(cr, x0 + dir * 60, tie * 0.35, x0 + dir * 34, tie * 0.8, x0 + dir * 24, tie);
    cairo_curve_to(cr, x0 + dir * 34, tie + 30, x0 + dir * 46, hem - 20, x0 + dir * 40, hem);
    cairo_curve_to(cr, x0 + dir * 26, hem + 6, x0 + dir * 10, hem + 3, x0, hem + 6);
    cairo_close_path(cr);
    c.fillVertical(kCurtain.shade(0.25), kCurtain, 0, hem, true);
    c.stroke(kCurtainRim, 3);
    // Folds from the pelmet to the tie.
    for (double f : {0.3, 0.62}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + dir * 84 * f, 18);
        cairo_curve_to(cr, x0 + dir * 60 * f, tie * 0.4, x0 + dir * 30 * f, tie * 0.8, x0 + dir * 20 * f,
                       tie);
        c.stroke(kCurtainRim.withAlpha(0.55), 2);
    }
    // The tie: a golden band with a bow.
    c.roundedRect(x0 + (dir > 0 ? 0 : -34), tie - 7, 34, 14, 7);
    c.fillVertical(Rgba::hex(0xffe48a), Rgba::hex(0xf2b53c), tie - 7, tie + 7, true);
    c.stroke(Rgba::hex(0xd99a2b), 2);
    c.heart(x0 + dir * 30, tie + 2, 12);
    c.fill(Rgba::hex(0xff8fb1), true);
    c.stroke(pal::kWhite, 1.5);
}

// The pelmet the curtains hang from: a band along the top with scallops.
void pelmet(Canvas& c) {
    c.roundedRect(0, 0, 640, 18, 0);
    c.fill(kCurtainRim);
    for (int i = 0; i < 16; ++i) {
        c.ellipse(20 + i * 40.0, 18, 20, 9);
        c.fill(kCurtainRim);
    }
}

// The closet's colour for a costume: the ending looks are gold.
Rgba costumeColor(int id) {
    static const Rgba kColors[] = {
        Rgba::hex(0x9fae94), Rgba::hex(0x5f74b8), Rgba::hex(0x6f8fcf), Rgba::hex(0xff8fb1),
        Rgba::hex(0x4fbf95), Rgba::hex(0x5566aa), Rgba::hex(0xb89aff), Rgba::hex(0xff6fa5),
        Rgba::hex(0xd98a6a), Rgba::hex(0x4a5aa0), Rgba::hex(0xff7fa8), Rgba::hex(0xf0a020),
        Rgba::hex(0xd03a52), Rgba::hex(0xe0a0b8),
    };
    return kColors[id < 0 || id > 13 ? 0 : id];
}

// The heroine as the closet shows her: her rest pose, as tall as the slot
// allows and narrow enough to fit it.
Canvas figure(int id, int w, int h) {
    Canvas c(w, h);
    const heroine::Still rest;
    const heroine::Box box = heroine::figureBounds(id, rest);
    const double fullHeight = h - 6.0;
    const double scale = std::min(fullHeight / (box.y1 - box.y0), (w - 4.0) / std::max(box.x1 - box.x0, 1.0));
    // Centred on her ink, her soles on the slot's floor.
    const double cx = w / 2.0 - (box.x0 + box.x1) / 2 * scale;
    heroine::paintHeroine(c, cx, h - 2 + box.y0 * scale, heroine::kFigureHeight * scale, id, rest);
    return c;
}

Canvas namePlate(const std::string& text, const Rgba& color, int w, int h, double size) {
    Canvas c(w, h);
    c.roundedRect(3, 3, w - 6, h - 8, (h - 8) / 2.0);
    c.fill(Rgba::hex(0x8a4f5a, 0.18));
    c.roundedRect(3, 1, w - 6, h - 8, (h - 8) / 2.0);
    c.fillVertical(color.shade(0.25), color, 1, h - 7, true);
    c.stroke(pal::kWhite, 3);
    double fit = size;
    while (fit > 12 && c.textWidth(text, fit) > w - 28) {
        fit -= 1;
    }
    caption(c, text, w / 2.0, (h - 8) / 2.0 + 1 + fit * 0.36, fit, pal::kWhite, color.shade(-0.45), 3);
    return c;
}

Canvas slotCard() {
    Canvas c(static_cast<int>(kSlotSize.width), static_cast<int>(kSlotSize.height));
    plate(c, 6, 6, 242, 286, 24, pal::kWhite, Rgba::hex(0xf6efff), Rgba::hex(0xc7a8ff), 5);
    // A little rail with a hanger behind the picture.
    cairo_t* cr = c.cr();
    c.roundedRect(26, 66, 202, 8, 4);
    c.fill(Rgba::hex(0xd8c4f0));
    cairo_new_path(cr);
    cairo_arc(cr, 127, 62, 8, M_PI, 2.2 * M_PI);
    c.stroke(Rgba::hex(0xc0a8e0), 3);
    // The floor the figure stands on and the star shelf.
    c.ellipse(127, 226, 90, 14);
    c.fill(Rgba::hex(0xeadcff));
    c.roundedRect(22, 244, 210, 36, 18);
    c.fill(Rgba::hex(0xfff7e0), true);
    c.stroke(Rgba::hex(0xf2d690), 2);
    return c;
}

Canvas lockedFigure(int id) {
    Canvas shape = figure(id, 170, 180);
    Canvas c(170, 180);
    cairo_t* cr = c.cr();
    // A soft lavender silhouette of the look, with a question mark.
    cairo_set_source_rgba(cr, 0.62, 0.56, 0.74, 0.85);
    cairo_mask_surface(cr, shape.surface(), 0, 0);
    caption(c, "？", 85, 110, 64, pal::kWhite, Rgba::hex(0x9d8fc0), 4);
    return c;
}

Canvas star(bool full) {
    Canvas c(36, 36);
    c.star(18, 19, 16, 7.5);
    if (full) {
        c.fillVertical(Rgba::hex(0xfff0a0), Rgba::hex(0xf7b928), 3, 35, true);
        c.stroke(Rgba::hex(0xe0962a), 2.5);
    } else {
        c.fill(Rgba::hex(0xf1e8ee), true);
        c.stroke(Rgba::hex(0xcdb8c4), 2.5);
    }
    return c;
}

Canvas newBadge() {
    Canvas c(76, 44);
    c.roundedRect(3, 5, 70, 34, 17);
    c.fill(Rgba::hex(0x8a4f5a, 0.25));
    c.roundedRect(3, 3, 70, 34, 17);
    c.fillVertical(Rgba::hex(0xff9db9), Rgba::hex(0xe8386a), 3, 37, true);
    c.stroke(pal::kWhite, 3);
    caption(c, "NEW", 38, 29, 22, pal::kWhite, Rgba::hex(0xb0204a), 2);
    return c;
}

Canvas stage() {
    // The round rug under the heroine in the costume dialog.
    Canvas c(420, 360);
    c.ellipse(210, 320, 190, 34);
    c.fill(Rgba::hex(0xe6d6ff));
    c.ellipse(210, 316, 170, 26);
    c.fill(Rgba::hex(0xf4ecff));
    for (int i = 0; i < 6; ++i) {
        sparkle(c, 40 + i * 68, 60 + (i % 3) * 70, 20 + (i % 2) * 10, Rgba::hex(0xffd84d, 0.8));
    }
    c.heart(372, 190, 26);
    c.fill(Rgba::hex(0xffb3c9));
    c.heart(50, 250, 20);
    c.fill(Rgba::hex(0xffb3c9));
    return c;
}

}  // namespace

const std::string& costumeName(int costume) {
    static const std::string kNames[14] = {
        "いつものジャージ", "きちんと制服",     "デニムカジュアル", "花柄ワンピース",     "スポーティガール",
        "金魚のゆかた",     "ゆめかわロリータ", "ギャルコーデ",     "もこもこ冬コート",   "パーティードレス",
        "プリンセスドレス", "アイドルステージ", "セレブ女優ドレス", "ウエディングドレス",
    };
    return kNames[costume < 0 || costume > 13 ? 0 : costume];
}

void drawCloset(artkit::ArtContext& ctx) {
    auto& sheets = ctx.sheets();
    sheets.declare(kSheet);
    for (int id = 1; id <= 13; ++id) {
        sheets.add(kSheet, printed("okigaename_%d.png", id),
                   namePlate(costumeName(id), costumeColor(id), 222, 46, 22));
        sheets.add(kSheet, printed("okigae_%d.png", id), figure(id, 170, 180));
        sheets.add(kSheet, printed("okigae_%doff.png", id), lockedFigure(id));
        sheets.add(kSheet, printed("hime_name_%d.png", id),
                   namePlate(costumeName(id), costumeColor(id), 340, 64, 32));
    }
    sheets.add(kSheet, "okigaename_not.png", namePlate("？？？", Rgba::hex(0xb8aacb), 222, 46, 22));
    sheets.add(kSheet, "closet_slot.png", slotCard());
    sheets.add(kSheet, "closet_stage.png", stage());
    sheets.add(kSheet, "closet_label.png", [] {
        Canvas c(400, 84);
        c.roundedRect(6, 10, 388, 66, 33);
        c.fillVertical(Rgba::hex(0xf3ebff), Rgba::hex(0xe2d2ff), 10, 76, true);
        c.stroke(pal::kWhite, 3);
        sparkle(c, 28, 24, 18, Rgba::hex(0xffd84d));
        sparkle(c, 372, 64, 16, Rgba::hex(0xffd84d));
        return c;
    }());
    sheets.add(kSheet, "closet_title.png", namePlate("おきがえ", Rgba::hex(0xb89aff), 360, 84, 42));
    sheets.add(kSheet, "closet_btn_back.png", pillButton(180, 72, "もどる", Rgba::hex(0xb89aff), false, 30));
    sheets.add(kSheet, "closet_btn_back_on.png",
               pillButton(180, 72, "もどる", Rgba::hex(0xb89aff), true, 30));
    sheets.add(kSheet, "closet_btn_wear.png",
               pillButton(280, 92, "きがえる", Rgba::hex(0xff7fa3), false, 38));
    sheets.add(kSheet, "closet_btn_wear_on.png",
               pillButton(280, 92, "きがえる", Rgba::hex(0xff7fa3), true, 38));
    sheets.add(kSheet, "scr_pad.png", roundPad(84, Rgba::hex(0xffffff), false));
    sheets.add(kSheet, "scr_pad_on.png", roundPad(84, Rgba::hex(0xffe3ea), true));
    // Stars and the still "new" badge are shared with the dialogs; they are
    // drawn here only when no other part of the art has drawn them.
    if (!sheets.has("star_01.png")) {
        sheets.add(kSheet, "star_01.png", star(true));
    }
    if (!sheets.has("star_00.png")) {
        sheets.add(kSheet, "star_00.png", star(false));
    }
    if (!sheets.has("new.png")) {
        sheets.add(kSheet, "new.png", newBadge());
    }

    // A dressing room: a pelmet along the top, curtains drawn back down both
    // sides of the cards and tied where the last row ends, and the hint in
    // the free band under the title row, all where the built layouts put
    // them.
    const ClosetPlaces places = closetPlaces(ctx.outDir());
    Canvas bg = screenBackground(Rgba::hex(0xf1e9ff), Rgba::hex(0xffe1ec), Rgba::hex(0xffffff, 0.5), 23);
    for (int side : {0, 1}) {
        curtain(bg, side == 0 ? 0 : 640, side == 0 ? 1 : -1, places.cardsBottom);
    }
    pelmet(bg);
    const double hintTop = places.hintMiddle - kHintHeight / 2;
    plate(bg, 60, hintTop, 520, kHintHeight, 28, pal::kWhite, Rgba::hex(0xf6efff), Rgba::hex(0xc7a8ff), 4);
    heavyText(bg, "きがえたいドレスをえらんでね", 320, hintTop + 39, 24, pal::kInk);
    ctx.picture("panels/closet_bg.jpg", bg, 86);
}

}  // namespace art::screens
