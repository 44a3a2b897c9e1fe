/*
 * Turns the server's messages and the player's touches into changes of the table. A handler
 * decodes its record whole, copies it into the table's members and then redraws rows, buttons and
 * clocks from them. Hints and the play verdict are worked out from those same members (turn cards,
 * rule bytes, current chair), so these have to be stored before either is asked for. The play
 * button only sends a request and gives up the turn; the hand shrinks when the server's play
 * message comes back. The board animations run on behind the messages and test the phase at each
 * step.
 */
#pragma once
// The definitions of EqualBombTable's messages, scene state, hand touch, buttons, result panel and
// animations; part of equal_bomb_table_impl.h.
#include "games/climbing/equal_bomb_table/equal_bomb_table.h"

namespace climbing {

// ---------------------------------------------------------------------------------------------------
// Messages

template <class Game>
bool EqualBombTable<Game>::OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) {
    // A message of another main command, an unlisted sub and a record its decoder refuses are all
    // answered with true and change nothing. The one false comes from the room scores when the
    // table is not a friend room.
    if (wMainCmd != kMainGame) return true;
    const int sub = wSubCmd;
    if (sub == Game::kSubDrawCard) return OnSubDrawCard(pData, wSize);
    if (sub == Game::kSubSwapRoomScore) return OnSubSwapRoomScore(pData, wSize);
    if (sub == Game::kSubDispatchCard) return OnSubDispatchCard(pData, wSize);
    if (sub == Game::kSubBeginOutCard) return OnSubBeginOutCard(pData, wSize);
    if (sub == Game::kSubOutCard) return OnSubOutCard(pData, wSize);
    if (sub == Game::kSubOutBomb) return OnSubOutBomb(pData, wSize);
    if (sub == Game::kSubPassCard) return OnSubPassCard(pData, wSize);
    if (sub == Game::kSubUserScore) return OnSubUserScore(pData, wSize);
    if (sub == Game::kSubChangeTrustee) return OnSubChangeTrustee(pData, wSize);
    if (sub == Game::kSubFriedCards) return OnSubFriedCards(pData, wSize);
    if (sub == Game::kSubLeftCards) return OnSubLeftCards(pData, wSize);
    if (sub == Game::kSubBalance) return OnSubBalance(pData, wSize);
    if (sub == Game::kSubModeConfig) return OnSubModeConfig(pData, wSize);
    return true;
}

template <class Game> bool EqualBombTable<Game>::OnSubModeConfig(const void* data, uint16_t size) {
    typename Records::ModeConfig m;
    if (!Game::Read(data, size, m)) return true;
    // The three lengths are kept apart from the running seconds, and the ready and result seconds
    // are overwritten as well. A result countdown that stands at 4 when a configuration of 15
    // arrives therefore goes on from 15.
    m_nReadyLength = m.ready;
    m_nTurnLength = m.turn;
    m_nResultLength = m.result;
    m_nReadySeconds = m.ready;
    m_nResultSeconds = m.result;
    SetText(Seek(Seek("Panel_Result2"), "count_down"), Format("%d", m.result));
    return true;
}

template <class Game> bool EqualBombTable<Game>::OnSubSwapRoomScore(const void* data, uint16_t size) {
    if (!FriendRoom()) return false;
    typename Records::RoomScores s;
    if (!Game::Read(data, size, s)) return true;
    // Only stored here; no label is redrawn by this message.
    std::copy(std::begin(s.scores), std::end(s.scores), m_lRoomScores);
    return true;
}

// Lays out a face-down fan, then lets the board's action serve one chair every 0.4 s. The card
// whose tag equals the chair's place flies to the mark of that chair's view and is turned over
// once it has landed.
template <class Game> bool EqualBombTable<Game>::OnSubDrawCard(const void* data, uint16_t size) {
    typename Records::DrawCard draw;
    if (!Game::Read(data, size, draw)) return true;
    CloseReadyClock();
    CloseBalanceClock();
    m_nTableStatus = kStatusPlaying;
    m_nPhase = kPhaseDraw;
    for (int v = 0; v < kChairs; ++v)
        Show(SeatItem(v, "icon_ready"), false);
    // The steps run long after this call has returned, so the record and the chair to serve next
    // live in members and not in locals.
    m_Draw = draw;
    m_nDrawingChair = draw.first;
    SetDrawCards(Game::kDrawFan);
    gx::Node* board = Seek("board_draw");
    if (!board) return true;
    board->setVisible(true);
    auto* step = gx::CallFunc::create([this]() {
        gx::Node* b = Seek("board_draw");
        if (!b) return;
        // The game has moved on during the draw. Stopping the board's actions also drops the final
        // callback that would clear the fan, so the fan has to be cleared here.
        if (m_nPhase != kPhaseDraw) {
            b->stopAllActions();
            RemoveDrawCards(Game::kDrawFan);
            return;
        }
        const int chair = m_nDrawingChair;
        const int view = ViewOf(chair);
        if (view < 0) return;
        m_nDrawingChair = (chair + Game::kNextChair) % kChairs;
        const int place = m_Draw.places[chair];
        auto* card = place >= 0 ? dynamic_cast<Card*>(b->getChildByTag(place)) : nullptr;
        if (!card) return;
        gx::Node* target = Seek(b, Format("toPos%d", view).c_str());
        // The new tag takes the card out of the range that RemoveDrawCards clears, so it stays
        // when the rest of the fan goes. View 2 gets 1003; view 1 gets 1002, the number of the
        // face-up card too, but that one lies on the other board.
        card->setTag(kDrawnTag + view);
        const uint8_t drawn = m_Draw.cards[chair];
        const std::string sound = Path("Common/dispathCard.mp3");
        // The card moves for 0.1 s, rests for 0.1 s and then shows its face. Its value and the
        // sound path are captured by copy because this step's locals are gone by then.
        card->runAction(gx::Sequence::create(
            gx::MoveTo::create(0.1f, target ? target->getPosition() : card->getPosition()),
            gx::DelayTime::create(0.1f), gx::CallFunc::create([card, drawn, sound]() {
                card->SetCardData(drawn);
                Global().PlayGameSound(sound.c_str());
            })));
    });
    // With four chairs the steps take 4 x 0.4 = 1.6 s and the pause 0.3 s more, so the unused
    // cards of the fan go after 1.9 s.
    board->runAction(gx::Sequence::create(
        gx::Repeat::create(gx::Sequence::create(step, gx::DelayTime::create(0.4f)), kChairs),
        gx::DelayTime::create(0.3f), gx::CallFunc::create([this]() { RemoveDrawCards(Game::kDrawFan); })));
    return true;
}

