#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class Node;
class Value;
}  // namespace engine

namespace glowup {

class Common;
class HeaderBar;

// Where a costume hangs in the closet: pages of four, from page 1 and slot 0.
struct ClosetPlace {
    int page = 1;
    int slot = 0;
};
ClosetPlace closetPlace(int costumeId);

// The picture shared for a costume: "share/shareimg_NN.jpg" for the ten
// chapters, "share/shareimg_edN.jpg" for the three endings (11..13).
std::string shareImagePath(int costumeId);

// The number of filled stars of a costume ("closet" -> page -> slot ->
// "rare"), 0..5. A missing entry is logged and shows five empty stars.
int costumeRarity(const engine::Value& settings, int costumeId);

// The text shared for a costume: "share_closet_android" filled with the
// costume's "share" text and `storeLink`, at most 499 bytes (cut between
// letters). A missing or malformed key is logged and gives "".
std::string costumeShareText(const engine::Value& settings, int costumeId, const std::string& storeLink);

// The heroine's evolution into the next chapter on one screen: the
// bookkeeping (`initEvolution`), the ending the stats choose after chapter 10
// (`getEndingCostumeId`), the white flash (`callEvolutionDialog`) and the
// dialog of the new costume with its stars and share buttons
// (`createEvolutionDialog`). The dialog has no close button: the screen's
// tap dispatcher closes it (SceneFlags::evolutionDialog) and starts the
// chapter's story. One per screen, living as long as it; main thread only.
class EvolutionDialog {
public:
    static constexpr const char* kLayout = "panels/dialogEvolution.json";
    static constexpr double kPopSeconds = 0.2;
    static constexpr float kTapDelay = 0.5f;
    static constexpr int kLevelUpTag = 60;
    static constexpr int kLevelUpZ = 5;
    static constexpr int kStars = 5;
    static constexpr float kFirstStarX = 164;
    static constexpr float kStarStep = 45;
    static constexpr float kStarY = 145;
    static constexpr float kHeroineY = 155;
    static constexpr float kHeroineScale = 1.1f;
    static constexpr std::size_t kShareTextBytes = 499;
    static constexpr const char* kShowCharacterNotification = "call_show_character";

    // `header` (may be null: nothing to redraw) shows the experience that
    // the evolution sets back to 0.
    EvolutionDialog(Common& screen, HeaderBar* header) : screen_(screen), header_(header) {}

    // Moves the heroine up a chapter: chapter, costume, experience 0; the
    // review prompt may be offered again unless the player has reviewed.
    void initEvolution();
    // 13, 12 or 11: the stat that leads (ties go to 13, then 12).
    int getEndingCostumeId() const;
    // The music stops, the flash hides the heroine's change, and the dialog
    // of the chapter now stored opens behind it.
    void callEvolutionDialog();
    // The dialog of costume `costumeId` (1..13), which becomes owned.
    void createEvolutionDialog(int costumeId);
    // The host reports that its share sheet has closed; nothing follows.
    static void postShareCallBack();

    // Runs when a flash of callEvolutionDialog is over (the item bar clears
    // its item-use mark there). Empty: nothing.
    std::function<void()> onFlashEnd;

private:
    void attachShare(engine::Node& window, const char* name, int target, const std::string& text,
                     const std::string& image);

    Common& screen_;
    HeaderBar* header_;
};

}  // namespace glowup
