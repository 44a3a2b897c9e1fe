#pragma once
// The small account dialogs: binding a phone number with an SMS pin, binding an ID card, changing the
// password, and logging in again under another account or as a guest. The first three are opened by the
// user information page, which also completes their replies; these layers only check what was typed
// and send. The account switch talks to the login server itself. Main thread only.
#include <string>

#include "core/state/base_layer.h"
#include "engine/types.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/widget.h"

// What the four dialogs share: their edit boxes, which all look alike and tell nothing to the layer.
class AccountFormLayer : public BaseLayer, private gx::ui::EditBoxDelegate {
public:
    static constexpr const char* kBoxPicture = "vekui_new/input.png";

protected:
    gx::ui::EditBox* AddBox(const gx::Size& size, const gx::Vec2& position, gx::ui::EditBox::InputMode mode,
                            bool password, int maxLength);
    // The 3-second banner with a language-table text.
    static void Banner(const char* key);

private:
    void editBoxEditingDidBegin(gx::ui::EditBox*) override {}
    void editBoxEditingDidEnd(gx::ui::EditBox*) override {}
    void editBoxTextChanged(gx::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(gx::ui::EditBox*) override {}
};

// A form of phone number, SMS pin and password with a pin button that counts down 90 s once a pin was
// asked for. The two forms differ in their layout, command numbers and what the final request is.
class PinFormLayer : public AccountFormLayer {
public:
    static constexpr const char* kPinPicture = "vekui_new/grzx-bdsj-huoqu.png";
    static constexpr const char* kPinWaitPicture = "vekui_new/grzx-bdsj-huoqu2.png";
    static constexpr int kCountdownSeconds = 90;
    static constexpr const char* kCountdownKey = "BindCodeTime";

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void BindCodeTime(float dt);

    gx::ui::Button* pinButton() const { return m_pBtnCode; }
    gx::ui::EditBox* phoneBox() const { return m_pPhone; }
    gx::ui::EditBox* pinBox() const { return m_pCode; }
    gx::ui::EditBox* passwordBox() const { return m_pPassword; }
    gx::ui::Text* countdownText() const { return m_pTime; }

protected:
    PinFormLayer(const char* layout, int firstCommand) : m_layout(layout), m_firstCommand(firstCommand) {}
    // The checked phone number and pin and the digest of the typed password.
    virtual void Submit(const std::string& phone, const std::string& pin, const std::string& digest) = 0;

private:
    void RequestPin();
    void Confirm();

    const char* m_layout;
    int m_firstCommand; // close; then pin, then confirm
    gx::ui::Button* m_pBtnCode = nullptr;
    gx::ui::EditBox* m_pPhone = nullptr;
    gx::ui::EditBox* m_pCode = nullptr;
    gx::ui::EditBox* m_pPassword = nullptr;
    gx::ui::Text* m_pTime = nullptr;
};

class BangdingPhoneLayer : public PinFormLayer {
public:
    enum Command { kCmdClose = 10001, kCmdPin = 10002, kCmdOk = 10003 };
    static constexpr const char* kLayout = "NewBingPhoneLayer.csb";
    BangdingPhoneLayer() : PinFormLayer(kLayout, kCmdClose) {}

protected:
    void Submit(const std::string& phone, const std::string& pin, const std::string& digest) override;
};

class MedifyPWLayer : public PinFormLayer {
public:
    enum Command { kCmdClose = 10021, kCmdPin = 10022, kCmdOk = 10023 };
    static constexpr const char* kLayout = "NewMedifyPWLayer.csb";
    MedifyPWLayer() : PinFormLayer(kLayout, kCmdClose) {}

protected:
    void Submit(const std::string& phone, const std::string& pin, const std::string& digest) override;
};

class BangdingSFZLayer : public AccountFormLayer {
public:
    enum Command { kCmdClose = 10011, kCmdOk = 10012 };
    static constexpr const char* kLayout = "NewBingSFZLayer.csb";

    void onButtonCmd(int command) override;
    bool InitUI() override;

    gx::ui::EditBox* nameBox() const { return m_pName; }
    gx::ui::EditBox* idBox() const { return m_pIdNumber; }

private:
    gx::ui::EditBox* m_pName = nullptr;
    gx::ui::EditBox* m_pIdNumber = nullptr;
};

class SwitchAccountLayer : public AccountFormLayer {
public:
    enum Command { kCmdClose = 10051, kCmdLogon = 10052, kCmdGuest = 10053 };
    static constexpr const char* kLayout = "SwitchAccountLayer.csb";

    // Constructed, initialised and autoreleased; null when initialisation fails.
    static SwitchAccountLayer* create();

    void onButtonCmd(int command) override;
    bool InitUI() override;

    gx::ui::EditBox* phoneBox() const { return m_pPhone; }
    gx::ui::EditBox* passwordBox() const { return m_pPassword; }

private:
    // Closes the login connection and opens it again; false when the server cannot be reached.
    static bool Reconnect();
    void LogonWithPhone();
    void LogonAsGuest();

    gx::ui::EditBox* m_pPhone = nullptr;
    gx::ui::EditBox* m_pPassword = nullptr;
};
