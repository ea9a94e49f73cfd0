// The places of play: the heroine's room, the street of the outing, the
// loading and splash screens, and the heart-shaped iris that closes over the
// room and opens on the street. The room and the street are 640 x 1136 with
// their floors where the game lets people walk (y 200..740 from the bottom).

#include "game/scenes/hud/header_bar.h"
#include "tools/art/hud_kit.h"
#include "tools/art/hud_parts.h"
#include "tools/art/layout_boxes.h"
#include "tools/artkit/art_context.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace art::hud {
namespace {

namespace pal = artkit::palette;

// Paints the backgrounds as canvases in code and hands them to the art context, some as loose
// pictures and some as entries of the loading sheet. A scene function makes its canvas and calls
// small painters from back to front, so the order of the calls decides what covers what. The
// painters share no state but the canvas, and they leave its transform as they found it. The room
// alone depends on something built earlier: it reads the header's layout from the output directory
// to place its clock. Scattered details use fixed seeds, so a run can be repeated.
constexpr int kW = 640;
// Canvas y runs down while the game counts from the bottom, so a game height converts as 1136 - y.
// The walkers' range of 200..740 is canvas 936..396, which puts its far end 4 pixels above the
// wall's foot at 400.
constexpr int kH = 1136;

// ---- the room --------------------------------------------------------------------

constexpr double kFloorTop = 400;  // canvas y of the wall's foot

// The back wall, painted before the floor and furniture. The stripes are translucent white over
// the gradient, so they tint it instead of hiding it.
void wallpaper(Canvas& c) {
    c.roundedRect(0, 0, kW, kFloorTop, 0);
    c.fillVertical(Rgba::hex(0xffe9ef), Rgba::hex(0xfff4f0), 0, kFloorTop);
    for (int i = 0; i < kW / 40 + 1; ++i) {
        c.roundedRect(i * 40.0, 0, 18, kFloorTop, 0);
        c.fill(pal::kWhite.withAlpha(0.45));
    }
    // Stripes cover the first 18 of every 40 pixels, so x 29 is the middle of the bare gap
    // (18..40). Odd rows move by 20 to x 49, the middle of the next stripe (40..58). Changing the
    // stripe pitch or width means changing 29 and 20 too.
    for (int row = 0; row < 9; ++row) {
        for (int i = 0; i < 17; ++i) {
            const double x = i * 40.0 + 29 + (row % 2) * 20;
            c.heart(x, 30 + row * 44.0, 9);
            c.fill(pal::kPink.withAlpha(0.22));
        }
    }
    // Picture rail and skirting.
    c.roundedRect(0, 168, kW, 8, 0);
    c.fill(pal::kWhite.withAlpha(0.8));
    // The skirting reaches 2 pixels below the wall's foot. The floor is painted next and covers
    // that overlap, so no gap can show between the two.
    c.roundedRect(0, kFloorTop - 18, kW, 20, 0);
    c.fillVertical(pal::kWhite, Rgba::hex(0xf1dfe0), kFloorTop - 18, kFloorTop + 2);
}

// Fills the floor with boards row by row until the bottom of the canvas. A dark line marks the far
// edge of a row, short upright lines mark the board ends, and a faint white band gives a sheen.
void woodFloor(Canvas& c) {
    c.roundedRect(0, kFloorTop, kW, kH - kFloorTop, 0);
    c.fillVertical(Rgba::hex(0xf3d5b5), Rgba::hex(0xe8bf98), kFloorTop, kH);
    // Boards get wider toward the viewer.
    double y = kFloorTop;
    Noise noise(7);
    for (int row = 0; y < kH; ++row) {
        // The heights grow by 3.2 a row from 22, and sixteen rows add up to 16 * 22 + 3.2 * 120 =
        // 736, just the floor's height from 400 to 1136. Other numbers still fill the floor, but
        // the last row may then be cut.
        const double h = 22 + row * 3.2;
        c.roundedRect(0, y, kW, 2, 0);
        c.fill(Rgba::hex(0xc99a70, 0.55));
        // One random value per row staggers the board ends. Starting at shift - 160 puts the first
        // seam at or left of the edge, so the row has no overlong first board. The spacing grows
        // from 160 in row 0 to 250 in row 15, in step with the taller boards.
        const double shift = noise.range(0, 160);
        for (double x = shift - 160; x < kW; x += 160 + row * 6) {
            c.roundedRect(x, y, 2, h, 0);
            c.fill(Rgba::hex(0xc99a70, 0.45));
        }
        c.roundedRect(0, y + 3, kW, h * 0.3, 0);
        c.fill(pal::kWhite.withAlpha(0.08));
        y += h;
    }
}

// The window is built in layers: white frame, sky, clouds, crossbars, sill, curtains and rod. The
// clouds are placed to fit inside the pane without clipping, so a larger or moved cloud could
// spill onto the frame. Their positions are canvas pixels and do not follow x and y.
void window(Canvas& c) {
    const double x = 150;
    const double y = 190;
    const double w = 180;
    const double h = 160;
    c.roundedRect(x - 8, y - 8, w + 16, h + 16, 10);
    c.fill(pal::kWhite);
    c.roundedRect(x, y, w, h, 6);
    c.fillVertical(Rgba::hex(0x9fd4ff), Rgba::hex(0xdff1ff), y, y + h);
    // Clouds.
    for (const auto& [cx, cy, r] :
         std::array<std::array<double, 3>, 3>{{{190, 240, 16}, {270, 280, 20}, {300, 225, 12}}}) {
        c.ellipse(cx, cy, r * 1.8, r);
        c.fill(pal::kWhite.withAlpha(0.9));
        c.ellipse(cx + r, cy - r * 0.5, r, r * 0.8);
        c.fill(pal::kWhite.withAlpha(0.9));
    }
    // The crossbars are 8 wide and centred by the - 4. They come after the clouds so that these
    // seem to be outside.
    c.roundedRect(x + w / 2 - 4, y, 8, h, 0);
    c.fill(pal::kWhite);
    c.roundedRect(x, y + h / 2 - 4, w, 8, 0);
    c.fill(pal::kWhite);
    // Sill and curtains.
    c.roundedRect(x - 18, y + h + 4, w + 36, 14, 6);
    c.fill(Rgba::hex(0xf6e6e0));
    cairo_t* cr = c.cr();
    // Both curtains use one path, mirrored by dir. It starts at the outer edge, 26 pixels beyond
    // the pane, is 62 wide at the top and narrows to 34 at the bottom.
    for (int side = 0; side < 2; ++side) {
        const double cx0 = side == 0 ? x - 26 : x + w + 26;
        const double dir = side == 0 ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, cx0, y - 18);
        cairo_line_to(cr, cx0 + dir * 62, y - 18);
        cairo_curve_to(cr, cx0 + dir * 40, y + 60, cx0 + dir * 20, y + 120, cx0 + dir * 34, y + h + 20);
        cairo_line_to(cr, cx0, y + h + 20);
        cairo_close_path(cr);
        // The last argument keeps the path after the fill, so the stroke below can outline the
        // same curtain without building it again.
        c.fillVertical(Rgba::hex(0xff9fbf), Rgba::hex(0xf57aa2), y - 18, y + h + 20, true);
        c.stroke(Rgba::hex(0xe06890), 2);
        c.ellipse(cx0 + dir * 24, y + 110, 14, 6);
        c.fill(pal::kLemon.shade(-0.1));
    }
    // The rod comes last because it spans y 164..176 and so hides the cut tops of the curtains at
    // 172.
    c.roundedRect(x - 40, y - 26, w + 80, 12, 6);
    c.fill(Rgba::hex(0xd8a8b8));
}

