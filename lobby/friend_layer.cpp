#include "lobby/friend_layer.h"

#include <algorithm>

#include "core/net/net_plaza.h"
#include "core/services/android_func.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/text_convert.h"
#include "core/util/text_format.h"
#include "core/util/text_util.h"
#include "engine/layout.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "frame/chat_view.h"

namespace {

enum Command {
    kClose = 10011,
    kSearch = 10012,
    kBack = 10016,
    kMode = 10017,
    kWeixin = 10018,
    kChat = 11013,
    kPlay = 11014,
    kDelete = 11015,
};

constexpr const char* kSound = "sound/common/buttonEffect.mp3";

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
bool ended(gx::ui::TouchEventType type) { return type == gx::ui::TouchEventType::ENDED; }
template <class T> T* find(gx::Node* root, const char* name) {
    return root ? dynamic_cast<T*>(TLSeekNodeByName(root, name)) : nullptr;
}
int tagOf(gx::Ref* sender) {
    auto* node = dynamic_cast<gx::Node*>(sender);
    return node ? node->getTag() : 0;
}

gx::ui::ListView* prepareList(gx::Node* root, const char* name) {
    auto* list = find<gx::ui::ListView>(root, name);
    if (!list) return nullptr;
    if (auto* model = dynamic_cast<gx::ui::Widget*>(list->getChildByName("Image_sub")))
        list->setItemModel(model);
    list->setScrollBarEnabled(false);
    list->removeAllItems();
    return list;
}

gx::ui::Widget* pushRow(gx::ui::ListView* list, int tag) {
    list->pushBackDefaultItem();
    if (list->getItems().empty()) return nullptr;
    gx::ui::Widget* row = list->getItems().back();
    row->setTag(tag);
    return row;
}

void setText(gx::Node* row, const char* name, const std::string& text) {
    if (auto* t = find<gx::ui::Text>(row, name)) t->setString(text);
}

} // namespace

bool FriendStateText(int32_t status, std::string* text) {
    CGlobalUnits* g = global();
    if (status < 0) {
        *text = g->language("FriendState1");
        return false;
    }
    if (status == 0) {
        *text = g->language("FriendState2");
        return true;
    }
    auto it = g->m_GameServerMap.find(static_cast<uint16_t>(status & 0xFFFF));
    if (it != g->m_GameServerMap.end()) *text = it->second.szServerName;
    return true;
}

FriendLayer* FriendLayer::create() {
    auto* layer = new FriendLayer();
    if (!layer->init() || !layer->m_friendList) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

FriendLayer::FriendLayer() {
    net_plaza::ReqFriendList();
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_FRIEND, this);
}

FriendLayer::~FriendLayer() { CMessageCenter::getInstance()->RemoveListenner(NOTIFY_KIND_FRIEND, this); }

bool FriendLayer::FriendComparisonLess(const tagFriendBaseInfo& a, const tagFriendBaseInfo& b) {
    return a.nStatus > b.nStatus;
}

bool FriendLayer::huihuaLess(const tagHuihua& a, const tagHuihua& b) { return a.ullTime < b.ullTime; }

std::vector<tagFriendBaseInfo> FriendLayer::sorted(const std::map<uint32_t, tagFriendBaseInfo>& users) {
    std::vector<tagFriendBaseInfo> list;
    for (const auto& [id, user] : users)
        list.push_back(user);
    std::stable_sort(list.begin(), list.end(), FriendComparisonLess);
    return list;
}

