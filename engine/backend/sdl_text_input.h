#pragma once

#include "engine/ui/text_input.h"

union SDL_Event;

namespace engine {

// Typing into edit boxes on a desktop (or a phone's on-screen keyboard):
// SDL's text input is on while a box is being edited, and the host hands its
// keyboard events here. Main thread only.
class SdlTextInput final : public ui::TextInput {
public:
    void start(ui::EditBox& box) override;
    void stop() override;

    // Typed text, Backspace and Return go to the box being edited. Returns
    // whether the event was used.
    bool handle(const SDL_Event& event);

private:
    ui::DirectTextInput direct_;
};

}  // namespace engine
