// Automatic arrangement suggestions: a search over pattern levels for the back, then the middle, then
// the front, each dun completed with the smallest cards left and kept only when the duns are in order;
// then the best one or two arrangements of each kind of back.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_scene.h"

using namespace shisanshui;

namespace {

// Back display types, strongest first.
constexpr uint8_t kBackOrder[9] = {12, 10, 9, 8, 6, 4, 3, 2, 1};

// The dun being searched; it changes only how pairs are offered.
enum class Stage { Back, Middle, Front };

// The cards that form the pattern itself, one to five of them. FindPaiEx fills the remaining
// places of the dun.
struct Candidate {
    uint8_t cards[5] = {};
    int count = 0;
};

// The candidates of one level in the analysed (enDescending) cards.
std::vector<Candidate> LevelCandidates(const tagAnalyseType& a, const uint8_t* cards, int count, int level,
                                       Stage stage) {
    std::vector<Candidate> out;
    auto fromList = [&](const uint8_t* list, int entries, int size) {
        // Keeps the reads within 100 index bytes: 20 entries of five cards, 25 of four, 33 of
        // three or 50 of two.
        entries = std::min(entries, 100 / size);
        for (int e = 0; e < entries; ++e) {
            Candidate c;
            bool sound = true;
            for (int k = 0; k < size; ++k) {
                const uint8_t at = list[e * size + k];
                // An index beyond the cards at hand drops the whole candidate, not just the one
                // card.
                if (at >= count)
                    sound = false;
                else
                    c.cards[k] = cards[at];
            }
            c.count = size;
            if (sound) out.push_back(c);
        }
    };
    switch (level) {
    case 9:
        if (a.bStraightFlush) fromList(a.cbStraightFlush, a.cbStraightFlushCount, 5);
        break;
    case 8:
        if (a.bFour) fromList(a.cbFour, a.cbFourCount, 4);
        break;
    case 7:
        if (a.bFullHouse) fromList(a.cbFullHouse, a.cbFullHouseCount, 5);
        break;
    case 6:
        if (a.bFlush) fromList(a.cbFlush, a.cbFlushCount, 5);
        break;
    case 5:
        if (a.bStraight) fromList(a.cbStraight, a.cbStraightCount, 5);
        break;
    case 4:
        if (a.bThree) fromList(a.cbThree, a.cbThreeCount, 3);
        break;
    case 3:
        if (a.bTwoPair) fromList(a.cbTwoPair, a.cbTwoPairCount, 4);
        break;
    case 2:
        if (!a.bOnePair || a.cbOnePairCount == 0) break;
        // The front tries each listed pair. The middle and the back take only the first one, which
        // keeps the search small.
        if (stage == Stage::Front) {
            fromList(a.cbOnePair, a.cbOnePairCount, 2);
        } else {
            fromList(a.cbOnePair, 1, 2);
            // For the back, the first and the last listed pair are joined into two pairs. With
            // three pairs listed, e is 2, so bytes 4 and 5 supply the second pair and the one
            // between stays free for another dun.
            if (stage == Stage::Back && a.cbOnePairCount > 1 && !out.empty()) {
                const int e = std::min<int>(a.cbOnePairCount, 50) - 1;
                const uint8_t i0 = a.cbOnePair[e * 2], i1 = a.cbOnePair[e * 2 + 1];
                if (i0 < count && i1 < count) {
                    out[0].cards[2] = cards[i0];
                    out[0].cards[3] = cards[i1];
                    out[0].count = 4;
                }
            }
        }
        break;
    case 1:
        // The weakest level is just the first card, the highest in descending order.
        if (count > 0) {
            Candidate c;
            c.cards[0] = cards[0];
            c.count = 1;
            out.push_back(c);
        }
        break;
    default:
        break;
    }
    return out;
}

// Merges the variants of a straight and of a straight flush: 5, 6 and 7 become 6, and 11, 12 and
// 13 become 12. AutoBaipai compares backs with kBackOrder by equality, so an unmerged variant
// would fall out of its list.
uint8_t DisplayType(uint8_t type) {
    if (type >= 5 && type <= 7) return 6;
    if (type >= 11 && type <= 13) return 12;
    return type;
}

} // namespace

