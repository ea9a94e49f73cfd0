#pragma once

namespace engine {
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;

// The two yes/no questions at the edges of an outing: setting out from a
// screen other than home (it spends a heart), and leaving the street by a
// tab (nothing is given back). Both use "panels/dialogYesNo.json" without its
// close button, at z-order 16 with tag 43, popped in over 0.2 s a step.
// One per screen; it holds nothing but the screen. Main thread only.
class LeaveDialogs {
public:
    static constexpr const char* kLayout = "panels/dialogYesNo.json";
    static constexpr int kTextSize = 28;
    // The question's bottom edge stands this far above the window's middle.
    static constexpr float kTextAboveMiddle = 70;
    static constexpr double kPopSeconds = 0.2;
    // Setting out goes through black slower than a tab switch.
    static constexpr double kOutingFadeSeconds = 0.5;
    static constexpr double kLeaveFadeSeconds = 0.2;

    explicit LeaveDialogs(Common& screen) : screen_(screen) {}

    // `createOutingConfirmDialog`: "Yes" spends one heart ("life_count",
    // flushed; never below 0) and opens the outing; "No" closes it. The tab
    // bar asks only with a heart left. Returns the dialog, owned by the screen.
    engine::ui::Widget* createOutingConfirm();
    // `createGoHomeDialog`: "Yes" leaves the outing for `targetSceneId` (home
    // 0, coin shop 6 or gallery 7) with the outing as the previous scene;
    // "No" closes it and the outing goes on. Returns the dialog.
    engine::ui::Widget* createGoHome(int targetSceneId);

private:
    // The question with `textKey` and a "No" that closes it; "Yes" is the
    // caller's.
    engine::ui::Widget* openQuestion(const char* textKey);

    Common& screen_;
};

}  // namespace glowup
