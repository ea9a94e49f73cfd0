#pragma once

#include <string>

namespace glowup::desktop {

// The saved-game folder when --data-dir is not given: $XDG_DATA_HOME/glowup,
// else ~/.local/share/glowup.
std::string defaultDataDir();

// The asset folder when --assets is not given, found from where the program
// itself is: an installed tree (<prefix>/bin/glowup beside
// <prefix>/share/glowup/assets, wherever the prefix was moved), the build
// tree the program was built in, then the configured install folder. Empty
// when none holds the game's settings file.
std::string findAssetDir();

}  // namespace glowup::desktop