// Takes over the counts and the own hand at once and only shows them gradually, by two independent
// actions: the board sends the pile's cards off one per kDealStep, and the hand panel gains an own
// card every 0.1 s. A hand of 10 cards is complete after 1 s and is laid out sorted a second
// later.
template <class Game> bool EqualBombTable<Game>::OnSubDispatchCard(const void* data, uint16_t size) {
    typename Records::DispatchCard deal;
    if (!Game::Read(data, size, deal)) return true;
    const int me = GetMeChairId();
    const bool hidden = me >= 0 && me < kChairs && !deal.handKnown[me];
    // A player cannot be dealt in without his own faces, so the record is dropped before anything
    // has changed. A looker goes on with the count alone and is shown backs.
    if (hidden && !IsLooker()) return true;
    RefreshPlayerView();
    m_nPhase = kPhaseDeal;
    std::copy(std::begin(deal.counts), std::end(deal.counts), m_cbCardCount);
    PlayDealEffect(IsMale(me));
    m_cbHandCount = 0;
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_bHandHidden = hidden;
    if (me >= 0 && me < kChairs) {
        m_cbHandCount = deal.hands[me].count;
        if (!hidden) std::memcpy(m_cbHandCards, deal.hands[me].cards, m_cbHandCount);
    }
    m_Deal = deal;
    m_nFaceUpChair = deal.faceChair;
    m_nDealChair = deal.firstChair;
    // Both counters start at 1 and a step takes the card at counter - 1: the first step takes the
    // pile card with tag 0 and the first card of the hand.
    m_nPileCounter = 1;
    m_nHandCounter = 1;
    SetDispatchCards(deal.faceCard, deal.facePlace, Game::kPile);
    gx::Node* board = Seek("board_dispatch");
    if (board) {
        board->setVisible(true);
        auto* step = gx::CallFunc::create([this]() {
            gx::Node* b = Seek("board_dispatch");
            if (!b) return;
            // A later message has changed the phase, so what is left of the pile is cleared away
            // and no further step runs.
            if (m_nPhase != kPhaseDeal) {
                StopBoards();
                return;
            }
            const int dealView = ViewOf(m_nDealChair), faceView = ViewOf(m_nFaceUpChair);
            if (dealView < 0 || faceView < 0) return;
            gx::Node* card = b->getChildByTag(m_nPileCounter - 1);
            if (card) {
                // With facePlace 5 this is the sixth step, when the counter is 6 and the card's
                // tag is 5. The card goes to faceChair's mark and is retagged so that it outlives
                // the pile. The step still uses up the turn of the chair that was due, as the deal
                // chair moves on below in either case.
                if (m_nPileCounter == m_Deal.facePlace + 1) {
                    gx::Node* target = Seek(b, Format("toPos%d", faceView).c_str());
                    card->setTag(kFaceUpTag);
                    card->runAction(
                        gx::Spawn::create(gx::MoveTo::create(Game::kDealStep, target ? target->getPosition()
                                                                                     : card->getPosition()),
                                          gx::ScaleTo::create(Game::kDealStep, Game::kFaceUpScale)));
                    PlayFaceUpEffect(IsMale(m_nFaceUpChair));
                } else {
                    gx::Node* target = Seek(b, Format("toPos%d", dealView).c_str());
                    card->runAction(gx::Sequence::create(
                        gx::MoveTo::create(Game::kDealStep,
                                           target ? target->getPosition() : card->getPosition()),
                        gx::RemoveSelf::create()));
                }
            }
            ++m_nPileCounter;
            m_nDealChair = (m_nDealChair + Game::kNextChair) % kChairs;
        });
        board->runAction(gx::Repeat::create(
            gx::Sequence::create(step, gx::DelayTime::create(Game::kDealStep)), Game::kPile));
    }
    // Backs are laid in full straight away; the card by card fill below is for a viewer who may
    // see the faces. The board's animation runs for both.
    if (!MaySeeCards()) {
        m_HandCard.SetCardBack(m_cbHandCount);
        return true;
    }
    // The row starts empty and is filled in the order the server sent. Sorting waits for
    // ShowOwnHand at the end of the sequence.
    m_HandCard.SetCardDate(nullptr, 0, Row::kHand);
    if (!m_pHandPanel || m_cbHandCount == 0) return true;
    auto* handStep = gx::CallFunc::create([this]() {
        // When the phase changes in mid-deal, the remaining steps and the finish are dropped and
        // the whole hand is shown at once. That works because m_cbHandCards has been complete
        // since the message came in.
        if (m_nPhase != kPhaseDeal) {
            StopBoards();
            if (m_pHandPanel) m_pHandPanel->stopAllActions();
            ShowOwnHand(false);
            return;
        }
        if (m_nHandCounter >= 1 && m_nHandCounter <= m_cbHandCount)
            m_HandCard.DispatchHandCard(m_cbHandCards[m_nHandCounter - 1]);
        ++m_nHandCounter;
    });
    auto* finish = gx::CallFunc::create([this]() {
        ShowOwnHand(false);
        if (m_nPhase != kPhaseDeal) StopBoards();
    });
    m_pHandPanel->runAction(gx::Sequence::create(
        gx::Repeat::create(gx::Sequence::create(handStep, gx::DelayTime::create(0.1f)), m_cbHandCount),
        gx::DelayTime::create(1.f), finish));
    return true;
}

// The played cards taken off a list kept sorted descending; the new count is what is left, so a card
// that was not there takes nothing else with it.
template <class Game>
uint8_t EqualBombTable<Game>::RemoveFromList(const typename Records::CardList& played, uint8_t* cards,
                                             uint8_t count) {
    // A failed removal keeps the old count, so the caller's list stays as long as it was.
    if (!Logic::RemoveCardList(played.cards, played.count, cards, count)) return count;
    Logic::SortCardListDescend(cards, count);
    // The length is found by counting up to the first 0, which relies on removed cards having
    // become 0 and the descending sort having put them last. Two cards played out of five leave
    // three values and two zeros, and the loop stops at 3.
    uint8_t left = 0;
    while (left < count && cards[left] != 0)
        ++left;
    return left;
}

// Stops the flights and empties the deal board, whether or not the deal has run to its end. The
// face-up card is removed by its own tag because RemoveDispatchCards looks only at the tags 0 to
// kPile - 1 and would miss it.
template <class Game> void EqualBombTable<Game>::StopBoards() {
    if (gx::Node* b = Seek("board_dispatch")) {
        b->stopAllActions();
        b->removeChildByTag(kFaceUpTag);
    }
    RemoveDispatchCards(Game::kPile);
}

template <class Game> bool EqualBombTable<Game>::OnSubBeginOutCard(const void* data, uint16_t size) {
    typename Records::BeginOut begin;
    if (!Game::Read(data, size, begin)) return true;
    if (gx::Node* b = Seek("board_dispatch")) b->removeChildByTag(kFaceUpTag);
    // A deal that is still being shown ends through this line: its next step finds another phase,
    // clears the board and lays out the whole hand.
    m_nPhase = kPhasePlay;
    const int me = GetMeChairId();
    for (int chair = 0; chair < kChairs; ++chair)
        if (chair != me) ShowSeatCardCount(chair);
    m_nCurrentChair = begin.leader;
    m_nOutClockSeconds = begin.seconds;
    Show(Seek("nodeTurnScore"), true);
    if (!IsLooker()) Show(Seek("Btns_CardSort"), true);
    if (begin.leader == me) {
        if (IsLooker()) {
            Show(Seek("Btns_CardShot"), false);
            SetEnabled(Seek("btn_out"), false);
        } else {
            // The leader has nothing to beat, so the hints are sought as for an empty table and
            // passing is disabled. The play button stays disabled too until raised cards have been
            // judged by VerdictOutCard.
            FillHints(true);
            Show(Seek("Btns_CardShot"), true);
            SetEnabled(Seek("btn_out"), false);
            SetEnabled(Seek("btn_pass"), false);
        }
    } else {
        Show(Seek("Btns_CardShot"), false);
        SetEnabled(Seek("btn_out"), false);
    }
    for (int v = 0; v < kChairs; ++v) {
        SetText(SeatItem(v, "score_get"), "0");
        Show(SeatItem(v, "score_get"), true);
        m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
    }
    m_HandCard.UnShotAllCard();
    SetOutCardClock();
    return true;
}

template <class Game> void EqualBombTable<Game>::ShowSeatCardCount(int chair) {
    const int view = ViewOf(chair);
    // View 0 is the own seat, whose hand is on show as cards, and a negative view has no seat;
    // neither has a count to write. At zero cards the number and the card back disappear together.
    if (view <= 0) return;
    SetText(SeatItem(view, "num_cardleft"), Format("%d", m_cbCardCount[chair]));
    const bool any = m_cbCardCount[chair] > 0;
    Show(SeatItem(view, "num_cardleft"), any);
    Show(SeatItem(view, "cardback"), any);
}

