/*
 * Draws four items from plain shapes and adds three frames for each to the item sheet: a picture,
 * a name plate and a round icon. The item number ties it together, choosing the painter in
 * drawItemPicture and the names and colour in itemInfo. The painters work in a space of 170 by 170
 * units and take a scale, so the same drawing serves the picture at 1.0 and the icon at 0.45. Each
 * one restores the cairo state it changed, which lets a caller shift the drawing beforehand.
 */
#include "tools/art/screens_parts.h"

#include "tools/art/screens_draw.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace art::screens {

namespace pal = artkit::palette;

namespace {

void otomeGame(Canvas& c, double s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_scale(cr, s, s);
    // The scale comes first, so this shift is in design units. It puts the origin in the middle of
    // the console, and the shapes up to the restore are placed around that point, with negative
    // values to the left and above.
    cairo_translate(cr, 85, 88);
    // A negative angle turns counterclockwise on a canvas with y down; -0.12 radians lifts the
    // right side by about 7 degrees.
    cairo_rotate(cr, -0.12);
    softShadow(c, -72, -48, 144, 100, 34);
    c.roundedRect(-72, -50, 144, 100, 34);
    c.fillVertical(Rgba::hex(0xffb8d0), Rgba::hex(0xf47fa6), -50, 50, true);
    c.stroke(Rgba::hex(0xd45c86), 3.5);
    // The screen: a heart and a little prince.
    c.roundedRect(-38, -34, 76, 58, 8);
    c.fillVertical(Rgba::hex(0xfff4fa), Rgba::hex(0xd9ecff), -34, 24, true);
    c.stroke(Rgba::hex(0xb9577d), 3);
    c.heart(-12, -6, 26);
    c.fill(Rgba::hex(0xff5d8f));
    c.ellipse(16, -14, 7, 7);
    c.fill(Rgba::hex(0xffe0c8));
    c.star(16, -24, 7, 3);
    c.fill(Rgba::hex(0xf7c948));
    c.roundedRect(9, -8, 14, 22, 5);
    c.fill(Rgba::hex(0x7d8ee8));
    // D-pad and buttons.
    c.roundedRect(-62, -6, 18, 6, 2);
    c.fill(Rgba::hex(0x8a3d5e));
    c.roundedRect(-56, -12, 6, 18, 2);
    c.fill(Rgba::hex(0x8a3d5e));
    c.ellipse(52, -10, 6, 6);
    c.fill(Rgba::hex(0xfff1a8));
    c.ellipse(58, 4, 6, 6);
    c.fill(Rgba::hex(0xa8e6cf));
    c.roundedRect(-56, -44, 30, 7, 3);
    c.fill(pal::kWhite.withAlpha(0.6));
    cairo_restore(cr);
    // The restore has dropped both the tilt and the scale, so the sparkles stay upright and
    // multiply their own positions and sizes by s.
    sparkle(c, 150 * s, 28 * s, 26 * s, Rgba::hex(0xffd84d));
    sparkle(c, 22 * s, 142 * s, 18 * s, Rgba::hex(0xff8fb1));
}

void sweets(Canvas& c, double s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_scale(cr, s, s);
    // Glass.
    cairo_new_path(cr);
    // The outline is mirrored about x = 85, so a point at x on the left has its partner at 170 -
    // x: 42 and 128 at the rim, 78 and 92 at the stem, 56 and 114 at the foot. A change on one
    // side needs the same on the other.
    cairo_move_to(cr, 42, 70);
    cairo_curve_to(cr, 44, 120, 70, 128, 78, 132);
    cairo_line_to(cr, 78, 148);
    cairo_line_to(cr, 56, 154);
    cairo_line_to(cr, 114, 154);
    cairo_line_to(cr, 92, 148);
    cairo_line_to(cr, 92, 132);
    cairo_curve_to(cr, 100, 128, 126, 120, 128, 70);
    cairo_close_path(cr);
    c.fill(Rgba::hex(0xe9f6ff, 0.95), true);
    c.stroke(Rgba::hex(0x9cc6e6), 3);
    // Layers.
    c.roundedRect(47, 96, 76, 14, 6);
    c.fill(Rgba::hex(0xff9fbd));
    c.roundedRect(46, 80, 78, 14, 6);
    c.fill(Rgba::hex(0xfff3d6));
    c.roundedRect(52, 110, 66, 10, 5);
    c.fill(Rgba::hex(0xc98a5a));
    // Cream swirl on top.
    for (int i = 0; i < 3; ++i) {
        // Each ellipse rises by 13, its own vertical radius, and so covers the upper half of the
        // one before. The half widths shrink from 40 to 29 to 18.
        c.ellipse(85, 68 - i * 13, 40 - i * 11, 13);
        c.fill(pal::kWhite, true);
        c.stroke(Rgba::hex(0xf0dcd2), 2);
    }
    // Strawberries.
    for (auto [x, y] : {std::pair{58.0, 62.0}, {112.0, 62.0}}) {
        c.heart(x, y, 24);
        c.fill(Rgba::hex(0xf2496b), true);
        c.stroke(Rgba::hex(0xc0304f), 2);
    }
    c.ellipse(85, 28, 10, 10);
    c.fill(Rgba::hex(0xe8304e), true);
    c.stroke(Rgba::hex(0xb0203a), 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 85, 20);
    cairo_curve_to(cr, 88, 10, 96, 6, 100, 6);
    c.stroke(Rgba::hex(0x5d9e5a), 3);
    // A wafer stick.
    cairo_save(cr);
    cairo_translate(cr, 118, 40);
    cairo_rotate(cr, 0.5);
    c.roundedRect(-5, -34, 10, 44, 4);
    c.fill(Rgba::hex(0xe6b06a), true);
    c.stroke(Rgba::hex(0xb37a3c), 2);
    cairo_restore(cr);
    c.ellipse(62, 90, 8, 3);
    c.fill(pal::kWhite.withAlpha(0.7));
    cairo_restore(cr);
    sparkle(c, 26 * s, 40 * s, 22 * s, Rgba::hex(0xffd84d));
}

void plushDoll(Canvas& c, double s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_scale(cr, s, s);
    const Rgba fur = Rgba::hex(0xfff1f6);
    const Rgba seam = Rgba::hex(0xe3a5bd);
    // Body and stubby limbs.
    for (auto [x, y] : {std::pair{50.0, 120.0}, {120.0, 120.0}, {66.0, 150.0}, {104.0, 150.0}}) {
        c.ellipse(x, y, 15, 13);
        c.fill(fur, true);
        c.stroke(seam, 2.5);
    }
    c.ellipse(85, 124, 36, 32);
    c.fill(Rgba::hex(0xff8fb1), true);
    c.stroke(Rgba::hex(0xd45c86), 2.5);
    c.heart(85, 126, 24);
    c.fill(pal::kWhite);
    // A star wand in his paw.
    cairo_new_path(cr);
    cairo_move_to(cr, 124, 124);
    cairo_line_to(cr, 150, 64);
    c.stroke(Rgba::hex(0xb89aff), 5);
    c.star(151, 58, 16, 7);
    c.fill(Rgba::hex(0xffd84d), true);
    c.stroke(Rgba::hex(0xe0a22a), 2);
    // Head of a boy idol with a soft fringe.
    c.ellipse(85, 62, 50, 44);
    c.fill(fur, true);
    c.stroke(seam, 2.5);
    cairo_new_path(cr);
    // The arc runs over the top of the head from left to right, and the two curves come back along
    // the brow through (85, 46). They end at (35, 58), close to where the arc began, so the
    // closing line is barely noticeable.
    cairo_arc(cr, 85, 60, 50, M_PI * 1.02, M_PI * 1.98);
    cairo_curve_to(cr, 120, 48, 100, 38, 85, 46);
    cairo_curve_to(cr, 70, 38, 50, 48, 35, 58);
    cairo_close_path(cr);
    c.fill(Rgba::hex(0xffd46b), true);
    c.stroke(Rgba::hex(0xd9a53a), 2.5);
    // Button eyes and a stitched smile.
    for (int sgn : {-1, 1}) {
        c.ellipse(85 + sgn * 17, 70, 6, 7);
        c.fill(Rgba::hex(0x4a2c2a));
        // The glint is moved by 2 to the right in both eyes and not mirrored, so the light seems
        // to come from one side.
        c.ellipse(85 + sgn * 17 + 2, 68, 2, 2);
        c.fill(pal::kWhite);
        c.ellipse(85 + sgn * 30, 82, 7, 4);
        c.fill(Rgba::hex(0xff8fa8, 0.6));
    }
    cairo_new_path(cr);
    cairo_arc(cr, 85, 80, 7, M_PI * 0.15, M_PI * 0.85);
    c.stroke(Rgba::hex(0xb0584a), 2.5);
    cairo_restore(cr);
    sparkle(c, 24 * s, 30 * s, 22 * s, Rgba::hex(0xff8fb1));
    sparkle(c, 26 * s, 130 * s, 16 * s, Rgba::hex(0xffd84d));
}

void sukiyaki(Canvas& c, double s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_scale(cr, s, s);
    // Steam.
    for (int i = 0; i < 3; ++i) {
        const double x = 55 + i * 30;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 62);
        cairo_curve_to(cr, x - 12, 48, x + 12, 36, x, 18);
        c.stroke(pal::kWhite.withAlpha(0.95), 6);
        cairo_new_path(cr);
        cairo_move_to(cr, x, 62);
        cairo_curve_to(cr, x - 12, 48, x + 12, 36, x, 18);
        c.stroke(Rgba::hex(0xc9b8c0, 0.7), 2);
    }
    // Iron pot with handles.
    for (int sgn : {-1, 1}) {
        // The handles are centred on the pot's sides at 11 and 159, and the pot painted next hides
        // their inner halves.
        c.roundedRect(85 + sgn * 74 - 10, 96, 20, 14, 5);
        c.fill(Rgba::hex(0x4a4046));
    }
    c.ellipse(85, 112, 74, 40);
    c.fill(Rgba::hex(0x3e353a));
    c.ellipse(85, 100, 74, 32);
    c.fill(Rgba::hex(0x5a5057), true);
    c.stroke(Rgba::hex(0x2e272b), 3);
    // The broth is 10 narrower than the rim on each side, and that difference is what shows as the
    // pot's edge.
    c.ellipse(85, 101, 64, 25);
    c.fill(Rgba::hex(0xa8662e));
    // Meat slices, tofu, leek, a mushroom and an egg.
    for (auto [x, y] : {std::pair{62.0, 96.0}, {96.0, 108.0}, {74.0, 112.0}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 18, y);
        cairo_curve_to(cr, x - 8, y - 12, x + 8, y + 6, x + 18, y - 6);
        cairo_curve_to(cr, x + 14, y + 6, x - 8, y + 14, x - 18, y);
        c.fill(Rgba::hex(0xd9826a), true);
        c.stroke(Rgba::hex(0xa8503e), 2);
    }
    c.roundedRect(104, 86, 22, 16, 3);
    c.fill(Rgba::hex(0xfff6e0), true);
    c.stroke(Rgba::hex(0xd8c8a8), 1.5);
    for (int i = 0; i < 3; ++i) {
        c.ellipse(44 + i * 12, 108 + (i % 2) * 3, 7, 5);
        c.fill(Rgba::hex(0x9ed46a), true);
        c.stroke(Rgba::hex(0x5d9e3a), 1.5);
    }
    c.ellipse(112, 112, 9, 6);
    c.fill(Rgba::hex(0xb57a4a));
    c.ellipse(86, 88, 11, 9);
    c.fill(pal::kWhite);
    c.ellipse(86, 89, 5, 5);
    c.fill(Rgba::hex(0xffc63a));
    cairo_restore(cr);
}

}  // namespace

