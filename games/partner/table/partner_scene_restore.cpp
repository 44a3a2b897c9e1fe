// Entering a running table or coming back to it: the scene snapshot rebuilds the table, and the short
// reconnection summary refreshes each seat's points and totals.
#include <cstdio>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

namespace {

using node_steps::Format;

// Joins two little-endian words, the low one at p and the high one at p + 4. The high word is
// widened before the shift because shifting a 32-bit value by 32 is undefined; words 5 and 1 give
// 4294967301.
int64_t Le64(const uint8_t* p) {
    return static_cast<int64_t>(static_cast<uint64_t>(msg::Le32(p)) | static_cast<uint64_t>(msg::Le32(p + 4))
                                                                          << 32);
}

} // namespace

bool PartnerTableScene::OnSocketSubGameScene(uint8_t status, bool, void* data, uint16_t size) {
    m_bGameStatus = status;
    const auto* p = static_cast<const uint8_t*>(data);
    if (status == 0) {
        if (!p) return m_Settings.absentSnapshotTaken;
        return RestoreFree(p, size);
    }
    return RestoreGame(status, p, size);
}

// Picks one of three ways by status. With a first status of 20 and a last of 22, status 10 clears
// the table and hides the ready button, 23 clears the table, and 21 goes on to RestorePlay.
bool PartnerTableScene::RestoreGame(uint8_t status, const uint8_t* p, uint16_t size) {
    // A status before the first playing record has no record to read: only the ready button goes.
    if (status < m_Settings.firstSnapshotStatus) {
        LayTableAnew();
        Show(Seek("Ready_button"), false);
        return true;
    }
    // The statuses beyond the game's are kept without rebuilding anything but a table laid anew.
    if (status > m_Settings.lastSnapshotStatus || !m_Settings.playSnapshot) {
        LayTableAnew();
        return true;
    }
    if (!p) return m_Settings.absentSnapshotTaken;
    return RestorePlay(p, size);
}

// The single size test has to cover all the offsets read below, and it stands before LayTableAnew
// so that a short record changes nothing.
bool PartnerTableScene::RestoreFree(const uint8_t* p, uint16_t size) {
    const FreeSnapshot& L = m_Settings.freeSnapshot;
    if (size < L.size) return false;
    // After a drop the round may have ended: nothing of it stays on the free table.
    LayTableAnew();
    const uint8_t seconds = p[L.seconds];
    m_bEndClockSeconds = seconds;
    m_lCellScore = static_cast<int32_t>(msg::Le32(p));
    // A negative offset means that the record has no such field, and the current value stays.
    if (L.outCardTime >= 0) m_nOutCardTime = msg::Le32(p + L.outCardTime);
    const tagUserInfo* me = Global().GetMyUserInfo();
    // A player who has not got ready is given the button and the clock. If that clock runs out
    // while the status is still no higher than US_SIT, OnClock calls OnBtnCmdExit.
    if (me && me->cbUserStatus != US_READY && !IsPangGuan()) {
        Show(Seek("Ready_button"), true);
        SetGameClock(me->wChairID, CLOCK_READY, seconds);
    }
    if (IsFriendRoom())
        for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
            const uint16_t view = ViewOf(chair);
            if (view == kNoChair) break;
            gx::Node* coin = SeatPart(view, "Text_Coin");
            // An empty seat shows no running total.
            SetText(coin, Global().GetTableUser(chair)
                              ? TransformToWan(static_cast<int32_t>(msg::Le32(p + L.totals + 4 * chair)))
                              : std::string());
            Show(coin, true);
        }
    return true;
}

