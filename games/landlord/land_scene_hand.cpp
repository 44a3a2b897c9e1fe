// The local player's hand: touch and drag selection with the line and group shortcuts, the play check,
// hints, play and pass, and the two automatic plays.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/util/geometry.h"
#include "engine/input.h"
#include "engine/widgets/widget.h"
#include "frame/poker.h"
#include "games/landlord/land_scene.h"

namespace {

// Shared by AIOutCard, which schedules its delayed move under this key, and CancelAIOutCard, which
// unschedules it; both must use the same key or the cancel misses the timer.
constexpr const char* kAutoKey = "land_auto";

// Finds the card node through its tag, which is the card byte itself, so a byte may appear only
// once in a row. Gives null for an index outside the row, a row without a layout, or a tagged
// child that is not a Poker.
Poker* CardAt(CardContrl& row, int index) {
    if (!row.m_pCardLayout || index < 0 || index >= row.m_cbCardCount) return nullptr;
    return dynamic_cast<Poker*>(row.m_pCardLayout->getChildByTag(row.m_cbCardData[index]));
}

} // namespace

// Scans from the right end because neighbours overlap and the full bounding boxes are tested:
// where two boxes cover the point, the card further right wins. Returns -1 when no card is hit.
// The const_cast only serves CardAt's parameter type; nothing is changed here.
int LandScene::HitCard(const gx::Vec2& local) const {
    CardContrl& row = const_cast<CardContrl&>(m_HandCard[0]);
    for (int i = row.m_cbCardCount - 1; i >= 0; --i) {
        Poker* card = CardAt(row, i);
        if (card && card->getBoundingBox().containsPoint(local)) return i;
    }
    return -1;
}

bool LandScene::onTouchBegan(gx::Touch* touch, gx::Event*) {
    if (IsLookon() || !m_pHandPanel || !touch) return false;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    const int hit = HitCard(local);
    if (hit >= 0) {
        CardAt(m_HandCard[0], hit)->selecte(true);
        m_ptDragStart = local;
        m_bDragging = true;
        return true;
    }
    m_bDragging = false;
    m_ptDragStart = gx::Vec2::ZERO;
    // A touch beside the cards lowers the whole hand. The play button is brought up to date later,
    // in onTouchEnded.
    m_HandCard[0].UnShotAllCard();
    return true;
}

// Recomputes the mark of every card from the drag's start to the current point instead of adding
// to it, so moving back unmarks cards the finger no longer spans.
void LandScene::onTouchMoved(gx::Touch* touch, gx::Event*) {
    if (!m_bDragging || !m_pHandPanel || !touch) return;
    const gx::Vec2 local = m_pHandPanel->convertToNodeSpace(touch->getLocation());
    CardContrl& row = m_HandCard[0];
    for (int i = row.m_cbCardCount - 1; i >= 0; --i) {
        Poker* card = CardAt(row, i);
        if (!card) continue;
        gx::Rect rect = card->getBoundingBox();
        // Only the strip a card shows beside its right neighbour can be crossed; the last is whole.
        if (i != row.m_cbCardCount - 1) rect.size.width = std::min(rect.size.width, row.m_fCardSpace);
        card->selecte(line_rect_intersection(m_ptDragStart, local, rect));
    }
}

