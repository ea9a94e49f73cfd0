#pragma once

#include "engine/scene/node.h"
#include "engine/ui/edit_box.h"

#include <memory>
#include <string>

namespace engine {
class Armature;
class Scene;
class SettingsStore;
class Value;
}  // namespace engine

namespace glowup {

class Game;

// The base of every screen of the game (a full-screen layer inside an engine
// scene). Its construction does what every screen needs: the configuration,
// the shared sheets and walk animations, the music of the screen, the skip
// button of a gallery replay, and the review prompt at the chapters that ask
// for it. It also answers the edit boxes of the game.
//
// Screens are built in two steps: construct, then init() (false when the
// screen could not be set up; it then shows what it has).
class Common : public engine::Node, public engine::ui::EditBoxDelegate {
public:
    // The 26 sheets every screen registers, in this order.
    static const char* const kSharedSheets[26];
    static constexpr int kSkipButtonZ = 9999;

    explicit Common(Game& game);
    ~Common() override;

    const char* kind() const override { return "Common"; }
    virtual bool init() { return true; }

    Game& game() { return game_; }
    const engine::Value& settings() const { return *settings_; }
    engine::SettingsStore& store();

    // ---- shared operations ------------------------------------------------
    // Hangs a full-screen layout from the top-left corner of the screen.
    void positionFillDefference(engine::Node& node) const;
    // Home, through black over `duration` seconds.
    void replaceTop(double duration);
    void playBackgroundMusic();
    // Lowers the music by 0.04 a call (scheduled every 0.1 s by the story);
    // below zero it stops the music and unschedules itself.
    void fadeOutBgm(float dt);
    static constexpr const char* kFadeOutBgmTimer = "fadeOutBgm";
    // Clears the replay state before going back to the gallery.
    void initVr();
    void checkReleaseIllust();
    bool isGalleryBatch();
    bool isClosetBatch() const;
    static int getKeyCount(const engine::Value& dictionary);
    void restartGame();
    static bool isLeapYear(int year);

    // Shared animations, made on demand: the armature with its first
    // movement looping, anchored at its centre. Null (logged) when the file
    // is missing.
    std::unique_ptr<engine::Armature> getKiraAnimation();
    std::unique_ptr<engine::Armature> getHeartAnimation();
    std::unique_ptr<engine::Armature> getNewBatchAnimation();
    std::unique_ptr<engine::Armature> getLevelUpAnimation();

    // ---- edit boxes -----------------------------------------------------------
    void editBoxEditingDidBegin(engine::ui::EditBox& box);
    void editBoxEditingDidEnd(engine::ui::EditBox& box);
    void editBoxTextChanged(engine::ui::EditBox& box, const std::string& text);
    void editBoxReturn(engine::ui::EditBox& box);

    // Wraps a screen in the engine scene the director runs.
    template <typename Screen>
    static std::unique_ptr<engine::Scene> createSceneWith(Game& game);

protected:
    // The review prompt of the chapters that ask for it; the dialogs bring
    // the real one.
    virtual void openReviewPrompt();

private:
    void editingDidBegin(engine::ui::EditBox& box) override { editBoxEditingDidBegin(box); }
    void editingDidEnd(engine::ui::EditBox& box) override { editBoxEditingDidEnd(box); }
    void textChanged(engine::ui::EditBox& box, const std::string& text) override {
        editBoxTextChanged(box, text);
    }
    void returned(engine::ui::EditBox& box) override { editBoxReturn(box); }

    void loadSharedSheets();
    void buildWalkAnimations();
    void addSkipButton();
    std::unique_ptr<engine::Armature> makeSharedAnimation(const char* file, const char* armature);
    static std::unique_ptr<engine::Scene> wrap(std::unique_ptr<Common> screen);

    Game& game_;
    std::shared_ptr<const engine::Value> settings_;
};

template <typename Screen>
std::unique_ptr<engine::Scene> Common::createSceneWith(Game& game) {
    auto screen = std::make_unique<Screen>(game);
    return wrap(std::move(screen));
}

}  // namespace glowup
