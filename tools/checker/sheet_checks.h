#pragma once

namespace assetcheck {

class Context;

// Registers the 26 shared sprite sheets every scene loads, reporting each
// one that is missing or malformed. Run before the layouts (their pictures
// come from these sheets) and before the armatures (which may bring sheets
// of their own that the game's code cannot count on).
void loadSharedSheets(Context& ctx);

// Every frame the code names and every frame the data named must be in one
// of the shared sheets.
void checkFrames(Context& ctx);

}  // namespace assetcheck
