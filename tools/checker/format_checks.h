#pragma once

namespace assetcheck {

class Context;

// Holds every configuration text the game fills with printf ("life_state",
// the shop's and the video's messages, the share formats) to exactly the
// conversions the game passes, read by our own scanner, and the formatted
// share texts to the game's 499-byte buffer. Records the letters the shown
// formats need. Runs after the settings pass.
void checkFormats(Context& ctx);

}  // namespace assetcheck
