#pragma once

#include "engine/ui/edit_box.h"
#include "game/dialogs/reward_keyword.h"

#include <optional>
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;

// The reward-keyword dialog the home screen's hidden spot opens: the player
// types a keyword; the right one gives 100 coins and one each of items 0, 1
// and 2, once ("get_reward_coin"); a wrong one opens the wrong-keyword dialog
// over it, from which the player may try again.
//
// It answers the dialog's edit box itself (the `editBox...` hooks of the
// screen), so it must outlive the dialog: the screen owns it. The confirm
// button cannot be pressed while the keyboard is up and for 1 s after it
// closes, so a tap meant for the keyboard's Done key cannot confirm a text
// that is not yet stored. Main thread only.
class RewardDialog final : public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "panels/dialogNameInput.json";
    static constexpr const char* kBoxName = "reward";
    static constexpr const char* kFieldFrame = "nyuryoku.png";
    static constexpr const char* kFieldFont = "fonts/a-otf60.fnt";
    static constexpr const char* kPlaceholder = "あいことば";
    static constexpr int kMaxLetters = 10;
    static constexpr int kCoins = 100;
    // Items 0 .. kRewardItems - 1 gain one each.
    static constexpr int kRewardItems = 3;
    static constexpr double kConfirmDelaySeconds = 1.0;
    static constexpr int kConfirmDelayActionTag = 0x5E41;

    explicit RewardDialog(Common& screen);

    // `createRewardDialog`: the dialog at z-order 16, tag 43, popped in over
    // 0.2 s a step, with an empty edit field. The keyword entered so far is
    // forgotten.
    void create();
    // `createNotRewardDialog`: the wrong-keyword dialog over `rewardDialog`
    // (which must still be on the screen). Yes closes it for another try;
    // No closes both.
    void createNotReward(engine::Node& rewardDialog);

    // The keyword as stored at the last Return ("" before).
    const std::string& enteredKeyword() const { return entered_; }
    // The keyword that redeems; loaded from its settings file on first use.
    const RewardKeyword& keyword();

    // The screen's edit-box hooks (`editBoxEditingDidBegin`, ...): they log
    // what the box holds; Return on the "reward" box keeps its first 10
    // letters as the entered keyword. Boxes of other names are left alone.
    void editingDidBegin(engine::ui::EditBox& box) override;
    void editingDidEnd(engine::ui::EditBox& box) override;
    void textChanged(engine::ui::EditBox& box, const std::string& text) override;
    void returned(engine::ui::EditBox& box) override;

private:
    void addField(engine::Node& window);
    void confirm(engine::Node& dialog);
    void redeem(engine::Node& dialog);

    Common& screen_;
    std::optional<RewardKeyword> keyword_;
    std::string entered_;
    // The "btnYes" of the open dialog; null when none is open.
    engine::ui::Button* confirm_ = nullptr;
};

}  // namespace glowup
