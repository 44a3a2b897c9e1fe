// The NiuNiu table's opening and result: seat rows and type pictures, opened hands, the game end, its
// coins and numbers, and the end acknowledged.
#include "games/niuniu/nn_table_scene_tools.h"

using namespace nn_table;

// Turns the opened-card, game-end and end-acknowledged messages into what the table shows. A
// seat's row is laid before its type pictures are added, because laying a row drops the pointers
// to the kept pictures. The game end stores the results in m_lResult and starts a chain in which
// one scheduled step books the next: the end panel for a player who takes part, the coins in one
// or two flights, then the numbers. The steps run under named keys, so the acknowledged end can
// cancel whichever is pending before it clears the seats.
template <class T> void NNTableScene<T>::ArrangeFourOfAKind(uint8_t* cards) {
    if constexpr (T::kFourOfAKind) {
        m_GameLogic.SortCardList(cards, 5);
        // Sorting puts the four equal cards side by side, so the odd card is at one end. Different
        // first and second values mean it is in front: 9 5 5 5 5 goes to ReArray, while 5 5 5 5 2
        // stays as sorted.
        if (m_GameLogic.GetCardValue(cards[0]) != m_GameLogic.GetCardValue(cards[1]))
            m_GameLogic.ReArray(cards, 5);
        if (m_pRoot) {
            const gx::Size size = m_pRoot->getContentSize();
            RunAtionIn(m_pRoot, res("animations/bomb").c_str(), {size.width / 2, size.height / 2}, 1.f, 0,
                       0.1f, false, gx::Vec2(-1, -1));
        }
    }
}

// The view is checked here because LaySeatRow indexes its arrays with it unchecked. A view outside
// 0 to N-1 shows nothing.
template <class T> void NNTableScene<T>::ShowSeatCards(int view, uint8_t* cards, uint8_t type, bool slide) {
    if (view < 0 || view >= N) return;
    show(m_SeatRows[view].m_pLayout, true);
    LaySeatRow(view, cards, 5, type, slide);
}

template <class T>
void NNTableScene<T>::LaySeatRow(int view, uint8_t* cards, uint8_t count, uint8_t type, bool slide) {
    // The face-down flag is not wanted here: both a shown hand and the emptying call with null
    // cards and count 0 pass false as the third argument.
    m_SeatRows[view].SetCardDate(cards, count, false, type, slide);
    // The pointers are only forgotten, not taken off their parent. Kept pictures must therefore be
    // added after this call, and RemoveTypePictures must run before it, or it can no longer find
    // them.
    m_pTypeBg[view] = m_pTypeLabel[view] = nullptr;
}

// With keep, the two pictures are recorded in m_pTypeBg and m_pTypeLabel for RemoveTypePictures;
// without it they are reachable only as children of the seat's row. The anchor moves both pictures
// relative to the same point: their middle, or their lower right corner.
template <class T>
void NNTableScene<T>::AddTypePictures(int view, uint8_t type, bool keep, bool animate, bool middleAnchor) {
    gx::Node* row = view >= 0 && view < N ? m_SeatRows[view].m_pLayout : nullptr;
    // Types 13 and up get no pictures at all. Below that, 0 takes the first background, 1 to 9 the
    // second and 10 to 12 the third.
    if (!row || type >= 13) return;
    const char* bg = type == 0   ? "res/img_niu_bg0.png"
                     : type < 10 ? "res/img_niu_bg2.png"
                                 : "res/img_niu_bg3.png";
    gx::Sprite* back = gx::Sprite::create(res(bg));
    gx::Sprite* label = gx::Sprite::create(resNumbered("res/img_niu_%lld.png", type));
    // Both pictures must load before either is added, so a background never stands without its
    // label.
    if (!back || !label) return;
    const gx::Vec2 anchor = middleAnchor ? gx::Vec2(0.5f, 0.5f) : gx::Vec2(1.f, 0.f);
    back->setAnchorPoint(anchor);
    label->setAnchorPoint(anchor);
    // Four of a kind moves both pictures 35 further left, to 160 left of the row's middle instead
    // of 125.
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
    // A still label is set straight to scale 2.3, the scale at which the animated one also ends,
    // so both paths leave the same picture.
    if (!animate) {
        // Both pictures as the animated label leaves them.
        back->setScale(2.3f);
        label->setScale(2.3f);
        return;
    }
    // The callback may run after the row or the pictures are gone, so it holds weak references and
    // tests them before use.
    gx::WeakRef<gx::Sprite> weakBack(back);
    gx::WeakRef<gx::Node> weakRow(row);
    const gx::Vec2 labelAt = label->getPosition();
    // The kept pictures burst with stars from niu-niu up; the six-seat opened seat's own pictures burst
    // at the label whatever the type.
    const bool star = keep && type >= 10, opened = !keep;
    // The background jumps to its full scale at once, while the label pulses 2.3, 1, 2.3, 1.5, 2.3
    // over 0.55 seconds in all.
    label->runAction(gx::Sequence::create(
        gx::CallFunc::create([weakBack, weakRow, labelAt, star, opened] {
            if (gx::Sprite* b = weakBack.get()) b->setScale(2.3f);
            if (star && weakRow.get())
                UIplayParticle(weakRow.get(), res("particle/nnStar.plist").c_str(),
                               labelAt - gx::Vec2(120, 10), 2.f, 1);
            if (opened && weakRow.get())
                UIplayParticle(weakRow.get(), res("particle/nnStart.plist").c_str(), labelAt, 1.f, 1);
        }),
        gx::ScaleTo::create(0.2f, 2.3f), gx::ScaleTo::create(0.1f, 1.f), gx::ScaleTo::create(0.1f, 2.3f),
        gx::ScaleTo::create(0.1f, 1.5f), gx::ScaleTo::create(0.05f, 2.3f)));
}

