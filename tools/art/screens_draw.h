#pragma once

// Small drawing helpers shared by the coin shop, closet and gallery art:
// soft plates, pill buttons with outlined captions, coins, sparkles and the
// patterned backgrounds of those screens. Everything draws on an artkit
// Canvas in its pixels (y down).

#include "tools/artkit/canvas.h"
#include "tools/artkit/color.h"

#include <string>

namespace art::screens {

using artkit::Canvas;
using artkit::Rgba;

// A rounded plate with a soft shadow below it, a vertical gradient from
// `top` to `bottom`, a glossy upper highlight and a rim.
void plate(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& top,
           const Rgba& bottom, const Rgba& rim, double rimWidth = 4);

// Only the soft shadow of a rounded rectangle (a few stacked translucent fills).
void softShadow(Canvas& c, double x, double y, double w, double h, double radius, double alpha = 0.18);

// Centred text with a thick outline, for captions on buttons and plates.
void caption(Canvas& c, const std::string& text, double cx, double baseline, double size, const Rgba& fill,
             const Rgba& outline, double outlineWidth);

// Plain centred text drawn a little heavier than the light face (a thin
// stroke of the same colour), for brown body text.
void heavyText(Canvas& c, const std::string& text, double cx, double baseline, double size, const Rgba& color,
               artkit::Align align = artkit::Align::Center);

// A pill-shaped button picture (w x h) with a caption, in `base` colour.
// Pressed looks are a little darker and sit lower.
Canvas pillButton(int w, int h, const std::string& text, const Rgba& base, bool pressed, double textSize = 0);

// A gold coin centred at (cx, cy) with radius r, embossed with a heart.
void coin(Canvas& c, double cx, double cy, double r);

// A four-pointed twinkle.
void sparkle(Canvas& c, double cx, double cy, double size, const Rgba& color);

// A round button with a white rim and an arrow-less face, used under the
// animated page arrows.
Canvas roundPad(int size, const Rgba& base, bool pressed);

// A full-screen background: vertical gradient, polka dots and a soft
// scalloped ribbon at the top; `seed` varies the dot layout.
Canvas screenBackground(const Rgba& top, const Rgba& bottom, const Rgba& dots, unsigned seed);

// printf into a std::string, for asset and frame names built from a number.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A small deterministic pseudo-random source for scattered decoration.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    // 0..1
    double next();
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    unsigned state_;
};

}  // namespace art::screens
