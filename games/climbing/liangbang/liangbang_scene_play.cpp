// What the player does with the hand at the LiangBang table and what the table plays back: touches, the
// play, pass, hint and sort buttons, the card rows, the deal board and its animation, effects and voices.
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
#include "games/climbing/liangbang/liangbang_scene.h"

namespace lb = liangbang;
using Logic = LiangBangGameLogic;

namespace {

// The touch area of a card: its position is taken as the corner and each side is cut to nine
// tenths, so a card 100 high answers over 90. The finger must be in the same node space as the
// cards.
template <class Card> gx::Rect CardRect(const Card* card) {
    const gx::Size& size = card->getContentSize();
    return gx::Rect(card->getPosition(), gx::Size(size.width * 0.9f, size.height * 0.9f));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The hand and the hints

uint8_t LiangBangScene::Remaining(const uint8_t* cards, uint8_t count) {
    // A zero entry stands for no card, so a list holding two cards with a zero between them counts
    // 2.
    return static_cast<uint8_t>(std::count_if(cards, cards + count, [](uint8_t c) { return c != 0; }));
}

// Draws m_cbHandCards in the order they stand, so callers sort first. For a viewer who may not see
// the faces it shows backs and leaves before the group counts, which would tell something about
// the covered cards.
void LiangBangScene::ShowHand(bool withCounts) {
    Show(Seek("HandCards"), true);
    if (!ShowsFaces(m_cbHandCards, m_cbHandCount)) {
        m_Hand.SetCardBack(m_cbHandCount);
        return;
    }
    m_Hand.SetCardDate(m_cbHandCards, m_cbHandCount);
    if (withCounts) m_Hand.ShowEachSameCardCount();
}

void LiangBangScene::ShowPlayButtons(bool shown) { Show(Seek("Btns_CardShot"), shown); }

// Shows the button that leads to the other order: while the hand is sorted by value the count
// button is on offer, and the reverse.
void LiangBangScene::ChangeSortCardBtn() {
    Show(Seek("btn_sortcount"), m_nSortMode == kSortByValue);
    Show(Seek("btn_sortvalue"), m_nSortMode == kSortByCount);
}

void LiangBangScene::UpdateSortButtons() { ChangeSortCardBtn(); }

// Empties the result and restarts the cycle of the hint button. The memset requires the hint
// struct to stay plain data. A result count of zero makes OnHintBtnClick pass when cards lie on
// the table, so hints must be searched again before the player's turn is opened.
void LiangBangScene::ClearHints() {
    std::memset(&m_Hints, 0, sizeof m_Hints);
    m_cbHintIndex = 0;
}

// Fills m_Hints from the own hand. Against a turn it looks for cards that beat the table; for a
// lead it passes no cards and a count of zero.
void LiangBangScene::SearchHints(bool againstTurn) {
    ClearHints();
    m_GameLogic.SearchOutCard(m_cbHandCards, m_cbHandCount, againstTurn ? m_cbTurnCards : nullptr,
                              againstTurn ? m_cbTurnCount : 0, &m_Hints);
}

// Copies the raised cards to out, sorts them in descending order and returns their number. The
// caller provides room for kMaxCards entries.
uint8_t LiangBangScene::RaisedCards(uint8_t* out) {
    const uint8_t n = m_Hand.GetShotCard(out);
    m_GameLogic.SortCardListDescend(out, n);
    return n;
}

// Decides whether the raised cards may be played now: it must be the own turn in a running round,
// the cards must form a valid type, and they must beat the table unless it is empty. SendPass and
// OnOutBtnClick set the chair to kNoChair, so the answer is no until a server message names this
// chair again.
bool LiangBangScene::VerdictOutCard() {
    if (!IsMyChair(m_wCurrentChair) || m_cbGameStatus != lb::kStatusPlay) return false;
    uint8_t raised[lb::kMaxCards] = {};
    const uint8_t n = RaisedCards(raised);
    if (n == 0 || m_GameLogic.GetCardType(raised, n) == Logic::CT_INVALID) return false;
    return m_cbTurnCount == 0 || m_GameLogic.CompareCard(m_cbTurnCards, raised, m_cbTurnCount, n);
}

// ---------------------------------------------------------------------------------------------------
// Touches

bool LiangBangScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    // Returning false declines the touch. The comparison relies on the phases before play having
    // smaller values than kPhasePlay, so cards can't be raised during the deal.
    if (IsLooker() || !touch || !m_pHandPanel || m_nPhase < lb::kPhasePlay) return false;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    // Cards overlap with the later ones on top, so the search runs from the last card back and
    // stops at the first hit, which is the card the player sees under the finger.
    for (int i = m_Hand.Count() - 1; i >= 0; --i) {
        auto* card = m_Hand.CardAt(i);
        if (card && CardRect(card).containsPoint(local)) {
            card->selecte(true);
            m_ptStart = local;
            m_bTouching = true;
            return true;
        }
    }
    // A touch beside the cards lowers all raised ones. It is still accepted, so onTouchEnded runs
    // and brings the out button up to date.
    m_bTouching = false;
    m_Hand.UnShotAllCard();
    return true;
}

// Selects the cards crossed by the straight line from the start of the touch to the finger. The
// choice is worked out anew on each move, so sliding back releases the cards that the line no
// longer crosses.
void LiangBangScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (!m_bTouching || !touch || !m_pHandPanel) return;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < m_Hand.Count(); ++i) {
        auto* card = m_Hand.CardAt(i);
        if (!card) continue;
        gx::Rect rect = CardRect(card);
        // Each card but the last is partly covered by the next, so only its visible strip of
        // m_fCardSpace counts. The height is cut a second time: a card 100 high has 90 from
        // CardRect and 81 here.
        if (i != m_Hand.Count() - 1) {
            rect.size.width = m_Hand.m_fCardSpace;
            rect.size.height *= 0.9f;
        }
        card->selecte(line_rect_intersection(m_ptStart, local, rect));
    }
}

