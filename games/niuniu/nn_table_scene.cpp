// The NiuNiu table's set-up, seats, users and buttons, and the instantiation of the class for its three
// games; what it does in a hand lives by concern in the other nn_table_scene_*.cpp files, each
// instantiating the members it defines.
#include "games/niuniu/nn_table_scene.h"

#include "core/state/game_kinds.h"
#include "games/niuniu/nn_table_scene_tools.h"

using namespace nn_table;

// -------------------------------------------------------------------------------------------------------
// Set-up

template <class T> NNTableScene<T>::NNTableScene() {
    // The thirteen table texts are read once, under the keys "0" to "12". Word() checks its key
    // against the same 13, so a further text needs both numbers raised.
    for (int k = 0; k < 13; ++k)
        m_strWords[k] = GetPlistText(std::to_string(k).c_str(), kWordFile);
    InitData();
}

template <class T> NNTableScene<T>::~NNTableScene() {
    // Timers registered for this table are taken off first; one that fired after destruction would
    // call into a dead object.
    gx::Stage::instance().scheduler().unscheduleAllForTarget(this);
}

// Puts the state of a hand back to "nothing dealt": no banker, no cards, nobody playing, no bet
// sent. It runs from the constructor and again at the start of InitUI, so it must not touch
// widgets, which do not exist at either time.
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
    // Without an own user record the chair stays NN_NO_CHAIR. This is a copy taken at reset;
    // MyChair() reads the record afresh on each call.
    if (tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo()) m_wMeChair = me->wChairID;
}

template <class T> gx::Node* NNTableScene<T>::Seek(const char* name) const {
    return TLSeekNodeByName(m_pRoot, name);
}

template <class T> gx::Node* NNTableScene<T>::SeekIn(gx::Node* parent, const char* name) const {
    // A missing parent gives null instead of a search, so a seat that the layout lacks simply
    // leaves all its part pointers null.
    return parent ? TLSeekNodeByName(parent, name) : nullptr;
}

