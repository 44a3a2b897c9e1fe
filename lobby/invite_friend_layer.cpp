/*
 * Holds two panels used around a table: one invites friends to it, the other takes a four-digit
 * key and asks to sit down with it. The invitation panel carries the server, table and key it was
 * created with, lists online friends from the global state, and sends those values to a tapped
 * friend or puts them in a shared link. The keypad keeps its digits only in its four text boxes,
 * and the fourth digit sends the request by itself.
 */
#include "lobby/invite_friend_layer.h"

#include "core/net/net_plaza.h"
#include "core/net/net_room.h"
#include "core/services/android_func.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/layout.h"

namespace {

constexpr const char* kSound = "sound/common/buttonEffect.mp3";
constexpr uint16_t kAny = 0xFFFF;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
bool ended(gx::ui::TouchEventType type) { return type == gx::ui::TouchEventType::ENDED; }

} // namespace

// ---------------------------------------------------------------------------------------------------
// Invitation panel

InviteFriendLayer* InviteFriendLayer::create(int serverId, int tableId, const std::string& key) {
    auto* layer = new InviteFriendLayer();
    layer->m_nServerID = serverId;
    layer->m_nTableID = tableId;
    layer->m_strRoomKey = key;
    if (!layer->init()) {
        // Not yet autoreleased, so it is deleted directly; the destructor also takes back the
        // listener that the constructor registered.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

InviteFriendLayer::InviteFriendLayer() {
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_FRIEND, this);
    // The panel first shows the friends already known; the answer to this request makes Notify
    // rebuild the list.
    net_plaza::ReqFriendList();
}

InviteFriendLayer::~InviteFriendLayer() {
    CMessageCenter::getInstance()->RemoveListenner(NOTIFY_KIND_FRIEND, this);
}

bool InviteFriendLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    setTouchEnabled(true);
    if (auto* weixin = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "Button_Weixin")))
        weixin->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnWeixin(s, t); });
    m_friendList = dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(root, "ListView_Friend"));
    if (!m_friendList) return false;
    if (auto* model = dynamic_cast<gx::ui::Widget*>(m_friendList->getChildByName("Panel_Sub")))
        m_friendList->setItemModel(model);
    m_friendList->removeAllItems();
    m_friendList->setScrollBarEnabled(false);
    showFriendList();
    return true;
}

// Returning true claims the touch. Without that, onTouchEnded would not be called and a tap could
// not close the panel.
bool InviteFriendLayer::onTouchBegan(gx::Touch*, gx::Event*) { return true; }

void InviteFriendLayer::onTouchEnded(gx::Touch*, gx::Event*) {
    // Removed once the touch that closed it has been handled.
    runAction(gx::RemoveSelf::create());
}

void InviteFriendLayer::Notify(CNotification* notification) {
    if (notification && notification->GetKind() == NOTIFY_KIND_FRIEND && notification->GetSub() == 2)
        showFriendList();
}

void InviteFriendLayer::showFriendList() {
    // Starting from an empty list means a repeated notification cannot double the rows, and
    // friends who have gone offline drop out.
    m_friendList->removeAllItems();
    CGlobalUnits* g = global();
    for (const auto& [id, user] : g->m_FriendMap) {
        if (user.nStatus < 0) continue; // offline
        m_friendList->pushBackDefaultItem();
        // Without a row template the push adds nothing, and back() on an empty list would be
        // undefined.
        if (m_friendList->getItems().empty()) return;
        gx::ui::Widget* row = m_friendList->getItems().back();
        row->setTag(static_cast<int>(id));
        row->setTouchEnabled(true);
        row->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnUser(s, t); });
        g->loadFaceImage(TLSeekNodeByName(row, "Image_head"), id, user.wFaceID, user.dwCustomFaceVer, false);
        if (auto* name = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(row, "Text_NickName")))
            name->setString(user.szNickName);
        if (auto* score = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(row, "Text_Score"))) {
            const long long value = user.lScore;
            score->setString(TransformToWan(value));
        }
    }
}

void InviteFriendLayer::onBtnUser(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* row = dynamic_cast<gx::Node*>(sender);
    if (!row) return;
    CGlobalUnits* g = global();
    g->PlayGameSound(kSound);
    // Server and table numbers are narrowed to 16 bits here, so they must lie between 0 and 65535.
    // The banner appears only if the call reports success, and the panel stays open so that more
    // friends can be invited.
    if (net_plaza::InviteFriendToGame(static_cast<unsigned>(row->getTag()),
                                      static_cast<uint16_t>(m_nServerID), static_cast<uint16_t>(m_nTableID),
                                      m_strRoomKey.c_str()))
        scene_switch::showBanner(g->language("SendDataSuccess"));
}

