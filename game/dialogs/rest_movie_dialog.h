#pragma once

#include "game/scenario/scene_flags.h"

#include <cstdint>
#include <string>

namespace engine {
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;

// The rewarded-video offer and its reward. The dialog counts 5..1 down, one
// digit a second; at the end (or on "Yes") the video starts if the host has
// one ready: the music stops, the dialog fades and the host plays the video
// 0.3 s later. With no video ready the player hears a refusal and reads the
// "movie_not" message (once until a message is closed), and the dialog stays
// so "Yes" can be tried again. When the host reports the video watched
// ("movie_show"), the music comes back and 0.1 s later the reward is paid:
// 50 coins, a count of videos watched, and a message.
//
// A video offered after the no-hearts message (SceneFlags::videoOffer) is the
// one no-heart video: once rewarded, no such offer is made again until a
// heart comes back. All delays are actions and timers on the screen, so
// leaving the screen cancels them. One per screen. Main thread only.
class MovieDialog {
public:
    static constexpr const char* kLayout = "panels/dialogMovie.json";
    static constexpr const char* kSparkleFile = "panels/animation/MovieKira.ExportJson";
    static constexpr const char* kSparkleArmature = "MovieKira";
    static constexpr int kSparkleZ = 10;
    static constexpr int kSparkleTag = 1130;
    static constexpr double kPopSeconds = 0.2;
    static constexpr int kCountdownStart = 5;
    // Five digits, the run that starts the video, and one more try.
    static constexpr int kCountdownRuns = 7;
    static constexpr float kCountdownSeconds = 1.0f;
    static constexpr const char* kCountdownTimer = "countDownMovieDialog";
    static constexpr double kVideoDelaySeconds = 0.3;
    static constexpr double kRewardDelaySeconds = 0.1;
    static constexpr int kRewardCoins = 50;
    // Ad type of the video offers and the entry read after the no-hearts
    // message; 0 there means this default rate.
    static constexpr const char* kVideoAdType = "5";
    static constexpr int kNoHeartsEntry = 1;
    static constexpr int kNoHeartsDefaultRate = 50;

    explicit MovieDialog(Common& screen) : screen_(screen) {}
    MovieDialog(const MovieDialog&) = delete;
    MovieDialog& operator=(const MovieDialog&) = delete;

    // `createMovieDialog`: the offer at z-order 15 with tag 45, popped in
    // over 0.2 s a step, and its countdown (first run 1 s after opening).
    // Callers schedule it 0.1 s after deciding to offer; an offer already
    // open is replaced.
    engine::ui::Widget* create();
    // `countDownMovieDialog`: one run of the countdown timer. Once the
    // dialog is gone it unschedules itself instead.
    void countDown(float dt);
    // `callMovieDialog`: the "movie_show" observer; pays the reward.
    void callMovieDialog();

    // Whether the host has a rewarded video ready (the ad router's answer).
    bool isVideoReady();
    // The ad configuration's rate of the offer after the no-hearts message
    // (0: none given, the caller uses its default; -99: never).
    static int heartVideoFrequency();

    // The open offer, or null.
    engine::ui::Widget* dialog() const;
    // Seconds left on the countdown (5 at opening, 0 once run out).
    int countdown() const { return countdown_; }
    // The music id to play again after the video ("play_bgm_id" when it
    // started).
    int savedMusicId() const { return savedMusicId_; }
    // The sprite frame of digit `digit` ("count_05.png").
    static std::string digitFrame(int digit);
    // The reward message: "movie_text_res" with the coins given.
    std::string rewardText() const;

private:
    void pressYes();
    void pressNo();
    void startVideo();
    void unavailable();
    void showDigit(int digit);
    void payReward();

    Common& screen_;
    NodeRef dialog_;
    int countdown_ = 0;
    std::int32_t savedMusicId_ = 0;
};

}  // namespace glowup
