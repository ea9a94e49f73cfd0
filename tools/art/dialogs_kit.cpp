/*
 * Supplies the shared building blocks of the dialogs: text placement and fitting, a soft shadow,
 * and the frames, buttons, ribbons, captions and plates made from them. Text is first shrunk to a
 * width, then placed by its visual middle, with the font's metrics turning that middle into a
 * baseline. Widgets are painted from back to front on a canvas of their own, which is returned to
 * the caller. Drawing state such as the dash pattern stays in the cairo context, so whatever sets
 * it must also reset it before the next stroke.
 */
#include "tools/art/dialogs_kit.h"

#include "tools/artkit/font.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace art::dlg {

using artkit::Canvas;
using artkit::Rgba;
using artkit::TextStyle;
namespace palette = artkit::palette;

namespace {

// An empty string gives no lines at all, and a trailing newline adds none. A blank line in the
// middle is kept as an empty string, so it still takes up its height when drawn.
std::vector<std::string> splitLines(const std::string& utf8) {
    std::vector<std::string> lines;
    std::stringstream in(utf8);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// How far the middle of the font's letter box sits above the baseline, so a
// line of small kana centres where a line of kanji does.
double boxMiddle(const Canvas& c, double size) {
    cairo_t* cr = c.cr();
    // The font face and size are set only for measuring; save and restore keep them from leaking
    // into the caller's drawing. Font extents are used rather than the extents of a string, so the
    // result depends on the size alone. With an ascent of 88 and a descent of 12 it is 38.
    cairo_save(cr);
    cairo_set_font_face(cr, artkit::gameFontFace());
    cairo_set_font_size(cr, size);
    cairo_font_extents_t f;
    cairo_font_extents(cr, &f);
    cairo_restore(cr);
    return (f.ascent - f.descent) / 2;
}

}  // namespace

void softShadow(Canvas& c, double x, double y, double w, double h, double radius, double spread,
                double alpha) {
    const int layers = 6;
    for (int i = layers; i >= 1; --i) {
        const double grow = spread * i / layers;
        c.roundedRect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, radius + grow);
        c.fill(Rgba::hex(0x5a2a3a, alpha / layers));
    }
}

void centredText(Canvas& c, const std::string& utf8, double cx, double cy, const TextStyle& style) {
    TextStyle centred = style;
    centred.align = artkit::Align::Center;
    // cy names the visual middle, whereas text is placed by its baseline, so the baseline goes
    // down by the box middle.
    c.text(utf8, cx, cy + boxMiddle(c, style.size), centred);
}

// Centres the whole block of lines on cy. For two lines of size 20 and a gap of 1.2 the step is
// 24, which puts them at cy - 12 and cy + 12. With any alignment other than centre, cx is passed
// on as the anchor, so for left-aligned text it is the left edge.
void centredLines(Canvas& c, const std::string& utf8, double cx, double cy, const TextStyle& style,
                  double lineGap) {
    const std::vector<std::string> lines = splitLines(utf8);
    const double step = style.size * lineGap;
    // The count is cast before 1 is subtracted: for an empty text the unsigned value would wrap
    // around, while here it becomes -1 and the loop simply does not run.
    double y = cy - step * (static_cast<double>(lines.size()) - 1) / 2;
    for (const std::string& line : lines) {
        if (style.align == artkit::Align::Center) {
            centredText(c, line, cx, y, style);
        } else {
            // Must not go through centredText, which overrides the alignment.
            c.text(line, cx, y + boxMiddle(c, style.size), style);
        }
        y += step;
    }
}

double fitSize(const Canvas& c, const std::string& utf8, double size, double width) {
    double widest = 0;
    for (const std::string& line : splitLines(utf8)) {
        widest = std::max(widest, c.textWidth(line, size));
    }
    return widest <= width || widest <= 0 ? size : std::floor(size * width / widest);
}