bool FriendLayer::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    CGlobalUnits* g = global();

    gx::Node* top = TLSeekNodeByName(root, "Panel_top");
    SetCMDToButtonByName("Button_Home", kClose, top);
    m_newMessageMark = TLSeekNodeByName(top, "Image_newmsg");
    updateHongdianState();
    for (int i = 1; i <= 3; ++i)
        if (auto* tab = find<gx::ui::Widget>(top, formatText("Button_%d", i).c_str())) {
            tab->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnTopBtns(s, t); });
            m_tabs.push_back(tab);
        }

    m_addPage = find<gx::ui::Widget>(root, "Panel_jpy");
    m_resultsPanel = find<gx::ui::Widget>(m_addPage, "Panel_Ret");
    if (m_resultsPanel) m_resultsPanel->setVisible(false);
    m_resultList = prepareList(m_resultsPanel, "ListView_ret");
    SetCMDToButtonByName("Button_back", kBack, m_resultsPanel);
    m_hintText = find<gx::ui::Text>(m_addPage, "Text_Tishi");
    if (m_hintText) m_hintText->setString(formatText(g->language("FriendTishi1"), g->m_UserData.dwUserID));
    m_searchPanel = find<gx::ui::Widget>(m_addPage, "Panel_ss");
    m_hintPicture = TLSeekNodeByName(m_searchPanel, "Sprite_tishi");

    m_searchBox = gx::ui::EditBox::create({500, 75}, "vekui_new/friend-input.png");
    m_searchBox->setAnchorPoint({0.f, 0.5f});
    m_searchBox->setPosition({100, 390});
    m_searchBox->setFontSize(40);
    m_searchBox->setFontColor({223, 220, 177});
    m_searchBox->setMaxLength(kSearchMaxUser);
    m_searchBox->setInputMode(gx::ui::EditBox::InputMode::ANY);
    m_searchBox->setReturnType(gx::ui::EditBox::KeyboardReturnType::DONE);
    m_searchBox->setPlaceholderFont("", 40);
    m_searchBox->setPlaceholderFontColor({223, 220, 177});
    m_searchBox->setPlaceHolder(g->language("FriendSearchUserid"));
    m_searchBox->setDelegate(this);
    if (m_searchPanel) m_searchPanel->addChild(m_searchBox);

    m_searchButton = dynamic_cast<gx::ui::Button*>(SetCMDToButtonByName("Button_ss", kSearch, m_searchPanel));
    m_modeButton = dynamic_cast<gx::ui::Button*>(SetCMDToButtonByName("Button_kljpy", kMode, m_searchPanel));
    if (gx::Node* weixin = SetCMDToButtonByName("Button_weixin", kWeixin, m_searchPanel))
        weixin->setVisible(true);
    if (gx::Node* picture = TLSeekNodeByName(m_searchPanel, "Image_20")) picture->setVisible(true);
    m_bSearchMode = true;

    m_friendsPage = find<gx::ui::Widget>(root, "Panel_py");
    m_friendPopup = find<gx::ui::Widget>(m_friendsPage, "Panel_More");
    if (m_friendPopup) {
        m_friendPopup->setVisible(false);
        m_friendPopup->setTouchEnabled(true);
        m_friendPopup->addTouchEventListener(
            [this](gx::Ref*, gx::ui::TouchEventType) { m_friendPopup->setVisible(false); });
        if (gx::ui::Widget* play = SetCMDToButtonByName("Button_PG", kPlay, m_friendPopup))
            play->setEnabled(false);
        SetCMDToButtonByName("Button_LT", kChat, m_friendPopup);
        SetCMDToButtonByName("Button_DELETE", kDelete, m_friendPopup);
    }
    m_friendList = prepareList(m_friendsPage, "ListView_py");
    if (m_friendList) m_friendList->setVisible(false);
    m_messageList = prepareList(root, "ListView_msg");
    if (m_messageList) m_messageList->setVisible(false);
    if (!m_friendList || !m_messageList || !m_resultList || !m_addPage || !m_friendsPage || !m_searchPanel) {
        m_friendList = nullptr; // create() refuses a screen whose layout lacks its pages
        return false;
    }

    if (!m_tabs.empty()) onBtnTopBtns(m_tabs.front(), gx::ui::TouchEventType::ENDED);
    ShowPYList(true);
    return true;
}

