#pragma once

#include "tools/artkit/canvas.h"
#include "tools/artkit/color.h"

#include <string>

// Drawing helpers shared by the dialog art: windows, buttons, ribbons and
// captions in one consistent look (pastel bodies, white rims, soft shadows,
// white captions outlined in the button's deeper colour).
namespace art::dlg {

// Two tones of one colour: the body and its deeper rim / caption outline.
struct Tone {
    artkit::Rgba light;
    artkit::Rgba deep;
};

inline constexpr Tone kPinkTone{artkit::Rgba::hex(0xff9dbb), artkit::Rgba::hex(0xe0527c)};
inline constexpr Tone kBlueTone{artkit::Rgba::hex(0x9cc8f4), artkit::Rgba::hex(0x4f86c6)};
inline constexpr Tone kMintTone{artkit::Rgba::hex(0x8fdcb8), artkit::Rgba::hex(0x3a9f76)};
inline constexpr Tone kGoldTone{artkit::Rgba::hex(0xffd36e), artkit::Rgba::hex(0xe0902a)};
inline constexpr Tone kLavenderTone{artkit::Rgba::hex(0xc5b0ff), artkit::Rgba::hex(0x8a6ad8)};
inline constexpr Tone kGreyTone{artkit::Rgba::hex(0xd0c8cc), artkit::Rgba::hex(0x9a9095)};

// Centre of a nine-slice window frame: the layouts name these insets.
inline constexpr int kWindowSize = 192;
inline constexpr int kWindowCap = 64;

// A soft drop shadow under a rounded rectangle: a few widening translucent
// layers, cheap and smooth enough at these sizes.
void softShadow(artkit::Canvas& c, double x, double y, double w, double h, double radius, double spread,
                double alpha);

// One line of text whose ink is centred on (cx, cy).
void centredText(artkit::Canvas& c, const std::string& utf8, double cx, double cy,
                 const artkit::TextStyle& style);
// Lines (split at '\n') stacked around cy, `lineGap` times the size apart.
void centredLines(artkit::Canvas& c, const std::string& utf8, double cx, double cy,
                  const artkit::TextStyle& style, double lineGap = 1.35);
// The largest size up to `size` at which every line fits in `width`.
double fitSize(const artkit::Canvas& c, const std::string& utf8, double size, double width);

// The nine-slice window: a pastel body with a white inner rim, a coloured
// border and little hearts in the top corners (corners never stretch).
artkit::Canvas windowFrame(const Tone& tone, const artkit::Rgba& body);

// A rounded, raised button with a caption. `pressed` sinks it and deepens it.
artkit::Canvas pillButton(const std::string& caption, int w, int h, const Tone& tone, bool pressed,
                          double textSize = 0);
// A round close button with a cross.
artkit::Canvas closeButton(int size, bool pressed);
// A ribbon plate with a title, its tails folding behind at both ends.
artkit::Canvas ribbon(const std::string& caption, int w, int h, const Tone& tone);
// Free-standing caption art: lines of text with an outline, on transparency.
artkit::Canvas caption(const std::string& utf8, int w, int h, double size, const artkit::Rgba& color,
                       double outline = 0, const artkit::Rgba& outlineColor = artkit::palette::kWhite,
                       double lineGap = 1.35);
// A soft rounded plate (nine-slice friendly): translucent white on the body.
artkit::Canvas plate(int w, int h, double radius, const artkit::Rgba& fill, const artkit::Rgba& border);

}  // namespace art::dlg