// Applies one play in an order that matters: the rule bytes first, because hints and verdict read
// them; then the cards on the table; then the player's count and hand; last the turn of the next
// chair, whose buttons are judged against the cards just stored. Each seat step is skipped for a
// chair without a seat.
template <class Game> bool EqualBombTable<Game>::OnSubOutCard(const void* data, uint16_t size) {
    typename Records::OutCard out;
    if (!Game::Read(data, size, out)) return true;
    CloseOutCardClock();
    ClearHints();
    m_nOutClockSeconds = out.seconds;
    m_cbRuleSpare = out.ruleSpare;
    m_cbTwoRuleActive = out.twoRuleActive;
    m_cbTwoRule = out.twoRule;
    m_nBombSound = out.bombSound;
    m_nFaceUpChair = -1;
    // No cards to beat means that this play leads, so the plays and pass marks left over from
    // before are taken off every seat first.
    if (m_cbTurnCount == 0) {
        for (int v = 0; v < kChairs; ++v) {
            m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
            Show(SeatItem(v, "icon_pass"), false);
        }
    }
    // The type and count of the play being beaten have to be read before ClearTurn, as the game's
    // voice is chosen from both plays.
    const uint8_t previousType = Logic::GetCardType(m_cbTurnCards, m_cbTurnCount);
    const uint8_t previousCount = m_cbTurnCount;
    ClearTurn();
    m_cbTurnCount = out.cards.count;
    std::memcpy(m_cbTurnCards, out.cards.cards, m_cbTurnCount);
    const int view = ViewOf(out.chair);
    if (view >= 0) m_OutCard[view].SetCardDate(m_cbTurnCards, m_cbTurnCount, Row::kOut);
    const uint8_t type = Logic::GetCardType(m_cbTurnCards, m_cbTurnCount);
    const bool male = IsMale(out.chair);
    PlayOutCardEffect(type, Logic::GetCardLogicValue(m_cbTurnCards[0]), m_cbTurnCount, male, previousType,
                      previousCount);
    Show(SeatItem(view, "icon_pass"), false);
    if (type == Logic::kTypeBomb) PlayBombAni(view, m_cbTurnCount);
    SetText(Seek("num_turnScore"), Format("%d", out.points));

    // The first to finish is remembered by chair, since the team score is refreshed from then on
    // with every score message. His voice comes a second later, so the sex is kept in a member for
    // the callback.
    if (out.place == 1 && view >= 0) {
        m_nFirstFinisher = out.chair;
        UpdateFirstScore();
        Show(Seek("layer_firstscore"), true);
        LoadPicture(SeatItem(view, "hint_order"), Path("hint_rank1.png"));
        Show(SeatItem(view, "hint_order"), true);
        m_bFirstMale = male;
        if (gx::Node* seat = PlayerPanel(view)) {
            seat->runAction(gx::Sequence::create(gx::DelayTime::create(1.f), gx::CallFunc::create([this]() {
                                                     PlayFirstPlaceEffect(m_bFirstMale);
                                                 })));
        }
    } else if (out.place >= 2 && out.place <= Game::kLastPlace) {
        LoadPicture(SeatItem(view, "hint_order"), Path(Format("hint_rank%d.png", out.place)));
        Show(SeatItem(view, "hint_order"), true);
    }

    const int me = GetMeChairId();
    if (out.chair < 0) {
        // A play from a chair without a seat lies on the table; no seat's count or marks change.
    } else if (out.chair == me) {
        Show(Seek("Btns_CardShot"), false);
        // A hidden hand has no faces to take off, so only its count falls. The test holds it at 0:
        // with 3 cards left and 5 played, the plain difference of -2 would turn into 254 in a
        // byte.
        if (m_bHandHidden)
            m_cbHandCount = static_cast<uint8_t>(m_cbHandCount > out.cards.count ? m_cbHandCount - out.cards.count : 0);
        else
            m_cbHandCount = RemoveFromList(out.cards, m_cbHandCards, m_cbHandCount);
        m_cbCardCount[out.chair] = m_cbHandCount;
        if (m_cbHandCount == 0) {
            m_HandCard.SetCardDate(nullptr, 0, Row::kHand);
            Show(Seek("Panel_Trustee"), false);
            Show(Seek("Btns_CardSort"), false);
        } else if (m_cbHandCount == 1) {
            if (MaySeeCards())
                m_HandCard.SetCardDate(m_cbHandCards, 1, Row::kHand);
            else
                m_HandCard.SetCardBack(1);
        } else {
            // Two cards are laid by value whatever the player chose, and the mode is switched
            // along with them, because OnSortBtnClick ignores a click for the mode that is already
            // set. With three or more the chosen mode holds.
            const bool byValue = m_nSortMode == kSortValue || m_cbHandCount == 2;
            if (byValue) m_nSortMode = kSortValue;
            ShowOwnHand(byValue);
        }
    } else {
        // Other seats are known by number alone; the count is held at 0 in the same way as for a
        // hidden hand.
        m_cbCardCount[out.chair] = static_cast<uint8_t>(
            m_cbCardCount[out.chair] > out.cards.count ? m_cbCardCount[out.chair] - out.cards.count : 0);
        ShowSeatCardCount(out.chair);
    }
    if (out.chair >= 0 && m_cbCardCount[out.chair] == 0) Show(SeatItem(view, "board_trustee"), false);

    m_nCurrentChair = out.next;
    if (m_nCurrentChair >= 0) Show(SeatItem(ViewOf(m_nCurrentChair), "icon_pass"), false);

    // The partner's cards are on show only after the own hand has run out. From then on his plays
    // are taken off the copy kept here, which needs m_nPartnerChair to have been set by
    // OnSubFriedCards or by the scene state.
    if constexpr (Game::kFriendRow) {
        if (m_cbHandCount == 0 && out.chair >= 0 && out.chair == m_nPartnerChair && m_cbFriendCount > 0) {
            m_cbFriendCount = RemoveFromList(out.cards, m_cbFriendCards, m_cbFriendCount);
            ShowRowSortedByCount(m_FriendCard, m_cbFriendCards, m_cbFriendCount, Row::kFriend);
        }
    }

    if (out.chair >= 0 && out.next == out.chair) {
        // Nobody could beat him: he leads again onto an empty table, and keeps the turn to do so.
        ClearTurn();
        if (out.next == me) {
            if (IsLooker()) {
                Show(Seek("Btns_CardShot"), false);
            } else {
                FillHints(true);
                Show(Seek("Btns_CardShot"), true);
                SetEnabled(Seek("btn_pass"), false);
            }
            // With the table emptied, cards that the player has already raised are judged as a
            // lead, so a valid type is enough to enable the button.
            SetEnabled(Seek("btn_out"), VerdictOutCard());
        }
    } else {
        // The next player's earlier play is taken away now that it is his turn again. When nobody
        // is next, the buttons are left alone.
        ClearPlayedRow(ViewOf(out.next));
        if (out.next >= 0 && out.next == me) {
            SetEnabled(Seek("btn_out"), VerdictOutCard());
            if (IsLooker()) {
                Show(Seek("Btns_CardShot"), false);
            } else {
                Show(Seek("Btns_CardShot"), true);
                SetEnabled(Seek("btn_pass"), true);
            }
            // The hints are sought against the play just stored. If none is found, the next touch
            // on the hand passes on its own.
            FillHints(false);
        }
    }
    // The last play of a hand leaves no clock running; otherwise the seconds stored at the top are
    // counted for the next chair.
    if (out.end)
        CloseAllClock();
    else
        SetOutCardClock();
    return true;
}

template <class Game> bool EqualBombTable<Game>::OnSubPassCard(const void* data, uint16_t size) {
    typename Records::PassCard pass;
    if (!Game::Read(data, size, pass)) return true;
    CloseOutCardClock();
    ClearHints();
    m_nCurrentChair = pass.current;
    m_nOutClockSeconds = pass.seconds;
    const int passView = ViewOf(pass.passer);
    const int currentView = ViewOf(pass.current);
    ClearPlayedRow(passView);
    ClearPlayedRow(currentView);
    // This pass ends the round of play. The table has to be emptied before the hints and the
    // verdict further down, so that they treat the next play as a lead and not as an answer to the
    // old cards.
    if (pass.newTurn) {
        SetText(Seek("num_turnScore"), Format("%ld", pass.points));
        ClearTurn();
        for (int v = 0; v < kChairs; ++v)
            m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
    }
    Show(SeatItem(passView, "icon_pass"), true);
    if (currentView >= 0) Show(SeatItem(currentView, "icon_pass"), false);
    PlayPassEffect(IsMale(pass.voiceChair));
    const int me = GetMeChairId();
    if (pass.passer == me) Show(Seek("Btns_CardShot"), false);
    if (pass.current >= 0 && pass.current == me) {
        if (IsLooker()) {
            Show(Seek("Btns_CardShot"), false);
        } else {
            FillHints(false);
            Show(Seek("Btns_CardShot"), true);
            // On a new turn there is nothing to pass on, so the player has to lead.
            SetEnabled(Seek("btn_pass"), !pass.newTurn);
            SetEnabled(Seek("btn_out"), VerdictOutCard());
        }
    }
    ClearPlayedRow(currentView);
    // The old clock was closed at the top, so a pass with no seconds leaves the table without one.
    if (pass.seconds > 0) SetOutCardClock();
    return true;
}

