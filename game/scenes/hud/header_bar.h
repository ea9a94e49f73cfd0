#pragma once

namespace engine {
class Label;
class Node;
class ProgressBar;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;
class ExpDrain;
struct HudHooks;

// The bar at the top of the home, replay-home and outing screens
// ("panels/header.json"): the heroine's level as digit pictures, the
// experience heart that fills from the bottom as experience grows, and the
// settings, dress-up and help buttons; in the outing, the frame with the
// outing bar (passers-by left) and the coin balance instead of the buttons.
//
// The bar is a child of the screen (z order 10, named "header" by its
// layout) and lives as long as the screen and this object; the accessors
// are null before createHeaderBar. Main thread only.
class HeaderBar {
public:
    static constexpr const char* kLayout = "panels/header.json";
    static constexpr int kZOrder = 10;
    // Tag of the level number, its caption and the coin label.
    static constexpr int kHudLabelTag = 1115;
    // Passers-by in one outing.
    static constexpr int kOutingLength = 9;

    HeaderBar(Common& screen, const ExpDrain& drain, HudHooks& hooks);

    // Builds the bar and adds it to the screen (once; a second call is
    // logged and ignored).
    void createHeaderBar();
    void showHeaderBar();
    void hideHeaderBar();

    // The heart shows "exp" against the chapter's threshold (settings "exp"),
    // full after chapter 10.
    void updateExpGauge();
    // Redraws the level number: the chapter, or the replayed chapter during a
    // replay. Chapter 11 has no number, and this leaves it as it is.
    void updateExpLabel();
    // The coin balance, in the outing's frame.
    void updateCoin();
    // The outing bar: passers-by left in this outing.
    void updateLifeGauge();

    int outingCount() const { return outingCount_; }
    // 0..9 (clamped); the outing bar follows on the next updateLifeGauge.
    void setOutingCount(int count);

    // The experience heart's fill, percent, as updateExpGauge computes it.
    float expPercent() const;

    engine::ui::Widget* root() const { return root_; }
    engine::ui::Widget* statusPanel() const { return status_; }
    engine::ui::Widget* framePanel() const { return frame_; }
    engine::ui::Button* settingButton() const { return setting_; }
    engine::ui::Button* dressedButton() const { return dressed_; }
    engine::ui::Button* helpButton() const { return help_; }
    engine::ProgressBar* expHeart() const { return expHeart_; }
    engine::ProgressBar* outingBar() const { return outingBar_; }
    // The container of the digit pictures; null in chapter 11.
    engine::Node* levelNumber() const { return levelNumber_; }
    engine::Label* coinLabel() const { return coinLabel_; }

private:
    void buildExpHeart();
    void buildOutingFrame();
    void drawLevelNumber(int number);
    void attachButtons();
    // While the experience drain runs or the heroine leaves for an outing.
    bool buttonsLocked() const;

    Common& screen_;
    const ExpDrain& drain_;
    HudHooks& hooks_;
    int outingCount_ = 0;

    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* status_ = nullptr;
    engine::ui::Widget* frame_ = nullptr;
    engine::ui::Button* setting_ = nullptr;
    engine::ui::Button* dressed_ = nullptr;
    engine::ui::Button* help_ = nullptr;
    engine::ProgressBar* expHeart_ = nullptr;
    engine::ProgressBar* outingBar_ = nullptr;
    engine::Node* levelNumber_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
};

}  // namespace glowup
