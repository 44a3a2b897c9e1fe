/*
 * Sizes text nodes from numbers alone. For Label, a change of text, font size or dimensions ends
 * in relayout, which measures the text and sets the content size. LabelAtlas multiplies a fixed
 * cell size by the text length instead, and cellOf maps a character to its cell. The create
 * functions return autoreleased objects, so a caller that keeps one must retain it.
 */
#include "engine/label.h"

#include "engine/text_metrics.h"
#include "engine/texture_cache.h"

namespace gx {

Label* Label::create() {
    auto* l = new Label();
    l->init();
    l->autorelease();
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    Label* l = create();
    l->font_ = font;
    l->fontSize_ = fontSize;
    l->hAlign_ = h;
    l->vAlign_ = v;
    l->dimensions_ = dimensions;
    // Comes last because it runs relayout, which reads the font size and dimensions stored above.
    l->setString(text);
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    Label* l = createWithSystemFont(text, "", fontSize, dimensions, h, v);
    l->fontFile_ = fontFile;
    return l;
}

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setSystemFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Label::setTextColor(const Color4B& c) {
    textColor_ = c;
    setColor(Color3B(c.r, c.g, c.b));
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

// A dimension above 0 replaces the measured one: a text measured 150 x 40 with dimensions 200 x 0
// gets the content size 200 x 40.
void Label::relayout() {
    TextExtent e = measureText(text_, fontSize_, dimensions_.width);
    lines_ = e.lines;
    Size size(e.width, e.height);
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    setContentSize(size);
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    auto* l = new LabelAtlas();
    l->initWithString(text, charMapFile, itemWidth, itemHeight, startChar);
    l->autorelease();
    return l;
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startChar) {
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    charMap_ = charMapFile;
    itemWidth_ = itemWidth > 0 ? itemWidth : 0;
    itemHeight_ = itemHeight > 0 ? itemHeight : 0;
    startChar_ = startChar;
    Size pic;
    cells_ = -1; // unknown picture: every character from startChar counts as present
    if (itemWidth_ > 0 && itemHeight_ > 0 && TextureCache::instance().sizeOf(charMapFile, &pic)) {
        // Whole cells per row times whole rows: a 165 x 40 picture with 16 x 20 cells gives 10 * 2
        // = 20.
        cells_ = static_cast<int>(pic.width) / itemWidth_ * (static_cast<int>(pic.height) / itemHeight_);
    }
    setString(text);
    return true;
}

// The cast to unsigned char keeps codes above 127 from turning negative. With startChar 48, '5'
// (code 53) is cell 5.
int LabelAtlas::cellOf(char c) const {
    int cell = static_cast<unsigned char>(c) - startChar_;
    if (cell < 0 || (cells_ >= 0 && cell >= cells_)) return -1;
    return cell;
}

// Needs the item size set beforehand. The width counts bytes, so "120" with cells 16 wide is 48.
void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize(Size(static_cast<float>(itemWidth_ * static_cast<int>(text.size())),
                        static_cast<float>(itemHeight_)));
}

} // namespace gx
