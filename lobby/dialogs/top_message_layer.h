#pragma once
// The system-notice ticker at the top of the lobby (mode 0: the lobby notices of the web API) and of
// the table list and the table (mode 1: the room notices of the game server). Every 10 s it takes the
// first notice of its queue, slides its panel in and, when the text is wider than the panel, scrolls it
// left at 100 points a second. Main thread only.
#include "engine/layer.h"
#include "engine/widgets/widget.h"

class TopMessageLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "TopMessage.csb";
    static constexpr int kModeLobby = 0;
    static constexpr int kModeRoom = 1;

    // Starts the ticker: every 10 s, the first run 0.1 s from now.
    TopMessageLayer();
    ~TopMessageLayer() override;
    // Set between construction and init().
    void setMode(int mode) { m_nMode = mode; }
    int mode() const { return m_nMode; }
    bool init() override;

    // The timer handler: shows the next notice, if any.
    void showSystemMessage(float dt);

    gx::ui::Widget* panel() const { return m_pPanel; }
    gx::ui::Text* text() const { return m_pText; }

private:
    float m_fStartX = 0.f, m_fStartY = 0.f;
    gx::ui::Text* m_pText = nullptr;
    gx::ui::Widget* m_pPanel = nullptr;
    int m_nMode = kModeLobby;
};
