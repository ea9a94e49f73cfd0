#pragma once

namespace engine {
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;
class ExpDrain;
struct HudHooks;

// The bar at the bottom of the main screens ("panels/tabbar.json"): home,
// outing, coin shop and gallery. The button of the screen on show is dimmed
// and disabled; the gallery button wears the "new" badge while an unlocked
// illustration is unseen. During the tutorial each button works only at the
// step that points at it (shop 2, home 5, outing 9; the gallery not at all)
// and a refused press does nothing, not even a sound. In the outing the
// shop, home and gallery buttons ask first (HudHooks::askGoHome).
//
// At home the outing button sends the heroine (Common::storyHeroine, tag
// 50) to the middle of the room, then spends a heart (HudHooks::lifeAnimation).
//
// The bar is a child of the screen (z order 10, tag 70) and lives as long
// as the screen and this object. Main thread only.
class TabBar {
public:
    static constexpr const char* kLayout = "panels/tabbar.json";
    static constexpr int kZOrder = 10;
    // The heroine's walk to the middle before an outing.
    static constexpr double kWalkOutSeconds = 0.8;

    TabBar(Common& screen, const ExpDrain& drain, HudHooks& hooks);

    // Builds the bar and adds it to the screen (once; a second call is
    // logged and ignored), then the hearts (HudHooks::lifeState).
    void createTabBar();
    void showTabBar();
    void hideTabBar();
    // Shows the gallery's "new" badge when an unlocked illustration is unseen
    // (Common::isGalleryBatch); used again after taps that may unlock one.
    void updateGalleryBadge();

    engine::ui::Widget* root() const { return root_; }
    engine::ui::Button* homeButton() const { return home_; }
    engine::ui::Button* outingButton() const { return outing_; }
    engine::ui::Button* shopButton() const { return shop_; }
    engine::ui::Button* galleryButton() const { return gallery_; }

private:
    void dimCurrentScreensButton();
    void attachButtons();
    // While the experience drain runs or the heroine leaves for an outing.
    bool buttonsLocked() const;
    // The tutorial is over and no replay runs, or the tutorial stands at
    // `step` (0: no step lets the button work).
    bool allowed(int step) const;

    void pressShop();
    void pressHome();
    void pressGallery();
    void pressOuting();
    void walkHeroineOut();
    void lifeAnimation();
    void askGoHome(int target);

    Common& screen_;
    const ExpDrain& drain_;
    HudHooks& hooks_;

    engine::ui::Widget* root_ = nullptr;
    engine::ui::Button* home_ = nullptr;
    engine::ui::Button* outing_ = nullptr;
    engine::ui::Button* shop_ = nullptr;
    engine::ui::Button* gallery_ = nullptr;
};

}  // namespace glowup
