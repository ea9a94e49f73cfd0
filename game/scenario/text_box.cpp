/*
 * Builds a story stage from its layout, hangs it on a screen and lets other code change its name
 * plate, text width, arrow and inset. create() must run first: it stores plain pointers to nodes
 * inside the layout, and the screen's node tree owns those nodes. The node accessors and the
 * methods that change the stage therefore go through isUp(), directly or through another accessor,
 * and return null or do nothing once the stage is off the screen. Showing and removing the inset
 * set the same two values, plate position and text size, to opposite ends.
 */
#include "game/scenario/text_box.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/label.h"
#include "engine/scene/director.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/text_colours.h"
#include "game/scenario/label_factory.h"
#include "game/scenes/common.h"

namespace glowup {
namespace {

constexpr const char* kArrowFile = "panels/animation/Arrow.ExportJson";
constexpr const char* kInsetFile = "panels/animation/Wipe00.ExportJson";
constexpr int kNameSize = 26;

}  // namespace

TextBox::TextBox(Common& screen) : screen_(screen) {}

engine::Node* TextBox::required(engine::Node* parent, const char* name, engine::Size fallbackSize) {
    if (parent == nullptr) {
        return nullptr;
    }
    if (engine::Node* found = parent->findByName(name)) {
        return found;
    }
    // The layout must have it; a stand-in keeps the story readable (text
    // still lands somewhere) instead of losing every later line.
    engine::log::print("{}: no \"{}\" in the story stage; using an empty stand-in", kLayoutFile, name);
    auto standIn = std::make_unique<engine::Node>();
    standIn->setContentSize(fallbackSize);
    standIn->setName(name);
    return parent->addChild(std::move(standIn));
}

void TextBox::create() {
    Game& game = screen_.game();
    engine::Engine& engine = game.engine();
    std::unique_ptr<engine::ui::Widget> root = engine.layouts().load(kLayoutFile);
    root->setAnchor({0.5f, 1.0f});
    screen_.positionFillDefference(*root);

    textBoxImage_ = required(root.get(), "imgTextBox", {640, 220});
    nameBoxImage_ = required(root.get(), "imgNameBox", {300, 60});
    if (game.manager().sceneId == scene_id::kPrologue) {
        // The prologue's pictures fill the lower screen: lift the window
        // over them, and let taps through to the pages' own buttons.
        root->setTouchEnabled(false);
        // Both move by the same 150 units, so the plate keeps its place against the window.
        textBoxImage_->setPosition(textBoxImage_->position() + engine::Vec2{0, kPrologueLift});
        nameBoxImage_->setPosition(nameBoxImage_->position() + engine::Vec2{0, kPrologueLift});
    }
    engine::ui::Widget* added = screen_.addChild(std::move(root), kStageZ, Common::kScenarioStageTag);
    root_.reset(added);
    textArea_ = required(textBoxImage_, "layoutText", kTextSize);

    // Cleared first because a missing armature returns early, and the pointer could otherwise
    // still name the arrow of a stage built before.
    arrow_ = nullptr;
    engine.armatures().addFile(kArrowFile);
    std::unique_ptr<engine::Armature> arrow = engine.armatures().create("Arrow");
    if (!arrow) {
        engine::log::print("{}: no \"Arrow\" armature; lines end without the advance arrow", kArrowFile);
        return;
    }
    arrow->animation().playByIndex(0);
    arrow->animation().setEventCallback({});
    // Counted from the window's right edge: a window 640 wide puts the arrow at x 590.
    arrow->setPosition(textBoxImage_->contentSize().width - 50, 45);
    arrow->setOpacity(0);
    arrow_ = textBoxImage_->addChild(std::move(arrow), kArrowZ, Common::kArrowTag);
}

bool TextBox::isUp() const {
    engine::Node* root = root_.get();
    // A stage taken off this screen counts as down even while root_ still finds its node.
    return root != nullptr && root->parent() == &screen_;
}

engine::ui::Widget* TextBox::root() const {
    // root_ is set from a Widget in create() and nowhere else, which makes the static cast valid.
    return isUp() ? static_cast<engine::ui::Widget*>(root_.get()) : nullptr;
}
engine::Node* TextBox::textBoxImage() const {
    return isUp() ? textBoxImage_ : nullptr;
}
engine::Node* TextBox::nameBoxImage() const {
    return isUp() ? nameBoxImage_ : nullptr;
}
engine::Node* TextBox::textArea() const {
    return isUp() ? textArea_ : nullptr;
}
engine::Armature* TextBox::advanceArrow() const {
    return isUp() ? arrow_ : nullptr;
}

engine::Size TextBox::stageSize() const {
    if (engine::Node* root = this->root()) {
        return root->contentSize();
    }
    return screen_.game().engine().director().windowSize();
}

void TextBox::setArrowShown(bool shown) {
    if (engine::Armature* arrow = advanceArrow()) {
        arrow->setOpacity(shown ? 255 : 0);
    }
}

void TextBox::showInset(const std::string& movement, bool reuse) {
    if (!isUp()) {
        return;
    }
    // Done before the armature is looked up, so the text narrows even when no inset can be made.
    nameBoxImage_->setPosition(kNameXWithInset, nameBoxImage_->position().y);
    textArea_->setContentSize(kTextSizeWithInset);
    if (reuse) {
        // With none in the window to replay, control falls through and a new one is built.
        if (engine::Armature* shown = inset()) {
            shown->animation().play(movement);
            return;
        }
    }
    engine::Engine& engine = screen_.game().engine();
    engine.armatures().addFile(kInsetFile);
    std::unique_ptr<engine::Armature> made = engine.armatures().create("Wipe00");
    if (!made) {
        engine::log::print("{}: no \"Wipe00\" armature; the inset \"{}\" is left out", kInsetFile, movement);
        return;
    }
    made->animation().play(movement, 1, engine::MovementLoop::Once);
    made->setAnchor({0.5f, 0.0f});
    made->setPosition(100, 14);
    textBoxImage_->addChild(std::move(made), kInsetZ, kInsetTag);
}

void TextBox::removeInset() {
    if (!isUp()) {
        return;
    }
    textBoxImage_->removeChildByTag(kInsetTag);
    nameBoxImage_->setPosition(kNameX, nameBoxImage_->position().y);
    textArea_->setContentSize(kTextSize);
}

// Looked up by tag at each call, so no stored pointer has to be cleared when the inset goes.
engine::Armature* TextBox::inset() const {
    engine::Node* window = textBoxImage();
    return window != nullptr ? dynamic_cast<engine::Armature*>(window->childByTag(kInsetTag)) : nullptr;
}

void TextBox::hideName() {
    if (engine::Node* plate = nameBoxImage()) {
        plate->removeAllChildren();
        plate->setVisible(false);
    }
}

void TextBox::showName(const std::string& name) {
    engine::Node* plate = nameBoxImage();
    if (plate == nullptr) {
        return;
    }
    // Drops the previous label, or names would pile up on the plate.
    plate->removeAllChildren();
    plate->setVisible(true);
    auto label = screen_.createWithFont(name, story_text::kStoryFont, kNameSize);
    label->setAnchor({0.0f, 0.5f});
    label->setPosition(22, plate->contentSize().height / 2);
    label->setColor(text_colour::kStoryInk);
    plate->addChild(std::move(label));
}

}  // namespace glowup
