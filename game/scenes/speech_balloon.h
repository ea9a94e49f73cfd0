#pragma once

#include "engine/core/geometry.h"
#include "game/app/text_colours.h"

#include <memory>

namespace engine {
class Armature;
class Label;
class Node;
class Sprite;
class SpriteFrameCache;
}  // namespace engine

// The heroine's speech balloon ("hukidashi.png" with her line), one rule for
// every screen that lets her speak: the home's tap reactions and yawns, the
// item reactions and the street's going-home line. The balloon stands beside
// her head, wholly inside the visible area, with its tail toward her mouth
// and never over her eyes.
namespace glowup::speech_balloon {

inline constexpr const char* kFrame = "hukidashi.png";
inline constexpr int kZ = 1136;
inline constexpr int kTextSize = 24;
// The text sits this much above the picture's middle, in the body above the tail.
inline constexpr float kTextAboveMiddle = 15;
// Where the line must fit: the inner rim of the picture's body, from its
// bottom-left corner (the text's middle, kTextAboveMiddle over the picture's,
// is this area's middle).
inline constexpr engine::Rect kTextArea{{16, 46}, {348, 108}};
// The tip of the picture's tail, from its bottom-left corner (unmirrored).
inline constexpr engine::Vec2 kTailTip{162, 4};
// Room left between the balloon and her eyes, and between the tail and the
// edge of her head.
inline constexpr float kEyeGap = 6;
inline constexpr float kTailInset = 24;

// The speaker's face in the balloon's parent's space, design units.
struct Face {
    engine::Rect head;
    engine::Rect eyes;
    engine::Vec2 mouth;
};

struct Placement {
    // The balloon's bottom-left corner in its parent's space.
    engine::Vec2 origin;
    // The picture is mirrored, so its tail leaves from the other side.
    bool flipX = false;
};

// Where a balloon of `size` goes for `face` within `visible` (the parent's
// space): above her eyes on the side of her head with more room, its tail
// tip just inside that edge of the head so it points down toward her mouth.
// Near the top of the screen it moves down beside her eyes instead of over
// them, or under them when neither side has the room. A visible area smaller
// than the balloon keeps its bottom-left corner.
Placement place(const Face& face, engine::Size size, engine::Rect visible);

// Where the tail of a balloon of `size` placed so ends, in the same space.
engine::Vec2 tailTip(const Placement& placement, engine::Size size);

// The face of `speaker` in its parent's space: from its "head", "eyes" and
// "mouth" bones, or estimated from the top of its box when it has none.
Face faceOf(const engine::Armature& speaker);

// The part of the visible area (design units from the bottom-left of the
// screen) below what `header` shows, where a balloon is not hidden by the
// header bar drawn over the room; the whole area without a header on show.
engine::Rect areaBelow(engine::Size visible, const engine::Node* header);

// Puts a balloon saying `text` (a label made by the screen's factory) on the
// speaker's parent at z kZ with tag Common::kBalloonTag, replacing the one
// there, and returns it (owned by that parent). `area` is where it may go, in
// design space (see areaBelow). Null (and nothing added) when the speaker has
// no parent or there is no text.
engine::Sprite* show(engine::Armature& speaker, std::unique_ptr<engine::Label> text,
                     engine::SpriteFrameCache& frames, engine::Rect area);

}  // namespace glowup::speech_balloon