template <class Game> bool EqualBombTable<Game>::OnSubChangeTrustee(const void* data, uint16_t size) {
    typename Records::Trustee t;
    if (!Game::Read(data, size, t)) return true;
    Show(SeatItem(ViewOf(t.chair), "board_trustee"), t.on);
    // The seat's mark is for everybody, but the panel with the cancel button appears only for the
    // player himself and not for somebody watching his hand.
    if (IsOwnChair(t.chair) && !IsLooker()) Show(Seek("Panel_Trustee"), t.on);
    return true;
}

template <class Game> bool EqualBombTable<Game>::OnSubOutBomb(const void* data, uint16_t size) {
    typename Records::OutBomb b;
    if (!Game::Read(data, size, b)) return true;
    const int view = ViewOf(b.chair);
    if (view >= 0) PlayBombBonusAni(view, b.bonus);
    return true;
}

template <class Game> bool EqualBombTable<Game>::OnSubFriedCards(const void* data, uint16_t size) {
    // A game without a partner's row accepts the message and ignores it. Otherwise the chair is
    // stored with the cards, because OnSubOutCard recognises the partner's later plays by it.
    if constexpr (Game::kFriendRow) {
        typename Records::FriendCards f;
        if (!Game::Read(data, size, f)) return true;
        m_cbFriendCount = f.cards.count;
        std::memcpy(m_cbFriendCards, f.cards.cards, m_cbFriendCount);
        m_nPartnerChair = f.chair;
        ShowRowSortedByCount(m_FriendCard, m_cbFriendCards, m_cbFriendCount, Row::kFriend);
    } else {
        (void)data;
        (void)size;
    }
    return true;
}

template <class Game> bool EqualBombTable<Game>::OnSubUserScore(const void* data, uint16_t size) {
    typename Records::UserScore s;
    if (!Game::Read(data, size, s)) return true;
    // The score cards belong to the whole table and are stored before the chair is looked at, so
    // they are kept even when that chair has no view. The count is limited to the 72 places of the
    // array.
    m_cbScoreCardCount = std::min<uint8_t>(s.scoreCardCount, sizeof m_cbScoreCards);
    std::memcpy(m_cbScoreCards, s.scoreCards, m_cbScoreCardCount);
    const int view = ViewOf(s.chair);
    if (view < 0) return true;
    // Points are indexed by view, while m_cbCardCount is indexed by chair. With own chair 1 the
    // own points are at index 0 and the own count is at index 1.
    m_nSeatPoints[view] = s.points;
    UpdatePlayerScoreGet(view, s.counts);
    if (m_nFirstFinisher >= 0) UpdateFirstScore();
    return true;
}

template <class Game> bool EqualBombTable<Game>::OnSubLeftCards(const void* data, uint16_t size) {
    typename Records::LeftCards left;
    if (!Game::Read(data, size, left)) return true;
    m_HandCard.SetCardDate(nullptr, 0, Row::kHand);
    if constexpr (Game::kFriendRow) m_FriendCard.SetCardDate(nullptr, 0, Row::kFriend);
    // The plays on the table give way to the cards left in each hand. View 0 has no count label or
    // card back to hide.
    for (int v = 0; v < kChairs; ++v) {
        m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
        if (v > 0) {
            Show(SeatItem(v, "cardback"), false);
            Show(SeatItem(v, "num_cardleft"), false);
        }
    }
    for (int chair = 0; chair < kChairs; ++chair) {
        const int view = ViewOf(chair);
        // A player who has played out has a count of 0 and gets no row.
        if (view < 0 || left.hands[chair].count == 0) continue;
        uint8_t cards[kMaxCards];
        std::memcpy(cards, left.hands[chair].cards, left.hands[chair].count);
        Logic::SortCardListDescend(cards, left.hands[chair].count);
        ShowRowSortedByCount(m_LeftCard[view], cards, left.hands[chair].count, Row::kLeft);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Result

template <class Game> bool EqualBombTable<Game>::OnSubBalance(const void* data, uint16_t size) {
    // Closes the hand in two stages: the win or lose board at once, and the table of scores 1.5 s
    // later. The phase is changed first, so a deal or draw still being shown clears itself at its
    // next step.
    typename Records::Balance result;
    if (!Game::Read(data, size, result)) return true;
    m_nPhase = kPhaseResult;
    Show(Seek("Panel_Trustee"), false);
    CloseAllClock();
    m_nTableStatus = kStatusFree;
    Show(Seek("Btns_CardShot"), false);
    Show(Seek("Btns_CardSort"), false);
    const int me = GetMeChairId();
    gx::Node* result2 = Seek("Panel_Result2");
    if (me >= 0 && me < kChairs) {
        int64_t ours = 0, others = 0; // sums of 32-bit server counts
        // Partners sit an even number of chairs apart. With four chairs and me = 1, k = 0 and 2
        // add chairs 1 and 3 to our side, and k = 1 and 3 add chairs 2 and 0 to the other.
        for (int k = 0; k < kChairs; ++k)
            (k % 2 == 0 ? ours : others) += result.points[(me + k) % kChairs];
        SetText(Seek(result2, "num_oursscore"), Format("%d", ours));
        SetText(Seek(result2, "num_othersscore"), Format("%d", others));
    }
    FillResult(result);
    gx::Node* result1 = Seek("Panel_Result1");
    Show(result1, true);
    // A viewer without a chair counts as 0 and gets the same board as a player whose hand came out
    // even, without a win or lose sound.
    const int64_t own = me >= 0 && me < kChairs ? result.totals[me] : 0;
    if (own > 0) {
        PlaySound(Path("Common/gamewin.mp3"));
        PlayWinAni();
    } else if (own == 0) {
        PlayLoseAni(false);
    } else {
        PlaySound(Path("Common/gamefail.mp3"));
        PlayLoseAni(true);
    }
    if (result1) result1->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Hide::create()));
    if (result2) {
        const bool clock = !FriendRoom();
        // The second panel opens at the moment the first one hides, and the countdown is scheduled
        // only then, so none of its seconds pass unseen. In a friend room no countdown is started.
        result2->runAction(gx::Sequence::create(
            gx::DelayTime::create(1.5f), gx::Show::create(), gx::CallFunc::create([this, clock]() {
                if (clock) schedule([this](float) { OnBalanceClock(); }, 1.f, table_detail::kResultKey);
            })));
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    return true;
}

// Called once a second. The number is shown before it is lowered: from 15 the label runs from 15
// down to 1, and the sixteenth call finds 0 and acts. A player outside a friend room then leaves
// the game; for the others the table is made ready for the next hand.
template <class Game> void EqualBombTable<Game>::OnBalanceClock() {
    if (m_nResultSeconds > 0) {
        SetText(Seek(Seek("Panel_Result2"), "count_down"), Format("%d", m_nResultSeconds));
        --m_nResultSeconds;
        return;
    }
    CloseBalanceClock();
    if (!IsLooker() && !FriendRoom()) {
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    // A delayed opening that is still waiting on the panels would otherwise bring the old result
    // up again over the table that has just been reset.
    if (gx::Node* r = Seek("Panel_Result1")) r->stopAllActions();
    if (gx::Node* r = Seek("Panel_Result2")) r->stopAllActions();
    ResetUI();
    ResetData();
    if (FriendRoom() && m_pFrame) m_pFrame->SendReady();
}

// A board picture the game folder lacks makes no sprite over the twins' result.
template <class Game> void EqualBombTable<Game>::PlayWinAni() { PlayWinAniOn(Seek("Panel_Result1"), true); }

template <class Game> void EqualBombTable<Game>::PlayLoseAni(bool lost) {
    PlayLoseAniOn(Seek("Panel_Result1"), lost, true);
}

template <class Game> void EqualBombTable<Game>::OnContinueBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    CloseBalanceClock();
    ResetUI();
    ResetData();
    // A looker's click only clears his own screen; a player also tells the server that he is
    // ready.
    if (!IsLooker() && m_pFrame) m_pFrame->SendReady();
}

template <class Game> void EqualBombTable<Game>::OnQuitBtnClick() {
    PlaySound(BaseLayer::kButtonSound);
    if (m_pFrame) m_pFrame->ExitGame(false);
}

template <class Game> void EqualBombTable<Game>::OnChangeSitBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    // Closed before the new seat is asked for, so that the countdown cannot run out and leave the
    // game while the request is under way.
    CloseBalanceClock();
    ResetData();
    ResetUI();
    ClearHead();
    if (m_pFrame) m_pFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
}