// Turns the selection into raised cards. The card under the finger is added first, so a plain tap
// works without any move. The selected values are then collected, and either SmartRaise picks a
// fitting group or the cards are toggled one by one.
void LiangBangScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (!touch || !m_pHandPanel) return;
    m_bTouching = false;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    for (int i = m_Hand.Count() - 1; i >= 0; --i) {
        auto* card = m_Hand.CardAt(i);
        if (card && CardRect(card).containsPoint(local)) {
            card->selecte(true);
            break;
        }
    }
    uint8_t selected[lb::kMaxCards] = {};
    uint8_t n = 0;
    for (int i = m_Hand.Count() - 1; i >= 0; --i)
        if (auto* card = m_Hand.CardAt(i); card && card->m_bSelect) selected[n++] = m_Hand.Cards()[i];
    if (n > 0) PlaySound(m_strFolder + "Common/clickCard.mp3");

    uint8_t raised[lb::kMaxCards];
    // SmartRaise gets its chance only if nothing is raised yet, so it can't upset a choice already
    // made. If it declines, each selected card changes between raised and lowered. The selection
    // is dropped only after this loop, which reads it.
    if (!(n > 0 && m_Hand.GetShotCard(raised) == 0 && SmartRaise(selected, n)))
        for (int i = 0; i < m_Hand.Count(); ++i)
            if (auto* card = m_Hand.CardAt(i); card && card->m_bSelect) card->shot(!card->m_bShoot, true);
    m_Hand.UnSelecteAllCard();
    if (m_nPhase == lb::kPhasePlay) SetEnabled(Seek("btn_out"), VerdictOutCard());
}

// A cancelled touch drops the selection without raising anything; cards that were already raised
// stay up.
void LiangBangScene::onTouchCancelled(gx::Touch*, gx::Event*) {
    m_bTouching = false;
    m_Hand.UnSelecteAllCard();
}

