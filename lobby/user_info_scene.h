#pragma once
// The player's own profile page inside the lobby: user id, score, tickets, face, nickname (edited in
// place) and gender, with the ways to the face choice, the phone and ID-card bindings, the password
// change, the shop and the exchange. The page is the one listener that completes every account request:
// the layers it opens only send, and each confirmed change reaches the own user record here. The lobby
// closes the page when it posts 3/1. Main thread only.
#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/widget.h"

namespace gx {
class JsonValue;
}

class UserInfoScene : public BaseLayer, public CNotifyMonitor, private gx::ui::EditBoxDelegate {
public:
    enum Command {
        kCmdHome = 10100,
        kCmdHead = 10101,
        kCmdShop = 10102,
        kCmdExchange = 10103,
        kCmdPhone = 10104,
        kCmdIdCard = 10105,
        kCmdPassword = 10106,
    };
    static constexpr const char* kLayout = "NewUserInfo.csb";
    static constexpr int kNickBoxTag = 10;

    // Constructed, initialised and autoreleased; null when initialisation fails.
    static UserInfoScene* create();

    UserInfoScene();
    ~UserInfoScene() override;

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void Notify(CNotification* notification) override;

    void editBoxEditingDidBegin(gx::ui::EditBox* box) override;
    void editBoxEditingDidEnd(gx::ui::EditBox* box) override;
    void editBoxTextChanged(gx::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(gx::ui::EditBox* box) override;

    void menuChangeGender(gx::Ref* sender, gx::ui::TouchEventType type);

    gx::ui::Button* phoneButton() const { return m_pBtnPhone; }
    gx::ui::Button* idCardButton() const { return m_pBtnSFZ; }
    gx::Node* facePicture() const { return m_pFace; }
    gx::ui::CheckBox* manBox() const { return m_pCheckMan; }
    gx::ui::CheckBox* womanBox() const { return m_pCheckWoman; }
    gx::ui::EditBox* nickBox() const { return m_pNickBox; }

private:
    // Makes, initialises and adds a layer on top of the page; a layer that fails is dropped.
    template <class T> void OpenLayer();
    void PostPlaza(int sub, int argument);
    void OnReply(int requestId, const gx::JsonValue& reply);
    void OnCustomFace(const void* data);

    gx::ui::Button* m_pBtnPhone = nullptr;
    gx::ui::Button* m_pBtnSFZ = nullptr;
    gx::Node* m_pFace = nullptr;
    gx::ui::CheckBox* m_pCheckMan = nullptr;
    gx::ui::CheckBox* m_pCheckWoman = nullptr;
    gx::ui::EditBox* m_pNickBox = nullptr;
};
