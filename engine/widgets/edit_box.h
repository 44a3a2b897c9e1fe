#pragma once
// A one-line text field. There is no keyboard: tests (and the desktop) type through typeText() and press
// return through submit(); the delegate hears began, changed, ended and return as it would from a
// device keyboard. The input mode filters what can be typed and the maximum length (in characters)
// stops typing once reached.
#include <string>

#include "engine/widgets/widget.h"

namespace gx::ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

class EditBox : public Widget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    static EditBox* create(const Size& size, const std::string& background,
                           TextureResType type = TextureResType::LOCAL);
    bool init() override;

    const std::string& getBackgroundFile() const { return background_; }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // What the field shows: the placeholder while empty, one '*' per character for a password.
    std::string getDisplayedText() const;

    void setFont(const std::string& name, float size) {
        font_ = name;
        fontSize_ = size;
    }
    void setFontName(const std::string& name) { font_ = name; }
    void setFontSize(float size) { fontSize_ = size; }
    void setFontColor(const Color3B& c) { fontColor_ = c; }
    const std::string& getFontName() const { return font_; }
    float getFontSize() const { return fontSize_; }
    const Color3B& getFontColor() const { return fontColor_; }

    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFont(const std::string& name, float size) {
        placeholderFont_ = name;
        placeholderFontSize_ = size;
    }
    void setPlaceholderFontColor(const Color3B& c) { placeholderColor_ = c; }
    const std::string& getPlaceholderFontName() const { return placeholderFont_; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    const Color3B& getPlaceholderFontColor() const { return placeholderColor_; }

    // Characters; 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode m) { mode_ = m; }
    InputMode getInputMode() const { return mode_; }
    void setInputFlag(InputFlag f) { flag_ = f; }
    InputFlag getInputFlag() const { return flag_; }
    void setReturnType(KeyboardReturnType t) { returnType_ = t; }
    KeyboardReturnType getReturnType() const { return returnType_; }

    void setDelegate(EditBoxDelegate* d) { delegate_ = d; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // The keyboard: opening begins editing (a tap on the box opens it too).
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    // Test hooks. typeText opens the keyboard when needed and types what the mode allows, up to the
    // maximum length; submit presses return (editing ends, then return is reported).
    void typeText(const std::string& utf8);
    void deleteBackward();
    void submit();

protected:
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    bool accepts(const std::string& codePoint) const;
    void changed();

    std::string background_;
    std::string text_;
    std::string font_;
    float fontSize_ = 20.f;
    Color3B fontColor_ = Color3B::WHITE;
    std::string placeholder_;
    std::string placeholderFont_;
    float placeholderFontSize_ = 20.f;
    Color3B placeholderColor_ = Color3B::GRAY;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::SINGLE_LINE;
    InputFlag flag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

} // namespace gx::ui