void poster(Canvas& c) {
    // A cork board with photos and a heart note.
    c.roundedRect(372, 200, 110, 96, 8);
    c.fill(Rgba::hex(0xdcb88e));
    c.roundedRect(372, 200, 110, 96, 8);
    c.stroke(Rgba::hex(0xb98c5e), 4);
    const std::array<std::array<double, 3>, 3> notes{{{388, 212, 0.1}, {430, 220, -0.12}, {402, 254, 0.05}}};
    cairo_t* cr = c.cr();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Each note is drawn around its own top left corner, moved and turned into place. The save
        // must be matched by the restore at the end of the loop, or the tilt would add up from
        // note to note and carry over to the pins and the later painters.
        cairo_save(cr);
        cairo_translate(cr, notes[i][0], notes[i][1]);
        cairo_rotate(cr, notes[i][2]);
        c.roundedRect(0, 0, 38, 32, 2);
        c.fill(i == 1 ? pal::kLemon : pal::kWhite);
        if (i != 1) {
            // A 30 x 20 picture on a 38 x 32 card leaves 4 pixels at the top and sides and 8
            // below, like an instant photo.
            c.roundedRect(4, 4, 30, 20, 1);
            c.fill(i == 0 ? pal::kSky : pal::kMint);
        } else {
            c.heart(19, 16, 18);
            c.fill(pal::kDeepPink);
        }
        cairo_restore(cr);
    }
    // The pins are in canvas pixels, near the middle of the top edge of the first two notes. With
    // the first note at (388, 212), 19 pixels along its edge gives about x 407. A moved note needs
    // its pin moved by hand.
    c.ellipse(407, 212, 3, 3);
    c.fill(Rgba::hex(0xe84a5f));
    c.ellipse(449, 221, 3, 3);
    c.fill(Rgba::hex(0x4a90e2));
}

