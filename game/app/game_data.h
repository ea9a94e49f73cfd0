#pragma once

namespace engine {
class SettingsStore;
}

namespace glowup {

struct GameManager;

// The two routines that rewrite stored progress in bulk.

// Launch normalisation, once per process before the first scene: no music
// counts as playing, an interrupted first tutorial is put back to where it
// can go on, and a fresh install gets chapter 1 with costume 1 owned.
void initGameData(engine::SettingsStore& store, GameManager& manager);

// The stored part of a new play-through: the loop count goes up, hearts are
// full, experience and stats start again in costume 1 and chapter 1.
// Everything the player earned (costumes, illustrations, items, coins) stays.
// The caller then opens the prologue.
void restartGameData(engine::SettingsStore& store, GameManager& manager);

}  // namespace glowup
