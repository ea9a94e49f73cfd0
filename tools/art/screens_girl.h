#pragma once

// The heroine as the shop, closet and gallery pictures show her: a small
// chibi figure drawn in vector strokes (for stills and thumbnails), one look
// per costume 0..13, and a composer that paints her real armature's rest pose
// from the heroine sheets when they have been drawn in the same run.

#include "tools/artkit/art_context.h"
#include "tools/artkit/canvas.h"

#include <optional>

namespace art::screens {

enum class Pose { Stand, Wave, Cheer, Hold };
enum class Mood { Smile, Joy, Shy };

// Draws her standing with her feet centred on (cx, footY), `height` pixels
// from the top of her head to her soles, in costume `costume` (0..13).
// `facing` -1 mirrors her (she looks to the left by default).
void drawGirl(artkit::Canvas& c, double cx, double footY, double height, int costume, Pose pose = Pose::Stand,
              Mood mood = Mood::Smile, double facing = 1);

// Her bust only (head and shoulders), centred on (cx, cy) = the middle of
// her face, the head `headSize` pixels across.
void drawGirlBust(artkit::Canvas& c, double cx, double cy, double headSize, int costume,
                  Mood mood = Mood::Smile);

// The rest pose of the armature "Chara%02d" (costume id) painted from the
// frames already added to the sheet set, scaled to `height` pixels tall, on a
// transparent canvas of its own bounds plus `margin`. Empty when that
// armature file has not been written in this run or names no frame of the set.
std::optional<artkit::Canvas> composeArmature(artkit::ArtContext& ctx, int costume, double height,
                                              int margin = 4);

}  // namespace art::screens
