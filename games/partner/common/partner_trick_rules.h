#pragma once
// Hand analysis, follow check and trick winner of the partner-design games, on top of the card rules.
// TrickRules holds what all four games share: the ladder of 24 positions along which the cards of one
// logic colour are grouped, the card-list helpers and the suit rule of the follow check. ThreeDeckRules
// (list analysis with threes and the common-structure search) and TwoDeckRules (array analysis) add the
// card type and the trick winner of their family.
//
// Further traits members (see partner_card_rules.h for the others):
//   using Analysis                     the game's analysis record
//   kRemoveRankAlways                  the R card leaves positions 2-14 in every logic colour, not only in
//                                      the master colour
//   kJokerRung                         ladder position of the small joker (the big joker follows it)
//   kChain                             the game's chain rule (ChainRule)
//   kWinnerUsesIsEuqal2                the three-deck winner also accepts the IsEuqal2 shapes
#include "games/partner/common/partner_analysis.h"
#include "games/partner/common/partner_card_rules.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace partner {

enum class ChainRule : uint8_t {
    kAnyGroup,        // any card with two or more copies joins
    kSameConsecutive, // equal copy counts, consecutive face values, no fixed trump
    kNoJokerOrRank,   // no joker and no R card on either end
};

// What the suit rule of the follow check decided.
enum class FollowResult : uint8_t {
    kRefused,
    kLead,      // the player leads and the cards are of one logic colour
    kFollowing, // the player had enough cards of the led colour and played only those
    kShort,     // the player had too few cards of the led colour and played all of them
};

using CardList = std::vector<uint8_t>;