// Checks first, then changes. A false from the checks leaves the table untouched; after
// LayTableAnew the early exits answer true and leave the later steps undone. The last word belongs
// to RestorePlaySides.
bool PartnerTableScene::RestorePlay(const uint8_t* p, uint16_t size) {
    const PlaySnapshot& L = *m_Settings.playSnapshot;
    // A seat's cards take a block of this many bytes, so with 33 the hand of seat 2 starts 66
    // bytes after L.hands.
    const size_t kBlock = L.block;
    if (size < L.size) return false;
    const int seats = m_Settings.seats;
    const uint8_t bottomCount = m_Settings.bottomCount;
    // Seats, counts and card bytes from the server are checked before anything changes.
    const uint8_t banker = p[L.banker], partner = p[L.partner], current = p[L.current];
    const uint8_t lastWinner = p[L.lastWinner], leadCount = p[L.leadCount];
    auto seatOrNone = [&](uint8_t s) { return s == kNoChairByte || s < seats; };
    if (!seatOrNone(banker) || !seatOrNone(partner) || !seatOrNone(current) || !seatOrNone(lastWinner))
        return false;
    // During the deal and the trump call the trump byte is still 255: no trump yet, not a bad card.
    const uint8_t trump = p[L.trump];
    // The count is compared with the block first, so the card check cannot run past the block of
    // the lead cards.
    if (leadCount > kBlock || !msg::AllCardsOrHidden(p + L.lead, leadCount) ||
        (trump != kNoChairByte && !msg::IsCardOrHidden(trump)))
        return false;
    for (int c = 0; c < seats; ++c) {
        const uint8_t scores = p[L.scores + kBlock * c], hand = p[L.handCount + c],
                      table = p[L.tableCount + c], last = p[L.lastCount + c];
        // A score block holds its count in byte 0, which leaves kBlock - 1 bytes for cards: with a
        // block of 33, at most 32 can pass.
        if (scores > m_Settings.scoreSlots || scores > kBlock - 1 || hand > kBlock || table > kBlock ||
            last > kBlock)
            return false;
        if (!msg::AllCardsOrHidden(p + L.scores + 1 + kBlock * c, scores) ||
            !msg::AllCardsOrHidden(p + L.hands + kBlock * c, hand) ||
            !msg::AllCardsOrHidden(p + L.table + kBlock * c, table) ||
            !msg::AllCardsOrHidden(p + L.last + kBlock * c, last))
            return false;
    }
    if (!msg::AllCardsOrHidden(p + L.bottom, bottomCount)) return false;

    // The frame keeps the scene across a lost link: whatever the table showed or ran before goes.
    LayTableAnew();
    const tagUserInfo* me = Global().GetMyUserInfo();
    const bool lookon = IsPangGuan();
    if (IsFriendRoom() && me) {
        const uint16_t view = ViewOf(me->wChairID);
        if (view == kNoChair || me->wChairID >= seats) return true;
        gx::Node* coin = SeatPart(view, "Text_Coin");
        SetText(coin, TransformToWan(Le64(p + L.totals + 8 * me->wChairID)));
        Show(coin, true);
    }
    Show(Seek("Image_BanBk"), true);
    Show(Seek("Ready_button"), false);
    m_bBankerChair = banker;
    m_bMasterCard = trump;
    // The game logic has to know the trump before the winner is worked out and the hand is sorted
    // below.
    m_GameLogic.SetMasterCard(m_bMasterCard);
    m_bPartnerChair = partner;
    m_bLeadCount = leadCount;
    m_bLeadCards = {};
    std::copy(p + L.lead, p + L.lead + leadCount, m_bLeadCards.begin());
    m_bCurrentChair = current;
    m_lCellScore = static_cast<int32_t>(msg::Le32(p + L.cell));
    RestorePlayValues(p);

    int onTable = 0;
    for (uint16_t c = 0; c < seats; ++c) {
        m_bScoreCount[c] = p[L.scores + kBlock * c];
        m_bLastTrickCount[c] = p[L.lastCount + c];
        m_bLastTrickCards[c] = {};
        std::copy(p + L.last + kBlock * c, p + L.last + kBlock * c + m_bLastTrickCount[c],
                  m_bLastTrickCards[c].begin());
        m_bTrickCount[c] = p[L.tableCount + c];
        m_bTrickCards[c] = {};
        std::copy(p + L.table + kBlock * c, p + L.table + kBlock * c + m_bTrickCount[c],
                  m_bTrickCards[c].begin());
        const uint16_t view = ViewOf(c);
        if (view == kNoChair) return true;
        m_PlayedCardContrl[view].SetZhuCard(RowZhuCard());
        m_PlayedCardContrl[view].SetCardDate(m_bTrickCards[c].data(), m_bTrickCount[c]);
        Show(m_PlayedCardContrl[view].GetPanel(), true);
        // Adds 1 for a seat with cards in front of it, so onTable counts seats and not cards.
        onTable += m_bTrickCount[c] > 0;
    }
    // One seat's cards need no comparison, so a winner is sought from two seats on, and just where
    // the record has a field for the first seat.
    if (onTable >= 2 && L.firstSeat >= 0) {
        const uint32_t first = msg::Le32(p + L.firstSeat);
        if (first == 0xFFFF || first >= static_cast<uint32_t>(seats)) return true;
        // The cards go in as one flat table with a stride of kMaxCards, so those of seat 2 begin
        // at index 2 * kMaxCards.
        const uint8_t winner = m_GameLogic.GetWinner(&m_bTrickCards[0][0], kMaxCards, m_bTrickCount.data(),
                                                     static_cast<uint8_t>(first));
        const uint16_t winnerView = ViewOf(winner);
        const bool complete = onTable == seats;
        // With four seats and three of them played, complete is false and the winning row is
        // flagged. With all four played, the settings choose between hiding the rows and flagging
        // them.
        if (complete && m_Settings.restoreClearsCompleteTrick) {
            for (uint16_t v = 0; v < seats; ++v)
                Show(m_PlayedCardContrl[v].GetPanel(), false);
        } else if (winnerView != kNoChair) {
            for (uint16_t c = 0; c < seats; ++c) {
                if (m_bTrickCards[c][0] == 0) continue;
                const uint16_t v = ViewOf(c);
                // Sorting a copy keeps m_bTrickCards in the order of the record.
                std::array<uint8_t, kMaxCards> sorted = m_bTrickCards[c];
                m_GameLogic.SortCard(sorted.data(), m_bTrickCount[c]);
                m_PlayedCardContrl[v].SetCardDate(sorted.data(), m_bTrickCount[c]);
                m_PlayedCardContrl[v].SetMaxFlag(v == winnerView);
            }
        }
    }
    if (lastWinner != kNoChairByte) {
        m_wLastWinnerView = ViewOf(lastWinner);
        if (m_wLastWinnerView == kNoChair && m_Settings.lastWinnerOffScreenEndsRestore) return true;
        if (m_wLastWinnerView != kNoChair && (!lookon || m_Settings.lookerSeesLastTrick))
            Show(Seek("Button_LastCard"), true);
    }
    // Relies on m_bScoreCount, filled in the seat loop above. False means that a seat has no view,
    // and the restore stops before the hand.
    if (!RestoreScoreCards(p + L.scores, kBlock)) return true;
    m_bHandCards = {};
    m_bHandCount = 0;
    if (me && me->wChairID < seats) {
        m_bHandCount = p[L.handCount + me->wChairID];
        std::copy(p + L.hands + kBlock * me->wChairID, p + L.hands + kBlock * me->wChairID + m_bHandCount,
                  m_bHandCards.begin());
        m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
    }
    ShowOwnHand(m_bHandCards.data(), m_bHandCount);
    Show(Seek("Panel_CardInfo"), true);
    SetRowsZhuCard(RowZhuCard());
    // Comes after SetRowsZhuCard so that it has the last word: a viewer who may not see the cards
    // gets a hand row with no trump set.
    if (!SeesCards()) m_HandCardContrl.SetZhuCard(PartnerCardContrl::kNoZhu);

    RestoredPlay restored;
    // The pointer borrows the received bytes, so it must not be kept beyond this call.
    restored.record = p;
    restored.seconds = msg::Le16(p + L.seconds);
    restored.ownBanker = me && me->wChairID == banker;
    // Look-on is ruled out here but not in ownBanker, which is why RestoreBuryPhase tests lookon
    // itself.
    restored.ownTurn = me && current == me->wChairID && !lookon;
    restored.lookon = lookon;
    return RestorePlaySides(restored);
}

