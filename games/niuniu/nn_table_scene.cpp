#include "games/niuniu/nn_table_scene.h"

#include <cstdio>
#include <string>

#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/widget.h"
#include "games/niuniu/nn_scenes.h"

namespace {

constexpr const char* kRes = "Game/COM_NiuNiu/";
constexpr const char* kWordFile = "Game/COM_NiuNiu/plist/word.plist";
constexpr const char* kClockKey = "nn_clock";
constexpr const char* kRollKey = "nn_roll";
constexpr const char* kMessageKey = "nn_message";
constexpr float kDealStep = 0.12f;
const gx::Vec2 kDealOrigin{676, 495};
const gx::Vec2 kOwnDealPoints[5] = {{362, 100}, {497, 100}, {631, 100}, {763, 100}, {900, 100}};
const gx::Vec2 kChairDealOrigin{376, 495};

std::string res(const std::string& name) { return std::string(kRes) + name; }
std::string resNumbered(const char* pattern, long long n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return res(name);
}
void playSound(const char* name) { CGlobalUnits::getInstance()->PlayGameSound(res(name).c_str()); }

template <class T> T* as(gx::Node* node) { return dynamic_cast<T*>(node); }
void show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
bool isGrabChoice(unsigned v) { return v == 0 || v == 1 || v == 2 || v == 4; }

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Set-up

template <class T> NNTableScene<T>::NNTableScene() {
    for (int k = 0; k < 13; ++k)
        m_strWords[k] = GetPlistText(std::to_string(k).c_str(), kWordFile);
    InitData();
}

template <class T> NNTableScene<T>::~NNTableScene() {
    gx::Stage::instance().scheduler().unscheduleAllForTarget(this);
}

template <class T> void NNTableScene<T>::InitData() {
    m_wBankerUser = NN_NO_CHAIR;
    m_nClockSeconds = 15;
    m_nLiftedCount = 0;
    m_nLiftedSum = 0;
    for (auto& row : m_cbSeatCards)
        for (auto& c : row)
            c = 0;
    for (int c = 0; c < N; ++c) {
        m_cbAnnounced[c] = 0;
        m_bPlayStatus[c] = false;
    }
    m_cbGameStatus = 0;
    m_bMsgShown = false;
    m_nClockID = 0;
    m_bOwnOpened = false;
    m_bBetSent = false;
    m_wMeChair = NN_NO_CHAIR;
    if (tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo()) m_wMeChair = me->wChairID;
}

template <class T> gx::Node* NNTableScene<T>::Seek(const char* name) const {
    return TLSeekNodeByName(m_pRoot, name);
}
template <class T> gx::Node* NNTableScene<T>::SeekIn(gx::Node* parent, const char* name) const {
    return parent ? TLSeekNodeByName(parent, name) : nullptr;
}

template <class T> bool NNTableScene<T>::InitUI() {
    setKeyboardEnabled(true);
    InitData();
    m_pRoot = gx::CSLoader::createNode(T::kLayout);
    if (!m_pRoot) {
        QMLog::logError("NiuNiu: table layout %s is missing", T::kLayout);
        return false;
    }
    addChild(m_pRoot);
    findWidgets();
    if (m_pFrame) m_pFrame->CreateCommUI(m_pRoot, 100, Seek("Image_bg"));

    m_HandRow.SetCardContrlUI(as<gx::ui::Layout>(Seek("NNHand_Card")));
    m_HandRow.SetCardDate(nullptr, 0, true, 0, false);
    show(m_HandRow.m_pLayout, false);
    for (int v = 0; v < N; ++v) {
        const std::string name = "NNOutCard_" + std::to_string(v);
        m_SeatRows[v].SetCardContrlUI(as<gx::ui::Layout>(Seek(name.c_str())));
        m_SeatRows[v].SetCardDate(nullptr, 0, false, 0, false);
        show(m_SeatRows[v].m_pLayout, false);
    }
    for (auto* calc : m_pCalc)
        if (calc) {
            calc->setProperty("10", res("res/numb1.png"), 35, 40, "/");
            calc->setString("");
        }
    if (m_pTimeCount) show(m_pTimeCount->getParent(), false);
    for (int v = 0; v < N; ++v)
        show(m_pTrustee[v], false);
    if (m_pTrustee[0]) {
        m_pTrustee[0]->setLocalZOrder(100);
        if (auto* w = as<gx::ui::Widget>(m_pTrustee[0])) {
            w->setTouchEnabled(true);
            w->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED && m_pFrame)
                    m_pFrame->SendData(MDM_GF_GAME, SUB_C_CANCEL_TRUSTEE, nullptr, 0);
            });
        }
    }
    show(m_pBtnTableClose, false);
    show(m_pBtnTableOpen, false);
    show(m_pBtnReady, false);
    for (int k = 0; k < 4; ++k) {
        show(m_pBtnAddScore[k], false);
        show(m_pBtnQiang[k], false);
    }
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    show(m_pImagePin, false);
    show(m_pHelpView, false);
    ResetGameUI();
    UpdateUserUI();
    setTouchEnabled(true);
    CGlobalUnits::getInstance()->PlayBGMusic(res("sound/Background.mp3").c_str(), true);
    checkTableLockState();
    return true;
}

template <class T> void NNTableScene<T>::findWidgets() {
    m_pPanelBk = Seek("Panel_bk");
    m_pTextWord = as<gx::ui::Text>(Seek("text_word"));
    m_pPanelEnd = Seek("Panel_End");
    m_pPanelWin = SeekIn(m_pPanelEnd, "Panel_Win");
    m_pSprWin = SeekIn(m_pPanelEnd, "SprWin");
    m_pPanelLose = SeekIn(m_pPanelEnd, "Panel_Lose");
    m_pSprLose = SeekIn(m_pPanelEnd, "SprLose");
    m_pPanelPing = SeekIn(m_pPanelEnd, "Panel_Ping");
    m_pSprPing = SeekIn(m_pPanelEnd, "SprPing");
    m_pPanelCardInfo = Seek("Panel_CardInfo");
    m_pImagePin = Seek("Image_Pin");
    m_pTimeCount = as<gx::ui::TextAtlas>(Seek("TextAtlas_Time_Count"));
    m_pTrustee[0] = Seek("GameAutoOutCard");
    for (int v = 0; v < N; ++v) {
        const std::string seat = "User_" + std::to_string(v);
        gx::Node* user = Seek(seat.c_str());
        m_pUser[v] = user;
        m_pUserName[v] = as<gx::ui::Text>(SeekIn(user, "User_Name"));
        m_pTextCoin[v] = as<gx::ui::Text>(SeekIn(user, "Text_Coin"));
        m_pAddScore[v] = as<gx::ui::TextAtlas>(SeekIn(user, "Text_Add_Score"));
        m_pFace[v] = as<gx::ui::ImageView>(SeekIn(user, "Image_AddFriend"));
        m_pUserInfoBk[v] = SeekIn(user, "UserInfoBk");
        m_pUserReady[v] = as<gx::ui::ImageView>(SeekIn(user, "UserReady"));
        m_pInvitation[v] = SeekIn(user, "Image_invitation");
        m_pUserFlag[v] = SeekIn(user, "UserFlag");
        m_pEndNumb[v] = as<gx::ui::ImageView>(SeekIn(user, "Img_End_Numb"));
        m_pEndNumbText[v] = as<gx::ui::TextAtlas>(SeekIn(user, "Text_End_Numb"));
        m_pChoice[v] = SeekIn(user, "Img_choice");
        m_pQiang[v] = as<gx::ui::ImageView>(SeekIn(m_pUserInfoBk[v], "Qiang"));
        if (v > 0) m_pTrustee[v] = SeekIn(user, "Panel_trustee");
        if (auto* w = as<gx::ui::Widget>(user)) {
            w->setTag(v);
            w->setTouchEnabled(true);
            w->setSwallowTouches(false);
            w->addTouchEventListener([this, v](gx::Ref*, gx::ui::TouchEventType type) {
                if (type != gx::ui::TouchEventType::ENDED) return;
                if (IsPangGuan() && !T::kFaceForLookon) return;
                const uint16_t chair = CGlobalUnits::getInstance()->SwichToRealChairID(v);
                if (chair != NN_NO_CHAIR && TableUser(chair) && m_pFrame) m_pFrame->ShowGameUserInfo(chair);
            });
        }
        // Every seat part starts hidden; the own seat stays.
        if (v > 0) show(user, false);
        show(m_pUserReady[v], false);
        show(m_pUserFlag[v], false);
        show(m_pAddScore[v], false);
        show(m_pEndNumb[v], false);
        show(m_pChoice[v], false);
        show(m_pQiang[v], false);
        show(m_pInvitation[v], false);
    }
    for (int k = 0; k < 4; ++k) {
        const std::string calc = "CardNumb_" + std::to_string(k + 1);
        m_pCalc[k] = as<gx::ui::TextAtlas>(Seek(calc.c_str()));
    }
    m_pBtnTableClose = SetCMDToButtonByName("Btn_Table_Close", NN_CMD_TABLE_CLOSE, m_pRoot);
    m_pBtnTableOpen = SetCMDToButtonByName("Btn_Table_Open", NN_CMD_TABLE_OPEN, m_pRoot);
    m_pBtnOpenNoNiu = SetCMDToButtonByName("Btn_Open_Card2", NN_CMD_OPEN_NO_NIU, m_pRoot);
    m_pBtnOpenNiu = SetCMDToButtonByName("Btn_Open_Card", NN_CMD_OPEN_NIU, m_pRoot);
    m_pBtnReady = SetCMDToButtonByName("Btn_Ready", NN_CMD_READY, m_pRoot);
    for (int k = 0; k < 4; ++k) {
        const std::string bet = "Btn_Add_Score_" + std::to_string(k);
        m_pBtnAddScore[k] = SetCMDToButtonByName(bet.c_str(), NN_CMD_ADD_SCORE_0 + k, m_pRoot);
    }
    if constexpr (T::kTurnGrab) {
        m_pBtnQiang[0] = SetCMDToButtonByName("Btn_Qiang_No", NN_CMD_QIANG_0, m_pRoot);
        m_pBtnQiang[1] = SetCMDToButtonByName("Btn_Qiang_Yes", NN_CMD_QIANG_0 + 1, m_pRoot);
    } else {
        for (int k = 0; k < 4; ++k) {
            const std::string grab = "Btn_Qiang_" + std::to_string(k);
            m_pBtnQiang[k] = SetCMDToButtonByName(grab.c_str(), NN_CMD_QIANG_0 + k, m_pRoot);
        }
    }
    if constexpr (T::kHelp) {
        m_pHelpView = Seek("Img_View");
        if (auto* help = as<gx::ui::Widget>(Seek("Btn_Help"))) {
            help->setTouchEnabled(true);
            help->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED && m_pHelpView)
                    m_pHelpView->setVisible(!m_pHelpView->isVisible());
            });
        }
    }
    if constexpr (T::kOwnHandSprites) {
        m_pHandMe = Seek("NNHand_Card_Me");
        for (int j = 0; j < 5; ++j) {
            const std::string slot = "Sprite_" + std::to_string(j);
            m_pSlot[j] = SeekIn(m_pHandMe, slot.c_str());
            show(m_pSlot[j], false);
            m_pMeCards[j] = Poker::CreateCard(0);
            if (m_pMeCards[j] && m_pHandMe) {
                m_pMeCards[j]->setAnchorPoint({0.5f, 0.f});
                m_pMeCards[j]->setVisible(false);
                m_pHandMe->addChild(m_pMeCards[j]);
            }
        }
    }
}

