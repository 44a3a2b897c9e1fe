// The NiuNiu table coming back as it stood from the server's snapshot, for each status.
#include "games/niuniu/nn_table_scene_tools.h"

using namespace nn_table;

// Silences everything that could still act on the table later: scheduled steps, the result, the
// deal and flying effects. A step left scheduled, such as the one that shows the opening buttons,
// would fire on the newly restored table.
template <class T> void NNTableScene<T>::StopAllRunning() {
    for (const char* step : {"nn_send_over", "nn_call_banker", "nn_banker_start", kRollKey, kClockKey, kMessageKey})
        unschedule(step);
    StopResultStillToCome();
    if (m_HandRow.m_pLayout) m_HandRow.m_pLayout->stopAllActions(); // the six-seat deal's runner
    // Each lookup finds a single child with the tag, so the loop goes on until none is left. A
    // null parent ends its loop at once.
    for (gx::Node* parent : {m_pRoot, m_pPanelBk})
        while (parent && parent->getChildByTag(kEffectTag))
            parent->removeChildByTag(kEffectTag);
}

// Brings pictures and fields back to an empty table, on which the snapshot's handler then shows
// only what applies. The stopping comes first, so that no action or scheduled step changes what is
// being reset.
template <class T> void NNTableScene<T>::LayTableAnew() {
    // The frame keeps the table across a reconnection: nothing of the hand it showed is the snapshot's.
    // The trustee marks are the server's, kept across hands as it set them.
    StopAllRunning();
    RemoveTypePictures();
    m_HandRow.SetCardDate(nullptr, 0, true, 0, false);
    SetOwnHandShown(false);
    LowerOwnHand();
    // Stopping a card in the middle of its turn would leave it at part of its width, so the scale
    // is set back as well.
    for (NNPokerSprite* card : m_pMeCards)
        if (card) {
            card->stopAllActions();
            card->setScale(1.f);
        }
    // These pictures may have been halted halfway through an animation; stopping alone would keep
    // the angle, size or opacity of that moment.
    for (gx::Node* end : {m_pSprWin, m_pPanelLose, m_pPanelPing})
        if (end) {
            end->stopAllActions();
            end->setRotation(0.f);
            end->setScale(1.f);
            end->setOpacity(255);
        }
    for (int v = 0; v < N; ++v) {
        LaySeatRow(v, nullptr, 0, 0, false);
        show(m_SeatRows[v].m_pLayout, false);
        show(m_pUserFlag[v], false);
        show(m_pChoice[v], false);
        show(m_pQiang[v], false);
        if (m_pAddScore[v]) {
            m_pAddScore[v]->setString("");
            m_pAddScore[v]->setScale(1.f);
            m_pAddScore[v]->setVisible(false);
        }
        if (m_pEndNumb[v]) {
            m_pEndNumb[v]->stopAllActions();
            // The number goes back to its stored home, or the next result would start from
            // wherever the last one was halted.
            m_pEndNumb[v]->setPosition(m_EndNumbHome[v]);
            m_pEndNumb[v]->setVisible(false);
        }
        // The ready mark as the users' entry shows it: its own picture, for a user who is ready.
        if (m_pUserReady[v]) {
            // The picture must be loaded again because the banker's multiple is shown in this same
            // image during the call and bet phases.
            if (!m_strReadyPicture[v].empty()) m_pUserReady[v]->loadTexture(m_strReadyPicture[v]);
            // The loop runs over places on the screen, while users are kept by chair, so the view
            // is turned into a chair before the user is looked up.
            const uint16_t chair = CGlobalUnits::getInstance()->SwichToRealChairID(static_cast<uint16_t>(v));
            tagUserInfo* user = TableUser(chair);
            m_pUserReady[v]->setVisible(user && user->cbUserStatus == US_READY);
        }
    }
    for (auto* calc : m_pCalc)
        if (calc) calc->setString("");
    HideHandButtons();
    ClearAdMsgText(); // the empty message box a fresh table shows
    ShowClockDigits(false, 0);

    // The assignments below come after InitData, so their values hold whatever it has set.
    InitData();
    m_nPhase = 0;
    m_wClockChair = NN_NO_CHAIR;
    m_wDealChair = NN_NO_CHAIR;
    for (int& n : m_nDealt)
        n = 0;
    m_nRollStep = 0;
    m_wRollCount = 0;
    m_wPlayerCount = 0;
    // Bets shown as multiples are divided by both of these, so an empty table holds 1 and 10
    // rather than zero.
    m_wBankerTimes = 1;
    m_lBetUnit = 10;
    for (int c = 0; c < N; ++c)
        m_lResult[c] = 0;
    for (auto& c : m_cbHandCard)
        c = 0;
    for (auto& c : m_cbSelectThree)
        c = 0;
    for (auto& c : m_cbSelectTwo)
        c = 0;
    m_wAskedNow = NN_NO_CHAIR;
    m_wAskedBefore = 255;
    m_cbPartCount = 0;
}

