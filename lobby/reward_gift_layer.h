#pragma once
// The reward popup: one prop with its count, or an amount of score, or an amount of tickets, popping in
// with a burst of particles and a turning light; an OK button, and a share button for props marked for
// sharing. AddGiftLayer opens it on the running scene. Main thread only.
#include <string>

#include "engine/layer.h"
#include "engine/widgets/widget.h"

class GiftLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "GiftScene_new.csb";
    static constexpr const char* kCaptureFile = "captureScreen.jpg";

    ~GiftLayer() override;
    bool init() override;

    // Fills the picture and the title; see AddGiftLayer.
    void SetPropInfo(int propId, int count, int score, int tickets);

    void onBtnExit(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnShare(gx::Ref* sender, gx::ui::TouchEventType type);
    // The screen capture's result: a captured picture is shared to WeChat.
    void capCallBack(bool succeeded, const std::string& path);

    bool shareAllowed() const { return m_bShare; }

private:
    // The end of the pop-in: which buttons and tips show.
    void showButtons();

    gx::Node* m_pPanel = nullptr;
    bool m_bShare = false;
    int m_nPropID = 0;
    int m_nScore = 0;
    int m_nTickets = 0;
};

// Opens the popup on the running scene at that z-order. A prop id above 0 shows the prop (its name, and
// "x<count>" from a count of 2); otherwise a score of 1 or more shows the score, otherwise tickets of 1
// or more show the tickets. Returns the popup, or null when there is no running scene or it cannot be
// built.
GiftLayer* AddGiftLayer(int propId, int count, int score, int tickets, int zOrder);
