/*
 * Carries the game through launch, background and return. Launch makes the host, the Game and, if
 * needed, a fallback view, then normalises the stored state, sets up the screen and starts the
 * splash. Going to the background stores the time and schedules the hearts notification; coming
 * back credits hearts from that time and cancels the notification. Launch ends with the same
 * credit and cancel. Methods that use the store, the clock or the host go through game_, which
 * exists only after launch has begun.
 */
#include "game/app/game_app.h"

#include "engine/app/engine.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/calendar.h"
#include "game/app/game.h"
#include "game/app/game_data.h"
#include "game/app/game_manager.h"
#include "game/app/hearts.h"
#include "game/app/store_keys.h"
#include "game/platform/ad_config_settings.h"
#include "game/platform/host.h"
#include "game/platform/pinwheel.h"
#include "game/platform/recording_host.h"
#include "game/scenes/scene_router.h"

namespace glowup {

GameApp::GameApp(HostFactory makeHost) : makeHost_(std::move(makeHost)) {}

GameApp::~GameApp() = default;

std::int64_t GameApp::now() const {
    return game_->engine().clock().nowEpochSeconds();
}

bool GameApp::didFinishLaunching(engine::Engine& engine) {
    std::unique_ptr<Host> host = makeHost_ ? makeHost_(engine) : nullptr;
    // Covers both a missing factory and one that returned null, because Game dereferences its host
    // while it is being built.
    if (!host) {
        host = std::make_unique<RecordingHost>();
    }
    game_ = std::make_unique<Game>(engine, std::move(host));
    // Attached only now because the event object is a member of the Game made on the line above.
    game_->host().attach(game_->hostEvents());
    engine::Director& director = engine.director();

    // The view has to be in place before the window size is read below, since the banner position
    // and both scales are computed from it.
    if (director.view() == nullptr) {
        engine::log::print("launch: no view yet; making \"{}\"", kDefaultViewTitle);
        fallbackView_ = std::make_unique<engine::HeadlessBackend>(engine::Size{640, 1136}, kDefaultViewTitle);
        engine.attachRenderer(fallbackView_->renderer());
        director.setView(fallbackView_.get());
    }
    const engine::Size window = director.windowSize();
    // Before the first save: a damage found when the store opened is then
    // remembered in the fresh store until the player has been told.
    game_->storeNotices().noteLaunch();
    initGameData();
    // A window of 320 x 568 gives a banner y of 468 and a scale of 2.
    initAds(window, window.height - 100, 640.0f / window.width);
    director.setDesignResolution({640, 1136});
    director.setContentScaleFactor(640.0f / director.windowSize().width);
    director.setShowStats(false);
    director.setFrameInterval(1.0 / 60.0);

    // Built after initGameData and before the launch count goes up, so whatever it reads from the
    // store while being built is the normalised progress and the previous count.
    std::unique_ptr<engine::Scene> splash = scene_router::build(*game_, scene_id::kSplash);

    engine::SettingsStore& store = engine.store();
    store.setInt(keys::kLaunchingCount, store.getInt(keys::kLaunchingCount, 0) + 1);
    store.setBool(keys::kDidFinishLaunching, true);
    store.flush();
    director.runWithScene(std::move(splash));

    // The answer may come after this app is gone (a short test run); the
    // token makes the client drop it then.
    Pinwheel::reset();
    Pinwheel::loadPinwheel(
        engine.http(), game_->host(), loadAdServiceSettings(engine.files()),
        [this](int result) { loadPinwheelCallBack(result); }, alive_);
    adjustCountDown(true);
    cancelLocalNotice();
    game_->host().trackView(kLaunchScreenName);
    return true;
}

void GameApp::didEnterBackground(engine::Engine& engine) {
    engine.director().pause();
    // Flushed at once because the process may end while in the background; the next return or
    // launch counts the time away from this value.
    engine.store().setInt64(keys::kBackgroundTime, now());
    engine.store().flush();
    setLocalNotice();
}

void GameApp::willEnterForeground(engine::Engine& engine) {
    engine.director().resume();
    engine.store().setBool(keys::kWillEnterForeground, true);
    engine.store().flush();
    adjustCountDown(false);
    cancelLocalNotice();
}

bool GameApp::isLeapYear(int year) const {
    return calendar::isLeapYear(year);
}

std::string GameApp::getDateFormatString(std::int64_t seconds) const {
    return calendar::dateText(seconds);
}

int GameApp::getDateHour(int offsetSeconds) const {
    return calendar::hourOfDay(now() + offsetSeconds);
}

int GameApp::getHourTime(int hour) const {
    return calendar::secondsUntilHour(now(), hour);
}

void GameApp::adjustCountDown(bool) {
    creditHeartsSinceBackground(game_->store(), now());
}

void GameApp::setLocalNotice() {
    engine::SettingsStore& store = game_->store();
    // Until the tutorial is over, or with notices switched off, a notification scheduled earlier
    // is withdrawn too. A notice setting that was never stored counts as on.
    if (!store.getBool(keys::kTutorialEnd, false) || !store.getBool(keys::kNoticeOn, true)) {
        cancelLocalNotice();
        return;
    }
    const int delay = secondsUntilHeartsFull(store);
    // A negative delay means that the hearts are already full, so there is nothing to announce.
    if (delay < 0) {
        return;
    }
    engine::log::print("notice: hearts full on {} ({} s)", getDateFormatString(now() + delay), delay);
    game_->host().showLocalNotification(kNotificationText, delay, kNotificationId);
}

void GameApp::cancelLocalNotice() {
    game_->host().cancelLocalNotification(kNotificationId);
}

int GameApp::getLifeSecond() const {
    return kHeartIntervalSeconds;
}

void GameApp::initGameData() {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments and hides the free function.
    glowup::initGameData(game_->store(), game_->manager());
}

void GameApp::initAds(engine::Size size, float y, float scale) {
    engine::log::print("ads: window {} x {}, banner y {}, scale {}", size.width, size.height, y, scale);
}

// The result code is only logged; the manager and store values below are set the same way for
// every code.
void GameApp::loadPinwheelCallBack(int result) {
    engine::log::print("ad configuration: {}", result);
    GameManager& manager = game_->manager();
    manager.apiLevel = game_->host().getApiLevel();
    manager.useBitmapFont = 1;
    game_->store().setInt(keys::kStatusFlag, 2);
    game_->store().flush();
}

}  // namespace glowup