template <class Game> void EqualBombTable<Game>::OnShareBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    if (m_pFrame) m_pFrame->Share();
}

// ---------------------------------------------------------------------------------------------------
// Scene state on entry and reconnection

template <class Game> bool EqualBombTable<Game>::RowsKnown(const typename Records::StatusPlay& s) {
    const int me = GetMeChairId();
    // A looker, or a viewer without a chair, passes whatever the rows hold, because he can be
    // shown backs for a hand that is not known.
    if (me < 0 || me >= kChairs || IsLooker()) return true;
    if (s.hands[me].count > 0) return s.handKnown[me];
    if constexpr (Game::kFriendRow) {
        // The partner sits two chairs on: with four chairs, chair 3 has chair 1. If his hand is
        // empty as well there is no row to show, and it does not matter whether it is known.
        const int partner = (me + 2) % kChairs;
        return s.hands[partner].count == 0 || s.handKnown[partner];
    }
    return true;
}

template <class Game> void EqualBombTable<Game>::ResetTable() {
    CloseAllClock();
    // Seats swapped after the draw go back where they stood, each filled with its user, as the deal
    // would put them.
    RefreshPlayerView();
    // The board is stopped here and not left to the steps' own test of the phase: a restored state
    // can itself be in the deal phase, and that test would then let the old pile fly on.
    StopBoards();
    RemoveDrawCards(Game::kDrawFan);
    Show(Seek("board_dispatch"), false);
    Show(Seek("board_draw"), false);
    ResetUI();
    ResetData();
    // Between hands the points stay up at "0"; a table laid anew shows them as a new table does, hidden
    // until the hand's first lead.
    for (int v = 0; v < kChairs; ++v)
        Show(SeatItem(v, "score_get"), false);
    Show(Seek("btn_ready"), false);
}

