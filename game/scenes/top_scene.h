#pragma once

#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"

#include <memory>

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

// The home screen: the heroine's room ("panels/home.json"), the heroine in
// her current costume (armature "Chara%02d", tag 50 in the room), the header
// and tab bars. On entry it decides what comes next (HomeEntry). While idle
// she wanders about the room, drawn nearer the front the lower she stands.
//
// Later pieces hook in where the comments say: her tap reactions, yawn and
// speech balloons, the video button and the return-from-outing video, the
// item bar, the hearts, and the dialogs (clear, evolution, reward keyword).
class TopScene final : public Common {
public:
    static constexpr const char* kRoomLayout = "panels/home.json";
    static constexpr int kRoomZ = 0;
    static constexpr int kHeroineZ = 1200;
    static constexpr int kSecretSpotTag = 80;
    static constexpr int kSecretSpotZ = 14;
    static constexpr int kSecretTaps = 10;
    static constexpr const char* kDepthTimer = "updateZorder";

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
    void updateZorder(float dt);
    // Nearer the bottom is nearer the front: z order 1200 - y, and a little
    // larger (1 - y / 5400) without losing the way she faces.
    static void applyDepth(engine::Node& heroine);

    HomeFacts facts();
    Hud& hud() { return hud_; }
    engine::ui::Widget* roomLayout() const { return room_; }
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
    void addHeroineTapArea(engine::Armature& heroine);
    // Stands for `restSeconds`, then walks on if nothing moved her meanwhile.
    void restThenWalk(engine::Armature& heroine, engine::Vec2 spot, double restSeconds);
    void yawnAction();
    void addSecretSpot();
    void makeOffer(HomeOffer offer);
    void enter(HomeEntry entry);

    Hud hud_;
    engine::ui::Widget* room_ = nullptr;
    bool leaving_ = false;
    bool pressed_ = false;
    int secretTaps_ = 0;
};

}  // namespace glowup
