#pragma once

#include "engine/app/application.h"
#include "engine/core/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class HeadlessBackend;
}

namespace glowup {

class Game;
class Host;

// The application object the engine drives: configures the screen,
// normalises the stored state, starts the splash, and keeps the hearts
// honest across time spent away (a notification for when they are all back,
// and the catch-up when the game returns).
class GameApp final : public engine::Application {
public:
    using HostFactory = std::function<std::unique_ptr<Host>(engine::Engine&)>;

    static constexpr int kNotificationId = 555;
    static constexpr const char* kNotificationText =
        "ハートが回復したよ\nおでかけして非モテ女子から卒業しよう♪";
    static constexpr const char* kLaunchScreenName = "プレイ中";
    static constexpr const char* kDefaultViewTitle = "My Game";

    // `makeHost` makes the host bridge once the engine exists; without one,
    // a recording host (tests, headless replays).
    explicit GameApp(HostFactory makeHost = {});
    ~GameApp() override;

    bool didFinishLaunching(engine::Engine& engine) override;
    void didEnterBackground(engine::Engine& engine) override;
    void willEnterForeground(engine::Engine& engine) override;

    // Null before launch.
    Game* game() const { return game_.get(); }

    bool isLeapYear(int year) const;
    std::string getDateFormatString(std::int64_t seconds) const;
    int getDateHour(int offsetSeconds) const;
    int getHourTime(int hour) const;
    void adjustCountDown(bool atLaunch);
    void setLocalNotice();
    void cancelLocalNotice();
    int getLifeSecond() const;
    void initGameData();
    void initAds(engine::Size size, float y, float scale);
    // The ad configuration's answer (the client's result code), on the main
    // thread.
    void loadPinwheelCallBack(int result);

private:
    std::int64_t now() const;

    HostFactory makeHost_;
    std::unique_ptr<Game> game_;
    // Only when the host gave the engine no view of its own.
    std::unique_ptr<engine::HeadlessBackend> fallbackView_;
    // Expires with the app, so late answers are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace glowup