void FriendLayer::onButtonCmd(int command) {
    CGlobalUnits* g = global();
    switch (command) {
    case kClose:
        removeFromParent();
        break;
    case kSearch: {
        const std::string text = m_searchBox->getText();
        if (text.empty()) return;
        if (m_bSearchMode) {
            g->m_SearchFriendMap.clear();
            if (net_plaza::searchUsers(u2a(text).c_str())) scene_switch::showLoading(true);
        } else if (net_plaza::keySearchUsers(text.c_str())) {
            scene_switch::showBanner(g->language("SendDataSuccess"));
        }
        break;
    }
    case kBack:
        m_resultsPanel->setVisible(false);
        m_searchPanel->setVisible(true);
        break;
    case kMode:
        switchSearchMode();
        break;
    case kWeixin:
        ShareToWeixin();
        break;
    case kChat:
        m_friendPopup->setVisible(false);
        if (ChatView* chat = ChatView::Create(m_nChosenFriend)) addChild(chat, 100);
        break;
    case kPlay:
        m_friendPopup->setVisible(false);
        break;
    case kDelete:
        m_friendPopup->setVisible(false);
        net_plaza::ReqDeleteFriend(static_cast<unsigned>(m_nChosenFriend));
        break;
    default:
        break;
    }
}

void FriendLayer::switchSearchMode() {
    CGlobalUnits* g = global();
    m_bSearchMode = !m_bSearchMode;
    auto* hint = dynamic_cast<gx::Sprite*>(m_hintPicture);
    if (!m_bSearchMode) {
        m_hintText->setString(g->language("FriendTishi2"));
        m_searchBox->setMaxLength(kSearchMaxKey);
        m_searchBox->setInputMode(gx::ui::EditBox::InputMode::NUMERIC);
        m_searchBox->setPlaceHolder(g->language("FriendSearchKL"));
        if (hint) hint->setTexture("vekui_new/friend-tishi-kl.png");
        if (m_searchButton)
            m_searchButton->loadTextures("vekui_new/friend_btn_kl.png", "vekui_new/friend_btn_kl.png");
        if (m_modeButton)
            m_modeButton->loadTextures("vekui_new/friend_btn_ssjpy.png", "vekui_new/friend_btn_ssjpy.png");
    } else {
        m_hintText->setString(formatText(g->language("FriendTishi1"), g->m_UserData.dwUserID));
        m_searchBox->setMaxLength(kSearchMaxUser);
        m_searchBox->setInputMode(gx::ui::EditBox::InputMode::ANY);
        m_searchBox->setPlaceHolder(g->language("FriendSearchUserid"));
        if (hint) hint->setTexture("vekui_new/friend-tishi-ss.png");
        if (m_searchButton)
            m_searchButton->loadTextures("vekui_new/friend_btn_ss.png", "vekui_new/friend_btn_ss.png");
        if (m_modeButton)
            m_modeButton->loadTextures("vekui_new/friend_btn_kljpy.png", "vekui_new/friend_btn_kljpy.png");
    }
}

void FriendLayer::Notify(CNotification* notification) {
    if (!notification || notification->GetKind() != NOTIFY_KIND_FRIEND) return;
    switch (notification->GetSub()) {
    case 0:
        scene_switch::showLoading(false);
        if (global()->m_SearchFriendMap.empty())
            scene_switch::showBanner(global()->language("NotsearchRelust"));
        else
            ShowSearchRelust();
        break;
    case 1:
        updateHongdianState();
        ShowMessageList(true);
        break;
    case 2:
        ShowPYList(true);
        break;
    default:
        break;
    }
}

void FriendLayer::onBtnTopBtns(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::BEGAN) global()->PlayGameSound(kSound);
    if (!ended(type)) return;
    for (gx::ui::Widget* tab : m_tabs)
        tab->setEnabled(tab != sender);
    const size_t index = std::find(m_tabs.begin(), m_tabs.end(), sender) - m_tabs.begin();
    if (index == 0) {
        m_addPage->setVisible(true);
        m_friendsPage->setVisible(false);
        m_messageList->setVisible(false);
    } else if (index == 1) {
        m_addPage->setVisible(false);
        m_friendsPage->setVisible(true);
        m_messageList->setVisible(false);
        ShowPYList(false);
    } else if (index == 2) {
        m_addPage->setVisible(false);
        m_friendsPage->setVisible(false);
        m_messageList->setVisible(true);
        if (m_newMessageMark) m_newMessageMark->setVisible(false);
        ShowMessageList(false);
    }
}

