// The table's skeleton: building the UI from its layout, the command table, the frame's events (users,
// scores, look-on, table lock, chat anchors) and the round's data and view resets.
#include "games/shisanshui/shisanshui_scene.h"

#include <cstdio>
#include <cstring>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/layout.h"
#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_poker.h"

namespace {

constexpr const char* kLayoutFile = "Game/COM_Shisanshui/ShisanshuiScene.csb";
constexpr const char* kMusic = "Game/COM_Shisanshui/Common/bg_music.mp3";
constexpr const char* kEmptyHead = "Game/COM_Shisanshui/res/img_head.png";

// The pattern must take exactly one int. A result longer than 63 characters is cut off, not
// written past the buffer.
std::string Numbered(const char* pattern, int n) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

template <class T> T* As(gx::Node* node) { return dynamic_cast<T*>(node); }

} // namespace

// Orders by nShuiShu from high to low, so 9 goes before 4. The comparison is strict: two equal
// entries are each "not less" than the other, as std::sort requires of its comparator.
bool tagAutoBaipiComparisonLess(const tagAutoBaipi& a, const tagAutoBaipi& b) {
    return a.nShuiShu > b.nShuiShu;
}

ShisanshuiScene::ShisanshuiScene() = default;

ShisanshuiScene::~ShisanshuiScene() = default;

// ---------------------------------------------------------------------------------------------------
// Small helpers

gx::Node* ShisanshuiScene::Seek(gx::Node* root, const char* name) const {
    return TLSeekNodeByName(root, name);
}

// The range check comes before the array is indexed, so a view of kNoView gives null instead of a
// read past m_pPlayerPanel.
gx::Node* ShisanshuiScene::SeatNode(int view, const char* name) const {
    return view >= 0 && view < kViews ? Seek(m_pPlayerPanel[view], name) : nullptr;
}

// Accepts null, so the callers can pass on the result of a lookup or cast without testing it
// first.
void ShisanshuiScene::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The layout uses two unrelated label classes, so each is tried in turn. Null or any other node
// type fails both casts and is left alone.
void ShisanshuiScene::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = As<gx::ui::Text>(node))
        label->setString(text);
    else if (auto* atlas = As<gx::ui::TextAtlas>(node))
        atlas->setString(text);
}

void ShisanshuiScene::SetEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = As<gx::ui::Widget>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

// The same picture serves the normal and the pressed state, so the button looks no different while
// it is held down.
void ShisanshuiScene::SetButtonPictures(gx::ui::Button* button, const char* picture) {
    if (button) button->loadTextures(picture, picture, "");
}

bool ShisanshuiScene::IsLookon() { return m_pGameFrameUI && m_pGameFrameUI->IsLookonUser(); }

// True for a watcher who has not been allowed to see the cards; DrawOwnHand then keeps the card
// values off the screen.
bool ShisanshuiScene::IsHiddenWatcher() { return IsLookon() && !m_bAllowLookon; }

bool ShisanshuiScene::IsFriendRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

// Callers must compare the result with kNoView before they use it as an index into the per-seat
// arrays.
uint16_t ShisanshuiScene::ViewOf(uint16_t chair) {
    // The widgets exist for four seats; a chair or a mapping beyond them has no seat on screen.
    if (chair >= shisanshui::kChairs) return kNoView;
    const uint16_t view = Global().SwitchToViewChairID(chair);
    return view < kViews ? view : kNoView;
}

// Checks the full 32 bits before narrowing. Cast first, a chair of 65537 would become 1 and be
// taken for a real seat.
uint16_t ShisanshuiScene::ViewOfWire(uint32_t chair) {
    return chair < shisanshui::kChairs ? ViewOf(static_cast<uint16_t>(chair)) : kNoView;
}

// Without a user record the result is kNoChair, which ViewOf in turn maps to kNoView.
uint16_t ShisanshuiScene::GetMeChairID() {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : shisanshui::kNoChair;
}

