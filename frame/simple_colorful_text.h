#pragma once
// A row of labels laid side by side, each in its own colour: the frame's system texts with their
// highlighted pieces. The layer's width grows with every piece (it starts at 1) and its height is the
// font size.
#include <string>

#include "engine/layer.h"
#include "engine/types.h"

class SimpleColorfulText : public gx::Layer {
public:
    static SimpleColorfulText* create(float fontSize);

    // Adds one label at the running width.
    void addText(const std::string& text, const gx::Color3B& colour);
    float width() const { return m_fWidth; }
    float fontSize() const { return m_fFontSize; }

private:
    float m_fWidth = 1.f;
    float m_fFontSize = 0.f;
};
