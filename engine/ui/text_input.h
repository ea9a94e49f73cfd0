#pragma once

#include <string_view>

namespace engine::ui {

class EditBox;

// Where an edit box's typed text comes from. A box that the player taps calls
// start(box); from then on the service feeds that box (EditBox::typeText,
// deleteBackward, pressReturn) until the box calls stop(). The desktop host
// implements it on SDL text input; tests and the harness use DirectTextInput.
//
// Contract for implementations: start() while another box is editing ends that
// box first (its endEditing(), which calls stop()); stop() never calls back
// into the box. The service must outlive every box that uses it. Main thread.
class TextInput {
public:
    virtual ~TextInput() = default;
    virtual void start(EditBox& box) = 0;
    virtual void stop() = 0;
};

// Feeds the editing box straight from code: what tests and the replay harness
// "type". Each call returns false (and does nothing) when no box is editing.
class DirectTextInput final : public TextInput {
public:
    void start(EditBox& box) override;
    void stop() override;

    EditBox* activeBox() const { return active_; }
    bool type(std::string_view utf8);
    bool pressBackspace();
    bool pressReturn();

private:
    EditBox* active_ = nullptr;
};

}  // namespace engine::ui