template <class T> void NNTableScene<T>::OnViewCOM_NiuNiuAction(int view, uint8_t type, bool animate) {
    AddTypePictures(view, type, true, animate, true);
}

// Takes away the pictures added with keep. Clearing the pointers afterwards makes a second call do
// nothing.
template <class T> void NNTableScene<T>::RemoveTypePictures() {
    for (int v = 0; v < N; ++v) {
        if (m_pTypeBg[v]) m_pTypeBg[v]->removeFromParent();
        if (m_pTypeLabel[v]) m_pTypeLabel[v]->removeFromParent();
        m_pTypeBg[v] = m_pTypeLabel[v] = nullptr;
    }
}

// Stores and shows one seat's opened hand, then announces it by sound. When the hand is the
// player's own, the controls for opening are also put away. A message that cannot be read returns
// false before any table state changes.
template <class T> bool NNTableScene<T>::OnSubOpenCard(const void* data, uint16_t size) {
    NNOpenCard m;
    if (!m_Codec.ReadOpenCard(data, size, m)) return false;
    uint8_t* cards = m_cbSeatCards[m.chair];
    for (int i = 0; i < 5; ++i)
        cards[i] = m.cards[i];
    // The type is taken from the cards as sent, before the lines below reorder them, and that same
    // value is used for the row and the pictures.
    const uint8_t type = m_GameLogic.GetCardType(cards, 5);
    // The seat's own cards are put in niu order (the three that make it first), so that a record with
    // no arrangement still shows, and sets apart, the hand as it scores; the server's arrangement, when
    // it sends one, has the last word.
    if (m_GameLogic.GetOxCard(cards, 5) && m.arrangement[0] != 0)
        for (int i = 0; i < 5; ++i)
            cards[i] = m.arrangement[i];
    // This comes after the arrangement, so that for four of a kind the sorted order is the one
    // shown.
    if (T::kFourOfAKind && type == NN_TYPE_FOUR_OF_A_KIND) ArrangeFourOfAKind(cards);
    const uint16_t view = ViewOf(m.chair);
    if (view != NN_NO_CHAIR) {
        ShowSeatCards(view, cards, type, true);
        // The two kinds of table differ in what survives: the first branch keeps its pictures for
        // RemoveTypePictures, the second leaves them to the row.
        if constexpr (T::kAnimateResultLabels)
            OnViewCOM_NiuNiuAction(view, type, true);
        else
            AddTypePictures(view, type, false, true, false);
    }
    if (!CGlobalUnits::getInstance()->GetMyUserInfo()) return true;
    // The announced value can differ from the pictures: a hand of type 7 opened with noNiu plays
    // niu0.mp3 though its label shows 7. OnSubGameEnd reads this value again and leaves the cards
    // of a seat that announced 0 unarranged.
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
        // The clocks are closed before the new one is set; the other way round, the clock just
        // started would be closed too.
        CloseAllClock();
        if constexpr (T::kClockAfterOwnOpen) SetGameClock(meChair, NN_CLOCK_OPENED, m_nClockSeconds);
    }
    return true;
}

