#pragma once
// Analyses of a set of cards of one logic colour into singles, pairs, threes and continues. The three-deck
// games keep ordered lists of groups (GroupAnalysis); the two-deck games keep card arrays with counts
// (RunAnalysis). Both are filled by the ladder grouping of the rules (partner_trick_rules.h) through
// AddGroup, one group at a time; every array append is bounded by its capacity N.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace partner {

// Card types of a play.
enum CardType : uint8_t {
    kTypeNone = 0,
    kTypeSingle = 1,
    kTypePair = 2,
    kTypeThree = 3,
    kTypeContinue = 4,
    kTypeMixed = 5,
};

// An ordered list of card bytes: a single, a pair, a three or a continue, lowest ladder card first.
class CardGroup {
public:
    CardGroup() = default;
    explicit CardGroup(std::vector<uint8_t> cards) : m_cards(std::move(cards)) {}
    void AddCard(uint8_t card) { m_cards.push_back(card); }
    std::vector<uint8_t> GetData() const { return m_cards; }
    const std::vector<uint8_t>& Cards() const { return m_cards; }
    uint8_t First() const { return m_cards.empty() ? 0 : m_cards.front(); }
    size_t Size() const { return m_cards.size(); }
    // Both groups hold the same number of cards.
    bool IsEuqal(const CardGroup& other) const { return m_cards.size() == other.m_cards.size(); }

private:
    std::vector<uint8_t> m_cards;
};

// Three-deck analysis: lists 1 singles, 2 pairs, 3 threes, 4 continues, plus the cards of each kind in
// arrays of N bytes as the groups are added.
template <uint8_t N> class GroupAnalysis {
public:
    static constexpr int kSingleList = 1, kPairList = 2, kThreeList = 3, kContinueList = 4;

    GroupAnalysis() { Clear(); }

    // A copy of list i (1 to 4); any other i gives an empty list.
    std::vector<CardGroup> GetList(int i) const {
        return (i >= 1 && i <= 4) ? m_lists[i - 1] : std::vector<CardGroup>();
    }
    const std::vector<CardGroup>& List(int i) const { return m_lists[i - 1]; }
    std::vector<CardGroup>& MutableList(int i) { return m_lists[i - 1]; }

    // Clears the arrays as well as the lists, so an analysis filled again never holds stale cards.
    void Clear() {
        for (auto& l : m_lists)
            l.clear();
        m_cbSingleCount = m_cbDoubleCount = m_cbThreeCount = m_cbContinueCount = m_cbAllCount =
            m_cbGroupCount = 0;
        std::memset(m_cbSingleCard, 0, N);
        std::memset(m_cbDoubleCard, 0, N);
        std::memset(m_cbThreeCard, 0, N);
        std::memset(m_cbContinueCard, 0, N);
        std::memset(m_cbAllCard, 0, N);
        std::memset(m_cbGroupCard, 0, N);
    }

    // Appends every group's cards, list by list.
    void GetRemainCard(std::vector<uint8_t>& out) const {
        for (const auto& l : m_lists) {
            for (const auto& g : l)
                out.insert(out.end(), g.Cards().begin(), g.Cards().end());
        }
    }

    void AddType(const CardGroup& group) {
        AddGroup(group.Cards().data(), static_cast<uint8_t>(group.Size()));
    }
    void AddGroup(const uint8_t* cards, uint8_t count) {
        if (count == 0) return;
        CardGroup g(std::vector<uint8_t>(cards, cards + count));
        Append(m_cbAllCard, m_cbAllCount, cards, count);
        if (count == 1) {
            Append(m_cbSingleCard, m_cbSingleCount, cards, count);
            m_lists[0].push_back(std::move(g));
            return;
        }
        Append(m_cbGroupCard, m_cbGroupCount, cards, count);
        if (count == 2) {
            Append(m_cbDoubleCard, m_cbDoubleCount, cards, count);
            m_lists[1].push_back(std::move(g));
        } else if (count == 3) {
            Append(m_cbThreeCard, m_cbThreeCount, cards, count);
            m_lists[2].push_back(std::move(g));
        } else {
            Append(m_cbContinueCard, m_cbContinueCount, cards, count);
            m_lists[3].push_back(std::move(g));
        }
    }

    // Card counts of each kind, from the lists.
    size_t CardsIn(int list) const {
        size_t n = 0;
        for (const auto& g : m_lists[list - 1])
            n += g.Size();
        return n;
    }
    size_t TotalCards() const { return CardsIn(1) + CardsIn(2) + CardsIn(3) + CardsIn(4); }
    bool Empty() const { return TotalCards() == 0; }

    uint8_t GetCardType() const {
        const size_t s = m_lists[0].size(), p = m_lists[1].size(), t = m_lists[2].size(),
                     c = m_lists[3].size();
        if (s + p + t + c == 0) return kTypeNone;
        if (s == 1 && p + t + c == 0) return kTypeSingle;
        if (p == 1 && s + t + c == 0) return kTypePair;
        if (t == 1 && s + p + c == 0) return kTypeThree;
        if (c >= 1 && s + p + t == 0) return kTypeContinue;
        return kTypeMixed;
    }

    // Same number of pairs, threes and continues, group by group of the same size (singles are not
    // compared: the plays compared always hold the same number of cards).
    bool IsEuqal(const GroupAnalysis& other) const {
        for (int l = 2; l <= 4; ++l) {
            const auto &a = List(l), &b = other.List(l);
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i) {
                if (!a[i].IsEuqal(b[i])) return false;
            }
        }
        return true;
    }

    uint8_t m_cbSingleCard[N];
    uint8_t m_cbSingleCount;
    uint8_t m_cbDoubleCard[N];
    uint8_t m_cbDoubleCount;
    uint8_t m_cbThreeCard[N];
    uint8_t m_cbThreeCount;
    uint8_t m_cbContinueCard[N];
    uint8_t m_cbContinueCount;
    uint8_t m_cbAllCard[N];
    uint8_t m_cbAllCount;
    uint8_t m_cbGroupCard[N];
    uint8_t m_cbGroupCount;

