// The NiuNiu table's hand flow: the game messages from the start through banker choice and bets, trustee,
// score and stand-up records, and the player's choices sent back.
#include "games/niuniu/nn_table_scene_tools.h"

using namespace nn_table;

// -------------------------------------------------------------------------------------------------------
// Live messages

template <class T>
bool NNTableScene<T>::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    // Messages with another main command count as handled and are left alone. Game messages go to
    // their handler, whose result is returned: the handlers defined below give false only when the
    // codec cannot read the record, and an unknown sub command gives true. A hand comes in as
    // SUB_S_CALL_BANKER, then SUB_S_GAME_START with the chosen banker, then the bets.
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
        // Where players grab in turn, this message is accepted unread; GameCallBanker shows there
        // whose turn it is.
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

template <class T> void NNTableScene<T>::ShowBetOnSeat(uint16_t chair, int64_t shown, bool scaled) {
    const uint16_t view = ViewOf(chair);
    if (view == NN_NO_CHAIR || !m_pAddScore[view]) return;
    // A table that bets in amounts shows the bare number; the others put a slash before the value,
    // so 5 becomes /5.
    m_pAddScore[view]->setString(T::kAmountBets ? i2str(shown) : "/" + i2str(shown));
    if (scaled) m_pAddScore[view]->setScale(0.8f);
    m_pAddScore[view]->setVisible(true);
}

template <class T> bool NNTableScene<T>::OnSubCallBanker(const void* data, uint16_t size) {
    NNCallBanker m;
    // The record is read before anything changes, so an unreadable message leaves the table as it
    // was.
    if (!m_Codec.ReadCallBanker(data, size, m)) return false;
    // Runs before the fields below are filled, so that nothing it sets can overwrite what the
    // message brought.
    InitData();
    UpdateUserScore();
    if (IsPangGuan()) {
        ShowClockDigits(false, 0);
        HideMessage();
    }
    // The shown clock starts two seconds below the server's: 10 gives 8, and 0 or 1 would go
    // negative and become 0.
    const int clock = static_cast<int>(m.clock) - 2;
    m_nClockSeconds = clock < 0 ? 0 : clock;
    m_wPlayerCount = m.playerCount;
    m_cbPartCount = 0;
    // Besides the flag per chair, the chairs in the hand are packed without gaps: with chairs 0, 2
    // and 3 playing, m_cbPartChairs starts 0, 2, 3 and the count is 3.
    for (int c = 0; c < N; ++c) {
        m_bPlayStatus[c] = m.playing[c];
        if (m.playing[c]) m_cbPartChairs[m_cbPartCount++] = static_cast<uint8_t>(c);
    }
    m_wRollCount = 0;
    m_wAskedNow = m.askedNow;
    m_wAskedBefore = m.askedBefore;
    const uint16_t meChair = MyChair();
    // Someone who is not in this hand gets no grab buttons, no clock and no phase change.
    if (!takingPart(meChair)) {
        ViewSitDownLaterPlayer();
        return true;
    }
    m_nPhase = 1;
    // The opening picture and sound belong to the start of a hand. With grabbing in turn this
    // message comes again for later turns, which go straight to the choice; otherwise the choice
    // waits two seconds for the picture.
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
    // A fixed place, used only when the clock digits are missing. Otherwise the picture starts
    // where the clock stands, taken through world space because the clock and the panel may have
    // different parents.
    gx::Vec2 at(667, 375);
    if (m_pTimeCount && m_pTimeCount->getParent()) {
        gx::Node* clock = m_pTimeCount->getParent();
        at = m_pPanelBk->convertToNodeSpace(
            clock->getParent() ? clock->getParent()->convertToWorldSpace(clock->getPosition())
                               : clock->getPosition());
    }
    start->setTag(kEffectTag);
    start->setPosition(at);
    start->setScale(0.1f);
    start->setOpacity(0);
    m_pPanelBk->addChild(start, 2);
    // The picture grows and fades in while moving 100 down, holds for 1.2 seconds, swells to 1.5,
    // then shrinks, fades and removes itself, so nobody has to keep a pointer to it.
    start->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::MoveBy::create(T::kStartGrow, {0, -100}), gx::FadeIn::create(T::kStartGrow),
                          gx::ScaleTo::create(T::kStartGrow, 1.f)),
        gx::DelayTime::create(1.2f), gx::ScaleTo::create(0.1f, 1.5f),
        gx::Spawn::create(gx::FadeOut::create(T::kStartShrink), gx::ScaleTo::create(T::kStartShrink, 0.1f)),
        gx::RemoveSelf::create()));
    // The particles are attached to the picture, not to the panel, and so move with it.
    UIplayParticle(start, res("particle/GameStar.plist").c_str(), {120, 40}, 2.f, 0);
}