template <class Game>
bool EqualBombTable<Game>::OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData,
                                                uint16_t wSize) {
    // A playing state is read and checked whole first: one that is refused changes nothing.
    typename Records::StatusPlay s;
    if (cbGameStatus == kStatusPlaying) {
        if (!Game::Read(pData, wSize, s)) return true;
        m_bLookon = bLookonUser;
        if (!RowsKnown(s)) return true;
    }
    // The state stands for the whole table: nothing of before stays on show or runs (its clocks, its
    // result panel and whatever that panel would still open, its deal and draw).
    // Another status only stores itself.
    if (cbGameStatus == kStatusFree || cbGameStatus == kStatusPlaying) LayTableAnew();
    m_nTableStatus = cbGameStatus;
    if (FriendRoom()) {
        Show(Seek("btn_share"), true);
        Show(Seek("btn_changetable"), false);
        Show(Seek(Seek("Panel_Result2"), "count_down"), false);
    }
    if (cbGameStatus == kStatusFree) {
        const tagUserInfo* me = Global().GetMyUserInfo();
        // The games differ when there is no record of the own user: with kMissingSelfIsReady that
        // counts as ready and nothing more happens, otherwise the ready clock and button come up.
        const bool ready = Game::kMissingSelfIsReady ? (!me || me->cbUserStatus == US_READY)
                                                     : (me && me->cbUserStatus == US_READY);
        if (ready || IsLooker()) return true;
        SetReadyWaitClock();
        Show(Seek("btn_ready"), true);
        return true;
    }
    if (cbGameStatus != kStatusPlaying) return true;
    if (IsLooker()) {
        Show(Seek("Panel_Trustee"), false);
        m_bLookonMaySee = false;
        SetLookonUserTouchLimits();
    }
    CloseReadyClock();
    Show(Seek("btn_ready"), false);
    m_nPhase = s.phase;
    // The counts are valid for every chair, even where the cards of the row are not known.
    for (int c = 0; c < kChairs; ++c)
        m_cbCardCount[c] = s.hands[c].count;
    if (FriendRoom()) {
        for (int c = 0; c < kChairs; ++c) {
            SetText(SeatItem(ViewOf(c), "num_coin"), RoomScoreText(s.roomScores[c]));
        }
    }
    const int me = GetMeChairId();
    if (me >= 0 && me < kChairs && s.hands[me].count > 0) {
        m_cbHandCount = s.hands[me].count;
        // Without faces only the count is taken over, and ShowOwnHand then draws that many backs.
        m_bHandHidden = !s.handKnown[me];
        if (!m_bHandHidden) std::memcpy(m_cbHandCards, s.hands[me].cards, m_cbHandCount);
        Logic::SortCardListCount(m_cbHandCards, m_cbHandCount);
        ShowOwnHand(false);
        if (!IsLooker()) Show(Seek("Btns_CardSort"), true);
    }
    // Outside the play phase the hands are all there is to restore. Clock, turn, points and
    // finishing places below belong to play alone.
    if (s.phase != kPhasePlay) return true;

    m_nOutClockSeconds = s.seconds;
    SetText(Seek("num_turnScore"), Format("%ld", s.points));
    Show(Seek("nodeTurnScore"), true);
    m_nCurrentChair = s.current;
    m_cbRuleSpare = s.ruleSpare;
    m_cbTwoRuleActive = s.twoRuleActive;
    m_cbTwoRule = s.twoRule;
    // The turn cards and the rule bytes above have to be in place before FillHints at the end,
    // which searches against them.
    ClearTurn();
    m_cbTurnCount = s.turn.count;
    std::memcpy(m_cbTurnCards, s.turn.cards, m_cbTurnCount);
    m_cbScoreCardCount = s.scoreCardCount;
    m_nBombSound = s.bombSound;
    SetOutCardClock();
    for (int c = 0; c < kChairs; ++c) {
        const int view = ViewOf(c);
        if (view < 0) continue;
        Show(SeatItem(view, "icon_ready"), false);
        Show(SeatItem(view, "board_trustee"), s.trustee[c]);
        m_nSeatPoints[view] = s.seatPoints[c];
        UpdatePlayerScoreGet(view, s.counts510k[c]);
        if (c != me) ShowSeatCardCount(c);
        // A player who returns while the server is playing for him takes his hand back at once,
        // with the same single zero byte that the cancel button sends. The seat's mark set above
        // stays until the server answers with its trustee message. A looker sends nothing.
        if (c == me && s.trustee[c]) {
            if (IsLooker()) {
                Show(Seek("Panel_Trustee"), false);
            } else if (m_pFrame) {
                uint8_t cancel = 0;
                m_pFrame->SendData(kMainGame, Game::kSubTrustee, &cancel, 1);
            }
        }
        Show(SeatItem(view, "score_get"), true);
    }
    for (int place = 0; place < kChairs; ++place) {
        const int chair = s.finishers[place];
        // With finishers 2, -1, 0 a game that stops at a gap shows only chair 2's first place. The
        // other goes on and also gives chair 0 the picture of rank 3, as place 2 is the third.
        if (chair < 0) {
            if (Game::kFinishersStopAtGap) break;
            continue;
        }
        const int view = ViewOf(chair);
        if (place == 0) {
            m_nFirstFinisher = chair;
            // The seat points were restored in the loop before this one, so the team score has its
            // figures.
            UpdateFirstScore();
            Show(Seek("layer_firstscore"), true);
        }
        LoadPicture(SeatItem(view, "hint_order"), Path(Format("hint_rank%d.png", place + 1)));
        Show(SeatItem(view, "hint_order"), true);
    }
    if constexpr (Game::kFriendRow) {
        // The partner's hand is shown only to a player who has run out of cards himself. His chair
        // is stored as well, or the partner's next play would not be taken off the row.
        if (me >= 0 && me < kChairs && m_cbHandCount == 0 && s.handKnown[(me + 2) % kChairs]) {
            m_nPartnerChair = (me + 2) % kChairs;
            m_cbFriendCount = s.hands[m_nPartnerChair].count;
            std::memcpy(m_cbFriendCards, s.hands[m_nPartnerChair].cards, m_cbFriendCount);
            if (m_cbFriendCount > 0) {
                Logic::SortCardListDescend(m_cbFriendCards, m_cbFriendCount);
                ShowRowSortedByCount(m_FriendCard, m_cbFriendCards, m_cbFriendCount, Row::kFriend);
            }
        }
    }
    if (s.tableChair >= 0) {
        const int view = ViewOf(s.tableChair);
        if (view >= 0) m_OutCard[view].SetCardDate(m_cbTurnCards, m_cbTurnCount, Row::kOut);
    }
    // Pass marks: everybody who came after the table play up to the current chair passed, unless he
    // had played out.
    if (s.tableChair >= 0 && s.current >= 0 && s.tableChair != s.current) {
        // With four chairs and a step of 1, a play by chair 0 and chair 3 to move, chairs 1 and 2
        // are marked. The walk ends only on reaching s.current, so kNextChair must share no factor
        // with kChairs; a step of 2 among four chairs could circle past it for ever.
        for (int c = (s.tableChair + Game::kNextChair) % kChairs; c != s.current;
             c = (c + Game::kNextChair) % kChairs)
            if (m_cbCardCount[c] > 0) Show(SeatItem(ViewOf(c), "icon_pass"), true);
    }
    if (s.current >= 0 && s.current == me) {
        // Passing needs a play to pass on, so an own lead leaves the button disabled.
        SetEnabled(Seek("btn_pass"), m_cbTurnCount > 0);
        if (IsLooker()) {
            Show(Seek("Btns_CardShot"), false);
        } else {
            Show(Seek("Btns_CardShot"), true);
            FillHints(false);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The own hand

template <class Game>
void EqualBombTable<Game>::ShowRowSortedByCount(Row& row, const uint8_t* cards, uint8_t count, int type) {
    if (count == 0) {
        row.SetCardDate(nullptr, 0, type);
        return;
    }
    // The sort works on a copy, so the caller's list keeps its order. The count may not exceed
    // kMaxCards, the size of this buffer.
    uint8_t sorted[kMaxCards];
    std::memcpy(sorted, cards, count);
    Logic::SortCardListCount(sorted, count);
    row.SetCardDate(sorted, count, type);
}

// Draws the hand from m_cbHandCards without changing its order, since only the copy is sorted.
// What lies at a given place on screen is therefore to be read from the row's own m_cbCardData, as
// onTouchEnded does, and not from m_cbHandCards.
template <class Game> void EqualBombTable<Game>::ShowOwnHand(bool byValue) {
    if (!MaySeeCards()) {
        m_HandCard.SetCardBack(m_cbHandCount);
        return;
    }
    if (m_cbHandCount == 0) {
        m_HandCard.SetCardDate(nullptr, 0, Row::kHand);
        return;
    }
    uint8_t cards[kMaxCards];
    std::memcpy(cards, m_cbHandCards, m_cbHandCount);
    if (byValue)
        Logic::SortCardListDescend(cards, m_cbHandCount);
    else
        Logic::SortCardListCount(cards, m_cbHandCount);
    m_HandCard.SetCardDate(cards, m_cbHandCount, Row::kHand);
    m_HandCard.StretchCards();
    m_HandCard.ShowEachSameCardCount();
}

// Fills m_Hints for the hint button and for the automatic pass in onTouchEnded. A free lead is
// searched with no cards to beat and with fixed rule flags; an answer uses the turn cards and the
// three rule bytes of the last play, which have to be stored before this is called.
template <class Game> void EqualBombTable<Game>::FillHints(bool freeLead) {
    ClearHints();
    if (freeLead)
        Logic::SearchOutCard(m_cbHandCards, m_cbHandCount, nullptr, 0, &m_Hints, true, true, false);
    else
        Logic::SearchOutCard(m_cbHandCards, m_cbHandCount, m_cbTurnCards, m_cbTurnCount, &m_Hints,
                             m_cbTwoRuleActive != 0, m_cbRuleSpare != 0, m_cbTwoRule != 0);
}

// Decides whether the raised cards may be played now. It asks in turn for the own move in a
// running game, for at least one raised card, for a valid type and, only when cards lie on the
// table, for a play that beats them. It sets the state of the play button and is asked once more
// before the cards are sent.
template <class Game> bool EqualBombTable<Game>::VerdictOutCard() {
    if (m_nCurrentChair < 0 || m_nCurrentChair != GetMeChairId() || m_nTableStatus != kStatusPlaying)
        return false;
    uint8_t raised[kMaxCards];
    const uint8_t count = m_HandCard.GetShotCard(raised);
    if (count == 0) return false;
    Logic::SortCardListDescend(raised, count);
    if (Logic::GetCardType(raised, count) == Logic::kTypeInvalid) return false;
    if (m_cbTurnCount == 0) return true;
    return Logic::CompareCard(m_cbTurnCards, raised, m_cbTurnCount, count, m_cbTwoRuleActive != 0,
                              m_cbRuleSpare != 0, m_cbTwoRule != 0);
}

// Searches from the last card back, so where cards overlap the later one wins. The area starts at
// the card's position and covers 0.8 of its size each way: a card of 100 by 140 answers to 80 by
// 112. A raised card is hit where it stands, because raising changes its position.
template <class Game> int EqualBombTable<Game>::HitCard(const gx::Vec2& local) {
    for (int i = m_HandCard.m_cbCardCount - 1; i >= 0; --i) {
        Card* card = m_HandCard.CardAt(i);
        if (!card) continue;
        const gx::Size& size = card->getContentSize();
        const gx::Rect rect(card->getPosition(), gx::Size(0.8f * size.width, 0.8f * size.height));
        if (rect.containsPoint(local)) return i;
    }
    return -1;
}

template <class Game> bool EqualBombTable<Game>::onTouchBegan(gx::Touch* touch, gx::Event*) {
    // During the deal the touch is accepted, but the move and end handlers return early, so the
    // cards still arriving cannot be selected.
    if (m_nPhase == kPhaseDeal) return true;
    if (IsLooker() || !touch || !m_pHandPanel) return false;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    const int hit = HitCard(local);
    if (hit >= 0) {
        // Only a touch that lands on a card sets the start of a slide. A touch beside the cards
        // lowers the whole hand and leaves the start at (0, 0).
        m_HandCard.CardAt(hit)->selecte(true);
        m_ptSlideStart = local;
    } else {
        m_HandCard.UnShotAllCard();
    }
    return true;
}

template <class Game> void EqualBombTable<Game>::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (m_nPhase == kPhaseDeal || !touch || !m_pHandPanel) return;
    // (0, 0) stands for no slide. The end and the cancelling of a touch both put the start back to
    // it.
    if (m_ptSlideStart.x == 0.f && m_ptSlideStart.y == 0.f) return;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    for (int i = m_HandCard.m_cbCardCount - 1; i >= 0; --i) {
        Card* card = m_HandCard.CardAt(i);
        if (!card) continue;
        const gx::Size& size = card->getContentSize();
        const bool last = i == m_HandCard.m_cbCardCount - 1;
        // Each card but the last counts only with the strip its neighbour leaves open. With a
        // spacing of 30, a slide from x 10 to x 70 crosses the strips starting at 0, 30 and 60 and
        // selects three cards. The selection is set anew for every card on each move, so sliding
        // back releases those no longer crossed.
        const gx::Rect rect(card->getPosition(),
                            last ? size : gx::Size(m_HandCard.m_fCardSpace, 0.8f * size.height));
        card->selecte(line_rect_intersection(m_ptSlideStart, local, rect));
    }
}

// Ends a tap or slide in three steps: it collects the selected cards, tries to complete a
// selection of a single face to a whole group that fits the turn, and otherwise raises or lowers
// just the cards selected. After that it either passes or sets the play button.
template <class Game> void EqualBombTable<Game>::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (m_nPhase == kPhaseDeal || !touch || !m_pHandPanel) return;
    m_ptSlideStart = gx::Vec2();
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    const int hit = HitCard(local);
    if (hit >= 0) m_HandCard.CardAt(hit)->selecte(true);
    std::vector<int> selected;
    for (int i = m_HandCard.m_cbCardCount - 1; i >= 0; --i)
        if (Card* card = m_HandCard.CardAt(i); card && card->m_bSelect) selected.push_back(i);
    if (!selected.empty()) PlaySound(Path("Common/clickCard.mp3"));

    bool picked = false;
    // The completion applies only on the own turn and while no card is raised, so it does not
    // interfere with a play the player is putting together card by card.
    if (!selected.empty() && !m_HandCard.AnyShot() && m_nCurrentChair >= 0 &&
        m_nCurrentChair == GetMeChairId()) {
        // The low four bits hold the face, so 0x13 and 0x23 count as the same one.
        const uint8_t face = m_HandCard.m_cbCardData[selected[0]] & 0x0F;
        bool oneFace = true;
        for (int i : selected)
            oneFace = oneFace && (m_HandCard.m_cbCardData[i] & 0x0F) == face;
        if (oneFace) {
            const uint8_t same = m_HandCard.GetSameCount(face);
            const uint8_t chosenValue = Logic::GetCardLogicValue(m_HandCard.m_cbCardData[selected[0]]);
            // With nothing to beat, one touched card raises all cards of its face.
            if (m_cbTurnCount == 0) {
                m_HandCard.UnSelecteAllCard();
                m_HandCard.ShotSameCards(face, same);
                picked = true;
            } else {
                const uint8_t turnType = Logic::GetCardType(m_cbTurnCards, m_cbTurnCount);
                const uint8_t turnValue = Logic::GetCardLogicValue(m_cbTurnCards[0]);
                // Normally the chosen value has to be higher than the one on the table. With both
                // m_cbTwoRule and m_cbTwoRuleActive set, the chosen value plays no part and the
                // test is whether the card to beat has face 2.
                const bool beats = m_cbTwoRule ? (m_cbTwoRuleActive ? (m_cbTurnCards[0] & 0x0F) == 2
                                                                    : turnValue < chosenValue)
                                               : turnValue < chosenValue;
                if (turnType >= Logic::kTypeSingle && turnType <= Logic::kTypeTriple) {
                    // The types from single to triple also serve as the number of cards to raise.
                    // Against a type of value 2, a face held three times fits and two of its cards
                    // go up. A face held only once is left to the plain raising below.
                    const bool fits = same >= turnType && same <= 3 && same >= 2;
                    // Four or more of a face are selected as a whole and not raised yet. As picked
                    // stays false, the loop below raises them all together.
                    if (same >= 4) {
                        m_HandCard.UnSelecteAllCard();
                        m_HandCard.SelectSameCards(face);
                    } else if (fits && beats) {
                        m_HandCard.UnSelecteAllCard();
                        m_HandCard.ShotSameCards(face, turnType);
                        picked = true;
                    }
                } else if (same >= 4 && (turnType == Logic::kTypeInvalid || m_cbTurnCount < same ||
                                         (beats && m_cbTurnCount == same))) {
                    // A group of four or more answers a larger play when it has more cards, or as
                    // many and a better value. Five of a face are taken against a play of four on
                    // number alone, while four need to beat it.
                    m_HandCard.UnSelecteAllCard();
                    m_HandCard.SelectSameCards(face);
                }
            }
        }
    }
    if (!picked) {
        // Every selected card changes its state: a raised one goes down, a lowered one goes up.
        for (int i = 0; i < m_HandCard.m_cbCardCount; ++i)
            if (Card* card = m_HandCard.CardAt(i); card && card->m_bSelect) card->shot(!card->m_bShoot, true);
    }
    m_HandCard.UnSelecteAllCard();

    if (m_nPhase == kPhasePlay) {
        // SendPass and OnOutBtnClick both set the current chair to -1, so a touch made while the
        // server's answer is awaited cannot pass a second time.
        const bool myTurn = m_nCurrentChair >= 0 && m_nCurrentChair == GetMeChairId();
        // Only a play to beat is passed on; an own lead always has something to play.
        if (myTurn && m_Hints.resultCount == 0 && m_cbTurnCount > 0) {
            SendPass();
        } else {
            SetEnabled(Seek("btn_out"), VerdictOutCard());
        }
    }
}

// A slide taken back raises nothing and leaves no marks for the next touch.
template <class Game> void EqualBombTable<Game>::onTouchCancelled(gx::Touch*, gx::Event*) {
    m_ptSlideStart = gx::Vec2();
    m_HandCard.UnSelecteAllCard();
}

// Gives up the turn at once without waiting for the server. With the current chair at -1 the
// verdict refuses any play until a message names the next chair.
template <class Game> void EqualBombTable<Game>::SendPass() {
    if (m_pFrame) m_pFrame->SendData(kMainGame, Game::kSubPass, nullptr, 0);
    m_nCurrentChair = -1;
    ClearHints();
    m_HandCard.UnShotAllCard();
}

// ---------------------------------------------------------------------------------------------------
// Buttons

// A looker plays, passes, asks for hints and gets ready for nobody, whatever button he reaches.
template <class Game> void EqualBombTable<Game>::OnReadyBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    if (m_pFrame) m_pFrame->SendReady();
}

