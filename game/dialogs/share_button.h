#pragma once

#include <string>

namespace engine::ui {
class Button;
}

namespace glowup {

class Common;

// Makes `button` share `text` and the picture `imagePath` on a social
// network through the host's share sheet when a touch on it ends, with the
// confirming click and the analytics event "シェア" / "LINE", "TWITTER" or
// "FACEBOOK" (by `target`, a Host::ShareTarget) labelled with the picture.
// The button keeps its own copy of both. A null button is skipped.
void attachShareButton(Common& screen, engine::ui::Button* button, int target, std::string text,
                       std::string imagePath);

// The analytics action of a share target ("LINE", "TWITTER", "FACEBOOK").
const char* shareActionName(int target);

}  // namespace glowup
