#pragma once

#include "tools/art/heroine_figure.h"
#include "tools/artkit/canvas.h"

#include <functional>
#include <string>

namespace artkit {
class ArtContext;
}

namespace art::dlg {

// The pictures players share from the settings and evolution dialogs:
// "share/shareimg.jpg" (the game's title card) and one card per costume,
// "share/shareimg_%02d.jpg" (1..10) and "share/shareimg_ed%d.jpg" (1..3).
void drawSharePictures(artkit::ArtContext& ctx);

// Where the card of costume `id` (1..13) shows the heroine, in its 600 x 600
// pixels.
heroine::Placement shareCardFigure(int id);

// The help dialog's question rows "help_q01.png".."help_q08.png", handed to
// `add` with their frame names.
void drawHelpQuestions(const std::function<void(const std::string&, artkit::Canvas)>& add);

}  // namespace art::dlg
