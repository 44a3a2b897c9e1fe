#pragma once
// The bank: moves score between the purse used at the tables and the bank balance. In the lobby its
// requests go to the friend service, inside a room to the game server; either server's reply updates
// the own user record and posts 8/0, on which this layer redraws. Main thread only.
#include <cstdint>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/widget.h"

class BankLayer : public BaseLayer, public CNotifyMonitor, private gx::ui::EditBoxDelegate {
public:
    enum Command { kCmdClose = 10011, kCmdDeposit = 10012, kCmdWithdraw = 10013 };
    enum Mode { kModeLobby = 0, kModeRoom = 1 };
    static constexpr const char* kLayout = "BankLayer.csb";
    static constexpr int64_t kQuickAmounts[4] = {100000, 500000, 1000000, 5000000};

    BankLayer();
    ~BankLayer() override;

    // Set by the creator before init: which server the requests go to.
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void Notify(CNotification* notification) override;
    void onbtnScore(gx::Ref* sender, gx::ui::TouchEventType type);

    // The amount box's text plus `add`, held at the 64-bit limit; a text that is no number counts as 0.
    static int64_t AddAmount(const std::string& text, int64_t add);

    gx::ui::EditBox* amountBox() const { return m_pAmount; }
    gx::ui::TextAtlas* purseLabel() const { return m_pScore; }
    gx::ui::TextAtlas* bankLabel() const { return m_pBank; }

private:
    void editBoxEditingDidBegin(gx::ui::EditBox*) override {}
    void editBoxEditingDidEnd(gx::ui::EditBox*) override {}
    void editBoxTextChanged(gx::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(gx::ui::EditBox*) override {}

    void Move(bool deposit);

    gx::ui::EditBox* m_pAmount = nullptr;
    gx::ui::TextAtlas* m_pScore = nullptr;
    gx::ui::TextAtlas* m_pBank = nullptr;
    int m_nMode = kModeLobby;
};
