/*
 * Draws the gallery's artwork and hands it to the ArtContext: small frames go into one sheet,
 * full-size images out as separate pictures. drawGallery runs the whole job, and the helpers above
 * it each return one finished canvas. Illustration and story entries take different routes to the
 * same end, a crop of a still or a figure painted on a striped ground, and both pass through
 * framed for their corners and edge. Frame names are built from the entry numbers, so the loops'
 * ranges and the name formats belong together.
 */
#include "tools/art/screens_parts.h"

#include "tools/art/screens_draw.h"
#include "tools/art/screens_girl.h"
#include "tools/art/screens_stills.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace art::screens {

namespace pal = artkit::palette;

namespace {

const std::string kSheet = "panels/gallery.plist";
// Every entry picture, the locked one included, has this size. The crop, the stripes and the
// figure's position are worked out from it, while the padlock's heights are fixed numbers that
// suit 196.
constexpr int kPicW = 228;
constexpr int kPicH = 196;

// Rounds the corners of an entry picture and gives it a white edge.
Canvas framed(const Canvas& art) {
    Canvas c(kPicW, kPicH);
    cairo_t* cr = c.cr();
    c.roundedRect(2, 2, kPicW - 4, kPicH - 4, 16);
    // The path outlives both the clip and the restore, because cairo does not save the path with
    // its state. Stroking after the restore shows the full width of 4, from the canvas edge to 4
    // inside; under the clip the outer half would be lost.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_source_surface(cr, art.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    c.stroke(pal::kWhite, 4);
    return c;
}

Canvas illustrationThumb(const Canvas& still) {
    // Her face and shoulders from the still.
    Canvas art(kPicW, kPicH);
    cairo_t* cr = art.cr();
    const double scale = 0.38;
    cairo_scale(cr, scale, scale);
    // The offsets are in the still's own pixels because the scale is already set. At 0.38 the
    // picture shows 600 of the 640 columns, so 20 are cut on each side, and rows 250 to about 766.
    // The still has to be 640 wide for this to stay centred.
    cairo_set_source_surface(cr, still.surface(), -(640 - kPicW / scale) / 2, -250);
    // The filter belongs to the current source, so it can only be set after the source surface;
    // setting a new source would drop it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return framed(art);
}

Canvas storyPicture(int entry, const Rgba& tone, int seed) {
    Canvas art(kPicW, kPicH);
    cairo_t* cr = art.cr();
    cairo_rectangle(cr, 0, 0, kPicW, kPicH);
    art.fillVertical(tone.shade(0.75), tone.shade(0.4), 0, kPicH);
    // Soft diagonal stripes, like the cover of a storybook.
    for (int i = -6; i < 12; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * 36, 0);
        cairo_line_to(cr, i * 36 + 18, 0);
        cairo_line_to(cr, i * 36 + 18 - kPicH, kPicH);
        cairo_line_to(cr, i * 36 - kPicH, kPicH);
        cairo_close_path(cr);
        art.fill(pal::kWhite.withAlpha(0.18));
    }
    Scatter rnd(static_cast<unsigned>(seed));
    for (int i = 0; i < 6; ++i) {
        sparkle(art, rnd.range(10, kPicW - 10), rnd.range(10, kPicH - 10), rnd.range(12, 22),
                pal::kWhite.withAlpha(0.85));
    }
    // The opening is entry -1 and borrows costume 0 through the max, while storyEntryFigure gets
    // the raw number so it can still tell the opening from the tutorial. Painting the figure last
    // puts her in front of the stripes and sparkles.
    heroine::paintHeroine(art, std::max(entry, 0), storyEntryFigure(entry));
    return framed(art);
}

Canvas lockedPicture() {
    Canvas c(kPicW, kPicH);
    cairo_t* cr = c.cr();
    c.roundedRect(2, 2, kPicW - 4, kPicH - 4, 16);
    c.fillVertical(Rgba::hex(0xf1e8ee), Rgba::hex(0xe2d4dc), 2, kPicH - 2, true);
    c.stroke(pal::kWhite, 4);
    // A padlock.
    cairo_new_path(cr);
    // With y pointing down, the angles from pi to two pi trace the upper half of the circle. The
    // shackle's ends stop at 86, and the body drawn next starts at 84 and covers them.
    cairo_arc(cr, kPicW / 2.0, 86, 26, M_PI, 2 * M_PI);
    c.stroke(Rgba::hex(0xc4b2bd), 10);
    c.roundedRect(kPicW / 2.0 - 40, 84, 80, 62, 14);
    c.fill(Rgba::hex(0xd4c2cc), true);
    c.stroke(Rgba::hex(0xb8a4b0), 3);
    c.heart(kPicW / 2.0, 114, 26);
    c.fill(pal::kWhite);
    return c;
}

