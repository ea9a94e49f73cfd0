#pragma once

namespace assetcheck {

class Context;

// Reads the game's three bitmap fonts, reporting each fault in a file or a
// page image and a font not drawn at the 60 units the label factory scales
// from. Run before the layouts, so a font's faults are its own.
void loadFonts(Context& ctx);

// Every letter the data, the layouts and the code show has a glyph in its
// font: one problem per missing letter, naming the first text that uses it.
// Runs last, when every text has been gathered.
void checkLetters(Context& ctx);

}  // namespace assetcheck
