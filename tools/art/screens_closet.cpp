#include "tools/art/screens_parts.h"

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
    Canvas c(254, 300);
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

    Canvas bg = screenBackground(Rgba::hex(0xf1e9ff), Rgba::hex(0xffe1ec), Rgba::hex(0xffffff, 0.5), 23);
    // Curtains at both sides, like a dressing room.
    cairo_t* cr = bg.cr();
    for (int side : {0, 1}) {
        const double x0 = side == 0 ? 0 : 640;
        const double dir = side == 0 ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x0 + dir * 120, 0);
        cairo_curve_to(cr, x0 + dir * 60, 60, x0 + dir * 40, 130, x0 + dir * 30, 150);
        cairo_curve_to(cr, x0 + dir * 20, 170, x0, 180, x0, 180);
        cairo_close_path(cr);
        bg.fill(Rgba::hex(0xd7b8ff), true);
        bg.stroke(Rgba::hex(0xb89aff), 3);
    }
    bg.roundedRect(0, 0, 640, 18, 0);
    bg.fill(Rgba::hex(0xb89aff));
    plate(bg, 60, 880, 520, 58, 28, pal::kWhite, Rgba::hex(0xf6efff), Rgba::hex(0xc7a8ff), 4);
    heavyText(bg, "きがえたいドレスをえらんでね", 320, 919, 24, pal::kInk);
    ctx.picture("panels/closet_bg.jpg", bg, 86);
}

}  // namespace art::screens
