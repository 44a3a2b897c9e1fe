// The own hand of the 510K table: touches and the raising aids, the checks that enable the buttons, the
// buttons themselves, the card areas, the pry board and the effects of plays.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/state/global_units.h"
#include "core/util/geometry.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/plist.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/riviviro_510k/yk510k_poker.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"

namespace {

using Logic = YK510KGameLogic;

// Both jokers carry 4 in the upper half of the byte, with lower halves 14 (0x4E) and 15 (0x4F).
// The aids below use those lower halves as joker face values.
bool IsJoker(uint8_t card) { return card == 0x4E || card == 0x4F; }

// The face value of a logic value 3 to 15 (aces and twos sit above the K).
uint8_t FaceOfLogic(uint8_t logic) { return logic == 14 ? 1 : logic == 15 ? 2 : logic; }

// The touch area of a card in the hand panel's coordinates, starting at the card's position. It
// covers 90 percent of the scaled size, so a card 100 wide at scale 1 answers over 90. Touch
// points must be converted to the panel's space before they are tested against it.
gx::Rect CardRect(const YK510KPoker* card) {
    const gx::Size& size = card->getContentSize();
    return gx::Rect(card->getPosition(),
                    gx::Size(size.width * card->getScaleX() * 0.9f, size.height * card->getScaleY() * 0.9f));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The hand

void YK510KScene::ShowHand(bool withCounts) {
    // The node is shown before the branch, so a row of backs becomes visible as well as a row of
    // faces.
    Show(Seek("HandCards"), true);
    // Without faces to show, the row is built from the count alone. The return also skips the
    // same-card counts, which would need known values.
    if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
        m_Hand.SetCardBack(m_cbHandCount);
        return;
    }
    m_Hand.SetCardDate(m_cbHandCards, m_cbHandCount, 0);
    if (withCounts) m_Hand.ShowEachSameCardCount();
}

// The descending sort runs first so that the sort by type starts from the same order whatever the
// row looked like before.
void YK510KScene::SortHandByType() {
    m_GameLogic.SortCardListDescend(m_cbHandCards, m_cbHandCount);
    m_GameLogic.SortCardListByCardType(m_cbHandCards, m_cbHandCount);
}

// Takes played cards out of the stored row and lowers its count; the drawn hand is untouched until
// it is shown again. If a known row doesn't contain the cards, the function leaves both row and
// count as they were.
void YK510KScene::RemoveFromHand(const uint8_t* cards, uint8_t count) {
    if (HoldsCards(m_cbHandCards, m_cbHandCount)) {
        if (!m_GameLogic.RemoveCardList(cards, count, m_cbHandCards, m_cbHandCount)) return;
        // This sort still spans the old count. The remaining cards have to end up in front,
        // because the places past the new count are zeroed below.
        m_GameLogic.SortCardListDescend(m_cbHandCards, m_cbHandCount);
    }
    // A row known by its count alone (zeros) goes down by the cards played.
    m_cbHandCount = m_cbHandCount >= count ? static_cast<uint8_t>(m_cbHandCount - count) : 0;
    // Keeps the rule that places past the count are zero, up to the full length of the array.
    std::fill(m_cbHandCards + m_cbHandCount, m_cbHandCards + k510::kMaxCards, uint8_t{0});
}

// Each button offers the order that is not in use: while the hand is sorted by value the button
// for sorting by type is shown, and the reverse.
void YK510KScene::UpdateSortButtons() {
    Show(Seek("btn_sorttype"), m_cbSortMode == kSortByValue);
    Show(Seek("btn_sortvalue"), m_cbSortMode == kSortByType);
}

// Resets the table by overwriting its bytes, which requires the type of m_Hints to stay plain
// data. The index goes back to 0 so that the next hint starts with the first result.
void YK510KScene::ClearHints() {
    std::memset(&m_Hints, 0, sizeof m_Hints);
    m_cbHintIndex = 0;
}

// Fills m_Hints for the hand as it stands. Against a turn it passes the cards on the table; for a
// lead it passes null and zero. AfterTouch and DoHint read an empty result as "nothing can be
// played", so this has to run before they are relied on in a turn.
void YK510KScene::SearchHints(bool againstTurn) {
    ClearHints();
    m_GameLogic.SearchOutCard(m_cbHandCards, m_cbHandCount, againstTurn ? m_cbTurnCards : nullptr,
                              againstTurn ? m_cbTurnCount : 0, m_PryRecord, &m_Hints);
}

// Copies the raised cards to out and returns their number. The callers here hand in a buffer of
// kMaxCards, enough for a whole hand. The sorted form is used where the cards are judged or sent
// as a combination.
uint8_t YK510KScene::RaisedCards(uint8_t* out, bool sorted) {
    const uint8_t n = m_Hand.GetShotCard(out);
    if (sorted) m_GameLogic.SortCardListDescend(out, n);
    return n;
}

// ---------------------------------------------------------------------------------------------------
// Touches

bool YK510KScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    // A new touch closes the pry board first, even for lookers and for touches that are then
    // refused. CMD_SHOW_PRYED opens it again.
    Show(Seek("board_pryedbombs"), false);
    m_bPryBoardShown = false;
    if (IsLooker() || !touch || !m_pHandPanel || !m_pHandPanel->isVisible()) return false;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    // Searched from the last card backwards, so where neighbouring areas overlap the card with the
    // higher index takes the touch.
    for (int i = m_Hand.Count() - 1; i >= 0; --i) {
        YK510KPoker* card = m_Hand.CardAt(i);
        if (card && CardRect(card).containsPoint(local)) {
            card->selecte(true);
            // The start point is kept in panel space, because onTouchMoved draws its line from
            // here to the current point in the same space.
            m_ptStart = local;
            m_bTouching = true;
            m_bHasStart = true;
            return true;
        }
    }
    // A touch off the cards is still a gesture: only its end may pass, so that the system can cancel it.
    m_bTouching = true;
    // Without a start point onTouchMoved does nothing, so a gesture begun off the cards can't
    // sweep over them. onTouchEnded still handles it and can select a card under the final point.
    m_bHasStart = false;
    // In these phases a touch beside the cards lowers the raised ones, and the buttons are checked
    // again at once because their state depends on what is raised.
    if (m_nPhase == k510::kPhasePry || m_nPhase == k510::kPhaseBankerPry ||
        m_nPhase == k510::kPhaseLightCard || m_nPhase == k510::kPhasePlay) {
        m_Hand.UnShotAllCard();
        UpdateTouchButtons();
    }
    return true;
}