// Works in two passes over the chairs: the first stores cards, results and scores, the second
// draws the hands. The result steps are then scheduled, to read the stored results later.
template <class T> bool NNTableScene<T>::OnSubGameEnd(const void* data, uint16_t size) {
    NNGameEnd m;
    if (!m_Codec.ReadGameEnd(data, size, m)) return false;
    for (uint16_t c = 0; c < N; ++c) {
        for (int i = 0; i < 5; ++i)
            m_cbSeatCards[c][i] = m.cards[c][i];
        m_lResult[c] = m.change[c];
        m_lScores[c] = m.score[c];
        // The arrangement is applied in the first pass because the second computes the type and
        // lays the row from m_cbSeatCards.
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
        // Chairs without a view, without a part in this hand or without a user are passed over,
        // though their results were stored above.
        if (view == NN_NO_CHAIR || !m_bPlayStatus[c] || !TableUser(c)) continue;
        const uint8_t type = m_GameLogic.GetCardType(m_cbSeatCards[c], 5);
        if (T::kFourOfAKind && type == NN_TYPE_FOUR_OF_A_KIND) ArrangeFourOfAKind(m_cbSeatCards[c]);
        ShowSeatCards(view, m_cbSeatCards[c], type, true);
        if constexpr (T::kAnimateResultLabels)
            OnViewCOM_NiuNiuAction(view, type, true);
        else
            AddTypePictures(view, type, false, false, true);
    }
    // A player who takes part sees the panel after 0.3 seconds, the coins 3 seconds later at 3.3,
    // and the numbers at 4.3, or at 5.3 when the coins need two flights. A watcher skips the
    // panel, so the coins start at 0.3 and the numbers at 1.3 or 2.3.
    if (takingPart(meChair)) {
        const int64_t change = m_lResult[meChair];
        if (change > 0) {
            playSound("sound/EndWin.mp3");
            scheduleOnce([this](float) { GameEndPlayWin(); }, 0.3f, "nn_end_panel");
        } else {
            // A change of exactly 0 takes this branch too: it shares the losing sound, and only
            // the panel tells a draw from a loss.
            playSound("sound/EndLose.mp3");
            const bool draw = change == 0;
            scheduleOnce([this, draw](float) { GameEndPlayLost(draw); }, 0.3f, "nn_end_panel");
        }
    } else {
        scheduleOnce([this](float) { GameEndPlayActionCoin(); }, 0.3f, "nn_coin");
    }
    return true;
}

template <class T> void NNTableScene<T>::ShowEndPanelOnly(gx::Node* panel, gx::Node* sprite) {
    // All six nodes are visited, so a panel left from an earlier hand is hidden as the new one
    // appears. A null argument matches only null nodes, which show ignores.
    for (gx::Node* other : {m_pPanelWin, m_pSprWin, m_pPanelLose, m_pSprLose, m_pPanelPing, m_pSprPing})
        show(other, other == panel || other == sprite);
    show(m_pPanelEnd, true);
}

template <class T> void NNTableScene<T>::GameEndPlayWin() {
    ShowEndPanelOnly(m_pPanelWin, m_pSprWin);
    if (m_pSprWin) {
        m_pSprWin->setVisible(true);
        m_pSprWin->setOpacity(0);
        // The action may finish after these nodes are gone, so the callback holds them weakly and
        // tests each one.
        gx::WeakRef<gx::Node> end(m_pPanelEnd), win(m_pPanelWin), spr(m_pSprWin);
        auto hideAll = gx::CallFunc::create([end, win, spr] {
            if (end.get()) end.get()->setVisible(false);
            if (win.get()) win.get()->setVisible(false);
            if (spr.get()) spr.get()->setVisible(false);
        });
        // The fade in and the turn run together and last as long as the longer, 2.4 seconds. The
        // first branch hides the panel right then, the second after its pause, growth and fade, at
        // 4.1 seconds, when the coins are already flying.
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
        // The remainder 0 to 798 less 399 gives -399 to 399, so the burst lands at x 271 to 1069.
        // In the same way dy is -199 to 199, for y 176 to 574.
        const float dx = static_cast<float>(gx::lrand48() % 799) - 399.f;
        const float dy = static_cast<float>(gx::lrand48() % 399) - 199.f;
        UIplayParticle(m_pPanelWin, res("particle/win.plist").c_str(), {670 + dx, 375 + dy}, 2.f, 0);
        UIplayParticle(m_pPanelWin, res("particle/GameWin.plist").c_str(), {670, 450}, 1.f, 0);
    }
    // Booked outside the tests for the pictures, so the coins and numbers still follow when a
    // picture is missing.
    scheduleOnce([this](float) { GameEndPlayActionCoin(); }, 3.f, "nn_coin");
}