// Each status goes the same way: read the snapshot, clear the table, store the status, set the
// ready button, then fill in the phase. Reading comes first, so a snapshot that cannot be read
// returns false and leaves the table as it was. A status not listed here changes nothing and
// counts as handled.
template <class T>
bool NNTableScene<T>::OnSocketSubGameScene(uint8_t status, bool, void* data, uint16_t size) {
    switch (status) {
    case NN_STATUS_FREE: {
        NNFreeScene s;
        if (!m_Codec.ReadFreeScene(data, size, s)) return false;
        LayTableAnew();
        m_cbGameStatus = status;
        // A looker watches; he is never made ready.
        show(m_pBtnReady, !IsPangGuan());
        OnSceneFree(s);
        return true;
    }
    case NN_STATUS_CALL: {
        NNGrabScene s;
        if (!m_Codec.ReadGrabScene(data, size, s)) return false;
        LayTableAnew();
        m_cbGameStatus = status;
        show(m_pBtnReady, false);
        OnSceneCall(s);
        return true;
    }
    case NN_STATUS_SCORE: {
        NNBetScene s;
        if (!m_Codec.ReadBetScene(data, size, s)) return false;
        LayTableAnew();
        m_cbGameStatus = status;
        show(m_pBtnReady, false);
        OnSceneScore(s);
        return true;
    }
    case NN_STATUS_PLAY: {
        NNPlayScene s;
        if (!m_Codec.ReadPlayScene(data, size, s)) return false;
        LayTableAnew();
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
    const bool looker = IsPangGuan();
    if constexpr (T::kMinStakeTest) {
        // Both factors come from the server; their product must not wrap. A looker stakes nothing and
        // is not sent away for the watched seat's score.
        const int64_t floor = static_cast<int64_t>(s.baseScore) * static_cast<int64_t>(s.minStake);
        if (!looker && MyScore() < floor) {
            OnBtnCmdExit();
            return;
        }
    }
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    const uint16_t meChair = MyChair();
    // The ready clock is for a player who still has to press the button; a looker, or a player
    // already ready and taking part, gets none.
    if (!looker && !(me && me->cbUserStatus == US_READY && takingPart(meChair)))
        SetGameClock(meChair, NN_CLOCK_READY, 6);
    UpdateUserScore();
    HideHandButtons();
    SetOwnHandShown(false);
    m_nPhase = 0;
}

// Restores the phase in which players bid for banker. The play status must be copied before the
// marks are drawn, since only chairs taking part get one.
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
                // Tables without a picture of their own for the bid borrow the ready mark, which
                // is why LayTableAnew loads the ready picture again.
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
    // A choice above 4 counts as not made yet, so that player gets the bid buttons again; with 0
    // to 4 he does not. The chair is tested first because it indexes the array.
    const bool undecided = meChair < N && s.choice[meChair] > 4;
    if (T::kGrabSceneChoices && undecided && !IsPangGuan())
        for (auto* b : m_pBtnQiang)
            show(b, true);
    m_nPhase = 1;
    SetGameClock(meChair, NN_CLOCK_CALL, s.clock);
    if (!takingPart(meChair)) ViewSitDownLaterPlayer();
}

// Restores the betting phase, and is also the first half of OnScenePlay. What it shows for betting
// alone must therefore be taken back there.
template <class T> void NNTableScene<T>::OnSceneScore(const NNBetScene& s) {
    // Zero from the server is replaced because both numbers are divisors when the bets are shown
    // below.
    m_wBankerTimes = s.bankerTimes ? s.bankerTimes : 1;
    m_lBetUnit = s.betUnit ? s.betUnit : 10;
    m_lBaseScore = static_cast<int32_t>(s.betUnit & 0xFFFFFFFF);
    m_wPlayerCount = s.playerCount;
    m_wBankerUser = s.banker;
    m_nClockSeconds = s.clock;
    const uint16_t meChair = MyChair();
    // Where bets are amounts, the four values are the ones offered to the own chair, and a chair
    // above 3 gets zeros. Elsewhere all chairs share one list.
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
            // The banker places no bet. Where bets are shown as multiples, the amount is divided
            // back: 600 with unit 10 and banker times 3 gives 600 / 10 / 3 = 20. The division is
            // whole, so a remainder is dropped.
            if (chair != m_wBankerUser && s.bet[chair] > 0)
                ShowBetOnSeat(chair,
                              T::kAmountBets ? s.bet[chair] : s.bet[chair] / m_lBetUnit / m_wBankerTimes,
                              T::kAmountBets);
        }
        if (chair == m_wBankerUser) {
            if (user && user->cbUserStatus == US_PLAYING) {
                show(m_pUserFlag[view], true);
                if (m_pUserReady[view]) {
                    // The ready mark serves as the banker's multiple here; on the other seats it
                    // is hidden.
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

// Restores a hand already dealt, in which some seats may have opened and others not. It builds on
// the betting restore, then replaces its clock, phase and buttons.
template <class T> void NNTableScene<T>::OnScenePlay(const NNPlayScene& s) {
    OnSceneScore(s); // the shared fields, marks and buttons; the play phase replaces the rest below
    // OnSceneScore has just started the betting clock, which must not run on beside the opening
    // clock.
    CloseAllClock();
    const int clock = static_cast<int>(s.clock) - T::kPlayClockMinus;
    m_nClockSeconds = clock < 0 ? 0 : clock;
    const uint16_t meChair = MyChair();
    for (uint16_t chair = 0; chair < N; ++chair) {
        // The cards are copied first and the arrangement laid over them; the other way round, the
        // copy would undo the niu order.
        for (int i = 0; i < 5; ++i)
            m_cbSeatCards[chair][i] = s.cards[chair][i];
        m_cbAnnounced[chair] = s.announced[chair];
        if (m_bPlayStatus[chair] && TableUser(chair) && s.announced[chair] != 0)
            ApplyNiuArrangement(chair, s.niu[chair], s.two[chair]);
    }
    if (meChair < N) {
        // The own hand takes the cards in the order the server sent, not the arranged one, so its
        // places match the snapshot.
        for (int i = 0; i < 5; ++i)
            m_cbHandCard[i] = s.cards[meChair][i];
    }
    for (uint16_t chair = 0; chair < N; ++chair) {
        const uint16_t view = ViewOf(chair);
        if (view == NN_NO_CHAIR || !m_bPlayStatus[chair] || !TableUser(chair)) continue;
        show(m_SeatRows[view].m_pLayout, true);
        // An opened seat shows its faces with the type worked out from the stored cards; any other
        // seat taking part shows five backs.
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
        // The loop above has shown the row of view 0 as well. A player who has not opened sees his
        // cards in the own hand instead, so the row is hidden again after it.
        show(m_SeatRows[0].m_pLayout, false);
        LayOwnHand(5, true);
        show(m_pBtnOpenNiu, true);
        show(m_pBtnOpenNoNiu, true);
        show(m_pImagePin, true);
        ShowClockDigits(true, m_nClockSeconds);
        SetGameClock(meChair, NN_CLOCK_OPEN, m_nClockSeconds);
    }
    // Phase 4 lets onTouchBegan accept touches, so the niu can be selected on the restored hand.
    m_nPhase = 4;
    // Where the trait limits the clock to unopened hands, a player who has opened gets none; on
    // the other tables it runs for him too.
    if (!T::kPlayClockOnlyUnopened || !meOpened) SetGameClock(meChair, NN_CLOCK_OPEN, m_nClockSeconds);
    // The bet buttons may have been shown by OnSceneScore, so they are hidden only now, after it
    // has run.
    for (auto* b : m_pBtnAddScore)
        show(b, false);
    for (auto* b : m_pBtnQiang)
        show(b, false);
    if (!takingPart(meChair)) ViewSitDownLaterPlayer();
}

// Each member defined here, for the three tables (the class itself is instantiated in
// nn_table_scene.cpp, where these are only declared).
#define NN_INSTANTIATE(Traits) \
    template bool NNTableScene<Traits>::OnSocketSubGameScene(uint8_t status, bool, void* data, uint16_t size); \
    template void NNTableScene<Traits>::OnSceneFree(const NNFreeScene& s); \
    template void NNTableScene<Traits>::StopAllRunning(); \
    template void NNTableScene<Traits>::LayTableAnew(); \
    template void NNTableScene<Traits>::OnSceneCall(const NNGrabScene& s); \
    template void NNTableScene<Traits>::OnSceneScore(const NNBetScene& s); \
    template void NNTableScene<Traits>::OnScenePlay(const NNPlayScene& s);
// A member added to this source file needs its line in the list above for each table to get its
// body.
NN_INSTANTIATE(NNSixTraits)
NN_INSTANTIATE(NNFourTraits)
NN_INSTANTIATE(NNFiveTraits)
#undef NN_INSTANTIATE
