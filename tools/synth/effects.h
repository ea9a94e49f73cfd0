#pragma once

#include <vector>

// The game's short sound effects, each a one-shot that starts and ends at zero
// (mono, kSampleRate, unnormalised).
namespace synth {

std::vector<float> expChime();       // experience from a passer-by: a quick rising sparkle
std::vector<float> coinSound();      // coins: a two-note chip coin with a glint
std::vector<float> buttonClick();    // an accepted button: a soft round pop
std::vector<float> pageFlip();       // paging and tab switches: a short swish
std::vector<float> tapBubble();      // a tap on a hidden spot or a prop: a rising bubble
std::vector<float> stepBlip();       // a counter step or a notice: a short blip
std::vector<float> closeSound();     // closing a dialog: a soft falling pair of notes
std::vector<float> wrongBuzz();      // a refused press: two low buzzes
std::vector<float> heartFlight();    // a heart spent: a puff and a falling glassy tone
std::vector<float> getJingle();      // a reward or a purchase: a bright arpeggio
std::vector<float> dressSparkle();   // a costume changed: a twinkling glissando
std::vector<float> evolveFanfare();  // the heroine evolves: a rising sweep into a fanfare

}  // namespace synth
