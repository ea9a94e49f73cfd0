#pragma once

namespace assetcheck {

class Context;

// Loads every layout the game loads through our layout reader and reports
// each fault it logs (the format allows none), every widget the code looks
// up that is missing, of the wrong kind or under the wrong parent, and fixed
// geometry that differs ("imgNameBox" at x 170, "layoutText" 521 x 154).
// Records the letters of the layouts' own texts. Needs the shared sheets and
// the fonts loaded first.
void checkLayouts(Context& ctx);

}  // namespace assetcheck