// Builds the table in a fixed order: reset the state, load the layout, look up the widgets, hide
// what belongs to a hand, then fill in the users. A missing layout is the one failure reported;
// false is returned before any child is added.
template <class T> bool NNTableScene<T>::InitUI() {
    setKeyboardEnabled(true);
    InitData();
    m_pRoot = gx::CSLoader::createNode(T::kLayout);
    if (!m_pRoot) {
        QMLog::logError("NiuNiu: table layout %s is missing", T::kLayout);
        return false;
    }
    addChild(m_pRoot);
    // All pointers used further down come from this call, and Seek() searches below m_pRoot, so it
    // has to stand between loading the layout and the first use of a widget.
    findWidgets();
    if (m_pFrame) m_pFrame->CreateCommUI(m_pRoot, 100, Seek("Image_bg"));

    // Each row is bound to its layout node before it gets cards, then emptied and hidden. The rows
    // in m_SeatRows are indexed by view, not by chair, as are the seat widgets.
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
            // The atlas begins at "/", the character just before "0", so a digit d lies in cell d
            // + 1: "7" is in cell 8. The "10" is only an initial text and is cleared at once.
            calc->setProperty("10", res("res/numb1.png"), 35, 40, "/");
            calc->setString("");
        }
    // The digits' parent is hidden rather than the digits, so whatever the layout places around
    // them disappears too.
    if (m_pTimeCount) show(m_pTimeCount->getParent(), false);
    for (int v = 0; v < N; ++v)
        show(m_pTrustee[v], false);
    // Entry 0 is not a panel inside a seat like the others but the table-wide "GameAutoOutCard"
    // node. A finished tap on it asks the server to end trustee play; the message has no body.
    // Nothing is hidden here in response to the tap.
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
    HideHandButtons();
    show(m_pHelpView, false);
    ResetGameUI();
    UpdateUserUI();
    setTouchEnabled(true);
    CGlobalUnits::getInstance()->PlayBGMusic(res("sound/Background.mp3").c_str(), true);
    // Has to follow the hiding of the two lock buttons above: on the four-player table this call
    // shows one of them again, and hiding afterwards would lose it.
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
        // The layout's own ready picture is noted now, because EventUserReady may load another
        // texture into the same widget.
        if (m_pUserReady[v]) m_strReadyPicture[v] = m_pUserReady[v]->getTextureFile();
        m_pInvitation[v] = SeekIn(user, "Image_invitation");
        m_pUserFlag[v] = SeekIn(user, "UserFlag");
        m_pEndNumb[v] = as<gx::ui::ImageView>(SeekIn(user, "Img_End_Numb"));
        // The resting place of the result label is known only from the layout, so it is stored
        // before anything can move the label.
        if (m_pEndNumb[v]) m_EndNumbHome[v] = m_pEndNumb[v]->getPosition();
        m_pEndNumbText[v] = as<gx::ui::TextAtlas>(SeekIn(user, "Text_End_Numb"));
        m_pChoice[v] = SeekIn(user, "Img_choice");
        // This picture is looked up inside UserInfoBk, not directly in the seat; without that
        // panel the pointer is null.
        m_pQiang[v] = as<gx::ui::ImageView>(SeekIn(m_pUserInfoBk[v], "Qiang"));
        // View 0 is left out, since its entry already holds the table-wide node found above and
        // would be overwritten.
        if (v > 0) m_pTrustee[v] = SeekIn(user, "Panel_trustee");
        if (auto* w = as<gx::ui::Widget>(user)) {
            w->setTag(v);
            w->setTouchEnabled(true);
            // The seat area does not swallow touches, so a tap on it can still reach other
            // listeners beneath.
            w->setSwallowTouches(false);
            w->addTouchEventListener([this, v](gx::Ref*, gx::ui::TouchEventType type) {
                if (type != gx::ui::TouchEventType::ENDED) return;
                // A looker's tap on a seat is ignored, except on the four-player table, where
                // kFaceForLookon lets it through.
                if (IsPangGuan() && !T::kFaceForLookon) return;
                // The listener keeps the view v and turns it into a chair at the moment of the
                // tap, so it follows a change of the own chair. An empty chair opens nothing.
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
        // These names count from one: m_pCalc[0] is "CardNumb_1" and m_pCalc[3] is "CardNumb_4".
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
        // The four bet buttons take consecutive command numbers, and onButtonCmd subtracts
        // NN_CMD_ADD_SCORE_0 to get back the index k into m_lBetValues. The command block must
        // therefore stay unbroken.
        m_pBtnAddScore[k] = SetCMDToButtonByName(bet.c_str(), NN_CMD_ADD_SCORE_0 + k, m_pRoot);
    }
    // With turn-wise grabbing there are just two buttons, and they use the first two grab
    // commands: "no" ends up as choice 0 and "yes" as choice 1 in onButtonCmd. Entries 2 and 3 of
    // m_pBtnQiang are not assigned here.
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
    // The own hand consists of five created card sprites under "NNHand_Card_Me". The layout's
    // "Sprite_0" to "Sprite_4" are kept in m_pSlot but hidden. The new cards are anchored at the
    // middle of their bottom edge, and start hidden until a hand is laid.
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
    // A table with no known status is entered as {0, 0} and so counts as unlocked.
    if (it == map.end()) it = map.emplace(table, tagTableStatus{0, 0}).first;
    updateTableLockState(it->second.cbTableLock != 0);
}

template <class T> void NNTableScene<T>::updateTableLockState(bool locked) {
    // On the four-player table exactly one button is shown, the one for the possible next step:
    // "close" while unlocked, "open" while locked. The other tables only hide a button here, so
    // with both hidden by InitUI this call brings up neither.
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
    // Timers are stopped along with the actions, so that no step scheduled for the hand being
    // cleared fires into the next one.
    unscheduleAllCallbacks();
    stopAllActions();
    StopAllRunning();
}

template <class T> void NNTableScene<T>::onExit() {
    CGlobalUnits::getInstance()->StopBGMusic();
    BaseLayer::onExit();
}

// -------------------------------------------------------------------------------------------------------
// Helpers

template <class T> std::string NNTableScene<T>::Word(int key) const {
    return key >= 0 && key < 13 ? m_strWords[key] : std::string();
}

template <class T> tagUserInfo* NNTableScene<T>::TableUser(uint16_t chair) {
    // The bound also catches NN_NO_CHAIR (0xFFFF), so callers may pass an unset chair and get
    // null.
    return chair < N ? CGlobalUnits::getInstance()->GetTableUser(chair) : nullptr;
}

template <class T> uint16_t NNTableScene<T>::ViewOf(uint16_t chair) {
    const uint16_t view = CGlobalUnits::getInstance()->SwitchToViewChairID(chair);
    // Any view outside the table becomes NN_NO_CHAIR. Callers rely on this: after comparing with
    // that one value they index the per-view arrays without a further range check.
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
    // m_lScores is indexed by chair. A user without a chair at this table has the score 0.
    return me < N ? m_lScores[me] : 0;
}

template <class T> bool NNTableScene<T>::IsPangGuan() { return m_pFrame && m_pFrame->IsLookonUser(); }

template <class T> bool NNTableScene<T>::IsMePlaying() {
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    return me && me->cbUserStatus == US_PLAYING;
}

// World position of the seat node. A node's position is given in its parent's coordinates, so the
// parent does the conversion, not the seat itself. An unknown view or a missing seat gives (0, 0).
template <class T> gx::Vec2 NNTableScene<T>::SeatWorld(int view) const {
    if (view < 0 || view >= N || !m_pUser[view]) return {};
    const gx::Node* seat = m_pUser[view];
    return seat->getParent() ? seat->getParent()->convertToWorldSpace(seat->getPosition())
                             : seat->getPosition();
}

template <class T> gx::Vec2 NNTableScene<T>::SeatInTable(int view) const {
    // For an unknown view the result is the world origin expressed in table coordinates, which
    // need not be (0, 0).
    return m_pRoot ? m_pRoot->convertToNodeSpace(SeatWorld(view)) : SeatWorld(view);
}

template <class T> void NNTableScene<T>::UpdateUserScore() {
    // Walks the chairs and writes to views: the score is read by chair, the label found by view.
    // Chairs without a user are passed over, so their labels keep their text.
    for (uint16_t chair = 0; chair < N; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == NN_NO_CHAIR || !TableUser(chair) || !m_pTextCoin[view]) continue;
        m_pTextCoin[view]->setString(TransformToWan(m_lScores[chair]));
        m_pTextCoin[view]->setVisible(true);
    }
}

