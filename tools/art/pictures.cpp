#include "tools/art/generators.h"
#include "tools/art/pictures_scenes.h"
#include "tools/artkit/art_context.h"

namespace art {

// The story's own pictures; the ending scenes and the manga page paint the
// heroine with the same painter as her armature.
void drawPictures(artkit::ArtContext& ctx) {
    ctx.picture("panels/story_ground.jpg", pictures::sportsGround(), 86);
    ctx.picture("panels/story_festival.jpg", pictures::shrineFestival(), 86);
    ctx.picture("panels/story_illumination.jpg", pictures::illumination(), 86);
    ctx.picture("panels/story_party.jpg", pictures::ballroom(), 86);
    ctx.picture("panels/story_gym.jpg", pictures::festivalStage(), 86);
    ctx.picture("panels/story_hall.jpg", pictures::concertHall(), 86);
    ctx.picture("panels/ed_bg.jpg", pictures::endingBackdrop(), 86);
    ctx.picture("panels/ed2_01.jpg", pictures::filmSet(), 88);
    ctx.picture("panels/ed3_01.jpg", pictures::proposal(), 88);
    // A "bg" frame of the story, kept with the portraits it is shown among.
    ctx.sheets().add("panels/character.plist", "story_bg_manga.png", pictures::mangaPage());
}

}  // namespace art
