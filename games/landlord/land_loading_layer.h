#pragma once
// The loading view of the landlord game: a random tip over four sprites jumping one after the other,
// shown by the game factory while the table is prepared. The tips are read once per process.
#include <array>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/node.h"

class LandLoadingLayer : public gx::Layer {
public:
    ~LandLoadingLayer() override;
    bool init() override;

    // Appends the "value" of every child of the root's first child element, unless tips are already
    // there. A file that is missing or does not parse adds nothing.
    static void readTishiText(const std::string& path);

    static std::vector<std::string> m_tishiVec;

    static constexpr const char* kLayoutFile = "Game/Arvelle/LandLoadingLayer.csb";
    static constexpr const char* kTipsFile = "Game/Arvelle/tishi_ddz.xml";

private:
    static constexpr int kSprites = 4;
    gx::Node* m_layout = nullptr; // children of the layer, found at the first showing
    std::array<gx::Node*, kSprites> m_sprites{};
    std::array<gx::Vec2, kSprites> m_spriteHome{};
};