// The wall clock hides the room's secret spot (the game puts a hit area of
// 120 x 110 at (570, 155) from the top), hung just under the help button
// so the button never covers it: `top` is the top of its bells.
constexpr double kClockRadius = 32;
// Height of the bells' centres above the centre of the face. With the bell radius it links the
// clock's top to its centre.
constexpr double kBellRise = 26;
constexpr double kBellRadius = 8;

// Works down from the top of the bells: the centre lies 26 + 8 = 34 below `top`, so the face ends
// at top + 66. For a top of 144 the centre is at 178 and the face ends at 210. The x of 570 is
// fixed and has to agree with the hit area in the game.
void wallClock(Canvas& c, double top) {
    const double cx = 570;
    const double cy = top + kBellRise + kBellRadius;
    // Bells on top, half behind the face.
    for (double side : {-1.0, 1.0}) {
        c.ellipse(cx + side * 24, cy - kBellRise, kBellRadius, kBellRadius);
        c.fill(pal::kMint.shade(-0.2));
    }
    // The shadow takes a function and not a path because it paints the shape several times, and
    // each pass needs the path started again. The face is then built once more for its own fill.
    const auto face = [&](Canvas& cv) { cv.ellipse(cx, cy, kClockRadius, kClockRadius); };
    softShadow(c, face, 0, 3, 3, 0.2);
    c.ellipse(cx, cy, kClockRadius, kClockRadius);
    c.fill(pal::kMint.shade(-0.1));
    c.ellipse(cx, cy, kClockRadius - 6, kClockRadius - 6);
    c.fill(pal::kWhite);
    // Twelve marks, 30 degrees apart on a circle of radius 20. Every third one (i = 0, 3, 6, 9) is
    // larger and falls on the right, bottom, left and top.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        c.ellipse(cx + 20 * std::cos(a), cy + 20 * std::sin(a), i % 3 == 0 ? 2.4 : 1.3,
                  i % 3 == 0 ? 2.4 : 1.3);
        c.fill(pal::kInk);
    }
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 9, cy - 8);
    c.stroke(pal::kInk, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx - 2, cy - 18);
    c.stroke(pal::kInk, 2);
    c.heart(cx, cy + 1, 7);
    c.fill(pal::kDeepPink);
}

// The top of the wall clock: a little under the help button's picture where
// the built header (hung from the top of the screen) puts it.
double clockTop(const std::string& assetDir) {
    LayoutBoxes header(assetDir, glowup::HeaderBar::kLayout);
    header.setRootAt({0, static_cast<float>(kScreenHeight - header.height())});
    const auto help = header.find("btnHelp", {kHeaderButtonWidth, kHeaderButtonHeight});
    // Its place under today's header, kept when the header does not read.
    return help ? help->bottom + 2 : 144;
}

// The mirror is painted first, so the cabinet from y 300 hides the lowest 4 pixels of its frame,
// which ends at 304. The cabinet runs to 450, across the wall's foot at 400, which is why the
// floor must already be there.
void dresser(Canvas& c) {
    // A white dresser with a round mirror against the back wall, left.
    const double x = 10;
    const double top = 300;
    c.ellipse(x + 60, 250, 44, 54);
    c.fill(Rgba::hex(0xf5d6df));
    c.ellipse(x + 60, 250, 36, 46);
    c.fillVertical(Rgba::hex(0xe8f6ff), Rgba::hex(0xc6e2f5), 204, 296);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x + 40, 225);
    cairo_line_to(cr, x + 58, 210);
    c.stroke(pal::kWhite.withAlpha(0.8), 4);
    const auto body = [&](Canvas& cv) { cv.roundedRect(x, top, 120, 150, 8); };
    softShadow(c, body, 4, 6, 4, 0.18);
    body(c);
    c.fillVertical(pal::kWhite, Rgba::hex(0xf4e8ea), top, top + 150);
    // Three drawers with a pitch of 44 and a height of 36 leave 8 pixels between them. The knob's
    // offset of 30 is the drawer's 12 plus half its height.
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(x + 8, top + 12 + i * 44.0, 104, 36, 6);
        c.stroke(Rgba::hex(0xe3c6cf), 2.5);
        c.ellipse(x + 60, top + 30 + i * 44.0, 5, 5);
        c.fill(pal::kPink);
    }
    // Perfume and a plant on top.
    c.roundedRect(x + 14, top - 22, 16, 22, 5);
    c.fill(pal::kLavender);
    c.roundedRect(x + 90, top - 20, 20, 20, 4);
    c.fill(Rgba::hex(0xf0a878));
    for (int i = 0; i < 5; ++i) {
        c.ellipse(x + 100 + (i - 2) * 6.0, top - 28 - (i % 2) * 6.0, 6, 10);
        c.fill(pal::kMint.shade(-0.25));
    }
}

