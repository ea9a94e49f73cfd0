#include "game/dialogs/setting_dialog.h"

#include "dialog_game.h"
#include "engine/core/value.h"
#include "engine/store/settings_store.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/modal_dialog.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using dialogtest::DialogTest;
using glowup::SettingDialog;
namespace scene_id = glowup::scene_id;

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=jp.glowup.heroine";

struct SettingTest : DialogTest {
    // The settings dialog on the home screen, popped in and settled.
    glowup::Common& openSettings(int sceneId = scene_id::kHome) {
        glowup::Common& screen = open(sceneId);
        screen.createSettingDialog();
        game.harness().advance(0.7);
        game.audio().clear();
        return screen;
    }
    float knobX(const char* knob) { return game.harness().find(knob)->position().x; }
    std::string bannerLook(glowup::Common& screen) {
        engine::Node* banner = screen.settingDialog().dialog()->findByTag(SettingDialog::kBannerTag);
        engine::Value out;
        banner->describe(out);
        return out["normal"].asString();
    }
};

TEST_F(SettingTest, MusicOffThenOnPlaysTheSameMusicAgain) {
    services().sounds().playBgm(3, true);
    glowup::Common& screen = openSettings();
    const float knob = knobX("imgSetBgm");
    EXPECT_FALSE(button("btnBgmOn")->isEnabled());

    press("btnBgmOff");
    EXPECT_FALSE(game.audio().isMusicPlaying());
    EXPECT_EQ(game.store().getInt("before_bgm_id", 0), 3);
    EXPECT_FALSE(game.store().getBool("bgm_on", true));
    EXPECT_FLOAT_EQ(knobX("imgSetBgm"), knob + 93);
    EXPECT_FALSE(button("btnBgmOff")->isEnabled());
    EXPECT_TRUE(button("btnBgmOn")->isEnabled());

    press("btnBgmOn");
    ASSERT_TRUE(game.audio().isMusicPlaying());
    EXPECT_NE(game.audio().musicPath().find("bgm_home.ogg"), std::string::npos);
    EXPECT_TRUE(game.audio().eventsOf(engine::AudioEvent::Kind::PlayMusic).back().loop);
    EXPECT_TRUE(game.store().getBool("bgm_on", false));
    EXPECT_FLOAT_EQ(knobX("imgSetBgm"), knob);
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav", "se_button.wav"}));
    EXPECT_NE(screen.settingDialog().dialog(), nullptr);
}

struct EffectsCase {
    const char* name;
    bool onAtOpening;
    const char* pressed;
    bool clicks;
    bool onAfter;
};

class EffectsSwitch : public SettingTest, public ::testing::WithParamInterface<EffectsCase> {};

