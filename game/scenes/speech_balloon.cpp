/*
 * Places a speech balloon beside a character's head without covering her eyes, inside a given free
 * area. show() is the entry for drawing: it takes the face from faceOf(), asks place() for a
 * corner and a mirroring, and adds the finished sprite to the speaker's parent. Face, free area
 * and balloon must all be in that parent's space, with y growing upwards. areaBelow() supplies an
 * area that leaves out a header.
 */
#include "game/scenes/speech_balloon.h"

#include "engine/anim/armature.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "game/scenes/common.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace glowup::speech_balloon {

namespace {

// The axis-aligned bound of `box` carried through `transform`.
engine::Rect carried(const engine::Affine& transform, const engine::Rect& box) {
    // All four corners are needed: a rotation or mirroring can make any of them the lowest or the
    // leftmost.
    const engine::Vec2 corners[4] = {
        transform.apply({box.minX(), box.minY()}), transform.apply({box.maxX(), box.minY()}),
        transform.apply({box.minX(), box.maxY()}), transform.apply({box.maxX(), box.maxY()})};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const engine::Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

// With low 0, span 640 and size 200 the value may run from 0 to 440, so 500 becomes 440. The test
// for a narrow range also keeps std::clamp from getting an upper bound below its lower one, which
// is undefined.
float clampInto(float value, float low, float span, float size) {
    // Too narrow a range keeps the low edge: the start of the text stays on screen.
    return span < size ? low : std::clamp(value, low, low + span - size);
}

engine::Vec2 clampInto(engine::Vec2 origin, engine::Size size, const engine::Rect& visible) {
    return {clampInto(origin.x, visible.minX(), visible.size.width, size.width),
            clampInto(origin.y, visible.minY(), visible.size.height, size.height)};
}

// Strict comparisons: boxes that merely touch do not overlap.
bool overlaps(engine::Vec2 origin, engine::Size size, const engine::Rect& box) {
    return origin.x < box.maxX() && origin.x + size.width > box.minX() && origin.y < box.maxY() &&
           origin.y + size.height > box.minY();
}

// The balloon above her eyes with its tail just inside the edge of her head
// on the given side, then kept inside the visible area.
Placement above(const Face& face, engine::Size size, const engine::Rect& visible, bool right) {
    // The unflipped picture has its tail kTailTip.x from the left and is used on the right side.
    // Mirrored, the same distance counts from the right edge: a tip at 30 in a width of 200 moves
    // to 170.
    const float tipFromLeft = right ? kTailTip.x : size.width - kTailTip.x;
    const float tipX = right ? face.head.maxX() - kTailInset : face.head.minX() + kTailInset;
    const engine::Vec2 origin{tipX - tipFromLeft, face.eyes.maxY() + kEyeGap - kTailTip.y};
    return {clampInto(origin, size, visible), !right};
}

}  // namespace

// Tries places in a fixed order and returns the first that clears the eyes: above, beside on the
// roomier side, beside on the other, then below. Equal room on both sides counts as right.
Placement place(const Face& face, engine::Size size, engine::Rect visible) {
    const bool right = visible.maxX() - face.head.maxX() >= face.head.minX() - visible.minX();
    const Placement first = above(face, size, visible, right);
    if (!overlaps(first.origin, size, face.eyes)) {
        return first;
    }
    // The top of the screen pushed it down onto her face: beside her eyes
    // instead, on whichever side has the room.
    for (const bool side : {right, !right}) {
        // Takes height and mirroring from above() and replaces only x. The new x is clamped again,
        // which may push the balloon back over the eyes, hence the test that follows.
        Placement beside = above(face, size, visible, side);
        beside.origin.x = side ? face.eyes.maxX() + kEyeGap : face.eyes.minX() - kEyeGap - size.width;
        beside.origin = clampInto(beside.origin, size, visible);
        if (!overlaps(beside.origin, size, face.eyes)) {
            return beside;
        }
    }
    // A screen too narrow for that: under her eyes, over her chin.
    Placement below = first;
    below.origin.y = face.eyes.minY() - kEyeGap - size.height;
    below.origin = clampInto(below.origin, size, visible);
    // If even this covers the eyes, the balloon above is kept, so the caller always gets a
    // placement.
    return overlaps(below.origin, size, face.eyes) ? first : below;
}

// Undoes the offset above() applied, for a balloon already placed. After clamping the tip may lie
// away from the edge of the head.
engine::Vec2 tailTip(const Placement& placement, engine::Size size) {
    const float x = placement.flipX ? size.width - kTailTip.x : kTailTip.x;
    return {placement.origin.x + x, placement.origin.y + kTailTip.y};
}

// Finds head, eyes and mouth in the space of the speaker's parent. The head comes first because
// missing eyes or mouth are estimated from it.
Face faceOf(const engine::Armature& speaker) {
    const engine::Affine toParent = speaker.localTransform();
    const auto boneBox = [&](const char* name) -> std::optional<engine::Rect> {
        const engine::Sprite* bone = speaker.bone(name);
        // A bone without a picture size counts as missing, so the estimates are used rather than
        // an empty box.
        if (bone == nullptr || bone->contentSize().width <= 0 || bone->contentSize().height <= 0) {
            return std::nullopt;
        }
        return carried(toParent, bone->boundingBox());
    };
    Face face;
    if (const std::optional<engine::Rect> head = boneBox("head")) {
        face.head = *head;
    } else {
        // No head bone: the top of her box, in its middle.
        const engine::Rect body = speaker.boundingBox();
        // A body of 200 by 500 at the origin gives a head from x 60 to 140 and y 350 to 500. The
        // eyes would then span 410 to 447.5 and the mouth sit at 387.5, below them.
        face.head = {{body.minX() + body.size.width * 0.3f, body.maxY() - body.size.height * 0.3f},
                     {body.size.width * 0.4f, body.size.height * 0.3f}};
    }
    const engine::Rect& head = face.head;
    face.eyes = boneBox("eyes").value_or(engine::Rect{{head.minX(), head.minY() + head.size.height * 0.4f},
                                                      {head.size.width, head.size.height * 0.25f}});
    if (const std::optional<engine::Rect> mouth = boneBox("mouth")) {
        face.mouth = {mouth->midX(), mouth->midY()};
    } else {
        face.mouth = {head.midX(), head.minY() + head.size.height * 0.25f};
    }
    return face;
}

// Starts from the full height and lowers the top to the lowest visible direct child of the header.
// With a height of 960 and children whose bottoms are at 880 and 850, the area ends at 850. A null
// or hidden header takes nothing away.
engine::Rect areaBelow(engine::Size visible, const engine::Node* header) {
    float top = visible.height;
    if (header != nullptr && header->isVisibleInTree()) {
        // What it draws, not its whole box: its bottom strip may be empty.
        for (const engine::Node* part : header->children()) {
            const engine::Rect box = part->worldBoundingBox();
            if (part->isVisible() && box.size.width > 0 && box.size.height > 0) {
                top = std::min(top, box.minY());
            }
        }
    }
    return {{0, 0}, {visible.width, std::max(0.0f, top)}};
}

// Returns a pointer the parent owns, or null if the speaker has no parent or there is no text; in
// that case an earlier balloon stays.
engine::Sprite* show(engine::Armature& speaker, std::unique_ptr<engine::Label> text,
                     engine::SpriteFrameCache& frames, engine::Rect area) {
    engine::Node* parent = speaker.parent();
    if (parent == nullptr || text == nullptr) {
        return nullptr;
    }
    // Removes the previous balloon first, so the parent holds one at a time under this tag.
    parent->removeChildByTag(Common::kBalloonTag);
    auto balloon = std::make_unique<engine::Sprite>(frames.frameOrImage(kFrame));
    // The placement gives the lower left corner, so the anchor must be there too.
    balloon->setAnchor({0, 0});
    const engine::Size size = balloon->contentSize();
    const engine::Vec2 low = parent->toNodeSpace(area.origin);
    const engine::Vec2 high = parent->toNodeSpace({area.maxX(), area.maxY()});
    // Minimum and absolute difference keep the size positive if the parent's scale is mirrored and
    // the corners swap.
    const engine::Rect free{{std::min(low.x, high.x), std::min(low.y, high.y)},
                            {std::abs(high.x - low.x), std::abs(high.y - low.y)}};
    const Placement placement = place(faceOf(speaker), size, free);
    balloon->setPosition(placement.origin);
    balloon->setFlippedX(placement.flipX);
    text->setColor(text_colour::kStoryInk);
    text->setAlignment(engine::TextAlign::Center);
    text->setAnchor({0.5f, 0.5f});
    text->setPosition(size.width / 2, size.height / 2 + kTextAboveMiddle);
    balloon->addChild(std::move(text), 0, "text");
    return parent->addChild(std::move(balloon), kZ, Common::kBalloonTag);
}

}  // namespace glowup::speech_balloon