Canvas windowFrame(const Tone& tone, const Rgba& body) {
    Canvas c(kWindowSize, kWindowSize);
    const double x = 6;
    const double y = 4;
    const double w = kWindowSize - 12;
    const double h = kWindowSize - 16;
    // The margins are sized for this shadow. Grown by 6 on each side and moved 6 down, it ends
    // exactly at the canvas's left, right and bottom edges.
    softShadow(c, x, y + 6, w, h, 40, 6, 0.30);
    // Border, white rim, body.
    c.roundedRect(x, y, w, h, 40);
    c.fillVertical(tone.light, tone.light.shade(-0.08), y, y + h);
    // Each inner radius drops by its inset, 40 - 7 = 33 and 40 - 12 = 28, which keeps the rims
    // equally thick around the corners.
    c.roundedRect(x + 7, y + 7, w - 14, h - 14, 33);
    c.fill(palette::kWhite);
    c.roundedRect(x + 12, y + 12, w - 24, h - 24, 28);
    c.fillVertical(body.shade(0.5), body, y + 12, y + h - 12);
    // A fine dashed stitch line inside the body (corners only show it whole;
    // along the edges it stretches into a soft line, which reads as seams).
    c.roundedRect(x + 19, y + 19, w - 38, h - 38, 22);
    cairo_t* cr = c.cr();
    const double dash[] = {5.0, 5.0};
    cairo_set_dash(cr, dash, 2, 0);
    c.stroke(tone.light.withAlpha(0.55), 2);
    // Dashing would otherwise carry over to later strokes on this context.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Hearts on the two top corners.
    for (const double hx : {x + 14.0, x + w - 14.0}) {
        // Three hearts of decreasing size around the same point produce a deep edge, a white ring
        // and a light centre, so their order matters.
        c.heart(hx, y + 14, 26);
        c.fill(tone.deep);
        c.heart(hx, y + 14, 17);
        c.fill(palette::kWhite);
        c.heart(hx, y + 14, 11);
        c.fill(tone.light);
    }
    return c;
}

// The face lies over a rim of the same size placed 7 pixels lower. Pressing moves the face down by
// 5, so 2 pixels of rim stay visible, and the canvas size is the same in both states. Sides are
// fully round until the radius reaches its cap of 30: h = 60 gives a face height of 43 and a
// radius of 21.5, while h = 80 gives 63 and 30.
Canvas pillButton(const std::string& caption, int w, int h, const Tone& tone, bool pressed, double textSize) {
    Canvas c(w, h);
    const double m = 5;
    const double rim = 7;
    const double bw = w - 2 * m;
    const double bh = h - 2 * m - rim;
    const double sink = pressed ? rim - 2 : 0;
    const double r = std::min(bh / 2, 30.0);
    // The shadow and the deep rim under the face give the button its height.
    softShadow(c, m, m + rim + 2, bw, bh, r, 4, pressed ? 0.18 : 0.28);
    c.roundedRect(m, m + rim, bw, bh, r);
    c.fill(tone.deep.shade(-0.1));
    const Rgba top = pressed ? tone.light.shade(-0.08) : tone.light.shade(0.25);
    const Rgba bottom = pressed ? tone.deep.shade(0.05) : tone.light.shade(-0.05);
    c.roundedRect(m, m + sink, bw, bh, r);
    c.fillVertical(top, bottom, m + sink, m + sink + bh);
    c.roundedRect(m + 1.5, m + sink + 1.5, bw - 3, bh - 3, r - 1.5);
    c.stroke(palette::kWhite.withAlpha(0.9), 3);
    // Gloss on the upper half.
    c.roundedRect(m + r * 0.5, m + sink + 5, bw - r, bh * 0.36, bh * 0.18);
    c.fill(palette::kWhite.withAlpha(pressed ? 0.18 : 0.35));
    if (!caption.empty()) {
        // A textSize of zero or less selects an automatic size, half the face height but at most
        // 34. Either way the size is still reduced to fit between the rounded ends.
        double size = textSize > 0 ? textSize : std::min(bh * 0.5, 34.0);
        size = fitSize(c, caption, size, bw - 2 * r * 0.6);
        TextStyle style{.size = size,
                        .color = palette::kWhite,
                        .outline = std::max(2.5, size * 0.12),
                        .outlineColor = tone.deep.shade(-0.15)};
        centredLines(c, caption, w / 2.0, m + sink + bh / 2, style, 1.2);
    }
    return c;
}

