/*
 * Checks the dialog that offers a rewarded video: its countdown, its two buttons, the payment
 * after watching, and the rule that decides when the no-hearts message leads to an offer. The
 * tests open the dialog on a VideoScreen, directly or by closing a message, and move time by hand.
 * videoReady sets whether the host can play a video, and hostCalls() shows what was asked of it. A
 * start stops the music and asks the host for the video 0.3 s later; movieAdsCallBack() then
 * brings the music back and pays.
 */
#include "game/dialogs/rest_movie_dialog.h"

#include "dialog_game.h"
#include "engine/event/notification_center.h"
#include "engine/media/label.h"
#include "engine/store/settings_store.h"
#include "game/dialogs/dialog_frame.h"
#include "game/platform/host_events.h"
#include "game/platform/json11_rules.h"
#include "game/platform/pinwheel.h"

#include <gtest/gtest.h>

namespace {

using dialogtest::DialogTest;
namespace scene_id = glowup::scene_id;
using glowup::MovieDialog;

constexpr engine::Vec2 kBackground{320, 1050};

// A screen wired as every screen of the game is: the tap dispatcher's video
// offer, the ad router's answer and the "movie_show" reward all go to the
// component.
class VideoScreen final : public glowup::Common {
public:
    // The screen's own video dialog, which the screen base answers
    // "movie_show" with.
    explicit VideoScreen(glowup::Game& game) : Common(game), movie(movieDialog()) {}
    const char* kind() const override { return "VideoScreen"; }
    // Refers to the base class's own dialog, so the tests and the screen's handlers act on the
    // same countdown.
    MovieDialog& movie;
};

struct MovieTest : DialogTest {
    // The ad configuration is static and would otherwise carry over into the next test.
    void TearDown() override { glowup::Pinwheel::reset(); }

    VideoScreen& screen(int sceneId = scene_id::kHome) {
        auto& made = gametest::showProbe<VideoScreen>(game, sceneId);
        made.addTouchEvent(0);
        game.harness().advanceFrames(1);
        // Cleared so that the tests count only the sounds and host calls made after the screen is
        // up.
        game.audio().clear();
        game.host().calls.clear();
        return made;
    }
    // The digit on show (0: none): the window's child tagged 10 - digit.
    static int digitShown(VideoScreen& s) {
        engine::Node* dialog = s.movie.dialog();
        if (dialog == nullptr) {
            return 0;
        }
        engine::Node* window = dialog->findByName("imgDialog");
        int shown = 0;
        // Goes through all five tags instead of stopping at the first hit, so that an old digit
        // left beside the new one is caught. Digit 5 has tag 5 and digit 1 has tag 9.
        for (int digit = 1; digit <= 5; ++digit) {
            if (window->childByTag(10 - digit) != nullptr) {
                EXPECT_EQ(shown, 0) << "two digits at once";
                shown = digit;
            }
        }
        return shown;
    }
    // Empty both when no message is up and when it has no text label.
    std::string messageText(VideoScreen& s) {
        engine::Node* message = s.flags().modalDialogNode.get();
        auto* label =
            message != nullptr ? dynamic_cast<engine::Label*>(message->findByName("text")) : nullptr;
        return label != nullptr ? label->text() : std::string();
    }
    std::string dialogText(const char* key) { return (*services().settings())["dialog"][key].asString(); }
};

TEST_F(MovieTest, LeftAloneItCountsDownThenPlaysTheVideo) {
    game.host().videoReady = true;
    game.store().setInt("play_bgm_id", 3);
    VideoScreen& s = screen();
    engine::ui::Widget* dialog = s.movie.create();
    EXPECT_EQ(dialog->zOrder(), glowup::dialog_layer::kLargeZ);
    EXPECT_EQ(dialog->tag(), glowup::dialog_layer::kLargeTag);
    EXPECT_NE(dialog->findByName("imgDialog")->childByTag(MovieDialog::kSparkleTag), nullptr);
    const std::weak_ptr<const void> alive = dialog->lifetime();

    // Stopping 0.05 s short of the first run puts each later check near the end of a digit's
    // second: 5 at 1.95 s, 1 at 5.95 s.
    game.harness().advance(0.95);
    EXPECT_EQ(digitShown(s), 0);
    for (int digit = 5; digit >= 1; --digit) {
        game.harness().advance(1.0);
        EXPECT_EQ(digitShown(s), digit) << "at " << 6 - digit << " s";
    }
    EXPECT_TRUE(hostCalls("showVideo").empty());
    game.harness().advance(1.0);  // 5.95 .. 6.95 s: the sixth run
    EXPECT_TRUE(alive.expired());
    // Kept so that the reward can bring the same track back after the video.
    EXPECT_EQ(s.movie.savedMusicId(), 3);
    EXPECT_FALSE(game.audio().isMusicPlaying());
    EXPECT_EQ(hostCalls("showVideo").size(), 1u);  // 0.3 s after the start
    EXPECT_TRUE(effects().empty());                // the countdown starts it silently
    // Long enough for a further run, which must not start a second video.
    game.harness().advance(2.0);
    EXPECT_FALSE(s.isScheduled(MovieDialog::kCountdownTimer));
    EXPECT_EQ(hostCalls("showVideo").size(), 1u);
}

TEST_F(MovieTest, NoStopsTheCountdownAndTheOffer) {
    VideoScreen& s = screen();
    s.flags().videoOffer = true;
    s.movie.create();
    game.harness().advance(3.0);
    // The runs at 1, 2 and 3 s have shown 5, 4 and 3.
    EXPECT_EQ(digitShown(s), 3);
    press("dialogMovie/btnNo");
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_close.wav"}));
    EXPECT_FALSE(s.flags().videoOffer);
    EXPECT_EQ(s.movie.dialog(), nullptr);
    game.harness().advance(1.0);
    EXPECT_EQ(s.findByName("dialogMovie"), nullptr);
    EXPECT_FALSE(s.isScheduled(MovieDialog::kCountdownTimer));
    // Holds the next digit to show: after 3 it is 2, and a run after the press would have taken it
    // to 1.
    EXPECT_EQ(s.movie.countdown(), 2);  // no digit after the press
}

TEST_F(MovieTest, YesPlaysAReadyVideoAndOtherwiseKeepsTheOfferOpen) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ready" : "not ready");
        game.host().videoReady = ready;
        VideoScreen& s = screen();
        s.flags().videoOffer = true;
        s.movie.create();
        // 1.5 s sits between two runs, and the 0.35 s below covers the 0.3 s start delay yet ends
        // before the run at 2 s, so the sounds come from the press alone.
        game.harness().advance(1.5);
        press("dialogMovie/btnYes");
        game.harness().advance(0.35);
        EXPECT_EQ(effects(), (std::vector<std::string>{ready ? "se_button.wav" : "se_blip.wav"}));
        EXPECT_EQ(hostCalls("showVideo").size(), ready ? 1u : 0u);
        EXPECT_EQ(s.movie.dialog() != nullptr, !ready);
        // A started video still counts as the no-heart one when it is paid.
        EXPECT_EQ(s.flags().videoOffer, ready);
        EXPECT_EQ(messageText(s), ready ? "" : dialogText("movie_not"));
    }
}