// Works in three stages: collect the newly marked cards, let a shortcut narrow or widen that
// choice, then flip every card still marked. The shortcuts steer the last stage through the marks
// they leave behind.
void LandScene::onTouchEnded(gx::Touch*, gx::Event*) {
    m_bDragging = false;
    m_ptDragStart = gx::Vec2::ZERO;
    CardContrl& row = m_HandCard[0];

    // The selection, lowest card first.
    std::vector<int> picked;
    for (int i = row.m_cbCardCount - 1; i >= 0; --i) {
        Poker* card = CardAt(row, i);
        // Cards already raised are left out of the shortcuts; they keep their mark, so the closing
        // loop lowers them.
        if (card && card->m_bSelect && !card->m_bShoot) picked.push_back(i);
    }
    const uint8_t n = static_cast<uint8_t>(std::min<size_t>(picked.size(), land::kMaxCards));
    uint8_t cards[land::kMaxCards] = {};
    for (uint8_t k = 0; k < n; ++k)
        cards[k] = row.m_cbCardData[picked[k]];
    // Read below only where m_cbTurnCardCount is above zero, so its value does not matter when
    // leading.
    const uint8_t turnType = m_GameLogic.GetCardType(m_cbTurnCardData, m_cbTurnCardCount);

    if (n >= 5) {
        tagSearchCardResult found = {};
        bool haveLine = false;
        if (m_cbTurnCardCount > 0 &&
            (turnType == CLandGameLogic::kTypePairLine || turnType == CLandGameLogic::kTypeThreeLine)) {
            // The line length is counted in groups, not cards: against 334455 the block is 2 and
            // the length 6 / 2 = 3, so only a line of the same length is looked for.
            const uint8_t block = turnType == CLandGameLogic::kTypePairLine ? 2 : 3;
            haveLine =
                m_GameLogic.SearchLineCardType(cards, n, 0, block, m_cbTurnCardCount / block, &found) > 0;
        } else {
            // True when some value occurs exactly once among the picked cards. A run of singles is
            // then tried before groups, longest first: 3 4 5 6 7 7 tries length 6, then 5.
            bool unique = false;
            for (uint8_t a = 0; a < n && !unique; ++a) {
                int same = 0;
                for (uint8_t b = 0; b < n; ++b)
                    if (m_GameLogic.GetCardLogicValue(cards[a]) == m_GameLogic.GetCardLogicValue(cards[b]))
                        ++same;
                unique = same == 1;
            }
            if (unique)
                for (int len = n; len >= 5 && !haveLine; --len)
                    haveLine =
                        m_GameLogic.SearchLineCardType(cards, n, 0, 1, static_cast<uint8_t>(len), &found) > 0;
            // Wider groups come first. As the length counts groups and must be at least 5, triples
            // need 15 picked cards and pairs 10; 3344556677 is tried as pairs with length 10 / 2 =
            // 5.
            for (uint8_t block : {3, 2, 1}) {
                if (haveLine) break;
                for (int len = n / block; len >= 5 && !haveLine; --len)
                    haveLine = m_GameLogic.SearchLineCardType(cards, n, 0, block, static_cast<uint8_t>(len),
                                                              &found) > 0;
            }
        }
        if (haveLine && found.searchCount > 0) {
            std::vector<uint8_t> line(found.resultCards[0], found.resultCards[0] + found.cardCount[0]);
            for (int index : picked) {
                Poker* card = CardAt(row, index);
                auto it = std::find(line.begin(), line.end(), row.m_cbCardData[index]);
                if (it != line.end()) {
                    // Each found byte is used up once matched, so it raises one card.
                    line.erase(it);
                    card->shot(true, true);
                }
                // Unmarks the cards outside the line as well, so the closing loop neither raises
                // them nor flips the line back down. Without a line the marks stay and all picked
                // cards rise.
                card->selecte(false);
            }
        }
    } else if (n == 1 && m_cbTurnCardCount > 0) {
        // The part of the turn's cards that the tapped group must beat: a whole pair, three or
        // bomb, or just the core of a three or four with attachments. For 77744 it is 777. Other
        // types leave modelCount at 0, and the tap flips one card.
        uint8_t model[4] = {};
        uint8_t modelCount = 0;
        tagAnalyseResult blocks = {};
        switch (turnType) {
        case CLandGameLogic::kTypePair:
        case CLandGameLogic::kTypeThree:
        case CLandGameLogic::kTypeBomb:
            modelCount = m_cbTurnCardCount;
            std::memcpy(model, m_cbTurnCardData, modelCount);
            break;
        case CLandGameLogic::kTypeThreeWithOne:
        case CLandGameLogic::kTypeThreeWithPair:
            if (m_GameLogic.AnalysebCardData(m_cbTurnCardData, m_cbTurnCardCount, blocks) &&
                blocks.blockCount[2] > 0) {
                modelCount = 3;
                std::memcpy(model, blocks.blockCards[2], 3);
            }
            break;
        case CLandGameLogic::kTypeFourWithTwo:
        case CLandGameLogic::kTypeFourWithTwoPairs:
            if (m_GameLogic.AnalysebCardData(m_cbTurnCardData, m_cbTurnCardCount, blocks) &&
                blocks.blockCount[3] > 0) {
                modelCount = 4;
                std::memcpy(model, blocks.blockCards[3], 4);
            }
            break;
        default:
            break;
        }
        if (modelCount > 0) {
            const int tapped = picked[0];
            const uint8_t value = m_GameLogic.GetCardLogicValue(row.m_cbCardData[tapped]);
            std::vector<int> group;
            int place = 0;
            for (int i = row.m_cbCardCount - 1; i >= 0; --i) {
                if (m_GameLogic.GetCardLogicValue(row.m_cbCardData[i]) != value) continue;
                if (i == tapped) place = static_cast<int>(group.size());
                group.push_back(i);
            }
            if (group.size() >= modelCount) {
                // Holding all four cards of the value offers them together, even against a pair.
                const int m = group.size() == 4 ? 4 : modelCount;
                // Starts at the tapped card but shifts back when too few follow. With three equal
                // cards, a pair to beat and the last one tapped, min(2, 3 - 2) = 1 takes positions
                // 1 and 2.
                const int start = std::min(place, static_cast<int>(group.size()) - m);
                uint8_t take[4] = {};
                for (int k = 0; k < m; ++k)
                    take[k] = row.m_cbCardData[group[start + k]];
                // Same order as GetRaisedCards produces, so this comparison sees the cards as
                // VerdictOutCard will.
                m_GameLogic.SortCardList(take, static_cast<uint8_t>(m), CLandGameLogic::kSortValueDesc);
                if (m_GameLogic.CompareCard(model, take, modelCount, static_cast<uint8_t>(m))) {
                    for (int k = 0; k < m; ++k)
                        CardAt(row, group[start + k])->selecte(true);
                    // Lowers the marked cards first, because the closing loop flips them. If one 9
                    // was already raised and a second is tapped, both end up raised; otherwise the
                    // first would drop.
                    for (int i = 0; i < row.m_cbCardCount; ++i)
                        if (Poker* card = CardAt(row, i); card && card->m_bSelect) card->shot(false, false);
                }
            }
        }
    }

    for (int i = 0; i < row.m_cbCardCount; ++i) {
        Poker* card = CardAt(row, i);
        if (card && card->m_bSelect) card->shot(!card->m_bShoot, true);
    }
    // Must follow the loop, which reads these marks. The button check comes last since it depends
    // on what is now raised.
    row.UnSelecteAllCard();
    SetButtonEnabled(Seek("BtnOutCard"), VerdictOutCard());
}

