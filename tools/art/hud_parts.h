#pragma once

namespace artkit {
class ArtContext;
}

// The pieces of the play and story screens' art, each drawn by its own file.
namespace art::hud {

// The picture of a round header button (settings, help, the dressed look),
// in pixels; the room's wall clock hangs clear of the help button by it.
inline constexpr int kHeaderButtonWidth = 100;
inline constexpr int kHeaderButtonHeight = 104;

// Header and tab bar frames, hearts, the speech balloon and the video button.
void drawBars(artkit::ArtContext& ctx);
// The room, the street, the loading and splash screens and the closing iris.
void drawPlaces(artkit::ArtContext& ctx);
// The text window, the name plate, the message window and the opening pages.
void drawStory(artkit::ArtContext& ctx);

}  // namespace art::hud