template <class T> void NNTableScene<T>::checkTableLockState() {
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    if (!me || me->wTableID == INVALID_TABLE) return;
    const uint16_t table = me->wTableID; // the record is packed: no reference into it
    auto& map = CGlobalUnits::getInstance()->m_TableStatusMap;
    auto it = map.find(table);
    if (it == map.end()) it = map.emplace(table, tagTableStatus{0, 0}).first;
    updateTableLockState(it->second.cbTableLock != 0);
}

template <class T> void NNTableScene<T>::updateTableLockState(bool locked) {
    if constexpr (T::kLockButtonsShown) {
        show(m_pBtnTableClose, !locked);
        show(m_pBtnTableOpen, locked);
    } else {
        show(locked ? m_pBtnTableClose : m_pBtnTableOpen, false);
    }
}

template <class T> void NNTableScene<T>::ResetGameUI() {
    for (auto* flag : m_pUserFlag)
        show(flag, false);
}

template <class T> void NNTableScene<T>::Notify(CNotification*) {}

template <class T> void NNTableScene<T>::ClearGame() {
    unscheduleAllCallbacks();
    stopAllActions();
}

template <class T> void NNTableScene<T>::onExit() {
    CGlobalUnits::getInstance()->StopBGMusic();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------------
// Helpers

template <class T> std::string NNTableScene<T>::Word(int key) const {
    return key >= 0 && key < 13 ? m_strWords[key] : std::string();
}
template <class T> tagUserInfo* NNTableScene<T>::TableUser(uint16_t chair) {
    return chair < N ? CGlobalUnits::getInstance()->GetTableUser(chair) : nullptr;
}
template <class T> uint16_t NNTableScene<T>::ViewOf(uint16_t chair) {
    const uint16_t view = CGlobalUnits::getInstance()->SwitchToViewChairID(chair);
    return view < N ? view : NN_NO_CHAIR;
}
template <class T> uint16_t NNTableScene<T>::MyChair() {
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    if (!me) return NN_NO_CHAIR;
    const uint16_t chair = me->wChairID; // copied out of the packed record
    return chair;
}
template <class T> int64_t NNTableScene<T>::MyScore() {
    const uint16_t me = MyChair();
    return me < N ? m_lScores[me] : 0;
}
template <class T> bool NNTableScene<T>::IsPangGuan() { return m_pFrame && m_pFrame->IsLookonUser(); }
template <class T> bool NNTableScene<T>::IsMePlaying() {
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    return me && me->cbUserStatus == US_PLAYING;
}
template <class T> gx::Vec2 NNTableScene<T>::SeatWorld(int view) const {
    if (view < 0 || view >= N || !m_pUser[view]) return {};
    const gx::Node* seat = m_pUser[view];
    return seat->getParent() ? seat->getParent()->convertToWorldSpace(seat->getPosition())
                             : seat->getPosition();
}
template <class T> gx::Vec2 NNTableScene<T>::SeatInTable(int view) const {
    return m_pRoot ? m_pRoot->convertToNodeSpace(SeatWorld(view)) : SeatWorld(view);
}

template <class T> void NNTableScene<T>::UpdateUserScore() {
    for (uint16_t chair = 0; chair < N; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == NN_NO_CHAIR || !TableUser(chair) || !m_pTextCoin[view]) continue;
        m_pTextCoin[view]->setString(TransformToWan(m_lScores[chair]));
        m_pTextCoin[view]->setVisible(true);
    }
}

template <class T> void NNTableScene<T>::ViewSitDownLaterPlayer() {
    CloseAllClock();
    for (int k = 0; k < 4; ++k) {
        show(m_pBtnAddScore[k], false);
        show(m_pBtnQiang[k], false);
    }
    ShowClockDigits(false, 0);
    ShowMessage(Word(10));
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    show(m_pImagePin, false);
    SetOwnHandShown(false);
}

template <class T> NNPokerSprite* NNTableScene<T>::handCard(int i) const {
    if (i < 0 || i >= 5) return nullptr;
    if constexpr (T::kOwnHandSprites) return m_pMeCards[i];
    return m_HandRow.m_pCards[i];
}

template <class T> void NNTableScene<T>::SetOwnHandShown(bool visible) {
    show(m_HandRow.m_pLayout, visible);
    if constexpr (T::kOwnHandSprites) show(m_pHandMe, visible);
}

template <class T> void NNTableScene<T>::LayOwnHand(uint8_t count, bool faceUp) {
    uint8_t cards[5] = {};
    for (int i = 0; i < count && i < 5; ++i)
        cards[i] = faceUp ? m_cbHandCard[i] : 0;
    if constexpr (T::kOwnHandSprites) {
        for (int j = 0; j < 5; ++j) {
            NNPokerSprite* card = m_pMeCards[j];
            if (!card) continue;
            card->ReSetCard();
            card->SetCardData(cards[j]);
            card->setTag(cards[j]);
            if (m_pSlot[j]) card->setPosition(m_pSlot[j]->getPosition() + gx::Vec2(71, 0));
            card->setVisible(j < count);
        }
        show(m_pHandMe, true);
    } else {
        m_HandRow.SetCardDate(cards, count, true, 0, false);
        show(m_HandRow.m_pLayout, true);
    }
}

