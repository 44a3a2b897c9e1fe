#pragma once
// The in-app web page panel (a game's rule page) and the game-loading animation layer. Main thread only.
#include <string>

#include "engine/layer.h"

class WebLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "RuleWebLayer.csb";
    static constexpr int kTag = 101;        // the panel on its parent
    static constexpr int kWebViewTag = 101; // the web view on the panel

    ~WebLayer() override;
    // Set before init().
    void setUrl(const std::string& url) { m_strUrl = url; }
    const std::string& url() const { return m_strUrl; }
    bool init() override;
    // The web view goes first, so the host's view disappears with the panel.
    void onExit() override;

private:
    std::string m_strUrl;
};

class GameLoading : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "GameLodingLayer.csb";
    static constexpr const char* kAnimationFolder = "vekui_new/gameloding";
    static constexpr int kZOrder = 10000;

    ~GameLoading() override;
    bool init() override;
};
