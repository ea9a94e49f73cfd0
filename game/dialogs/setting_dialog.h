#pragma once

#include "engine/core/geometry.h"

#include <cstddef>
#include <string>

namespace engine {
class Node;
}

namespace glowup {

class Common;

// The settings dialog of the header's settings button: the music and effect
// switches, sharing on LINE, Twitter and Facebook, the store review, the
// credit window, a new play-through once the story has reached an ending,
// and a banner of the maker's other apps that changes every 10 s while the
// dialog is open. The caller has already switched the screen's tap input
// off; closing gives it back after 0.5 s. Main thread only.
class SettingDialog {
public:
    static constexpr const char* kLayout = "panels/dialogSetting.json";
    static constexpr const char* kShareImage = "share/shareimg.jpg";
    // The host's share sheets take at most this many bytes of text.
    static constexpr std::size_t kShareTextLimit = 499;
    // How far a switch's knob travels between on (left) and off (right).
    static constexpr float kSliderStep = 93;
    // The retry button wakes up once the chapter is past the tenth, on an
    // ending route.
    static constexpr int kLastChapterWithoutRetry = 10;
    static constexpr engine::Color3 kDisabledTint{128, 128, 128};
    static constexpr float kTapDelayAfterClose = 0.5f;

    static constexpr int kBannerCount = 6;
    static constexpr int kBannerTag = 90;
    static constexpr int kBannerZ = 2;
    static constexpr engine::Vec2 kBannerPosition{363, 211};
    static constexpr float kBannerSeconds = 10;
    static constexpr const char* kBannerTimer = "changeAppliAd";

    explicit SettingDialog(Common& screen) : screen_(screen) {}
    SettingDialog(const SettingDialog&) = delete;
    SettingDialog& operator=(const SettingDialog&) = delete;

    // `createSettingDialog`: builds the dialog, adds it at z-order 15 with
    // tag 49 and pops it in over 0.2 s a step.
    void create();
    // `changeAppliAd`: the banner timer. Moves to another banner; once the
    // dialog is gone it unschedules itself instead.
    void changeAppliAd(float dt);

    // The banner on show (1..6; 0 before the first dialog).
    int bannerNumber() const { return banner_; }
    // The sprite frame of banner `number` ("button_appli01.png").
    static std::string bannerFrame(int number);
    // The share text of the settings dialog: "share_ed_android" with the
    // game's share line and its store page, cut to 499 bytes.
    std::string shareText() const;
    // The open settings dialog (the screen's child with tag 49), or null.
    engine::Node* dialog() const;

private:
    void attachSwitches(engine::Node& window);
    void attachLinks(engine::Node& window);
    void attachBanner(engine::Node& window);
    void openBannerApp();
    int drawBanner() const;

    Common& screen_;
    int banner_ = 0;
};

}  // namespace glowup