template <class T> void NNTableScene<T>::LowerOwnHand() {
    if constexpr (T::kOwnHandSprites) {
        for (NNPokerSprite* card : m_pMeCards)
            if (card) {
                card->shot(false, false);
                card->setVisible(false);
            }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Frame-facing operations

template <class T> void NNTableScene<T>::EventUserEnter(int chairArg) {
    if (chairArg < 0 || chairArg >= N) return;
    const uint16_t chair = static_cast<uint16_t>(chairArg);
    tagUserInfo* user = TableUser(chair);
    const uint16_t view = ViewOf(chair);
    if (!user || view == NN_NO_CHAIR) return;
    show(m_pUser[view], true);
    show(m_pUserInfoBk[view], true);
    if (m_pUserName[view]) m_pUserName[view]->setString(getLimitstring(user->szNickName, 8));
    if (m_pTextCoin[view] && T::kEnterWritesScore) m_pTextCoin[view]->setString(TransformToWan(user->lScore));
    show(m_pUserReady[view], user->cbUserStatus == US_READY);
    if (m_pFace[view]) {
        m_pFace[view]->setVisible(true);
        CGlobalUnits::getInstance()->loadFaceImage(m_pFace[view], user->dwUserID, user->wFaceID,
                                                   user->dwCustomFaceVer, false);
    }
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    if (me && me->cbUserStatus == US_READY) {
        show(m_pBtnReady, false);
        CloseAllClock();
    }
}

template <class T> void NNTableScene<T>::EventUserLeave(int chairArg) {
    if (chairArg < 0 || chairArg >= N) return;
    const uint16_t view = ViewOf(static_cast<uint16_t>(chairArg));
    if (view == NN_NO_CHAIR) return;
    show(m_pUser[view], view == 0);
    show(m_pFace[view], false);
    if (m_pUserName[view]) m_pUserName[view]->setString("");
    if (m_pTextCoin[view]) m_pTextCoin[view]->setString("");
    show(m_pUserReady[view], false);
    show(m_pUserFlag[view], false);
    show(m_pQiang[view], false);
}

template <class T> void NNTableScene<T>::EventUserReady(int chairArg, bool ready) {
    if (chairArg < 0 || chairArg >= N) return;
    const uint16_t chair = static_cast<uint16_t>(chairArg);
    const uint16_t view = ViewOf(chair);
    if (view == NN_NO_CHAIR) return;
    if (m_pUserReady[view]) {
        if (T::kReadyPictureOnClose || !T::kTurnGrab)
            m_pUserReady[view]->loadTexture(res("res/Image_DuZar_Ready.png"));
        m_pUserReady[view]->setVisible(ready);
    }
    if (T::kReadyEventHidesButton && ready && chair == MyChair()) {
        show(m_pBtnReady, false);
        CloseAllClock();
    }
}

template <class T> void NNTableScene<T>::GetUserPositionInGame(uint16_t chair, float& x, float& y) {
    x = y = 0;
    const uint16_t view = chair == NN_NO_CHAIR ? NN_NO_CHAIR : ViewOf(chair);
    if (view == NN_NO_CHAIR) return;
    const gx::Vec2 p = SeatWorld(view);
    x = p.x;
    y = p.y;
}

template <class T> bool NNTableScene<T>::GetBubblePosition(uint16_t chair, gx::Vec2& position) {
    const uint16_t view = ViewOf(chair);
    if (view == NN_NO_CHAIR) return false;
    const bool left = view > T::kBubbleLeftAbove;
    position = SeatWorld(view) + (left ? gx::Vec2(T::kBubbleLeftX, T::kBubbleLeftY)
                                       : gx::Vec2(T::kBubbleRightX, T::kBubbleRightY));
    return left;
}

template <class T> void NNTableScene<T>::updateLookonState(bool canSee) {
    m_bLookonCanSee = canSee;
    show(m_pImagePin, false);
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    show(m_pBtnReady, false);
    for (int k = 0; k < 4; ++k) {
        show(m_pBtnAddScore[k], false);
        show(m_pBtnQiang[k], false);
    }
    LayOwnHand(5, canSee);
}

template <class T> void NNTableScene<T>::onButtonCmd(int command) {
    playSound("sound/pushBtn.mp3");
    switch (command) {
    case NN_CMD_TABLE_CLOSE:
        if (m_pFrame) m_pFrame->LockTable(true);
        return;
    case NN_CMD_TABLE_OPEN:
        if (m_pFrame) m_pFrame->LockTable(false);
        return;
    case NN_CMD_OPEN_NO_NIU:
        OnBtnOpenCard(false);
        return;
    case NN_CMD_OPEN_NIU:
        OnBtnOpenCard(true);
        return;
    case NN_CMD_READY:
        OnBtnCmdReady();
        return;
    case NN_CMD_EXIT:
    case NN_CMD_EXIT_AGAIN:
        OnBtnCmdExit();
        return;
    case NN_CMD_SETTINGS:
        if (m_pFrame) m_pFrame->ShowSettingView("");
        return;
    case NN_CMD_CHANGE_TABLE:
        if (m_pFrame) m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
        return;
    default:
        break;
    }
    if (command >= NN_CMD_ADD_SCORE_0 && command < NN_CMD_ADD_SCORE_0 + 4) {
        OnBtnAddScore(m_lBetValues[command - NN_CMD_ADD_SCORE_0]);
    } else if (command >= NN_CMD_QIANG_0 && command < NN_CMD_QIANG_0 + 4) {
        static constexpr uint16_t kChoices[4] = {0, 1, 2, 4};
        OnBtnCallBanker(kChoices[command - NN_CMD_QIANG_0]);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Messages

template <class T>
bool NNTableScene<T>::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != MDM_GF_GAME) return true;
    switch (sub) {
    case SUB_S_GAME_START:
        return OnSubGameStart(data, size);
    case SUB_S_ADD_SCORE:
        return OnSubAddScore(data, size);
    case SUB_S_SEND_CARD:
        return OnSubSendCard(data, size);
    case SUB_S_GAME_END:
        return OnSubGameEnd(data, size);
    case SUB_S_OPEN_CARD:
        return OnSubOpenCard(data, size);
    case SUB_S_CALL_BANKER:
        return OnSubCallBanker(data, size);
    case SUB_S_UPDATE_SCORE:
        return OnSubUpdateScore(data, size);
    case SUB_S_CHANGE_TRUSTEE:
        return OnSubChangeTrustee(data, size);
    case SUB_S_VIEW_CALL_BANKER:
        if constexpr (T::kTurnGrab) return true;
        return OnSubViewCallBanker(data, size);
    case SUB_S_USER_STAND_UP:
        return OnSubUserStandUp(data, size);
    case SUB_S_GAME_END_OK:
        return OnSubGameEndOK();
    default:
        return true;
    }
}

template <class T>
bool NNTableScene<T>::OnSocketSubGameScene(uint8_t status, bool, void* data, uint16_t size) {
    switch (status) {
    case NN_STATUS_FREE: {
        NNFreeScene s;
        if (!m_Codec.ReadFreeScene(data, size, s)) return false;
        m_cbGameStatus = status;
        show(m_pBtnReady, true);
        OnSceneFree(s);
        return true;
    }
    case NN_STATUS_CALL: {
        NNGrabScene s;
        if (!m_Codec.ReadGrabScene(data, size, s)) return false;
        m_cbGameStatus = status;
        show(m_pBtnReady, false);
        OnSceneCall(s);
        return true;
    }
    case NN_STATUS_SCORE: {
        NNBetScene s;
        if (!m_Codec.ReadBetScene(data, size, s)) return false;
        m_cbGameStatus = status;
        show(m_pBtnReady, false);
        OnSceneScore(s);
        return true;
    }
    case NN_STATUS_PLAY: {
        NNPlayScene s;
        if (!m_Codec.ReadPlayScene(data, size, s)) return false;
        m_cbGameStatus = status;
        show(m_pBtnReady, false);
        OnScenePlay(s);
        return true;
    }
    default:
        return true;
    }
}

template <class T> void NNTableScene<T>::OnSceneFree(const NNFreeScene& s) {
    m_lBaseScore = s.baseScore;
    for (int c = 0; c < N; ++c)
        m_lScores[c] = s.score[c];
    if constexpr (T::kMinStakeTest) {
        // Both factors come from the server; their product must not wrap.
        const int64_t floor = static_cast<int64_t>(s.baseScore) * static_cast<int64_t>(s.minStake);
        if (MyScore() < floor) {
            OnBtnCmdExit();
            return;
        }
    }
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    const uint16_t meChair = MyChair();
    if (!(me && me->cbUserStatus == US_READY && takingPart(meChair)))
        SetGameClock(meChair, NN_CLOCK_READY, 6);
    UpdateUserScore();
    for (int k = 0; k < 4; ++k) {
        show(m_pBtnAddScore[k], false);
        show(m_pBtnQiang[k], false);
    }
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    show(m_pImagePin, false);
    SetOwnHandShown(false);
    m_nPhase = 0;
}

template <class T> void NNTableScene<T>::OnSceneCall(const NNGrabScene& s) {
    m_wPlayerCount = s.playerCount;
    m_nClockSeconds = s.clock;
    m_lBaseScore = s.baseScore;
    for (int c = 0; c < N; ++c) {
        m_lScores[c] = s.score[c];
        m_bPlayStatus[c] = s.playing[c];
    }
    UpdateUserScore();
    const uint16_t meChair = MyChair();
    if (T::kGrabSceneChoices) {
        for (uint16_t chair = 0; chair < N; ++chair) {
            const uint16_t view = ViewOf(chair);
            if (!m_bPlayStatus[chair] || view == NN_NO_CHAIR || !TableUser(chair)) continue;
            if (isGrabChoice(s.choice[chair])) {
                gx::ui::ImageView* mark = T::kQiangPicture ? m_pQiang[view] : m_pUserReady[view];
                if (mark) {
                    mark->loadTexture(resNumbered("res/ImgQiang%lld.png", s.choice[chair]));
                    mark->setVisible(true);
                }
            }
        }
    }
    for (int k = 0; k < 4; ++k)
        show(m_pBtnAddScore[k], false);
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    const bool undecided = meChair < N && s.choice[meChair] > 4;
    if (T::kGrabSceneChoices && undecided && !IsPangGuan())
        for (auto* b : m_pBtnQiang)
            show(b, true);
    m_nPhase = 1;
    SetGameClock(meChair, NN_CLOCK_CALL, s.clock);
    if (!takingPart(meChair)) ViewSitDownLaterPlayer();
}

template <class T> void NNTableScene<T>::ShowBetOnSeat(uint16_t chair, int64_t shown, bool scaled) {
    const uint16_t view = ViewOf(chair);
    if (view == NN_NO_CHAIR || !m_pAddScore[view]) return;
    m_pAddScore[view]->setString(T::kAmountBets ? i2str(shown) : "/" + i2str(shown));
    if (scaled) m_pAddScore[view]->setScale(0.8f);
    m_pAddScore[view]->setVisible(true);
}

template <class T> void NNTableScene<T>::OnSceneScore(const NNBetScene& s) {
    m_wBankerTimes = s.bankerTimes ? s.bankerTimes : 1;
    m_lBetUnit = s.betUnit ? s.betUnit : 10;
    m_lBaseScore = static_cast<int32_t>(s.betUnit & 0xFFFFFFFF);
    m_wPlayerCount = s.playerCount;
    m_wBankerUser = s.banker;
    m_nClockSeconds = s.clock;
    const uint16_t meChair = MyChair();
    for (int k = 0; k < 4; ++k)
        m_lBetValues[k] = T::kAmountBets ? (meChair < 4 ? s.offered[meChair][k] : 0) : s.betValues[k];
    for (int c = 0; c < N; ++c) {
        m_lScores[c] = s.score[c];
        m_bPlayStatus[c] = s.playing[c];
    }
    for (uint16_t chair = 0; chair < N; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == NN_NO_CHAIR) continue;
        tagUserInfo* user = TableUser(chair);
        if (m_bPlayStatus[chair] && user) {
            if (m_pTextCoin[view]) {
                m_pTextCoin[view]->setString(TransformToWan(m_lScores[chair]));
                m_pTextCoin[view]->setVisible(true);
            }
            if (chair != m_wBankerUser && s.bet[chair] > 0)
                ShowBetOnSeat(chair,
                              T::kAmountBets ? s.bet[chair] : s.bet[chair] / m_lBetUnit / m_wBankerTimes,
                              T::kAmountBets);
        }
        if (chair == m_wBankerUser) {
            if (user && user->cbUserStatus == US_PLAYING) {
                show(m_pUserFlag[view], true);
                if (m_pUserReady[view]) {
                    m_pUserReady[view]->loadTexture(resNumbered("res/ImgQiang%lld.png", m_wBankerTimes));
                    m_pUserReady[view]->setVisible(true);
                }
            }
        } else {
            show(m_pUserFlag[view], false);
            show(m_pUserReady[view], false);
        }
    }
    for (auto* b : m_pBtnQiang)
        show(b, false);
    for (auto* b : m_pBtnAddScore)
        show(b, false);
    m_nPhase = 2;
    if (meChair != m_wBankerUser) ShowBetButtons();
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    SetGameClock(meChair, NN_CLOCK_SCORE, s.clock);
    if (!takingPart(meChair)) ViewSitDownLaterPlayer();
}

template <class T>
void NNTableScene<T>::ApplyNiuArrangement(uint16_t chair, const uint8_t niu[3], const uint8_t two[2]) {
    if (chair >= N || niu[0] == 0) return;
    for (int i = 0; i < 3; ++i)
        m_cbSeatCards[chair][i] = niu[i];
    m_cbSeatCards[chair][3] = two[0];
    m_cbSeatCards[chair][4] = two[1];
}

template <class T> void NNTableScene<T>::OnScenePlay(const NNPlayScene& s) {
    OnSceneScore(s); // the shared fields, marks and buttons; the play phase replaces the rest below
    CloseAllClock();
    const int clock = static_cast<int>(s.clock) - T::kPlayClockMinus;
    m_nClockSeconds = clock < 0 ? 0 : clock;
    const uint16_t meChair = MyChair();
    for (uint16_t chair = 0; chair < N; ++chair) {
        for (int i = 0; i < 5; ++i)
            m_cbSeatCards[chair][i] = s.cards[chair][i];
        m_cbAnnounced[chair] = s.announced[chair];
        if (m_bPlayStatus[chair] && TableUser(chair) && s.announced[chair] != 0)
            ApplyNiuArrangement(chair, s.niu[chair], s.two[chair]);
    }
    if (meChair < N) {
        for (int i = 0; i < 5; ++i)
            m_cbHandCard[i] = s.cards[meChair][i];
    }
    for (uint16_t chair = 0; chair < N; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == NN_NO_CHAIR || !m_bPlayStatus[chair] || !TableUser(chair)) continue;
        show(m_SeatRows[view].m_pLayout, true);
        if (s.opened[chair]) {
            const uint8_t type = m_GameLogic.GetCardType(m_cbSeatCards[chair], 5);
            ShowSeatCards(view, m_cbSeatCards[chair], type, true);
            OnViewCOM_NiuNiuAction(view, type, true);
        } else {
            uint8_t backs[5] = {};
            LaySeatRow(view, backs, 5, 0, false);
        }
    }
    const bool meOpened = meChair < N && s.opened[meChair];
    m_bOwnOpened = meOpened;
    if (!IsPangGuan() && !meOpened) {
        show(m_SeatRows[0].m_pLayout, false);
        LayOwnHand(5, true);
        show(m_pBtnOpenNiu, true);
        show(m_pBtnOpenNoNiu, true);
        show(m_pImagePin, true);
        ShowClockDigits(true, m_nClockSeconds);
        SetGameClock(meChair, NN_CLOCK_OPEN, m_nClockSeconds);
    }
    m_nPhase = 4;
    if (!T::kPlayClockOnlyUnopened || !meOpened) SetGameClock(meChair, NN_CLOCK_OPEN, m_nClockSeconds);
    for (auto* b : m_pBtnAddScore)
        show(b, false);
    for (auto* b : m_pBtnQiang)
        show(b, false);
    if (!takingPart(meChair)) ViewSitDownLaterPlayer();
}

