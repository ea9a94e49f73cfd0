/*
 * Paints the gallery's illustrations in layers, back to front, on a 640 wide canvas. A table gives
 * a scene's colours, pose, mood and texts, and switches on the same number choose its background
 * and the things around the heroine. Scenes are laid out in a fixed 640 x 1136 space; a shorter
 * picture shifts that space up, while bubble, title and frame are added afterwards in picture
 * pixels. The heroine's place is computed in picture pixels, so callers can ask for it without
 * drawing.
 */
#include "tools/art/screens_stills.h"

#include "tools/art/cast_parts.h"
#include "tools/art/screens_draw.h"
#include "tools/art/screens_girl.h"
#include "tools/art/screens_parts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace art::screens {

namespace pal = artkit::palette;

namespace {

struct Moment {
    Rgba skyTop;
    Rgba skyBottom;
    Rgba floor;
    Pose pose;
    Mood mood;
    // Must be "" and not null when there is no bubble, because drawStill reads its first
    // character.
    const char* line;  // speech bubble; empty for the endings
    const char* title;
};

const Moment& momentOf(int n) {
    static const Moment kMoments[13] = {
        {Rgba::hex(0xffe3ee), Rgba::hex(0xffc9dc), Rgba::hex(0xf0b8a0), Pose::Hold, Mood::Shy,
         "これが…わたし？", "はじめての変身"},
        {Rgba::hex(0xffe6c8), Rgba::hex(0xffc39a), Rgba::hex(0xd89a6a), Pose::Cheer, Mood::Joy,
         "いただきまーす！", "すき焼きパーティー"},
        {Rgba::hex(0x8f86d8), Rgba::hex(0xd8b4ee), Rgba::hex(0xb39ad8), Pose::Hold, Mood::Shy,
         "王子さま…すてき！", "夢中な休日"},
        {Rgba::hex(0x6b4fa8), Rgba::hex(0xb07ad8), Rgba::hex(0x5a3f88), Pose::Wave, Mood::Joy,
         "みんなありがとー！", "熱い応援"},
        {Rgba::hex(0x263a78), Rgba::hex(0x5a5fa8), Rgba::hex(0x3a3f70), Pose::Hold, Mood::Joy, "しあわせ〜",
         "夏の夜"},
        {Rgba::hex(0xd8f4e4), Rgba::hex(0xffe8f0), Rgba::hex(0xa8dcb8), Pose::Hold, Mood::Smile,
         "お茶会たのしいね♪", "のんびりお茶会"},
        {Rgba::hex(0xffb8d8), Rgba::hex(0xffe6a8), Rgba::hex(0xf4a0c0), Pose::Peace, Mood::Joy, "盛れてる☆",
         "自撮りでキメ顔"},
        {Rgba::hex(0xcfe4f8), Rgba::hex(0xf4e8f0), Rgba::hex(0xc8a88a), Pose::Hold, Mood::Joy, "あまーい♪",
         "冬のカフェ"},
        {Rgba::hex(0x24306a), Rgba::hex(0x8a6aa8), Rgba::hex(0x6a4a3a), Pose::Stand, Mood::Smile,
         "ごきげんよう", "セレブなパーティー"},
        {Rgba::hex(0xb0203a), Rgba::hex(0xf07a6a), Rgba::hex(0x9a6a4a), Pose::Cheer, Mood::Joy, "みんなー！",
         "学園祭のステージ"},
        {Rgba::hex(0x301a5a), Rgba::hex(0xff6fa5), Rgba::hex(0x3a2a6a), Pose::Cheer, Mood::Joy, "",
         "トップアイドル誕生！"},
        {Rgba::hex(0x1a1a3a), Rgba::hex(0x6a3a5a), Rgba::hex(0x3a2a4a), Pose::Wave, Mood::Smile, "",
         "レッドカーペットの女王"},
        {Rgba::hex(0xfff4f8), Rgba::hex(0xffe0ea), Rgba::hex(0xf4e4d8), Pose::Stand, Mood::Joy, "",
         "しあわせな花嫁"},
    };
    return kMoments[n < 1 || n > 13 ? 0 : n - 1];
}

// Draws in scene coordinates whatever the picture's height. Shifted up by 200 in an 860 high
// picture, scene rows 200 to 1060 show and the floor's edge at 820 lands at 620.
void backdrop(Canvas& c, int n, const Moment& m) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 1136);
    c.fillVertical(m.skyTop, m.skyBottom, 0, 820);
    cairo_rectangle(cr, 0, 820, 640, 316);
    c.fillVertical(m.floor.shade(0.2), m.floor, 820, 1136);
    Scatter rnd(static_cast<unsigned>(n * 31));
    switch (n) {
        case 1: {
            // A tall mirror beside her.
            c.roundedRect(420, 260, 190, 560, 95);
            c.fill(Rgba::hex(0xf2c86a), true);
            c.stroke(Rgba::hex(0xc8963a), 4);
            // The radii are half the widths, 95 of 190 and 77 of 154, so frame and glass both end
            // in half circles; keep that ratio when resizing.
            c.roundedRect(438, 280, 154, 520, 77);
            c.fillVertical(Rgba::hex(0xeaf6ff), Rgba::hex(0xc8e0f4), 280, 800);
            for (int i = 0; i < 3; ++i) {
                sparkle(c, 470 + i * 40, 360 + i * 120, 34, pal::kWhite);
            }
            break;
        }
        case 2:
        case 6:
        case 8: {
            // A window and a table in the warm room.
            c.roundedRect(60, 140, 220, 260, 18);
            c.fill(n == 8 ? Rgba::hex(0xeaf4ff) : Rgba::hex(0xfff6dc), true);
            c.stroke(pal::kWhite, 10);
            if (n == 8) {
                for (int i = 0; i < 40; ++i) {
                    c.ellipse(rnd.range(70, 270), rnd.range(150, 390), 4, 4);
                    c.fill(pal::kWhite);
                }
            }
            c.roundedRect(-20, 860, 680, 60, 24);
            c.fill(n == 6 ? pal::kWhite : Rgba::hex(0xb9784a));
            break;
        }
        case 3:
        case 5:
        case 9: {
            // Night: stars, and fireworks in summer.
            for (int i = 0; i < 40; ++i) {
                sparkle(c, rnd.range(0, 640), rnd.range(0, 700), rnd.range(8, 20),
                        pal::kWhite.withAlpha(0.8));
            }
            if (n == 5) {
                // Only the first entry names std::tuple: it fixes the list's element type and the
                // braced ones convert to it. The colour is therefore an int and needs the cast
                // below.
                for (auto [x, y, col] : {std::tuple{150.0, 220.0, 0xffd84d},
                                         {480.0, 160.0, 0xff8fb1},
                                         {380.0, 360.0, 0xa8e6cf}}) {
                    for (int k = 0; k < 16; ++k) {
                        const double a = k * M_PI / 8;
                        cairo_new_path(cr);
                        cairo_move_to(cr, x + 20 * std::cos(a), y + 20 * std::sin(a));
                        cairo_line_to(cr, x + 80 * std::cos(a), y + 80 * std::sin(a));
                        c.stroke(Rgba::hex(static_cast<unsigned>(col)), 5);
                    }
                }
            }
            if (n == 9) {
                // A chandelier.
                for (int k = 0; k < 7; ++k) {
                    // The lamps hang in a V: k = 0 and 6 give y = 150 - 36 + 36 = 150, and k = 3
                    // gives 186, the lowest. The bar is drawn afterwards to cover the tops of the
                    // two outer lamps, which reach up to 132.
                    c.ellipse(200 + k * 40, 150 + std::abs(k - 3) * -12 + 36, 12, 18);
                    c.fill(Rgba::hex(0xfff0b0), true);
                    c.stroke(Rgba::hex(0xe0b040), 2);
                }
                c.roundedRect(190, 120, 260, 16, 8);
                c.fill(Rgba::hex(0xe8c060));
            }
            break;
        }
        case 4:
        case 10:
        case 11: {
            // A stage: curtains and spotlights.
            for (int k = 0; k < 4; ++k) {
                cairo_new_path(cr);
                // The beams start 160 apart but widen to 280, so neighbours overlap by 120 at the
                // bottom and look brighter there. For k = 0 the base runs from -60 to 220.
                cairo_move_to(cr, 80 + k * 160, 0);
                cairo_line_to(cr, 20 + k * 160 - 80, 1000);
                cairo_line_to(cr, 140 + k * 160 + 80, 1000);
                cairo_close_path(cr);
                c.fill(pal::kWhite.withAlpha(0.14));
            }
            for (int side : {0, 1}) {
                const double x0 = side == 0 ? 0 : 640;
                const double dir = side == 0 ? 1 : -1;
                cairo_new_path(cr);
                cairo_move_to(cr, x0, 0);
                cairo_line_to(cr, x0 + dir * 150, 0);
                cairo_curve_to(cr, x0 + dir * 80, 300, x0 + dir * 100, 600, x0 + dir * 60, 820);
                cairo_line_to(cr, x0, 820);
                cairo_close_path(cr);
                c.fill(n == 11 ? Rgba::hex(0xff5d8f) : Rgba::hex(0xc0203a), true);
                c.stroke(Rgba::hex(0x801028), 3);
            }
            // Light sticks in the crowd.
            for (int i = 0; i < 22; ++i) {
                const double x = rnd.range(10, 630);
                const double y = rnd.range(960, 1120);
                const unsigned colors[] = {0xff8fb1, 0xa9d8ff, 0xfff1a8, 0xa8e6cf};
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + rnd.range(-20, 20), y - 60);
                c.stroke(Rgba::hex(colors[i % 4]), 9);
            }
            break;
        }
        case 7: {
            // City lights and a phone frame around her.
            for (int i = 0; i < 14; ++i) {
                c.heart(rnd.range(20, 620), rnd.range(60, 800), rnd.range(30, 60));
                c.fill(pal::kWhite.withAlpha(0.5));
            }
            c.roundedRect(40, 120, 560, 880, 60);
            c.stroke(Rgba::hex(0x5a4a66), 16);
            c.ellipse(320, 150, 10, 10);
            c.fill(Rgba::hex(0x5a4a66));
            break;
        }
        case 12: {
            // A red carpet running away from us, with camera flashes.
            cairo_new_path(cr);
            // Both ends are centred on x = 320, the far one 120 wide and the near one 600, which
            // gives the perspective.
            cairo_move_to(cr, 260, 600);
            cairo_line_to(cr, 380, 600);
            cairo_line_to(cr, 620, 1136);
            cairo_line_to(cr, 20, 1136);
            cairo_close_path(cr);
            c.fill(Rgba::hex(0xd8283f));
            for (int i = 0; i < 14; ++i) {
                sparkle(c, rnd.range(0, 640), rnd.range(300, 820), rnd.range(30, 70),
                        pal::kWhite.withAlpha(0.85));
            }
            break;
        }
        // Serves 13, the one number of 1..13 without a case of its own.
        default: {
            // A chapel window and falling petals.
            c.roundedRect(200, 100, 240, 420, 120);
            c.fillVertical(Rgba::hex(0xd8eeff), Rgba::hex(0xffe8f4), 100, 520, true);
            c.stroke(pal::kWhite, 12);
            for (int i = 0; i < 40; ++i) {
                c.ellipse(rnd.range(0, 640), rnd.range(0, 1100), 8, 5);
                c.fill(Rgba::hex(0xffb3c9, 0.8));
            }
            break;
        }
    }
}

