#include "tools/art/screens_girl.h"

#include "tools/art/heroine_rig.h"

namespace art::screens {

heroine::Still stillOf(Pose pose, Mood mood) {
    heroine::Still s;
    // Frames where each movement holds its pose (hands up, clasped, ...).
    switch (pose) {
        case Pose::Stand:
            break;
        case Pose::Wave:
            s.movement = "8";
            s.frame = 0;
            break;
        case Pose::Cheer:
            // Both hands up for joy.
            s.movement = "outing";
            s.frame = 15;
            break;
        case Pose::Hold:
            s.movement = "1";
            s.frame = 22;
            break;
        case Pose::Peace:
            s.movement = "11";
            s.frame = 45;
            break;
        case Pose::Heart:
            s.movement = "13";
            s.frame = 45;
            break;
    }
    // The picture's mood sets the face; the movements' effects stay out of
    // the pictures, which draw their own sparkles.
    s.fx = -1;
    switch (mood) {
        case Mood::Smile:
            s.eyes = heroine::kEyeOpen;
            s.mouth = heroine::kMouthSmile;
            s.blush = heroine::kBlushSoft;
            break;
        case Mood::Joy:
            s.eyes = heroine::kEyeHappy;
            s.mouth = heroine::kMouthOpen;
            s.blush = heroine::kBlushSoft;
            break;
        case Mood::Shy:
            s.eyes = heroine::kEyeHappy;
            s.mouth = heroine::kMouthWavy;
            s.blush = heroine::kBlushStrong;
            break;
    }
    return s;
}

}  // namespace art::screens