// --- Live messages -----------------------------------------------------------------------------------------

template <class T> bool NNTableScene<T>::OnSubCallBanker(const void* data, uint16_t size) {
    NNCallBanker m;
    if (!m_Codec.ReadCallBanker(data, size, m)) return false;
    InitData();
    UpdateUserScore();
    if (IsPangGuan()) {
        ShowClockDigits(false, 0);
        HideMessage();
    }
    const int clock = static_cast<int>(m.clock) - 2;
    m_nClockSeconds = clock < 0 ? 0 : clock;
    m_wPlayerCount = m.playerCount;
    m_cbPartCount = 0;
    for (int c = 0; c < N; ++c) {
        m_bPlayStatus[c] = m.playing[c];
        if (m.playing[c]) m_cbPartChairs[m_cbPartCount++] = static_cast<uint8_t>(c);
    }
    m_wRollCount = 0;
    m_wAskedNow = m.askedNow;
    m_wAskedBefore = m.askedBefore;
    const uint16_t meChair = MyChair();
    if (!takingPart(meChair)) {
        ViewSitDownLaterPlayer();
        return true;
    }
    m_nPhase = 1;
    if (!T::kTurnGrab || m.firstTurn) {
        GameBeginParticle();
        playSound("sound/GameStart.mp3");
        scheduleOnce([this](float) { GameCallBanker(); }, 2.f, "nn_call_banker");
    } else {
        GameCallBanker();
    }
    return true;
}

template <class T> void NNTableScene<T>::GameBeginParticle() {
    if (!m_pPanelBk) return;
    gx::Sprite* start = gx::Sprite::create(res("res/Start2.png"));
    if (!start) return;
    gx::Vec2 at(667, 375);
    if (m_pTimeCount && m_pTimeCount->getParent()) {
        gx::Node* clock = m_pTimeCount->getParent();
        at = m_pPanelBk->convertToNodeSpace(
            clock->getParent() ? clock->getParent()->convertToWorldSpace(clock->getPosition())
                               : clock->getPosition());
    }
    start->setPosition(at);
    start->setScale(0.1f);
    start->setOpacity(0);
    m_pPanelBk->addChild(start, 2);
    start->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::MoveBy::create(T::kStartGrow, {0, -100}), gx::FadeIn::create(T::kStartGrow),
                          gx::ScaleTo::create(T::kStartGrow, 1.f)),
        gx::DelayTime::create(1.2f), gx::ScaleTo::create(0.1f, 1.5f),
        gx::Spawn::create(gx::FadeOut::create(T::kStartShrink), gx::ScaleTo::create(T::kStartShrink, 0.1f)),
        gx::RemoveSelf::create()));
    UIplayParticle(start, res("particle/GameStar.plist").c_str(), {120, 40}, 2.f, 0);
}

template <class T> void NNTableScene<T>::GameCallBanker() {
    const uint16_t meChair = MyChair();
    if constexpr (T::kTurnGrab) {
        const bool mine = m_wAskedNow == meChair;
        if (mine && m_nPhase <= 1 && !IsPangGuan()) {
            show(m_pBtnQiang[0], true);
            show(m_pBtnQiang[1], true);
        }
        for (auto* mark : m_pUserReady)
            show(mark, false);
        const uint16_t nowView = ViewOf(m_wAskedNow);
        tagUserInfo* asked = TableUser(m_wAskedNow);
        if (nowView != NN_NO_CHAIR && asked && asked->cbUserStatus == US_PLAYING)
            show(m_pUserFlag[nowView], true);
        if (m_wAskedBefore != 255) {
            const uint16_t beforeView = ViewOf(m_wAskedBefore);
            if (beforeView != NN_NO_CHAIR) show(m_pUserFlag[beforeView], false);
        }
    } else {
        if (m_nPhase <= 1 && !IsPangGuan())
            for (auto* b : m_pBtnQiang)
                show(b, true);
    }
    SetGameClock(meChair, NN_CLOCK_CALL, m_nClockSeconds);
}

template <class T> bool NNTableScene<T>::OnSubViewCallBanker(const void* data, uint16_t size) {
    NNGrabShown m;
    if (!m_Codec.ReadGrabShown(data, size, m)) return false;
    if (m.chair == MyChair())
        for (auto* b : m_pBtnQiang)
            show(b, false);
    const uint16_t view = ViewOf(m.chair);
    if (view == NN_NO_CHAIR || !isGrabChoice(m.choice)) return true;
    gx::ui::ImageView* mark = T::kQiangPicture ? m_pQiang[view] : m_pUserReady[view];
    if (mark) {
        mark->loadTexture(resNumbered("res/ImgQiang%lld.png", m.choice));
        mark->setVisible(true);
    }
    return true;
}

template <class T> bool NNTableScene<T>::OnSubGameStart(const void* data, uint16_t size) {
    NNGameStart m;
    if (!m_Codec.ReadGameStart(data, size, m)) return false;
    m_lBetUnit = m.betUnit;
    const int clock = static_cast<int>(m.betClock) - 2;
    m_nClockSeconds = clock < 0 ? 0 : clock;
    m_wBankerUser = m.banker;
    const uint16_t meChair = MyChair();
    for (int k = 0; k < 4; ++k)
        m_lBetValues[k] = T::kAmountBets ? (meChair < 4 ? m.offered[meChair][k] : 0) : m.betValues[k];
    for (int c = 0; c < N; ++c)
        m_wRollChairs[c] = m.rollChairs[c];
    m_wRollCount = m.rollCount;
    if constexpr (T::kQiangPicture) m_wBankerTimes = m.bankerTimes;
    for (auto* b : m_pBtnQiang)
        show(b, false);
    m_nPhase = 2;
    HideMessage();
    CloseAllClock();
    m_nRollStep = 0;
    m_bBetSent = false;

    if constexpr (T::kTurnGrab) {
        for (auto* mark : m_pUserReady)
            show(mark, false);
        ShowClockDigits(false, 0);
        ShowBankerChosen(true);
        if (m_pRoot) {
            const uint16_t view = ViewOf(m_wBankerUser);
            if (view != NN_NO_CHAIR)
                if (gx::Sprite* banner = gx::Sprite::create(res("res/img_banker.png"))) {
                    gx::Vec2 at = SeatInTable(view) + gx::Vec2(view > 1 ? 0 : 80, -70);
                    banner->setPosition(at);
                    banner->setScale(3.f);
                    banner->setOpacity(0);
                    m_pRoot->addChild(banner, 10);
                    banner->runAction(
                        gx::Sequence::create(gx::FadeIn::create(0.1f), gx::RemoveSelf::create()));
                }
        }
        scheduleOnce([this](float) { GameStartQiangZhuang(); }, 0.4f, "nn_banker_start");
        return true;
    }
    if (m_wRollCount < 2) {
        ShowBankerChosen(true);
        scheduleOnce([this](float) { GameStartQiangZhuang(); }, 0.6f, "nn_banker_start");
    } else {
        schedule([this](float dt) { GamePlayQiangZhuang(dt); }, 0.1f, kRollKey);
    }
    return true;
}

// Hides the roll highlights, shows the banker's, with its sound and animation.
template <class T> void NNTableScene<T>::ShowBankerChosen(bool anchoredMiddle) {
    for (uint16_t chair = 0; chair < N; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view != NN_NO_CHAIR && m_bPlayStatus[chair]) show(m_pChoice[view], false);
    }
    const uint16_t view = ViewOf(m_wBankerUser);
    if (view == NN_NO_CHAIR) return;
    show(m_pChoice[view], true);
    playSound("sound/chooseBankerEnd.mp3");
    RunAtionIn(m_pRoot, res("animations/zhuang").c_str(), SeatInTable(view) + gx::Vec2(5, -30), 1.15f, 0,
               0.3f, false, anchoredMiddle ? gx::Vec2(0.5f, 0.5f) : gx::Vec2(-1, -1));
}

template <class T> void NNTableScene<T>::GamePlayQiangZhuang(float) {
    if (m_wRollCount == 0) {
        unschedule(kRollKey);
        return;
    }
    auto highlight = [this](int step, bool visible) {
        const uint16_t view = ViewOf(m_wRollChairs[step % m_wRollCount]);
        if (view != NN_NO_CHAIR) show(m_pChoice[view], visible);
    };
    highlight(m_nRollStep, false);
    ++m_nRollStep;
    highlight(m_nRollStep, true);
    playSound("sound/chooseBanker.mp3");
    if (m_nRollStep >= 21) {
        unschedule(kRollKey);
        highlight(m_nRollStep, false);
        m_nRollStep = 0;
        const uint16_t view = ViewOf(m_wBankerUser);
        if (view != NN_NO_CHAIR) show(m_pChoice[view], true);
        playSound("sound/chooseBankerEnd.mp3");
        if (view != NN_NO_CHAIR)
            RunAtionIn(m_pRoot, res("animations/zhuang").c_str(), SeatInTable(view) + gx::Vec2(5, -30), 1.15f,
                       0, 0.3f, false, gx::Vec2(-1, -1));
        GameStartQiangZhuang();
    }
}

template <class T> void NNTableScene<T>::GameStartQiangZhuang() {
    const uint16_t bankerView = ViewOf(m_wBankerUser);
    if (bankerView != NN_NO_CHAIR) show(m_pChoice[bankerView], false);
    for (int v = 0; v < N; ++v) {
        if (v == bankerView) {
            show(m_pUserFlag[v], true);
        } else {
            show(m_pUserFlag[v], false);
            show(m_pUserReady[v], false);
        }
    }
    if constexpr (!T::kTurnGrab) {
        if (bankerView != NN_NO_CHAIR && m_pRoot)
            if (gx::Sprite* banner = gx::Sprite::create(res("res/img_banker.png"))) {
                const float dx = bankerView > 2 ? -80.f : 80.f;
                banner->setPosition(SeatInTable(bankerView) + gx::Vec2(dx, -70));
                banner->setScale(3.f);
                banner->setOpacity(0);
                m_pRoot->addChild(banner, 10);
                banner->runAction(gx::Sequence::create(gx::FadeIn::create(0.1f), gx::DelayTime::create(0.3f),
                                                       gx::ScaleTo::create(0.1f, 1.f),
                                                       gx::RemoveSelf::create()));
            }
    }
    if constexpr (T::kQiangPicture) {
        if (bankerView != NN_NO_CHAIR && m_pQiang[bankerView]) {
            m_pQiang[bankerView]->loadTexture(
                resNumbered("res/ImgQiang%lld.png", m_wBankerTimes ? m_wBankerTimes : 5));
            m_pQiang[bankerView]->setVisible(true);
        }
    }
    const uint16_t meChair = MyChair();
    if (CGlobalUnits::getInstance()->GetMyUserInfo()) {
        for (auto* b : m_pBtnAddScore)
            show(b, false);
        if (meChair != m_wBankerUser) ShowBetButtons();
    }
    SetGameClock(meChair, NN_CLOCK_SCORE, m_nClockSeconds);
    if (!takingPart(meChair)) ViewSitDownLaterPlayer();
}