// Selects the cards crossed by the straight line from the start to the current point. Every card
// is judged anew on each move, so dragging back deselects the ones the line no longer touches.
void YK510KScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (!m_bTouching || !m_bHasStart || !touch || !m_pHandPanel) return;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < m_Hand.Count(); ++i) {
        YK510KPoker* card = m_Hand.CardAt(i);
        if (!card) continue;
        gx::Rect rect = CardRect(card);
        // Cards before the last one are narrowed to the touch width of the row, so that the line
        // doesn't pick up a card through the neighbour lying over it. The last card keeps its full
        // area.
        if (i != m_Hand.Count() - 1) rect.size.width = m_Hand.TouchWidth();
        card->selecte(line_rect_intersection(m_ptStart, local, rect));
    }
}

// Turns the selection into raised cards: first it adds the card under the final point, then it
// offers the selection to RaiseAid, and if that declines it toggles the selected cards one by one.
// AfterTouch comes last, since the button checks read the raised cards.
void YK510KScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (!m_bTouching || !touch || !m_pHandPanel) return;
    m_bTouching = false;
    m_bHasStart = false;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    for (int i = m_Hand.Count() - 1; i >= 0; --i) {
        YK510KPoker* card = m_Hand.CardAt(i);
        if (card && CardRect(card).containsPoint(local)) {
            card->selecte(true);
            break;
        }
    }
    uint8_t selected[k510::kMaxCards] = {};
    uint8_t n = 0;
    // Collects the codes from the end of the row, so selected[0] is the selected card with the
    // highest index. RaiseAid takes its face value from that entry.
    for (int i = m_Hand.Count() - 1; i >= 0; --i)
        if (YK510KPoker* card = m_Hand.CardAt(i); card && card->m_bSelect) selected[n++] = m_Hand.Cards()[i];
    if (n > 0) PlaySound(std::string(kFolder) + "Common/clickCard.mp3");

    uint8_t raised[k510::kMaxCards];
    // The aid is tried only while no card is raised. Once the player has raised something, further
    // touches are plain corrections and toggle exactly what was selected.
    const bool aided = n > 0 && m_Hand.GetShotCard(raised) == 0 && RaiseAid(selected, n);
    if (!aided)
        for (int i = 0; i < m_Hand.Count(); ++i)
            if (YK510KPoker* card = m_Hand.CardAt(i); card && card->m_bSelect)
                card->shot(!card->m_bShoot, true);
    // The selection belongs to one gesture. Left in place, it would be collected again by the next
    // one.
    m_Hand.UnSelecteAllCard();
    AfterTouch();
}

// A cancelled gesture drops the selection but raises nothing, sends nothing and leaves the cards
// raised earlier as they are.
void YK510KScene::onTouchCancelled(gx::Touch*, gx::Event*) {
    m_bTouching = false;
    m_bHasStart = false;
    m_Hand.UnSelecteAllCard();
}

// Completes a touch to the set the phase calls for and returns true if it raised cards. On false
// the caller toggles the touched cards itself. It reads selected[0] straight away, so count must
// be at least 1.
bool YK510KScene::RaiseAid(const uint8_t* selected, uint8_t count) {
    const uint8_t face = selected[0] & 0x0F;
    const bool oneFace =
        std::all_of(selected, selected + count, [&](uint8_t c) { return (c & 0x0F) == face; });
    const bool allJokers = std::all_of(selected, selected + count, IsJoker);
    if (m_nPhase == k510::kPhasePry && IsMyChair(m_wCurrentPry)) {
        if (oneFace && !IsJoker(selected[0])) {
            const uint8_t v = Logic::GetCardLogicValue(selected[0]);
            // As a byte on purpose: a value that is no bomb of the hand never stops the aid.
            const uint8_t room = static_cast<uint8_t>(m_PryRecord.bombSize[v] - 4);
            // A bomb of n cards can be pried n - 4 times, and each pry shows one card more. With
            // six cards the room is 2: the first touch raises 5, after one pry it raises 6, and
            // after two pries the aid declines.
            if (m_PryRecord.priedCount[v] < room) {
                m_Hand.ShotSameCards(face, static_cast<uint8_t>(5 + m_PryRecord.priedCount[v]));
                return true;
            }
        } else if (allJokers) {
            const uint8_t kings = m_PryRecord.kingPriedCount;
            // Three jokers can be pried once, with all three raised. Four jokers give two steps:
            // three cards while nothing is pried, then four.
            if (m_PryRecord.kingLevel == 3 && kings == 0) {
                m_Hand.ShotKingCards(3);
                return true;
            }
            if (m_PryRecord.kingLevel == 4) {
                m_Hand.ShotKingCards(kings == 0 ? 3 : 4);
                return true;
            }
        }
        return false;
    }
    // For the banker's pry it doesn't matter which card was touched: the first touch raises
    // everything that may still be pried, and later touches then take cards back singly.
    if (m_nPhase == k510::kPhaseBankerPry && IsMyChair(m_wBanker)) {
        RaiseAllPryable();
        return true;
    }
    if (m_nPhase == k510::kPhasePlay && IsMyChair(m_wCurrentOut) && m_cbTurnCount > 0 && oneFace) {
        const uint8_t turnType = Logic::GetCardType(m_cbTurnCards, m_cbTurnCount);
        // No aid is given against a bomb of kings; the touched cards are simply toggled.
        if (turnType == Logic::kTypeThreeKings || turnType == Logic::kTypeFourKings) return false;
        const uint8_t have = m_Hand.GetSameCount(face);
        const uint8_t value = Logic::GetCardLogicValue(selected[0]);
        const uint8_t turnValue = Logic::GetCardLogicValue(m_cbTurnCards[0]);
        // Fewer than four of a face can only answer a single, pair or triple. The aid raises as
        // many as the table holds: against a pair of nines, touching one of three jacks raises
        // two. The face of the light card is left to the player, so that it isn't raised unasked.
        if (have < 4) {
            const bool lightFace = m_cbLightCard != 0 && (m_cbLightCard & 0x0F) == face;
            if (turnType >= Logic::kTypeSingle && turnType <= Logic::kTypeTriple && value > turnValue &&
                !lightFace && have >= m_cbTurnCount) {
                m_Hand.ShotSameCards(face, m_cbTurnCount);
                return true;
            }
            return false;
        }
        // Four or more of a face are raised whole against anything from a single up to a plus
        // 510K. Against a bomb they need more cards, or the same number with a higher value: five
        // nines are raised against five sevens, four aces are not.
        const bool raiseAll = (turnType >= Logic::kTypeSingle && turnType <= Logic::kTypePlus510K) ||
                              (turnType == Logic::kTypeBomb &&
                               (have > m_cbTurnCount || (have == m_cbTurnCount && value > turnValue)));
        if (raiseAll) {
            m_Hand.ShotSameCards(face);
            return true;
        }
    }
    return false;
}