// The case order has to match the table in itemInfo, or a picture would get another item's name
// and colour. Item 3 has no case of its own and is drawn by the default, as is any number outside
// 0 to 3.
void drawItemPicture(Canvas& c, int item, double scale) {
    switch (item) {
        case 0:
            otomeGame(c, scale);
            break;
        case 1:
            sweets(c, scale);
            break;
        case 2:
            plushDoll(c, scale);
            break;
        default:
            sukiyaki(c, scale);
            break;
    }
}

const ItemInfo& itemInfo(int item) {
    static const ItemInfo kItems[4] = {
        {"item_game.png", "item_game_name.png", "乙女ゲーム", Rgba::hex(0xff8fb1)},
        {"item_sweets.png", "item_sweets_name.png", "ごほうびスイーツ", Rgba::hex(0xffa86b)},
        {"item_doll.png", "item_doll_name.png", "推しぬいぐるみ", Rgba::hex(0xa98cf0)},
        {"item_sukiyaki.png", "item_sukiyaki_name.png", "すき焼き", Rgba::hex(0xf0786a)},
    };
    // Numbers outside 0 to 3 return the first entry, so the index stays inside the table. The
    // table is static, which keeps the returned reference valid after the call.
    return kItems[item < 0 || item > 3 ? 0 : item];
}