// Uses the same scene coordinates as backdrop, so it has to be called under the same translation.
// Numbers without a case add nothing.
void props(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    switch (n) {
        case 2:
            cairo_save(cr);
            // The item's box is 170 wide, so at scale 2 it takes 340 pixels, and 150 + 340 / 2 =
            // 320 centres it in the picture.
            cairo_translate(cr, 150, 780);
            drawItemPicture(c, 3, 2.0);
            cairo_restore(cr);
            break;
        case 3:
            for (int i = 0; i < 8; ++i) {
                c.heart(80 + i * 70, 300 + (i % 3) * 60, 40);
                c.fill(Rgba::hex(0xff8fb1, 0.85));
            }
            break;
        case 5:
            for (int i = 0; i < 3; ++i) {
                cairo_save(cr);
                cairo_translate(cr, 20 + i * 420 - (i == 1 ? 300 : 0), 860 + (i == 1 ? 60 : 0));
                drawItemPicture(c, 2, 1.2);
                cairo_restore(cr);
            }
            break;
        case 6:
            for (int i = 0; i < 2; ++i) {
                const double x = 110 + i * 400;
                c.ellipse(x, 860, 50, 12);
                c.fill(pal::kWhite, true);
                c.stroke(Rgba::hex(0xe8b8c8), 3);
                c.roundedRect(x - 36, 810, 72, 50, 16);
                c.fill(Rgba::hex(0xffe0ea), true);
                c.stroke(Rgba::hex(0xe8b8c8), 3);
            }
            break;
        case 8:
            cairo_save(cr);
            cairo_translate(cr, 420, 700);
            drawItemPicture(c, 1, 1.3);
            cairo_restore(cr);
            break;
        default:
            break;
    }
}

