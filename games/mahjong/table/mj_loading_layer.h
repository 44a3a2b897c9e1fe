#pragma once
// The waiting view of the mahjong games that have one: a background, a logo, one tip picked at random
// from the game's tip file and six dots hopping one after the other. The games differ only in their
// resource folder, so each is a small class naming its folder; each class keeps its own tip list,
// read once per process. The game factory makes one instance per kind and shows and hides it.
#include <string>
#include <vector>

#include "engine/layer.h"

namespace gx {
class Node;
}

namespace mjcore {

struct MJLoadingSettings {
    const char* folder = "";                                // "Game/<folder>/"; every path below starts with it
    const char* layoutFile = "MaJiangLoadingLayer.csb";
    const char* background = "loading_bg.png";
    const char* logo = "loading_logo.png";
    const char* tipsFile = "config/loading_text.xml";
    int dots = 6;                                           // "Sprite_0" .. "Sprite_<dots-1>"
};

class MJLoadingLayer : public gx::Layer {
public:
    MJLoadingLayer(const MJLoadingSettings& settings, std::vector<std::string>& tips)
        : m_settings(settings), m_tips(tips) {}
    ~MJLoadingLayer() override;

    // Runs at every showing: the layout with its pictures, a fresh random tip, the hopping dots.
    bool init() override;

    // Appends the "value" of every child element of the root, unless the list already holds a tip. A
    // file that is missing or not well formed adds nothing (and is tried again at the next showing).
    static void readTishiText(const std::string& path, std::vector<std::string>& tips);
    void readTishiText(const std::string& path) { readTishiText(path, m_tips); }

    const MJLoadingSettings& Settings() const { return m_settings; }
    std::string PathOf(const char* file) const { return std::string(m_settings.folder) + file; }

private:
    MJLoadingSettings m_settings;
    std::vector<std::string>& m_tips;
    gx::Node* m_layout = nullptr;
};

// A game's loading layer: `Game` names the class and supplies `static constexpr MJLoadingSettings
// kSettings`; the tip list is the class's own.
template <class Game> class MJLoadingLayerOf : public MJLoadingLayer {
public:
    MJLoadingLayerOf() : MJLoadingLayer(Game::kSettings, m_tishiVec) {}
    static inline std::vector<std::string> m_tishiVec;
};

} // namespace mjcore