Canvas closeButton(int size, bool pressed) {
    Canvas c(size, size);
    const double cx = size / 2.0;
    // Only the disc and the cross move when pressed. The shadow keeps its place, so the button
    // seems to sink towards it.
    const double cy = size / 2.0 + (pressed ? 2 : 0);
    const double r = size / 2.0 - 5;
    c.ellipse(cx, size / 2.0 + 3, r, r);
    c.fill(Rgba::hex(0x5a2a3a, 0.25));
    c.ellipse(cx, cy, r, r);
    c.fill(pressed ? kPinkTone.deep.shade(-0.1) : kPinkTone.deep);
    c.ellipse(cx, cy, r - 4, r - 4);
    c.fill(pressed ? Rgba::hex(0xffe3ec) : palette::kWhite);
    const double arm = r * 0.42;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Both arms belong to one path and are stroked together. Being relative to cx and cy, they
    // follow the pressed offset.
    cairo_move_to(cr, cx - arm, cy - arm);
    cairo_line_to(cr, cx + arm, cy + arm);
    cairo_move_to(cr, cx + arm, cy - arm);
    cairo_line_to(cr, cx - arm, cy + arm);
    c.stroke(kPinkTone.deep, r * 0.26);
    return c;
}

Canvas ribbon(const std::string& caption, int w, int h, const Tone& tone) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double tail = h * 0.55;
    const double bandTop = 6;
    const double bandH = h - 20;
    // Tails: two notched flags behind the band, a little lower.
    for (int side = 0; side < 2; ++side) {
        // dir mirrors the flag, so one set of points serves both sides. A flag is 1.3 tails long
        // while the band begins at one tail, which hides its inner end: for h = 80 the tail is 44
        // and the flag reaches x = 59.2, about 15 beneath the band.
        const double dir = side == 0 ? 1 : -1;
        const double x0 = side == 0 ? 2 : w - 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, bandTop + 14);
        cairo_line_to(cr, x0 + dir * tail * 1.3, bandTop + 14);
        cairo_line_to(cr, x0 + dir * tail * 1.3, bandTop + bandH + 12);
        cairo_line_to(cr, x0, bandTop + bandH + 12);
        // The notch point lies halfway between the flag's upper and lower edges, whose distance is
        // bandH - 2.
        cairo_line_to(cr, x0 + dir * tail * 0.45, bandTop + 14 + (bandH - 2) / 2);
        cairo_close_path(cr);
        c.fill(tone.deep.shade(-0.05));
    }
    softShadow(c, tail, bandTop + 2, w - 2 * tail, bandH, 14, 3, 0.25);
    c.roundedRect(tail, bandTop, w - 2 * tail, bandH, 14);
    c.fillVertical(tone.light.shade(0.2), tone.light.shade(-0.05), bandTop, bandTop + bandH);
    c.roundedRect(tail + 5, bandTop + 5, w - 2 * tail - 10, bandH - 10, 10);
    const double dash[] = {6.0, 5.0};
    cairo_set_dash(cr, dash, 2, 0);
    c.stroke(palette::kWhite.withAlpha(0.9), 2.5);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Leaves 15 pixels free at each end of the band. The caption is meant to be a single line, as
    // centredText does not split at newlines.
    const double size = fitSize(c, caption, bandH * 0.56, w - 2 * tail - 30);
    TextStyle style{.size = size,
                    .color = palette::kWhite,
                    .outline = std::max(2.5, size * 0.12),
                    .outlineColor = tone.deep.shade(-0.15)};
    centredText(c, caption, w / 2.0, bandTop + bandH / 2, style);
    return c;
}

Canvas caption(const std::string& utf8, int w, int h, double size, const Rgba& color, double outline,
               const Rgba& outlineColor, double lineGap) {
    Canvas c(w, h);
    // Keeps room for the outline on both sides plus 2 pixels each. Only the width is fitted; the
    // caller has to choose h large enough for all the lines.
    double fitted = fitSize(c, utf8, size, w - 2 * outline - 4);
    TextStyle style{.size = fitted, .color = color, .outline = outline, .outlineColor = outlineColor};
    centredLines(c, utf8, w / 2.0, h / 2.0, style, lineGap);
    return c;
}

Canvas plate(int w, int h, double radius, const Rgba& fill, const Rgba& border) {
    Canvas c(w, h);
    c.roundedRect(2, 2, w - 4, h - 4, radius);
    c.fill(fill);
    // A stroke is centred on its path, so at inset 3 and width 2.5 it covers 1.75 to 4.25 and
    // hides the fill's edge at 2.
    c.roundedRect(3, 3, w - 6, h - 6, radius - 1);
    c.stroke(border, 2.5);
    return c;
}

}  // namespace art::dlg
