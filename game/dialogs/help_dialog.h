#pragma once

#include "game/scenario/scene_flags.h"

#include <memory>

namespace engine {
class Label;
class Node;
namespace ui {
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;

// The help dialog of the header's help button: a scrolling list of five
// questions whose answers open and close under them when tapped. Every
// opening starts with all rows closed. The caller has already switched the
// screen's tap input off; closing gives it back after 0.5 s. Main thread
// only.
//
// The list (a scroll view in the window) holds question r at tag r and its
// answer at tag r + 10. Toggling row k moves rows 0..k by the answer's height
// and grows (or shrinks) the list by as much, so the answer opens right under
// its question and the rows below stay where they are in the list.
class HelpDialog {
public:
    static constexpr const char* kLayout = "panels/dialogHelp.json";
    static constexpr const char* kAnswerFont = "fonts/help.fnt";
    static constexpr int kRows = 5;
    static constexpr int kAnswerTagOffset = 10;
    static constexpr int kRowZ = 5;
    static constexpr int kAnswerSize = 21;
    // Line heights in font units: the bitmap font's, and the other mode's.
    static constexpr float kBitmapLineHeight = 78;
    static constexpr float kSystemLineHeight = 27;
    static constexpr float kListHeight = 380;
    // The list is this much narrower than the window, the answers this much
    // narrower than the list.
    static constexpr float kListInset = 40;
    static constexpr float kAnswerInset = 80;
    static constexpr float kListTopGap = 140;
    static constexpr float kRowLeft = 45;
    static constexpr float kRowTop = 360;
    static constexpr float kRowPitch = 55;
    static constexpr float kAnswerLeft = 40;
    static constexpr float kAnswerBelowQuestion = 50;
    static constexpr float kAnswerGap = 20;
    static constexpr float kHitAreaPadding = 10;
    static constexpr const char* kHitAreaImage = "panels/white.png";
    static constexpr float kTapDelayAfterClose = 0.5f;

    explicit HelpDialog(Common& screen) : screen_(screen) {}
    HelpDialog(const HelpDialog&) = delete;
    HelpDialog& operator=(const HelpDialog&) = delete;

    // `createHelpDialog`: all rows closed, the dialog at z-order 16, tag 43,
    // popped in over 0.2 s a step.
    void create();
    // `updateHelpDialog`: lays the list out again after row `row` was
    // toggled in the store ("help_open_line%d").
    void update(int row);

    // The list of the open help dialog, or null.
    engine::ui::ScrollView* list() const;
    // The label of row `row`'s answer, made as the list shows it.
    std::unique_ptr<engine::Label> makeAnswer(int row);
    // The height an open answer takes in the list: the answer's drawn height
    // plus a gap of 20.
    float answerSpace(int row);

private:
    Common& screen_;
    NodeRef list_;
};

}  // namespace glowup