// Fills m_vecAutoBaipi once per hand. A list that is not empty is kept, so it has to be cleared
// before new cards can get suggestions, and m_cbHandCard must hold all 13 cards when this runs.
void ShisanshuiScene::AutoBaipai() {
    if (!m_vecAutoBaipi.empty()) return;
    uint8_t sorted[13];
    std::memcpy(sorted, m_cbHandCard, 13);
    m_GameLogic.SortCardList(sorted, 13, enDescending);
    for (int level = 9; level >= 1; --level) {
        const tagAnalyseType analysis = m_GameLogic.GetType(sorted, 13);
        for (const Candidate& back : LevelCandidates(analysis, sorted, 13, level, Stage::Back)) {
            // Every candidate starts from clean rows, so a card moved by an earlier completion's sort
            // cannot spoil a later one.
            uint8_t rows[3][5] = {};
            int counts[3] = {};
            std::memcpy(rows[2], back.cards, back.count);
            counts[2] = back.count;
            uint8_t rest[13];
            std::memcpy(rest, sorted, 13);
            // A candidate whose cards cannot all be taken from the hand is skipped.
            if (!m_GameLogic.RemoveCard(back.cards, static_cast<uint8_t>(back.count), rest, 13)) continue;
            FindPai1(rest, 13 - back.count, rows, counts);
        }
    }
    // FindPaiEx has appended the arrangements in search order. They are regrouped by kind of back,
    // strongest first, and each group is cut to its best one or two; since showAutoCardType shows
    // only the first three entries, this order decides what the player sees.
    std::vector<tagAutoBaipi> regrouped;
    for (uint8_t type : kBackOrder) {
        std::vector<tagAutoBaipi> group;
        for (const tagAutoBaipi& r : m_vecAutoBaipi)
            if (r.cbDunType[2] == type) group.push_back(r);
        FindMaxCardType(group);
        regrouped.insert(regrouped.end(), group.begin(), group.end());
    }
    m_vecAutoBaipi = std::move(regrouped);
}

// Tries each middle for the given back and passes the remainder to FindPai0. Results travel
// through m_vecAutoBaipi; the return value is ignored by AutoBaipai.
int ShisanshuiScene::FindPai1(uint8_t cards[13], int count, uint8_t rows[3][5], int counts[3]) {
    if (count < 0 || count > 13) return 1;
    for (int level = 9; level >= 1; --level) {
        const tagAnalyseType analysis = m_GameLogic.GetType(cards, static_cast<uint8_t>(count));
        for (const Candidate& middle : LevelCandidates(analysis, cards, count, level, Stage::Middle)) {
            uint8_t work[3][5];
            int workCounts[3];
            // Each candidate works on its own copy, so siblings do not see each other's cards. The
            // size is taken from work because rows is a pointer here, and its sizeof would be that
            // of a pointer.
            std::memcpy(work, rows, sizeof work);
            std::memcpy(workCounts, counts, sizeof workCounts);
            std::memcpy(work[1], middle.cards, middle.count);
            workCounts[1] = middle.count;
            uint8_t rest[13] = {};
            std::memcpy(rest, cards, count);
            if (!m_GameLogic.RemoveCard(middle.cards, static_cast<uint8_t>(middle.count), rest,
                                        static_cast<uint8_t>(count)))
                continue;
            FindPai0(rest, count - middle.count, work, workCounts);
        }
    }
    return 1;
}

