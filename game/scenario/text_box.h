#pragma once

#include "engine/core/geometry.h"
#include "game/scenario/scene_flags.h"

#include <string>

namespace engine {
class Armature;
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

namespace glowup {

class Common;

// The story stage of one screen: the layout "panels/textbox.json" with its
// text window, name plate, the text area inside the window and the advance
// arrow, plus the speaker inset. Everything the story puts up (pictures,
// portraits, layers) hangs on the stage root, which dies with the stage.
// Main thread only.
class TextBox {
public:
    static constexpr const char* kLayoutFile = "panels/textbox.json";
    static constexpr int kStageZ = 100;
    static constexpr int kInsetTag = 30;
    static constexpr int kInsetZ = 30;
    static constexpr int kArrowZ = 10;
    // The name plate moves right and the text narrows while an inset shows.
    static constexpr float kNameX = 170;
    static constexpr float kNameXWithInset = 340;
    static constexpr engine::Size kTextSize{521, 154};
    static constexpr engine::Size kTextSizeWithInset{360, 154};
    // The prologue lifts the window over its own pictures.
    static constexpr float kPrologueLift = 150;

    explicit TextBox(Common& screen);

    // Builds the stage and adds it to the screen (tag 1110, z 100). An
    // existing stage is not removed: callers build one per scenario start.
    void create();

    // The stage built last is on the screen (not removed since).
    bool isUp() const;
    // Null unless isUp().
    engine::ui::Widget* root() const;
    engine::Node* textBoxImage() const;
    engine::Node* nameBoxImage() const;
    engine::Node* textArea() const;
    engine::Armature* advanceArrow() const;
    // The stage's size (the layout's design size); the screen's size when
    // the stage is not up.
    engine::Size stageSize() const;

    // Arrow opacity 255 (line fully shown) or 0 (typing).
    void setArrowShown(bool shown);

    // The speaker inset "Wipe00" playing movement `movement`: a new one in
    // the window, or the one already there replaying (`reuse`). Narrows the
    // text for it either way.
    void showInset(const std::string& movement, bool reuse);
    // Removes the inset and widens the text again.
    void removeInset();
    // The inset in the window, or null.
    engine::Armature* inset() const;

    // The name plate: hidden, or showing `name`.
    void hideName();
    void showName(const std::string& name);

private:
    engine::Node* required(engine::Node* parent, const char* name, engine::Size fallbackSize);

    Common& screen_;
    NodeRef root_;
    engine::Node* textBoxImage_ = nullptr;
    engine::Node* nameBoxImage_ = nullptr;
    engine::Node* textArea_ = nullptr;
    engine::Armature* arrow_ = nullptr;
};

}  // namespace glowup