template <class T> void NNTableScene<T>::ShowBetButtons() {
    if (m_nPhase > 2 || IsPangGuan()) return;
    const int64_t score = MyScore();
    for (int k = 0; k < 4; ++k) {
        gx::ui::Widget* button = m_pBtnAddScore[k];
        if (!button) continue;
        auto* label = as<gx::ui::Text>(TLSeekNodeByName(button, "add_score_numb"));
        show(label, false);
        // An offered value times the unit can exceed 32 bits; compare in 64, and a product beyond 64 bits
        // (both come from the server) is a stake nobody can afford.
        int64_t stake = m_lBetValues[k];
        if (!T::kAmountBets && __builtin_mul_overflow(m_lBetValues[k], m_lBetUnit, &stake))
            stake = INT64_MAX;
        if (stake > score) continue;
        if (label) {
            label->setString(i2str(m_lBetValues[k]) + Word(9));
            label->setVisible(true);
        }
        button->setVisible(true);
    }
}

template <class T> bool NNTableScene<T>::OnSubAddScore(const void* data, uint16_t size) {
    NNAddScore m;
    if (!m_Codec.ReadAddScore(data, size, m)) return false;
    if constexpr (T::kAmountBets) {
        if (m.chair != m_wBankerUser) ShowBetOnSeat(m.chair, m.amount, true);
        return true;
    }
    if (T::kHideBankerBet && m.chair == m_wBankerUser) return true;
    bool offered = false;
    for (int64_t v : m_lBetValues)
        offered = offered || v == m.amount;
    if (offered) ShowBetOnSeat(m.chair, m.amount, false);
    return true;
}

// --- Deal
// ---------------------------------------------------------------------------------------------------

template <class T> uint16_t NNTableScene<T>::NextDealChair(uint16_t chair) const {
    // Downward round the table, skipping chairs not taking part; nobody taking part ends the deal.
    for (int step = 1; step <= N; ++step) {
        const uint16_t next = static_cast<uint16_t>((chair + N * step - step) % N);
        if (m_bPlayStatus[next]) return next;
    }
    return NN_NO_CHAIR;
}

template <class T> bool NNTableScene<T>::OnSubSendCard(const void* data, uint16_t size) {
    NNSendCard m;
    if (!m_Codec.ReadSendCard(data, size, m)) return false;
    HideMessage();
    for (auto* calc : m_pCalc)
        if (calc) calc->setString("");
    for (auto* b : m_pBtnAddScore)
        show(b, false);
    const int clock = static_cast<int>(m.clock) - 1;
    m_nClockSeconds = clock < 0 ? 0 : clock;
    for (int i = 0; i < 5; ++i)
        m_cbHandCard[i] = m.cards[i];
    m_bBetSent = true; // betting is over for this hand
    SetOwnHandShown(true);
    m_nPhase = 3;
    if (!CGlobalUnits::getInstance()->GetMyUserInfo()) return true;
    StartDeal();
    m_nPhase = 4;
    SetGameClock(MyChair(), NN_CLOCK_OPEN, m_nClockSeconds);
    scheduleOnce([this](float) { GameOverSendCard(); }, 1.f, "nn_send_over");
    return true;
}

template <class T> void NNTableScene<T>::StartDeal() {
    m_wDealChair = NN_NO_CHAIR;
    int parts = 0;
    for (uint16_t c = 0; c < N; ++c)
        if (m_bPlayStatus[c]) {
            if (m_wDealChair == NN_NO_CHAIR) m_wDealChair = c;
            ++parts;
        }
    for (int& n : m_nDealt)
        n = 0;
    if (parts == 0) return;
    if constexpr (T::kOwnHandSprites) {
        DealByChair();
    } else {
        gx::Node* runner = m_HandRow.m_pLayout ? static_cast<gx::Node*>(m_HandRow.m_pLayout) : this;
        runner->stopAllActions();
        auto* one = gx::Sequence::create(gx::CallFunc::create([this] { DealFly(); }),
                                         gx::DelayTime::create(kDealStep),
                                         gx::CallFunc::create([this] { DealPlace(); }));
        runner->runAction(gx::Repeat::create(one, static_cast<unsigned>(5 * parts)));
    }
}

template <class T> void NNTableScene<T>::DealFly() {
    const uint16_t view = ViewOf(m_wDealChair);
    if (view == NN_NO_CHAIR || !m_pRoot) return;
    ++m_nDealt[view];
    gx::Sprite* back = gx::Sprite::create(NN_CARD_BACK);
    if (!back) return;
    back->setScale(0.2f);
    back->setPosition(kDealOrigin);
    m_pRoot->addChild(back, 20);
    gx::Vec2 to;
    float scale = 0.6f;
    if (view == 0) {
        to = kOwnDealPoints[(m_nDealt[view] - 1) % 5];
        scale = 1.f;
    } else {
        gx::Node* row = m_SeatRows[view].m_pLayout;
        const gx::Vec2 rowAt =
            row && row->getParent()
                ? m_pRoot->convertToNodeSpace(row->getParent()->convertToWorldSpace(row->getPosition()))
                : gx::Vec2();
        to = rowAt + gx::Vec2((m_nDealt[view] - 1) * 10.f, 10.f);
    }
    back->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::MoveTo::create(kDealStep, to), gx::ScaleTo::create(kDealStep, scale)),
        gx::RemoveSelf::create()));
}

template <class T> void NNTableScene<T>::DealPlace() {
    const uint16_t view = ViewOf(m_wDealChair);
    if (view != NN_NO_CHAIR) {
        const uint8_t count = static_cast<uint8_t>(m_nDealt[view] > 5 ? 5 : m_nDealt[view]);
        if (view == 0) {
            LayOwnHand(count, !IsPangGuan() || m_bLookonCanSee);
        } else {
            uint8_t backs[5] = {};
            show(m_SeatRows[view].m_pLayout, true);
            LaySeatRow(view, backs, count, 0, false);
        }
    }
    if (m_wDealChair != NN_NO_CHAIR) m_wDealChair = NextDealChair(m_wDealChair);
    playSound("sound/sendcard.mp3");
}

template <class T> void NNTableScene<T>::DealByChair() {
    if (!m_pRoot) return;
    uint16_t chair = m_wDealChair;
    const bool faceUp = !IsPangGuan() || m_bLookonCanSee;
    LowerOwnHand();
    for (int n = 0; n < N && chair != NN_NO_CHAIR; ++n) {
        const uint16_t view = ViewOf(chair);
        for (int j = 0; j < 5 && view != NN_NO_CHAIR; ++j) {
            gx::Sprite* back = gx::Sprite::create(NN_CARD_BACK);
            if (!back) break;
            back->setScale(0.2f);
            back->setAnchorPoint({0.5f, 0.f});
            back->setPosition(kChairDealOrigin);
            m_pRoot->addChild(back, 20);
            const float seconds = 0.2f + 0.07f * j;
            if (view == 0) {
                gx::Node* slot = m_pSlot[j];
                gx::Vec2 to = slot && slot->getParent()
                                  ? m_pRoot->convertToNodeSpace(slot->getParent()->convertToWorldSpace(
                                        slot->getPosition() + gx::Vec2(71, 0)))
                                  : kOwnDealPoints[j];
                back->setOpacity(0);
                back->runAction(gx::Sequence::create(
                    gx::Spawn::create(gx::FadeIn::create(seconds), gx::MoveTo::create(seconds, to),
                                      gx::ScaleTo::create(seconds, 1.f)),
                    gx::ScaleTo::create(0.1f, 0.f, 1.f), gx::RemoveSelf::create(),
                    gx::CallFunc::create([this, j, faceUp] {
                        playSound("sound/sendcard.mp3");
                        NNPokerSprite* card = m_pMeCards[j];
                        if (!card) return;
                        card->ReSetCard();
                        card->SetCardData(faceUp ? m_cbHandCard[j] : 0);
                        card->setTag(m_cbHandCard[j]);
                        if (m_pSlot[j]) card->setPosition(m_pSlot[j]->getPosition() + gx::Vec2(71, 0));
                        card->setScaleX(0.f);
                        card->setVisible(true);
                        card->runAction(gx::ScaleTo::create(0.1f, 1.f, 1.f));
                    })));
            } else {
                gx::Node* row = m_SeatRows[view].m_pLayout;
                const gx::Vec2 rowAt = row && row->getParent()
                                           ? m_pRoot->convertToNodeSpace(
                                                 row->getParent()->convertToWorldSpace(row->getPosition()))
                                           : gx::Vec2();
                const gx::Vec2 to = rowAt + gx::Vec2(10.f * j - 300.f, -20.f);
                back->runAction(gx::Sequence::create(
                    gx::Spawn::create(gx::MoveTo::create(seconds, to), gx::ScaleTo::create(seconds, 0.6f)),
                    gx::RemoveSelf::create(), gx::CallFunc::create([this, view] {
                        playSound("sound/sendcard.mp3");
                        uint8_t backs[5] = {};
                        show(m_SeatRows[view].m_pLayout, true);
                        LaySeatRow(view, backs, 5, 0, false);
                    })));
            }
            m_nDealt[view] = j + 1;
        }
        chair = NextDealChair(chair);
        if (chair == m_wDealChair) break;
    }
}

template <class T> void NNTableScene<T>::GameOverSendCard() {
    const bool allowed = T::kSendCardButtonsIfTakingPart ? takingPart(MyChair()) : IsMePlaying();
    if (!allowed || IsPangGuan()) return;
    show(m_pBtnOpenNiu, true);
    show(m_pBtnOpenNoNiu, true);
    show(m_pImagePin, true);
}

// --- Opening and result -----------------------------------------------------------------------------------

template <class T> void NNTableScene<T>::ArrangeFourOfAKind(uint8_t* cards) {
    if constexpr (T::kFourOfAKind) {
        m_GameLogic.SortCardList(cards, 5);
        if (m_GameLogic.GetCardValue(cards[0]) != m_GameLogic.GetCardValue(cards[1]))
            m_GameLogic.ReArray(cards, 5);
        if (m_pRoot) {
            const gx::Size size = m_pRoot->getContentSize();
            RunAtionIn(m_pRoot, res("animations/bomb").c_str(), {size.width / 2, size.height / 2}, 1.f, 0,
                       0.1f, false, gx::Vec2(-1, -1));
        }
    }
}

