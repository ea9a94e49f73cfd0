#pragma once

namespace assetcheck {

class Context;

// Holds the story scripts ("scenario" 0..17 of "settings.plist") to the
// script format: every line's keys and values; every speaker, portrait,
// animation number and action keyword a line uses exists; staging that
// cannot work (an action outside the scenario it needs, a curtain lifted
// that was never lowered, a scenario that never ends) is reported. Records
// the frames, images, sounds, inset movements and texts the lines use. Runs
// after the settings pass.
void checkScenarios(Context& ctx);

}  // namespace assetcheck