// A type whose name has not been received gives an empty string; find is used so that the lookup
// adds no entry to the map.
std::string ShisanshuiScene::getcardtypestring(uint8_t type) const {
    auto it = m_mapCardTypeName.find(type);
    return it == m_mapCardTypeName.end() ? std::string() : it->second;
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool ShisanshuiScene::InitUI() {
    // Only a layout that cannot be loaded makes InitUI fail. A widget that is missing or of
    // another class leaves its member null, which is why later code tests these pointers or goes
    // through Show and SetText.
    m_pRootNode = gx::CSLoader::createNode(kLayoutFile);
    if (!m_pRootNode) return false;
    addChild(m_pRootNode);
    gx::Node* root = m_pRootNode;
    m_pPanelBg = Seek(root, "Panel_bg");
    if (m_pGameFrameUI) m_pGameFrameUI->CreateCommUI(root, 1, m_pPanelBg);

    m_pPanelTrustee = As<gx::ui::Layout>(Seek(root, "Panel_Trustee"));
    // The panel takes touches itself and swallows them, so a tap on it cancels the trustee state
    // and does not also reach a button lying underneath.
    if (m_pPanelTrustee) {
        m_pPanelTrustee->setTouchEnabled(true);
        m_pPanelTrustee->setSwallowTouches(true);
        m_pPanelTrustee->addTouchEventListener(
            [this](gx::Ref* sender, gx::ui::TouchEventType type) { OnCancelTrusteeClick(sender, type); });
        m_pPanelTrustee->setVisible(false);
        m_pPanelTrustee->setLocalZOrder(2);
    }

    gx::Node* players = Seek(root, "Panel_Players");
    Show(players, true);
    // The container of all seats lets touches through to what lies below it, while each single
    // seat panel swallows the ones that hit it.
    if (auto* w = As<gx::ui::Widget>(players)) w->setSwallowTouches(false);
    for (int v = 0; v < kViews; ++v) {
        m_pPlayerPanel[v] = As<gx::ui::Widget>(Seek(players, Numbered("player%d", v).c_str()));
        gx::ui::Widget* panel = m_pPlayerPanel[v];
        if (panel) {
            panel->setSwallowTouches(true);
            panel->setVisible(false);
        }
        gx::Node* coin = Seek(panel, "icon_coin");
        Show(coin, false);
        // num_coin is looked up inside icon_coin, so the figure is on screen only when both are
        // visible. EventUserEnter therefore shows the two of them.
        gx::Node* num = Seek(coin, "num_coin");
        SetText(num, "0");
        Show(num, false);
        gx::Node* nick = Seek(panel, "nick");
        SetText(nick, "");
        Show(nick, false);
        Show(Seek(panel, "icon_ready"), false);
        Show(Seek(panel, "board_trustee"), false);
        gx::Node* head = Seek(panel, "img_head");
        if (auto* w = As<gx::ui::Widget>(head)) w->setTouchEnabled(false);
        Show(Seek(head, "bg_timer"), false);
        if (auto* button = As<gx::ui::Widget>(Seek(panel, "btn_head"))) {
            // The tag carries the view number, not the chair. onButtonInvite reads it back and
            // converts it at the time of the tap.
            button->setTag(v);
            button->addTouchEventListener(
                [this](gx::Ref* sender, gx::ui::TouchEventType type) { onButtonInvite(sender, type); });
            button->setTouchEnabled(true);
        }
    }

    m_pPanelBtns = Seek(root, "Panel_btns");
    gx::Node* btns = m_pPanelBtns;
    Show(btns, true);
    m_pImageBai = As<gx::ui::Widget>(Seek(btns, "Image_bai"));
    m_pImageWulong = As<gx::ui::Widget>(Seek(m_pImageBai, "Image_wulong"));
    // Row 0 is the front with 3 cards, rows 1 and 2 are the middle and back with 5 each, the sizes
    // DunsComplete checks. The tag tells the shared onBaiDun handler which row was touched.
    for (int d = 0; d < 3; ++d) {
        auto* slot = As<gx::ui::Widget>(Seek(m_pImageBai, Numbered("Image_%d", d).c_str()));
        if (!slot) continue;
        m_pImageSelect[d] = As<gx::ui::Widget>(Seek(slot, "Image_select"));
        slot->setTag(d);
        slot->setTouchEnabled(true);
        slot->addTouchEventListener(
            [this](gx::Ref* sender, gx::ui::TouchEventType type) { onBaiDun(sender, type); });
        auto* cards = As<gx::ui::Layout>(Seek(slot, "Panel_card"));
        // The card layer lies inside the slot and must not take touches, so that a tap on the
        // cards still counts as a tap on the row.
        if (cards) cards->setTouchEnabled(false);
        m_DunCardCtrl[d].SetCardContrlUI(cards);
    }
    for (int i = 0; i < 3; ++i) {
        m_pBtnAuto[i] = As<gx::ui::Button>(Seek(btns, Numbered("Button_Auto%d", i).c_str()));
        if (!m_pBtnAuto[i]) continue;
        m_pBtnAuto[i]->setTag(i);
        m_pBtnAuto[i]->addTouchEventListener(
            [this](gx::Ref* sender, gx::ui::TouchEventType type) { OnAutoCardType(sender, type); });
    }
    m_pBtnSpecial = As<gx::ui::Button>(Seek(btns, "Button_Teshu"));
    if (m_pBtnSpecial)
        m_pBtnSpecial->addTouchEventListener(
            [this](gx::Ref* sender, gx::ui::TouchEventType type) { OnSpecialCardType(sender, type); });
    // Buttons bound this way carry a command number and arrive in onButtonCmd, while those given a
    // listener of their own call their handler directly.
    m_pBtnOk = As<gx::ui::Button>(SetCMDToButtonByName("Button_ok", CMD_OK, btns));
    m_pBtnCancel = As<gx::ui::Button>(SetCMDToButtonByName("Button_cancel", CMD_CANCEL, btns));
    m_pBtnReady = As<gx::ui::Button>(SetCMDToButtonByName("btn_ready", CMD_READY, btns));
    Show(m_pBtnReady, false);
    SetCMDToButtonByName("Button_gz", CMD_GZ, btns);
    m_pBtnLock = As<gx::ui::Button>(SetCMDToButtonByName("Button_Lock", CMD_LOCK, btns));
    m_pBtnUnlock = As<gx::ui::Button>(SetCMDToButtonByName("Button_unLock", CMD_UNLOCK, btns));
    m_pBtnSort = As<gx::ui::Button>(Seek(btns, "Button_huase"));
    if (m_pBtnSort) {
        m_pBtnSort->setTag(1);
        m_pBtnSort->addTouchEventListener(
            [this](gx::Ref* sender, gx::ui::TouchEventType type) { OnSort(sender, type); });
    }
    m_pBtnBaipai = As<gx::ui::Button>(Seek(btns, "Button_baipai"));
    if (m_pBtnBaipai) {
        m_pBtnBaipai->setVisible(false);
        m_pBtnBaipai->setTag(1);
        m_pBtnBaipai->addTouchEventListener(
            [this](gx::Ref* sender, gx::ui::TouchEventType type) { OnBaipai(sender, type); });
    }
    // Both arrays must keep the order of the command numbers that start at CMD_PAIR, since the
    // index links all three. For i = 3, Button_tonghua is stored in m_pBtnFlush and sends CMD_PAIR
    // + 3. A new entry in one list only would shift the buttons against their commands.
    gx::ui::Button** patterns[] = {&m_pBtnPair,      &m_pBtnThree, &m_pBtnStraight,     &m_pBtnFlush,
                                   &m_pBtnFullHouse, &m_pBtnFour,  &m_pBtnStraightFlush};
    const char* patternNames[] = {"Button_dui",  "Button_santiao", "Button_sunzi",     "Button_tonghua",
                                  "Button_hulu", "Button_zadan",   "Button_tonghuasun"};
    for (int i = 0; i < 7; ++i)
        *patterns[i] = As<gx::ui::Button>(SetCMDToButtonByName(patternNames[i], CMD_PAIR + i, btns));

    m_pPanelCards = Seek(root, "Panel_cards");
    gx::Node* cards = m_pPanelCards;
    Show(cards, true);
    if (auto* w = As<gx::ui::Widget>(cards)) w->setSwallowTouches(false);
    m_DispatchCardCtrl.SetCardContrlUI(As<gx::ui::Layout>(Seek(cards, "board_Dispatch")));
    for (int v = 0; v < kViews; ++v)
        m_HandCardCtrl[v].SetCardContrlUI(
            As<gx::ui::Layout>(Seek(cards, Numbered("board_hand%d", v).c_str())));
    for (int v = 0; v < kViews; ++v) {
        m_pImageFinish[v] = As<gx::ui::Widget>(Seek(cards, Numbered("Image_Finish%d", v).c_str()));
        Show(m_pImageFinish[v], false);
    }
    // The names board_out_0_0 to board_out_0_2 carry no seat number and are the same for each
    // seat. The search has to start at the seat's own panel; started at the common parent, it
    // could not tell the seats apart.
    for (int v = 0; v < kViews; ++v) {
        m_pDunPanel[v] = Seek(cards, Numbered("Panel_%d", v).c_str());
        for (int d = 0; d < 3; ++d)
            m_OutCardCtrl[v][d].SetCardContrlUI(
                As<gx::ui::Layout>(Seek(m_pDunPanel[v], Numbered("board_out_0_%d", d).c_str())));
    }
    // Only the inner text is kept. The picture around it is reached later through getParent(), so
    // Text_1 has to stay a direct child of its Image_cardtype node; the same holds for the special
    // types below.
    for (int v = 0; v < kViews; ++v) {
        gx::Node* type = Seek(cards, Numbered("Image_cardtype%d", v).c_str());
        m_pTextCardType[v] = As<gx::ui::Text>(Seek(type, "Text_1"));
        Show(type, false);
    }
    for (int v = 0; v < kViews; ++v) {
        gx::Node* type = Seek(cards, Numbered("Image_TScardtype%d", v).c_str());
        m_pTextSpecialType[v] = As<gx::ui::Text>(Seek(type, "Text_1"));
        Show(type, false);
    }
    for (int v = 0; v < kViews; ++v) {
        m_pAtlasDao[v] = As<gx::ui::TextAtlas>(Seek(cards, Numbered("AtlasLabel_dao%d", v).c_str()));
        Show(m_pAtlasDao[v], false);
    }
    for (int v = 0; v < kViews; ++v) {
        m_pImageScore[v] = As<gx::ui::Widget>(Seek(cards, Numbered("Image_score%d", v).c_str()));
        Show(m_pImageScore[v], false);
    }
    m_pAtlasClock = As<gx::ui::TextAtlas>(Seek(Seek(root, "Image_TimeNum"), "AtlasLabel_55"));
    m_pAtlasCell = As<gx::ui::TextAtlas>(Seek(root, "AtlasLabel_Cell"));
    // The parent is hidden rather than the label, so the frame around the figure goes with it.
    if (m_pAtlasCell) Show(m_pAtlasCell->getParent(), false);

    // The resets come after the lookups because ResetView empties and hides the very controls
    // bound above.
    ResetData();
    ResetView();
    checkTableLockState();
    setTouchEnabled(true);
    return true;
}

void ShisanshuiScene::onEnter() {
    BaseLayer::onEnter();
    Global().StopBGMusic();
    Global().PlayBGMusic(kMusic, true);
}

void ShisanshuiScene::onExit() { BaseLayer::onExit(); }

// ---------------------------------------------------------------------------------------------------
// Resets

void ShisanshuiScene::ResetData() {
    // Clears the round's data without touching a widget; ResetView does the screen. The received
    // card type names and the look-on permission are not cleared, so they carry over from round to
    // round.
    m_AnalyseType = {};
    std::memset(m_cbHandCard, 0, sizeof m_cbHandCard);
    std::memset(m_cbAllCard, 0, sizeof m_cbAllCard);
    std::memset(m_cbAnalyseCard, 0, sizeof m_cbAnalyseCard);
    std::memset(m_cbHandCount, 0, sizeof m_cbHandCount);
    std::memset(m_cbPlayStatus, 0, sizeof m_cbPlayStatus);
    std::memset(m_nDunTotal, 0, sizeof m_nDunTotal);
    m_dwPlayerCount = 0;
    m_vecAutoBaipi.clear();
    m_bHaveSpecial = false;
    m_bSpecialChosen = false;
}

void ShisanshuiScene::ResetView() {
    for (int v = 0; v < kViews; ++v) {
        Show(m_pImageFinish[v], false);
        // Emptied, not only hidden: the next deal lays its cards into empty rows.
        m_HandCardCtrl[v].SetCardDate(nullptr, 0);
        Show(m_HandCardCtrl[v].GetLayout(), false);
        for (ShisanShuiCardContrl& dun : m_OutCardCtrl[v])
            dun.SetCardDate(nullptr, 0);
        Show(m_pDunPanel[v], false);
        // The actions are stopped before hiding, since one still running could go on changing the
        // node after the reset.
        if (m_pImageScore[v]) {
            m_pImageScore[v]->stopAllActions();
            m_pImageScore[v]->setVisible(false);
        }
        if (m_pTextSpecialType[v]) Show(m_pTextSpecialType[v]->getParent(), false);
        if (gx::Node* type = m_pTextCardType[v] ? m_pTextCardType[v]->getParent() : nullptr) {
            type->stopAllActions();
            type->setVisible(false);
        }
        if (m_pAtlasDao[v]) {
            // The scores still flying to the total go with it: none lands after the reset.
            m_pAtlasDao[v]->stopAllActions();
            m_pAtlasDao[v]->removeAllChildren();
            // Stopping a scaling action halfway leaves the label at whatever size it had reached,
            // so the size is put back by hand.
            m_pAtlasDao[v]->setScale(1.f);
            m_pAtlasDao[v]->setString("");
            m_pAtlasDao[v]->setVisible(false);
        }
    }
    for (ShisanShuiCardContrl& dun : m_DunCardCtrl)
        dun.SetCardDate(nullptr, 0);
    for (gx::ui::Widget* select : m_pImageSelect)
        Show(select, false);
    // The comparison's guns and bullet holes.
    for (const char* passing : {"ssz_gun", "ssz_hole"})
        while (gx::Node* n = getChildByName(passing))
            n->removeFromParent();
    showCardTypeBtns(false);
    showAutoCardTypeBtns(false);
    // A clock left ticking behind a hidden label would still sound its last seconds.
    KillBaipaiTime();
    Show(m_pBtnSpecial, false);
    Show(m_pImageWulong, false);
    Show(m_DispatchCardCtrl.GetLayout(), false);
    Show(m_pImageBai, false);
    Show(m_pBtnSort, false);
    Show(m_pBtnBaipai, false);
    Show(m_pBtnOk, false);
    Show(m_pBtnCancel, false);
}

void ShisanshuiScene::showCardTypeBtns(bool show) {
    for (gx::ui::Button* b : {m_pBtnPair, m_pBtnThree, m_pBtnStraight, m_pBtnFlush, m_pBtnFullHouse,
                              m_pBtnFour, m_pBtnStraightFlush})
        Show(b, show);
}

void ShisanshuiScene::showAutoCardTypeBtns(bool show) {
    for (gx::ui::Button* b : m_pBtnAuto)
        Show(b, show);
}

// ---------------------------------------------------------------------------------------------------
// Frame operations

// The frame is done with the game: no clock, deal or comparison step of it runs on.
void ShisanshuiScene::ClearGame() {
    // This also drops the clock's callback, so m_bClockScheduled has to fall with it; left true,
    // it would claim a clock that no longer ticks.
    unscheduleAllCallbacks();
    m_bClockScheduled = false;
    // Stops the actions of the scene node itself. Actions on child nodes are not covered, which is
    // why the scores in flight are removed separately below.
    stopAllActions();
    StopDispatch();
    for (gx::ui::TextAtlas* total : m_pAtlasDao)
        if (total) total->removeAllChildren(); // the scores in flight
}

void ShisanshuiScene::EventUserEnter(int chair) {
    // Rejects what would not survive the cast to 16 bits: -1 would turn into 65535, which is the
    // value of kNoChair.
    if (chair < 0 || chair >= 0xFFFF) return;
    const tagUserInfo* user = Global().GetTableUser(static_cast<uint16_t>(chair));
    if (!user) return;
    const uint16_t v = ViewOf(user->wChairID);
    if (v == kNoView) return;
    gx::ui::Widget* panel = m_pPlayerPanel[v];
    Show(panel, true);
    Global().loadFaceImage(Seek(panel, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer,
                           false);
    gx::Node* nick = Seek(panel, "nick");
    SetText(nick, user->szNickName);
    Show(nick, true);
    Show(Seek(panel, "icon_coin"), true);
    gx::Node* coin = Seek(panel, "num_coin");
    // A friend room shows the score won at this table, starting at +0, in place of the player's
    // own balance.
    SetText(coin, IsFriendRoom() ? std::string("+0") : TransformToWan(user->lScore));
    Show(coin, true);
    // The mark is only ever switched on here; EventUserLeave is what clears it from a seat for the
    // next player.
    if (user->cbUserStatus == US_READY) Show(Seek(panel, "icon_ready"), true);
}

void ShisanshuiScene::EventUserLeave(int chair) {
    if (chair < 0 || chair >= 0xFFFF) return;
    // The view comes from the chair alone, so the seat can be cleared even when the player's
    // record is already gone.
    const uint16_t v = ViewOf(static_cast<uint16_t>(chair));
    if (v == kNoView) return;
    // In a friend room one departure sets the figures of all four seats back to +0, not just the
    // one being left.
    if (IsFriendRoom())
        for (int s = 0; s < kViews; ++s)
            SetText(SeatNode(s, "num_coin"), "+0");
    gx::ui::Widget* panel = m_pPlayerPanel[v];
    Show(panel, false);
    Show(m_pDunPanel[v], false);
    // Nobody's figures stay beside the seat: its running total, hand type and finished mark.
    Show(m_pAtlasDao[v], false);
    // The text's parent is the picture that holds it, so hiding the parent takes both away.
    if (m_pTextSpecialType[v]) Show(m_pTextSpecialType[v]->getParent(), false);
    if (m_pTextCardType[v]) Show(m_pTextCardType[v]->getParent(), false);
    Show(m_pImageScore[v], false);
    Show(m_pImageFinish[v], false);
    Show(Seek(panel, "icon_coin"), false);
    gx::Node* nick = Seek(panel, "nick");
    SetText(nick, "");
    Show(nick, false);
    Show(Seek(panel, "board_trustee"), false);
    Show(Seek(panel, "icon_ready"), false);
    if (auto* head = As<gx::ui::ImageView>(Seek(panel, "img_head"))) head->loadTexture(kEmptyHead);
}

void ShisanshuiScene::EventUpdateUserScore(int chair) {
    // Friend rooms are left out because their seats do not show lScore, and writing it would
    // replace the table's own figure.
    if (chair < 0 || chair >= 0xFFFF || IsFriendRoom()) return;
    const tagUserInfo* user = Global().GetTableUser(static_cast<uint16_t>(chair));
    const uint16_t v = ViewOf(static_cast<uint16_t>(chair));
    if (!user || v == kNoView) return;
    // Room for the longest 64-bit number, which is 20 characters with its sign, and the closing
    // zero.
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(user->lScore));
    // Up to 999999 the score is written digit by digit; from 1000000 on it goes through
    // TransformToWan. The test has no lower bound, so a negative score is written out in full.
    SetText(SeatNode(v, "num_coin"),
            user->lScore <= 999999 ? std::string(text) : TransformToWan(user->lScore));
}

void ShisanshuiScene::GetUserPositionInGame(uint16_t chair, float& x, float& y) {
    const uint16_t v = ViewOf(chair);
    // x and y are left as they were when the chair has no seat on screen or the head is not found,
    // so the caller should set them beforehand.
    if (v == kNoView) return;
    gx::Node* head = SeatNode(v, "img_head");
    if (!head || !head->getParent()) return;
    // getPosition is relative to the parent, so it is the parent, not the head itself, that has to
    // do the conversion.
    const gx::Vec2 world = head->getParent()->convertToWorldSpace(head->getPosition());
    x = world.x;
    y = world.y;
}

bool ShisanshuiScene::GetBubblePosition(uint16_t chair, gx::Vec2& position) {
    const uint16_t v = ViewOf(chair);
    // A chair without a seat returns true as well and leaves position alone, so the return value
    // does not tell whether an anchor was found.
    if (v == kNoView) return true;
    if (gx::Node* anchor = Seek(m_pPanelBg, Numbered("chat_msg%d", v).c_str()))
        position = anchor->getPosition();
    // True for views 2 and 3, false for 0 and 1. The position above is relative to the anchor's
    // parent, unlike the world position from GetUserPositionInGame.
    return v >= 2;
}

gx::Vec2 ShisanshuiScene::GetChatBtnPos() {
    // Like the two functions after it, this gives the origin when the layout has no such node.
    gx::Node* n = Seek(m_pPanelBg, "btn_expression");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

gx::Vec2 ShisanshuiScene::GetVoiceBtnPos() {
    gx::Node* n = Seek(m_pPanelBg, "btn_voice");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

gx::Vec2 ShisanshuiScene::GetLuckyBtnPos() {
    gx::Node* n = Seek(m_pPanelBg, "btn_lucky");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

void ShisanshuiScene::updateTableLockState(bool locked) {
    Show(m_pBtnLock, !locked);
    Show(m_pBtnUnlock, locked);
}

// Hides just the button that does not fit the table's state and leaves the other one as it is,
// whereas updateTableLockState sets both.
void ShisanshuiScene::checkTableLockState() {
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me || me->wTableID == INVALID_TABLE) return;
    // find takes its key by reference, and a reference cannot safely bind to a field of a packed
    // record, so the number is copied out first.
    const uint16_t table = me->wTableID; // the user record is packed
    auto it = Global().m_TableStatusMap.find(table);
    // A table with no entry in the status map counts as unlocked; the end test has to come first,
    // as the iterator may not be read there.
    const bool locked = it != Global().m_TableStatusMap.end() && it->second.cbTableLock != 0;
    if (locked)
        Show(m_pBtnLock, false);
    else
        Show(m_pBtnUnlock, false);
}

void ShisanshuiScene::updateLookonState(bool allow) {
    // The permission is stored in any status, because later drawing reads it; a redraw is needed
    // only while hands are being arranged. A player's row is then drawn with the cards still in
    // hand, a watcher's with the full 13.
    m_bAllowLookon = allow;
    if (m_cbGameStatus != shisanshui::kStatusArranging) return;
    // A sent arrangement left the hand row empty; only its duns follow the permission.
    if (m_bOwnFinished)
        ShowOwnFinished();
    else
        DrawOwnHand(IsLookon() ? 13 : m_cbHandCount[0]);
}

void ShisanshuiScene::DrawOwnHand(uint8_t count) {
    // The array starts as zeros, and card 0 is the back. A hidden watcher's row of 8 is thus drawn
    // as 8 backs: the count stays true while no value reaches the row.
    uint8_t shown[13] = {};
    // The limit must come before the copy, since shown has room for 13 cards and the count may
    // come from the table's data.
    if (count > 13) count = 13;
    if (!IsHiddenWatcher()) std::memcpy(shown, m_cbHandCard, count);
    m_HandCardCtrl[0].SetCardDate(shown, count);
}

void ShisanshuiScene::onButtonInvite(gx::Ref* sender, gx::ui::TouchEventType type) {
    // Acts on release only, so one tap does not run the handler once for the press and again for
    // the release.
    if (type != gx::ui::TouchEventType::ENDED || !m_pGameFrameUI) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    // Turns the view number in the tag back into the server's chair. An occupied chair then opens
    // that player's details, an empty one sends an invitation to the user's own table.
    const uint16_t chair = Global().SwichToRealChairID(static_cast<uint16_t>(button->getTag()));
    if (chair == shisanshui::kNoChair) return;
    if (Global().GetTableUser(chair)) {
        m_pGameFrameUI->ShowGameUserInfo(chair);
    } else if (const tagUserInfo* me = Global().GetMyUserInfo()) {
        m_pGameFrameUI->Invitation(me->wTableID, chair);
    }
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void ShisanshuiScene::onButtonCmd(int command) {
    switch (command) {
    case CMD_PAIR:
    case CMD_THREE:
    case CMD_STRAIGHT:
    case CMD_FLUSH:
    case CMD_FULL_HOUSE:
    case CMD_FOUR:
    // The seven patterns share one handler, which gets the command number to tell them apart.
    case CMD_STRAIGHT_FLUSH:
        PatternCommand(command);
        break;
    case CMD_OK:
        SendBaipai();
        break;
    case CMD_CANCEL:
        CancelArrangement();
        break;
    case CMD_READY:
        // The ready and lock buttons only ask the frame. Their look is not changed here; the lock
        // pair is switched by updateTableLockState.
        if (m_pGameFrameUI) m_pGameFrameUI->SendReady();
        break;
    case CMD_LOCK:
        if (m_pGameFrameUI) m_pGameFrameUI->LockTable(true);
        break;
    case CMD_UNLOCK:
        if (m_pGameFrameUI) m_pGameFrameUI->LockTable(false);
        break;
    default:
        break;
    }
}

bool ShisanshuiScene::DunsComplete() const {
    // 3 + 5 + 5 makes 13, so three full rows mean the whole hand has been laid out.
    return m_DunCardCtrl[0].GetCardCount() == 3 && m_DunCardCtrl[1].GetCardCount() == 5 &&
           m_DunCardCtrl[2].GetCardCount() == 5;
}

void ShisanshuiScene::SendBaipai() {
    // This has to stand before WriteBaipai, which gets bare pointers without lengths and expects
    // 3, 5 and 5 cards behind them. A short row would be read past its end.
    if (!DunsComplete()) return;
    std::vector<uint8_t> record =
        shisanshui::WriteBaipai(m_DunCardCtrl[0].GetCardData(), m_DunCardCtrl[1].GetCardData(),
                                m_DunCardCtrl[2].GetCardData(), m_bSpecialChosen);
    // The record is 3 + 5 + 5 cards and one flag byte, 14 in all, so the cast to 16 bits loses
    // nothing.
    if (m_pGameFrameUI)
        m_pGameFrameUI->SendData(shisanshui::kMainGame, shisanshui::SUB_C_BAIPAI, record.data(),
                                 static_cast<uint16_t>(record.size()));
    // Both buttons go as soon as the arrangement is handed over, without waiting for a reply, so a
    // second tap cannot send or cancel it.
    Show(m_pBtnCancel, false);
    Show(m_pBtnOk, false);
}