// A drag taken back raises nothing and leaves no marks for the next touch.
void LandScene::onTouchCancelled(gx::Touch*, gx::Event*) {
    m_bDragging = false;
    m_ptDragStart = gx::Vec2::ZERO;
    m_HandCard[0].UnSelecteAllCard();
}

// `out` must have room for land::kMaxCards bytes; anything beyond that is cut off. The result is
// sorted for the type and comparison checks and is also what DoOutCard sends.
uint8_t LandScene::GetRaisedCards(uint8_t* out) {
    uint8_t all[CardContrl::kMaxCards] = {};
    const uint8_t n = std::min<uint8_t>(m_HandCard[0].GetShotCard(all), land::kMaxCards);
    std::memcpy(out, all, n);
    m_GameLogic.SortCardList(out, n, CLandGameLogic::kSortValueDesc);
    return n;
}

// Decides both the button state and whether DoOutCard may send. A leader needs only a valid type;
// otherwise the raised cards must also beat the turn's cards.
bool LandScene::VerdictOutCard() {
    if (!IsMyChair(m_wCurrentUser) || m_cbGameStatus != land::kStatusPlay) return false;
    uint8_t cards[land::kMaxCards] = {};
    const uint8_t n = GetRaisedCards(cards);
    if (n == 0) return false;
    if (m_GameLogic.GetCardType(cards, n) == CLandGameLogic::kTypeInvalid) return false;
    if (m_cbTurnCardCount > 0) return m_GameLogic.CompareCard(m_cbTurnCardData, cards, m_cbTurnCardCount, n);
    return true;
}