// The layers run from the wall toward the viewer: headboard, frame, pillow, blanket, plush. The
// frame from y 370 covers the headboard's lower part. Frame and blanket run past the right edge at
// 640 and are cut there, so the bed seems to go on outside the room.
void bed(Canvas& c) {
    const double x = 470;
    const double y = 330;
    const auto frame = [&](Canvas& cv) { cv.roundedRect(x, y + 40, 190, 150, 16); };
    softShadow(c, frame, -4, 8, 5, 0.2);
    // Headboard.
    c.roundedRect(x + 6, y - 30, 180, 110, 40);
    c.fillVertical(pal::kWhite, Rgba::hex(0xf2e2e6), y - 30, y + 80);
    c.roundedRect(x + 6, y - 30, 180, 110, 40);
    c.stroke(Rgba::hex(0xe6cbd3), 3);
    c.heart(x + 96, y + 10, 36);
    c.fill(pal::kPink.withAlpha(0.7));
    frame(c);
    c.fill(pal::kWhite);
    // Blanket with dots and a pillow.
    c.roundedRect(x + 20, y + 30, 90, 36, 16);
    c.fill(pal::kWhite.shade(-0.04), true);
    c.stroke(Rgba::hex(0xecd6dc), 2);
    c.roundedRect(x - 6, y + 70, 200, 112, 20);
    c.fillVertical(Rgba::hex(0xffb3c9), Rgba::hex(0xf88eae), y + 70, y + 182);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 5; ++i) {
            // Odd rows shift by 20, half the 40 pixel spacing, so the hearts are staggered.
            c.heart(x + 14 + i * 40.0 + (row % 2) * 20, y + 94 + row * 32.0, 12);
            c.fill(pal::kWhite.withAlpha(0.6));
        }
    }
    // A plush bunny on the pillow.
    c.ellipse(x + 150, y + 52, 20, 18);
    c.fill(pal::kWhite, true);
    c.stroke(Rgba::hex(0xe6cbd3), 2);
    c.ellipse(x + 142, y + 22, 6, 16);
    c.fill(pal::kWhite);
    c.ellipse(x + 158, y + 22, 6, 16);
    c.fill(pal::kWhite);
    c.ellipse(x + 144, y + 50, 2.2, 2.2);
    c.fill(pal::kInk);
    c.ellipse(x + 156, y + 50, 2.2, 2.2);
    c.fill(pal::kInk);
}

// Flat ellipses, much wider than high, make the rug look as if it lies on the floor. All its parts
// share the centre (320, 690), which is repeated as plain numbers, so they must be moved together.
void rug(Canvas& c) {
    c.ellipse(320, 690, 250, 96);
    c.fill(Rgba::hex(0xf7a9c1));
    c.ellipse(320, 690, 234, 84);
    c.fill(Rgba::hex(0xffd3df));
    c.ellipse(320, 690, 180, 62);
    c.stroke(pal::kWhite.withAlpha(0.8), 4);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        // The ring's radii, 207 and 73, lie halfway between the pale field (234 x 84) and the
        // white line (180 x 62), so the hearts run along the middle of the border.
        c.heart(320 + 207 * std::cos(a), 690 + 73 * std::sin(a), 12);
        c.fill(pal::kWhite.withAlpha(0.85));
    }
}

void floorThings(Canvas& c) {
    // A potted plant at the front left and a round cushion at the front right.
    const auto pot = [](Canvas& cv) { cv.roundedRect(34, 900, 76, 70, 14); };
    softShadow(c, pot, 4, 6, 4, 0.2);
    // Nine leaves fan out around straight up (-90 degrees), 0.32 radians apart, so the outer ones
    // lean about 73 degrees to either side. They come before the pot and its rim, which hide their
    // lower ends.
    for (int i = 0; i < 9; ++i) {
        const double a = -M_PI / 2 + (i - 4) * 0.32;
        c.ellipse(72 + 50 * std::cos(a), 890 + 40 * std::sin(a), 14, 26);
        c.fill(i % 2 == 0 ? pal::kMint.shade(-0.3) : pal::kMint.shade(-0.15));
    }
    pot(c);
    c.fillVertical(Rgba::hex(0xffc9a8), Rgba::hex(0xf0a27a), 900, 970);
    c.roundedRect(28, 896, 88, 16, 8);
    c.fill(Rgba::hex(0xf5b48e));
    c.ellipse(560, 960, 62, 26);
    c.fill(Rgba::hex(0x5a2a3a, 0.15));
    c.ellipse(560, 948, 60, 26);
    c.fillVertical(Rgba::hex(0xd8ccff), Rgba::hex(0xb8a6f0), 922, 974);
    c.ellipse(560, 948, 60, 26);
    c.stroke(Rgba::hex(0xa894e6), 2);
    c.star(560, 946, 12, 5);
    c.fill(pal::kWhite.withAlpha(0.85));
}

