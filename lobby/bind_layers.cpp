#include "lobby/bind_layers.h"

#include <algorithm>
#include <cstring>

#include "core/net/net_plaza.h"
#include "core/net/tcp_socket_manager.h"
#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/scene_switch.h"
#include "core/util/md5.h"
#include "core/util/node_search.h"
#include "core/util/text_convert.h"
#include "core/util/text_util.h"
#include "core/util/validation.h"
#include "engine/layout.h"
#include "lobby/user_info_pending.h"

namespace {

constexpr int kLogonSocket = 1;
constexpr int kRequestPin = 18;
constexpr int kRequestBindPhone = 15;
constexpr int kRequestBindIdCard = 16;
constexpr int kRequestPassword = 17;
constexpr float kBoxFontSize = 45.f;
constexpr gx::Color3B kBoxColour{223, 220, 177};

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

gx::Node* LoadLayout(gx::Node* parent, const char* name) {
    gx::Node* root = gx::CSLoader::createNode(name);
    if (root) parent->addChild(root);
    return root;
}

std::string Digest(const std::string& text) {
    std::string digest;
    md5Value(text, digest);
    return digest;
}

void SetPinPicture(gx::ui::Button* button, const char* picture) {
    if (!button) return;
    button->loadTextureNormal(picture);
    button->loadTexturePressed("");
    button->loadTextureDisabled(picture);
}

} // namespace

// --- AccountFormLayer ---------------------------------------------------------------------------------

gx::ui::EditBox* AccountFormLayer::AddBox(const gx::Size& size, const gx::Vec2& position,
                                          gx::ui::EditBox::InputMode mode, bool password, int maxLength) {
    gx::ui::EditBox* box = gx::ui::EditBox::create(size, kBoxPicture);
    if (!box) return nullptr;
    box->setAnchorPoint(gx::Vec2(0.f, 0.5f));
    box->setPosition(position);
    box->setFontSize(kBoxFontSize);
    box->setFontColor(kBoxColour);
    box->setReturnType(gx::ui::EditBox::KeyboardReturnType::DONE);
    box->setInputMode(mode);
    if (password) box->setInputFlag(gx::ui::EditBox::InputFlag::PASSWORD);
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setDelegate(this);
    addChild(box);
    return box;
}

void AccountFormLayer::Banner(const char* key) { scene_switch::showBanner(global()->language(key)); }

// --- PinFormLayer ---------------------------------------------------------------------------------------

bool PinFormLayer::InitUI() {
    gx::Node* root = LoadLayout(this, m_layout);
    if (!root) return false;
    SetCMDToButtonByName("Button_Close", m_firstCommand, root);
    m_pBtnCode = dynamic_cast<gx::ui::Button*>(SetCMDToButtonByName("Button_yzm", m_firstCommand + 1, root));
    SetCMDToButtonByName("Button_ok", m_firstCommand + 2, root);
    m_pTime = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(root, "Text_time"));

    using Mode = gx::ui::EditBox::InputMode;
    m_pPhone = AddBox(gx::Size(555.f, 80.f), gx::Vec2(483.f, 530.f), Mode::PHONE_NUMBER, false, 11);
    m_pCode = AddBox(gx::Size(300.f, 80.f), gx::Vec2(483.f, 405.f), Mode::PHONE_NUMBER, false, 0);
    m_pPassword = AddBox(gx::Size(555.f, 80.f), gx::Vec2(483.f, 280.f), Mode::ANY, true, 0);
    return true;
}

void PinFormLayer::onButtonCmd(int command) {
    const int step = command - m_firstCommand;
    if (step == 0)
        removeFromParent();
    else if (step == 1)
        RequestPin();
    else if (step == 2)
        Confirm();
}

void PinFormLayer::RequestPin() {
    if (!m_pPhone) return;
    std::string phone = m_pPhone->getText();
    if (!EfficacyPhoneNumber(phone)) {
        Banner("ErrorMobilePhone");
        return;
    }
    CHTTPRequest::getInstance()->SendWebRequest(kRequestPin, {phone});
    SetPinPicture(m_pBtnCode, kPinWaitPicture);
    if (m_pBtnCode) m_pBtnCode->setEnabled(false);
    if (m_pTime) {
        m_pTime->setVisible(true);
        m_pTime->setString(std::to_string(kCountdownSeconds));
    }
    schedule([this](float dt) { BindCodeTime(dt); }, 1.f, kCountdownKey);
}

void PinFormLayer::BindCodeTime(float) {
    const long long left = m_pTime ? str2i(m_pTime->getString()) : 0;
    if (left > 0) {
        m_pTime->setString(std::to_string(left - 1));
        return;
    }
    unschedule(kCountdownKey);
    if (m_pTime) m_pTime->setVisible(false);
    SetPinPicture(m_pBtnCode, kPinPicture);
    if (m_pBtnCode) m_pBtnCode->setEnabled(true);
}

void PinFormLayer::Confirm() {
    if (!m_pPhone || !m_pCode || !m_pPassword) return;
    std::string phone = m_pPhone->getText();
    if (!EfficacyPhoneNumber(phone)) {
        Banner("ErrorMobilePhone");
        return;
    }
    const std::string pin = m_pCode->getText();
    if (pin.empty()) return;
    std::string password = m_pPassword->getText();
    if (!EfficacyPassword(password)) {
        Banner("ErrorPassword");
        return;
    }
    Submit(phone, pin, Digest(password));
}

