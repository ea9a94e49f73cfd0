/*
 * Builds the settings dialog from its layout, connects its buttons and keeps its banner changing.
 * create() loads the layout into a tree it owns, lets the attach methods find their controls by
 * name, and then hands the tree to the screen and shows it. Lasting state, such as the switches
 * and the review mark, lives in the settings store; besides its screen, the object remembers just
 * the banner number, which the touch callback and the timer share. The close handler, the banner
 * callback and the timer capture this object, so it must outlive them.
 */
#include "game/dialogs/setting_dialog.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/dialogs/data_format.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/share_button.h"
#include "game/dialogs/store_links.h"
#include "game/platform/host.h"
#include "game/scenes/common.h"

#include <fmt/format.h>

namespace glowup {
namespace {

// The settings-store switch behind a pair of buttons and its knob.
struct Switch {
    engine::ui::Button* on = nullptr;
    engine::ui::Button* off = nullptr;
    engine::Node* knob = nullptr;

    // Disabling the button of the current state makes presses alternate between on and off. The
    // relative knob moves depend on that: two presses of the same button in a row would shift the
    // knob twice.
    void show(bool isOn) const {
        if (on != nullptr) {
            on->setEnabled(!isOn);
        }
        if (off != nullptr) {
            off->setEnabled(isOn);
        }
    }
    // Moves relative to where the knob is now, so it must run once per change of state. On to off
    // adds 93 to x, and off to on takes 93 away again.
    void moveKnob(float by) const {
        if (knob != nullptr) {
            knob->setPosition(knob->position().x + by, knob->position().y);
        }
    }
};

// A key that is missing or not a string gives one log line and an empty string, so callers go on
// without it.
std::string stringSetting(const engine::Value& settings, const char* key, const char* expected) {
    const engine::Value& value = settings[key];
    if (!value.isString()) {
        engine::log::print("settings.plist: key \"{}\": expected {}; it is left out", key, expected);
        return {};
    }
    return value.asString();
}

}  // namespace

std::string SettingDialog::bannerFrame(int number) {
    return fmt::format("button_appli{:02d}.png", number);
}

engine::Node* SettingDialog::dialog() const {
    return screen_.childByTag(dialog_layer::kSettingTag);
}

std::string SettingDialog::shareText() const {
    const engine::Value& settings = screen_.settings();
    const std::string line = stringSetting(settings, "share_normal", "the game's share text");
    const std::string format =
        stringSetting(settings, "share_ed_android", "a share text format taking two texts (%s, %s)");
    const std::string link = store_links::appDetailsUrl(settings);
    std::optional<std::string> text =
        data_format::format("settings.plist: key \"share_ed_android\"", format,
                            {data_format::Arg::text(line), data_format::Arg::text(link)});
    // Reached when the format could not be filled in. The link is empty when the package name was
    // refused, and then the line stands alone without a trailing line break.
    if (!text) {
        // Still worth sharing: the game's line and where to get it.
        text = link.empty() ? line : line + "\n" + link;
    }
    // The cut comes last so that the limit holds for the formatted text and for the fallback
    // alike.
    return data_format::truncateUtf8(*text, kShareTextLimit);
}

void SettingDialog::create() {
    DialogFrame& frame = screen_.dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kLayout);
    engine::Node& window = frame.window(*root);

    const std::string text = shareText();
    attachShareButton(screen_, frame.button(window, "btnLine"), Host::kLine, text, kShareImage);
    attachShareButton(screen_, frame.button(window, "btnTwitter"), Host::kTwitter, text, kShareImage);
    attachShareButton(screen_, frame.button(window, "btnFacebook"), Host::kFacebook, text, kShareImage);
    attachSwitches(window);
    attachLinks(window);
    attachBanner(window);

    // The plain pointer is taken before root is moved into the screen, because root is null after
    // the move while the close handler and showDialog still need the widget.
    engine::ui::Widget* added = root.get();
    DialogFrame::onEnded(frame.button(window, "btnClose"), [this, added] {
        screen_.game().sounds().playSE(sound_id::kClose);
        screen_.hideDialog(*added);
        screen_.addTouchEvent(kTapDelayAfterClose);
    });