// Puts the room together from back to front. Wall and floor come first because the furniture
// stands across the line where they meet, and the rug and floor things follow as they are nearer
// to the viewer.
Canvas room(const std::string& assetDir) {
    Canvas c(kW, kH);
    wallpaper(c);
    woodFloor(c);
    window(c);
    poster(c);
    wallClock(c, clockTop(assetDir));
    dresser(c);
    bed(c);
    rug(c);
    floorThings(c);
    // Sunlight from the window pooling softly on the floor.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 260, 560);
    // The scale turns the circle of radius 200 into an ellipse of 320 x 140. It has to be set
    // before the source, because cairo fixes a pattern to the transform in force when it becomes
    // the source.
    cairo_scale(cr, 1.6, 0.7);
    cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 10, 0, 0, 200);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.95, 0.35);
    // The light reaches zero alpha at radius 200, the same radius as the arc below, so the pool
    // has no visible rim. If one is changed, the other must follow.
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 0.95, 0);
    cairo_set_source(cr, light);
    cairo_arc(cr, 0, 0, 200, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up just the one taken at
    // creation. Without it the pattern would leak.
    cairo_pattern_destroy(light);
    cairo_restore(cr);
    return c;
}

// ---- the street ------------------------------------------------------------------

constexpr double kPavementTop = 400;

// Draws one shop from its roof at `top` down to the pavement line. Sign, awning, shop window and
// door are measured up from that line, so they align along the row whatever the roof height. Just
// the upper storey depends on `top`.
void shopfront(Canvas& c, double x, double w, double top, const Rgba& wall, const Rgba& awning,
               const char* sign) {
    const double base = kPavementTop;
    c.roundedRect(x, top, w, base - top, 6);
    c.fillVertical(wall.shade(0.3), wall, top, base);
    c.roundedRect(x, top, w, base - top, 6);
    c.stroke(wall.shade(-0.2), 2);
    // Upper windows.
    for (double wy = top + 16; wy < base - 170; wy += 60) {
        for (double wx = x + 16; wx + 30 < x + w - 10; wx += 44) {
            c.roundedRect(wx, wy, 30, 38, 14);
            c.fill(Rgba::hex(0xcfeaff));
            c.roundedRect(wx, wy + 30, 30, 8, 2);
            c.fill(pal::kWhite);
        }
    }
    // Sign board.
    const double signY = base - 160;
    c.roundedRect(x + 12, signY, w - 24, 34, 12);
    c.fill(pal::kWhite, true);
    c.stroke(awning.shade(-0.2), 2.5);
    artkit::TextStyle st{.size = 20, .color = awning.shade(-0.45), .align = artkit::Align::Center};
    c.text(sign, x + w / 2, signY + 25, st);
    // Striped awning with a scalloped edge.
    const double ay = base - 118;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - 4, ay + 30);
    cairo_line_to(cr, x + 6, ay);
    cairo_line_to(cr, x + w - 6, ay);
    cairo_line_to(cr, x + w + 4, ay + 30);
    cairo_close_path(cr);
    c.fill(pal::kWhite);
    // About one stripe per 24 pixels and at least three, so a narrow shop still looks striped. A
    // width of 170 gives 7 stripes, 160 gives 6.
    const int stripes = std::max(3, static_cast<int>(w / 24));
    // Just the even stripes are painted; the odd ones are the white awning showing through. The
    // width w + 8 takes in the 4 pixels by which the lower edge sticks out on either side.
    for (int i = 0; i < stripes; i += 2) {
        const double sx = x - 4 + (w + 8) * i / stripes;
        const double sw = (w + 8) / stripes;
        c.roundedRect(sx, ay, sw, 30, 0);
        c.fill(awning);
    }
    // The scallops divide the width as the stripes do, and i + 0.5 centres them under their
    // stripe. Both loops must use the same count and the same even and odd colours, or the edge
    // would not match the awning.
    for (int i = 0; i < stripes; ++i) {
        const double sx = x - 4 + (w + 8) * (i + 0.5) / stripes;
        c.ellipse(sx, ay + 30, (w + 8) / stripes / 2, 8);
        c.fill(i % 2 == 0 ? awning : pal::kWhite);
    }
    // Shop window and door.
    c.roundedRect(x + 12, ay + 48, w * 0.55, base - ay - 60, 6);
    c.fillVertical(Rgba::hex(0xe6f5ff), Rgba::hex(0xbfe0f5), ay + 48, base - 12);
    c.roundedRect(x + 12, ay + 48, w * 0.55, base - ay - 60, 6);
    c.stroke(wall.shade(-0.3), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 24, ay + 80);
    cairo_line_to(cr, x + 44, ay + 58);
    c.stroke(pal::kWhite.withAlpha(0.8), 4);
    // The door begins right of the shop window, which takes 55 percent of the width, and ends 12
    // pixels before the wall does. It reaches down to the pavement, while the window stops 12
    // pixels above it.
    c.roundedRect(x + w * 0.62 + 10, ay + 44, w * 0.38 - 22, base - ay - 44, 10);
    c.fill(wall.shade(-0.35));
    c.ellipse(x + w * 0.62 + 16, base - 40, 3, 3);
    c.fill(pal::kLemon);
}