int ShisanshuiScene::FindPai0(uint8_t cards[13], int count, uint8_t rows[3][5], int counts[3]) {
    if (count < 0 || count > 13) return 1;
    // Three of a kind, a pair or a single card: the only levels tried for a dun of three.
    for (int level : {4, 2, 1}) {
        const tagAnalyseType analysis = m_GameLogic.GetType(cards, static_cast<uint8_t>(count));
        for (const Candidate& front : LevelCandidates(analysis, cards, count, level, Stage::Front)) {
            uint8_t work[3][5];
            int workCounts[3];
            std::memcpy(work, rows, sizeof work);
            std::memcpy(workCounts, counts, sizeof workCounts);
            std::memcpy(work[0], front.cards, front.count);
            workCounts[0] = front.count;
            uint8_t rest[13] = {};
            std::memcpy(rest, cards, count);
            if (!m_GameLogic.RemoveCard(front.cards, static_cast<uint8_t>(front.count), rest,
                                        static_cast<uint8_t>(count)))
                continue;
            FindPaiEx(rest, count - front.count, work, workCounts);
        }
    }
    return 1;
}

// Completes the three patterns with the leftover cards, checks the result and records it. A return
// of 0 means the cards did not add up, 1 that the arrangement was complete, even if its order was
// then rejected.
int ShisanshuiScene::FindPaiEx(uint8_t cards[13], int count, uint8_t rows[3][5], int counts[3]) {
    if (count < 0 || count > 13) return 0;
    uint8_t rest[13] = {};
    std::memcpy(rest, cards, count);
    int fill[3] = {counts[0], counts[1], counts[2]};
    // The open places must match the leftovers exactly. A back of four, a middle of three and a
    // front of two leave 1 + 2 + 1 = 4 places for 13 - 9 = 4 cards.
    const int need = (5 - fill[2]) + (5 - fill[1]) + (3 - fill[0]);
    if (need != count) return 0;
    // Takes cards from the low end, for the back first, then the middle, then the front. With Q 7
    // 4 2 left over in that example, the back gets 2, the middle 4 and 7, and the front Q.
    int next = count - 1;
    for (int slot = fill[2]; slot < 5; ++slot)
        rows[2][slot] = rest[next--];
    for (int slot = fill[1]; slot < 5; ++slot)
        rows[1][slot] = rest[next--];
    for (int slot = fill[0]; slot < 3; ++slot)
        rows[0][slot] = rest[next--];

    // Sorts the real hand, not a copy, so m_cbHandCard is in descending order afterwards. Both
    // sides need the same order for the byte comparison that shows no card was lost or doubled.
    m_GameLogic.SortCardList(m_cbHandCard, 13, enDescending);
    uint8_t all[13];
    std::memcpy(all, rows[2], 5);
    std::memcpy(all + 5, rows[1], 5);
    std::memcpy(all + 10, rows[0], 3);
    m_GameLogic.SortCardList(all, 13, enDescending);
    if (std::memcmp(all, m_cbHandCard, 13) != 0) return 0;

    m_GameLogic.SortCardList(rows[0], 3, enDescending);
    m_GameLogic.SortCardList(rows[1], 5, enDescending);
    m_GameLogic.SortCardList(rows[2], 5, enDescending);
    // Only arrangements that rise from front to back are recorded, which is why OnAutoCardType can
    // enable OK without checking again.
    if (!m_GameLogic.CompareCard(rows[0], rows[1], 3, 5, false) ||
        !m_GameLogic.CompareCard(rows[1], rows[2], 5, 5, false))
        return 1;

    tagAutoBaipi record;
    for (int d = 0; d < 3; ++d) {
        uint8_t copy[5] = {};
        std::memcpy(copy, rows[d], d == 0 ? 3 : 5);
        record.cbDunType[d] = DisplayType(m_GameLogic.GetCardType(copy, d == 0 ? 3 : 5, nullptr));
        std::memcpy(record.cbDunCard[d], rows[d], d == 0 ? 3 : 5);
    }
    record.nShuiShu = m_GameLogic.ThreeDunAllShuiShu(rows[0], rows[1], rows[2]);
    m_vecAutoBaipi.push_back(record);
    return 1;
}