template <typename Traits> class TrickRules : public PartnerCardRules<Traits> {
    using Base = PartnerCardRules<Traits>;

public:
    using Analysis = typename Traits::Analysis;
    using Base::GetCardColor;
    using Base::GetLogicColor;
    using Base::GetMaster;
    using Base::GetMasterColor;
    using Base::GetStaff;
    using Base::IsMaster;
    using Base::IsValidCard;
    using Base::kMaxCards;
    using Base::kSeats;
    static constexpr int kLadderSize = 24;

    // Fills an empty analysis from the cards of the first card's logic colour; other cards are left out.
    // unequalCopies lets groups of different copy counts chain; only RereZa DodeDa's chain rule reads it.
    void AnalyseCard(const uint8_t* cards, uint8_t count, Analysis& analysis,
                     bool unequalCopies = false) const {
        if (cards == nullptr || count == 0 || count > kMaxCards || !IsValidCard(cards[0])) return;
        const uint8_t colour = GetLogicColor(cards[0]);
        CardList rest;
        for (uint8_t i = 0; i < count; ++i) {
            if (IsValidCard(cards[i]) && GetLogicColor(cards[i]) == colour) rest.push_back(cards[i]);
        }
        uint8_t ladder[kLadderSize];
        BuildLadder(colour, ladder);
        for (int p = 2; p < kLadderSize; ++p) {
            const uint8_t card = ladder[p];
            if (card == 0) continue;
            CardList group;
            MoveAll(rest, card, group);
            if (group.size() >= 2) {
                const uint8_t firstCopies = static_cast<uint8_t>(group.size());
                bool passedSideRank = false;
                int at = p;
                for (uint8_t steps = 1;; ++steps) {
                    at = ModiffNextCard(at, passedSideRank, ladder, rest);
                    if (at >= kLadderSize) break;
                    const uint8_t next = ladder[at];
                    const uint8_t copies = Copies(rest, next);
                    if (next == 0 || !Chains(card, firstCopies, next, copies, steps, unequalCopies)) break;
                    MoveAll(rest, next, group);
                }
            }
            analysis.AddGroup(group.data(), static_cast<uint8_t>(group.size()));
        }
    }

    uint8_t GetType(const uint8_t* cards, uint8_t count) const {
        Analysis analysis;
        AnalyseCard(cards, count, analysis);
        return analysis.GetCardType();
    }
    uint8_t GetType(const Analysis& analysis) const { return analysis.GetCardType(); }

    // The suit rule: a lead of one logic colour, or a follow with the led colour as far as the hand allows.
    bool CanOut(const uint8_t* led, uint8_t ledCount, const uint8_t* play, uint8_t playCount,
                const uint8_t* hand, uint8_t handCount) const {
        return FollowSuit(led, ledCount, play, playCount, hand, handCount) != FollowResult::kRefused;
    }

    // Every trump of the cards for the master colour, else every non-trump of that colour.
    void SelectCard(CardList& out, const uint8_t* cards, uint8_t count, uint8_t colour) const {
        if (cards == nullptr) return;
        const bool trumps = colour == GetMasterColor();
        for (uint8_t i = 0; i < count; ++i) {
            const uint8_t c = cards[i];
            if (!IsValidCard(c)) continue;
            if (trumps ? IsMaster(c) : (!IsMaster(c) && GetCardColor(c) == colour)) out.push_back(c);
        }
    }
    bool IsSameColor(const uint8_t* cards, uint8_t count) const {
        if (cards == nullptr || count == 0 || !IsValidCard(cards[0])) return false;
        CardList same;
        SelectCard(same, cards, count, GetLogicColor(cards[0]));
        return same.size() == count;
    }

    // Moves one copy (all false) or every copy of a card from in to out.
    static void PickCard(CardList& out, CardList& in, uint8_t card, bool all) {
        for (auto it = in.begin(); it != in.end();) {
            if (*it == card) {
                out.push_back(card);
                it = in.erase(it);
                if (!all) return;
            } else {
                ++it;
            }
        }
    }

protected:
    void BuildLadder(uint8_t colour, uint8_t* ladder) const {
        std::fill(ladder, ladder + kLadderSize, 0);
        if (colour < kJokerColor) {
            for (uint8_t p = 2; p <= 14; ++p)
                ladder[p] = static_cast<uint8_t>(colour << 4 | p);
        }
        const bool master = colour == GetMasterColor();
        const uint8_t rank = Traits::Rank();
        if (rank >= 2 && rank <= 14 && (Traits::kRemoveRankAlways || master)) ladder[rank] = 0;
        if constexpr (Traits::kRedFiveAndThrees) {
            if (master) ladder[3] = 0;
            if (colour == GetCardColor(kRedFive)) ladder[5] = 0;
            ladder[19] = GetStaff(false);
            ladder[20] = GetStaff(true);
            ladder[23] = kRedFive;
        }
        for (uint8_t i = 1; i <= 3; ++i)
            ladder[14 + i] = GetMaster(i);
        ladder[18] = GetMaster(0);
        ladder[Traits::kJokerRung] = kSmallJoker;
        ladder[Traits::kJokerRung + 1] = kBigJoker;
    }

    // The next ladder position of a growing group; a group passes through one side R card only.
    int ModiffNextCard(int at, bool& passedSideRank, const uint8_t* ladder, const CardList& rest) const {
        auto sideRank = [](int p) { return p >= 15 && p <= 17; };
        if (!passedSideRank && sideRank(at)) {
            passedSideRank = true;
            at = 17;
        }
        ++at;
        if (at < kLadderSize && ladder[at] == 0) ++at;
        if (at >= kLadderSize) return kLadderSize;
        if (!passedSideRank && sideRank(at)) {
            // The side R card to go through: with three decks the first with three copies left, else the
            // first with two; with two decks the first with two.
            for (uint8_t wanted = Traits::kDecks >= 3 ? 3 : 2; wanted >= 2; --wanted) {
                for (uint8_t i = 1; i <= 3; ++i) {
                    if (Copies(rest, GetMaster(i)) == wanted) return 14 + i;
                }
            }
        }
        return at;
    }

    bool IsHaveOverTen(uint8_t card) const {
        return card == kRedFive || card == kSmallJoker || card == kBigJoker || card == GetStaff(true) ||
               card == GetStaff(false) || (IsValidCard(card) && (card & 0x0F) == 10);
    }
    bool IsHaveOverA(uint8_t card) const {
        return card == kSmallJoker || card == kBigJoker ||
               (IsValidCard(card) && (card & 0x0F) == Traits::Rank());
    }

    // Whether the card at the next position joins a group that started with `first` (`firstCopies`
    // copies) after `steps` positions.
    bool Chains(uint8_t first, [[maybe_unused]] uint8_t firstCopies, uint8_t next, uint8_t copies,
                [[maybe_unused]] uint8_t steps, [[maybe_unused]] bool unequalCopies) const {
        if (copies < 2) return false;
        if constexpr (Traits::kChain == ChainRule::kSameConsecutive) {
            return (unequalCopies || copies == firstCopies) && !IsHaveOverTen(next) &&
                   !IsHaveOverTen(first) && Base::GetCardValue(next) == Base::GetCardValue(first) + steps;
        } else if constexpr (Traits::kChain == ChainRule::kNoJokerOrRank) {
            return !IsHaveOverA(next) && !IsHaveOverA(first);
        } else {
            return true;
        }
    }

    static uint8_t Copies(const CardList& cards, uint8_t card) {
        return static_cast<uint8_t>(std::count(cards.begin(), cards.end(), card));
    }
    static void MoveAll(CardList& from, uint8_t card, CardList& to) {
        for (auto it = from.begin(); it != from.end();) {
            if (*it == card) {
                to.push_back(card);
                it = from.erase(it);
            } else {
                ++it;
            }
        }
    }

    // The suit rule of the follow check; bytes outside the deck in any of the three lists refuse the play.
    FollowResult FollowSuit(const uint8_t* led, uint8_t ledCount, const uint8_t* play, uint8_t playCount,
                            const uint8_t* hand, uint8_t handCount) const {
        if (play == nullptr || playCount == 0 || playCount > kMaxCards || ledCount > kMaxCards ||
            handCount > kMaxCards || !AllValid(play, playCount))
            return FollowResult::kRefused;
        if (ledCount == 0) return IsSameColor(play, playCount) ? FollowResult::kLead : FollowResult::kRefused;
        if (led == nullptr || hand == nullptr || ledCount != playCount || !AllValid(led, ledCount) ||
            !AllValid(hand, handCount))
            return FollowResult::kRefused;
        const uint8_t colour = GetLogicColor(led[0]);
        const size_t held = OfColour(hand, handCount, colour), played = OfColour(play, playCount, colour);
        if (held >= ledCount) return played == playCount ? FollowResult::kFollowing : FollowResult::kRefused;
        return (held == 0 || played >= held) ? FollowResult::kShort : FollowResult::kRefused;
    }

    static bool AllValid(const uint8_t* cards, uint8_t count) {
        for (uint8_t i = 0; i < count; ++i) {
            if (!IsValidCard(cards[i])) return false;
        }
        return true;
    }
    size_t OfColour(const uint8_t* cards, uint8_t count, uint8_t colour) const {
        size_t n = 0;
        for (uint8_t i = 0; i < count; ++i)
            n += GetLogicColor(cards[i]) == colour;
        return n;
    }

    // Whether every card is of the colour or every card is a trump.
    bool CanContest(const uint8_t* cards, uint8_t count, uint8_t colour) const {
        bool allColour = true, allTrump = true;
        for (uint8_t i = 0; i < count; ++i) {
            allColour = allColour && GetLogicColor(cards[i]) == colour;
            allTrump = allTrump && IsMaster(cards[i]);
        }
        return allColour || allTrump;
    }

    // The seats other than the leader that have played, in the order they are examined.
    template <typename Visit>
    static void ForEachFollower(const uint8_t* counts, const uint8_t (*plays)[kMaxCards], uint8_t first,
                                Visit visit) {
        for (uint8_t i = 1; i < kSeats; ++i) {
            const uint8_t seat = static_cast<uint8_t>((first + kSeats - i) % kSeats);
            if (plays[seat][0] == 0 || counts[seat] == 0 || counts[seat] > kMaxCards) continue;
            visit(seat);
        }
    }
};