template <class T> void NNTableScene<T>::GameEndPlayLost(bool draw) {
    gx::Node* panel = draw ? m_pPanelPing : m_pPanelLose;
    gx::Node* sprite = draw ? m_pSprPing : m_pSprLose;
    ShowEndPanelOnly(panel, sprite);
    if (panel) {
        panel->setOpacity(0);
        gx::WeakRef<gx::Node> end(m_pPanelEnd), p(panel), spr(sprite);
        // The panel is gone after 2 seconds, one second before the coins start.
        panel->runAction(gx::Sequence::create(
            gx::FadeIn::create(0.5f), gx::DelayTime::create(1.2f), gx::ScaleTo::create(0.1f, 1.5f),
            gx::Spawn::create(gx::FadeOut::create(0.2f), gx::ScaleTo::create(0.2f, 0.1f)),
            gx::CallFunc::create([end, p, spr] {
                if (end.get()) end.get()->setVisible(false);
                if (spr.get()) spr.get()->setVisible(false);
                if (p.get()) {
                    p.get()->setVisible(false);
                    // The shrinking leaves the panel at a tenth of its size; without this reset
                    // the next loss or draw would open that small.
                    p.get()->setScale(1.f);
                }
            })));
    }
    scheduleOnce([this](float) { GameEndPlayActionCoin(); }, 3.f, "nn_coin");
}

// Coins travel between the banker and the other seats: from a loser to the banker, from the banker
// to a winner. A result of 0 moves nothing, and without a view for the banker no coins fly.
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
    // The counts leave out the banker and are read again by GameEndPlayActionNumb, so they have to
    // be set before that step runs.
    m_nLosers = m_nWinners = 0;
    for (uint16_t c = 0; c < N; ++c) {
        if (c == m_wBankerUser || !m_bPlayStatus[c] || !TableUser(c)) continue;
        if (m_lResult[c] > 0) ++m_nWinners;
        if (m_lResult[c] < 0) ++m_nLosers;
    }
    // When all the others lost, or all won, the coins go one way and one flight is enough. With
    // four players, 3 losers give 4 == 3 + 1 and the numbers come next; 2 losers and 1 winner
    // match neither test, so the losers pay first and the winners are paid a second later.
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
    // Counts the scales in steps of a hundredth, both ends included. The added 0.5 keeps a float
    // just under a whole number from losing a step: a span of 0.3 gives 31 values, 0 to 30. Equal
    // limits give 1, so the remainder below never divides by zero.
    const int range = static_cast<int>((T::kCoinScaleMax - T::kCoinScaleMin) * 100.f + 0.5f) + 1;
    for (int i = 0; i < 31; ++i) {
        gx::Sprite* coin = gx::Sprite::create(res("res/coin.png"));
        // The coins share one picture, so when it fails to load there is no point in trying the
        // rest.
        if (!coin) break;
        coin->setTag(kEffectTag);
        coin->setScale(T::kCoinScaleMin + static_cast<float>(gx::lrand48() % range) / 100.f);
        // Scatters the starting points up to 79 to either side of the seat and 39 above or below
        // it.
        coin->setPosition(from + gx::Vec2(static_cast<float>(gx::lrand48() % 159 - 79),
                                          static_cast<float>(gx::lrand48() % 79 - 39)));
        m_pRoot->addChild(coin, 30);
        gx::WeakRef<gx::Node> table(m_pRoot);
        // The whole-number division lets the coins go in waves: i of 0 and 1 at once, 2 to 4 after
        // 0.02 seconds, and the last, 30, after 0.2. With the jump of 0.4 the last one lands at
        // 0.6, before the next step at 1 second.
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
    // The banker beat everyone. The sound needs more than one loser, so a game of two plays
    // neither this sound nor the one below.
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
        // Chooses the pictures and the sign; a result of 0 is shown as a win. The unsigned
        // subtraction turns -5 into 5, and the least value into 9223372036854775808.
        const bool lost = m_lResult[c] < 0;
        // The server's whole range: the least 64-bit result has no negative counterpart of its type.
        const uint64_t amount = lost ? 0 - static_cast<uint64_t>(m_lResult[c]) : static_cast<uint64_t>(m_lResult[c]);
        if (picture) picture->loadTexture(res(lost ? "res/GameEndNumbLose.png" : "res/GameEndNumbWin.png"));
        if (text) {
            // The atlas starts at the character ".", with "/" and then the digits after it, so
            // these two characters draw its first two cells in front of the number: a loss of 250
            // is set as "/250".
            text->setProperty((lost ? "/" : ".") + std::to_string(amount),
                              res(lost ? "res/NumbLose.png" : "res/NumbWin.png"), 32, 40, ".");
            text->setScale(0.8f);
        }
        if (!picture) continue;
        const gx::Vec2 home = m_EndNumbHome[view];
        // The rise is relative to where the picture stands, so an unfinished run is stopped and
        // the picture put back home first; otherwise it would start higher each time.
        picture->stopAllActions();
        picture->setPosition(home);
        picture->setVisible(true);
        picture->setOpacity(0);
        picture->runAction(gx::Sequence::create(
            gx::Spawn::create(gx::MoveBy::create(2.5f, {0, 20}), gx::FadeIn::create(0.2f)),
            gx::FadeOut::create(0.3f), gx::Place::create(home)));
    }
}

