/*
 * Puts a fault text over the running scene as a card that closes on a tap. The card is a direct
 * child of the scene, and the search for a notice already up walks those same children, so no
 * pointer is kept between calls. Showing a new one takes the old one down first, then adds the
 * card with its label, and last a touch listener tied to the card.
 */
#include "desktop/fault_overlay.h"

#include "engine/app/engine.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <limits>

namespace glowup::desktop {
namespace {

// Over every screen, dialog and transition cover of the game.
constexpr int kNoticeZ = 1'000'000;
// The dispatcher hears lower numbers first, so the smallest int goes ahead of the game's
// listeners.
constexpr int kTouchPriority = std::numeric_limits<int>::min();
constexpr const char* kFont = "fonts/a-otf60.fnt";
constexpr float kMargin = 40;
constexpr float kTextSize = 30;
constexpr std::uint8_t kCardOpacity = 225;
constexpr engine::Color3 kCardColour{30, 20, 40};
constexpr engine::Color3 kTextColour{255, 235, 150};

}  // namespace

// Makes the bare card and keeps the text as given; the label, with its closing hint, is added by
// show().
FaultNotice::FaultNotice(engine::Size screen, std::string text)
    : ColorLayer(kCardColour, kCardOpacity, screen), text_(std::move(text)) {}

namespace fault_overlay {

FaultNotice* show(engine::Engine& engine, const std::string& text) {
    engine::Scene* scene = engine.director().runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    // Removed before the new one is added, so that shown(), which stops at the first match, cannot
    // find a stale notice.
    if (FaultNotice* old = shown(engine)) {
        old->removeFromParent();
    }
    const engine::Size screen = engine.director().windowSize();
    auto notice = std::make_unique<FaultNotice>(screen, text);
    // Made without a wrap width, since the width depends on the scale the label gets from its font
    // and size.
    auto label = engine::Label::create(engine.fonts(), text + "\n\n(tap to close)",
                                       engine::LabelStyle{.font = kFont,
                                                          .size = kTextSize,
                                                          .color = kTextColour,
                                                          .wrapWidth = 0,
                                                          .align = engine::TextAlign::Left,
                                                          .anchor = {0.0f, 1.0f}});
    // The wrap width is in font units; the text should span the card less
    // its margins whatever the font's own size.
    const float fontScale = label->scaleX() > 0 ? label->scaleX() : 1.0f;
    // Dividing by the scale undoes it when drawn: at scale 0.5 on a screen 640 wide, (640 - 80) /
    // 0.5 gives 1120 font units, which cover 560 on screen. A scale of zero or less counts as 1,
    // so the division stays valid.
    label->setWrapWidth((screen.width - 2 * kMargin) / fontScale);
    // The anchor is the label's top left corner, so the text grows downwards from here; on a
    // screen 1136 high it starts at y = 1016.
    label->setPosition(kMargin, screen.height - kMargin * 3);
    notice->addChild(std::move(label));
    // The scene owns the card from here on. The raw pointer serves the listener and the caller,
    // and is good only until the card is removed.
    FaultNotice* added = scene->addChild(std::move(notice), kNoticeZ);

    // Heard before every listener of the game (the story's taps included),
    // and swallowed; it goes with the notice.
    auto listener = engine::TouchListener::make();
    listener->swallowTouches = true;
    // Takes a touch wherever it lands, as the card covers the whole screen; closing waits until
    // the touch ends.
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [added](const engine::Touch&) { added->removeFromParent(); };
    engine.director().touches().addFixedPriority(listener, kTouchPriority, added);
    return added;
}

FaultNotice* shown(engine::Engine& engine) {
    engine::Scene* scene = engine.director().runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->children()) {
        // Only direct children are looked at, which is where show() puts the card.
        if (auto* notice = dynamic_cast<FaultNotice*>(child)) {
            return notice;
        }
    }
    return nullptr;
}

}  // namespace fault_overlay
}  // namespace glowup::desktop