// Copies without a check of its own: playSnapshot must be set, and the record must have passed the
// tests in RestorePlay.
void PartnerTableScene::RestoreBottom(const uint8_t* p) {
    const int at = m_Settings.playSnapshot->bottom;
    std::copy(p + at, p + at + m_Settings.bottomCount, m_bBackCards.begin());
}

// Puts the mark on all four colour buttons, then takes it off where the own hand holds the called
// rank, so m_bHandCards must be filled before. The low four bits are the rank and the high four
// the colour: with callRank 2, card 0x32 clears the mark of button 3.
void PartnerTableScene::RestoreCallMarks(uint8_t callRank) {
    for (uint8_t c = 0; c < 4; ++c)
        Show(Seek(ColourButton(c), "Image_no"), true);
    for (uint8_t i = 0; i < m_bHandCount; ++i) {
        const uint8_t card = m_bHandCards[i];
        // Bytes from 0x40 up have no colour button, though their low bits may equal the rank.
        if ((card & 0x0F) == callRank && card < 0x40) Show(Seek(ColourButton(card >> 4), "Image_no"), false);
    }
}

// The clock runs on the banker's seat for all viewers, but the burying panel opens just for the
// banker in person; a looker in that seat gets the message pictures like the others.
void PartnerTableScene::RestoreBuryPhase(const RestoredPlay& r) {
    if (m_bBankerChair != kNoChairByte) SetGameClock(m_bBankerChair, CLOCK_KOU_DI, r.seconds);
    if (r.ownBanker && !r.lookon) {
        Show(Seek("Panel_KouDiCard"), true);
        Show(Seek("Button_Di"), true);
        Show(Seek("Button_TouXiang"), m_Settings.bankerMaySurrender);
    } else {
        Show(Seek("Image_MsgBk"), true);
        Show(Seek("Image_Msg1"), true);
        Show(Seek("Image_Msg2"), false);
    }
}

