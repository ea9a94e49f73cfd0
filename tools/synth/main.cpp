// Synthesizes the game's music and sound effects into the runtime asset
// folder, with the table that names them:
//   glowup-synth OUTDIR   ->  OUTDIR/sounds.plist, OUTDIR/sounds/*.ogg (tunes)
//                             and OUTDIR/sounds/*.wav (effects)
// The output is the same, byte for byte, on every run.

#include <cstdio>
#include <string>
#include <string_view>

#include "tools/synth/catalogue.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const bool ok = synth::writeSoundSet(argv[1], [](std::string_view line) {
        std::fprintf(stdout, "glowup-synth: %.*s\n", static_cast<int>(line.size()), line.data());
    });
    return ok ? 0 : 1;
}