void YK510KScene::UpdateTouchButtons() {
    if (m_nPhase == k510::kPhasePry || m_nPhase == k510::kPhaseBankerPry) UpdatePryButtons();
    // Relies on the order of the phase constants: the button is checked in the light card phase
    // and in those numbered below it, and left alone afterwards.
    if (m_nPhase <= k510::kPhaseLightCard) SetEnabled(Seek("btn_lightcard"), CheckLightCard());
    if (m_nPhase == k510::kPhasePlay && IsMyChair(m_wCurrentOut) && IsSeated())
        SetEnabled(Seek("btn_out"), CheckOutCard());
}

// Runs after each finished touch. On the player's own turn an empty hint table with cards on the
// table becomes a pass; otherwise only the buttons are refreshed.
void YK510KScene::AfterTouch() {
    if (m_nPhase == k510::kPhasePlay && IsMyChair(m_wCurrentOut) && IsSeated() && m_Hints.resultCount == 0 &&
        m_cbTurnCount > 0) {
        // Nothing in the hand beats the table: the tap passes.
        if (m_pFrame) m_pFrame->SendData(k510::kMainGame, k510::SUB_C_PASS_CARD, nullptr, 0);
        // The turn is given up locally as soon as the pass is sent, so another tap doesn't send a
        // second one while the server's answer is pending.
        m_wCurrentOut = kNoChair;
        ClearHints();
        m_Hand.UnShotAllCard();
        return;
    }
    UpdateTouchButtons();
}

// ---------------------------------------------------------------------------------------------------
// Checks

bool YK510KScene::CheckPryTurn() {
    if (m_cbGameStatus != k510::kStatusPlay || m_nPhase != k510::kPhasePry || !IsMyChair(m_wCurrentPry) ||
        !IsSeated())
        return false;
    uint8_t cards[k510::kMaxCards];
    const uint8_t n = RaisedCards(cards, true);
    return n > 0 && Logic::CheckPryOneBomb(cards, n, m_PryRecord);
}

// Unlike the single pry, the raised cards may hold several bombs here. They are checked together
// against the numbers already pried, and the case of no raised card is left to CheckPryableBombs.
bool YK510KScene::CheckBankerPry() {
    if (m_cbGameStatus != k510::kStatusPlay || m_nPhase != k510::kPhaseBankerPry || !IsMyChair(m_wBanker) ||
        !IsSeated())
        return false;
    uint8_t cards[k510::kMaxCards];
    const uint8_t n = RaisedCards(cards, true);
    return Logic::CheckPryableBombs(cards, n, m_PryRecord.priedCount, m_PryRecord.kingPriedCount);
}

// Exactly one card must be raised, and its value must not have been pried by another player. The
// two jokers share slot 16 of m_bPriedByOthers; other cards use their logic value.
bool YK510KScene::CheckLightCard() {
    uint8_t cards[k510::kMaxCards];
    if (RaisedCards(cards, false) != 1) return false;
    if (IsJoker(cards[0])) return !m_bPriedByOthers[16];
    const uint8_t v = Logic::GetCardLogicValue(cards[0]);
    return v < 16 && !m_bPriedByOthers[v];
}

// The tests build on each other: there must be cards, they must form a valid type, and they must
// respect the limits set by the pries. Only then are they compared with the table, and a leader
// needs no comparison.
bool YK510KScene::CheckOutCard() {
    if (m_cbGameStatus != k510::kStatusPlay || !IsMyChair(m_wCurrentOut) || !IsSeated()) return false;
    uint8_t cards[k510::kMaxCards];
    const uint8_t n = RaisedCards(cards, true);
    if (n == 0 || Logic::GetCardType(cards, n) == Logic::kTypeInvalid) return false;
    if (!Logic::CheckPryLimit(cards, n, m_PryRecord)) return false;
    if (m_cbTurnCount == 0) return true;
    return Logic::CompareCard(m_cbTurnCards, cards, m_cbTurnCount, n);
}

// ---------------------------------------------------------------------------------------------------
// Pry aids

void YK510KScene::CountByValue(uint8_t (&counts)[18]) const {
    std::memset(counts, 0, sizeof counts);
    Logic::FetchEachPryCount(m_Hand.Cards(), m_Hand.Count(), counts);
}

// Locks the cards that can't be part of a pry. DisableTouchCards wants the face value, hence the
// conversion: logic value 14 is passed as 1 for the ace, which keeps it apart from 14 and 15, the
// faces of the jokers.
void YK510KScene::DisableUnpryable() {
    uint8_t counts[18];
    CountByValue(counts);
    bool any = false;
    for (uint8_t v = 3; v <= 15; ++v) {
        if (counts[v] == 0) continue;
        // At least five cards are needed, and fewer pries than the count less 4. Six cards with
        // one pry stay open (1 < 2); with two pries they are locked.
        if (counts[v] < 5 || m_PryRecord.priedCount[v] >= counts[v] - 4)
            m_Hand.DisableTouchCards(FaceOfLogic(v));
        else
            any = true;
    }
    const int jokers = counts[16] + counts[17];
    const uint8_t kings = m_PryRecord.kingPriedCount;
    // The jokers follow the same steps: three allow one pry, four allow two, so four remain open
    // while the pry count is 0 or 1.
    if ((jokers == 3 && kings == 0) || (jokers == 4 && kings <= 1)) {
        any = true;
    } else {
        m_Hand.DisableTouchCards(14);
        m_Hand.DisableTouchCards(15);
    }
    if (!any) m_Hand.DisableAllCards();
}

