#pragma once

#include <cstdint>

namespace glowup {

// Where scene ids are kept (GameManager::sceneId).
namespace scene_id {
inline constexpr int kHome = 0;
inline constexpr int kSplash = 1;
inline constexpr int kPrologue = 2;
inline constexpr int kCloset = 4;
inline constexpr int kOuting = 5;
inline constexpr int kShop = 6;
inline constexpr int kGallery = 7;
inline constexpr int kReplayHome = 8;
inline constexpr int kReplayShop = 9;
inline constexpr int kReplayCloset = 10;
}  // namespace scene_id

// The run-time state of one process: which scene is current, the tutorial
// step, the gallery's replay values. Never saved; a new process starts from
// these initial values. The one process-wide object of the game, main thread
// only.
struct GameManager {
    bool isTutorialActive = false;
    std::int32_t tutorialStep = 1;
    std::int32_t galleryTab = 1;
    std::int32_t galleryPage = 1;
    std::int32_t passerbyTag = 1;
    std::int32_t sceneId = scene_id::kSplash;
    std::int32_t previousSceneId = 0;
    bool isReplay = false;
    bool isOpeningReplay = false;
    std::int32_t replayStoryNo = 0;
    std::int32_t replayEvolved = 0;
    std::int32_t apiLevel = 0;
    std::int32_t useBitmapFont = 1;

    // The singleton, made with the values above on first use. Tests start
    // from a clean state by assigning GameManager{} to it.
    static GameManager& getInstance();
    // Kept for callers that initialise it explicitly; there is nothing to do.
    void init() {}
};

}  // namespace glowup