template <class T> void NNTableScene<T>::HideHandButtons() {
    for (int k = 0; k < 4; ++k) {
        show(m_pBtnAddScore[k], false);
        show(m_pBtnQiang[k], false);
    }
    show(m_pBtnOpenNiu, false);
    show(m_pBtnOpenNoNiu, false);
    show(m_pImagePin, false);
}

template <class T> void NNTableScene<T>::ViewSitDownLaterPlayer() {
    CloseAllClock();
    HideHandButtons();
    ShowClockDigits(false, 0);
    ShowMessage(Word(10));
    SetOwnHandShown(false);
}

// -------------------------------------------------------------------------------------------------------
// Frame-facing operations

template <class T> void NNTableScene<T>::EventUserEnter(int chairArg) {
    // The range is checked on the int, before narrowing to 16 bits: 65536 would otherwise turn
    // into chair 0.
    if (chairArg < 0 || chairArg >= N) return;
    const uint16_t chair = static_cast<uint16_t>(chairArg);
    tagUserInfo* user = TableUser(chair);
    const uint16_t view = ViewOf(chair);
    if (!user || view == NN_NO_CHAIR) return;
    show(m_pUser[view], true);
    show(m_pUserInfoBk[view], true);
    if (m_pUserName[view]) m_pUserName[view]->setString(getLimitstring(user->szNickName, 8));
    // The six- and five-player tables show the score from the user record at once. The four-player
    // table leaves the label alone here; UpdateUserScore fills it from m_lScores.
    if (m_pTextCoin[view] && T::kEnterWritesScore) m_pTextCoin[view]->setString(TransformToWan(user->lScore));
    show(m_pUserReady[view], user->cbUserStatus == US_READY);
    if (m_pFace[view]) {
        m_pFace[view]->setVisible(true);
        CGlobalUnits::getInstance()->loadFaceImage(m_pFace[view], user->dwUserID, user->wFaceID,
                                                   user->dwCustomFaceVer, false);
    }
    // This looks at the own record, whoever has entered: once the own user is ready, the ready
    // button and the running clocks are no longer needed.
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    if (me && me->cbUserStatus == US_READY) {
        show(m_pBtnReady, false);
        CloseAllClock();
    }
}

