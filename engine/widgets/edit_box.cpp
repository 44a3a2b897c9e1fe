/*
 * Holds the text of an input field and reports editing to a delegate. Typed text is split into
 * code points, filtered by accepts and the length limit, and then reported once through changed.
 * openKeyboard and closeKeyboard switch editing_ and notify only on a real change of state. The
 * delegate may let go of the box during a call, so a RefPtr holds it while one runs.
 */
#include "engine/widgets/edit_box.h"

#include "engine/text_metrics.h"

namespace gx::ui {

EditBox* EditBox::create(const Size& size, const std::string& background, TextureResType) {
    EditBox* e = makeWidget<EditBox>();
    if (!e) return nullptr;
    e->background_ = background;
    e->setContentSize(size);
    return e;
}

bool EditBox::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(false);
    setTouchEnabled(true);
    return true;
}

// Sets the text as given: no mode filter, no length limit and no call to the delegate.
void EditBox::setText(const std::string& text) { text_ = text; }

std::string EditBox::getDisplayedText() const {
    if (text_.empty()) return placeholder_;
    if (flag_ == InputFlag::PASSWORD) return std::string(codePointCount(text_), '*');
    return text_;
}

void EditBox::openKeyboard() {
    if (editing_) return;
    editing_ = true;
    RefPtr<EditBox> keep(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    editing_ = false;
    RefPtr<EditBox> keep(this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

bool EditBox::accepts(const std::string& cp) const {
    // A multi-byte code point leaves c at 0, which matches none of the restricted sets below.
    const char c = cp.size() == 1 ? cp[0] : 0;
    const bool digit = c >= '0' && c <= '9';
    switch (mode_) {
    case InputMode::NUMERIC:
        return digit;
    case InputMode::DECIMAL:
        return digit || c == '.';
    case InputMode::PHONE_NUMBER:
        return digit || c == '+' || c == '-' || c == '*' || c == '#' || c == ' ';
    case InputMode::ANY:
        return true;
    default:
        // The remaining modes, such as URL, refuse line breaks only.
        return cp != "\n" && cp != "\r";
    }
}

void EditBox::changed() {
    RefPtr<EditBox> keep(this);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::typeText(const std::string& utf8) {
    openKeyboard();
    const std::string before = text_;
    size_t count = codePointCount(text_);
    for (std::string_view cp : splitCodePoints(utf8)) {
        // The limit counts code points: with a maximum of 5 and 3 present, typing abcd adds ab.
        if (maxLength_ > 0 && count >= static_cast<size_t>(maxLength_)) break;
        const std::string s(cp);
        if (!accepts(s)) continue;
        text_ += s;
        ++count;
    }
    if (text_ != before) changed();
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    auto cps = splitCodePoints(text_);
    // Cuts the whole last code point, so no partial UTF-8 sequence is left behind.
    text_.resize(text_.size() - cps.back().size());
    changed();
}

void EditBox::submit() {
    // Opened first so that an idle box also reports began before ended and return.
    openKeyboard();
    RefPtr<EditBox> keep(this);
    closeKeyboard();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    const Vec2 p = touch->getLocation();
    const bool inside = isEnabled() && hitTest(p) && isClippingParentContainsPoint(p);
    Widget::onTouchEnded(touch, event);
    if (inside) openKeyboard();
}

} // namespace gx::ui