template <class T> void NNTableScene<T>::ShowSeatCards(int view, uint8_t* cards, uint8_t type, bool slide) {
    if (view < 0 || view >= N) return;
    show(m_SeatRows[view].m_pLayout, true);
    LaySeatRow(view, cards, 5, type, slide);
}

template <class T>
void NNTableScene<T>::LaySeatRow(int view, uint8_t* cards, uint8_t count, uint8_t type, bool slide) {
    m_SeatRows[view].SetCardDate(cards, count, false, type, slide);
    m_pTypeBg[view] = m_pTypeLabel[view] = nullptr;
}

template <class T>
void NNTableScene<T>::AddTypePictures(int view, uint8_t type, bool keep, bool animate, bool middleAnchor) {
    gx::Node* row = view >= 0 && view < N ? m_SeatRows[view].m_pLayout : nullptr;
    if (!row || type >= 13) return;
    const char* bg = type == 0   ? "res/img_niu_bg0.png"
                     : type < 10 ? "res/img_niu_bg2.png"
                                 : "res/img_niu_bg3.png";
    gx::Sprite* back = gx::Sprite::create(res(bg));
    gx::Sprite* label = gx::Sprite::create(resNumbered("res/img_niu_%lld.png", type));
    if (!back || !label) return;
    const gx::Vec2 anchor = middleAnchor ? gx::Vec2(0.5f, 0.5f) : gx::Vec2(1.f, 0.f);
    back->setAnchorPoint(anchor);
    label->setAnchorPoint(anchor);
    const float shift = (T::kFourOfAKind && type == NN_TYPE_FOUR_OF_A_KIND) ? -35.f : 0.f;
    const gx::Vec2 mid = m_SeatRows[view].GetMidPosition();
    back->setPosition(mid + gx::Vec2(-125 + shift, 10));
    label->setPosition(mid + gx::Vec2(-125 + shift, 30));
    row->addChild(back);
    row->addChild(label);
    if (keep) {
        m_pTypeBg[view] = back;
        m_pTypeLabel[view] = label;
    }
    if (!animate) {
        back->setScale(2.3f);
        return;
    }
    gx::WeakRef<gx::Sprite> weakBack(back);
    gx::WeakRef<gx::Node> weakRow(row);
    const gx::Vec2 labelAt = label->getPosition();
    const bool star = type >= 10;
    label->runAction(gx::Sequence::create(
        gx::CallFunc::create([weakBack, weakRow, labelAt, star] {
            if (gx::Sprite* b = weakBack.get()) b->setScale(2.3f);
            if (star && weakRow.get())
                UIplayParticle(weakRow.get(), res("particle/nnStar.plist").c_str(),
                               labelAt - gx::Vec2(120, 10), 2.f, 1);
        }),
        gx::ScaleTo::create(0.2f, 2.3f), gx::ScaleTo::create(0.1f, 1.f), gx::ScaleTo::create(0.1f, 2.3f),
        gx::ScaleTo::create(0.1f, 1.5f), gx::ScaleTo::create(0.05f, 2.3f)));
}

template <class T> void NNTableScene<T>::OnViewCOM_NiuNiuAction(int view, uint8_t type, bool animate) {
    AddTypePictures(view, type, true, animate, true);
}

template <class T> void NNTableScene<T>::RemoveTypePictures() {
    for (int v = 0; v < N; ++v) {
        if (m_pTypeBg[v]) m_pTypeBg[v]->removeFromParent();
        if (m_pTypeLabel[v]) m_pTypeLabel[v]->removeFromParent();
        m_pTypeBg[v] = m_pTypeLabel[v] = nullptr;
    }
}

template <class T> bool NNTableScene<T>::OnSubOpenCard(const void* data, uint16_t size) {
    NNOpenCard m;
    if (!m_Codec.ReadOpenCard(data, size, m)) return false;
    uint8_t* cards = m_cbSeatCards[m.chair];
    for (int i = 0; i < 5; ++i)
        cards[i] = m.cards[i];
    const uint8_t type = m_GameLogic.GetCardType(cards, 5);
    uint8_t probe[5];
    for (int i = 0; i < 5; ++i)
        probe[i] = cards[i];
    if (m_GameLogic.GetOxCard(probe, 5) && m.arrangement[0] != 0)
        for (int i = 0; i < 5; ++i)
            cards[i] = m.arrangement[i];
    if (T::kFourOfAKind && type == NN_TYPE_FOUR_OF_A_KIND) ArrangeFourOfAKind(cards);
    const uint16_t view = ViewOf(m.chair);
    if (view != NN_NO_CHAIR) {
        ShowSeatCards(view, cards, type, true);
        if constexpr (T::kAnimateResultLabels)
            OnViewCOM_NiuNiuAction(view, type, true);
        else
            AddTypePictures(view, type, false, true, false);
        if (!T::kAnimateResultLabels && m_SeatRows[view].m_pLayout)
            UIplayParticle(m_SeatRows[view].m_pLayout, res("particle/nnStart.plist").c_str(),
                           m_SeatRows[view].GetMidPosition() + gx::Vec2(-125, 30), 1.f, 1);
    }
    if (!CGlobalUnits::getInstance()->GetMyUserInfo()) return true;
    m_cbAnnounced[m.chair] = m.noNiu ? 0 : type;
    const std::string sound = "sound/niu" + std::to_string(m_cbAnnounced[m.chair]) + ".mp3";
    playSound(sound.c_str());
    const uint16_t meChair = MyChair();
    if (!takingPart(meChair)) ViewSitDownLaterPlayer();
    if (m.chair == meChair) {
        m_HandRow.SetCardDate(nullptr, 0, true, 0, false);
        SetOwnHandShown(false);
        LowerOwnHand();
        m_bOwnOpened = true;
        ShowClockDigits(false, 0);
        show(m_pBtnOpenNiu, false);
        show(m_pBtnOpenNoNiu, false);
        show(m_pImagePin, false);
        CloseAllClock();
        if constexpr (T::kClockAfterOwnOpen) SetGameClock(meChair, NN_CLOCK_OPENED, m_nClockSeconds);
    }
    return true;
}

template <class T> bool NNTableScene<T>::OnSubGameEnd(const void* data, uint16_t size) {
    NNGameEnd m;
    if (!m_Codec.ReadGameEnd(data, size, m)) return false;
    for (uint16_t c = 0; c < N; ++c) {
        for (int i = 0; i < 5; ++i)
            m_cbSeatCards[c][i] = m.cards[c][i];
        m_lResult[c] = m.change[c];
        m_lScores[c] = m.score[c];
        if (m_bPlayStatus[c] && TableUser(c) && m_cbAnnounced[c] != 0)
            ApplyNiuArrangement(c, m.niu[c], m.two[c]);
    }
    CloseAllClock();
    m_nClockSeconds = 0;
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    show(m_pImagePin, false);
    HideMessage();
    ShowClockDigits(false, 0);
    m_nPhase = 4;
    const uint16_t meChair = MyChair();
    for (uint16_t c = 0; c < N; ++c) {
        const uint16_t view = ViewOf(c);
        if (view == NN_NO_CHAIR || !m_bPlayStatus[c] || !TableUser(c)) continue;
        const uint8_t type = m_GameLogic.GetCardType(m_cbSeatCards[c], 5);
        if (T::kFourOfAKind && type == NN_TYPE_FOUR_OF_A_KIND) ArrangeFourOfAKind(m_cbSeatCards[c]);
        ShowSeatCards(view, m_cbSeatCards[c], type, true);
        if constexpr (T::kAnimateResultLabels)
            OnViewCOM_NiuNiuAction(view, type, true);
        else
            AddTypePictures(view, type, false, false, true);
    }
    if (takingPart(meChair)) {
        const int64_t change = m_lResult[meChair];
        if (change > 0) {
            playSound("sound/EndWin.mp3");
            scheduleOnce([this](float) { GameEndPlayWin(); }, 0.3f, "nn_end_panel");
        } else {
            playSound("sound/EndLose.mp3");
            const bool draw = change == 0;
            scheduleOnce([this, draw](float) { GameEndPlayLost(draw); }, 0.3f, "nn_end_panel");
        }
    } else {
        scheduleOnce([this](float) { GameEndPlayActionCoin(); }, 0.3f, "nn_coin");
    }
    return true;
}

template <class T> void NNTableScene<T>::GameEndPlayWin() {
    show(m_pPanelEnd, true);
    show(m_pPanelWin, true);
    if (m_pSprWin) {
        m_pSprWin->setVisible(true);
        m_pSprWin->setOpacity(0);
        gx::WeakRef<gx::Node> end(m_pPanelEnd), win(m_pPanelWin), spr(m_pSprWin);
        auto hideAll = gx::CallFunc::create([end, win, spr] {
            if (end.get()) end.get()->setVisible(false);
            if (win.get()) win.get()->setVisible(false);
            if (spr.get()) spr.get()->setVisible(false);
        });
        if constexpr (T::kOwnHandSprites)
            m_pSprWin->runAction(gx::Sequence::create(
                gx::Spawn::create(gx::FadeIn::create(0.5f), gx::RotateTo::create(2.4f, 960.f)), hideAll,
                gx::DelayTime::create(T::kWinPause), gx::FadeOut::create(0.4f)));
        else
            m_pSprWin->runAction(gx::Sequence::create(
                gx::Spawn::create(gx::FadeIn::create(0.5f), gx::RotateTo::create(2.4f, 960.f)),
                gx::DelayTime::create(1.2f), gx::ScaleTo::create(0.1f, 1.5f), gx::FadeOut::create(0.4f),
                hideAll));
    }
    if (m_pPanelWin) {
        const float dx = static_cast<float>(gx::lrand48() % 799) - 399.f;
        const float dy = static_cast<float>(gx::lrand48() % 399) - 199.f;
        UIplayParticle(m_pPanelWin, res("particle/win.plist").c_str(), {670 + dx, 375 + dy}, 2.f, 0);
        UIplayParticle(m_pPanelWin, res("particle/GameWin.plist").c_str(), {670, 450}, 1.f, 0);
    }
    scheduleOnce([this](float) { GameEndPlayActionCoin(); }, 3.f, "nn_coin");
}

template <class T> void NNTableScene<T>::GameEndPlayLost(bool draw) {
    gx::Node* panel = draw ? m_pPanelPing : m_pPanelLose;
    gx::Node* sprite = draw ? m_pSprPing : m_pSprLose;
    show(m_pPanelEnd, true);
    show(panel, true);
    show(sprite, true);
    if (panel) {
        panel->setOpacity(0);
        gx::WeakRef<gx::Node> end(m_pPanelEnd), p(panel), spr(sprite);
        panel->runAction(gx::Sequence::create(
            gx::FadeIn::create(0.5f), gx::DelayTime::create(1.2f), gx::ScaleTo::create(0.1f, 1.5f),
            gx::Spawn::create(gx::FadeOut::create(0.2f), gx::ScaleTo::create(0.2f, 0.1f)),
            gx::CallFunc::create([end, p, spr] {
                if (end.get()) end.get()->setVisible(false);
                if (spr.get()) spr.get()->setVisible(false);
                if (p.get()) {
                    p.get()->setVisible(false);
                    p.get()->setScale(1.f);
                }
            })));
    }
    scheduleOnce([this](float) { GameEndPlayActionCoin(); }, 3.f, "nn_coin");
}

