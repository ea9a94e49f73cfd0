/*
 * Builds, opens and closes dialogs on behalf of one screen. A caller loads a layout, fills its
 * window and buttons while it still owns the root, adds the root to the screen, and only then runs
 * the opening on it. Missing parts are logged and worked around rather than treated as fatal:
 * contents fall back to the root, absent buttons are skipped and absent texts read as empty.
 */
#include "game/dialogs/dialog_frame.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/media/label.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/scenes/common.h"

namespace glowup {
namespace {

constexpr float kPopStart = 0.1f;
constexpr float kPopOvershoot = 1.1f;
constexpr float kPopSink = 0.8f;

}  // namespace

std::unique_ptr<engine::ui::Widget> DialogFrame::loadLayout(std::string_view file) const {
    std::unique_ptr<engine::ui::Widget> root = screen_.game().engine().layouts().load(file);
    root->setCascadeOpacity(true);
    return root;
}

engine::Node& DialogFrame::window(engine::Node& root) const {
    if (engine::Node* found = root.findByName(kWindowName)) {
        return *found;
    }
    engine::log::print("{}: no \"{}\" in the dialog; its contents go on the root",
                       engine::ui::Widget::logOrigin(&root), kWindowName);
    return root;
}

engine::ui::Button* DialogFrame::button(engine::Node& root, std::string_view name) const {
    return engine::ui::find<engine::ui::Button>(&root, name);
}

void DialogFrame::onEnded(engine::ui::Button* button, std::function<void()> handler) {
    if (button == nullptr) {
        return;
    }
    // The handler moves into the button's callback and runs long after this call returns, so
    // whatever it captures by pointer or reference must outlive the button.
    button->setTouchCallback(
        [handler = std::move(handler)](engine::ui::Widget&, engine::ui::TouchEvent event) {
            if (event == engine::ui::TouchEvent::Ended) {
                handler();
            }
        });
}

void DialogFrame::showDialog(engine::Node& node, double duration) const {
    screen_.positionFillDefference(node);
    // Hidden before the fade starts, so the dialog is not drawn at full opacity for a frame.
    node.setOpacity(0);
    // Leaves before the window is touched, so its scale and anchor stay as the layout set them.
    if (duration <= 0) {
        node.runAction(engine::act::fadeIn(kFadeSeconds));
        return;
    }
    if (engine::Node* window = node.findByName(kWindowName)) {
        window->setScale(kPopStart);
        // The centre anchor makes the window grow from its middle instead of from a corner.
        window->setAnchor({0.5f, 0.5f});
        // Three steps of `duration` each: at 0.2 the pop takes 0.6 s, while the root's fade below
        // is over after 0.2 s.
        window->runAction(engine::act::sequence(engine::act::scaleTo(duration, kPopOvershoot),
                                                engine::act::scaleTo(duration, kPopSink),
                                                engine::act::scaleTo(duration, 1.0f)));
    } else {
        engine::log::print("{}: no \"{}\" to pop up; the dialog only fades in",
                           engine::ui::Widget::logOrigin(&node), kWindowName);
    }
    node.runAction(engine::act::fadeIn(duration));
}

void DialogFrame::hideDialog(engine::Node& node) const {
    // The removal is last in the sequence, so the node stays in the tree, and can still be found,
    // until the fade is over. Pointers to it should not be used after that.
    node.runAction(engine::act::sequence(engine::act::fadeOut(kFadeSeconds), engine::act::removeSelf()));
}

std::string DialogFrame::text(std::string_view key) const {
    const engine::Value& value = screen_.settings()["dialog"][std::string(key)];
    if (!value.isString()) {
        engine::log::print(
            "settings.plist: key \"dialog\" / \"{}\": expected the text of a dialog; it shows empty", key);
        return {};
    }
    return value.asString();
}

std::unique_ptr<engine::Label> DialogFrame::bodyLabel(const std::string& text, int size,
                                                      const engine::Node& window, bool wrapped) const {
    std::unique_ptr<engine::Label> label = screen_.createWithFont(text, kTextFont, size);
    // The factory draws at `size` through the label's scale; widths and line
    // heights are in the font's own units.
    if (wrapped) {
        // With a window 550 wide and a label scale of 0.5, the wrap width is (550 - 50) / 0.5 =
        // 1000 font units, which is 500 on the screen.
        label->setWrapWidth((window.contentSize().width - kTextMargin) / label->scaleX());
    }
    label->setLineHeight(static_cast<float>(screen_.getLineHeight(static_cast<float>(size))));
    label->setAlignment(engine::TextAlign::Center);
    label->setAnchor({0.5f, 0.5f});
    return label;
}

}  // namespace glowup
