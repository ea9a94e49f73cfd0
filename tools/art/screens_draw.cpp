/*
 * Paints shapes by building a path on a Canvas and then filling or stroking it, layer over layer
 * from back to front. Some functions add to a canvas the caller passes in; the button, pad and
 * background functions make their own and return it. plate lays down softShadow before its own
 * body, pillButton ends with caption, and the background places its dots, hearts and twinkles with
 * Scatter, so one seed repeats one layout.
 */
#include "tools/art/screens_draw.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace art::screens {

namespace pal = artkit::palette;

// The buffer holds 127 bytes and the closing zero; vsnprintf cuts longer text, so a name built
// here has to fit in that.
std::string printed(const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

double Scatter::next() {
    // xorshift32: enough for placing dots, and the same on every run.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The remainder is 0 to 99999, so the result runs from 0 to 0.99999 and never reaches 1.
    return static_cast<double>(state_ % 100000u) / 100000.0;
}

void softShadow(Canvas& c, double x, double y, double w, double h, double radius, double alpha) {
    // The widest layer goes first: grow 6 reaches 3 past each side and 9 below the shape, grow 2
    // only 1 and 5. Where all three overlap, an alpha of 0.18 is laid on as three times 0.06,
    // about 0.17 together, and it thins out towards the edge.
    for (int i = 3; i >= 1; --i) {
        const double grow = i * 2.0;
        c.roundedRect(x - grow / 2, y + 3 + grow / 2, w + grow, h + grow / 2, radius + grow / 2);
        c.fill(Rgba::hex(0x8a4f5a, alpha / 3));
    }
}

void plate(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& top,
           const Rgba& bottom, const Rgba& rim, double rimWidth) {
    softShadow(c, x, y, w, h, radius);
    c.roundedRect(x, y, w, h, radius);
    c.fillVertical(top, bottom, y, y + h, true);
    c.stroke(rim, rimWidth);
    // A glossy band on the upper part.
    const double inset = rimWidth + 3;
    // A rim of 4 gives an inset of 7, so a plate no more than 21 wide or high gets no band.
    if (h > 3 * inset && w > 3 * inset) {
        c.roundedRect(x + inset, y + inset * 0.7, w - 2 * inset, (h - 2 * inset) * 0.42,
                      std::max(1.0, radius - inset));
        c.fillVertical(pal::kWhite.withAlpha(0.55), pal::kWhite.withAlpha(0.05), y + inset * 0.7,
                       y + inset * 0.7 + (h - 2 * inset) * 0.42);
    }
}

void caption(Canvas& c, const std::string& text, double cx, double baseline, double size, const Rgba& fill,
             const Rgba& outline, double outlineWidth) {
    artkit::TextStyle style;
    style.size = size;
    style.color = fill;
    style.align = artkit::Align::Center;
    style.outline = outlineWidth;
    style.outlineColor = outline;
    c.text(text, cx, baseline, style);
}

void heavyText(Canvas& c, const std::string& text, double cx, double baseline, double size, const Rgba& color,
               artkit::Align align) {
    artkit::TextStyle style;
    style.size = size;
    style.color = color;
    style.align = align;
    // Size 24 gets an outline of 0.8; below size 18 the minimum of 0.6 takes over so small text
    // keeps its weight.
    style.outline = std::max(0.6, size / 30.0);
    style.outlineColor = color;
    c.text(text, cx, baseline, style);
}

Canvas pillButton(int w, int h, const std::string& text, const Rgba& base, bool pressed, double textSize) {
    Canvas c(w, h);
    const double drop = pressed ? 3 : 0;
    // For h = 66 the body is 58: the lip spans 6 to 64 and the face 2 to 58, leaving 6 of the lip
    // in view. Pressed, the face moves to 5 to 61 and only 3 remain.
    const double bodyH = h - 8;
    const Rgba face = pressed ? base.shade(-0.12) : base;
    // The darker lip under the button gives it depth.
    c.roundedRect(3, 6, w - 6, bodyH, bodyH / 2);
    c.fill(base.shade(-0.35));
    c.roundedRect(3, 2 + drop, w - 6, bodyH - 2, (bodyH - 2) / 2);
    c.fillVertical(face.shade(0.25), face, 2 + drop, bodyH + drop, true);
    c.stroke(pal::kWhite, 3);
    c.roundedRect(14, 7 + drop, w - 28, bodyH * 0.3, bodyH * 0.15);
    c.fill(pal::kWhite.withAlpha(0.45));
    const double size = textSize > 0 ? textSize : bodyH * 0.5;
    // The baseline sits 0.36 of the text size below the middle, which centres the glyphs by eye,
    // and it includes drop so the caption sinks with the face.
    caption(c, text, w / 2.0, 2 + drop + bodyH / 2 + size * 0.36, size, pal::kWhite, base.shade(-0.45),
            std::max(2.0, size / 14));
    return c;
}

void coin(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    c.ellipse(cx, cy + r * 0.08, r, r);
    c.fill(Rgba::hex(0xc98a1b));
    c.ellipse(cx, cy, r, r);
    c.fillVertical(Rgba::hex(0xffe68a), Rgba::hex(0xf2b530), cy - r, cy + r, true);
    // The minimum widths here and on the inner ring keep both lines visible on coins with a radius
    // under about 15.
    c.stroke(Rgba::hex(0xd08f1a), std::max(1.5, r * 0.1));
    c.ellipse(cx, cy, r * 0.72, r * 0.72);
    c.stroke(Rgba::hex(0xe0a22a), std::max(1.0, r * 0.07));
    c.heart(cx, cy + r * 0.04, r * 0.85);
    c.fill(Rgba::hex(0xf7a21e));
    cairo_save(cr);
    c.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.13);
    c.fill(pal::kWhite.withAlpha(0.75));
    cairo_restore(cr);
}