private:
    static void Append(uint8_t* arr, uint8_t& count, const uint8_t* cards, uint8_t n) {
        for (uint8_t i = 0; i < n && count < N; ++i)
            arr[count++] = cards[i];
    }

    std::vector<CardGroup> m_lists[4];
};

// Two-deck card group: N card bytes and a count.
template <uint8_t N> struct CardRun {
    uint8_t cbCardData[N];
    uint8_t cbCardCount;
};

// Two-deck analysis: single, pair, continue, all and grouped cards, each an array of N bytes followed by
// its count. Single, pair and continue cards stay sorted by face value from low to high (jokers 53, 54).
template <uint8_t N> struct RunAnalysis {
    uint8_t cbSingleCard[N] = {};
    uint8_t cbSingleCount = 0;
    uint8_t cbDoubleCard[N] = {};
    uint8_t cbDoubleCount = 0;
    uint8_t cbContinueCard[N] = {};
    uint8_t cbContinueCount = 0;
    uint8_t cbAllCard[N] = {};
    uint8_t cbAllCount = 0;
    uint8_t cbGroupCard[N] = {};
    uint8_t cbGroupCount = 0;

    void Clear() { *this = RunAnalysis(); }
    bool Empty() const { return cbAllCount == 0; }

    void AddType(const CardRun<N>& group) {
        AddGroup(group.cbCardData, std::min<uint8_t>(group.cbCardCount, N));
    }
    // A group of three cannot come from two decks and is left out.
    void AddGroup(const uint8_t* cards, uint8_t count) {
        if (count == 0 || count == 3) return;
        Append(cbAllCard, cbAllCount, cards, count, false);
        if (count == 1) {
            Append(cbSingleCard, cbSingleCount, cards, count, true);
            return;
        }
        Append(cbGroupCard, cbGroupCount, cards, count, false);
        if (count == 2)
            Append(cbDoubleCard, cbDoubleCount, cards, count, true);
        else
            Append(cbContinueCard, cbContinueCount, cards, count, true);
    }

    // 0 none, 1 one single card, 2 one pair, 4 continue cards only (an even number, 4 or more), else 5.
    uint8_t GetCardType() const {
        if (cbAllCount == 0) return kTypeNone;
        if (cbSingleCount == 1 && cbDoubleCount == 0 && cbContinueCount == 0) return kTypeSingle;
        if (cbDoubleCount == 2 && cbSingleCount == 0 && cbContinueCount == 0) return kTypePair;
        if (cbContinueCount > 0 && cbSingleCount == 0 && cbDoubleCount == 0)
            return (cbContinueCount % 2 == 0 && cbContinueCount >= 4) ? kTypeContinue : kTypeMixed;
        return kTypeMixed;
    }

    // Whether other (a follower's play) has at least the shape of this analysis (the lead).
    bool IsEuqal(const RunAnalysis& other) const {
        if (cbSingleCount == other.cbSingleCount && cbDoubleCount == other.cbDoubleCount &&
            cbContinueCount == other.cbContinueCount)
            return true;
        if (cbAllCount != other.cbAllCount) return false;
        if (cbContinueCount > 0) {
            return other.cbContinueCount >= cbContinueCount &&
                   (cbDoubleCount == 0 || other.cbDoubleCount >= cbDoubleCount) &&
                   other.cbSingleCount <= cbSingleCount;
        }
        if (cbDoubleCount > 0)
            return other.cbDoubleCount + other.cbContinueCount >= cbDoubleCount &&
                   other.cbSingleCount <= cbSingleCount;
        return true;
    }

    // The deciding component: all cards, else the continue cards, else the pair cards, else the singles.
    void GetHaveCard(uint8_t* out, uint8_t& outCount, bool all) const {
        const uint8_t* from = cbSingleCard;
        uint8_t n = cbSingleCount;
        if (all) {
            from = cbAllCard;
            n = cbAllCount;
        } else if (cbContinueCount > 0) {
            from = cbContinueCard;
            n = cbContinueCount;
        } else if (cbDoubleCount > 0) {
            from = cbDoubleCard;
            n = cbDoubleCount;
        }
        std::memcpy(out, from, n);
        outCount = n;
    }

private:
    static uint8_t FaceValue(uint8_t card) {
        if (card == 0x41) return 53;
        if (card == 0x42) return 54;
        return card & 0x0F;
    }
    static void Append(uint8_t* arr, uint8_t& count, const uint8_t* cards, uint8_t n, bool sorted) {
        for (uint8_t i = 0; i < n && count < N; ++i) {
            uint8_t at = count;
            if (sorted) {
                while (at > 0 && FaceValue(arr[at - 1]) > FaceValue(cards[i])) {
                    arr[at] = arr[at - 1];
                    --at;
                }
            }
            arr[at] = cards[i];
            ++count;
        }
    }
};

} // namespace partner