// Raises whole sets, not just the next step: six cards with one pry behind them are raised as six.
// The conditions mirror those of DisableUnpryable, and a change to one has to be made in the
// other.
void YK510KScene::RaiseAllPryable() {
    uint8_t counts[18];
    CountByValue(counts);
    for (uint8_t v = 3; v <= 15; ++v)
        if (counts[v] > 4 && m_PryRecord.priedCount[v] < counts[v] - 4) m_Hand.ShotSameCards(FaceOfLogic(v));
    const int jokers = counts[16] + counts[17];
    const uint8_t kings = m_PryRecord.kingPriedCount;
    if ((jokers == 3 && kings == 0) || (jokers == 4 && kings <= 1)) m_Hand.ShotKingCards();
}

// Makes the bombs of five or more cards and a set of at least three jokers jump. What has been
// pried already plays no part here, so a bomb with no pry left still jumps.
void YK510KScene::JumpPryable() {
    if (!CanSeeCards()) return;
    uint8_t counts[18];
    CountByValue(counts);
    for (uint8_t v = 3; v <= 15; ++v)
        if (counts[v] > 4) m_Hand.JumpCards(FaceOfLogic(v));
    if (counts[16] + counts[17] >= 3) {
        m_Hand.JumpCards(14);
        m_Hand.JumpCards(15);
    }
}

// Prepares the shared pair of buttons for one of the two pry phases. The tags come from the banker
// argument, while UpdatePryButtons picks its check by m_nPhase, so the phase must be set before
// this is called and has to agree with the argument.
void YK510KScene::ShowPryButtons(bool banker, bool hasPryable) {
    Show(Seek("node_prybtns"), true);
    gx::Node* pry = Seek("btn_pry");
    gx::Node* noPry = Seek("btn_nopry");
    if (pry) pry->setTag(banker ? CMD_BANKER_PRY : CMD_PRY);
    if (noPry) noPry->setTag(banker ? CMD_BANKER_NOPRY : CMD_NOPRY);
    SetEnabled(pry, false);
    SetEnabled(noPry, true);
    // With nothing to pry the whole hand is locked, which leaves declining as the remaining
    // choice.
    if (hasPryable)
        DisableUnpryable();
    else
        m_Hand.DisableAllCards();
    UpdatePryButtons();
}

// Exactly one of the two buttons is enabled: a valid raised selection offers the pry, anything
// else offers to decline. A player who wants to decline therefore has to lower a valid selection
// first.
void YK510KScene::UpdatePryButtons() {
    const bool banker = m_nPhase == k510::kPhaseBankerPry;
    const bool ok = banker ? CheckBankerPry() : CheckPryTurn();
    SetEnabled(Seek("btn_pry"), ok);
    SetEnabled(Seek("btn_nopry"), !ok);
}

// Files the cards a player has shown by value, for DrawPryBoard. A value present in the list
// replaces its earlier entry and values not in it keep theirs, so a later pry must bring the full
// set of its value, not just the added card.
void YK510KScene::StorePryShow(int32_t chair, const uint8_t* cards, uint8_t count) {
    if (chair < 0 || chair >= k510::kPlayers) return;
    k510::PryShow& show = m_PryShows[chair];
    uint8_t byValue[16][8] = {};
    uint8_t counts[16] = {};
    uint8_t jokers[4] = {};
    uint8_t jokerCount = 0;
    for (uint8_t i = 0; i < count; ++i) {
        if (IsJoker(cards[i])) {
            if (jokerCount < 4) jokers[jokerCount++] = cards[i];
            continue;
        }
        const uint8_t v = Logic::GetCardLogicValue(cards[i]);
        // Each value has room for 8 cards; further ones and values outside 3 to 15 are dropped.
        if (v >= 3 && v <= 15 && counts[v] < 8) byValue[v][counts[v]++] = cards[i];
    }
    for (int v = 3; v <= 15; ++v) {
        if (counts[v] == 0) continue;
        // Copies the full row of 8, so unused places become zero and no card of an earlier, longer
        // entry stays behind.
        std::memcpy(show.cards[v], byValue[v], sizeof byValue[v]);
        show.counts[v] = counts[v];
    }
    // One or two jokers are no bomb and leave the stored jokers unchanged.
    if (jokerCount >= 3) {
        std::memcpy(show.jokers, jokers, sizeof jokers);
        show.jokerCount = jokerCount;
    }
}

// Seats without a user get an empty name, so the name of someone who left doesn't remain on the
// board.
void YK510KScene::WritePryBoardNames() {
    gx::Node* board = Seek("board_pryedbombs");
    for (int32_t chair = 0; chair < k510::kPlayers; ++chair) {
        const int view = ViewOf(chair);
        if (view < 0) continue;
        const tagUserInfo* user = TableUser(chair);
        SetText(Seek(board, Format("player%d", view).c_str()), user ? user->szNickName : "");
    }
}

