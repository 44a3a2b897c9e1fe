#include "lobby/user_info_scene.h"

#include <cstdint>
#include <cstring>

#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/json.h"
#include "engine/layout.h"
#include "lobby/bind_layers.h"
#include "lobby/face_layers.h"
#include "lobby/plaza_layers.h"
#include "lobby/user_info_pending.h"

namespace {

enum Request {
    kCustomFace = 6,
    kNickname = 8,
    kSystemFace = 14,
    kBindPhone = 15,
    kBindIdCard = 16,
    kPassword = 17,
    kPin = 18,
    kGender = 24,
};
constexpr int kBoundPhoneLength = 11;
constexpr size_t kShortestIdCard = 15;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

template <size_t N> void CopyField(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

void SetText(gx::Node* root, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(root, name))) label->setString(text);
}

void Banner(const std::string& text) { scene_switch::showBanner(text); }

} // namespace

UserInfoScene* UserInfoScene::create() {
    return plaza_layers::BuildLayer<UserInfoScene>([](UserInfoScene&) {});
}

UserInfoScene::UserInfoScene() {
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this);
    // Only the nickname is the page's own; the binding layers' values wait for replies that may still
    // come after the page was built again.
    account_pending::Nickname().clear();
}

UserInfoScene::~UserInfoScene() {
    CMessageCenter::getInstance()->RemoveAllListenner(this);
    unscheduleAllCallbacks();
}

bool UserInfoScene::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    CGlobalUnits* g = global();
    const tagGlobalUserData& user = g->m_UserData;

    m_pFace = TLSeekNodeByName(root, "Image_Face");
    g->loadFaceImage(m_pFace, user.dwUserID, user.wFaceID, user.dwCustomFaceVer, false);
    SetText(root, "Text_UserID", i2str(user.dwUserID));
    SetText(root, "Text_Score", i2str(user.lScore));
    SetText(root, "Text_Quan", i2str(user.dwTickets));

    SetCMDToButtonByName("Button_Home", kCmdHome, root);
    SetCMDToButtonByName("Button_Head", kCmdHead, root);
    SetCMDToButtonByName("Button_shop", kCmdShop, root);
    SetCMDToButtonByName("Button_exchanage", kCmdExchange, root);
    m_pBtnPhone = dynamic_cast<gx::ui::Button*>(SetCMDToButtonByName("Button_phone", kCmdPhone, root));
    m_pBtnSFZ = dynamic_cast<gx::ui::Button*>(SetCMDToButtonByName("Button_sfz", kCmdIdCard, root));
    SetCMDToButtonByName("Button_Password", kCmdPassword, root);
    if (m_pBtnPhone && strnlen(user.szPhone, sizeof user.szPhone) == kBoundPhoneLength)
        m_pBtnPhone->setEnabled(false);
    if (m_pBtnSFZ && strnlen(user.szIdCard, sizeof user.szIdCard) > kShortestIdCard)
        m_pBtnSFZ->setEnabled(false);

    auto gender = [this](gx::Ref* sender, gx::ui::TouchEventType type) { menuChangeGender(sender, type); };
    m_pCheckMan = dynamic_cast<gx::ui::CheckBox*>(TLSeekNodeByName(root, "CheckBox_man"));
    m_pCheckWoman = dynamic_cast<gx::ui::CheckBox*>(TLSeekNodeByName(root, "CheckBox_woman"));
    if (m_pCheckMan) {
        m_pCheckMan->setTag(1);
        m_pCheckMan->setSelected(user.cbGender == 1);
        m_pCheckMan->addTouchEventListener(gender);
    }
    if (m_pCheckWoman) {
        m_pCheckWoman->setTag(0);
        m_pCheckWoman->setSelected(user.cbGender == 0);
        m_pCheckWoman->addTouchEventListener(gender);
    }

    m_pNickBox = gx::ui::EditBox::create(gx::Size(340.f, 50.f), "");
    if (m_pNickBox) {
        m_pNickBox->setTag(kNickBoxTag);
        m_pNickBox->setDelegate(this);
        m_pNickBox->setAnchorPoint(gx::Vec2(0.f, 0.5f));
        m_pNickBox->setFontSize(40.f);
        m_pNickBox->setFontColor(gx::Color3B(255, 255, 255));
        m_pNickBox->setPosition(gx::Vec2(690.f, 586.f));
        m_pNickBox->setInputMode(gx::ui::EditBox::InputMode::ANY);
        m_pNickBox->setReturnType(gx::ui::EditBox::KeyboardReturnType::DONE);
        m_pNickBox->setText(user.szNickName);
        addChild(m_pNickBox);
    }
    return true;
}

template <class T> void UserInfoScene::OpenLayer() {
    if (T* layer = plaza_layers::BuildLayer<T>([](T&) {})) addChild(layer);
}

void UserInfoScene::onButtonCmd(int command) {
    switch (command) {
    case kCmdHome:
        PostPlaza(1, 0);
        break;
    case kCmdHead:
        OpenLayer<MedifyFaceLayer>();
        break;
    case kCmdShop:
        PostPlaza(1, 1);
        break;
    case kCmdExchange:
        PostPlaza(1, 2);
        break;
    case kCmdPhone:
        OpenLayer<BangdingPhoneLayer>();
        break;
    case kCmdIdCard:
        OpenLayer<BangdingSFZLayer>();
        break;
    case kCmdPassword:
        OpenLayer<MedifyPWLayer>();
        break;
    default:
        break;
    }
}

