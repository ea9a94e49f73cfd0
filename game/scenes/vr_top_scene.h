#pragma once

#include "game/dialogs/evolution_dialog.h"
#include "game/dialogs/item_bar.h"
#include "game/scenes/common.h"
#include "game/scenes/home_room.h"
#include "game/scenes/hud/hud.h"

#include <memory>

namespace engine {
class Armature;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

struct GameManager;

// What the replay home does on entry, exactly one.
enum class ReplayEntry {
    // The heroine's first talk (scenario 1), as the opening replay ends.
    OpeningTalk,
    // Tutorial steps 1 and 5: the tutorial speech, taps on after 1 s.
    TutorialSpeech,
    // Step 9: the talk after the first evolution (scenario 3).
    TalkAfterFirstEvolution,
    // Step 13: the talk before the dressing room (scenario 5).
    TalkBeforeCloset,
    // The story of chapter replayStoryNo.
    ChapterStory,
};
ReplayEntry chooseReplayEntry(const GameManager& manager);

// The heroine's room while the gallery replays the opening's end, the
// tutorial or a chapter (GameManager::isReplay): the same room, bars, hearts,
// item bar and story engine as the home, with none of its progress. The
// heroine wears the costume of the replay (replayEvolved) and only stands;
// there is no hidden spot, no offer, no clear dialog and no evolution but the
// tutorial's first one, replayed. The story's end takes the player back to
// the gallery (the scenario engine resets the replay state).
class VrTopScene final : public Common {
public:
    static constexpr const char* kShowCharacterNotification = "vr_call_show_character";
    static constexpr float kTutorialTapsDelay = 1.0f;

    explicit VrTopScene(Game& game);
    ~VrTopScene() override;

    const char* kind() const override { return "VrTopScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game);

    bool init() override;
    // Puts the replay's heroine in the middle of the room, replacing one
    // that is there.
    void showCharacter();

    engine::Armature* heroine() const;
    engine::ui::Widget* roomLayout() const { return room_.layout(); }
    Hud& hud() { return hud_; }
    ItemBar& itemBar() { return itemBar_; }
    // A touch is held on the heroine.
    bool isPressed() const { return pressed_; }

protected:
    void onTransitionFinished() override;

private:
    Hud hud_;
    EvolutionDialog evolution_;
    ItemBar itemBar_;
    HomeRoom room_{*this};
    bool pressed_ = false;
};

}  // namespace glowup