template <class T> void NNTableScene<T>::FlyCoins(bool fromLosers, bool toWinners) {
    const uint16_t bankerView = ViewOf(m_wBankerUser);
    if (bankerView == NN_NO_CHAIR) return;
    for (uint16_t c = 0; c < N; ++c) {
        const uint16_t view = ViewOf(c);
        if (c == m_wBankerUser || view == NN_NO_CHAIR || !TableUser(c)) continue;
        if (fromLosers && m_lResult[c] < 0) GoldIconFlyEffect(view, bankerView);
        if (toWinners && m_lResult[c] > 0) GoldIconFlyEffect(bankerView, view);
    }
}

template <class T> void NNTableScene<T>::GameEndPlayActionCoin() {
    gx::srand48(static_cast<long>(gx::clock().unixTime()));
    m_nLosers = m_nWinners = 0;
    for (uint16_t c = 0; c < N; ++c) {
        if (c == m_wBankerUser || !m_bPlayStatus[c] || !TableUser(c)) continue;
        if (m_lResult[c] > 0) ++m_nWinners;
        if (m_lResult[c] < 0) ++m_nLosers;
    }
    if (m_wPlayerCount == m_nLosers + 1 || m_wPlayerCount == m_nWinners + 1) {
        FlyCoins(true, true);
        scheduleOnce([this](float) { GameEndPlayActionNumb(); }, 1.f, "nn_numb");
    } else {
        FlyCoins(true, false);
        scheduleOnce([this](float) { GameEndPlayActionCoin2(); }, 1.f, "nn_coin2");
    }
}

template <class T> void NNTableScene<T>::GameEndPlayActionCoin2() {
    gx::srand48(static_cast<long>(gx::clock().unixTime()));
    FlyCoins(false, true);
    scheduleOnce([this](float) { GameEndPlayActionNumb(); }, 1.f, "nn_numb");
}

template <class T> void NNTableScene<T>::GoldIconFlyEffect(int fromView, int toView) {
    if (!m_pRoot) return;
    const gx::Vec2 from = SeatInTable(fromView), to = SeatInTable(toView);
    const int range = static_cast<int>((0.80f - T::kCoinScaleMin) * 100.f + 0.5f);
    for (int i = 0; i < 31; ++i) {
        gx::Sprite* coin = gx::Sprite::create(res("res/coin.png"));
        if (!coin) break;
        coin->setScale(T::kCoinScaleMin + static_cast<float>(gx::lrand48() % range) / 100.f);
        coin->setPosition(from + gx::Vec2(static_cast<float>(gx::lrand48() % 159 - 79),
                                          static_cast<float>(gx::lrand48() % 79 - 39)));
        m_pRoot->addChild(coin, 30);
        gx::WeakRef<gx::Node> table(m_pRoot);
        coin->runAction(gx::Sequence::create(
            gx::DelayTime::create(0.02f * static_cast<float>((i + 1) / 3)),
            gx::JumpTo::create(0.4f, to + gx::Vec2(20, -30), 80, 1), gx::CallFunc::create([table, to] {
                if (table.get())
                    RunAtionIn(table.get(), res("animations/touxiang").c_str(), to - gx::Vec2(0, 20), 0.8f, 0,
                               0.3f, false, gx::Vec2(-1, -1));
            }),
            gx::RemoveSelf::create()));
    }
    playSound("sound/coin_fly.mp3");
}

template <class T> void NNTableScene<T>::GameEndPlayActionNumb() {
    if (m_wPlayerCount == m_nLosers + 1 && m_nLosers > 1) {
        playSound("sound/tongchi.mp3");
        m_nLosers = 0;
    }
    if (m_wPlayerCount == m_nWinners + 1 && m_nWinners > 1) {
        playSound("sound/tongpei.mp3");
        m_nWinners = 0;
    }
    for (uint16_t c = 0; c < N; ++c) {
        const uint16_t view = ViewOf(c);
        if (view == NN_NO_CHAIR || !m_bPlayStatus[c] || !TableUser(c)) continue;
        gx::ui::ImageView* picture = m_pEndNumb[view];
        gx::ui::TextAtlas* text = m_pEndNumbText[view];
        const bool lost = m_lResult[c] < 0;
        const int64_t amount = lost ? -m_lResult[c] : m_lResult[c];
        if (picture) picture->loadTexture(res(lost ? "res/GameEndNumbLose.png" : "res/GameEndNumbWin.png"));
        if (text) {
            text->setProperty((lost ? "/" : ".") + i2str(amount),
                              res(lost ? "res/NumbLose.png" : "res/NumbWin.png"), 32, 40, ".");
            text->setScale(0.8f);
        }
        if (!picture) continue;
        const gx::Vec2 home = picture->getPosition();
        picture->stopAllActions();
        picture->setVisible(true);
        picture->setOpacity(0);
        picture->runAction(gx::Sequence::create(
            gx::Spawn::create(gx::MoveBy::create(2.5f, {0, 20}), gx::FadeIn::create(0.2f)),
            gx::FadeOut::create(0.3f), gx::Place::create(home)));
    }
}

template <class T> bool NNTableScene<T>::OnSubGameEndOK() {
    m_nPhase = 5;
    RemoveTypePictures();
    show(m_pImagePin, false);
    show(m_pPanelEnd, false);
    HideMessage();
    for (uint16_t c = 0; c < N; ++c) {
        const uint16_t view = ViewOf(c);
        if (view == NN_NO_CHAIR) continue;
        show(m_SeatRows[view].m_pLayout, false);
        if (!m_bPlayStatus[c] || !TableUser(c)) continue;
        LaySeatRow(view, nullptr, 0, 0, false);
        show(m_pUserFlag[view], false);
        if (m_pAddScore[view]) {
            m_pAddScore[view]->setString("");
            m_pAddScore[view]->setVisible(false);
        }
        show(m_pEndNumb[view], false);
        if (m_pUserReady[view]) {
            if (T::kReadyPictureOnClose) m_pUserReady[view]->loadTexture(res("res/Image_DuZar_Ready.png"));
            m_pUserReady[view]->setVisible(false);
        }
        if (T::kQiangPicture) show(m_pQiang[view], false);
    }
    LowerOwnHand();
    m_cbGameStatus = 0;
    if (!IsPangGuan()) {
        show(m_pBtnReady, true);
        SetGameClock(MyChair(), NN_CLOCK_END, 8);
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    UpdateUserScore();
    return true;
}

template <class T> bool NNTableScene<T>::OnSubChangeTrustee(const void* data, uint16_t size) {
    NNTrustee m;
    if (!m_Codec.ReadTrustee(data, size, m)) return false;
    const uint16_t view = ViewOf(m.chair);
    if (view == NN_NO_CHAIR || !m_pTrustee[view]) return true;
    m_pTrustee[view]->setVisible(m.on);
    if (view == 0) return true;
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "point_" + std::to_string(k);
        gx::Node* point = SeekIn(m_pTrustee[view], name.c_str());
        if (!point) continue;
        point->stopAllActions();
        if (m.on)
            point->runAction(gx::RepeatForever::create(
                gx::Sequence::create(gx::Hide::create(), gx::DelayTime::create(k * 0.5f), gx::Show::create(),
                                     gx::DelayTime::create((4 - k) * 0.5f))));
    }
    return true;
}

template <class T> bool NNTableScene<T>::OnSubUpdateScore(const void* data, uint16_t size) {
    NNScores m;
    if (!m_Codec.ReadScores(data, size, m)) return false;
    for (int c = 0; c < N; ++c)
        m_lScores[c] = m.score[c];
    UpdateUserScore();
    return true;
}

template <class T> bool NNTableScene<T>::OnSubUserStandUp(const void* data, uint16_t size) {
    NNUserStandUp m;
    if (!m_Codec.ReadUserStandUp(data, size, m)) return false;
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    if (me && m.userValue == me->dwFirstValue && m.userId == me->dwUserID && m.chair == me->wChairID)
        OnBtnCmdExit(); // may leave the table: nothing after it
    return true;
}

// --- Clocks and messages
// -------------------------------------------------------------------------------------

template <class T> bool NNTableScene<T>::clockRunning() const { return isScheduled(kClockKey); }

template <class T> void NNTableScene<T>::SetGameClock(uint16_t chair, int id, int seconds) {
    if (chair == NN_NO_CHAIR) return;
    m_wClockChair = chair;
    m_nClockID = id;
    m_nClockSeconds = static_cast<uint16_t>(seconds < 0 ? 0 : seconds);
    if (ViewOf(chair) == NN_NO_CHAIR) return;
    unschedule(kClockKey);
    schedule([this](float dt) { OnClockTick(dt); }, 1.f, kClockKey);
}

template <class T> void NNTableScene<T>::CloseAllClock() {
    if (ViewOf(m_wClockChair) != NN_NO_CHAIR) unschedule(kClockKey);
}

template <class T> bool NNTableScene<T>::ClockPhaseMatches(int id) const {
    switch (id) {
    case NN_CLOCK_READY:
        return m_nPhase == 0;
    case NN_CLOCK_CALL:
        return m_nPhase == 1;
    case NN_CLOCK_SCORE:
        return m_nPhase == 2;
    case NN_CLOCK_OPEN:
        return m_nPhase == 3 || m_nPhase == 4;
    case NN_CLOCK_OPENED:
        return m_nPhase == 4;
    case NN_CLOCK_END:
        return m_nPhase == 5 || m_nPhase == 0;
    default:
        return false;
    }
}

template <class T> void NNTableScene<T>::OnClockTick(float) {
    if (ViewOf(m_wClockChair) == 0 && m_nClockSeconds >= 1 && m_nClockSeconds <= 3)
        playSound("sound/time.mp3");
    if (m_nClockSeconds <= 0) {
        m_nClockSeconds = 0;
        // Stopped first: the time-out may leave the table.
        unschedule(kClockKey);
        OnClockTimeout(m_nClockID);
        return;
    }
    if (!ClockPhaseMatches(m_nClockID)) return;
    ShowClockDisplay(m_nClockID, m_nClockSeconds);
    --m_nClockSeconds;
}

template <class T> void NNTableScene<T>::ShowClockDigits(bool visible, int seconds) {
    if (!m_pTimeCount) return;
    if (visible) m_pTimeCount->setString(std::to_string(seconds));
    show(m_pTimeCount->getParent(), visible);
}