template <class T> void NNTableScene<T>::StopResultStillToCome() {
    // Since each step books the next, cancelling the pending one ends the chain. All four keys are
    // cancelled because any of them may be the one waiting.
    for (const char* step : {"nn_end_panel", "nn_coin", "nn_coin2", "nn_numb"})
        unschedule(step);
    show(m_pPanelEnd, false);
}

// Clears the table after a hand and, for a player who is not watching, offers the ready button
// with a clock of 8.
template <class T> bool NNTableScene<T>::OnSubGameEndOK() {
    m_nPhase = 5;
    // The closed hand's result steps still to come would show its panel, coins and numbers again over
    // the table this hides.
    StopResultStillToCome();
    // Has to come before the loop, where LaySeatRow clears the pointers this call needs.
    RemoveTypePictures();
    show(m_pImagePin, false);
    HideMessage();
    for (uint16_t c = 0; c < N; ++c) {
        const uint16_t view = ViewOf(c);
        if (view == NN_NO_CHAIR) continue;
        // The row is hidden for every chair with a view, even one that took no part; the rest of
        // the clearing is for seats that played and still have a user.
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
    // A watcher has nothing to confirm, so neither the button nor the clock is started for one.
    if (!IsPangGuan()) {
        show(m_pBtnReady, true);
        SetGameClock(MyChair(), NN_CLOCK_END, 8);
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    UpdateUserScore();
    return true;
}

// Each member defined here, for the three tables (the class itself is instantiated in
// nn_table_scene.cpp, where these are only declared).
#define NN_INSTANTIATE(Traits) \
    template void NNTableScene<Traits>::ArrangeFourOfAKind(uint8_t* cards); \
    template void NNTableScene<Traits>::ShowSeatCards(int view, uint8_t* cards, uint8_t type, bool slide); \
    template void NNTableScene<Traits>::LaySeatRow(int view, uint8_t* cards, uint8_t count, uint8_t type, bool slide); \
    template void NNTableScene<Traits>::AddTypePictures(int view, uint8_t type, bool keep, bool animate, bool middleAnchor); \
    template void NNTableScene<Traits>::OnViewCOM_NiuNiuAction(int view, uint8_t type, bool animate); \
    template void NNTableScene<Traits>::RemoveTypePictures(); \
    template void NNTableScene<Traits>::StopResultStillToCome(); \
    template bool NNTableScene<Traits>::OnSubOpenCard(const void* data, uint16_t size); \
    template bool NNTableScene<Traits>::OnSubGameEnd(const void* data, uint16_t size); \
    template void NNTableScene<Traits>::ShowEndPanelOnly(gx::Node* panel, gx::Node* sprite); \
    template void NNTableScene<Traits>::GameEndPlayWin(); \
    template void NNTableScene<Traits>::GameEndPlayLost(bool draw); \
    template void NNTableScene<Traits>::FlyCoins(bool fromLosers, bool toWinners); \
    template void NNTableScene<Traits>::GameEndPlayActionCoin(); \
    template void NNTableScene<Traits>::GameEndPlayActionCoin2(); \
    template void NNTableScene<Traits>::GoldIconFlyEffect(int fromView, int toView); \
    template void NNTableScene<Traits>::GameEndPlayActionNumb(); \
    template bool NNTableScene<Traits>::OnSubGameEndOK();
// A member newly defined in this file also needs a line in the list above, or its callers in other
// source files may fail to link.
NN_INSTANTIATE(NNSixTraits)
NN_INSTANTIATE(NNFourTraits)
NN_INSTANTIATE(NNFiveTraits)
#undef NN_INSTANTIATE
