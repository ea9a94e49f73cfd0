#pragma once

// How the pictures (closet, gallery, stills, share cards, story scenes) pose
// the heroine: a few poses and moods named for them, each one of her own
// movements held at a frame (tools/art/heroine_figure.h paints her).

#include "tools/art/heroine_figure.h"

namespace art::screens {

enum class Pose { Stand, Wave, Cheer, Hold, Peace, Heart };
enum class Mood { Smile, Joy, Shy };

heroine::Still stillOf(Pose pose, Mood mood);

}  // namespace art::screens