// The head button plays no click.
template <class Game> void EqualBombTable<Game>::OnButtonInvite(int view) { InviteOrShow(view, false); }

template <class Game> void EqualBombTable<Game>::OnOutBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    uint8_t raised[kMaxCards];
    const uint8_t count = m_HandCard.GetShotCard(raised);
    if (count == 0) return;
    Logic::SortCardListDescend(raised, count);
    // The button shows the verdict of the last time it was worked out, so the raised cards are
    // judged again before they go out.
    if (!VerdictOutCard()) return;
    // The message is the count followed by the cards. Three cards make 4 bytes, or 5 with
    // kOutTrailingZero, where the extra byte is a 0 from the initialiser; the buffer has two
    // places beyond kMaxCards for these.
    uint8_t message[kMaxCards + 2] = {};
    message[0] = count;
    std::memcpy(message + 1, raised, count);
    const uint16_t size = static_cast<uint16_t>(count + (Game::kOutTrailingZero ? 2 : 1));
    if (m_pFrame) m_pFrame->SendData(kMainGame, Game::kSubOut, message, size);
    // The hand itself is not touched here. OnSubOutCard takes the cards off when the server
    // reports the play.
    m_nCurrentChair = -1;
    m_nHintIndex = 0;
    m_Hints.resultCount = 0;
}

template <class Game> void EqualBombTable<Game>::OnPassBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    // A player who leads may not pass, even if the button is reached.
    if (m_cbTurnCount == 0 && m_nCurrentChair >= 0 && m_nCurrentChair == GetMeChairId()) return;
    SendPass();
}

template <class Game> void EqualBombTable<Game>::OnHintBtnClick() {
    if (IsLooker()) return;
    PlaySound(BaseLayer::kButtonSound);
    const int count = static_cast<int>(m_Hints.resultCount);
    if (count > 0) {
        // Each click raises the next suggestion and starts over after the last: three results give
        // 0, 1, 2 and then 0 again. With no result the click passes, but only if there is a play
        // to pass on.
        const int index = m_nHintIndex % count;
        m_HandCard.SetShootCard(m_Hints.resultCards[index], m_Hints.cardCount[index], true);
        m_nHintIndex = (index + 1) % count;
        SetEnabled(Seek("btn_out"), VerdictOutCard());
    } else if (m_cbTurnCount > 0) {
        SendPass();
    }
}