namespace {

// The types are the raw ones from GetCardType, not the merged display types. The second pair value
// counts only for a dun of two pairs, and PlainRule reads it only there.
struct Weighed {
    uint8_t type[3] = {};
    uint8_t pair[3][2] = {}; // logic values of the pairs GetType finds in each dun
};

Weighed Weigh(const ShisanShuiGameLogic& logic, const tagAutoBaipi& r) {
    Weighed w;
    for (int d = 0; d < 3; ++d) {
        const uint8_t n = d == 0 ? 3 : 5;
        uint8_t copy[5] = {};
        std::memcpy(copy, r.cbDunCard[d], n);
        w.type[d] = logic.GetCardType(copy, n, nullptr);
        // Refilled from the record so that the sort and the analysis start from the original
        // cards, whatever GetCardType did to the copy.
        std::memcpy(copy, r.cbDunCard[d], n);
        logic.SortCardList(copy, n, enDescending);
        const tagAnalyseType a = logic.GetType(copy, n);
        for (int k = 0; k < 2; ++k) {
            const uint8_t at = a.cbOnePair[2 * k];
            w.pair[d][k] = at < n ? logic.GetCardLogicValue(copy[at]) : 0;
        }
    }
    return w;
}

// The verdict on a challenger: drop it, let it replace all results so far, keep it beside the
// best, or decide by comparing dun against dun.
enum class Plain { Nothing, Replace, Append, Contest };

// Settles the combinations built from pairs and leaves the rest to the contest. With pairs in
// front and middle and two pairs behind, the middle pair must top all others: 5s, Ks, then 9s and
// 4s replaces the best, while 5s, 8s, then 9s and 4s is dropped.
Plain PlainRule(const Weighed& c, const Weighed& best) {
    const uint8_t high = SSS_TYPE_HIGH_CARD, pair = SSS_TYPE_ONE_PAIR, two = SSS_TYPE_TWO_PAIRS;
    const auto& p = c.pair;
    if (c.type[0] == pair && c.type[1] == pair) {
        if (c.type[2] == two)
            return p[1][0] > p[0][0] && p[1][0] > p[2][0] && p[1][0] > p[2][1] ? Plain::Replace
                                                                               : Plain::Nothing;
        // One pair in front and in the middle, and a high card before two pairs, are two ways to
        // play alike cards. Neither replaces the other; both are offered.
        return best.type[0] == high && best.type[1] == two ? Plain::Append : Plain::Nothing;
    }
    if (c.type[0] == pair && c.type[1] == two) {
        const bool overMiddle = p[0][0] > p[1][0] && p[0][0] > p[1][1];
        if (c.type[2] == two)
            return overMiddle && p[0][0] > p[2][0] && p[0][0] > p[2][1] ? Plain::Replace : Plain::Nothing;
        return overMiddle ? Plain::Replace : Plain::Nothing;
    }
    if (c.type[0] == high && c.type[1] == two)
        return best.type[0] == pair && best.type[1] == pair ? Plain::Append : Plain::Nothing;
    if (c.type[0] == high && c.type[1] == pair) {
        if (c.type[2] == two) return p[1][0] > p[2][0] && p[1][0] > p[2][1] ? Plain::Replace : Plain::Nothing;
        return Plain::Nothing;
    }
    return Plain::Contest;
}

} // namespace

