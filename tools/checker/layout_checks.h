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

// Holds every layout the game loads to the screen it is drawn on: each widget
// lies inside the 640 x 1136 design area and inside the panel or window
// (a nine-slice picture) that holds it; each tutorial arrow's tip lands on
// the widget its speech names; and the texts put in a box (a layout's own
// texts, the tutorial's speeches in their window, the heroine's lines in her
// balloon) fit it at the size they are drawn, measured with the built fonts
// as the game's label factory makes them. One problem per fault, naming the
// file and the widget (and the step). Needs the shared sheets, the fonts and
// the settings loaded first.
void checkLayoutGeometry(Context& ctx);

}  // namespace assetcheck