// RereZa DodeDa and RirOdaz DuZar: group lists with threes and the common-structure search.
template <typename Traits> class ThreeDeckRules : public TrickRules<Traits> {
    using Base = TrickRules<Traits>;

public:
    using Base::AnalyseCard;
    using Base::CompareTwoCard;
    using Base::GetLogicColor;
    using Base::IsMaster;
    using Base::kMaxCards;
    using Base::kSeats;
    using typename Base::Analysis;

    // For each card of a, the first equal card of b is removed.
    static void DeleteCard(const CardList& a, CardList& b) {
        for (uint8_t c : a) {
            const auto it = std::find(b.begin(), b.end(), c);
            if (it != b.end()) b.erase(it);
        }
    }

    // Distinct card bytes of a list, and their copy counts in list order.
    static size_t GetLength(const CardList& list) { return Count_List(list).size(); }
    static std::vector<std::pair<uint8_t, uint8_t>> Count_List(const CardList& list) {
        std::vector<std::pair<uint8_t, uint8_t>> counts;
        for (uint8_t c : list) {
            auto it = std::find_if(counts.begin(), counts.end(), [c](const auto& e) { return e.first == c; });
            if (it == counts.end())
                counts.emplace_back(c, 1);
            else
                ++it->second;
        }
        return counts;
    }
    // The first window of length consecutive distinct cards holding at least m cards.
    static bool IsExisContinuet(const CardList& list, size_t length, size_t m, size_t& start) {
        const auto counts = Count_List(list);
        for (size_t s = 0; s + length <= counts.size(); ++s) {
            if (WindowCards(counts, s, length) >= m) {
                start = s;
                return true;
            }
        }
        return false;
    }
    // The window of length consecutive distinct cards with the most cards (the first one on ties).
    static bool GetMaxContinue(const CardList& list, size_t length, size_t& start, size_t& n) {
        const auto counts = Count_List(list);
        bool found = false;
        n = 0;
        for (size_t s = 0; s + length <= counts.size(); ++s) {
            const size_t w = WindowCards(counts, s, length);
            if (!found || w > n) {
                start = s;
                n = w;
                found = true;
            }
        }
        return found;
    }
    // Moves two copies of each window card, then further copies from the window's lowest card upward,
    // until m cards are moved.
    static void Delete_Continue(CardList& out, CardList& list, size_t start, size_t length, size_t m) {
        const auto counts = Count_List(list);
        const size_t before = out.size();
        for (size_t i = start; i < start + length && i < counts.size(); ++i) {
            Base::PickCard(out, list, counts[i].first, false);
            Base::PickCard(out, list, counts[i].first, false);
        }
        bool moved = true;
        while (out.size() - before < m && moved) {
            moved = false;
            for (size_t i = start; i < start + length && i < counts.size() && out.size() - before < m; ++i) {
                const size_t had = out.size();
                Base::PickCard(out, list, counts[i].first, false);
                moved = moved || out.size() != had;
            }
        }
    }
    // The first distinct card with at least n copies.
    static bool IsExist(const CardList& list, uint8_t n, uint8_t& card) {
        for (const auto& e : Count_List(list)) {
            if (e.second >= n) {
                card = e.first;
                return true;
            }
        }
        return false;
    }
    // The analysis again without the given cards.
    void ReAnalyse(Analysis& analysis, const CardList& cards) const {
        CardList rest;
        analysis.GetRemainCard(rest);
        analysis.Clear();
        DeleteCard(cards, rest);
        AnalyseCard(rest.data(), static_cast<uint8_t>(rest.size()), analysis);
    }

    // Groups by distinct cards, then by cards, then by the rank of their first card, most first.
    void SortList(std::vector<CardGroup>& groups) const {
        std::stable_sort(groups.begin(), groups.end(), [this](const CardGroup& a, const CardGroup& b) {
            const size_t da = GetLength(a.Cards()), db = GetLength(b.Cards());
            if (da != db) return da > db;
            if (a.Size() != b.Size()) return a.Size() > b.Size();
            return CompareTwoCard(b.First(), a.First());
        });
    }
    // The deciding card; 0 for an empty analysis.
    uint8_t GetMaxCard(const Analysis& analysis) const {
        for (int l = Analysis::kContinueList; l >= Analysis::kSingleList; --l) {
            auto groups = analysis.GetList(l);
            if (!groups.empty()) {
                SortList(groups);
                return groups.front().First();
            }
        }
        return 0;
    }

    // The largest part of b that has the shape of a, built in out from b's cards; a and b are consumed.
    void CalType(Analysis& a, Analysis& b, Analysis& out) const {
        constexpr int kC = Analysis::kContinueList;
        while (!a.List(kC).empty() && !b.List(kC).empty()) {
            SortList(a.MutableList(kC));
            SortList(b.MutableList(kC));
            const CardList x = a.List(kC).front().Cards();
            if (!MatchContinue(a, b, x, out)) break;
        }
        CardList restA, restB;
        a.GetRemainCard(restA);
        b.GetRemainCard(restB);
        for (uint8_t n = 3; n >= 1; --n) {
            uint8_t ca = 0, cb = 0;
            while (IsExist(restA, n, ca) && IsExist(restB, n, cb)) {
                CardList takenA, takenB;
                for (uint8_t i = 0; i < n; ++i) {
                    Base::PickCard(takenA, restA, ca, false);
                    Base::PickCard(takenB, restB, cb, false);
                }
                out.AddGroup(takenB.data(), static_cast<uint8_t>(takenB.size()));
            }
        }
    }

    uint8_t GetWinner(const uint8_t (*plays)[kMaxCards], const uint8_t* counts, uint8_t first) const {
        if (plays == nullptr || counts == nullptr || first >= kSeats || counts[first] > kMaxCards) return 0;
        Analysis lead;
        AnalyseCard(plays[first], counts[first], lead);
        uint8_t winner = first;
        Base::ForEachFollower(counts, plays, first, [&](uint8_t seat) {
            if (!Base::CanContest(plays[seat], counts[seat], GetLogicColor(plays[winner][0]))) return;
            Analysis mine;
            AnalyseCard(plays[seat], counts[seat], mine);
            Analysis leadCopy = lead, mineCopy = mine, shaped;
            CalType(leadCopy, mineCopy, shaped);
            bool compare = lead.IsEuqal(shaped);
            if constexpr (Traits::kWinnerUsesIsEuqal2)
                compare = compare || lead.IsEuqal2(shaped) || lead.IsEuqal2(mine);
            if (!compare) return;
            Analysis theirs, leadAgain = lead, best;
            AnalyseCard(plays[winner], counts[winner], theirs);
            CalType(leadAgain, theirs, best);
            if (CompareTwoCard(GetMaxCard(best), GetMaxCard(shaped))) winner = seat;
        });
        return winner;
    }

protected:
    // Structure check of a follow: the part of the play with the led shape must equal the part of all the
    // player's cards of the led colour with that shape.
    bool FollowsStructure(const uint8_t* led, uint8_t ledCount, const uint8_t* play, uint8_t playCount,
                          const uint8_t* hand, uint8_t handCount) const {
        CardList held;
        Base::SelectCard(held, hand, handCount, GetLogicColor(led[0]));
        Analysis leadA, playA, heldA, ofPlay, ofHeld;
        AnalyseCard(led, ledCount, leadA);
        AnalyseCard(play, playCount, playA);
        AnalyseCard(held.data(), static_cast<uint8_t>(held.size()), heldA);
        Analysis leadB = leadA;
        CalType(leadA, playA, ofPlay);
        CalType(leadB, heldA, ofHeld);
        return ofPlay.IsEuqal(ofHeld);
    }

private:
    static size_t WindowCards(const std::vector<std::pair<uint8_t, uint8_t>>& counts, size_t s,
                              size_t length) {
        size_t w = 0;
        for (size_t i = s; i < s + length; ++i)
            w += counts[i].second;
        return w;
    }

    // One step of the continue matching: the longest and fullest window of x that some continue of b can
    // answer; both sides lose the matched cards and b's cards become one group of out.
    bool MatchContinue(Analysis& a, Analysis& b, const CardList& x, Analysis& out) const {
        constexpr int kC = Analysis::kContinueList;
        for (size_t length = GetLength(x); length >= 2; --length) {
            size_t start = 0, n = 0;
            if (!GetMaxContinue(x, length, start, n)) continue;
            for (size_t m = n; m >= 2 * length; --m) {
                for (const CardGroup& y : b.List(kC)) {
                    size_t startB = 0;
                    if (!IsExisContinuet(y.Cards(), length, m, startB)) continue;
                    CardList xs = x, ys = y.Cards(), movedA, movedB;
                    Delete_Continue(movedA, xs, start, length, m);
                    Delete_Continue(movedB, ys, startB, length, m);
                    ReAnalyse(a, movedA);
                    ReAnalyse(b, movedB);
                    out.AddGroup(movedB.data(), static_cast<uint8_t>(movedB.size()));
                    return true;
                }
            }
        }
        return false;
    }
};