void FriendLayer::fillUserRow(gx::ui::Widget* row, const tagFriendBaseInfo& user) {
    global()->loadFaceImage(TLSeekNodeByName(row, "Image_head"), user.dwUserID, user.wFaceID,
                            user.dwCustomFaceVer, false);
    setText(row, "Text_NickName", user.szNickName);
    if (auto* state = find<gx::ui::Text>(row, "Text_state")) {
        std::string text = state->getString();
        if (FriendStateText(user.nStatus, &text)) state->setTextColor({255, 255, 255, 255});
        state->setString(text);
    }
}

void FriendLayer::ShowPYList(bool force) {
    if (!force && !m_friendList->getItems().empty()) return;
    m_friendList->setVisible(true);
    m_friendList->removeAllItems();
    for (const tagFriendBaseInfo& user : sorted(global()->m_FriendMap)) {
        gx::ui::Widget* row = pushRow(m_friendList, static_cast<int>(user.dwUserID));
        if (!row) return;
        fillUserRow(row, user);
        const long long score = user.lScore;
        setText(row, "Text_Score", TransformToWan(score));
        if (auto* tickets = find<gx::ui::Text>(row, "Text_Quan")) {
            const long long count = user.dwTickets;
            tickets->setString(TransformToWan(count));
            if (tickets->getParent()) tickets->getParent()->setVisible(true);
        }
        if (auto* more = find<gx::ui::Widget>(row, "Button_more")) {
            more->setTag(static_cast<int>(user.dwUserID));
            more->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onPYMoreBtn(s, t); });
        }
    }
}

void FriendLayer::onPYMoreBtn(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    global()->PlayGameSound(kSound);
    m_nChosenFriend = tagOf(sender);
    m_friendPopup->setVisible(true);
}

void FriendLayer::ShowSearchRelust() {
    m_searchPanel->setVisible(false);
    m_resultsPanel->setVisible(true);
    m_resultList->removeAllItems();
    for (const tagFriendBaseInfo& user : sorted(global()->m_SearchFriendMap)) {
        gx::ui::Widget* row = pushRow(m_resultList, static_cast<int>(user.dwUserID));
        if (!row) return;
        fillUserRow(row, user);
        if (auto* add = find<gx::ui::Widget>(row, "Button_tj")) {
            add->setTag(static_cast<int>(user.dwUserID));
            add->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onAddBtn(s, t); });
            const uint32_t id = user.dwUserID; // the record is packed: no reference into it
            add->setEnabled(global()->m_FriendMap.count(id) == 0);
        }
    }
}

void FriendLayer::onAddBtn(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    if (auto* button = dynamic_cast<gx::ui::Widget*>(sender)) button->setEnabled(false);
    net_plaza::ReqAddFriend(static_cast<unsigned>(tagOf(sender)));
}

