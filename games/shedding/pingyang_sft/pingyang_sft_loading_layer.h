#pragma once
// A loading view of PingYang SFT: a picture that turns through eight frames and a row of dots that fill
// up, both looping every 0.8 s.
#include <utility>
#include <vector>

#include "engine/layer.h"

class PYSFTLoadingLayer : public gx::Layer {
public:
    ~PYSFTLoadingLayer() override;
    bool init() override;

    gx::Node* Background() const { return m_pBg; }
    gx::Node* FirstDot() const { return m_pDot; }

    static constexpr const char* kLayoutFile = "Game/XJSBF/XJSBFLoadingLayer.csb";

private:
    gx::Node* m_pRoot = nullptr; // the layout, made at the first showing
    gx::Node* m_pBg = nullptr;
    std::vector<std::pair<gx::Node*, bool>> m_frameStart; // each frame part and whether the layout shows it
    gx::Node* m_pDot = nullptr;
};