void UserInfoScene::PostPlaza(int sub, int argument) {
    CMessageCenter::getInstance()->Notify(
        CNotification::Create(NOTIFY_KIND_PLAZA, sub, nullptr, true, argument));
}

void UserInfoScene::editBoxEditingDidBegin(gx::ui::EditBox*) {}
void UserInfoScene::editBoxTextChanged(gx::ui::EditBox*, const std::string&) {}
void UserInfoScene::editBoxReturn(gx::ui::EditBox*) {}

void UserInfoScene::editBoxEditingDidEnd(gx::ui::EditBox* box) {
    if (!box || box->getTag() != kNickBoxTag) return;
    const tagGlobalUserData& user = global()->m_UserData;
    const std::string text = box->getText();
    if (text.empty()) {
        box->setText(user.szNickName);
        return;
    }
    if (text == user.szNickName) return;
    if (CHTTPRequest::getInstance()->SendWebRequest(kNickname, {user.dwUserID, user.szPassword, text}))
        account_pending::Nickname() = text;
}

void UserInfoScene::menuChangeGender(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || !m_pCheckMan || !m_pCheckWoman) return;
    auto* tapped = dynamic_cast<gx::ui::CheckBox*>(sender);
    if (tapped == m_pCheckMan)
        m_pCheckWoman->setSelected(!m_pCheckMan->isSelected());
    else if (tapped == m_pCheckWoman)
        m_pCheckMan->setSelected(!m_pCheckWoman->isSelected());
    else
        return;
    const tagGlobalUserData& user = global()->m_UserData;
    const int gender = m_pCheckMan->isSelected() ? 1 : 0;
    if (gender != user.cbGender)
        CHTTPRequest::getInstance()->SendWebRequest(kGender,
                                                    {user.dwUserID, user.szPassword, user.wFaceID, gender});
}

void UserInfoScene::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_HTTP || !n->GetData()) return;
    if (n->GetSub() == kCustomFace) {
        OnCustomFace(n->GetData());
        return;
    }
    OnReply(n->GetSub(), static_cast<gx::JsonDocument*>(n->GetData())->root());
}

void UserInfoScene::OnCustomFace(const void* data) {
    int32_t record[3];
    std::memcpy(record, data, sizeof record);
    if (record[0] != 0) return;
    CGlobalUnits* g = global();
    tagGlobalUserData& user = g->m_UserData;
    user.wFaceID = static_cast<uint16_t>(record[1]);
    user.dwCustomFaceVer = static_cast<uint32_t>(record[2]);
    g->loadFaceImage(m_pFace, user.dwUserID, user.wFaceID, user.dwCustomFaceVer, true);
    PostPlaza(3, 0);
}

void UserInfoScene::OnReply(int requestId, const gx::JsonValue& reply) {
    switch (requestId) {
    case kNickname:
    case kSystemFace:
    case kBindPhone:
    case kBindIdCard:
    case kPassword:
    case kPin:
    case kGender:
        break;
    default:
        return;
    }
    CGlobalUnits* g = global();
    tagGlobalUserData& user = g->m_UserData;
    const bool ok = reply.getInt("ErrorCode", -1) == 0;
    // What the latest request of this kind carried; an earlier one's values were replaced when it went.
    std::optional<account_pending::Change> sent;
    if (requestId == kBindPhone || requestId == kBindIdCard || requestId == kPassword)
        sent = account_pending::Get(requestId);
    const bool errorStr = requestId == kSystemFace || requestId == kGender;
    if (!ok) {
        Banner(reply.getString(errorStr ? "ErrorStr" : "ErrorMsg"));
        return;
    }
    switch (requestId) {
    case kNickname: {
        Banner(reply.getString("SucessMsg"));
        const std::string nick = reply.getString("Nick");
        CopyField(user.szNickName, nick);
        account_pending::Nickname() = user.szNickName;
        if (m_pNickBox) m_pNickBox->setText(user.szNickName);
        PostPlaza(3, 0);
        break;
    }
    case kSystemFace:
        user.wFaceID = static_cast<uint16_t>(reply.getInt("faceID"));
        g->loadFaceImage(m_pFace, user.dwUserID, user.wFaceID, user.dwCustomFaceVer, false);
        PostPlaza(3, 0);
        Banner(reply.getString("SucessMsg"));
        break;
    case kBindPhone:
        Banner(reply.getString("SucessMsg"));
        if (sent) CopyField(user.szPhone, sent->phone);
        if (m_pBtnPhone) m_pBtnPhone->setEnabled(false);
        break;
    case kBindIdCard:
        Banner(reply.getString("SucessMsg"));
        if (sent) CopyField(user.szIdCard, sent->idNumber);
        if (m_pBtnSFZ) m_pBtnSFZ->setVisible(false);
        break;
    case kPassword:
        Banner(reply.getString("SucessMsg"));
        if (sent && !sent->phone.empty() && sent->phone == user.szPhone) {
            CopyField(user.szPassword, sent->digest);
            g->m_strRememberAccount = user.szAccounts;
            g->m_strRememberPassword = user.szPassword;
            g->SaveRememberedLogon();
        }
        break;
    case kGender: {
        user.cbGender = static_cast<uint8_t>(reply.getInt("GenderID") & 0xFF);
        if (m_pCheckMan) m_pCheckMan->setSelected(user.cbGender == 1);
        if (m_pCheckWoman) m_pCheckWoman->setSelected(user.cbGender == 0);
        Banner(reply.getString("SucessMsg"));
        break;
    }
    default: // 18: a pin was sent; the countdown already runs
        break;
    }
}