// All offsets are measured from the foot of the trunk and multiplied by s, so the tree grows
// upward from where it stands.
void tree(Canvas& c, double cx, double baseY, double s) {
    c.roundedRect(cx - 8 * s, baseY - 90 * s, 16 * s, 90 * s, 6 * s);
    c.fill(Rgba::hex(0xb07a56));
    const std::array<std::array<double, 3>, 5> blobs{
        {{0, -120, 46}, {-34, -100, 34}, {34, -100, 34}, {-18, -150, 32}, {20, -148, 30}}};
    for (const auto& b : blobs) {
        c.ellipse(cx + b[0] * s, baseY + b[1] * s, b[2] * s, b[2] * s * 0.92);
        c.fill(Rgba::hex(0x8fd4a8));
    }
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 0.9 radians make 6.3, almost a full turn, so the blossoms are spread
        // evenly around the crown.
        const double a = i * 0.9;
        c.ellipse(cx + 30 * s * std::cos(a), baseY - 124 * s + 26 * s * std::sin(a), 5 * s, 5 * s);
        c.fill(pal::kPink);
    }
}

// baseY is the foot of the post. The glass reaches down to 192 above it and the post up to 200, so
// the two overlap and no gap shows.
void lamp(Canvas& c, double cx, double baseY) {
    c.roundedRect(cx - 4, baseY - 200, 8, 200, 4);
    c.fill(Rgba::hex(0x8a7a88));
    c.roundedRect(cx - 12, baseY - 14, 24, 14, 4);
    c.fill(Rgba::hex(0x8a7a88));
    c.ellipse(cx, baseY - 214, 18, 22);
    c.fill(pal::kLemon.shade(0.3), true);
    c.stroke(Rgba::hex(0x8a7a88), 4);
    c.heart(cx, baseY - 244, 16);
    c.fill(Rgba::hex(0x8a7a88));
}

