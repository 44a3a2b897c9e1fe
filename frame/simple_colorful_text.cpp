/*
 * Builds a row left to right, m_fWidth being both the next label's x and the layer's width.
 */
#include "frame/simple_colorful_text.h"

#include "engine/label.h"

SimpleColorfulText* SimpleColorfulText::create(float fontSize) {
    auto* layer = new SimpleColorfulText();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->m_fFontSize = fontSize;
    layer->setContentSize(gx::Size(layer->m_fWidth, fontSize));
    layer->autorelease();
    return layer;
}

void SimpleColorfulText::addText(const std::string& text, const gx::Color3B& colour) {
    gx::Label* label = gx::Label::createWithSystemFont(text, "", m_fFontSize);
    // A failed label leaves no gap, as the width has not moved yet.
    if (!label) return;
    label->setAnchorPoint(gx::Vec2(0, 0));
    label->setPosition(gx::Vec2(m_fWidth, 0));
    label->setColor(colour);
    addChild(label);
    // Pieces 30 and 20 wide sit at x 1 and 31, leaving 51.
    m_fWidth += label->getContentSize().width;
    setContentSize(gx::Size(m_fWidth, m_fFontSize));
}
