#pragma once

#include "engine/ui/frame_picture.h"
#include "engine/ui/widget.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class BitmapFont;
class FontCache;
class Label;
class SpriteFrameCache;
}  // namespace engine

namespace engine::ui {

class EditBox;
class TextInput;

// What an edit box tells its owner (the scene). Every hook has an empty default.
// Order: editingDidBegin when a tap starts editing; textChanged after each
// change the player makes (typing, backspace; not setText); on Return first
// editingDidEnd, then returned. The delegate must outlive the box or be
// cleared with setDelegate(nullptr).
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editingDidBegin(EditBox& box);
    virtual void editingDidEnd(EditBox& box);
    virtual void textChanged(EditBox& box, const std::string& text);
    virtual void returned(EditBox& box);
};

// The label the keyboard shows on its Return key (a hint to the host).
enum class ReturnKey { Default, Done, Send, Search, Go };

// The look and limits of a box, for creation in one go with designated
// initialisers; the layout loader reads the same fields.
struct EditBoxStyle {
    // Asset name of the bitmap font, and the size the text is drawn at
    // (design units; 0: the font's own size).
    std::string font{};
    float fontSize = 0;
    Color3 textColor = Color3::white();
    std::string placeholder{};
    Color3 placeholderColor{128, 128, 128};
    // Letters (code points), not bytes; 0 means no limit.
    int maxLength = 0;
    // Space between the box's edge and the text: x on the left and right, y at
    // the top and bottom.
    Vec2 margins{};
    // A sprite frame or image file, drawn as a nine-slice over the whole box.
    std::string background{};
    Rect capInsets{};
    std::uint8_t backgroundOpacity = 255;
    ReturnKey returnKey = ReturnKey::Default;
};

// A single-line text field over a nine-slice background. A tap (a touch that
// ends on it) starts editing through the TextInput service; typed text is
// appended up to the maximum length, line breaks and other control characters
// are dropped, and Return ends editing. While the text is empty the
// placeholder shows in its own colour. Text wider than the box is clipped to
// it. Anchored at its centre.
class EditBox : public Widget {
public:
    static constexpr const char* kKind = "EditBox";

    EditBox();
    explicit EditBox(Size size, std::shared_ptr<const SpriteFrame> background = nullptr);
    ~EditBox() override;

    // A box in `style`: the font through `fonts`, the background through
    // `frames`; a name that resolves to nothing logs and is left out.
    static std::unique_ptr<EditBox> create(Size size, const EditBoxStyle& style, FontCache& fonts,
                                           SpriteFrameCache& frames);

    const char* kind() const override { return kKind; }
    void describe(Value& out) const override;

    // ---- text -----------------------------------------------------------------
    // Sets the text from code (cut to the maximum length; no delegate call).
    void setText(std::string_view utf8);
    const std::string& text() const { return text_; }
    // Letters of the text.
    int length() const;
    void setMaxLength(int letters);
    int maxLength() const { return maxLength_; }
    void setPlaceholder(std::string_view utf8);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderColor(Color3 color);
    void setFont(std::shared_ptr<BitmapFont> font, float size);
    void setFontSize(float size);
    void setFontColor(Color3 color);
    void setMargins(float horizontal, float vertical);
    void setReturnKey(ReturnKey key) { returnKey_ = key; }
    ReturnKey returnKey() const { return returnKey_; }
    // The label drawn now (the text, or the placeholder while it is empty).
    const Label& shownLabel() const { return *label_; }
    bool showsPlaceholder() const { return text_.empty(); }

    // ---- background -------------------------------------------------------------
    void setBackground(std::shared_ptr<const SpriteFrame> frame, Rect capInsets = {});
    // Only the background's; the text keeps the node's opacity.
    void setBackgroundOpacity(std::uint8_t opacity) { backgroundOpacity_ = opacity; }
    std::uint8_t backgroundOpacity() const { return backgroundOpacity_; }

    // ---- editing ------------------------------------------------------------------
    // Neither is owned; both must outlive the box (or be reset to null).
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* delegate() const { return delegate_; }
    void setTextInput(TextInput* input) { input_ = input; }
    TextInput* textInput() const { return input_; }

    bool isEditing() const { return editing_; }
    // What a tap does. Without a text input service it logs and does nothing.
    void beginEditing();
    // Stops the service and tells the delegate; nothing when not editing.
    void endEditing();

    // Fed by the text input service while editing (ignored otherwise).
    // Invalid UTF-8 is logged and shown as U+FFFD.
    void typeText(std::string_view utf8);
    void deleteBackward();
    void pressReturn();

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

private:
    void refreshLabel();
    void changeText(std::string text);
    // Ends editing without telling the delegate (the box is leaving).
    void dropEditing();

    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    Color3 textColor_ = Color3::white();
    Color3 placeholderColor_{128, 128, 128};
    Vec2 margins_;
    std::unique_ptr<Label> label_;
    FramePicture background_;
    std::uint8_t backgroundOpacity_ = 255;
    ReturnKey returnKey_ = ReturnKey::Default;
    EditBoxDelegate* delegate_ = nullptr;
    TextInput* input_ = nullptr;
    bool editing_ = false;
    bool warnedNoInput_ = false;
};

}  // namespace engine::ui
