#pragma once

namespace engine {
class Label;
}

namespace glowup {

class Common;

// Shows the current line's text letter by letter, one reveal action per
// letter on that letter's sprite, so removing the label (next line, or a
// tap that shows all) cancels every pending reveal with it.
class Typewriter {
public:
    static constexpr int kTextSize = 23;
    static constexpr float kLineHeight = 84;
    static constexpr float kSystemFontLineHeight = 36;
    static constexpr double kLetterSeconds = 0.1;

    explicit Typewriter(Common& screen) : screen_(screen) {}

    // Starts typing the screen's current text in the text area.
    void showText();
    // Replaces the text with all of it at once and ends typing.
    void showTextAll();

    // Seconds between letters for a "contents_speed" (absent: 1); speeds of
    // 0 or below type at speed 1 (logged by the caller's line).
    static double letterDelay(int speed);

private:
    // The line's label, placed in the text area; null without a stage.
    engine::Label* addLineLabel();

    Common& screen_;
};

}  // namespace glowup
