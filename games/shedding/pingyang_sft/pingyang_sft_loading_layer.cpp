/*
 * Loads the loading view's layout once and restarts its two looping animations on each init. The
 * first successful load records which frame parts the layout shows, and every later init restores
 * that state before starting the loops. One loop runs on the background and the other on the first
 * dot, but both change parts found under the background.
 */
#include "games/shedding/pingyang_sft/pingyang_sft_loading_layer.h"

#include <string>
#include <vector>

#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/layout.h"

namespace {

gx::Node* Part(gx::Node* root, int n, const char* prefix) {
    return TLSeekNodeByName(root, (prefix + std::to_string(n)).c_str());
}

void SetShown(gx::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Eight steps of 0.1 s, forever.
void Loop(gx::Node* node, const std::vector<std::function<void()>>& steps) {
    std::vector<gx::FiniteTimeAction*> actions;
    for (const auto& step : steps) {
        actions.push_back(gx::DelayTime::create(0.1f));
        actions.push_back(gx::CallFunc::create(step));
    }
    node->runAction(gx::RepeatForever::create(gx::Sequence::create(actions)));
}

} // namespace

// The callbacks of both loops hold a raw pointer to the background, so the loops are stopped
// before the layer goes away.
PYSFTLoadingLayer::~PYSFTLoadingLayer() {
    if (m_pBg) m_pBg->stopAllActions();
    if (m_pDot) m_pDot->stopAllActions();
}

bool PYSFTLoadingLayer::init() {
    if (!gx::Layer::init()) return false;
    // The factory shows the one layer again and again: the layout is made once, and each showing starts
    // both loops from the layout's own frame (hiding the layer cleans its actions up mid-loop).
    if (!m_pRoot) {
        m_pRoot = gx::CSLoader::createNode(kLayoutFile);
        // A layout that fails to load still counts as success and leaves the view empty. m_pRoot
        // stays null, so the next init tries again.
        if (!m_pRoot) return true;
        addChild(m_pRoot);
        m_pBg = TLSeekNodeByName(m_pRoot, "loading_bg");
        m_pDot = TLSeekNodeByName(m_pBg, "progress_dot1");
        if (m_pBg)
            for (const char* prefix : {"loading_sprite", "progress_dot"})
                for (int k = 1; k <= 8; ++k)
                    if (gx::Node* part = Part(m_pBg, k, prefix)) m_frameStart.emplace_back(part, part->isVisible());
    }
    for (auto& [part, shown] : m_frameStart)
        part->setVisible(shown);
    gx::Node* bg = m_pBg;
    if (bg) {
        // Without this, a second init on a running view would stack another loop on the first.
        bg->stopAllActions();
        std::vector<std::function<void()>> frames;
        for (int k = 1; k <= 8; ++k)
            frames.push_back([bg, k] {
                SetShown(Part(bg, k, "loading_sprite"), false);
                // The remainder wraps the last frame to the first: k = 3 shows 4, and k = 8 shows
                // 8 % 8 + 1 = 1.
                SetShown(Part(bg, k % 8 + 1, "loading_sprite"), true);
            });
        Loop(bg, frames);
    }
    if (m_pDot && bg) {
        m_pDot->stopAllActions();
        auto dot = [bg](int n, bool shown) {
            return [bg, n, shown] { SetShown(Part(bg, n, "progress_dot"), shown); };
        };
        // Dot 2 blinks on, off and on, dots 3 to 6 join one by one, and the eighth step hides 2 to
        // 6. Dot 1 is left alone. Keeping eight steps keeps this loop as long as the picture's.
        Loop(m_pDot, {dot(2, true), dot(2, false), dot(2, true), dot(3, true), dot(4, true), dot(5, true),
                      dot(6, true), [bg] {
                          for (int n = 2; n <= 6; ++n)
                              SetShown(Part(bg, n, "progress_dot"), false);
                      }});
    }
    return true;
}