// Unlike entering, leaving does not ask for the user's record, so it works even if that record is
// already gone. The own seat (view 0) stays visible with its name, coins and face cleared; other
// seats vanish as a whole.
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
        // True for the six-player table (both parts) and the five-player table (no turn-wise
        // grab), false for the four-player one, which keeps the picture already loaded. The
        // texture is set before the widget is shown.
        if (T::kReadyPictureOnClose || !T::kTurnGrab)
            m_pUserReady[view]->loadTexture(res("res/Image_DuZar_Ready.png"));
        m_pUserReady[view]->setVisible(ready);
    }
    // Only the four-player table drops its ready button here, and only for the own chair; another
    // player's ready must not take away the own button or clock.
    if (T::kReadyEventHidesButton && ready && chair == MyChair()) {
        show(m_pBtnReady, false);
        CloseAllClock();
    }
}

template <class T> void NNTableScene<T>::GetUserPositionInGame(uint16_t chair, float& x, float& y) {
    // The outputs are set to zero first, so a chair that has no view yields (0, 0) rather than
    // leftover values.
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
    // Views above the limit have their bubble on the left. Six seats with limit 2: views 3, 4 and
    // 5; five seats inherit the same limit: views 3 and 4; four seats with limit 1: views 2 and 3.
    // The result tells the caller the side. A chair without a view returns false and leaves
    // position unchanged.
    const bool left = view > T::kBubbleLeftAbove;
    position = SeatWorld(view) + (left ? gx::Vec2(T::kBubbleLeftX, T::kBubbleLeftY)
                                       : gx::Vec2(T::kBubbleRightX, T::kBubbleRightY));
    return left;
}

template <class T> void NNTableScene<T>::updateLookonState(bool canSee) {
    m_bLookonCanSee = canSee;
    HideHandButtons();
    show(m_pBtnReady, false);
    // Redrawn where it stands: the frame asks after every snapshot, and a looker between hands or before
    // the deal must not be shown a hand of backs.
    const bool rowShown = m_HandRow.m_pLayout && m_HandRow.m_pLayout->isVisible();
    // Visibility has to be read before LayOwnHand and put back after it, both for the container
    // and card by card, as some of the five cards may be showing while others are not.
    const bool meShown = m_pHandMe && m_pHandMe->isVisible();
    bool cardShown[5] = {};
    for (int j = 0; j < 5; ++j)
        cardShown[j] = m_pMeCards[j] && m_pMeCards[j]->isVisible();
    LayOwnHand(5, canSee);
    show(m_HandRow.m_pLayout, rowShown);
    if constexpr (T::kOwnHandSprites) {
        show(m_pHandMe, meShown);
        for (int j = 0; j < 5; ++j)
            show(m_pMeCards[j], cardShown[j]);
    }
}

template <class T> void NNTableScene<T>::onButtonCmd(int command) {
    // The click sounds for every command, including one that no branch below handles.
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
        // The button stands for whatever m_lBetValues holds at the moment of the click, so those
        // values must be in place before the bet buttons are shown.
        OnBtnAddScore(m_lBetValues[command - NN_CMD_ADD_SCORE_0]);
    } else if (command >= NN_CMD_QIANG_0 && command < NN_CMD_QIANG_0 + 4) {
        // Grab buttons map to multiples, not to their index: the fourth button, NN_CMD_QIANG_0 +
        // 3, sends 4.
        static constexpr uint16_t kChoices[4] = {0, 1, 2, 4};
        OnBtnCallBanker(kChoices[command - NN_CMD_QIANG_0]);
    }
}

// ---------------------------------------------------------------------------------------------------------------

template class NNTableScene<NNSixTraits>;
// An explicit instantiation emits only the members already defined at this point, so these lines
// must stay below the last member definition of the file. A member added further down would be
// left without code and fail at link time.
template class NNTableScene<NNFourTraits>;
template class NNTableScene<NNFiveTraits>;

namespace {
// Takes the concrete scene class, so the object is created with its full type. The caller gets a
// scene in either case; if init() fails it is an empty one, not null.
template <class Table> gx::Scene* wrapInScene() {
    gx::Scene* scene = gx::Scene::create();
    auto* table = new Table();
    if (table->init()) {
        // The reference from new is handed over only after init() has succeeded. The failure
        // branch can therefore delete the table directly, as no pool will release it a second
        // time.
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
// The kind picks the scene class, and with it the traits: seat count, layout and record variant. A
// kind paired with another class would bring up a table with the wrong number of seats.
void registerGameKinds() {
    game_kinds::registerScene<COM_NiuNiuScene>(20);
    game_kinds::registerScene<COM_SRNiuNiuScene>(21);
    game_kinds::registerScene<COM_WRNiuNiuScene>(22);
}
} // namespace niuniu