void YK510KScene::DrawPryBoard(int32_t chair) {
    const int view = ViewOf(chair);
    gx::Node* row = Seek(Seek("board_pryedbombs"), Format("prybomb%d", view).c_str());
    if (!row || chair < 0 || chair >= k510::kPlayers) return;
    // The row is rebuilt from the stored cards each time, so drawing again doesn't stack pictures
    // on the old ones.
    row->removeAllChildren();
    const k510::PryShow& show = m_PryShows[chair];
    // Large enough for the loops below, which can add at most 16 times 8 cards and 4 jokers, 132
    // in all. The cut to kMaxCards follows after collecting.
    uint8_t cards[136] = {};
    uint8_t n = 0;
    for (int v = 0; v < 16; ++v)
        for (int k = 0; k < show.counts[v] && k < 8; ++k)
            if (show.cards[v][k] != 0) cards[n++] = show.cards[v][k];
    for (int k = 0; k < show.jokerCount && k < 4; ++k)
        if (show.jokers[k] != 0) cards[n++] = show.jokers[k];
    if (n > k510::kMaxCards) n = k510::kMaxCards;
    Logic::SortCardListByCardType(cards, n);
    float x = 0.f;
    for (uint8_t i = 0; i < n; ++i) {
        // Pictures of one value stand 30 apart and a new value starts after 50; the two kinds of
        // joker count as one value. Five sixes lie at 0, 30, 60, 90 and 120, and the next bomb
        // begins at 170.
        if (i > 0) {
            const bool sameValue =
                (IsJoker(cards[i]) && IsJoker(cards[i - 1])) ||
                Logic::GetCardLogicValue(cards[i]) == Logic::GetCardLogicValue(cards[i - 1]);
            x += sameValue ? 30.f : 50.f;
        }
        auto* picture = gx::Sprite::create();
        picture->setTexture(Format("scard/%d_%d.png", cards[i] >> 4, cards[i] & 0x0F));
        picture->setScale(0.4f);
        picture->setPosition(x, 0.f);
        row->addChild(picture);
    }
}

// ---------------------------------------------------------------------------------------------------
// Card areas and table pieces

void YK510KScene::SetOutCard(int32_t chair, const uint8_t* cards, uint8_t count) {
    gx::Node* area = Seek(Format("OutCards%d", ViewOf(chair)).c_str());
    if (!area || ViewOf(chair) < 0) return;
    area->removeAllChildren();
    if (!cards || count == 0) return;
    climbing_table::LayCards<YK510KPoker>(area, cards, count, 30.f, 85.2f, 42.6f, 0.6f, true);
}

// Shows the cards a player has left over. The seat's played cards are removed as well, and this
// happens even when there is nothing left to lay out.
void YK510KScene::SetLeftCard(int32_t chair, const uint8_t* cards, uint8_t count) {
    const int view = ViewOf(chair);
    gx::Node* area = Seek(Format("LeftCards%d", view).c_str());
    if (!area || view < 0) return;
    area->removeAllChildren();
    if (gx::Node* out = Seek(Format("OutCards%d", view).c_str())) out->removeAllChildren();
    if (!cards || count == 0) return;
    climbing_table::LayCards<YK510KPoker>(area, cards, count, 34.f, 71.f, 35.5f, 0.5f, true);
}

void YK510KScene::ClearOutAreas() {
    for (int v = 0; v < kViews; ++v)
        if (gx::Node* area = Seek(Format("OutCards%d", v).c_str())) area->removeAllChildren();
}

void YK510KScene::ShowPassIcon(int32_t chair, bool shown) { Show(PlayerNode(chair, "icon_pass"), shown); }

void YK510KScene::ShowNoPryIcon(int32_t chair, bool shown) {
    const int view = ViewOf(chair);
    if (view >= 0) Show(Seek(Format("icon_nopry%d", view).c_str()), shown);
}

void YK510KScene::ClearNoPryIcons() {
    for (int v = 0; v < kViews; ++v)
        Show(Seek(Format("icon_nopry%d", v).c_str()), false);
}

// Goes through all views, so the icon disappears from the previous banker. A chair without a view
// matches none of them and hides it everywhere.
void YK510KScene::PutBankerIcon(int32_t chair) {
    const int view = ViewOf(chair);
    for (int v = 0; v < kViews; ++v)
        Show(Seek(m_pPlayer[v], "icon_banker"), v == view);
}

// View 0 and seats without a view have no counter. The test comes before m_cbCardCount is read,
// and at a count of zero both the number and the card back are hidden.
void YK510KScene::UpdateCardLeft(int32_t chair) {
    const int view = ViewOf(chair);
    if (view <= 0) return;
    const uint8_t count = m_cbCardCount[chair];
    SetText(Seek(m_pPlayer[view], "num_cardleft"), std::to_string(count));
    Show(Seek(m_pPlayer[view], "num_cardleft"), count > 0);
    Show(Seek(m_pPlayer[view], "cardback"), count > 0);
}

// The score is remembered by view, not by chair, so m_nCollected has to be read with the same
// index.
void YK510KScene::ShowCollected(int32_t chair, int32_t score, const int32_t (&counts)[3]) {
    const int view = ViewOf(chair);
    if (view < 0) return;
    m_nCollected[view] = score;
    gx::Node* p = m_pPlayer[view];
    SetText(Seek(p, "score_get"), std::to_string(score));
    Show(Seek(p, "score_get"), true);
    Show(Seek(p, "node_510k"), true);
    const int64_t shown[3] = {counts[0], counts[1], counts[2]};
    PackCounters(view, shown, true);
}

// Shows the light card as a word for a joker, or as a colour picture and a face. Each branch sets
// or hides the parts of the other kind that it replaces, and the optional voice is that of the
// banker.
void YK510KScene::ShowLightCard(uint8_t card, bool withSound) {
    gx::Node* gamble = Seek("board_gambleInfo");
    Show(Seek(gamble, "board_lightcard"), true);
    if (IsJoker(card)) {
        const bool big = card == 0x4F;
        Show(Seek(gamble, big ? "word_jokerL" : "word_jokerS"), true);
        Show(Seek(gamble, "light_color"), false);
        SetText(Seek(gamble, "light_num"), "");
        if (withSound)
            PlayGenderSound(m_wBanker,
                            std::string(big ? "light15-" : "light14-") + std::to_string(Random(2)) + ".mp3");
        return;
    }
    // The upper half of the byte is the colour, the lower half the face. 0x1D gives colour 1 and
    // face 13, so "K" in black; even colours are written in red. A face outside 1 to 13 leaves the
    // text empty instead of reading past the table.
    const int colour = card >> 4, face = card & 0x0F;
    gx::Node* colourNode = Seek(gamble, "light_color");
    LoadPicture(colourNode, std::string(kFolder) + Format("lightcolor%d.png", colour));
    Show(colourNode, true);
    static const char* const kFaces[] = {"",  "A", "2", "3",  "4", "5", "6",
                                         "7", "8", "9", "10", "J", "Q", "K"};
    auto* num = dynamic_cast<gx::ui::Text*>(Seek(gamble, "light_num"));
    if (num) {
        num->setString(face >= 1 && face <= 13 ? kFaces[face] : "");
        num->setTextColor(colour % 2 == 0 ? gx::Color4B(255, 0, 0, 255) : gx::Color4B(0, 0, 0, 255));
    }
    if (withSound)
        PlayGenderSound(m_wBanker, Format("light%d_%d-", colour, face) + std::to_string(Random(2)) + ".mp3");
}