// The countdown runs out with no video: a refusal each run, and the notice
// again at the last run only when the player has closed the first.
TEST_F(MovieTest, NoVideoAtTheEndGivesTheNoticeOnceUntilItIsClosed) {
    for (const bool closedBetween : {false, true}) {
        SCOPED_TRACE(closedBetween ? "closed in between" : "left up");
        VideoScreen& s = screen();
        s.movie.create();
        // Reaches the sixth run, the first one that tries to start the video.
        game.harness().advance(6.0);
        EXPECT_EQ(effects(), (std::vector<std::string>{"se_blip.wav"}));
        engine::Node* first = s.flags().modalDialogNode.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(messageText(s), dialogText("movie_not"));
        const std::weak_ptr<const void> firstAlive = first->lifetime();
        if (closedBetween) {
            game.harness().advance(0.4);
            game.harness().tap(kBackground);
            EXPECT_TRUE(firstAlive.expired());
        }
        // Cleared after the closing tap, so that the next sound can only be the seventh run's.
        game.audio().clear();
        // 0.4 + 0.6 s or 1.0 s: either way the seventh run falls inside.
        game.harness().advance(closedBetween ? 0.6 : 1.0);
        EXPECT_EQ(effects(), (std::vector<std::string>{"se_blip.wav"}));
        EXPECT_NE(s.movie.dialog(), nullptr);
        // Either the first notice is still up, or a second one replaced it.
        EXPECT_NE(s.flags().modalDialogNode.get(), nullptr);
        // The first notice's handle tells the two cases apart: left up, the same node is still
        // there; closed, the one now on show is new.
        EXPECT_EQ(firstAlive.expired(), closedBetween);
        // Seven runs in all.
        game.harness().advance(2.0);
        EXPECT_FALSE(s.isScheduled(MovieDialog::kCountdownTimer));
    }
}