    screen_.positionFillDefference(*root);
    screen_.addChild(std::move(root), dialog_layer::kLargeZ, dialog_layer::kSettingTag);
    screen_.showDialog(*added, 0.2);
}

void SettingDialog::attachSwitches(engine::Node& window) {
    DialogFrame& frame = screen_.dialogFrame();
    engine::SettingsStore& store = screen_.store();
    Sounds& sounds = screen_.game().sounds();

    const Switch music{frame.button(window, "btnBgmOn"), frame.button(window, "btnBgmOff"),
                       engine::ui::find<engine::Node>(&window, "imgSetBgm")};
    const Switch effects{frame.button(window, "btnSeOn"), frame.button(window, "btnSeOff"),
                         engine::ui::find<engine::Node>(&window, "imgSetSe")};
    // The button of the current state cannot be pressed and the knob sits on
    // that state (off is to the right).
    for (const auto& [which, key] : {std::pair{&music, keys::kBgmOn}, std::pair{&effects, keys::kSeOn}}) {
        // A store without the key counts as on, so both switches start on for a new player.
        const bool isOn = store.getBool(key, true);
        which->show(isOn);
        // The layout's knob position is taken as the on side, so just the off state needs a shift
        // when the dialog opens.
        if (!isOn) {
            which->moveKnob(kSliderStep);
        }
    }

    // The Switch is captured by value because the local one ends with this method; the copy still
    // points at the same widgets. The store and the sounds are captured by reference and must
    // outlive the buttons.
    DialogFrame::onEnded(music.on, [music, &store, &sounds] {
        sounds.playSE(sound_id::kButton);
        store.setBool(keys::kBgmOn, true);
        store.flush();
        // Resumes the track whose id the off handler saved, or id 0 when none was ever saved.
        sounds.playBgm(store.getInt(keys::kBeforeBgmId, 0), true);
        music.show(true);
        music.moveKnob(-kSliderStep);
    });
    DialogFrame::onEnded(music.off, [music, &store, &sounds] {
        sounds.playSE(sound_id::kButton);
        // Notes the track now playing before the music stops, so that switching on again can bring
        // the same one back.
        store.setInt(keys::kBeforeBgmId, store.getInt(keys::kPlayBgmId, 0));
        sounds.stopBgm();
        store.setBool(keys::kBgmOn, false);
        store.flush();
        music.show(false);
        music.moveKnob(kSliderStep);
    });
    // Effects: the click of switching on is silent (they are still off when
    // it plays), the click of switching off is heard (still on).
    DialogFrame::onEnded(effects.on, [effects, &store, &sounds] {
        sounds.playSE(sound_id::kButton);
        effects.show(true);
        store.setBool(keys::kSeOn, true);
        store.flush();
        effects.moveKnob(-kSliderStep);
    });
    DialogFrame::onEnded(effects.off, [effects, &store, &sounds] {
        sounds.playSE(sound_id::kButton);
        effects.show(false);
        store.setBool(keys::kSeOn, false);
        store.flush();
        effects.moveKnob(kSliderStep);
    });
}

void SettingDialog::attachLinks(engine::Node& window) {
    DialogFrame& frame = screen_.dialogFrame();
    // These handlers capture the screen rather than the dialog object, as they need nothing else
    // from it.
    Common* screen = &screen_;

    DialogFrame::onEnded(frame.button(window, "btnReview"), [screen] {
        screen->game().sounds().playSE(sound_id::kButton);
        const std::string url = store_links::appDetailsUrl(screen->settings());
        // appDetailsUrl has already logged the reason for an empty address. Returning here also
        // keeps the review mark unset when no page was opened.
        if (url.empty()) {
            return;
        }
        screen->game().host().showOpenUrl(url);
        screen->store().setBool(keys::kIsReview, true);
        screen->store().flush();
    });
    DialogFrame::onEnded(frame.button(window, "btnCredit"), [screen] {
        screen->game().sounds().playSE(sound_id::kButton);
        screen->createCreditDialog();
    });

    engine::ui::Button* retry = frame.button(window, "btnRetry");
    if (retry == nullptr) {
        return;
    }
    // With no stored chapter the default 1 keeps retry off. Chapter 10 still disables the button,
    // and chapter 11 is the first to get a handler.
    if (screen_.store().getInt(keys::kCurrentStoryNo, 1) <= kLastChapterWithoutRetry) {
        retry->setEnabled(false);
        retry->setColor(kDisabledTint);
        return;
    }
    DialogFrame::onEnded(retry, [screen] {
        screen->game().sounds().playSE(sound_id::kButton);
        screen->createRetryDialog(true);
    });
}