Canvas slotCard() {
    Canvas c(260, 300);
    plate(c, 6, 6, 248, 286, 24, pal::kWhite, Rgba::hex(0xfff0f4), Rgba::hex(0xffa3c0), 5);
    // The band the labels sit on (labels are centred 46 above the bottom).
    c.roundedRect(20, 228, 220, 52, 22);
    c.fill(Rgba::hex(0xfff4d8), true);
    c.stroke(Rgba::hex(0xf2c46a), 2.5);
    return c;
}

Canvas labelText(const std::string& text, int w, double size) {
    Canvas c(w, 40);
    // The middle of the 40 high canvas is 20, so size 34 puts the baseline at about 32. The canvas
    // does not grow with the text; the caller has to pass a width that holds it.
    caption(c, text, w / 2.0, 20 + size * 0.36, size, Rgba::hex(0xe8557f), pal::kWhite, 3);
    return c;
}

Canvas tab(const std::string& text, bool selected) {
    Canvas c(280, 78);
    const Rgba base = selected ? Rgba::hex(0xff7fa3) : Rgba::hex(0xffe3ea);
    c.roundedRect(4, 6, 272, 68, 30);
    c.fill(Rgba::hex(0x8a4f5a, 0.18));
    c.roundedRect(4, 2, 272, 68, 30);
    c.fillVertical(base.shade(0.2), base, 2, 70, true);
    c.stroke(pal::kWhite, 4);
    if (selected) {
        caption(c, text, 140, 48, 32, pal::kWhite, Rgba::hex(0xc0406a), 3);
    } else {
        heavyText(c, text, 140, 48, 30, Rgba::hex(0xc0708a));
    }
    return c;
}

Canvas shareButton(const std::string& text, const Rgba& color, bool pressed) {
    // The explicit size 24 replaces the 29 that pillButton would work out from a height of 66,
    // leaving more room for the longer names.
    return pillButton(150, 66, text, color, pressed, 24);
}

}  // namespace

heroine::Placement storyEntryFigure(int entry) {
    // The opening is shy, the tutorial and the even chapters smile, the odd
    // ones beam.
    const Mood mood = entry < 0 ? Mood::Shy : entry % 2 == 1 ? Mood::Joy : Mood::Smile;
    return heroine::bustAt(kPicW / 2.0, 100, 118, stillOf(Pose::Stand, mood));
}

