#pragma once

#include "game/scenario/scene_flags.h"

namespace engine {
class Armature;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;

// The end of a play-through: the clear dialog the home screen shows once
// after an ending chapter, the retry question it leads to (also opened by the
// settings dialog), and the notice shown when the player declines. The clear
// dialog has no buttons: the screen's tap dispatcher closes it on the next
// tap (SceneFlags::clearDialog) and asks the screen for the retry question.
// One per screen. Main thread only.
class RetryDialogs {
public:
    static constexpr const char* kClearLayout = "panels/dialogClear.json";
    static constexpr const char* kRetryLayout = "panels/dialogRetry.json";
    static constexpr double kClearPopSeconds = 0.2;
    // The heart joins the sparkles a moment after the dialog opens.
    static constexpr double kHeartDelaySeconds = 0.8;
    static constexpr int kSparkleZ = 10;
    static constexpr int kHeartZ = 8;
    static constexpr int kHeroineZ = 15;
    static constexpr float kHeroineScale = 1.1f;
    // The heroine's feet stand this high in the clear dialog's window.
    static constexpr float kHeroineFeetY = 100;
    static constexpr const char* kHeroineMovement = "outing";
    static constexpr int kHeadSize = 33;
    static constexpr int kRetryFootSize = 20;
    static constexpr int kNoRetryFootSize = 23;
    // Text places, above the window's middle: the head's centre, the foot's
    // bottom edge.
    static constexpr float kRetryHeadRaise = 80;
    static constexpr float kRetryFootRaise = 20;
    static constexpr float kNoRetryHeadRaise = 50;
    static constexpr float kNoRetryFootRaise = -10;
    // The notice ignores taps this long, so the "No" that opened it does not
    // also close it.
    static constexpr float kNoticeTapDelay = 0.5f;

    explicit RetryDialogs(Common& screen) : screen_(screen) {}

    // `createClearDialog`: marks the dialog as shown ("show_clear_dialog"
    // false, flushed) before anything is built, so it never opens twice;
    // then the window with sparkles, a heart 0.8 s later and the heroine in
    // the current costume, at z-order 15, popped in over 0.2 s a step. The
    // first tap anywhere closes it, even while it is still popping in.
    engine::ui::Widget* createClear();
    // `createRetryDialog`: "Yes" starts a new play-through; "No" closes it at
    // once and, unless it was opened from the settings dialog (which also
    // hides its picture "imgText"), shows the no-retry notice. Shown at once
    // at z-order 15.
    engine::ui::Widget* createRetry(bool fromSettings);
    // `createNoRetryDialog`: the retry layout without buttons as the screen's
    // tap-to-close window (z-order 25, taps count after 0.5 s).
    engine::ui::Widget* createNoRetry();

    // The heroine of the clear dialog while it is up, else null.
    engine::Armature* dialogArmature() const;

private:
    void addHeroine(engine::Node& window);

    Common& screen_;
    NodeRef dialogArmature_;
};

}  // namespace glowup
