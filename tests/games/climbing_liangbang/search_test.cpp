// The LiangBang hint search: its order on the hands its behaviour is told by, and over seeded random
// hands every hint is a play of the hand that beats the turn.
#include "tests/games/climbing_liangbang/lb_cards.h"

#include "engine/random.h"

#include <gtest/gtest.h>

using namespace lbtest;

namespace {

using V = std::vector<std::string>;

V Hints(const char* hand, const char* turn) {
    LB logic;
    const Cards h = Hand(hand);
    const Cards t = Hand(turn);
    tagSearchCardLIANGBANG r;
    const uint8_t n = logic.SearchOutCard(h.data(), N(h), t.data(), N(t), &r);
    EXPECT_EQ(n, r.resultCount);
    return List(r);
}

TEST(LiangBangSearch, HintOrder) {
    struct Case {
        const char* hand;
        const char* turn;
        V hints;
    };
    const Case cases[] = {
        // Against a single: cards held once, then one of each pair, then of each triple, then bombs.
        {"3 A 4 4 2 2 5 5 5 8 8 8 8", "K", {"A", "2", "8 8 8 8"}},
        {"3 A 4 4 2 2 5 5 5 8 8 8 8", "3", {"A", "4", "2", "5", "8 8 8 8"}},
        // A joker single beats every natural single, never another joker.
        {"SJ BJ 7", "2", {"SJ", "BJ"}},
        {"SJ BJ 7", "SJ", {}},
        // Pairs: natural ones, then joker pairs from the smallest groups up (bombs split).
        {"6 9 9 Q Q Q Q SJ", "8 8", {"9 9", "9 SJ", "Q SJ", "Q Q Q Q", "SJ Q Q Q Q"}},
        // Joker pairs beat natural ones but not each other; a bomb takes at most three jokers.
        {"SJ SJ BJ BJ 3", "2 2", {"SJ SJ", "BJ BJ", "BJ SJ SJ 3"}},
        {"SJ SJ BJ BJ 3", "SJ SJ", {"BJ SJ SJ 3"}},
        // Triples with one or two jokers.
        {"4 7 7 SJ BJ", "5 5 5", {"7 7 SJ", "7 SJ BJ", "BJ SJ 7 7"}},
        // Against a bomb: more cards, or as many and higher.
        {"3 3 3 3 3 9 9 9 9 SJ", "8 8 8 8", {"9 9 9 9", "3 3 3 3 3", "SJ 9 9 9 9", "SJ 3 3 3 3 3"}},
        {"9 9 9", "8 8 8 8", {}},
        // Free leads: the whole hand first when it is one play.
        {"7 7 7 SJ", "", {"SJ 7 7 7", "SJ", "7 SJ", "7 7 7", "7 7 SJ", "SJ 7 7 7"}},
        {"7", "", {"7"}},
        {"7 9", "", {"7", "9"}},
        {"7 7 9", "", {"9", "7 7"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hints(c.hand, c.turn), c.hints) << c.hand << " against " << c.turn;
}

TEST(LiangBangSearch, RefusedInput) {
    LB logic;
    tagSearchCardLIANGBANG r;
    const Cards hand = Hand("3 4 5");
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 3, nullptr, 0, nullptr), 0);
    EXPECT_EQ(logic.SearchOutCard(hand.data(), 0, nullptr, 0, &r), 0);
    const Cards many(28, 0x05);
    EXPECT_EQ(logic.SearchOutCard(many.data(), N(many), nullptr, 0, &r), 0);
    EXPECT_EQ(r.resultCount, 0);
    EXPECT_EQ(logic.SearchSameCard(hand.data(), 3, 0, 4, &r), 0);
}

Cards DenseDeck(gx::Rand48& rng) {
    const int width = 2 + static_cast<int>(rng.lrand48() % 5);
    const int low = 3 + static_cast<int>(rng.lrand48() % (13 - width + 1));
    Cards deck;
    for (int v = low; v < low + width; ++v) {
        const int face = v == 14 ? 1 : v == 15 ? 2 : v;
        for (int copy = 0; copy < 8; ++copy)
            deck.push_back(static_cast<uint8_t>((copy % 4) * 16 + face));
    }
    for (int j = 0; j < 2; ++j) {
        deck.push_back(LB::kSmallJoker);
        deck.push_back(LB::kBigJoker);
    }
    return deck;
}

Cards Deal(gx::Rand48& rng, Cards deck, int n) {
    for (size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[rng.lrand48() % i]);
    deck.resize(std::min<size_t>(deck.size(), n));
    return deck;
}

TEST(LiangBangSearchProperties, HintsArePlaysOfTheHandThatBeatTheTurn) {
    LB logic;
    gx::Rand48 rng(47);
    tagSearchCardLIANGBANG lead, hints;
    int followed = 0, compared = 0;
    for (int round = 0; round < 3000; ++round) {
        const Cards deck = DenseDeck(rng);
        const Cards other = Sorted(Deal(rng, deck, 1 + static_cast<int>(rng.lrand48() % 12)));
        const int leads = logic.SearchOutCard(other.data(), N(other), nullptr, 0, &lead);
        ASSERT_GT(leads, 0) << Text(other);
        const int pick = static_cast<int>(rng.lrand48() % leads);
        const Cards turn(lead.resultCards[pick], lead.resultCards[pick] + lead.cardCount[pick]);
        ASSERT_NE(logic.GetCardType(turn.data(), N(turn)), LB::CT_INVALID) << Text(turn);

        const Cards hand = Sorted(Deal(rng, deck, 1 + static_cast<int>(rng.lrand48() % 27)));
        const int n = logic.SearchOutCard(hand.data(), N(hand), turn.data(), N(turn), &hints);
        followed += n > 0;
        for (int i = 0; i < n; ++i) {
            const Cards c(hints.resultCards[i], hints.resultCards[i] + hints.cardCount[i]);
            EXPECT_TRUE(Contains(hand, c)) << Text(c) << " from " << Text(hand);
            EXPECT_TRUE(logic.CompareCard(turn.data(), c.data(), N(turn), N(c)))
                << Text(c) << " against " << Text(turn) << " from " << Text(hand);
        }
        // No two plays beat each other.
        const Cards a = Sorted(Deal(rng, deck, 1 + static_cast<int>(rng.lrand48() % 9)));
        const bool ab = logic.CompareCard(turn.data(), a.data(), N(turn), N(a));
        const bool ba = logic.CompareCard(a.data(), turn.data(), N(a), N(turn));
        EXPECT_FALSE(ab && ba) << Text(turn) << " / " << Text(a);
        compared += ab || ba;
        if (HasFailure()) return;
    }
    EXPECT_GT(followed, 500);
    EXPECT_GT(compared, 100);
}

} // namespace
