#pragma once

#include "tools/synth/sequencer.h"

// The game's seven looping tunes, each written for the screens it plays on:
// a minute or more of sections (A, its variations, B, a bridge and a
// turnaround back to the top) before the loop comes round.
namespace synth {

Tune shopTune();     // coin shop and gallery: bouncy, swung, F major
Tune storyTune();    // prologue and story scenes: gentle piano and a soft lead, C major
Tune homeTune();     // home, splash and loading: bright and cosy, G major
Tune chapterTune();  // chapter stories: warm bells over a pad, hopeful, A major
Tune endingTune();   // the endings: a tender music-box waltz, F major
Tune outingTune();   // outings in the street: lively chip tune with drums, D major
Tune closetTune();   // the closet: a stylish, syncopated dress-up groove, C major

}  // namespace synth
