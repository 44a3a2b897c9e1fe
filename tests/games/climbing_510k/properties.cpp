// Seeded deals of two decks: every hint is a play of the hand that beats the turn and keeps the pry
// limit, sorts only reorder, and no two plays beat each other apart from the one pair the rules name.
#include "tests/games/climbing_510k/cards_text.h"

#include "engine/random.h"
#include "games/climbing/riviviro_510k/yk510k_game_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace climbtest;
using L = YK510KGameLogic;

namespace {

void Shuffle(gx::Rand48& rng, Cards& cards) {
    for (size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[rng.lrand48() % i]);
}

Cards Sorted(Cards cards) {
    L::SortCardListDescend(cards.data(), N(cards));
    return cards;
}

std::vector<Cards> Rows(const tagSearchCardYK510K& result) {
    std::vector<Cards> rows;
    for (int i = 0; i < result.resultCount; ++i)
        rows.emplace_back(result.resultCards[i], result.resultCards[i] + result.cardCount[i]);
    return rows;
}

// Every play the free-lead search finds in a hand whose bombs are all open: singles, pairs, triples and
// bombs as whole groups, the 510K sets and the king bombs.
std::vector<Cards> PlaysOf(const Cards& hand) {
    tagBombPryRecord open;
    L::InitPryRecord(hand.data(), N(hand), open);
    for (int v = 0; v < 16; ++v)
        open.priedCount[v] = open.bombSize[v] >= 4 ? static_cast<uint8_t>(open.bombSize[v] - 4) : 0;
    open.kingPriedCount = 2;
    tagSearchCardYK510K result;
    L::SearchOutCard(hand.data(), N(hand), nullptr, 0, open, &result);
    std::vector<Cards> plays;
    for (const Cards& row : Rows(result))
        plays.push_back(Sorted(row));
    return plays;
}

// A record as the game would have it at the start of play: made at the deal, pried some way.
tagBombPryRecord PriedRecord(gx::Rand48& rng, const Cards& dealt) {
    tagBombPryRecord record;
    L::InitPryRecord(dealt.data(), N(dealt), record);
    for (int v = 3; v < 16; ++v) {
        if (record.bombSize[v] > 4)
            record.priedCount[v] = static_cast<uint8_t>(rng.lrand48() % (record.bombSize[v] - 3));
    }
    if (record.kingLevel >= 3)
        record.kingPriedCount = static_cast<uint8_t>(rng.lrand48() % (record.kingLevel - 1));
    return record;
}

int CountOfValue(const Cards& hand, uint8_t value) {
    return static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [&](uint8_t c) { return L::GetCardLogicValue(c) == value; }));
}

TEST(YK510KProperties, EveryHintIsAnAllowedPlayThatBeatsTheTurn) {
    gx::Rand48 rng(510);
    int hints = 0, follows = 0;
    for (int deal = 0; deal < 150; ++deal) {
        Cards deck = Decks(2);
        Shuffle(rng, deck);
        std::vector<Cards> hands(4);
        for (int p = 0; p < 4; ++p)
            hands[p].assign(deck.begin() + p * 27, deck.begin() + (p + 1) * 27);
        for (int p = 0; p < 4; ++p) {
            const tagBombPryRecord record = PriedRecord(rng, hands[p]);
            // Some cards already played, so that bombs can hold fewer cards than at the deal.
            Cards hand = hands[p];
            Shuffle(rng, hand);
            hand.resize(hand.size() - rng.lrand48() % 24);

            std::vector<Cards> turns = {Cards{}};
            const std::vector<Cards> others = PlaysOf(hands[(p + 1) % 4]);
            for (int t = 0; t < 6 && !others.empty(); ++t)
                turns.push_back(others[rng.lrand48() % others.size()]);

            for (const Cards& turn : turns) {
                tagSearchCardYK510K result;
                const uint8_t n =
                    L::SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), record, &result);
                ASSERT_EQ(n, result.resultCount);
                ASSERT_LE(n, L::kMaxResults);
                const uint8_t turnType = L::GetCardType(turn.data(), N(turn));
                follows += !turn.empty();
                for (const Cards& row : Rows(result)) {
                    ++hints;
                    const Cards hint = Sorted(row);
                    const std::string where =
                        Text(hint) + " on " + Text(turn) + " from " + Text(Sorted(hand));
                    ASSERT_TRUE(Contains(hand, hint)) << where;
                    const uint8_t type = L::GetCardType(hint.data(), N(hint));
                    ASSERT_NE(type, L::kTypeInvalid) << where;
                    ASSERT_TRUE(L::CompareCard(turn.data(), hint.data(), N(turn), N(hint))) << where;
                    // A value left out of the record by eight equal cards above it is offered whole.
                    const uint8_t value = L::GetCardLogicValue(hint[0]);
                    const bool unrecorded =
                        type == L::kTypeBomb && hint.size() > 4 && record.bombSize[value] == 0;
                    if (!unrecorded) {
                        ASSERT_TRUE(L::CheckPryLimit(hint.data(), N(hint), record)) << where;
                    }
                    // Following a single, pair or triple never splits a group of four or more.
                    if (turnType >= L::kTypeSingle && turnType <= L::kTypeTriple && type <= L::kTypeTriple) {
                        ASSERT_LE(CountOfValue(hand, value), 3) << where;
                    }
                }
                for (int i = n; i < L::kMaxResults; ++i)
                    ASSERT_EQ(result.cardCount[i], 0);
            }
        }
    }
    EXPECT_GT(hints, 5000);
    EXPECT_GT(follows, 1000);
}

