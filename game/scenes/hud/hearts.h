#pragma once

#include <memory>
#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace glowup {

class Common;
struct HudHooks;

// The heroine's hearts on one screen: at most five, one spent per outing,
// one back every 60 s while the game runs (time away is credited at launch
// and on return to the foreground, game/app/hearts.h).
//
// - The countdown (startLifeCountDown / lifeCountDown) is a timer on the
//   screen: it keeps "life_count" and "life_countdown_sec" up to date on every
//   screen and stops itself when the fifth heart is back.
// - The tab bar's heart frame (lifeState: "life_waku2.png", tag 1115 in the
//   tab bar) shows the hearts there are and, in its label (tag 1115), the time
//   until all are back; it is shown only at home and only while hearts are
//   missing. A screen without a tab bar has no display, the countdown still
//   runs.
// - lifeAnimation spends a heart over the heroine's head and closes the iris
//   into the outing (outingAnimation); lifeCureAnimation shows a full refill.
//
// One per screen, owned by it and living as long as it; the timer and every
// node made here belong to the screen, so they end with it. Main thread only.
class Hearts {
public:
    static constexpr int kMaximum = 5;
    static constexpr const char* kCountDownTimer = "lifeCountDown";
    // The tab bar's frame and its label share the HUD label tag.
    static constexpr int kFrameTag = 1115;
    static constexpr int kLabelTag = 1115;
    static constexpr int kFrameZ = 5;
    static constexpr int kHeartZ = 5;
    static constexpr int kSlotZ = 3;
    // The frames over the heroine sit with the speech balloons.
    static constexpr int kHeroineFrameZ = 1136;
    static constexpr int kIrisZ = 100;
    static constexpr const char* kIrisName = "outingIris";
    static constexpr const char* kSpendFrameName = "lifeSpend";
    static constexpr const char* kCureFrameName = "lifeCure";
    static constexpr const char* kStateKey = "life_state";

    explicit Hearts(Common& screen);
    Hearts(const Hearts&) = delete;
    Hearts& operator=(const Hearts&) = delete;

    // Fills the tab bar's seams: lifeState at the end of createTabBar,
    // lifeAnimation when the heroine stands ready to leave.
    void wire(HudHooks& hooks);

    // With hearts missing, ticks lifeCountDown every 1.0 s (first after
    // 0.5 s) until they are all back. A negative stored countdown is only
    // reset to 0 and nothing ticks on this screen.
    void startLifeCountDown();
    // Stops the ticking (the refill item does, before lifeCureAnimation).
    void stopLifeCountDown();
    bool isCountingDown() const;
    // One tick: a heart back when its time is up, else one second less and
    // the text of the time until all are back.
    void lifeCountDown(float dt);
    static int getLifeSecond();

    // Builds the tab bar's heart frame; the tab bar must be on the screen.
    void lifeState();
    // Spends a heart over the heroine's head (none during a replay that set
    // replayEvolved), then outingAnimation.
    void lifeAnimation();
    // The iris closing on the room, then the outing through black.
    void outingAnimation();
    // All five hearts, at once in the store and shown filling up over the
    // heroine. The countdown is not touched.
    void lifeCureAnimation();

    // The tab bar's heart frame and its countdown label, or null.
    engine::Node* frame() const;
    engine::Label* countdownLabel() const;

private:
    int heartsNow() const;
    engine::Node* tabBar() const;
    void drawTabBarHearts(engine::Node& frame, int count) const;
    void addTabBarHeart(engine::Node& frame, int index) const;
    void showTimeToFull(int seconds);
    std::string timeToFullText(int seconds);
    // A "life_waku.png" frame with five empty slots and `full` hearts.
    std::unique_ptr<engine::Node> makeHeroineFrame(int full) const;

    Common& screen_;
    // A bad "life_state" is logged once per screen, not every second.
    bool stateFaultLogged_ = false;
};

}  // namespace glowup
