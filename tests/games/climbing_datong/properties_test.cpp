// The DaTong rules over seeded random deals from two decks: every hint and every fetched set is a play
// of the hand that beats the turn, comparison never lets two plays beat each other, classification does
// not depend on the order of the cards, and the sorts are permutations in their order.
#include "tests/games/climbing_datong/cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

namespace {

using namespace datongtest;

// Two full decks, or a dense one of a few consecutive values (eight of each) so that bombs, triple links
// and triple pairs come up often; the jokers are in both more often than not.
Cards MakeDeck(gx::Rand48& rng) {
    Cards deck;
    int low = 3, width = 13;
    if (rng.lrand48() % 2 == 0) {
        width = 3 + static_cast<int>(rng.lrand48() % 5);
        low = 3 + static_cast<int>(rng.lrand48() % (14 - width)); // the highest at most the two
    }
    for (int v = low; v < low + width; ++v) {
        const int face = v == 14 ? 1 : v == 15 ? 2 : v;
        for (int copy = 0; copy < 8; ++copy)
            deck.push_back(static_cast<unsigned char>((copy % 4) * 16 + face));
    }
    if (rng.lrand48() % 3 != 0) {
        for (unsigned char joker : {0x4E, 0x4E, 0x4F, 0x4F})
            deck.push_back(joker);
    }
    return deck;
}

void Shuffle(gx::Rand48& rng, Cards& cards) {
    for (size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[rng.lrand48() % i]);
}

Cards Take(Cards& deck, size_t count) {
    count = std::min(count, deck.size());
    Cards part(deck.end() - static_cast<long>(count), deck.end());
    deck.resize(deck.size() - count);
    return part;
}

// A random play of the hand: a type among those its lead hints offer, then one hint of that type, so that
// rare types come up as often as singles.
Cards RandomPlay(gx::Rand48& rng, const Cards& hand) {
    L logic;
    tagSearchOutCardDaTong out;
    const unsigned char n = logic.SearchOutCard(hand.data(), N(hand), nullptr, 0, 0, out);
    std::vector<int> byType[10];
    for (int i = 0; i < n; ++i)
        byType[logic.GetCardType(out.cbResultCard[i], out.cbCardCount[i])].push_back(i);
    std::vector<int> types;
    for (int t = 1; t <= 9; ++t) {
        if (!byType[t].empty()) types.push_back(t);
    }
    if (types.empty()) return {};
    const auto& pick = byType[types[rng.lrand48() % types.size()]];
    const int i = pick[rng.lrand48() % pick.size()];
    return Cards(out.cbResultCard[i], out.cbResultCard[i] + out.cbCardCount[i]);
}

struct Deal {
    Cards hand;
    Cards turn; // empty: a lead
};

Deal RandomDeal(gx::Rand48& rng) {
    Cards deck = MakeDeck(rng);
    Shuffle(rng, deck);
    Deal deal;
    deal.hand = Take(deck, 1 + rng.lrand48() % L::MAX_COUNT);
    if (rng.lrand48() % 6 != 0) deal.turn = RandomPlay(rng, Take(deck, 5 + rng.lrand48() % 23));
    return deal;
}

bool HasFourKings(const Cards& hand) {
    return std::count(hand.begin(), hand.end(), 0x4E) == 2 && std::count(hand.begin(), hand.end(), 0x4F) == 2;
}

TEST(DaTongProperties, EveryHintIsAPlayOfTheHandThatBeatsTheTurn) {
    L logic;
    gx::Rand48 rng(20261226);
    int followed = 0, answered = 0;
    for (int round = 0; round < 1500; ++round) {
        const Deal deal = RandomDeal(rng);
        Cards hand = deal.hand;
        const unsigned char tt = logic.GetCardType(deal.turn.data(), N(deal.turn));
        const std::string where = "hand " + Text(deal.hand) + " turn " + Text(deal.turn);
        tagSearchOutCardDaTong out;
        const unsigned char n =
            logic.SearchOutCard(hand.data(), N(hand), deal.turn.data(), N(deal.turn), 0, out);
        ASSERT_EQ(hand, deal.hand) << where;
        ASSERT_EQ(n, out.cbSearchCount) << where;
        ASSERT_LE(n, L::MAX_SEARCH) << where;
        for (const Cards& hint : Results(out, n)) {
            ASSERT_GE(hint.size(), 1u) << where;
            ASSERT_LE(hint.size(), size_t{L::MAX_COUNT}) << where;
            EXPECT_TRUE(Contains(deal.hand, hint)) << where << " hint " << Text(hint);
            EXPECT_NE(logic.GetCardType(hint.data(), N(hint)), L::CT_ERROR)
                << where << " hint " << Text(hint);
            if (!deal.turn.empty()) {
                EXPECT_TRUE(logic.CompareCard(deal.turn.data(), hint.data(), N(deal.turn), N(hint), 0, 0))
                    << where << " hint " << Text(hint);
            }
        }
        // Four kings close every list but a four-kings turn's.
        if (HasFourKings(deal.hand) && tt != L::CT_4KING) {
            ASSERT_GT(n, 0) << where;
            EXPECT_EQ(Values(Results(out, n).back()), "BJ BJ SJ SJ") << where;
        }
        if (!deal.turn.empty()) {
            ++followed;
            answered += n > 0;
        }
    }
    // The deals reach both sides of the search.
    EXPECT_GT(answered, 100);
    EXPECT_GT(followed - answered, 100);
}

TEST(DaTongProperties, NoTwoPlaysBeatEachOther) {
    L logic;
    gx::Rand48 rng(7);
    int beats = 0;
    for (int round = 0; round < 1500; ++round) {
        Cards deck = MakeDeck(rng);
        Shuffle(rng, deck);
        const Cards a = RandomPlay(rng, Take(deck, 27));
        const Cards b = RandomPlay(rng, Take(deck, 27));
        if (a.empty() || b.empty()) continue;
        const bool ab = logic.CompareCard(a.data(), b.data(), N(a), N(b), 0, 0);
        const bool ba = logic.CompareCard(b.data(), a.data(), N(b), N(a), 0, 0);
        EXPECT_FALSE(ab && ba) << Text(a) << " / " << Text(b);
        EXPECT_FALSE(logic.CompareCard(a.data(), a.data(), N(a), N(a), 0, 0) && !HasFourKings(a)) << Text(a);
        beats += ab || ba;
    }
    EXPECT_GT(beats, 300);
}

TEST(DaTongProperties, FetchedSetsArePlaysOfTheSelection) {
    L logic;
    gx::Rand48 rng(99);
    int fetched = 0;
    for (int round = 0; round < 1500; ++round) {
        const Deal deal = RandomDeal(rng);
        Cards selection = deal.hand;
        Shuffle(rng, selection);
        selection.resize(1 + rng.lrand48() % selection.size());
        const unsigned char tt = logic.GetCardType(deal.turn.data(), N(deal.turn));
        unsigned char out[L::MAX_COUNT];
        unsigned char count = 99;
        logic.SmartFetchCards(selection.data(), N(selection), deal.turn.data(), N(deal.turn), tt, out, count);
        const std::string where = "selection " + Text(selection) + " turn " + Text(deal.turn);
        ASSERT_LE(count, selection.size()) << where;
        if (count == 0) continue;
        ++fetched;
        const Cards set(out, out + count);
        EXPECT_TRUE(Contains(selection, set)) << where << " fetched " << Text(set);
        EXPECT_NE(logic.GetCardType(set.data(), count), L::CT_ERROR) << where << " fetched " << Text(set);
        // A four-kings turn still fetches a bomb, which cannot beat it.
        if (!deal.turn.empty() && tt != L::CT_4KING) {
            EXPECT_TRUE(logic.CompareCard(deal.turn.data(), set.data(), N(deal.turn), count, 0, 0))
                << where << " fetched " << Text(set);
        }
    }
    EXPECT_GT(fetched, 300);
}

TEST(DaTongProperties, TypeIgnoresOrderAndSortsArePermutations) {
    L logic;
    gx::Rand48 rng(5);
    for (int round = 0; round < 1500; ++round) {
        const Deal deal = RandomDeal(rng);
        // A play-sized piece of the hand, typed in two orders.
        Cards piece = deal.hand;
        Shuffle(rng, piece);
        piece.resize(1 + rng.lrand48() % std::min<size_t>(piece.size(), 10));
        const unsigned char type = logic.GetCardType(piece.data(), N(piece));
        const Cards sorted = Sorted(piece);
        EXPECT_EQ(logic.GetCardType(sorted.data(), N(sorted)), type) << Text(piece);
        if (type != L::CT_ERROR && type != L::CT_4KING) {
            EXPECT_TRUE(logic.CheckCardTypeValidity(piece.data(), N(piece), type)) << Text(piece);
        }

        Cards byValue = deal.hand, byCount = deal.hand;
        Shuffle(rng, byValue);
        logic.SortCardListDescend(byValue.data(), N(byValue));
        logic.SortCardListCount(byCount.data(), N(byCount));
        EXPECT_TRUE(Contains(byValue, deal.hand) && byValue.size() == deal.hand.size()) << Text(deal.hand);
        EXPECT_TRUE(Contains(byCount, deal.hand) && byCount.size() == deal.hand.size()) << Text(deal.hand);
        auto groupSize = [&](const Cards& cards, size_t i) {
            const auto v = logic.GetCardLogicValue(cards[i]);
            return std::count_if(cards.begin(), cards.end(),
                                 [&](unsigned char c) { return logic.GetCardLogicValue(c) == v; });
        };
        for (size_t i = 1; i < deal.hand.size(); ++i) {
            const int va = logic.GetCardLogicValue(byValue[i - 1]), vb = logic.GetCardLogicValue(byValue[i]);
            EXPECT_TRUE(va > vb || (va == vb && byValue[i - 1] >= byValue[i])) << Text(byValue);
            const auto ga = groupSize(byCount, i - 1), gb = groupSize(byCount, i);
            EXPECT_TRUE(ga > gb || (ga == gb && logic.GetCardLogicValue(byCount[i - 1]) >=
                                                    logic.GetCardLogicValue(byCount[i])))
                << Text(byCount);
        }
    }
}

} // namespace
