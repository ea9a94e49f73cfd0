/*
 * Hands out one function-local static, constructed on the first call.
 */
#include "game/app/game_manager.h"

namespace glowup {

GameManager& GameManager::getInstance() {
    static GameManager instance;
    return instance;
}

}  // namespace glowup
