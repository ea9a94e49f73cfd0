/*
 * Forwards text and key calls from code to the one edit box that is active, and reports false when
 * there is none.
 */
#include "engine/ui/text_input.h"

#include "engine/ui/edit_box.h"

namespace engine::ui {

void DirectTextInput::start(EditBox& box) {
    if (active_ != nullptr && active_ != &box) {
        // endEditing() calls stop(), which forgets the old box.
        active_->endEditing();
    }
    // Assigned only after the old box has ended, because that box's stop() would clear the new
    // pointer.
    active_ = &box;
}

void DirectTextInput::stop() {
    active_ = nullptr;
}

bool DirectTextInput::type(std::string_view utf8) {
    if (active_ == nullptr) {
        return false;
    }
    active_->typeText(utf8);
    return true;
}

bool DirectTextInput::pressBackspace() {
    if (active_ == nullptr) {
        return false;
    }
    active_->deleteBackward();
    return true;
}

bool DirectTextInput::pressReturn() {
    if (active_ == nullptr) {
        return false;
    }
    active_->pressReturn();
    return true;
}

}  // namespace engine::ui