// Paints sky, shops, kerb and paving, then the things that stand on the paving. The four shops
// leave gaps of 6 pixels, and the outer two run past the canvas edges so the row seems to go on.
Canvas street() {
    Canvas c(kW, kH);
    // Sky.
    c.roundedRect(0, 0, kW, kPavementTop, 0);
    c.fillVertical(Rgba::hex(0x8ccfff), Rgba::hex(0xffe0ec), 0, kPavementTop);
    for (const auto& [cx, cy, r] : std::array<std::array<double, 3>, 4>{
             {{90, 150, 22}, {420, 110, 28}, {560, 190, 18}, {260, 200, 16}}}) {
        c.ellipse(cx, cy, r * 2.2, r);
        c.fill(pal::kWhite.withAlpha(0.9));
        c.ellipse(cx + r * 0.8, cy - r * 0.6, r * 1.1, r * 0.9);
        c.fill(pal::kWhite.withAlpha(0.9));
    }
    // Shops along the back of the plaza.
    shopfront(c, -10, 170, 170, Rgba::hex(0xffd7c2), Rgba::hex(0xff8f7a), "カフェ");
    shopfront(c, 166, 160, 120, Rgba::hex(0xe6dcff), Rgba::hex(0xa58ff0), "ブティック");
    shopfront(c, 332, 150, 190, Rgba::hex(0xfff1b8), Rgba::hex(0xf2b92c), "スイーツ");
    shopfront(c, 488, 162, 140, Rgba::hex(0xd4f2e4), Rgba::hex(0x5fc49a), "コスメ");
    // Kerb.
    c.roundedRect(0, kPavementTop - 6, kW, 14, 0);
    c.fill(Rgba::hex(0xe8d8d0));
    // Paving: rows of stones that grow toward the viewer.
    double y = kPavementTop + 8;
    Noise noise(11);
    for (int row = 0; y < kH; ++row) {
        // Fourteen rows fill the ground exactly: 14 * 26 + 4 * 91 = 728, the distance from 408 to
        // 1136. Odd rows start half a stone to the left, which staggers the joints.
        const double h = 26 + row * 4.0;
        const double w = 58 + row * 7.0;
        const double shift = (row % 2) * w / 2;
        for (double x = -shift; x < kW; x += w) {
            // One random value is taken per stone, so changing the size or number of stones
            // changes the tones of those that follow.
            const double tone = noise.range(-0.04, 0.04);
            c.roundedRect(x + 2, y + 2, w - 4, h - 4, 6);
            c.fill(Rgba::hex(0xf6e4dc).shade(tone));
        }
        y += h;
    }
    // A flower-bed path of pink stones through the middle.
    for (int i = 0; i < 8; ++i) {
        // t runs from 0 at the far end to 1 at the near end. The stones go from y 460 to 1020 and
        // grow from 26 x 9 to 56 x 21, which gives the path its depth.
        const double t = i / 7.0;
        c.ellipse(320, 460 + t * 560, 26 + t * 30, 9 + t * 12);
        c.fill(pal::kBlush.withAlpha(0.7));
    }
    tree(c, 36, 470, 1.0);
    tree(c, 610, 520, 1.1);
    lamp(c, 150, 430);
    lamp(c, 500, 430);
    // Round planters at the front corners, outside the walkers' ground.
    for (const double px : {70.0, 570.0}) {
        c.ellipse(px, 1000, 74, 22);
        c.fill(Rgba::hex(0x5a2a3a, 0.12));
        // The tubs begin at y 950, below canvas y 936 where the walkers' ground ends (1136 - 200).
        c.roundedRect(px - 70, 950, 140, 50, 22);
        c.fillVertical(Rgba::hex(0xf6f0ee), Rgba::hex(0xdcccc8), 950, 1000);
        for (int f = 0; f < 9; ++f) {
            const double fx = px - 56 + f * 14.0;
            c.ellipse(fx, 944 - (f % 3) * 8.0, 16, 14);
            c.fill(pal::kMint.shade(-0.2 - (f % 2) * 0.1));
        }
        for (int f = 0; f < 6; ++f) {
            c.ellipse(px - 48 + f * 19.0, 936 - (f % 2) * 12.0, 8, 8);
            c.fill(f % 2 == 0 ? pal::kPink : pal::kLemon);
        }
    }
    // A soft shadow of the shop row on the paving.
    c.roundedRect(0, kPavementTop + 8, kW, 30, 0);
    c.fillVertical(Rgba::hex(0x5a2a3a, 0.12), Rgba::hex(0x5a2a3a, 0.0), kPavementTop + 8, kPavementTop + 38);
    // Flower boxes along the shops.
    for (int i = 0; i < 4; ++i) {
        // The boxes cover 40..120, 200..280, 360..440 and 520..600, which leaves the lamp posts at
        // 150 and 500 free in the gaps.
        const double bx = 40 + i * 160.0;
        c.roundedRect(bx, kPavementTop + 2, 80, 20, 6);
        c.fill(Rgba::hex(0xc99a70));
        for (int f = 0; f < 5; ++f) {
            c.ellipse(bx + 10 + f * 15.0, kPavementTop, 7, 7);
            c.fill(f % 2 == 0 ? pal::kPink : pal::kLemon);
        }
    }
    return c;
}

// ---- loading, splash, iris -------------------------------------------------------

Canvas loadingBackground() {
    Canvas c(kW, kH);
    c.roundedRect(0, 0, kW, kH, 0);
    c.fillVertical(Rgba::hex(0xffe3ee), Rgba::hex(0xe7ddff), 0, kH);
    for (int row = 0; row < 26; ++row) {
        for (int i = 0; i < 9; ++i) {
            const double x = i * 80.0 + (row % 2) * 40;
            const double y = row * 46.0;
            if (row % 3 == 0) {
                c.heart(x, y, 16);
                c.fill(pal::kWhite.withAlpha(0.55));
            } else {
                c.ellipse(x, y, 4, 4);
                c.fill(pal::kWhite.withAlpha(0.5));
            }
        }
    }
    // A soft glow where the loading animation plays (y 468 from the top).
    cairo_t* cr = c.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(320, 468, 10, 320, 468, 260);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    // The paint covers the whole canvas, but the gradient's outer stop is clear and cairo extends
    // it outward. Beyond a radius of 260 nothing changes, so no circle path is needed.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // A tip card near the bottom.
    plate(c, 60, 880, 520, 112, {.top = pal::kWhite, .bottom = pal::kCream, .radius = 28});
    captionText(c, "ヒント", 320, 918, 20, pal::kWhite, pal::kDeepPink, 3);
    artkit::TextStyle tip{.size = 22, .color = pal::kInk, .align = artkit::Align::Center};
    // The tip is part of the picture and says that one heart comes back each minute. If the game's
    // rate changes, this text has to change with it.
    c.text("ハートは1分ごとに1つもどってくるよ", 320, 962, tip);
    sparkle(c, 86, 892, 12, pal::kLemon.shade(-0.15));
    sparkle(c, 556, 978, 9, pal::kPink);
    return c;
}