void BangdingPhoneLayer::Submit(const std::string& phone, const std::string& pin, const std::string& digest) {
    const tagGlobalUserData& user = global()->m_UserData;
    if (CHTTPRequest::getInstance()->SendWebRequest(kRequestBindPhone,
                                                    {user.dwUserID, user.szPassword, phone, pin, digest}))
        account_pending::Set(kRequestBindPhone, {phone, {}, {}});
}

void MedifyPWLayer::Submit(const std::string& phone, const std::string& pin, const std::string& digest) {
    const tagGlobalUserData& user = global()->m_UserData;
    if (CHTTPRequest::getInstance()->SendWebRequest(kRequestPassword,
                                                    {user.dwUserID, user.szPassword, digest, pin, phone}))
        account_pending::Set(kRequestPassword, {phone, {}, digest});
}

// --- BangdingSFZLayer -----------------------------------------------------------------------------------

bool BangdingSFZLayer::InitUI() {
    gx::Node* root = LoadLayout(this, kLayout);
    if (!root) return false;
    SetCMDToButtonByName("Button_Close", kCmdClose, root);
    SetCMDToButtonByName("Button_ok", kCmdOk, root);
    using Mode = gx::ui::EditBox::InputMode;
    m_pName = AddBox(gx::Size(740.f, 80.f), gx::Vec2(290.f, 495.f), Mode::ANY, false, 0);
    m_pIdNumber = AddBox(gx::Size(740.f, 80.f), gx::Vec2(290.f, 325.f), Mode::ANY, false, 18);
    return true;
}

void BangdingSFZLayer::onButtonCmd(int command) {
    if (command == kCmdClose) {
        removeFromParent();
        return;
    }
    if (command != kCmdOk || !m_pIdNumber || !m_pName) return;
    // Only a number that passed the check and went out may later be stored as the bound one.
    std::string idNumber = m_pIdNumber->getText();
    if (!EfficacyPassPortID(idNumber)) {
        Banner("ErrorPassPortID");
        return;
    }
    const tagGlobalUserData& user = global()->m_UserData;
    if (CHTTPRequest::getInstance()->SendWebRequest(
            kRequestBindIdCard, {user.dwUserID, user.szPassword, idNumber, m_pName->getText()}))
        account_pending::Set(kRequestBindIdCard, {{}, idNumber, {}});
}

// --- SwitchAccountLayer ---------------------------------------------------------------------------------

SwitchAccountLayer* SwitchAccountLayer::create() {
    auto* layer = new SwitchAccountLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SwitchAccountLayer::InitUI() {
    gx::Node* root = LoadLayout(this, kLayout);
    if (!root) return false;
    SetCMDToButtonByName("Button_Close", kCmdClose, root);
    SetCMDToButtonByName("Button_logon", kCmdLogon, root);
    SetCMDToButtonByName("Button_logon_yk", kCmdGuest, root);
    using Mode = gx::ui::EditBox::InputMode;
    m_pPhone = AddBox(gx::Size(455.f, 80.f), gx::Vec2(490.f, 480.f), Mode::PHONE_NUMBER, false, 11);
    m_pPassword = AddBox(gx::Size(455.f, 80.f), gx::Vec2(490.f, 315.f), Mode::ANY, true, 0);
    return true;
}

void SwitchAccountLayer::onButtonCmd(int command) {
    switch (command) {
    case kCmdClose:
        removeFromParent();
        break;
    case kCmdLogon:
        LogonWithPhone();
        break;
    case kCmdGuest:
        LogonAsGuest();
        break;
    default:
        break;
    }
}

bool SwitchAccountLayer::Reconnect() {
    CGlobalUnits* g = global();
    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    sockets->Disconnect(kLogonSocket);
    return sockets->Connect(kLogonSocket, g->GetLogonIP().c_str(), g->GetLogonPort());
}

void SwitchAccountLayer::LogonWithPhone() {
    if (!m_pPhone || !m_pPassword) return;
    // Typed input is checked before the working login connection is given up.
    std::string phone = m_pPhone->getText();
    if (!EfficacyPhoneNumber(phone)) {
        Banner("ErrorMobilePhone");
        return;
    }
    std::string password = m_pPassword->getText();
    if (!EfficacyPassword(password)) {
        Banner("ErrorPassword");
        return;
    }
    if (!Reconnect()) return;
    char account[32] = {};
    const std::string gbk = u2a(phone);
    std::memcpy(account, gbk.data(), std::min(gbk.size(), sizeof account - 1));
    const std::string digest = u2a(Digest(password));
    net_plaza::LogonAccounts(account, digest.c_str());
    CGlobalUnits* g = global();
    g->m_strRememberAccount = account;
    g->m_strRememberPassword = digest;
}

void SwitchAccountLayer::LogonAsGuest() {
    if (!Reconnect()) return;
    CGlobalUnits* g = global();
    const std::string machine = u2a(g->GetMachineID());
    net_plaza::RegisterAccounts(machine.c_str());
    g->m_strRememberAccount.clear();
    g->m_strRememberPassword = machine;
}