// ゆうと in his white tuxedo beside the bride, his feet on her floor line,
// a head taller than her.
void groom(Canvas& c, const heroine::Placement& bride) {
    const Canvas fig = cast::drawPerson(cast::Person::Yuto, cast::Expr::Smile, cast::Variant::Tuxedo);
    // His whole picture is scaled to 1.12 times her height: a bride 760 high gives him 851.2.
    const double scale = bride.height * 1.12 / fig.height();
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // x = 190 is his middle, left of hers at 410. The bottom edge of his picture goes 2 % of her
    // height below her foot line, 15.2 pixels for 760. The offsets are multiplied by scale by hand
    // because the translation comes before cairo_scale.
    cairo_translate(cr, 190 - fig.width() * scale / 2,
                    bride.footY + bride.height * 0.02 - fig.height() * scale);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, fig.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void bubble(Canvas& c, const std::string& text) {
    cairo_t* cr = c.cr();
    // Leaves 40 pixels on each side of the text, with a minimum of 280: text 150 wide gets 280,
    // text 300 wide gets 380.
    const double w = std::max(280.0, c.textWidth(text, 40) + 80);
    const double x = 40;
    const double y = 70;
    softShadow(c, x, y, w, 110, 50);
    c.roundedRect(x, y, w, 110, 55);
    c.fill(pal::kWhite, true);
    c.stroke(Rgba::hex(0xe8b0c4), 4);
    cairo_new_path(cr);
    // The tail starts 6 pixels above the bubble's bottom edge so that its fill wipes out the
    // outline between the two.
    cairo_move_to(cr, x + w * 0.55, y + 104);
    cairo_line_to(cr, x + w * 0.7, y + 170);
    cairo_line_to(cr, x + w * 0.72, y + 104);
    cairo_close_path(cr);
    c.fill(pal::kWhite, true);
    c.stroke(Rgba::hex(0xe8b0c4), 4);
    // Covers the tail's own upper edge, which its closed outline drew across the bubble at y +
    // 104. The patch spans y + 96 to y + 108 and starts 3 pixels in to spare the line of the
    // tail's left side.
    c.roundedRect(x + w * 0.55 + 3, y + 96, w * 0.17 - 2, 12, 0);
    c.fill(pal::kWhite);
    heavyText(c, text, x + w / 2, y + 70, 40, pal::kInk);
}

}  // namespace