template <class T> void NNTableScene<T>::ShowClockDisplay(int id, int seconds) {
    const std::string s = std::to_string(seconds);
    const uint16_t meChair = MyChair();
    switch (id) {
    case NN_CLOCK_READY:
        ShowMessage(Word(0) + s);
        ShowClockDigits(false, 0);
        break;
    case NN_CLOCK_CALL:
        if (T::kTurnGrab)
            ShowMessage(Word(m_wAskedNow == meChair ? 12 : 11) + s);
        else
            ShowMessage(Word(1) + s);
        break;
    case NN_CLOCK_SCORE:
        ShowMessage(Word(meChair == m_wBankerUser ? 3 : 8) + s);
        break;
    case NN_CLOCK_OPEN:
        ShowClockDigits(true, seconds);
        break;
    case NN_CLOCK_OPENED:
        ShowMessage(Word(4) + s);
        if (m_bOwnOpened) ShowClockDigits(false, 0);
        break;
    case NN_CLOCK_END:
        ShowClockDigits(true, seconds);
        if (m_pTextWord) m_pTextWord->setString(Word(0) + s);
        break;
    default:
        break;
    }
}

template <class T> void NNTableScene<T>::OnClockTimeout(int id) {
    const uint16_t meChair = MyChair();
    switch (id) {
    case NN_CLOCK_READY:
        ShowClockDigits(false, 0);
        HideMessage();
        show(m_pBtnReady, false);
        if (m_pFrame) m_pFrame->SendReady();
        break;
    case NN_CLOCK_CALL:
        HideMessage();
        if (!T::kTurnGrab || m_wAskedNow == meChair) OnBtnCallBanker(0);
        break;
    case NN_CLOCK_SCORE:
        HideMessage();
        // Only a player in the hand, not the banker, who has not bet yet bets by time.
        if (takingPart(meChair) && meChair != m_wBankerUser && !m_bBetSent) OnBtnAddScore(m_lBetValues[0]);
        break;
    case NN_CLOCK_OPEN:
        ShowClockDigits(false, 0);
        break;
    case NN_CLOCK_OPENED:
        HideMessage();
        ShowClockDigits(false, 0);
        break;
    case NN_CLOCK_END:
        ShowClockDigits(false, 0);
        HideMessage();
        OnBtnCmdExit(); // may leave the table: nothing after it
        break;
    default:
        break;
    }
}

template <class T> void NNTableScene<T>::ShowMessage(const std::string& text) {
    if (!m_pTextWord) return;
    m_pTextWord->setString(text);
    m_pTextWord->setVisible(true);
    show(m_pTextWord->getParent(), true);
}

template <class T> void NNTableScene<T>::HideMessage() {
    if (m_pTextWord) show(m_pTextWord->getParent(), false);
}

template <class T> void NNTableScene<T>::ShowTimedMessage(int word) {
    ShowMessage(Word(word));
    scheduleOnce([this](float) { ClearAdMsgText(); }, 1.f, kMessageKey);
}

template <class T> void NNTableScene<T>::ClearAdMsgText() {
    if (m_pTextWord) m_pTextWord->setString("");
    if (m_pTextWord) show(m_pTextWord->getParent(), true);
    m_bMsgShown = false;
}

// --- Player actions
// ---------------------------------------------------------------------------------------------

template <class T> void NNTableScene<T>::OnBtnCallBanker(uint16_t choice) {
    for (auto* b : m_pBtnQiang)
        show(b, false);
    const std::vector<uint8_t> record = m_Codec.CallBanker(choice);
    if (m_pFrame)
        m_pFrame->SendData(MDM_GF_GAME, SUB_C_CALL_BANKER, const_cast<uint8_t*>(record.data()),
                           static_cast<uint16_t>(record.size()));
    HideMessage();
    CloseAllClock();
}

template <class T> void NNTableScene<T>::OnBtnAddScore(int64_t valueOrAmount) {
    for (auto* b : m_pBtnAddScore)
        show(b, false);
    // One bet per hand: a second tap or the clock after a tap sends nothing more.
    if (m_bBetSent) return;
    m_bBetSent = true;
    CloseAllClock();
    const std::vector<uint8_t> record = m_Codec.AddScore(valueOrAmount);
    if (m_pFrame)
        m_pFrame->SendData(MDM_GF_GAME, SUB_C_ADD_SCORE, const_cast<uint8_t*>(record.data()),
                           static_cast<uint16_t>(record.size()));
}

template <class T> void NNTableScene<T>::SendOpen(bool withNiu) {
    CloseAllClock();
    const std::vector<uint8_t> record = m_Codec.OpenCard(withNiu, m_cbSelectThree, m_cbSelectTwo);
    if (m_pFrame)
        m_pFrame->SendData(MDM_GF_GAME, SUB_C_OPEN_CARD, const_cast<uint8_t*>(record.data()),
                           static_cast<uint16_t>(record.size()));
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    show(m_pImagePin, false);
    ShowClockDigits(false, 0);
    HideMessage();
}

template <class T> void NNTableScene<T>::OnBtnOpenCard(bool withNiu) {
    const bool fourOfAKind =
        T::kFourOfAKind && m_GameLogic.GetCardType(m_cbHandCard, 5) == NN_TYPE_FOUR_OF_A_KIND;
    if (withNiu) {
        if (m_bMsgShown) {
            ShowTimedMessage(6);
            return;
        }
        m_bMsgShown = true;
        if ((m_nLiftedSum != 0 && m_nLiftedSum % 10 == 0) || fourOfAKind)
            SendOpen(true);
        else
            ShowTimedMessage(5);
        return;
    }
    const bool niu = m_GameLogic.GetOxCard(m_cbHandCard, 5);
    if (m_bMsgShown) {
        ShowTimedMessage(6);
        return;
    }
    m_bMsgShown = true;
    if (!niu && !fourOfAKind)
        SendOpen(false);
    else
        ShowTimedMessage(7);
}

template <class T> bool NNTableScene<T>::IsCoinEnough() {
    if (m_lBaseScore >= 1 && m_lBaseScore <= 100000 && MyScore() < static_cast<int64_t>(m_lBaseScore) * 100) {
        OnBtnCmdExit();
        return false;
    }
    return true;
}

template <class T> void NNTableScene<T>::OnBtnCmdReady() {
    CloseAllClock();
    show(m_pBtnReady, false);
    HideMessage();
    // Leaving may drop the table; nothing more is touched then.
    if (!IsCoinEnough() && m_cbGameStatus == 0) return;
    if (m_pFrame) m_pFrame->SendData(MDM_GF_FRAME, SUB_GF_USER_READY, nullptr, 0);
    ShowClockDigits(false, 0);
}

template <class T> void NNTableScene<T>::OnBtnCmdExit() {
    if (m_cbGameStatus != 0) {
        if (T::kHelp) show(m_pHelpView, false);
        return;
    }
    if (m_pFrame) m_pFrame->ExitGame(false);
}

// --- Touch: the niu selection
// ----------------------------------------------------------------------------------

template <class T> bool NNTableScene<T>::onTouchBegan(gx::Touch* touch, gx::Event*) {
    if (T::kHelp) show(m_pHelpView, false);
    if (IsPangGuan() || (m_nPhase != 3 && m_nPhase != 4)) return false;
    for (int i = 4; i >= 0; --i) {
        NNPokerSprite* card = handCard(i);
        if (!card || !card->isVisible() || !card->getParent()) continue;
        const gx::Vec2 p = card->getParent()->convertToNodeSpace(touch->getLocation());
        if (card->getBoundingBox().containsPoint(p)) {
            card->selecte(true);
            return true;
        }
    }
    for (int i = 0; i < 5; ++i)
        if (NNPokerSprite* card = handCard(i)) card->shot(false, false);
    m_nLiftedCount = 0;
    return true;
}

template <class T> void NNTableScene<T>::onTouchMoved(gx::Touch*, gx::Event*) { IsPangGuan(); }

template <class T> void NNTableScene<T>::onTouchEnded(gx::Touch*, gx::Event*) {
    if (IsPangGuan() || (m_nPhase != 3 && m_nPhase != 4)) return;
    for (auto& c : m_cbSelectThree)
        c = 0;
    for (auto& c : m_cbSelectTwo)
        c = 0;
    int lifted = 0;
    for (int i = 0; i < 5; ++i)
        if (NNPokerSprite* card = handCard(i); card && card->m_bShoot) ++lifted;
    if (lifted < 3) {
        for (int i = 4; i >= 0; --i)
            if (NNPokerSprite* card = handCard(i); card && card->m_bSelect) {
                card->shot(!card->m_bShoot, false);
                lifted += card->m_bShoot ? 1 : -1;
            }
    } else {
        for (int i = 0; i < 5; ++i)
            if (NNPokerSprite* card = handCard(i); card && card->m_bSelect && card->m_bShoot) {
                card->shot(false, false);
                --lifted;
            }
    }
    m_nLiftedCount = lifted;
    for (auto* calc : m_pCalc)
        if (calc) calc->setString("");
    int sum = 0, three = 0, two = 0, shownValues = 0;
    for (int i = 0; i < 5; ++i) {
        NNPokerSprite* card = handCard(i);
        if (!card) continue;
        const uint8_t byte = card->getCardData();
        if (card->m_bShoot) {
            if (lifted == 3 && three < 3) m_cbSelectThree[three++] = byte;
            const int value = m_GameLogic.GetCardLogicValue(byte);
            if (shownValues < 3 && m_pCalc[shownValues])
                m_pCalc[shownValues]->setString(std::to_string(value));
            ++shownValues;
            sum += value;
        } else if (lifted == 3 && two < 2) {
            m_cbSelectTwo[two++] = byte;
        }
    }
    if (sum != 0) {
        m_nLiftedSum = sum;
        if (m_pCalc[3]) m_pCalc[3]->setString(std::to_string(sum));
    }
    for (int i = 0; i < 5; ++i)
        if (NNPokerSprite* card = handCard(i)) card->selecte(false);
}

// ---------------------------------------------------------------------------------------------------------------

template class NNTableScene<NNSixTraits>;
template class NNTableScene<NNFourTraits>;
template class NNTableScene<NNFiveTraits>;

namespace {
template <class Table> gx::Scene* wrapInScene() {
    gx::Scene* scene = gx::Scene::create();
    auto* table = new Table();
    if (table->init()) {
        table->autorelease();
        scene->addChild(table);
    } else {
        delete table;
    }
    return scene;
}
} // namespace

gx::Scene* COM_NiuNiuScene::createScene() { return wrapInScene<COM_NiuNiuScene>(); }
gx::Scene* COM_SRNiuNiuScene::createScene() { return wrapInScene<COM_SRNiuNiuScene>(); }
gx::Scene* COM_WRNiuNiuScene::createScene() { return wrapInScene<COM_WRNiuNiuScene>(); }

namespace niuniu {
void registerGameKinds() {
    game_kinds::registerScene<COM_NiuNiuScene>(20);
    game_kinds::registerScene<COM_SRNiuNiuScene>(21);
    game_kinds::registerScene<COM_WRNiuNiuScene>(22);
}
} // namespace niuniu
