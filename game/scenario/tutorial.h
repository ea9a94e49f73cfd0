#pragma once

#include "engine/core/geometry.h"
#include "game/scenario/scene_flags.h"

namespace engine {
class Armature;
}

namespace glowup {

class Common;

// The tutorial's speech dialog ("panels/dialogText.json" with the texts of
// the configuration's "tutorial"), the pointer arrow, and what a background
// tap does at each tutorial step.
class Tutorial {
public:
    static constexpr int kCurrentStep = -999;
    static constexpr int kDialogZ = 25;
    static constexpr int kTextTag = 40;
    static constexpr int kTextSize = 29;
    static constexpr float kLineHeight = 78;
    static constexpr float kSystemFontLineHeight = 45;
    // The speech wraps this much narrower than its window (both sides together).
    static constexpr float kSideMargins = 50;

    explicit Tutorial(Common& screen) : screen_(screen) {}

    void createDialog(int step);
    void updateDialog();
    // Fades the speech out and removes it.
    void closeDialog();
    engine::Node* dialog() const { return dialog_.get(); }

    // A background tap during the tutorial at `step`.
    void tap(int step);

    void initArrow();
    void updateArrow(engine::Vec2 position);
    void removeArrow();
    engine::Armature* arrow() const;

private:
    // The speech text of `step`, or "" (logged) when the data has none.
    std::string textOf(int step) const;

    Common& screen_;
    NodeRef dialog_;
    NodeRef arrow_;
};

}  // namespace glowup