template <class Game> void EqualBombTable<Game>::OnSortBtnClick(int tag) {
    if (Game::kSortClicks) PlaySound(BaseLayer::kButtonSound);
    if (tag == kTagSortCount) {
        if (m_nSortMode == kSortCount) return;
        // A sort by count is redrawn from three cards up and a sort by value from two. A shorter
        // hand keeps its row, yet the mode still changes and holds for the next time the hand is
        // laid out.
        if (m_cbHandCount > 2) {
            ShowOwnHand(false);
            // The row has just been laid anew, so playing waits until cards are raised and judged
            // again.
            SetEnabled(Seek("btn_out"), false);
        }
        m_nSortMode = kSortCount;
    } else if (tag == kTagSortValue) {
        if (m_nSortMode == kSortValue) return;
        if (m_cbHandCount > 1) {
            ShowOwnHand(true);
            SetEnabled(Seek("btn_out"), false);
        }
        m_nSortMode = kSortValue;
    } else {
        return;
    }
    ChangeSortCardBtn();
}

template <class Game> void EqualBombTable<Game>::ChangeSortCardBtn() {
    // The button on show is the one for the order not in use.
    Show(Seek("btn_sortvalue"), m_nSortMode == kSortCount);
    Show(Seek("btn_sortcount"), m_nSortMode == kSortValue);
}

template <class Game> void EqualBombTable<Game>::OnCancelTrustee() {
    if (IsLooker()) return;
    uint8_t cancel = 0;
    // Only the request goes out; the panel is hidden when the server's trustee message arrives.
    if (m_pFrame) m_pFrame->SendData(kMainGame, Game::kSubTrustee, &cancel, 1);
}

// ---------------------------------------------------------------------------------------------------
// Boards and animations

template <class Game> void EqualBombTable<Game>::SetDrawCards(int count) {
    gx::Node* board = Seek("board_draw");
    // Fewer than two cards would make the division below one by zero.
    if (!board || count < 2) return;
    const float step = (board->getContentSize().width - 71.f) / (count - 1);
    // Tags run against the direction of x. With 11 cards and a board 571 wide the step is 50, tag
    // 10 lies at x 0 and tag 0 at x 500. Tag 0 is added last and so lies uppermost.
    for (int tag = count - 1; tag >= 0; --tag) {
        Card* card = Card::CreateCard(0, false);
        if (!card) continue;
        card->setScale(0.5f);
        card->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        card->setTag(tag);
        card->setPosition(gx::Vec2((count - 1 - tag) * step, 0.f));
        board->addChild(card);
    }
}

template <class Game> void EqualBombTable<Game>::RemoveDrawCards(int count) {
    if (gx::Node* board = Seek("board_draw"))
        for (int tag = count - 1; tag >= 0; --tag)
            board->removeChildByTag(tag);
}

template <class Game> void EqualBombTable<Game>::SetDispatchCards(uint8_t card, int place, int count) {
    gx::Node* board = Seek("board_dispatch");
    if (!board) return;
    // The pile is split evenly into kPileRows rows. With 54 cards to a row, tag 60 is in row 1 as
    // its seventh card, counted from the right.
    const int perRow = count / Game::kPileRows;
    if (perRow < 2) return;
    const float step = (board->getContentSize().width - 71.f) / (perRow - 1);
    for (int tag = 0; tag < count; ++tag) {
        Card* sprite = Card::CreateCard(tag == place ? card : 0, false);
        if (!sprite) continue;
        const int row = tag / perRow;
        const int inRow = tag % perRow;
        float x = (perRow - 1 - inRow) * step;
        // Cards that leave the pile before the face-up one are pushed 15 further to the right,
        // which opens a gap beside it so that it can be seen lying in the pile.
        if (tag < place) x += 15.f;
        const float y = sprite->getContentSize().height * Game::kPileRowHeight * row;
        sprite->setScale(0.5f);
        sprite->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        // The tag is the card's place in the deal, by which the steps of OnSubDispatchCard find
        // it.
        sprite->setTag(tag);
        sprite->setPosition(gx::Vec2(x, y));
        board->addChild(sprite);
    }
}

template <class Game> void EqualBombTable<Game>::RemoveDispatchCards(int count) {
    if (gx::Node* board = Seek("board_dispatch"))
        for (int tag = count - 1; tag >= 0; --tag)
            board->removeChildByTag(tag);
}

template <class Game> void EqualBombTable<Game>::PlayBombAni(int view, int count) {
    if (view < 0 || view >= kChairs) return;
    gx::Node* panel = m_OutCard[view].m_pCardLayout;
    if (!panel) return;
    const gx::Size& size = panel->getContentSize();
    // A bomb of fewer than kLineBombFrom cards gets one effect. From that number on it gets a
    // picture sequence of its own for the count, drawn above a second effect with stars.
    const bool line = count >= Game::kLineBombFrom;
    auto play = [&](const char* plist, const std::string& prefix, float frameTime, gx::Vec2 anchor,
                    gx::Vec2 at, int z, float hold) {
        // Only the number of frames is taken from the plist; the pictures are separate files
        // numbered from 1. The number is kept between 0 and 200, so an odd value in the file
        // cannot start an endless run of loads.
        const gx::ValueMap info = gx::getValueMapFromFile(Path(plist));
        const auto frames = info.find("Frames");
        const int n = frames != info.end() ? std::clamp(frames->second.asInt(), 0, 200) : 0;
        gx::Animation* animation = gx::Animation::create();
        for (int i = 1; i <= n; ++i)
            animation->addSpriteFrameWithFile(prefix + std::to_string(i) + ".png");
        animation->setDelayPerUnit(frameTime);
        animation->setRestoreOriginalFrame(true);
        // Without frames an empty sprite goes through the same steps and removes itself. With 5
        // frames of 0.2 s and a hold of 0.8 s, the sprite is gone after 0.5 + 1 + 0.8 = 2.3 s.
        gx::Sprite* sprite = n > 0 ? gx::Sprite::create(prefix + "1.png") : gx::Sprite::create();
        if (!sprite) return;
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        sprite->setVisible(false);
        panel->addChild(sprite, z);
        std::vector<gx::FiniteTimeAction*> steps = {gx::DelayTime::create(0.5f), gx::Show::create()};
        if (n > 0) steps.push_back(gx::Animate::create(animation));
        if (hold > 0.f) steps.push_back(gx::DelayTime::create(hold));
        steps.push_back(gx::RemoveSelf::create());
        sprite->runAction(gx::Sequence::create(steps));
    };
    float side = 0.5f;
    // An anchor of 1 puts the whole picture to the left of the row's middle and 0 puts it to the
    // right. The line pictures use 0.8 and 0.2 and so reach a little past the middle.
    if (Game::kBombSideAnchors && view == 1) side = line ? 0.8f : 1.f;
    if (Game::kBombSideAnchors && view == kChairs - 1) side = line ? 0.2f : 0.f;
    if (!line) {
        play("bomb.plist", Path(""), 0.1f, gx::Vec2(side, 0.2f), gx::Vec2(size.width * 0.5f, 0.f), 2, 0.f);
        return;
    }
    play("bombLine.plist", Path(Format("bomb%d_", count)), 0.2f, gx::Vec2(side, 0.2f),
         gx::Vec2(size.width * 0.5f, 0.f), 2, 0.8f);
    play("bombStar.plist", Path("bomb_star"), 0.1f, gx::Vec2(side, 0.2f),
         gx::Vec2(size.width * 0.5f, size.height / 3), 1, 0.f);
}

// Every seat that has the text flashes, the bonus in full: the server's figure is 64 bits wide.
template <class Game> void EqualBombTable<Game>::PlayBombBonusAni(int view, int64_t bonus) {
    FlashBombBonus(view, bonus, {.factor = Game::kBonusFactor, .everySeat = true});
}

} // namespace climbing