void sparkle(Canvas& c, double cx, double cy, double size, const Rgba& color) {
    cairo_t* cr = c.cr();
    const double s = size / 2;
    // The control points lie close to the centre, which pulls the sides inward between the tips.
    // Size 20 puts the tips 10 out and the controls at 2.2 and 0.88.
    const double k = s * 0.22;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + k * 0.4, cy - k, cx + k, cy - k * 0.4, cx + s, cy);
    cairo_curve_to(cr, cx + k, cy + k * 0.4, cx + k * 0.4, cy + k, cx, cy + s);
    cairo_curve_to(cr, cx - k * 0.4, cy + k, cx - k, cy + k * 0.4, cx - s, cy);
    cairo_curve_to(cr, cx - k, cy - k * 0.4, cx - k * 0.4, cy - k, cx, cy - s);
    cairo_close_path(cr);
    c.fill(color);
}

Canvas roundPad(int size, const Rgba& base, bool pressed) {
    Canvas c(size, size);
    const double r = size / 2.0 - 4;
    c.ellipse(size / 2.0, size / 2.0 + 2, r, r);
    c.fill(Rgba::hex(0x8a4f5a, 0.18));
    c.ellipse(size / 2.0, size / 2.0, r - 1, r - 1);
    c.fill((pressed ? base.shade(-0.1) : base).withAlpha(0.85), true);
    c.stroke(pal::kWhite, 4);
    return c;
}

Canvas screenBackground(const Rgba& top, const Rgba& bottom, const Rgba& dots, unsigned seed) {
    Canvas c(640, 1136);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 1136);
    c.fillVertical(top, bottom, 0, 1136);
    // Polka dots on a loose diagonal grid.
    Scatter rnd(seed);
    for (int row = 0; row < 24; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by half a column. Each dot takes three numbers from rnd in a fixed
            // order, so an extra draw here would move every later dot, heart and twinkle.
            const double x = col * 90 + (row % 2) * 45 + rnd.range(-6, 6);
            const double y = row * 52 + rnd.range(-5, 5);
            const double r = rnd.range(5, 9);
            c.ellipse(x, y, r, r);
            c.fill(dots);
        }
    }
    // Hearts and twinkles scattered lightly.
    for (int i = 0; i < 18; ++i) {
        const double x = rnd.range(20, 620);
        const double y = rnd.range(40, 1100);
        if (i % 2 == 0) {
            c.heart(x, y, rnd.range(16, 26));
            c.fill(pal::kWhite.withAlpha(0.55));
        } else {
            sparkle(c, x, y, rnd.range(18, 30), pal::kWhite.withAlpha(0.7));
        }
    }
    return c;
}

}  // namespace art::screens