TEST(YK510KProperties, SortsOnlyReorder) {
    gx::Rand48 rng(27);
    const Cards deck = Decks(2);
    for (int round = 0; round < 2000; ++round) {
        Cards cards;
        const int count = 1 + static_cast<int>(rng.lrand48() % 27);
        for (int i = 0; i < count; ++i)
            cards.push_back(rng.lrand48() % 10 == 0 ? 0 : deck[rng.lrand48() % deck.size()]);
        // Two decks hold at most eight of a value.
        bool possible = true;
        for (uint8_t v = 3; v <= 17; ++v)
            possible &= CountOfValue(cards, v) <= 8;
        if (!possible) continue;

        Cards descend = cards;
        L::SortCardListDescend(descend.data(), N(descend));
        ASSERT_TRUE(SameMultiset(descend, cards)) << Text(cards);
        for (size_t i = 1; i < descend.size(); ++i) {
            const int before = L::GetCardLogicValue(descend[i - 1]) * 256 + descend[i - 1];
            ASSERT_GE(before, L::GetCardLogicValue(descend[i]) * 256 + descend[i]) << Text(descend);
        }
        Cards byCount = cards;
        L::SortCardListCount(byCount.data(), N(byCount));
        ASSERT_TRUE(SameMultiset(byCount, cards)) << Text(cards);
        Cards byType = cards;
        L::SortCardListByCardType(byType.data(), N(byType));
        ASSERT_TRUE(SameMultiset(byType, cards)) << Text(cards);
    }
}

TEST(YK510KProperties, NoTwoPlaysBeatEachOther) {
    gx::Rand48 rng(45);
    std::vector<Cards> pool;
    for (int deal = 0; deal < 30; ++deal) {
        Cards deck = Decks(2);
        Shuffle(rng, deck);
        for (int p = 0; p < 4; ++p) {
            const std::vector<Cards> plays =
                PlaysOf(Cards(deck.begin() + p * 27, deck.begin() + (p + 1) * 27));
            pool.insert(pool.end(), plays.begin(), plays.end());
        }
    }
    int mutual = 0;
    for (size_t i = 0; i < pool.size(); ++i) {
        const Cards& a = pool[i];
        ASSERT_FALSE(L::CompareCard(a.data(), a.data(), N(a), N(a))) << Text(a);
        for (size_t j = i + 1; j < pool.size(); ++j) {
            const Cards& b = pool[j];
            if (!L::CompareCard(a.data(), b.data(), N(a), N(b)) ||
                !L::CompareCard(b.data(), a.data(), N(b), N(a)))
                continue;
            // Three kings and a bomb of six cards each beat the other when played second.
            const uint8_t ta = L::GetCardType(a.data(), N(a));
            const uint8_t tb = L::GetCardType(b.data(), N(b));
            const bool kingsAndSix = (ta == L::kTypeThreeKings && tb == L::kTypeBomb && b.size() == 6) ||
                                     (tb == L::kTypeThreeKings && ta == L::kTypeBomb && a.size() == 6);
            ASSERT_TRUE(kingsAndSix) << Text(a) << " and " << Text(b);
            ++mutual;
        }
    }
    EXPECT_GT(pool.size(), 1000u);
    EXPECT_GT(mutual, 0);
}

} // namespace
