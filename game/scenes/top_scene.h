#pragma once

#include "game/dialogs/evolution_dialog.h"
#include "game/dialogs/item_bar.h"
#include "game/scenes/common.h"
#include "game/scenes/home_room.h"
#include "game/scenes/hud/hud.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Armature;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

// What the home screen knows on entry, read from the store and the run-time
// state (TopScene::facts); kept apart so the entry rules can be read and
// checked on their own.
struct HomeFacts {
    bool readyToEvolve = false;
    bool tutorialOver = false;
    bool tutorialActive = false;
    int tutorialStep = 1;
    bool openingTalkPlayed = false;
    // The story of the current chapter has been played.
    bool chapterStoryPlayed = false;
    bool clearDialogDue = false;
    // The player has just come home from an outing.
    bool backFromOuting = false;
};

// The offer made on entry, at most one (the two videos are chances the ad
// configuration weighs).
enum class HomeOffer { None, ClearDialog, ReturnVideoChance, VideoButtonChance };
HomeOffer chooseHomeOffer(const HomeFacts& facts);

// What happens next on entry, exactly one.
enum class HomeEntry {
    Evolution,
    // Tutorial step 5: the speech of the step, with taps on after 1 s.
    TutorialSpeech,
    // Tutorial step 9: the talk after the first evolution (scenario 3).
    TalkAfterFirstEvolution,
    // Tutorial step 13: the talk before the dressing room (scenario 5).
    TalkBeforeCloset,
    // The first talk of the game (scenario 1).
    OpeningTalk,
    // The chapter's story was played: only taps, after 0.5 s.
    TapsOnly,
    // The story of the current chapter.
    ChapterStory,
};
HomeEntry chooseHomeEntry(const HomeFacts& facts);

// Whether a video is offered this time: the ad configuration's rate (per
// cent; 0 means the situation's own `rateWhenZero`, a negative one "never")
// against one random draw.
bool videoOfferDrawn(int frequency, int rateWhenZero, std::uint32_t draw);

// The home screen: the heroine's room ("panels/home.json"), the heroine in
// her current costume (armature "Chara%02d", tag 50 in the room), the header
// and tab bars. On entry it decides what comes next (HomeEntry). While idle
// she wanders about the room, drawn nearer the front the lower she stands.
//
// A tap on her plays one of her costume's reactions with a line in a speech
// balloon; left alone for a minute she yawns at the end of a walk. Now and
// then a video is offered: on coming home from an outing, or by a button in
// the room. The hearts are drawn on the tab bar and one is spent when she
// leaves. The item bar feeds her items; when her experience reaches the
// chapter's threshold (on entry, or when an item's drain fills it) she
// evolves behind a white flash and the evolution dialog opens.
class TopScene final : public Common {
public:
    static constexpr int kSecretSpotTag = 80;
    static constexpr int kSecretSpotZ = 14;
    static constexpr int kSecretTaps = 10;
    static constexpr const char* kDepthTimer = "updateZorder";
    static constexpr int kMovieButtonTag = 85;
    static constexpr const char* kMovieButtonName = "btnMovie";
    // A reaction or a yawn holds her this long before she walks again.
    static constexpr double kReactionSeconds = 1.5;
    static constexpr int kReactionActionTag = 4101;
    static constexpr const char* kMovieDialogTimer = "createMovieDialog";

    explicit TopScene(Game& game);
    ~TopScene() override;

    const char* kind() const override { return "TopScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game);

    bool init() override;
    // Puts the heroine of the current costume in the middle of the room (the
    // caller removes one that is there already).
    void showCharacter();
    // One wander: a walk to a random spot, a rest, and the next walk.
    void moveAnimation();
    // Her reactions: `movement` of her armature for 1.5 s, then she wanders
    // on; tapAction(k) puts a line of reaction k in a balloon; the yawn is
    // reaction "0".
    void changeCharacter(const std::string& movement);
    void tapAction(int reaction);
    void yawnAction();
    // How many tap reactions the heroine of `costume` has ("1".."count").
    static int reactionCount(int costume);
    // The button in the room that offers a rewarded video (tag 85).
    void showMovieButton();
    void updateZorder(float dt);
    // Nearer the bottom is nearer the front: z order 1200 - y, and a little
    // larger (1 - y / 5400) without losing the way she faces.
    static void applyDepth(engine::Node& heroine);

    HomeFacts facts();
    Hud& hud() { return hud_; }
    ItemBar& itemBar() { return itemBar_; }
    EvolutionDialog& evolution() { return evolution_; }

    engine::ui::Widget* roomLayout() const { return room_.layout(); }
    // The heroine in the room, or null.
    engine::Armature* heroine() const;
    // Reacting, yawning or leaving: taps on her and new walks are ignored.
    bool isBusy();
    bool isLeaving() const { return leaving_; }
    // A touch is held on the heroine (background taps leave it alone).
    bool isPressed() const { return pressed_; }

protected:
    void onTransitionFinished() override;

private:
    // Her tap area's touches: held while down, a reaction when it ends on her.
    void onHeroineTouch(engine::ui::TouchEvent event);
    // Stands for `restSeconds`, then walks on if nothing moved her meanwhile.
    void restThenWalk(engine::Armature& heroine, engine::Vec2 spot, double restSeconds);
    void onHeroineTapped();
    // Replaces her balloon with one saying `line` (an empty line: none).
    void showBalloon(const std::string& line);
    void removeBalloon();
    // Line `key` of reaction `reaction` of her costume ("heroine" in the
    // configuration); empty, logged once, when the data has none.
    std::string reactionLine(int reaction, const std::string& key);
    const engine::Value* reactionLines(int reaction);
    void offerMovieDialogSoon();
    void addSecretSpot();
    void makeOffer(HomeOffer offer);
    // Up a chapter: the bookkeeping, then the white flash and the dialog.
    void evolve();
    void enter(HomeEntry entry);

    // The evolution needs the header it redraws, the item bar both.
    Hud hud_;
    EvolutionDialog evolution_;
    ItemBar itemBar_;
    HomeRoom room_{*this};
    bool leaving_ = false;
    bool pressed_ = false;
    int secretTaps_ = 0;
    bool reactionFaultLogged_ = false;
};

}  // namespace glowup