void FriendLayer::ShowMessageList(bool force) {
    if (!force && !m_messageList->getItems().empty()) return;
    m_messageList->removeAllItems();
    CGlobalUnits* g = global();
    for (const auto& [id, user] : g->m_FriendReqMap) {
        gx::ui::Widget* row = pushRow(m_messageList, static_cast<int>(id));
        if (!row) return;
        g->loadFaceImage(TLSeekNodeByName(row, "Image_head"), id, user.wFaceID, user.dwCustomFaceVer, false);
        setText(row, "Text_state", formatText(g->language("ReqAddFriend"), user.szNickName));
        if (auto* accept = find<gx::ui::Widget>(row, "Button_Jieshou")) {
            accept->setTag(static_cast<int>(id));
            accept->addTouchEventListener(
                [this](gx::Ref* s, gx::ui::TouchEventType t) { onAggreeBtn(s, t); });
        }
        if (auto* refuse = find<gx::ui::Widget>(row, "Button_Jujue")) {
            refuse->setTag(static_cast<int>(id));
            refuse->addTouchEventListener(
                [this](gx::Ref* s, gx::ui::TouchEventType t) { onRepulseBtn(s, t); });
        }
        if (gx::Node* count = TLSeekNodeByName(row, "Image_count")) count->setVisible(false);
    }
    std::sort(g->m_HuihuaList.begin(), g->m_HuihuaList.end(), huihuaLess);
    for (const tagHuihua& talk : g->m_HuihuaList) {
        auto it = g->m_FriendMap.find(talk.dwUserID);
        if (it == g->m_FriendMap.end()) continue;
        const tagFriendBaseInfo& user = it->second;
        gx::ui::Widget* row = pushRow(m_messageList, static_cast<int>(talk.dwUserID));
        if (!row) return;
        row->setTouchEnabled(true);
        row->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onChaKanChat(s, t); });
        g->loadFaceImage(TLSeekNodeByName(row, "Image_head"), user.dwUserID, user.wFaceID,
                         user.dwCustomFaceVer, false);
        const char* key = talk.type == HUIHUA_CHAT ? "NewChatUser" : "LastInvate";
        setText(row, "Text_state", formatText(g->language(key), user.szNickName));
        for (const char* name : {"Button_Jieshou", "Button_Jujue"})
            if (gx::Node* b = TLSeekNodeByName(row, name)) b->removeFromParent();
        if (gx::Node* count = TLSeekNodeByName(row, "Image_count")) {
            count->setVisible(talk.dwUnread > 0);
            setText(count, "Text_1", std::to_string(talk.dwUnread));
        }
    }
}

void FriendLayer::onAggreeBtn(gx::Ref* sender, gx::ui::TouchEventType type) {
    answerRequest(sender, type, true);
}

void FriendLayer::onRepulseBtn(gx::Ref* sender, gx::ui::TouchEventType type) {
    answerRequest(sender, type, false);
}

void FriendLayer::answerRequest(gx::Ref* sender, gx::ui::TouchEventType type, bool accept) {
    if (!ended(type)) return;
    const auto user = static_cast<unsigned>(tagOf(sender));
    if (accept)
        net_plaza::AggreeAddFriend(user);
    else
        net_plaza::RepulseAddFriend(user);
    global()->m_FriendReqMap.erase(user);
    // The row is the list item holding the button.
    for (gx::Node* n = dynamic_cast<gx::Node*>(sender); n; n = n->getParent()) {
        auto* row = dynamic_cast<gx::ui::Widget*>(n);
        const ssize_t index = row ? m_messageList->getIndex(row) : -1;
        if (index >= 0) {
            // The button's own touch is still being handled: the row lives to the end of the step.
            row->retain();
            row->autorelease();
            m_messageList->removeItem(index);
            break;
        }
    }
    updateHongdianState();
}

void FriendLayer::onChaKanChat(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* row = dynamic_cast<gx::Node*>(sender);
    if (!row) return;
    if (gx::Node* count = TLSeekNodeByName(row, "Image_count")) count->setVisible(false);
    if (ChatView* chat = ChatView::Create(row->getTag())) addChild(chat, 100);
    updateHongdianState();
}

void FriendLayer::updateHongdianState() {
    if (!m_newMessageMark) return;
    CGlobalUnits* g = global();
    m_newMessageMark->setVisible(static_cast<int>(g->m_FriendReqMap.size()) + g->getHuihuaCount() > 0);
}

void FriendLayer::ShareToWeixin() {
    CGlobalUnits* g = global();
    const std::string title = g->language("InviteFriendTitle");
    const std::string text = formatText(g->language("InviteFriendDescrible"), g->m_UserData.dwUserID);
    g->m_bShareRewardPending = false;
    CAndroidFunc::SharedToWX(false, g->m_BaseConfig.shareicon.c_str(), title.c_str(), text.c_str(),
                             g->m_BaseConfig.shareurl.c_str());
}
