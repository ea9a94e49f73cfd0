#pragma once

namespace engine {
class Value;
}

namespace glowup {

class Common;

// The people standing on the story stage: a body picture with up to two
// overlays (a face, a sweat drop) from the configuration's "character",
// placed on the left or the right and mirrored so that each one faces the
// middle of the screen.
class CharacterPortraits {
public:
    static constexpr int kLeft = 1;
    static constexpr int kRight = 3;
    // Tag on the stage: side + 20 (21 left, 23 right); z-order side + 1.
    static constexpr int tagOf(int side) { return side + 20; }
    static constexpr int zOf(int side) { return side + 1; }

    explicit CharacterPortraits(Common& screen) : screen_(screen) {}

    // A line's "left" (side 1) or "right" (side 3) map: action 1 adds
    // portrait "id", 2 fades the side's portrait out, 3 replaces it. A null
    // value does nothing.
    void applyLineKey(int side, const engine::Value& value);

    // Portrait `id` on `side`, shown at once; an existing one is not removed.
    void fadeIn(int id, int side);

    // Group "1" (ids 0..14) faces one way, group "2" (15..30) the other; a
    // portrait is mirrored on its own group's side.
    static bool isMirrored(int id, int side);

private:
    Common& screen_;
};

}  // namespace glowup