void drawGallery(artkit::ArtContext& ctx) {
    auto& sheets = ctx.sheets();
    sheets.declare(kSheet);

    // Illustrations: the full stills and their entry pictures.
    for (int n = 1; n <= 13; ++n) {
        // Stills 1 to 10 become the numbered illustrations. Stills 11 to 13 become endings 1 to 3,
        // whose frame names have no leading zero while their picture names do.
        Canvas still = drawStill(n);
        if (n <= 10) {
            sheets.add(kSheet, printed("img_%02d.png", n), illustrationThumb(still));
            ctx.picture(printed("share/imgcomic_%02d.jpg", n), still, 84);
        } else {
            sheets.add(kSheet, printed("img_ed%d.png", n - 10), illustrationThumb(still));
            // This picture is drawn anew with 860 as a second argument; the still above serves
            // only the thumbnail.
            ctx.picture(printed("panels/ed%02d.jpg", n - 10), drawStill(n, 860), 84);
        }
    }
    // Story entries: the opening, the tutorial and chapters 1..13 (chapter n
    // is worn as costume n).
    sheets.add(kSheet, "story_op.png", storyPicture(-1, Rgba::hex(0x8fa8c8), 1));
    sheets.add(kSheet, "story_tutorial.png", storyPicture(0, Rgba::hex(0x7fd4b4), 2));
    static const unsigned kTones[13] = {0x5f74b8, 0x6f8fcf, 0xff8fb1, 0x4fbf95, 0x5566aa, 0xb89aff, 0xff6fa5,
                                        0xd98a6a, 0x4a5aa0, 0xff7fa8, 0xf0a020, 0xd03a52, 0xe0a0b8};
    for (int n = 1; n <= 13; ++n) {
        // The tones are indexed from 0 and the chapters from 1, so the table needs one entry per
        // chapter. Seeds 11 to 23 stay apart from the 1 and 2 used above, giving each entry its
        // own sparkles.
        sheets.add(kSheet, printed("story_%02d.png", n), storyPicture(n, Rgba::hex(kTones[n - 1]), 10 + n));
    }
    sheets.add(kSheet, "gallery_lock.png", lockedPicture());
    sheets.add(kSheet, "gallery_slot.png", slotCard());

    // Labels and digits.
    for (int d = 0; d < 10; ++d) {
        // All ten digits share one width, so digits set side by side keep an even step.
        sheets.add(kSheet, printed("gnum_%d.png", d), labelText(std::to_string(d), 26, 34));
    }
    sheets.add(kSheet, "gnum_story.png", labelText("話", 36, 30));
    sheets.add(kSheet, "gnum_ed.png", labelText("ED", 50, 30));
    sheets.add(kSheet, "gnum_img.png", labelText("No.", 56, 28));
    sheets.add(kSheet, "gnum_op.png", labelText("オープニング", 200, 28));
    sheets.add(kSheet, "tutorial.png", labelText("チュートリアル", 204, 26));

    // Tabs: the current tab is disabled, which shows its selected look.
    sheets.add(kSheet, "gallery_tab_story.png", tab("ストーリー", false));
    sheets.add(kSheet, "gallery_tab_story_on.png", tab("ストーリー", true));
    sheets.add(kSheet, "gallery_tab_illust.png", tab("イラスト", false));
    sheets.add(kSheet, "gallery_tab_illust_on.png", tab("イラスト", true));
    sheets.add(kSheet, "gallery_title.png", [] {
        Canvas c(380, 84);
        plate(c, 6, 6, 368, 70, 34, Rgba::hex(0xfff7f0), Rgba::hex(0xffe3ea), Rgba::hex(0xff8fb1), 5);
        caption(c, "思い出ギャラリー", 190, 55, 34, pal::kWhite, Rgba::hex(0xe8557f), 4);
        return c;
    }());
    sheets.add(kSheet, "gallery_ed_plate.png", [] {
        Canvas c(440, 90);
        plate(c, 6, 8, 428, 70, 35, Rgba::hex(0xfff4d0), Rgba::hex(0xf7d070), pal::kWhite, 4);
        caption(c, "エンディングイラスト", 220, 56, 32, pal::kWhite, Rgba::hex(0xc08a20), 3);
        sparkle(c, 30, 22, 22, Rgba::hex(0xff8fb1));
        sparkle(c, 410, 66, 18, Rgba::hex(0xff8fb1));
        return c;
    }());
    sheets.add(kSheet, "gallery_btn_back.png", pillButton(180, 72, "もどる", Rgba::hex(0xff7fa3), false, 30));
    // On buttons the _on frame is the pressed look, whereas on the tabs above it is the selected
    // one.
    sheets.add(kSheet, "gallery_btn_back_on.png",
               pillButton(180, 72, "もどる", Rgba::hex(0xff7fa3), true, 30));

    // Share buttons (the closet's costume dialog uses them too).
    const struct {
        const char* name;
        const char* text;
        unsigned color;
    } kShare[] = {
        {"line", "LINE", 0x4cc27a}, {"twitter", "Twitter", 0x4aa8ec}, {"facebook", "Facebook", 0x5b7bd5}};
    // The name goes into the frame names and the text onto the button, so line yields
    // scr_share_line.png and scr_share_line_on.png.
    for (const auto& s : kShare) {
        sheets.add(kSheet, std::string("scr_share_") + s.name + ".png",
                   shareButton(s.text, Rgba::hex(s.color), false));
        sheets.add(kSheet, std::string("scr_share_") + s.name + "_on.png",
                   shareButton(s.text, Rgba::hex(s.color), true));
    }

    // Backgrounds of the gallery and of its illustration view.
    Canvas bg = screenBackground(Rgba::hex(0xfff0e0), Rgba::hex(0xffdce8), Rgba::hex(0xffffff, 0.5), 47);
    plate(bg, 60, 880, 520, 58, 28, pal::kWhite, Rgba::hex(0xfff0f4), Rgba::hex(0xff8fb1), 4);
    heavyText(bg, "思い出をもういちど見てみよう♪", 320, 919, 24, pal::kInk);
    ctx.picture("panels/gallery_bg.jpg", bg, 86);
    Canvas view = screenBackground(Rgba::hex(0xffe3ea), Rgba::hex(0xf1e9ff), Rgba::hex(0xffffff, 0.45), 83);
    cairo_t* cr = view.cr();
    // The frame the scrolling picture shows through (from 135 below the top
    // to 215 above the bottom).
    view.roundedRect(6, 129, 628, 798, 20);
    view.fill(Rgba::hex(0xfff7f0), true);
    view.stroke(pal::kWhite, 8);
    cairo_new_path(cr);
    ctx.picture("panels/gallery_view_bg.jpg", view, 86);
}

}  // namespace art::screens
