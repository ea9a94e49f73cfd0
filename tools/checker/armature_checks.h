#pragma once

namespace assetcheck {

class Context;

// Every armature the game makes: its ".ExportJson" exists and reads with no
// fault, holds the armature of that name, has every movement the code and
// the data play by name (or at least one, for those played by index), and
// every picture its bones show is in its sheets or the shared ones. Runs
// after the frame check: the sheets armature files bring are registered here.
void checkArmatures(Context& ctx);

}  // namespace assetcheck
