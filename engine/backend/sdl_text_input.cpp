/*
 * Passes SDL keyboard events to the edit box active in direct_, and turns SDL's text input on and
 * off together with it.
 */
#include "engine/backend/sdl_text_input.h"

#include <SDL.h>

namespace engine {

void SdlTextInput::start(ui::EditBox& box) {
    direct_.start(box);
    SDL_StartTextInput();
}

void SdlTextInput::stop() {
    direct_.stop();
    SDL_StopTextInput();
}

bool SdlTextInput::handle(const SDL_Event& event) {
    if (direct_.activeBox() == nullptr) {
        return false;
    }
    // Characters arrive here as UTF-8 text; a letter's own key-down falls through below and
    // returns false.
    if (event.type == SDL_TEXTINPUT) {
        return direct_.type(event.text.text);
    }
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_BACKSPACE:
                return direct_.pressBackspace();
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                return direct_.pressReturn();
            default:
                break;
        }
    }
    return false;
}

}  // namespace engine