Canvas itemNamePlate(int item) {
    const ItemInfo& info = itemInfo(item);
    Canvas c(300, 64);
    cairo_t* cr = c.cr();
    // A ribbon with folded tails.
    for (int sgn : {-1, 1}) {
        // Multiplying by sgn mirrors one tail to both ends: the left runs from 4 to 38 with its
        // notch at 16, the right from 296 to 262 with its notch at 284. The plate drawn later
        // spans 26 to 274 and covers the inner 12 of each.
        const double x = sgn < 0 ? 4 : 296;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 18);
        cairo_line_to(cr, x + sgn * -34, 18);
        cairo_line_to(cr, x + sgn * -34, 58);
        cairo_line_to(cr, x, 58);
        cairo_line_to(cr, x + sgn * -12, 38);
        cairo_close_path(cr);
        c.fill(info.color.shade(-0.25));
    }
    c.roundedRect(26, 6, 248, 46, 14);
    c.fillVertical(info.color.shade(0.15), info.color, 6, 52, true);
    c.stroke(pal::kWhite, 3);
    // The size counts bytes, and each of these characters takes 3 in UTF-8, so the limit is six
    // characters. The five of the first name make 15 bytes and get 28; the eight of the second
    // make 24 and get 25.
    const double size = info.name.size() > 18 ? 25 : 28;
    caption(c, info.name, 150, 39, size, pal::kWhite, info.color.shade(-0.45), 3);
    return c;
}