void YK510KScene::ShowDarkPlay(bool animated) {
    gx::Node* gamble = Seek("board_gambleInfo");
    Show(Seek(gamble, "light_color"), false);
    SetText(Seek(gamble, "light_num"), "");
    Show(Seek(gamble, "word_darkplay"), true);
    for (const char* name : {"word_jokerL", "word_jokerS", "board_lightcard"})
        Show(Seek(gamble, name), false);
    // Up to here the board is set to its final state, which is enough when the scene is restored
    // without the animation.
    if (!animated) return;
    gx::Node* players = Seek("Panel_Players");
    // If the panel is missing the size is zero, and PlayFrames returns at once for the null
    // parent.
    const gx::Size& s = players ? players->getContentSize() : gx::Size();
    PlayFrames(players, "ani_darkplay", "darkPlayAni.plist", "darkPlayAni",
               gx::Vec2(s.width / 2, s.height / 2), gx::Vec2(0.5f, 0.3f), 0.5f, 1, 0.f, 1.5f);
}

// Records the dogleg and writes the name. With animation the seat icon is left hidden for
// PlayDoglegAnimation to show at its end; without it the icon appears directly.
void YK510KScene::MakeDogleg(int32_t chair, bool animated) {
    if (chair < 0 || chair >= k510::kPlayers) return;
    m_wDogleg = chair;
    const tagUserInfo* user = TableUser(chair);
    SetText(Seek(Seek("board_gambleInfo"), "nick_dogleg"), user ? user->szNickName : "");
    if (animated)
        PlayDoglegAnimation(chair);
    else
        Show(PlayerNode(chair, "icon_dogleg"), true);
}

void YK510KScene::ShowOrder(int32_t chair, int rank) {
    gx::Node* order = PlayerNode(chair, "hint_order");
    LoadPicture(order, std::string(kFolder) + Format("hint_rank%d.png", rank));
    Show(order, true);
}

// The seat's sign is set for any chair, the large panel only for the player's own seat.
void YK510KScene::ShowTrustee(int32_t chair, bool on) {
    Show(PlayerNode(chair, "board_trustee"), on);
    if (IsMyChair(chair) && IsSeated()) Show(Seek("Panel_Trustee"), on);
}

void YK510KScene::SetTurnScore(int32_t score) { SetText(Seek("num_turnScore"), std::to_string(score)); }

void YK510KScene::SetMultiple(int32_t multiple) {
    SetText(Seek(Seek("board_gambleInfo"), "num_multiple"), std::to_string(multiple));
}

// ---------------------------------------------------------------------------------------------------
// Effects

void YK510KScene::PlayFrames(gx::Node* parent, const char* name, const char* plist, const char* prefix,
                             gx::Vec2 position, gx::Vec2 anchor, float scale, int z, float delay,
                             float hold) {
    // One sequence runs the whole life of the sprite: wait, show, play, hold, remove. The sprite
    // removes itself, so callers keep no pointer to it.
    if (!parent) return;
    auto* sprite = gx::Sprite::create();
    sprite->setName(name);
    sprite->setAnchorPoint(anchor);
    sprite->setScale(scale);
    sprite->setPosition(position);
    // A delayed sprite stays hidden until the Show action, or it would be visible during the wait.
    sprite->setVisible(delay <= 0.f);
    parent->addChild(sprite, z);
    gx::Animation* animation = LoadFrames(plist, prefix);
    std::vector<gx::FiniteTimeAction*> actions;
    if (delay > 0.f) actions.push_back(gx::DelayTime::create(delay));
    actions.push_back(gx::Show::create());
    // An animation without frames is left out of the sequence; the hold and the removal still run.
    if (!animation->getFrames().empty()) actions.push_back(gx::Animate::create(animation));
    if (hold > 0.f) actions.push_back(gx::DelayTime::create(hold));
    actions.push_back(gx::RemoveSelf::create());
    sprite->runAction(gx::Sequence::create(actions));
}

void YK510KScene::PlayDoglegAnimation(int32_t chair) {
    gx::Node* players = Seek("Panel_Players");
    gx::Node* icon = PlayerNode(chair, "icon_dogleg");
    if (!players || !icon || !icon->getParent()) return;
    const gx::Size& s = players->getContentSize();
    // The icon's position is given in its parent's space, while the word moves in that of the
    // players' panel, so the target goes through world coordinates.
    const gx::Vec2 target =
        players->convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()));
    auto* word = gx::Sprite::create();
    word->setTexture(std::string(kFolder) + "doglegAniWord.png");
    word->setName("ani_doglegword");
    word->setPosition(s.width / 2, s.height / 2);
    players->addChild(word, 2);
    // The word takes 0.2 + 0.1 + 0.2 + 0.1 + 0.4 = 1.0 second, shrinking into the icon at the end.
    // The frames start with a delay of 1 second, just as it arrives, and the icon appears at 1.5
    // seconds. A change to one of these times has to be carried to the others.
    word->runAction(gx::Sequence::create(
        gx::ScaleTo::create(0.2f, 1.2f), gx::DelayTime::create(0.1f), gx::ScaleTo::create(0.2f, 1.f),
        gx::DelayTime::create(0.1f),
        gx::Spawn::create(gx::ScaleTo::create(0.4f, 0.1f), gx::MoveTo::create(0.4f, target), nullptr),
        gx::RemoveSelf::create(), nullptr));
    PlayFrames(icon->getParent(), "ani_dogleg", "dogLegAni.plist", "doglegAni", icon->getPosition(),
               gx::Vec2(0.5f, 0.5f), 1.f, 3, 1.f, 0.f);
    icon->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create(), nullptr));
}