struct RewardCase {
    const char* name;
    // Value of videoOffer when the video is paid; it decides the tracked label and whether
    // not_life_show_movie is set.
    bool noHeartsOffer;
    const char* label;
};

class MovieReward : public MovieTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(MovieReward, AWatchedVideoBringsTheMusicBackAndPays) {
    const RewardCase& c = GetParam();
    game.host().videoReady = true;
    game.store().setInt("play_bgm_id", 3);
    // Starts above zero to show that the count is raised, not overwritten with 1.
    game.store().setInt("movie_show_count", 4);
    VideoScreen& s = screen();
    s.flags().videoOffer = c.noHeartsOffer;
    const int coins = services().counters().getItemCount(glowup::CounterStore::kCoins);
    s.movie.create();
    game.harness().advance(1.0);
    press("dialogMovie/btnYes");
    game.harness().advance(0.5);
    ASSERT_EQ(hostCalls("showVideo").size(), 1u);

    // Plays the part of the platform reporting a watched video. The music and the next loadVideo
    // follow at once, the coins 0.1 s later.
    services().hostEvents().movieAdsCallBack();
    EXPECT_TRUE(game.audio().isMusicPlaying());
    EXPECT_TRUE(game.audio().musicPath().ends_with("bgm_home.ogg")) << game.audio().musicPath();
    EXPECT_EQ(hostCalls("loadVideo").size(), 1u);
    EXPECT_EQ(services().counters().getItemCount(glowup::CounterStore::kCoins), coins);  // 0.1 s later
    game.harness().advance(0.12);
    EXPECT_EQ(services().counters().getItemCount(glowup::CounterStore::kCoins), coins + 50);
    EXPECT_EQ(game.store().getInt("movie_show_count", 0), 5);
    EXPECT_NE(messageText(s).find("50"), std::string::npos);
    EXPECT_EQ(hostCalls("trackEvent"),
              (std::vector<std::string>{std::string("Show | 動画広告 | ") + c.label}));
    EXPECT_EQ(game.store().getBool("not_life_show_movie", false), c.noHeartsOffer);
    EXPECT_FALSE(s.flags().videoOffer);
}

INSTANTIATE_TEST_SUITE_P(Offers, MovieReward,
                         ::testing::Values(RewardCase{"AfterNoHearts", true, "ライフない時"},
                                           RewardCase{"ComingHome", false, "おでかけ戻り"}),
                         [](const ::testing::TestParamInfo<RewardCase>& param) {
                             return std::string(param.param.name);
                         });

// Closing the no-hearts message with the offer flag up: the ad
// configuration's entry 1 decides, and one rewarded no-heart video ends the
// offers until a heart comes back.
TEST_F(MovieTest, TheNoHeartsMessageOffersTheVideoByTheConfiguredRate) {
    struct Case {
        const char* name;
        const char* entries;  // ad type "5"; "" for no entry at all
        bool ready;
        bool alreadyWatched;
        bool offered;
    };
    // Entry 0 is the same in every configured case, so the outcomes differ by entry 1, readiness
    // and the watched flag alone. With entry 1 at 100 the offer comes, at -1 it does not, and a
    // missing ad type counts as never.
    const Case cases[] = {
        {"always", R"([{"frequency": "0"}, {"frequency": "100"}])", true, false, true},
        {"never configured", "", true, false, false},
        {"configured as never", R"([{"frequency": "0"}, {"frequency": "-1"}])", true, false, false},
        {"no video ready", R"([{"frequency": "0"}, {"frequency": "100"}])", false, false, false},
        {"no-heart video watched", R"([{"frequency": "0"}, {"frequency": "100"}])", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the case with no entries would still see the configuration of the one
        // before.
        glowup::Pinwheel::reset();
        if (*c.entries != '\0') {
            glowup::Pinwheel::setJsonData(
                glowup::Json11Value::parse(std::string(R"({"5": )") + c.entries + "}"));
        }
        game.host().videoReady = c.ready;
        game.store().setBool("not_life_show_movie", c.alreadyWatched);
        VideoScreen& s = screen();
        s.flags().videoOffer = true;
        s.createModalDialog(dialogText("not_life"));
        game.harness().advance(0.4);
        game.harness().tap(kBackground);
        game.harness().advance(0.2);
        EXPECT_EQ(s.movie.dialog() != nullptr, c.offered);
        // The flag outlives the message only when the dialog opens; otherwise it is dropped.
        EXPECT_EQ(s.flags().videoOffer, c.offered);
    }
}

}  // namespace