// The title screen: glow and scattered hearts first, then the big heart, the letters and the small
// lines, so the decoration stays behind the words.
Canvas splash() {
    Canvas c(kW, kH);
    c.roundedRect(0, 0, kW, kH, 0);
    c.fillVertical(Rgba::hex(0xfff4f7), Rgba::hex(0xffd6e4), 0, kH);
    cairo_t* cr = c.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(320, 520, 20, 320, 520, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    Noise noise(3);
    for (int i = 0; i < 40; ++i) {
        const double x = noise.range(20, 620);
        const double y = noise.range(40, 1100);
        // Keeps the band from y 390 to 690 free for the title. The skip comes before a size is
        // drawn, so changing the band also changes the random values, and with them the places, of
        // the shapes that follow.
        if (std::abs(y - 540) < 150) {
            continue;
        }
        if (i % 3 == 0) {
            c.heart(x, y, noise.range(14, 30));
            c.fill(pal::kPink.withAlpha(0.35));
        } else {
            sparkle(c, x, y, noise.range(6, 14), i % 2 == 0 ? pal::kLemon.shade(-0.1) : pal::kWhite);
        }
    }
    // The title: a big heart behind the letters.
    glossyHeart(c, 320, 500, 380, Rgba::hex(0xffb3cc));
    captionText(c, "glowup", 320, 556, 116, pal::kWhite, pal::kDeepPink, 9, artkit::Spacing::Even);
    sparkle(c, 520, 440, 26, pal::kLemon);
    sparkle(c, 140, 600, 18, pal::kWhite);
    captionText(c, "グロウアップ", 320, 660, 40, pal::kDeepPink, pal::kWhite, 5, artkit::Spacing::Even);
    artkit::TextStyle sub{.size = 24, .color = pal::kInk, .align = artkit::Align::Center};
    c.text("じみ子の わたしが モテ子になるまで", 320, 720, sub);
    artkit::TextStyle foot{.size = 18,
                           .color = pal::kInk.withAlpha(0.7),
                           .align = artkit::Align::Center,
                           .spacing = artkit::Spacing::Even};
    c.text("glowup project", 320, 1080, foot);
    return c;
}

// The iris: black with a heart-shaped window. The window's centre sits 104
// above the picture's centre, so the game's "scale 25 at 2600 below the
// screen centre" keeps it on the screen centre while it opens or closes.
Canvas iris() {
    constexpr int kIrisW = 660;
    constexpr int kIrisH = 1180;
    Canvas c(kIrisW, kIrisH);
    cairo_t* cr = c.cr();
    // The canvas is filled with opaque black first, because the window is cut by taking alpha away
    // from it.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const double cx = kIrisW / 2.0;
    // At scale 25 the offset of 104 becomes 104 * 25 = 2600, the distance by which the game lowers
    // the picture. The offset, the scale and the distance have to change together.
    const double cy = kIrisH / 2.0 - 104;
    constexpr double kHoleW = 132;
    constexpr double kHoleH = 120;
    // From here on a fill erases: what is left of the black is multiplied by one minus the alpha
    // of the source. The source's colour has no effect.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    // A wide feathered edge: the picture is drawn up to 25 times larger, so
    // a soft ramp keeps the enlarged rim from looking like steps.
    for (int i = 8; i >= 1; --i) {
        heartInBox(c, cx - kHoleW / 2 - i, cy - kHoleH / 2 - i, kHoleW + 2 * i, kHoleH + 2 * i);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
        cairo_fill(cr);
    }
    heartInBox(c, cx - kHoleW / 2, cy - kHoleH / 2, kHoleW, kHoleH);
    // Full alpha clears what the ramp left, so the heart itself is completely transparent.
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return c;
}

}  // namespace

// The output directory is passed to the room because the built header layout is looked up there.
// The loading background and the iris go into the loading sheet, the others are pictures of their
// own. The names are what the game loads, so a rename must be made on both sides.
void drawPlaces(artkit::ArtContext& ctx) {
    ctx.picture("panels/home_bg.jpg", room(ctx.outDir()), 86);
    ctx.picture("panels/outside_bg.jpg", street(), 86);
    ctx.picture("splash_1136_h.png", splash());
    ctx.sheets().add(kLoadingSheet, "load_bg.jpg", loadingBackground());
    ctx.sheets().add(kLoadingSheet, "black_out.png", iris());
    // A single white pixel: the game scales it into invisible hit areas.
    Canvas white(1, 1);
    cairo_set_source_rgb(white.cr(), 1, 1, 1);
    cairo_paint(white.cr());
    ctx.picture("panels/white.png", white);
}

}  // namespace art::hud