heroine::Placement stillFigure(int n, int height) {
    const Moment& m = momentOf(n);
    const bool shortPicture = height < 1136;
    // Shorter pictures show the same scene raised, her feet near the bottom.
    const double lift = shortPicture ? 200 : 0;
    heroine::Placement at;
    // The bride stands to the right of her groom; the mirror scene leaves
    // room for the mirror.
    at.cx = n == 1 ? 260 : n == 13 ? 410 : 320;
    // At full height her feet are at 1040; in a shorter picture they are at 1000 - 200 = 800,
    // which drawStill turns back into 1000 for the scene.
    at.footY = (shortPicture ? 1000 : 1040) - lift;
    at.height = shortPicture ? 600 : 760;
    at.still = stillOf(m.pose, m.mood);
    return at;
}

Canvas drawStill(int n, int height) {
    const Moment& m = momentOf(n);
    Canvas c(640, height);
    cairo_t* cr = c.cr();
    // Must match the lift in stillFigure, or she would no longer stand where the scene expects
    // her. The lifted scene fills 1136 - 200 = 936 rows, enough for a picture 860 high.
    const double lift = height < 1136 ? 200 : 0;
    cairo_save(cr);
    cairo_translate(cr, 0, -lift);
    backdrop(c, n, m);
    // Floating hearts stay behind her; things on the table stand in front.
    if (n == 3) {
        props(c, n);
    }
    // The costume of illustration n is costume n; the scene is drawn lifted,
    // so her place (in the picture's pixels) is lowered back into it.
    heroine::Placement at = stillFigure(n, height);
    at.footY += lift;
    // Comes before the heroine so that she overlaps him, and after the lift is added, since he
    // takes his foot line from hers.
    if (n == 13) {
        groom(c, at);
    }
    heroine::paintHeroine(c, n, at);
    if (n != 3) {
        props(c, n);
    }
    cairo_restore(cr);
    if (m.line[0] != '\0') {
        bubble(c, m.line);
    }
    // The title on a ribbon near the bottom, and a thin white frame like a
    // page of an album.
    const Rgba tone = n > 10 ? Rgba::hex(0xf2b530) : Rgba::hex(0xff7fa3);
    plate(c, 90, height - 90, 460, 66, 33, tone.shade(0.25), tone, pal::kWhite, 4);
    caption(c, m.title, 320, height - 45, 32, pal::kWhite, tone.shade(-0.45), 3);
    // The line is 12 wide and centred 6 inside the edge, so it covers exactly the outer 12 pixels.
    cairo_rectangle(cr, 6, 6, 628, height - 12);
    c.stroke(pal::kWhite, 12);
    return c;
}

}  // namespace art::screens