template <class T> void NNTableScene<T>::GameCallBanker() {
    const uint16_t meChair = MyChair();
    if constexpr (T::kTurnGrab) {
        const bool mine = m_wAskedNow == meChair;
        // This can run two seconds after the message, so the phase is checked again: once bets
        // have begun the buttons must stay away. A looker never gets them. Grabbing in turn uses
        // only the first two buttons.
        if (mine && m_nPhase <= 1 && !IsPangGuan()) {
            show(m_pBtnQiang[0], true);
            show(m_pBtnQiang[1], true);
        }
        for (auto* mark : m_pUserReady)
            show(mark, false);
        const uint16_t nowView = ViewOf(m_wAskedNow);
        tagUserInfo* asked = TableUser(m_wAskedNow);
        // The flag marks the player being asked, and only if he is still seated and playing.
        if (nowView != NN_NO_CHAIR && asked && asked->cbUserStatus == US_PLAYING)
            show(m_pUserFlag[nowView], true);
        // 255 stands for nobody asked before, as on the first turn; otherwise the flag moves on
        // from the previous player.
        if (m_wAskedBefore != 255) {
            const uint16_t beforeView = ViewOf(m_wAskedBefore);
            if (beforeView != NN_NO_CHAIR) show(m_pUserFlag[beforeView], false);
        }
    } else {
        if (m_nPhase <= 1 && !IsPangGuan())
            for (auto* b : m_pBtnQiang)
                show(b, true);
    }
    // The clock is set for the own chair even while another player is asked; ShowClockDisplay and
    // OnClockTimeout tell the two cases apart through m_wAskedNow.
    SetGameClock(meChair, NN_CLOCK_CALL, m_nClockSeconds);
}