// RiviViro VOV and RerUdo Vivuz: array analysis, no threes.
template <typename Traits> class TwoDeckRules : public TrickRules<Traits> {
    using Base = TrickRules<Traits>;

public:
    using Base::AnalyseCard;
    using Base::CompareTwoCard;
    using Base::GetCardLogicOrder;
    using Base::GetLogicColor;
    using Base::kMaxCards;
    using Base::kSeats;
    using typename Base::Analysis;

    // Removes from b every copy of every card of a.
    static void DeleteCard(const CardList& a, CardList& b) {
        b.erase(std::remove_if(b.begin(), b.end(),
                               [&a](uint8_t c) { return std::find(a.begin(), a.end(), c) != a.end(); }),
                b.end());
    }
    static void PickCard(CardList& out, CardList& in, uint8_t card) { Base::PickCard(out, in, card, true); }

    uint8_t GetWinner(const uint8_t (*plays)[kMaxCards], const uint8_t* counts, uint8_t first) const {
        if (plays == nullptr || counts == nullptr || first >= kSeats || counts[first] > kMaxCards) return 0;
        Analysis lead;
        AnalyseCard(plays[first], counts[first], lead);
        const bool singlesLead = lead.cbDoubleCount == 0 && lead.cbContinueCount == 0;
        Analysis best = lead;
        uint8_t winner = first;
        Base::ForEachFollower(counts, plays, first, [&](uint8_t seat) {
            if (!Base::CanContest(plays[seat], counts[seat], GetLogicColor(plays[winner][0]))) return;
            Analysis mine;
            AnalyseCard(plays[seat], counts[seat], mine);
            if (!lead.IsEuqal(mine)) return;
            if (Base::GetCardLogicOrder(Highest(best, false)) <
                Base::GetCardLogicOrder(Highest(mine, singlesLead))) {
                winner = seat;
                best = mine;
            }
        });
        return winner;
    }

private:
    // The highest card of an analysis's deciding component; 0 when it is empty.
    uint8_t Highest(const Analysis& analysis, bool all) const {
        uint8_t cards[kMaxCards];
        uint8_t n = 0;
        analysis.GetHaveCard(cards, n, all);
        uint8_t top = 0;
        for (uint8_t i = 0; i < n; ++i) {
            if (top == 0 || CompareTwoCard(top, cards[i])) top = cards[i];
        }
        return top;
    }
};

} // namespace partner