// Tries to raise a whole answer to the table from a touch on cards of one face. It returns true
// only if it has raised cards itself; on false the caller toggles the selection. The count must be
// at least 1, since the first card is read unchecked.
bool LiangBangScene::SmartRaise(const uint8_t* selected, uint8_t count) {
    if (m_cbTurnCount == 0 || !IsMyChair(m_wCurrentChair)) return false;
    // The low four bits hold the face, so 0x13 and 0x23 both give 3 and count as the same.
    const uint8_t face = selected[0] & 0x0F;
    if (!std::all_of(selected, selected + count, [&](uint8_t c) { return (c & 0x0F) == face; })) return false;
    const uint8_t g = m_Hand.GetSameCount(face);
    const uint8_t v = m_GameLogic.GetCardLogicValue(selected[0]);
    const uint8_t t = m_GameLogic.GetCardType(m_cbTurnCards, m_cbTurnCount);
    const uint8_t r =
        t == Logic::CT_INVALID ? 0 : m_GameLogic.CalcRealValueWithJoker(m_cbTurnCards, m_cbTurnCount);
    // With fewer than four equal cards, as many are raised as lie on the table, provided there are
    // enough and their value is higher. Against a pair of value 9, a touch on three cards of value
    // 11 raises two of them; against three cards, a pair of the same face raises nothing.
    if (g < 4) {
        if (g < m_cbTurnCount || r >= v) return false;
        m_Hand.UnSelecteAllCard();
        m_Hand.ShotSameCards(face, m_cbTurnCount);
        return true;
    }
    // Four or more equal cards go up together as a bomb. They beat the types ordered below
    // CT_BOMB, a bomb of fewer cards whatever its value, or one of equal size and lower value:
    // five cards beat any four, while four against four need the higher value. The test depends on
    // the order of the type constants.
    const bool all =
        t < Logic::CT_BOMB || (t == Logic::CT_BOMB && (g > m_cbTurnCount || (g == m_cbTurnCount && r < v)));
    if (!all) return false;
    m_Hand.UnSelecteAllCard();
    m_Hand.ShotSameCards(face, g);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void LiangBangScene::SendPass() {
    // Sends the pass and gives up the turn locally. The pass mark and the next chair come only
    // with the server's SUB_S_PASS_CARD.
    if (m_pFrame) m_pFrame->SendData(lb::kMainGame, lb::SUB_C_PASS_CARD, nullptr, 0);
    m_wCurrentChair = kNoChair;
    ClearHints();
    m_Hand.UnShotAllCard();
}

// Checks the raised cards again at the click instead of relying on the state of the button. The
// hand itself is not reduced here: OnSubOutCard removes the cards when the server reports the
// play.
void LiangBangScene::OnOutBtnClick() {
    PlaySound(kButtonSound);
    uint8_t raised[lb::kMaxCards] = {};
    const uint8_t n = RaisedCards(raised);
    if (n == 0 || !VerdictOutCard()) return;
    std::vector<uint8_t> record = lb::WriteOutCard(raised, n);
    if (m_pFrame && !record.empty())
        m_pFrame->SendData(lb::kMainGame, lb::SUB_C_OUT_CARD, record.data(),
                           static_cast<uint16_t>(record.size()));
    // With the turn given up, a second click before the answer fails in VerdictOutCard and sends
    // nothing more.
    m_wCurrentChair = kNoChair;
    ClearHints();
}

void LiangBangScene::OnPassBtnClick() {
    PlaySound(kButtonSound);
    // The player who leads may not pass.
    if (m_cbTurnCount == 0 && IsMyChair(m_wCurrentChair)) return;
    SendPass();
}

void LiangBangScene::OnHintBtnClick() {
    PlaySound(kButtonSound);
    if (m_Hints.resultCount > 0) {
        // Each click raises the next hint and wraps round at the end: with three results the index
        // runs 0, 1, 2, 0. An index beyond the results starts again at 0.
        const uint8_t i = m_cbHintIndex < m_Hints.resultCount ? m_cbHintIndex : 0;
        m_Hand.SetShootCard(m_Hints.resultCards[i], m_Hints.cardCount[i], true);
        m_cbHintIndex = static_cast<uint8_t>((i + 1) % m_Hints.resultCount);
        SetEnabled(Seek("btn_out"), VerdictOutCard());
        return;
    }
    // With no hint and cards to beat, the hint button acts as a pass. On an empty table it does
    // nothing.
    if (m_cbTurnCount > 0) SendPass();
}

// Sorts a copy and gives it to m_Hand, so m_cbHandCards keeps its own order. That is why
// onTouchEnded reads the values from m_Hand.Cards(), whose order matches the cards on show.
void LiangBangScene::OnSortBtnClick(int tag) {
    PlaySound(kButtonSound);
    uint8_t copy[lb::kMaxCards] = {};
    std::memcpy(copy, m_cbHandCards, sizeof copy);
    if (tag == kTagSortCount) {
        if (m_nSortMode == kSortByCount) return;
        // Grouping by count needs at least three cards to differ from the order by value. For a
        // smaller hand only the mode and the buttons change.
        if (m_cbHandCount > 2) {
            m_GameLogic.SortCardListCount(copy, m_cbHandCount);
            m_Hand.SetCardDate(copy, m_cbHandCount);
            // The cards have been laid anew and the player has to choose again, so the out button
            // goes off until a new verdict.
            SetEnabled(Seek("btn_out"), false);
        }
        m_nSortMode = kSortByCount;
    } else if (tag == kTagSortValue) {
        if (m_nSortMode == kSortByValue) return;
        if (m_cbHandCount > 1) {
            m_GameLogic.SortCardListDescend(copy, m_cbHandCount);
            m_Hand.SetCardDate(copy, m_cbHandCount);
            SetEnabled(Seek("btn_out"), false);
        }
        m_nSortMode = kSortByValue;
    } else {
        return;
    }
    ChangeSortCardBtn();
    m_Hand.ShowEachSameCardCount();
}

// Asks the server to end the trustee state. The panel stays until OnSubSetTrustee reports the
// change.
void LiangBangScene::OnCancelTrusteeClick() {
    if (!m_pFrame) return;
    uint8_t zero = 0;
    m_pFrame->SendData(lb::kMainGame, lb::SUB_C_TRUSTEE, &zero, 1);
}

void LiangBangScene::OnReadyBtnClick() {
    if (IsLooker()) return;
    PlaySound(kButtonSound);
    if (m_pFrame) m_pFrame->SendReady();
}

void LiangBangScene::OnButtonInvite(int view) {
    PlaySound(kButtonSound);
    const int32_t chair = ChairOf(view);
    if (chair == kNoChair || !m_pFrame) return;
    // A taken seat opens the information on its player; only an empty one leads to an invitation,
    // made for the own table and that chair.
    if (TableUser(chair)) {
        m_pFrame->ShowGameUserInfo(static_cast<uint16_t>(chair));
        return;
    }
    if (const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo())
        m_pFrame->Invitation(me->wTableID, static_cast<uint16_t>(chair));
}

// ---------------------------------------------------------------------------------------------------
// Seats and boards

void LiangBangScene::ShowCardLeft(int32_t chair) {
    const int view = ViewOf(chair);
    // Covers both the own seat, view 0, which shows its cards in the hand, and a chair without a
    // view, which is negative and would index outside m_pPlayer.
    if (view <= 0) return;
    const uint8_t count = m_cbCardCount[chair];
    SetText(Seek(m_pPlayer[view], "num_cardleft"), std::to_string(count));
    Show(Seek(m_pPlayer[view], "num_cardleft"), count > 0);
    Show(Seek(m_pPlayer[view], "cardback"), count > 0);
}

void LiangBangScene::ShowPassMark(int32_t chair, bool shown) { Show(PlayerNode(chair, "icon_pass"), shown); }

void LiangBangScene::ShowRank(int32_t chair, int rank) {
    gx::Node* order = PlayerNode(chair, "hint_order");
    LoadPicture(order, m_strFolder + Format("hint_rank%d.png", rank));
    Show(order, true);
}

void LiangBangScene::SetTurnScore(int32_t score) { SetText(Seek("num_turnScore"), std::to_string(score)); }

// Redraws points and counters of one seat. The points come from m_nSeatPoints, not from the
// arguments, so the caller stores them there first. The old counters are hidden before the new
// ones are placed.
void LiangBangScene::UpdatePlayerScoreGet(int view, const uint32_t (&counts)[3]) {
    gx::Node* p = PlayerPanel(view);
    if (!p) return;
    SetText(Seek(p, "score_get"), std::to_string(m_nSeatPoints[view]));
    HideCounters(view, true);
    const int64_t shown[3] = {counts[0], counts[1], counts[2]};
    // On a right-hand seat a two-digit count pushes its own icon too, up to 36 for the fives.
    PackCounters(view, shown, true);
    Show(Seek(p, "score_get"), true);
    Show(Seek(p, "node_510k"), true);
}

void LiangBangScene::UpdateFirstScore() {
    // The partner is two views on, so view 3 is added to view 1. As long as no first finisher has
    // a view, nothing is shown.
    const int view = ViewOf(m_wFirstFinisher);
    if (view < 0) return;
    // Wide enough for any two points the server sends.
    const int64_t s = int64_t{m_nSeatPoints[view]} + m_nSeatPoints[(view + 2) % kViews];
    ShowFirstScore(m_pLayout, s);
}

// ---------------------------------------------------------------------------------------------------
// Card rows

namespace {

void LayRow(gx::Node* row, const uint8_t* cards, uint8_t n, float maxStep, float margin, float halfCard) {
    // An empty list returns before the row is cleared, so the old cards stay in place. To empty a
    // row, call ClearOutRow or remove its children.
    if (!row || !cards || n == 0) return;
    row->removeAllChildren();
    climbing_table::LayCards<LiangBangPoker>(row, cards, n, maxStep, margin, halfCard, 0.5f, false);
}

} // namespace

void LiangBangScene::SetOutCard(int32_t chair, const uint8_t* cards, uint8_t n, float s) {
    // The factor s scales the spacing of the row: 0.5 turns 142 and 71 into 71 and 35.5, the same
    // measures the other two rows use.
    LayRow(Row("OutCards%d", ViewOf(chair)), cards, n, 30.f, 142.f * s, 71.f * s);
}

void LiangBangScene::SetLeftCard(int32_t chair, const uint8_t* cards, uint8_t n) {
    LayRow(Row("LeftCards%d", ViewOf(chair)), cards, n, 34.f, 71.f, 35.5f);
}

void LiangBangScene::SetFriendCard(const uint8_t* cards, uint8_t n) {
    LayRow(Seek("FriendCards"), cards, n, 32.f, 71.f, 35.5f);
}

void LiangBangScene::ClearOutRow(int32_t chair) {
    if (gx::Node* row = Row("OutCards%d", ViewOf(chair))) row->removeAllChildren();
}

void LiangBangScene::ClearAllOutRows() {
    // Goes by view and not by chair, so every row is reached without working out the seating.
    for (int v = 0; v < kViews; ++v)
        if (gx::Node* row = Row("OutCards%d", v)) row->removeAllChildren();
}

// ---------------------------------------------------------------------------------------------------
// The deal board and its animation

void LiangBangScene::SetDispatchCards(uint8_t card, int32_t place, int n) {
    gx::Node* board = Seek("board_dispatch");
    // A single card would make the step below divide by zero.
    if (!board || n <= 1) return;
    // The landing points are children of the board too: only cards and markers go.
    RemoveDispatchCards(n);
    // Markers of the last round carry tags from kMarkerTag on, outside the range that
    // RemoveDispatchCards clears, so they are taken away separately.
    for (int v = 0; v < kViews; ++v)
        if (gx::Node* marker = board->getChildByTag(kMarkerTag + v)) marker->removeFromParent();
    Show(board, true);
    // The step spreads n cards over the board and leaves 71 for the width of the last one. On a
    // board 671 wide, 5 cards would lie 150 apart.
    const float step = (board->getContentSize().width - 71.f) / (n - 1);
    int k = 0;
    // Tags run down while the position moves right, so tag 0 lies rightmost, and DealCardStep,
    // which begins with tag 0, takes the deck from the right. Cards with a tag below the place
    // shift 15 to the right, which uncovers more of the face-up card.
    for (int t = n - 1; t >= 0; --t, ++k) {
        LiangBangPoker* sprite = LiangBangPoker::CreateCard(t == place ? card : 0, false);
        if (!sprite) continue;
        sprite->setScale(0.5f);
        sprite->setAnchorPoint(gx::Vec2(0.f, 0.f));
        sprite->setPosition(k * step + (t < place ? 15.f : 0.f), 0.f);
        board->addChild(sprite, 0, t);
    }
}

void LiangBangScene::RemoveDispatchCards(int n) {
    gx::Node* board = Seek("board_dispatch");
    if (!board) return;
    for (int t = n - 1; t >= 0; --t)
        if (gx::Node* card = board->getChildByTag(t)) card->removeFromParent();
}

// Finds the face-up card only while it carries its deck tag. After DealFaceUpStep has made it a
// marker, it is no longer reached from here.
void LiangBangScene::RemoveFaceUpCard() {
    if (gx::Node* board = Seek("board_dispatch"))
        if (gx::Node* card = board->getChildByTag(m_nFaceUpPlace)) card->removeFromParent();
}

void LiangBangScene::DealCardStep() {
    gx::Node* board = Seek("board_dispatch");
    // If the phase has moved on, the animation ends early: the face-up card and any markers go,
    // and both timers of the board are stopped.
    if (m_nPhase != lb::kPhaseDeal) {
        RemoveFaceUpCard();
        for (int v = 0; v < kViews; ++v)
            if (gx::Node* marker = board ? board->getChildByTag(kMarkerTag + v) : nullptr)
                marker->removeFromParent();
        unschedule("lb_deal");
        unschedule("lb_faceup");
        return;
    }
    const int view = ViewOf(m_wDealChair);
    gx::Node* card = board ? board->getChildByTag(m_nDealCounter - 1) : nullptr;
    gx::Node* land = Seek(board, Format("toPos%d", view).c_str());
    if (view >= 0 && card && land) {
        // The face-up card flies to its holder and stays there for DealFaceUpStep, while the
        // others vanish on landing.
        if (m_nDealCounter - 1 == m_nFaceUpPlace) {
            card->runAction(gx::MoveTo::create(0.05f, land->getPosition()));
            PlayGenderSound(m_wFaceUpHolder, "fetch_lightcard" + std::to_string(Random(4)) + ".mp3");
        } else {
            card->runAction(gx::Sequence::create(gx::MoveTo::create(0.05f, land->getPosition()),
                                                 gx::RemoveSelf::create(), nullptr));
        }
    }
    // Counter and chair move on even if a node was missing, so later cards still go to the right
    // seats. Adding 3 steps back by one chair: with four chairs the order from 0 is 0, 3, 2, 1.
    ++m_nDealCounter;
    m_wDealChair = (m_wDealChair + 3) % lb::kPlayers;
}

void LiangBangScene::DealFaceUpStep() {
    gx::Node* board = Seek("board_dispatch");
    if (m_nPhase != lb::kPhaseDeal) {
        RemoveFaceUpCard();
        return;
    }
    // One player holds both copies of the face-up card, so they are shown as a pair in his out row
    // and the flying card is removed.
    if (m_wFaceUpHolder >= 0 && m_wFaceUpHolder == m_wSecondHolder) {
        RemoveFaceUpCard();
        const uint8_t pair[2] = {m_cbFaceUpCard, m_cbFaceUpCard};
        SetOutCard(m_wFaceUpHolder, pair, 2, 0.5f);
        return;
    }
    const int first = ViewOf(m_wFaceUpHolder), second = ViewOf(m_wSecondHolder);
    if (first < 0 || second < 0 || !board) return;
    // With two holders, the card that has landed becomes the marker of the first, and a copy is
    // laid at the landing point of the second. The marker tags let the next SetDispatchCards find
    // and remove both.
    if (gx::Node* faceUp = board->getChildByTag(m_nFaceUpPlace)) faceUp->setTag(kMarkerTag + first);
    gx::Node* land = Seek(board, Format("toPos%d", second).c_str());
    LiangBangPoker* copy = LiangBangPoker::CreateCard(m_cbFaceUpCard, false);
    if (!copy || !land) return;
    copy->setScale(0.5f);
    copy->setAnchorPoint(gx::Vec2(0.f, 0.f));
    copy->setPosition(land->getPosition());
    board->addChild(copy, 0, kMarkerTag + second);
}

// Adds one card to the hand on each run. If play begins before the last card, it stops itself and
// the final step and shows the whole sorted hand at once, so no card is missing when the player
// has to act.
void LiangBangScene::HandStep() {
    if (m_nPhase != lb::kPhaseDeal) {
        unschedule("lb_hand");
        unschedule("lb_final");
        ShowHandSorted();
        return;
    }
    // Extra runs after the last card, or with an empty hand, add nothing; the check keeps the
    // index within the cards held.
    if (m_nHandCounter >= 1 && m_nHandCounter <= m_cbHandCount)
        m_Hand.DispatchHandCard(m_cbHandCards[m_nHandCounter - 1]);
    ++m_nHandCounter;
}

void LiangBangScene::HandFinalStep() { ShowHandSorted(); }

void LiangBangScene::ShowHandSorted() {
    // Sorts the stored hand itself, which HandStep reads by index. It may therefore run only when
    // no further hand step will follow.
    m_GameLogic.SortCardListCount(m_cbHandCards, m_cbHandCount);
    ShowHand(true);
}

// ---------------------------------------------------------------------------------------------------
// Effects and voices

void LiangBangScene::PlayBombAni(int32_t chair) {
    // Plays the bomb over the out row of the chair: the sprite waits hidden for half a second,
    // appears, runs its frames and removes itself. It is a child of the row, so clearing the row
    // takes it away as well.
    gx::Node* row = Row("OutCards%d", ViewOf(chair));
    if (!row) return;
    int count = 0;
    gx::Animation* animation = LoadFrames("bombAni.plist", "bombAni", &count);
    animation->setRestoreOriginalFrame(true);
    auto* sprite = gx::Sprite::create();
    if (count > 0) sprite->setTexture(m_strFolder + "bombAni1.png");
    sprite->setName("ani_bomb");
    sprite->setAnchorPoint(gx::Vec2(0.5f, 0.2f));
    sprite->setPosition(row->getContentSize().width / 2, 0.f);
    sprite->setVisible(false);
    row->addChild(sprite, 2);
    std::vector<gx::FiniteTimeAction*> actions{gx::DelayTime::create(0.5f), gx::Show::create()};
    // Without any loaded frames the animate action is left out, and the sprite is shown and
    // removed straight away.
    if (!animation->getFrames().empty()) actions.push_back(gx::Animate::create(animation));
    actions.push_back(gx::RemoveSelf::create());
    sprite->runAction(gx::Sequence::create(actions));
}

void LiangBangScene::PlayFollowVoice(int32_t chair) {
    if (Random(10) <= 2)
        PlayGenderSound(chair, Format("large%d.mp3", Random(4)));
    else
        PlaySound(m_strFolder + "Common/" + Format("outCard%d.mp3", Random(2)));
}

// The values 15, 16 and 17 have recordings of their own, and the rest share two. Value 16 with a
// draw of 1 plays single16_1.mp3, while value 9 with a draw of 0 plays single0.mp3.
void LiangBangScene::PlayOutCardEffect_Single(uint8_t value, int32_t chair) {
    if (value == 15)
        PlayGenderSound(chair, Format("single%d_%d.mp3", 15, Random(3)));
    else if (value == 16 || value == 17)
        PlayGenderSound(chair, Format("single%d_%d.mp3", value, Random(2)));
    else
        PlayGenderSound(chair, Format("single%d.mp3", Random(2)));
}

// Follows the scheme of the single cards: three recordings for 15, two each for 16 and 17, and two
// shared by the rest.
void LiangBangScene::PlayOutCardEffect_Couple(uint8_t value, int32_t chair) {
    if (value == 15)
        PlayGenderSound(chair, Format("pair%d_%d.mp3", 15, Random(3)));
    else if (value == 16 || value == 17)
        PlayGenderSound(chair, Format("pair%d_%d.mp3", value, Random(2)));
    else
        PlayGenderSound(chair, Format("pair%d.mp3", Random(2)));
}

void LiangBangScene::PlayOutCardEffect_Triple(int32_t chair) {
    PlayGenderSound(chair, Format("triple%d.mp3", Random(2)));
}

// The first bomb of a turn, and one that beats a bomb of fewer cards, get the plain bang. Any
// other leaves it to chance: 5 cards over 4 always bang, while 4 over 4 may bring the bang or one
// of two kinds of voice. The bomb count must not yet include this bomb.
void LiangBangScene::PlayOutCardEffect_Bomb(int32_t chair, uint8_t count, uint8_t turnCountBefore) {
    const int b = m_nBombsThisTurn;
    const std::string common = m_strFolder + "Common/bomb.mp3";
    if (b == 0 || (turnCountBefore > 3 && turnCountBefore < count)) {
        PlaySound(common);
    } else if (Random(2) == 0) {
        PlaySound(common);
    } else if (Random(2) == 0) {
        PlayGenderSound(chair, Format("bombLarge%d.mp3", Random(2)));
    } else {
        PlayGenderSound(chair, Format("bombFirst%d.mp3", Random(4)));
    }
}

void LiangBangScene::PlayOutVoice(int32_t chair, const uint8_t* cards, uint8_t count, bool following,
                                  uint8_t turnBefore) {
    // The type is worked out on a sorted copy, so the caller's cards keep their order. The count
    // must not exceed kMaxCards.
    uint8_t sorted[lb::kMaxCards] = {};
    std::memcpy(sorted, cards, count);
    m_GameLogic.SortCardListDescend(sorted, count);
    switch (m_GameLogic.GetCardType(sorted, count)) {
    // Singles, pairs and triples announce their value or type only when they lead; an answer to
    // other cards gets the general follow sound.
    case Logic::CT_SINGLE:
        if (following)
            PlayFollowVoice(chair);
        else
            PlayOutCardEffect_Single(m_GameLogic.GetCardLogicValue(sorted[0]), chair);
        break;
    case Logic::CT_DOUBLE:
        if (following)
            PlayFollowVoice(chair);
        else
            PlayOutCardEffect_Couple(m_GameLogic.CalcRealValueWithJoker(sorted, count), chair);
        break;
    case Logic::CT_THREE:
        if (following)
            PlayFollowVoice(chair);
        else
            PlayOutCardEffect_Triple(chair);
        break;
    case Logic::CT_BOMB:
        PlayBombAni(chair);
        PlayOutCardEffect_Bomb(chair, count, turnBefore);
        // Raised only after the sound was chosen, so that the first bomb of a turn still finds
        // zero.
        ++m_nBombsThisTurn;
        break;
    default:
        break;
    }
}