template <class T> bool NNTableScene<T>::OnSubViewCallBanker(const void* data, uint16_t size) {
    NNGrabShown m;
    if (!m_Codec.ReadGrabShown(data, size, m)) return false;
    // The server's word on the own choice also removes the buttons, so they go even if the choice
    // was not tapped here.
    if (m.chair == MyChair())
        for (auto* b : m_pBtnQiang)
            show(b, false);
    const uint16_t view = ViewOf(m.chair);
    // The choice becomes part of a file name (2 loads res/ImgQiang2.png), so a value that is no
    // grab choice must not get that far.
    if (view == NN_NO_CHAIR || !isGrabChoice(m.choice)) return true;
    // Tables without a grab picture of their own borrow the ready mark, whose normal picture is
    // kept in m_strReadyPicture.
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
    // The banker is chosen: the grab's delayed call and a choice of before still to show would put the
    // grab clock over the bet clock.
    for (const char* step : {"nn_call_banker", "nn_banker_start", kRollKey})
        unschedule(step);
    m_lBetUnit = m.betUnit;
    const int clock = static_cast<int>(m.betClock) - 2;
    m_nClockSeconds = clock < 0 ? 0 : clock;
    m_wBankerUser = m.banker;
    const uint16_t meChair = MyChair();
    // Where bets are amounts, the message carries a row of four for each chair and only the own
    // row is kept. The test against 4 keeps a missing chair, NN_NO_CHAIR, from indexing past the
    // rows; the offers are then 0.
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
    // The grab clock ends here, while the bet clock starts only in GameStartQiangZhuang, after the
    // banker has been shown. Its seconds wait in m_nClockSeconds until then.
    CloseAllClock();
    m_nRollStep = 0;
    // Allows one bet again; OnBtnAddScore sets it with the first one sent.
    m_bBetSent = false;

    if constexpr (T::kTurnGrab) {
        for (auto* mark : m_pUserReady)
            show(mark, false);
        ShowClockDigits(false, 0);
        // Grabbing in turn has already settled the banker before everyone's eyes, so there is no
        // roll: he is shown at once and betting opens 0.4 seconds later.
        ShowBankerChosen(true);
        if (m_pRoot) {
            const uint16_t view = ViewOf(m_wBankerUser);
            if (view != NN_NO_CHAIR)
                if (gx::Sprite* banner = gx::Sprite::create(res("res/img_banker.png"))) {
                    // Views 0 and 1 have the banner 80 to the right of the seat, higher views
                    // straight in line with it; it sits 70 lower in either case.
                    gx::Vec2 at = SeatInTable(view) + gx::Vec2(view > 1 ? 0 : 80, -70);
                    banner->setTag(kEffectTag);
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
    // With one candidate or none there is nothing to roll between, so the banker is shown directly
    // and betting opens after 0.6 seconds.
    if (m_wRollCount < 2) {
        ShowBankerChosen(true);
        scheduleOnce([this](float) { GameStartQiangZhuang(); }, 0.6f, "nn_banker_start");
    } else {
        // One step every tenth of a second; GamePlayQiangZhuang ends the roll itself after 21
        // steps, about 2.1 seconds.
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
    // Lit after the loop has cleared the highlights, because the banker's own was among them.
    show(m_pChoice[view], true);
    playSound("sound/chooseBankerEnd.mp3");
    RunAtionIn(m_pRoot, res("animations/zhuang").c_str(), SeatInTable(view) + gx::Vec2(5, -30), 1.15f, 0,
               0.3f, false, anchoredMiddle ? gx::Vec2(0.5f, 0.5f) : gx::Vec2(-1, -1));
}

template <class T> void NNTableScene<T>::GamePlayQiangZhuang(float) {
    // Without candidates the step below would divide by zero.
    if (m_wRollCount == 0) {
        unschedule(kRollKey);
        return;
    }
    // Steps wrap round the candidates: with three of them, step 4 lights the one at index 1.
    auto highlight = [this](int step, bool visible) {
        const uint16_t view = ViewOf(m_wRollChairs[step % m_wRollCount]);
        if (view != NN_NO_CHAIR) show(m_pChoice[view], visible);
    };
    highlight(m_nRollStep, false);
    ++m_nRollStep;
    highlight(m_nRollStep, true);
    playSound("sound/chooseBanker.mp3");
    // The roll does not have to end on the banker: with four candidates step 21 stands at index 1.
    // So the last highlight is cleared first and the banker's is lit after it, an order that also
    // holds when both are the same seat.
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
        // Only here, once the roll is over, does betting open; the two paths without a roll reach
        // the same method through nn_banker_start.
        GameStartQiangZhuang();
    }
}

template <class T> void NNTableScene<T>::GameStartQiangZhuang() {
    const uint16_t bankerView = ViewOf(m_wBankerUser);
    if (bankerView != NN_NO_CHAIR) show(m_pChoice[bankerView], false);
    // The flag that may have marked the player being asked now marks the banker alone. The other
    // seats lose their ready marks as well, which may be showing a grab choice; the banker keeps
    // his.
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
                // Views above 2 get the banner on their left, the others on their right.
                const float dx = bankerView > 2 ? -80.f : 80.f;
                banner->setTag(kEffectTag);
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
            // The banker's picture shows his multiple; a multiple of 0 uses picture 5.
            m_pQiang[bankerView]->loadTexture(
                resNumbered("res/ImgQiang%lld.png", m_wBankerTimes ? m_wBankerTimes : 5));
            m_pQiang[bankerView]->setVisible(true);
        }
    }
    const uint16_t meChair = MyChair();
    if (CGlobalUnits::getInstance()->GetMyUserInfo()) {
        // All four are hidden first because ShowBetButtons only shows buttons: one for a stake the
        // player can't afford would otherwise stay from before.
        for (auto* b : m_pBtnAddScore)
            show(b, false);
        if (meChair != m_wBankerUser) ShowBetButtons();
    }
    // The banker gets this clock too and sees his own wording, but its time-out sends no bet for
    // him.
    SetGameClock(meChair, NN_CLOCK_SCORE, m_nClockSeconds);
    if (!takingPart(meChair)) ViewSitDownLaterPlayer();
}

template <class T> void NNTableScene<T>::ShowBetButtons() {
    // The betting step is delayed, so the hand may already have moved past phase 2; the buttons
    // would then come too late.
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
        // Values are multiplied by the unit, amounts are taken as they are. Value 5 with unit 10
        // is a stake of 50, so a score of exactly 50 still gets the button and 49 does not.
        if (!T::kAmountBets && __builtin_mul_overflow(m_lBetValues[k], m_lBetUnit, &stake)) stake = INT64_MAX;
        if (stake > score) continue;
        if (label) {
            // The label names the offered value, not the stake worked out from it.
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
        // The banker places no bet against himself, so a record for his chair draws nothing.
        if (m.chair != m_wBankerUser) ShowBetOnSeat(m.chair, m.amount, true);
        return true;
    }
    if (T::kHideBankerBet && m.chair == m_wBankerUser) return true;
    // Only a value among the four offered in this hand is drawn; any other amount leaves the
    // seat's number as it was.
    bool offered = false;
    for (int64_t v : m_lBetValues)
        offered = offered || v == m.amount;
    if (offered) ShowBetOnSeat(m.chair, m.amount, false);
    return true;
}

template <class T> bool NNTableScene<T>::OnSubChangeTrustee(const void* data, uint16_t size) {
    NNTrustee m;
    if (!m_Codec.ReadTrustee(data, size, m)) return false;
    const uint16_t view = ViewOf(m.chair);
    if (view == NN_NO_CHAIR || !m_pTrustee[view]) return true;
    m_pTrustee[view]->setVisible(m.on);
    // The own seat shows the mark only; the running points are for the other seats.
    if (view == 0) return true;
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "point_" + std::to_string(k);
        gx::Node* point = SeekIn(m_pTrustee[view], name.c_str());
        if (!point) continue;
        // A loop from an earlier message is stopped first, or a second "on" would run two against
        // each other on one point.
        point->stopAllActions();
        // Each loop lasts two seconds, which keeps the points in step: point 1 is hidden for 0.5
        // and shown for 1.5 seconds, point 3 hidden for 1.5 and shown for 0.5. They appear one
        // after another and vanish together.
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
    // Scores arrive by chair and are kept that way; UpdateUserScore then brings them to the
    // screen.
    for (int c = 0; c < N; ++c)
        m_lScores[c] = m.score[c];
    UpdateUserScore();
    return true;
}

template <class T> bool NNTableScene<T>::OnSubUserStandUp(const void* data, uint16_t size) {
    NNUserStandUp m;
    if (!m_Codec.ReadUserStandUp(data, size, m)) return false;
    tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    // All three must match the own user, so another player's standing up, or a record about a
    // chair the user no longer has, sends nobody away.
    if (me && m.userValue == me->dwFirstValue && m.userId == me->dwUserID && m.chair == me->wChairID)
        OnBtnCmdExit(); // may leave the table: nothing after it
    return true;
}

// -------------------------------------------------------------------------------------------------------
// Player actions

template <class T> void NNTableScene<T>::OnBtnCallBanker(uint16_t choice) {
    // Buttons go before the answer is sent, so a second tap can't send another. OnClockTimeout
    // comes through here as well, with choice 0.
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
    // Set before the record goes out, so that whichever comes second, tap or time-out, stops at
    // the check above.
    m_bBetSent = true;
    CloseAllClock();
    const std::vector<uint8_t> record = m_Codec.AddScore(valueOrAmount);
    if (m_pFrame)
        m_pFrame->SendData(MDM_GF_GAME, SUB_C_ADD_SCORE, const_cast<uint8_t*>(record.data()),
                           static_cast<uint16_t>(record.size()));
}

template <class T> void NNTableScene<T>::SendOpen(bool withNiu) {
    CloseAllClock();
    // The three and two selected cards go along with the flag, so they must be settled before this
    // call.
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
    // Four of a kind may be opened with the niu button without lifting any cards, and is refused
    // on the other one; only tables whose rules have it look for it.
    const bool fourOfAKind =
        T::kFourOfAKind && m_GameLogic.GetCardType(m_cbHandCard, 5) == NN_TYPE_FOUR_OF_A_KIND;
    if (withNiu) {
        // While the flag is set, a press gets word 6 and nothing is sent. A timed message clears
        // it after a second; a successful send leaves it set.
        if (m_bMsgShown) {
            ShowTimedMessage(6);
            return;
        }
        m_bMsgShown = true;
        // The kept sum outlives the lift that made it; only three cards lifted now are a niu to send
        // (lowering them would otherwise open a niu of no cards).
        const bool threeLifted = m_nLiftedCount == 3 && m_nLiftedSum != 0 && m_nLiftedSum % 10 == 0;
        // A lifted sum of 20 passes; 19, or only two lifted cards, gets word 5 and the hand stays
        // closed.
        if (threeLifted || fourOfAKind)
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
    // Giving up the niu is sent only if the logic finds none in the hand; otherwise word 7 tells
    // the player and he can choose again.
    if (!niu && !fourOfAKind)
        SendOpen(false);
    else
        ShowTimedMessage(7);
}

template <class T> bool NNTableScene<T>::IsCoinEnough() {
    // The player must hold a hundred times the base score: with a base of 50, 4999 sends him to
    // the exit and 5000 stays. A base outside 1 to 100000 skips the test.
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
    // The ready is a frame command without a body, unlike the game records above, which the codec
    // builds.
    if (m_pFrame) m_pFrame->SendData(MDM_GF_FRAME, SUB_GF_USER_READY, nullptr, 0);
    ShowClockDigits(false, 0);
}

template <class T> void NNTableScene<T>::OnBtnCmdExit() {
    // Any status but 0 keeps the player at the table; the press then closes the help view at most.
    // Every exit in this file passes through here, so the rule also covers time-outs and stand-up
    // records.
    if (m_cbGameStatus != 0) {
        if (T::kHelp) show(m_pHelpView, false);
        return;
    }
    if (m_pFrame) m_pFrame->ExitGame(false);
}

// Each member defined here, for the three tables (the class itself is instantiated in
// nn_table_scene.cpp, where these are only declared).
#define NN_INSTANTIATE(Traits) \
    template bool NNTableScene<Traits>::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size); \
    template void NNTableScene<Traits>::ShowBetOnSeat(uint16_t chair, int64_t shown, bool scaled); \
    template bool NNTableScene<Traits>::OnSubCallBanker(const void* data, uint16_t size); \
    template void NNTableScene<Traits>::GameBeginParticle(); \
    template void NNTableScene<Traits>::GameCallBanker(); \
    template bool NNTableScene<Traits>::OnSubViewCallBanker(const void* data, uint16_t size); \
    template bool NNTableScene<Traits>::OnSubGameStart(const void* data, uint16_t size); \
    template void NNTableScene<Traits>::ShowBankerChosen(bool anchoredMiddle); \
    template void NNTableScene<Traits>::GamePlayQiangZhuang(float); \
    template void NNTableScene<Traits>::GameStartQiangZhuang(); \
    template void NNTableScene<Traits>::ShowBetButtons(); \
    template bool NNTableScene<Traits>::OnSubAddScore(const void* data, uint16_t size); \
    template bool NNTableScene<Traits>::OnSubChangeTrustee(const void* data, uint16_t size); \
    template bool NNTableScene<Traits>::OnSubUpdateScore(const void* data, uint16_t size); \
    template bool NNTableScene<Traits>::OnSubUserStandUp(const void* data, uint16_t size); \
    template void NNTableScene<Traits>::OnBtnCallBanker(uint16_t choice); \
    template void NNTableScene<Traits>::OnBtnAddScore(int64_t valueOrAmount); \
    template void NNTableScene<Traits>::SendOpen(bool withNiu); \
    template void NNTableScene<Traits>::OnBtnOpenCard(bool withNiu); \
    template bool NNTableScene<Traits>::IsCoinEnough(); \
    template void NNTableScene<Traits>::OnBtnCmdReady(); \
    template void NNTableScene<Traits>::OnBtnCmdExit();
// As with the clock's members, a method added to this file must be listed in the macro for all
// three tables, or calls to it from other sources will not link.
NN_INSTANTIATE(NNSixTraits)
NN_INSTANTIATE(NNFourTraits)
NN_INSTANTIATE(NNFiveTraits)
#undef NN_INSTANTIATE