void ShisanshuiScene::FindMaxCardType(std::vector<tagAutoBaipi>& list) {
    if (list.empty()) return;
    // The sort is stable, so arrangements of equal water keep their search order, with stronger
    // middle levels first.
    std::stable_sort(list.begin(), list.end(), tagAutoBaipiComparisonLess);
    tagAutoBaipi best = list[0];
    std::vector<tagAutoBaipi> result{best};
    for (size_t i = 1; i < list.size(); ++i) {
        const tagAutoBaipi& c = list[i];
        // Only a tie at exactly 3 water is examined further. If the leader has 5, list[0] remains
        // the single result.
        if (c.nShuiShu != best.nShuiShu || c.nShuiShu != 3) continue;
        Plain action = PlainRule(Weigh(m_GameLogic, c), Weigh(m_GameLogic, best));
        if (action == Plain::Contest) {
            int win[3] = {}, lose[3] = {}, wins = 0, losses = 0;
            for (int d = 0; d < 3; ++d) {
                const int n = d == 0 ? 3 : 5;
                // From the challenger's side, 2 is a won dun and 0 a lost one; anything else
                // counts for neither.
                const int r = m_GameLogic.CompareCard1(c.cbDunCard[d], n, best.cbDunCard[d], n);
                win[d] = r == 2;
                lose[d] = r == 0;
                wins += win[d];
                losses += lose[d];
            }
            const uint8_t bestBack = best.cbDunType[2], cBack = c.cbDunType[2];
            action = Plain::Nothing;
            if (wins > losses) {
                action = Plain::Replace;
            } else if (wins == 1 && losses == 1) {
                if (win[1] && lose[0])
                    action = Plain::Replace;
                else if ((win[1] || win[0]) && lose[2])
                    action = bestBack <= cBack ? Plain::Replace : Plain::Nothing;
                else if (win[2] && (lose[1] || lose[0]))
                    action = bestBack < cBack ? Plain::Replace : Plain::Nothing;
            }
        }
        if (action == Plain::Replace) {
            best = c;
            result.assign(1, c);
        } else if (action == Plain::Append) {
            result.push_back(c);
        }
        // An append brings the result to two, the most one group may offer.
        if (result.size() > 1) break;
    }
    list = std::move(result);
}

// Labels up to three buttons with the types of front, middle and back. Buttons without a
// suggestion are not touched, so they must already be hidden.
void ShisanshuiScene::showAutoCardType() {
    const size_t n = std::min<size_t>(m_vecAutoBaipi.size(), 3);
    for (size_t i = 0; i < n; ++i) {
        gx::ui::Button* button = m_pBtnAuto[i];
        if (!button) continue;
        button->setVisible(true);
        for (int k = 0; k < 3; ++k) {
            char name[16];
            std::snprintf(name, sizeof name, "Text_%d", k);
            SetText(TLSeekNodeByName(button, name), getcardtypestring(m_vecAutoBaipi[i].cbDunType[k]));
        }
    }
}

// The sender's tag is the index of the suggestion. Its rows go straight into the duns and the hand
// is emptied, while m_cbAllCard keeps the cards for CancelArrangement.
void ShisanshuiScene::OnAutoCardType(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || m_cbGameStatus != kStatusArranging) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    const int i = button ? button->getTag() : -1;
    if (i < 0 || i >= static_cast<int>(m_vecAutoBaipi.size())) return;
    const tagAutoBaipi& r = m_vecAutoBaipi[i];
    m_DunCardCtrl[0].SetCardDate(r.cbDunCard[0], 3);
    m_DunCardCtrl[1].SetCardDate(r.cbDunCard[1], 5);
    m_DunCardCtrl[2].SetCardDate(r.cbDunCard[2], 5);
    std::memset(m_cbHandCard, 0, sizeof m_cbHandCard);
    m_cbHandCount[0] = 0;
    m_HandCardCtrl[0].SetCardDate(m_cbHandCard, 0);
    showAutoCardTypeBtns(false);
    if (m_pBtnOk) {
        m_pBtnOk->setVisible(true);
        SetEnabled(m_pBtnOk, true);
    }
    Show(m_pBtnCancel, true);
    Show(m_pBtnSort, false);
    Show(m_pBtnBaipai, false);
    Show(m_pBtnSpecial, false);
}