// Byte 0 of a seat's block is its count, so the cards start one byte later: with a stride of 33,
// those of seat 2 begin at byte 67. The number to copy comes from m_bScoreCount, which must be set
// already.
bool PartnerTableScene::RestoreScoreCards(const uint8_t* block, int stride) {
    for (uint16_t c = 0; c < m_Settings.seats; ++c) {
        m_bScoreCards[c] = {};
        const uint8_t* from = block + 1 + stride * c;
        std::copy(from, from + m_bScoreCount[c], m_bScoreCards[c].begin());
        const uint16_t view = ViewOf(c);
        if (view == kNoChair) return false;
        SetText(SeatPart(view, "Score_Num"), std::to_string(SeatPoints(c)));
        Show(SeatPart(view, "Score_Num"), true);
        Show(SeatPart(view, "Button_Score"), true);
    }
    return true;
}

// The out-card button appears disabled because no card has been chosen yet; onTouchEnded enables
// it once VerdictOutCard accepts the raised cards.
void PartnerTableScene::RestoreTurn(const RestoredPlay& r) {
    if (m_bCurrentChair != kNoChairByte) SetGameClock(m_bCurrentChair, CLOCK_OUT_CARD, r.seconds);
    if (r.ownTurn) {
        gx::Node* out = Seek("OutCard_button");
        Show(out, true);
        if (auto* w = dynamic_cast<gx::ui::Widget*>(out)) w->setEnabled(false);
    }
}

// Adds up the points by side, then writes the sides and after them the seats. A null record counts
// as nothing to do, while a short one is refused before anything changes.
bool PartnerTableScene::OnSubUserInAgain(const void* data, uint16_t size) {
    if (!data) return true;
    const SummaryLayout& L = m_Settings.summary;
    if (size < L.size) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const int seats = m_Settings.seats;
    // Narrow records carry unsigned two-byte values and the others signed four-byte ones, so a
    // negative total needs the wide form. The value of seat 3 lies 6 or 12 bytes after the start
    // of its field.
    auto field = [&](int at, int c) -> int64_t {
        if (L.narrow) return msg::Le16(p + at + 2 * c);
        return static_cast<int32_t>(msg::Le32(p + at + 4 * c));
    };
    int64_t bank = 0, opp = 0; // sums of 32-bit server values
    int z = 0, x = 0;
    for (uint16_t c = 0; c < seats; ++c) {
        (InBankerSide(c) ? bank : opp) += field(L.points, c);
        if (L.marks >= 0) {
            const int64_t mark = field(L.marks, c);
            // Counts whole tens: a mark of 25 adds 2 to its side, and a mark of 9 adds nothing.
            if (mark >= 10) (InBankerSide(c) ? z : x) += static_cast<int>(mark / 10);
        }
    }
    ShowSummarySides(bank, opp);
    // With z = 2, pictures 0 and 1 appear and picture 2 goes. Any count above three shows the same
    // three pictures.
    if (L.marks >= 0)
        for (int i = 0; i < 3; ++i) {
            Show(Seek(Format("Image_Z_DodeDa_%d", i).c_str()), i < z);
            Show(Seek(Format("Image_X_DodeDa_%d", i).c_str()), i < x);
        }
    for (uint16_t c = 0; c < seats; ++c) {
        const uint16_t view = ViewOf(c);
        if (view == kNoChair) break;
        const tagUserInfo* user = Global().GetTableUser(c);
        if (!user) return false;
        gx::Node* coin = SeatPart(view, "Text_Coin");
        // A friend room keeps running totals of its own, so the record's value takes the place of
        // the user's score there.
        SetText(coin, TransformToWan(IsFriendRoom() ? field(L.totals, c) : user->lScore));
        Show(coin, true);
        SetText(SeatPart(view, "Score_Num"), std::to_string(field(L.points, c)));
        Show(SeatPart(view, "Score_Num"), true);
        if (!m_Settings.summaryKeepsScoreButtons) Show(SeatPart(view, "Button_Score"), true);
    }
    return true;
}

void PartnerTableScene::ShowSummarySides(int64_t banker, int64_t others) {
    if (m_Settings.hasSideDigits) ShowSideDigits(banker, others);
}

} // namespace partner