void LandScene::DoPass() {
    // Only the player whose turn it is may pass, and a leader has nothing to pass on.
    if (IsLookon() || !IsMyChair(m_wCurrentUser) || m_cbGameStatus != land::kStatusPlay ||
        m_cbTurnCardCount == 0)
        return;
    if (m_pFrame) m_pFrame->SendData(land::kMainGame, land::SUB_C_PASS_CARD, nullptr, 0);
    // Gives up the turn locally at once, so a second tap does not send another pass.
    m_wCurrentUser = kNoChair;
    ClearHint();
    m_HandCard[0].UnShotAllCard();
}

// Turn and game status are checked through VerdictOutCard. The cards are only sent; this method
// does not take them out of the hand.
void LandScene::DoOutCard() {
    if (IsLookon()) return;
    uint8_t cards[land::kMaxCards] = {};
    const uint8_t n = GetRaisedCards(cards);
    if (n == 0 || !VerdictOutCard()) return;
    std::vector<uint8_t> bytes = land::WriteOutCard(cards, n);
    if (m_pFrame)
        m_pFrame->SendData(land::kMainGame, land::SUB_C_OUT_CARD, bytes.data(),
                           static_cast<uint16_t>(bytes.size()));
    m_wCurrentUser = kNoChair;
    ClearHint();
}

// Each call raises the next search result and wraps round: with three results, index 2 is followed
// by 0. With no result it passes, which DoPass ignores for a leader.
void LandScene::DoHint() {
    if (m_SearchResult.searchCount == 0) {
        DoPass();
        return;
    }
    const uint8_t index = static_cast<uint8_t>(m_cbSearchIndex % m_SearchResult.searchCount);
    m_HandCard[0].SetShootCard(m_SearchResult.resultCards[index], m_SearchResult.cardCount[index], true);
    m_cbSearchIndex = static_cast<uint8_t>((index + 1) % m_SearchResult.searchCount);
    SetButtonEnabled(Seek("BtnOutCard"), VerdictOutCard());
}

void LandScene::CancelAIOutCard() { unschedule(kAutoKey); }

// Acts in two cases only: the turn's cards are a rocket, which leads to a pass, or a single card
// is left in hand, which is played if the search found a move.
void LandScene::AIOutCard() {
    if (!IsMyChair(m_wCurrentUser) || IsLookon()) return;
    const bool rocket =
        m_cbTurnCardCount == 2 &&
        m_GameLogic.GetCardType(m_cbTurnCardData, m_cbTurnCardCount) == CLandGameLogic::kTypeRocket;
    if (!rocket && m_cbHandCardCount != 1) return;
    for (const char* name : {"BtnBuYao", "Image_dabuguo", "Panel_outcardBts"})
        Show(Seek(name), false);
    // Remembered so the callback can tell whether the turn is still the same chair's. The search
    // result is not captured: the callback reads it as it stands when the timer fires.
    const uint16_t turnOf = m_wCurrentUser;
    scheduleOnce(
        [this, rocket, turnOf](float) {
            // The turn may have moved on in the second that passed.
            if (!IsMyChair(m_wCurrentUser) || m_wCurrentUser != turnOf) return;
            if (!rocket && m_SearchResult.searchCount > 0) {
                m_HandCard[0].SetShootCard(m_SearchResult.resultCards[0], m_SearchResult.cardCount[0], false);
                // Goes through the same check as a manual play, so a raised card that does not
                // beat the turn is not sent.
                DoOutCard();
            } else {
                DoPass();
            }
        },
        1.f, kAutoKey);
}
