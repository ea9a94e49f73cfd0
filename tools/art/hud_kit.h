#pragma once

// Drawing helpers shared by the play and story screens' art: soft shadows,
// plates, glossy buttons, small icons and a simple figure of the heroine for
// the opening pages. All coordinates are canvas pixels (y down).

#include "tools/artkit/canvas.h"
#include "tools/artkit/color.h"

#include <cstdint>
#include <functional>
#include <string>

namespace art::hud {

using artkit::Canvas;
using artkit::Rgba;

// Sheets and loose pictures of this part.
inline constexpr const char* kLoadingSheet = "panels/loading.plist";
inline constexpr const char* kHeaderSheet = "panels/header.plist";
inline constexpr const char* kHomeSheet = "panels/home.plist";
inline constexpr const char* kCommonSheet = "panels/common.plist";

// A path builder: starts a new path on the canvas.
using PathFn = std::function<void(Canvas&)>;

// A soft shadow under a shape: the path, moved by (dx, dy), is painted a few
// times with growing strokes at low alpha.
void softShadow(Canvas& c, const PathFn& path, double dx, double dy, double spread, double alpha,
                const Rgba& tint = Rgba::hex(0x5a2a3a));

// A rounded plate: shadow, vertical gradient, a coloured rim and a white
// inner line. The plate fills (x, y, w, h); the shadow falls inside the
// canvas margin the caller leaves.
struct PlateStyle {
    Rgba top = artkit::palette::kCream;
    Rgba bottom = Rgba::hex(0xffeef2);
    Rgba rim = artkit::palette::kPink;
    double rimWidth = 4;
    double radius = 18;
    double shadow = 0.28;  // alpha of the shadow, 0 for none
    bool innerLine = true;
};
void plate(Canvas& c, double x, double y, double w, double h, const PlateStyle& style);

// A glossy pill or rounded button face (with a highlight band on top).
void glossyFace(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& base,
                bool pressed, double shadowAlpha = 0.3);

// A glossy circle button face.
void glossyCircle(Canvas& c, double cx, double cy, double r, const Rgba& base, bool pressed,
                  double shadowAlpha = 0.3);

// Text with a coloured outline and a faint drop shadow, centred on x.
void captionText(Canvas& c, const std::string& utf8, double x, double baseline, double size, const Rgba& fill,
                 const Rgba& outline, double outlineWidth, artkit::Spacing spacing = artkit::Spacing::Font);

// Starts a heart path that fills the box (x, y, w, h) exactly.
void heartInBox(Canvas& c, double x, double y, double w, double h);

// A glossy heart (fill, darker rim, white shine).
void glossyHeart(Canvas& c, double cx, double cy, double size, const Rgba& fill);

// Small twinkle (four-pointed sparkle).
void sparkle(Canvas& c, double cx, double cy, double r, const Rgba& color);

// ---- icons (white-filled shapes with an outline, about `s` pixels wide) ----
void iconHouse(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line);
void iconBag(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line);
void iconShop(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line);
void iconPicture(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line);
void iconGear(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line);
void iconDress(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line);
void iconQuestion(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line);
void iconCoin(Canvas& c, double cx, double cy, double r);
void iconMovie(Canvas& c, double cx, double cy, double s, const Rgba& fill, const Rgba& line);

// ---- the heroine, simply drawn (opening pages) ---------------------------
enum class Mood { Sad, Surprised, Determined, Happy };
// The heroine in her plain look (glasses, low ponytail, baggy track suit),
// painted by her own figure painter, `height` pixels tall with her feet at
// (cx, feetY).
void plainGirl(Canvas& c, double cx, double feetY, double height, Mood mood);
// A passer-by silhouette (a popular classmate), feet at (cx, feetY).
void classmate(Canvas& c, double cx, double feetY, double height, const Rgba& hair, const Rgba& dress,
               bool facingLeft);

// A small deterministic random source for textures (no clock seeds).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next();
    // Uniform in [lo, hi).
    double range(double lo, double hi);

private:
    std::uint32_t state_;
};

}  // namespace art::hud