void drawItems(artkit::ArtContext& ctx) {
    const std::string sheet = "panels/item.plist";
    ctx.sheets().declare(sheet);
    for (int i = 0; i < 4; ++i) {
        const ItemInfo& info = itemInfo(i);
        Canvas picture(170, 170);
        drawItemPicture(picture, i, 1.0);
        ctx.sheets().add(sheet, info.frame, std::move(picture));
        ctx.sheets().add(sheet, info.nameFrame, itemNamePlate(i));
        // A small round icon for the item bar's buttons.
        Canvas icon(96, 96);
        icon.ellipse(48, 50, 44, 44);
        icon.fill(Rgba::hex(0x8a4f5a, 0.16));
        icon.ellipse(48, 47, 44, 44);
        icon.fillVertical(pal::kWhite, info.color.shade(0.6), 3, 91, true);
        icon.stroke(info.color, 3);
        cairo_save(icon.cr());
        // The middle of the design space is (85, 85), which at 0.45 lies 38.25 in from its corner.
        // Taking that off puts the middle at (48, 47), the centre of the disc. The shift is made
        // before the painter scales, so it counts in icon pixels.
        cairo_translate(icon.cr(), 48 - 85 * 0.45, 47 - 85 * 0.45);
        drawItemPicture(icon, i, 0.45);
        cairo_restore(icon.cr());
        char name[32];
        // Icons are numbered from 0, so the first is itemicon_00.png, unlike the picture and
        // plate, whose names come from the table.
        std::snprintf(name, sizeof name, "itemicon_%02d.png", i);
        ctx.sheets().add(sheet, name, std::move(icon));
    }
}

}  // namespace art::screens