// For server 12, table 3 and key 4821 the base address is followed by
// serverid=12&tableid=3&chairid=, the any-chair value and &key=4821. No separator is inserted, so
// the configured address must already end in one.
std::string InviteFriendLayer::shareLink() const {
    return global()->m_BaseConfig.StartUrl + formatText("serverid=%d&tableid=%d&chairid=%d&key=%s",
                                                        m_nServerID, m_nTableID, kAnyChair, m_strRoomKey);
}

void InviteFriendLayer::onBtnWeixin(gx::Ref*, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    CGlobalUnits* g = global();
    g->PlayGameSound(kSound);
    const tagGameServer* server = g->GetCurrentRoomInfo();
    if (!server) return;
    // A bit test, so the auto-start flag stops sharing whatever other flags the server type
    // carries.
    if (g->m_ServerConfig.wServerType & SERVER_TYPE_AUTO_START) return;
    const std::string text =
        formatText(g->language("TableShareDescrible"), g->m_UserData.szNickName, server->szServerName);
    const std::string title = formatText(g->language("TableShareTitle"), g->m_UserData.szNickName);
    const std::string link = shareLink();
    // Cleared before sharing, so a flag still set from elsewhere is not carried into this share.
    g->m_bShareRewardPending = false;
    CAndroidFunc::SharedToWX(false, g->m_BaseConfig.shareicon.c_str(), title.c_str(), text.c_str(),
                             link.c_str());
}

// ---------------------------------------------------------------------------------------------------
// Keypad

InviteKeyLayer* InviteKeyLayer::create() {
    auto* layer = new InviteKeyLayer();
    // The boxes are looked up in order, so a fourth one that is present means all four were found.
    // InitUI resets it on failure, which makes this test hold whatever init returns.
    if (!layer->init() || !layer->m_digits[3]) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool InviteKeyLayer::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    SetCMDToButtonByName("Button_Close", 10011, root);
    SetCMDToButtonByName("Button_Create", 10012, root);
    SetCMDToButtonByName("Button_Delete", 10013, root);
    for (int i = 0; i < 4; ++i) {
        m_digits[i] = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(root, formatText("Text_%d", i)));
        if (!m_digits[i]) {
            m_digits[3] = nullptr;
            return false;
        }
        m_digits[i]->setString("");
    }
    for (int d = 0; d <= 9; ++d)
        if (auto* button = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, formatText("btn_1_%d", d)))) {
            button->setTag(d);
            button->addTouchEventListener(
                [this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnNumber(s, t); });
        }
    return true;
}

void InviteKeyLayer::onButtonCmd(int command) {
    switch (command) {
    case 10011:
        removeFromParent();
        break;
    case 10012:
        // This command sends no key at all, whatever has been typed.
        net_room::sendSitDown(kAny, kAny, nullptr);
        break;
    case 10013:
        // Searching from the right removes the digit typed last: with 4 and 8 entered, the 8 goes
        // and the 4 stays.
        for (int i = 3; i >= 0; --i)
            if (!m_digits[i]->getString().empty()) {
                m_digits[i]->setString("");
                break;
            }
        break;
    default:
        break;
    }
}

// Joins the boxes from left to right. Empty boxes add nothing, so the result has four digits only
// when all are filled.
std::string InviteKeyLayer::digits() const {
    std::string key;
    for (gx::ui::Text* t : m_digits)
        key += t->getString();
    return key;
}

void InviteKeyLayer::onBtnNumber(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button || button->getTag() < 0 || button->getTag() > 9) return;
    CGlobalUnits::getInstance()->PlayGameSound(kSound);
    // The digit goes into the first empty box. Pressing 4, 8, 2, 1 fills boxes 0 to 3, and the
    // last press sends "4821". The boxes stay filled afterwards, so more presses do nothing until
    // a digit is deleted.
    for (int i = 0; i < 4; ++i) {
        if (!m_digits[i]->getString().empty()) continue;
        m_digits[i]->setString(std::to_string(button->getTag()));
        // The temporary string lives until the call returns, so the pointer is good only for the
        // length of that call.
        if (i == 3) net_room::sendSitDown(kAny, kAny, digits().c_str());
        return;
    }
}
