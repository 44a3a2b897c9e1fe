#pragma once
// Texts on the stage. Nothing is drawn; the measured size follows the engine's fixed text metrics, so
// widths and wrapping are exact numbers.
#include <string>

#include "engine/node.h"

namespace gx {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment h = TextHAlignment::LEFT,
                                       TextVAlignment v = TextVAlignment::TOP);
    // A missing font file still gives a label (the metrics do not depend on the font).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment h = TextHAlignment::LEFT,
                                TextVAlignment v = TextVAlignment::TOP);
    bool init() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    void setFontSize(float size) { setSystemFontSize(size); }
    float getFontSize() const { return fontSize_; }
    void setSystemFontName(const std::string& font) { font_ = font; }
    const std::string& getSystemFontName() const { return font_; }
    void setFontFile(const std::string& file) { fontFile_ = file; }
    const std::string& getFontFile() const { return fontFile_; }
    void setTextColor(const Color4B& c);
    const Color4B& getTextColor() const { return textColor_; }
    void setHorizontalAlignment(TextHAlignment a) { hAlign_ = a; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlignment a) { vAlign_ = a; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // A width above 0 wraps the text; a height above 0 fixes the content height.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }
    int getStringNumLines() const { return lines_; }

private:
    void relayout();

    std::string text_;
    std::string font_;
    std::string fontFile_;
    float fontSize_ = 12.f;
    Color4B textColor_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Size dimensions_;
    int lines_ = 0;
};

// Digits and signs cut from a char-map picture: equal cells, the first cell holding `startChar` and
// each following cell the next character code.
class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startChar);
    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                        int itemHeight, int startChar);
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return charMap_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }
    // The cell a character is cut from, or -1 when the map has no cell for it.
    int cellOf(char c) const;

private:
    std::string text_;
    std::string charMap_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
    int cells_ = 0;
};

} // namespace gx