// The remainder by 6 runs from 0 to 5, and adding 1 gives the banner numbers 1 to 6.
int SettingDialog::drawBanner() const {
    return static_cast<int>(screen_.game().engine().random().next() % kBannerCount) + 1;
}

void SettingDialog::attachBanner(engine::Node& window) {
    banner_ = drawBanner();
    const std::string look = bannerFrame(banner_);
    auto banner = std::make_unique<engine::ui::Button>(screen_.game().engine().spriteFrames(), look, look);
    banner->setAnchor({0.5f, 0.5f});
    banner->setPosition(kBannerPosition);
    // The banner answers as soon as a finger lands on it.
    banner->setTouchCallback([this](engine::ui::Widget&, engine::ui::TouchEvent event) {
        if (event == engine::ui::TouchEvent::Began) {
            openBannerApp();
        }
    });
    window.addChild(std::move(banner), kBannerZ, kBannerTag);
    // The timer belongs to the screen, not to the window, so it can outlast the dialog;
    // changeAppliAd stops it at the first tick that finds no dialog.
    screen_.schedule(
        kBannerTimer, [this](float dt) { changeAppliAd(dt); }, kBannerSeconds, kBannerSeconds);
}

void SettingDialog::openBannerApp() {
    const engine::Value& apps = screen_.settings()["app"]["ad"];
    const std::string where = fmt::format("key \"app\" / \"ad\" / {} / 1", banner_ - 1);
    // Banner numbers start at 1 and the array at 0, so banner 3 reads element 1 of apps[2].
    const engine::Value& address = apps[static_cast<std::size_t>(banner_ - 1)][std::size_t{1}];
    // The list must cover all six banners: with five entries even banner 1 opens nothing.
    if (!apps.isVector() || apps.size() < static_cast<std::size_t>(kBannerCount) || !address.isString()) {
        engine::log::print(
            "settings.plist: {}: expected {} advertised apps, each an array whose element 1 is the address "
            "to "
            "open; the banner opens nothing",
            where, kBannerCount);
        return;
    }
    const std::string url = address.asString();
    // A refused address is logged by isOpenableUrl itself, using the key path in where.
    if (!store_links::isOpenableUrl(url, where)) {
        return;
    }
    Host& host = screen_.game().host();
    host.showOpenUrl(url);
    host.trackEvent("ショップ", "自社広告", url);
}

void SettingDialog::changeAppliAd(float) {
    const int previous = banner_;
    // Draws again until the number differs, so a tick always shows a change. This loop needs at
    // least two banners: with kBannerCount at 1 it would never end.
    do {
        banner_ = drawBanner();
    } while (banner_ == previous);
    // The dialog is looked up by tag on each tick instead of being kept as a pointer, which could
    // dangle once the dialog is removed.
    engine::Node* open = dialog();
    if (open == nullptr) {
        screen_.unschedule(kBannerTimer);
        return;
    }
    engine::Node* window = open->findByName(DialogFrame::kWindowName);
    // A missing window, a missing child and a child that is not a button all end as null here, so
    // the one check below covers them.
    auto* banner =
        dynamic_cast<engine::ui::Button*>(window != nullptr ? window->childByTag(kBannerTag) : nullptr);
    if (banner == nullptr) {
        engine::log::print("{}: the banner (tag {}) is gone; it is not changed", kLayout, kBannerTag);
        return;
    }
    const std::string look = bannerFrame(banner_);
    banner->loadTextures(look, look, {});
}

}  // namespace glowup