TEST_P(EffectsSwitch, ClicksWhileEffectsAreOnAndTheKnobFollows) {
    const EffectsCase& c = GetParam();
    // Where the knob sits in the layout (the switch on).
    open(scene_id::kHome).createSettingDialog();
    const float onX = knobX("imgSetSe");

    game.store().setBool("se_on", c.onAtOpening);
    openSettings();
    EXPECT_FLOAT_EQ(knobX("imgSetSe"), c.onAtOpening ? onX : onX + 93);
    EXPECT_EQ(button("btnSeOn")->isEnabled(), !c.onAtOpening);
    EXPECT_EQ(button("btnSeOff")->isEnabled(), c.onAtOpening);

    press(c.pressed);
    EXPECT_EQ(!effects().empty(), c.clicks);
    EXPECT_EQ(game.store().getBool("se_on", !c.onAfter), c.onAfter);
    EXPECT_FLOAT_EQ(knobX("imgSetSe"), c.onAfter ? onX : onX + 93);
    EXPECT_EQ(button("btnSeOn")->isEnabled(), !c.onAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Switch, EffectsSwitch,
    ::testing::Values(EffectsCase{"SwitchingOffStillClicks", true, "btnSeOff", true, false},
                      EffectsCase{"SwitchingOnIsSilent", false, "btnSeOn", false, true},
                      // The button of the state in force takes no touch.
                      EffectsCase{"OnWhileOnDoesNothing", true, "btnSeOn", false, true}),
    [](const ::testing::TestParamInfo<EffectsCase>& param) { return std::string(param.param.name); });

TEST_F(SettingTest, RetryWakesUpOnAnEndingRouteOnly) {
    struct Case {
        int chapter;
        bool opens;
    };
    for (const Case c : {Case{10, false}, Case{11, true}, Case{12, true}}) {
        game.store().setInt("current_story_no", c.chapter);
        openSettings();
        engine::ui::Button* retry = button("btnRetry");
        ASSERT_NE(retry, nullptr);
        EXPECT_EQ(retry->isEnabled(), c.opens) << "chapter " << c.chapter;
        EXPECT_EQ(retry->color() == SettingDialog::kDisabledTint, !c.opens) << "chapter " << c.chapter;
        press("btnRetry");
        // From the settings, the retry dialog opens without its heading.
        engine::Node* asked = game.harness().find("dialogRetry");
        EXPECT_EQ(asked != nullptr, c.opens) << "chapter " << c.chapter;
        if (asked != nullptr) {
            EXPECT_FALSE(asked->findByName("imgText")->isVisible()) << "chapter " << c.chapter;
            asked->removeFromParent();
        }
        EXPECT_EQ(!effects().empty(), c.opens) << "chapter " << c.chapter;
    }
}

TEST_F(SettingTest, TheBannerChangesEveryTenSecondsAndStopsWithTheDialog) {
    glowup::Common& screen = openSettings();
    const SettingDialog& dialog = screen.settingDialog();
    int shown = dialog.bannerNumber();
    ASSERT_GE(shown, 1);
    ASSERT_LE(shown, 6);
    EXPECT_EQ(bannerLook(screen), SettingDialog::bannerFrame(shown));
    game.harness().advance(9.0);  // 9.7 s after opening
    EXPECT_EQ(dialog.bannerNumber(), shown);
    for (int change = 0; change < 4; ++change) {
        game.harness().advance(10.0);
        EXPECT_NE(dialog.bannerNumber(), shown) << "change " << change;
        shown = dialog.bannerNumber();
        EXPECT_EQ(bannerLook(screen), SettingDialog::bannerFrame(shown));
    }
    press("btnClose");
    game.harness().advance(0.2);
    EXPECT_EQ(dialog.dialog(), nullptr);
    EXPECT_TRUE(screen.isScheduled(SettingDialog::kBannerTimer));
    game.harness().advance(10.0);
    EXPECT_FALSE(screen.isScheduled(SettingDialog::kBannerTimer));
}

TEST_F(SettingTest, TheBannerOpensItsAppWhenTouched) {
    glowup::Common& screen = openSettings();
    const int shown = screen.settingDialog().bannerNumber();
    const std::string url = screen.settings()["app"]["ad"][std::size_t(shown - 1)][std::size_t{1}].asString();
    ASSERT_FALSE(url.empty());
    const engine::Rect box =
        screen.settingDialog().dialog()->findByTag(SettingDialog::kBannerTag)->worldBoundingBox();
    const engine::Vec2 middle{box.midX(), box.midY()};
    game.harness().touchDown(middle);
    EXPECT_EQ(hostCalls("showOpenUrl"), (std::vector<std::string>{url}));
    EXPECT_EQ(hostCalls("trackEvent"), (std::vector<std::string>{"ショップ | 自社広告 | " + url}));
    game.harness().touchUp(middle);
    EXPECT_EQ(hostCalls("showOpenUrl").size(), 1u);
}

struct ShareCase {
    const char* button;
    int target;
    const char* action;
};

class ShareButtons : public SettingTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareButtons, ShareTheGameWithItsStorePage) {
    const ShareCase& c = GetParam();
    glowup::Common& screen = openSettings();
    const std::string text = screen.settingDialog().shareText();
    EXPECT_EQ(text,
              screen.settings()["share_normal"].asString() + "\n▼無料ダウンロードはこちら\n" + kStorePage);
    press(c.button);
    EXPECT_EQ(hostCalls("showShareDialog"),
              (std::vector<std::string>{text + " | " + std::to_string(c.target) + " | share/shareimg.jpg"}));
    EXPECT_EQ(hostCalls("trackEvent"),
              (std::vector<std::string>{std::string("シェア | ") + c.action + " | share/shareimg.jpg"}));
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav"}));
}

INSTANTIATE_TEST_SUITE_P(Targets, ShareButtons,
                         ::testing::Values(ShareCase{"btnLine", 2, "LINE"},
                                           ShareCase{"btnTwitter", 0, "TWITTER"},
                                           ShareCase{"btnFacebook", 1, "FACEBOOK"}),
                         [](const ::testing::TestParamInfo<ShareCase>& param) {
                             return std::string(param.param.button);
                         });

TEST_F(SettingTest, TheReviewButtonOpensTheStorePageAndTheDialogStays) {
    glowup::Common& screen = openSettings();
    press("btnReview");
    EXPECT_EQ(hostCalls("showOpenUrl"), (std::vector<std::string>{kStorePage}));
    EXPECT_TRUE(game.store().getBool("is_review", false));
    game.harness().advance(0.5);
    EXPECT_NE(screen.settingDialog().dialog(), nullptr);
}

TEST_F(SettingTest, TheCreditWindowClosesAtATapAndLeavesTheSettingsOpen) {
    glowup::Common& screen = openSettings(scene_id::kOuting);
    press("btnCredit");
    engine::Node* credit = screen.flags().modalDialogNode.get();
    ASSERT_NE(credit, nullptr);
    EXPECT_TRUE(screen.flags().modalDialog);
    EXPECT_EQ(credit->zOrder(), glowup::dialog_layer::kModalZ);
    EXPECT_EQ(credit->findByName("imgCredit") != nullptr, true);
    game.harness().advance(0.4);
    game.harness().tap({320, 1000});
    ASSERT_NE(screen.flags().modalDialogNode.get(), nullptr);  // taps count after 0.5 s
    game.harness().advance(0.2);
    game.harness().tap({320, 1000});
    EXPECT_EQ(screen.flags().modalDialogNode.get(), nullptr);
    EXPECT_NE(screen.settingDialog().dialog(), nullptr);
}

TEST_F(SettingTest, CloseClicksFadesAndGivesTapsBackAfterHalfASecond) {
    glowup::Common& screen = openSettings();
    screen.removeTouchEvent();  // as the header's settings button does
    engine::Node* dialog = screen.settingDialog().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->zOrder(), glowup::dialog_layer::kLargeZ);
    press("btnClose");
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_close.wav"}));
    game.harness().advance(0.15);
    EXPECT_EQ(screen.settingDialog().dialog(), nullptr);
    EXPECT_FALSE(screen.hasTouchEvent());
    game.harness().advance(0.4);
    EXPECT_TRUE(screen.hasTouchEvent());
}

}  // namespace
