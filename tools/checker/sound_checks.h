#pragma once

namespace assetcheck {

class Context;

// "sounds.plist" names a file for every sound id the game plays (the
// code's and the story's), and every file it names exists and is a WAV or
// Ogg file the mixer reads; an Ogg Vorbis file must also decode at its start
// and its end. Runs after the story pass.
void checkSounds(Context& ctx);

}  // namespace assetcheck