// Chooses the sound of a play and, for bombs, the picture. It reads the first card, so at least
// one is needed. Singles, pairs and triples go through a chain of cases in which the first match
// ends the function; the order of the cases sets their priority.
void YK510KScene::PlayOutEffect(int32_t chair, const uint8_t* cards, uint8_t count, bool following) {
    const uint8_t type = Logic::GetCardType(cards, count);
    const int face = cards[0] & 0x0F;
    const std::string coin = std::to_string(Random(2));
    auto sex = [&](const std::string& file) { PlayGenderSound(chair, file); };
    auto common = [&](const std::string& file) { PlaySound(std::string(kFolder) + "Common/" + file); };
    // Indexed directly by the type, so it depends on single, pair and triple having the values 1,
    // 2 and 3.
    static const char* const kKind[4] = {"", "single", "pair", "triple"};
    if (type >= Logic::kTypeSingle && type <= Logic::kTypeTriple) {
        const std::string kind = kKind[type];
        const std::string byFace = kind + std::to_string(face) + "_" + coin + ".mp3";
        if (!following) {
            sex(Random(2) == 0 ? byFace : kind + "_" + coin + ".mp3");
            return;
        }
        // Seven of ten following plays get the plain card sound; the remaining three go on to the
        // spoken cases.
        if (Random(10) < 7) {
            common("outCard" + coin + ".mp3");
            return;
        }
        // The steal voices need a light card whose holder is still unknown and a player other than
        // the banker. They cover a single ace, two or K, and pairs or triples of J, Q and K.
        if (m_cbLightCard != 0 && m_wLightHolder == kNoChair && chair != m_wBanker) {
            const bool steal = type == Logic::kTypeSingle ? (face == 1 || face == 2 || face == 13)
                                                          : (face >= 11 && face <= 13);
            if (steal) {
                sex(kind + "Steal" + std::to_string(face) + "_" + coin + ".mp3");
                return;
            }
        }
        const int points = Logic::CalcCardsScore(cards, count);
        // Ten points have their own voice for each type, 20 from a pair upwards, 30 for a triple.
        // Other points fall to the general voice, except in a triple, which goes on to the last
        // choice.
        const bool tens = points == 10 || (type >= Logic::kTypePair && points == 20) ||
                          (type == Logic::kTypeTriple && points == 30);
        if (tens) {
            sex("outScore" + std::to_string(points) + "_" + coin + ".mp3");
            return;
        }
        if (points > 0 && type != Logic::kTypeTriple) {
            sex("outScore_" + std::to_string(Random(4)) + ".mp3");
            return;
        }
        sex(Random(2) == 0 ? byFace : "outLarge_" + std::to_string(Random(6)) + ".mp3");
        return;
    }
    if (type < Logic::kTypeVice510K) return;
    switch (type) {
    case Logic::kTypeVice510K:
        sex("bombVice510K_" + coin + ".mp3");
        break;
    case Logic::kTypePlus510K:
        sex("bombPlus510K_" + coin + ".mp3");
        break;
    case Logic::kTypeThreeKings:
        sex("bomb3King_" + coin + ".mp3");
        break;
    case Logic::kTypeFourKings:
        sex("bomb4King_" + coin + ".mp3");
        break;
    default:
        // The first bomb of a trick is spoken. Later ones are spoken three times in ten and
        // otherwise get the common sound.
        if (m_nBombsThisTrick == 0 || Random(10) >= 7)
            sex("bomb_" + coin + ".mp3");
        else
            common("bomb.mp3");
        break;
    }
    if (type >= Logic::kTypeBomb) {
        gx::Node* area = Seek(Format("OutCards%d", ViewOf(chair)).c_str());
        if (area && area->getParent()) {
            const gx::Size& s = area->getContentSize();
            // The middle of the area's lower edge in its parent's space, whatever its anchor. With
            // an anchor of (0.5, 0.5) and a size of 200 by 100 the offset is (0, -50); with (0, 0)
            // it is (100, 0).
            const gx::Vec2 bottom =
                area->getPosition() +
                gx::Vec2(s.width * (0.5f - area->getAnchorPoint().x), -s.height * area->getAnchorPoint().y);
            PlayFrames(area->getParent(), "ani_bomb", "bombAni.plist", "bombAni", bottom,
                       gx::Vec2(0.5f, 0.2f), 1.f, 2, 0.5f, 0.f);
        }
    }
    // Counted after the sound is chosen, so a bomb doesn't count itself. The 510K and king types
    // raise the number too.
    ++m_nBombsThisTrick;
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void YK510KScene::DoCommand(int command) {
    switch (command) {
    case CMD_PRY:
        DoPry(false, true);
        break;
    case CMD_NOPRY:
        DoPry(false, false);
        break;
    case CMD_BANKER_PRY:
        DoPry(true, true);
        break;
    case CMD_BANKER_NOPRY:
        DoPry(true, false);
        break;
    // Both answers use one message with a single byte: 1 for light play, 0 for cancel.
    case CMD_LIGHTPLAY:
    case CMD_CANCEL:
        if (m_pFrame && IsSeated()) {
            uint8_t choice = command == CMD_LIGHTPLAY ? 1 : 0;
            m_pFrame->SendData(k510::kMainGame, k510::SUB_C_LIGHT_PLAY, &choice, 1);
        }
        break;
    case CMD_LIGHTCARD:
        DoLightCard();
        break;
    case CMD_SORTTYPE:
        DoSort(kSortByType);
        break;
    case CMD_SORTVALUE:
        DoSort(kSortByValue);
        break;
    case CMD_OUT:
        DoOut();
        break;
    case CMD_PASS:
        DoPass();
        break;
    case CMD_HINT:
        DoHint();
        break;
    case CMD_READY:
        if (IsSeated() && m_pFrame) m_pFrame->SendReady();
        break;
    case CMD_SHOW_PRYED:
        if (!m_bPryBoardShown) {
            Show(Seek("board_pryedbombs"), true);
            m_bPryBoardShown = true;
        }
        break;
    case CMD_CONTINUE:
        DoContinue();
        break;
    case CMD_QUIT:
        DoQuit();
        break;
    case CMD_CHANGETABLE:
        DoChangeTable();
        break;
    case CMD_SHARE:
        if (m_pFrame && !IsLooker()) m_pFrame->Share();
        break;
    default:
        break;
    }
}

// Sends the answer to a pry offer. A pry is checked again first, and if the check fails the
// function returns with the turn still open. Declining sends a record without cards.
void YK510KScene::DoPry(bool banker, bool pry) {
    if (!m_pFrame || !IsSeated()) return;
    if (!banker) {
        std::vector<uint8_t> record = k510::WritePry(nullptr, 0, nullptr, 0);
        if (pry) {
            if (!CheckPryTurn()) return;
            uint8_t cards[k510::kMaxCards];
            const uint8_t n = RaisedCards(cards, true);
            // Kings travel in the second pair of arguments of the record, ordinary bombs in the
            // first; the other pair stays null and zero.
            const bool kings = Logic::CheckTypeKingBomb(cards, n, n);
            record = kings ? k510::WritePry(nullptr, 0, cards, n) : k510::WritePry(cards, n, nullptr, 0);
        }
        m_pFrame->SendData(k510::kMainGame, k510::SUB_C_PRY, record.data(),
                           static_cast<uint16_t>(record.size()));
    } else {
        uint8_t counts[16] = {};
        uint8_t jokers = 0;
        if (pry) {
            if (!CheckBankerPry()) return;
            uint8_t cards[k510::kMaxCards];
            const uint8_t n = RaisedCards(cards, true);
            // The banker's record carries numbers, not cards: raised cards are counted by logic
            // value, and values from 16 up go to the jokers. Five sixes and three jokers give
            // counts[6] = 5 and jokers = 3.
            for (uint8_t i = 0; i < n; ++i) {
                const uint8_t v = Logic::GetCardLogicValue(cards[i]);
                if (v < 16)
                    ++counts[v];
                else
                    ++jokers;
            }
        }
        const std::vector<uint8_t> record = k510::WriteBankerPry(counts, jokers, pry);
        m_pFrame->SendData(k510::kMainGame, k510::SUB_C_BANKER_PRY, const_cast<uint8_t*>(record.data()),
                           static_cast<uint16_t>(record.size()));
    }
    m_wCurrentPry = kNoChair;
}

// CheckLightCard has made sure that exactly one card is raised, so the first byte of the buffer is
// the card to send.
void YK510KScene::DoLightCard() {
    if (!m_pFrame || !IsSeated() || !CheckLightCard()) return;
    uint8_t cards[k510::kMaxCards];
    RaisedCards(cards, false);
    m_pFrame->SendData(k510::kMainGame, k510::SUB_C_LIGHT_CARD, cards, 1);
}

void YK510KScene::DoOut() {
    if (!m_pFrame || !CheckOutCard()) return;
    uint8_t cards[k510::kMaxCards];
    const uint8_t n = RaisedCards(cards, true);
    std::vector<uint8_t> record = k510::WriteOutCard(cards, n);
    m_pFrame->SendData(k510::kMainGame, k510::SUB_C_OUT_CARD, record.data(),
                       static_cast<uint16_t>(record.size()));
    // With the turn closed and the hints emptied, a second press fails in CheckOutCard. The cards
    // stay in the stored hand here; taking them out is the job of RemoveFromHand.
    m_wCurrentOut = kNoChair;
    m_cbHintIndex = 0;
    m_Hints.resultCount = 0;
}

void YK510KScene::DoPass() {
    // A leader has nothing to pass on, and only the player whose turn it is may pass.
    if (!m_pFrame || !IsSeated() || !IsMyChair(m_wCurrentOut) || m_cbTurnCount == 0) return;
    m_pFrame->SendData(k510::kMainGame, k510::SUB_C_PASS_CARD, nullptr, 0);
    m_wCurrentOut = kNoChair;
    ClearHints();
    m_Hand.UnShotAllCard();
}

// Each press raises the next result and wraps round: with three results the index runs 0, 1, 2, 0.
// Without results it passes, unless the player leads, where nothing happens.
void YK510KScene::DoHint() {
    if (!IsSeated()) return;
    if (m_Hints.resultCount == 0) {
        if (m_cbTurnCount > 0) DoPass();
        return;
    }
    // The number of results is capped at kMaxResults, so the index stays inside the result arrays.
    const uint8_t count = std::min<uint8_t>(m_Hints.resultCount, Logic::kMaxResults);
    const uint8_t index = static_cast<uint8_t>(m_cbHintIndex % count);
    m_Hand.SetShootCard(m_Hints.resultCards[index], m_Hints.cardCount[index], true);
    m_cbHintIndex = static_cast<uint8_t>((index + 1) % count);
    SetEnabled(Seek("btn_out"), CheckOutCard());
}

// Sorts again only if the order really changes and the hand is long enough: two cards for the
// order by type, three for the order by value. Otherwise the mode stays as it is and the same-card
// counts are shown again.
void YK510KScene::DoSort(SortMode mode) {
    if (!CanSeeCards()) return;
    const bool resort = mode == kSortByType ? m_cbSortMode == kSortByValue && m_cbHandCount >= 2
                                            : m_cbSortMode == kSortByType && m_cbHandCount >= 3;
    if (resort) {
        if (mode == kSortByType)
            SortHandByType();
        else
            m_GameLogic.SortCardListDescend(m_cbHandCards, m_cbHandCount);
        m_cbSortMode = mode;
        ShowHand(true);
        // The hand has just been set anew, so the play button is off until a touch or a hint
        // checks the raised cards again.
        SetEnabled(Seek("btn_out"), false);
        UpdateSortButtons();
        return;
    }
    m_Hand.ShowEachSameCardCount();
}

// A taken seat opens the information on its user; an empty one sends an invitation for that chair
// at the player's own table.
void YK510KScene::DoHead(int view) {
    if (!m_pFrame) return;
    const int32_t chair = ChairOf(view);
    if (chair == kNoChair) return;
    if (TableUser(chair)) {
        m_pFrame->ShowGameUserInfo(static_cast<uint16_t>(chair));
        return;
    }
    const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
    if (me) m_pFrame->Invitation(me->wTableID, static_cast<uint16_t>(chair));
}
