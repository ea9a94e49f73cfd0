#pragma once

namespace assetcheck {

class Context;

// Reads "settings.plist" into the context and holds its top-level keys and
// the structure under each (thresholds, dialog texts, tutorial speeches, the
// heroine's lines, passers-by, items, costumes, illustrations, animations,
// portraits, help, apps) to what the game reads. Records the frames,
// movements and texts the configuration names. The story scripts and the
// printf formats have passes of their own.
void checkSettings(Context& ctx);

}  // namespace assetcheck
