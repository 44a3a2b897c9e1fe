#include "tests/games/tractor_rules/tractor_cards.h"

#include <gtest/gtest.h>

namespace {

using namespace tractor_test;

enum class Sort { Descend, ByColor, Vice, NoPlus, WithPlus };

Cards sorted(const Game& game, Sort sort, Cards list, int trump) {
    switch (sort) {
    case Sort::Descend:
        game.descend(list.data(), n(list), trump);
        break;
    case Sort::ByColor:
        game.byColor(list.data(), n(list), trump);
        break;
    case Sort::Vice:
        game.vice(list.data(), n(list), trump);
        break;
    case Sort::NoPlus:
        game.noPlus(list.data(), n(list));
        break;
    case Sort::WithPlus:
        game.withPlus(list.data(), n(list), trump);
        break;
    }
    return list;
}

struct SortCase {
    Sort sort;
    int trump;
    const char* in;
    const char* out;
};

void expectSorts(const GameIndex* begin, const GameIndex* end, const SortCase* cb, const SortCase* ce) {
    for (const GameIndex* g = begin; g != end; ++g) {
        const Game& game = games()[*g];
        for (const SortCase* c = cb; c != ce; ++c) {
            EXPECT_EQ(hex(sorted(game, c->sort, cards(c->in), c->trump)), hex(cards(c->out)))
                << game.name << " sort " << static_cast<int>(c->sort) << " trump " << c->trump << " of "
                << c->in;
        }
    }
}

TEST(TractorSort, TensTrumpHandOrders) {
    const SortCase cases[] = {
        // jokers, the trump ten, the other tens as they came, the trump suit, then suits 1, 0, 3
        {Sort::WithPlus, 2, "3D 0A 21 4E 13 2A 3A 25 01 4F 1C", "4F 4E 2A 0A 3A 21 25 1C 13 01 3D"},
        {Sort::NoPlus, -1, "3D 0A 21 4E 13 2A 3A 25 01 4F 1C", "4F 4E 3A 2A 0A 3D 21 25 1C 13 01"},
        // the side suits follow the trump suit falling, wrapping from 0 to 3
        {Sort::WithPlus, 3, "01 11 21 31", "31 21 11 01"},
        {Sort::WithPlus, 0, "01 11 21 31", "01 31 21 11"},
        // equal values keep their order; the emptied slots go last
        {Sort::Descend, -1, "1A 0A 00 3A 2A 05", "1A 0A 3A 2A 05 00"},
        {Sort::Descend, 1, "0A 1A 31 01", "1A 0A 31 01"},
        {Sort::ByColor, -1, "00 05 4E 0A 4F 35 01", "4F 4E 35 0A 01 05 00"},
        {Sort::NoPlus, -1, "00 13 4E 00 2A 17", "4E 2A 17 13 00 00"},
        {Sort::Vice, 2, "01 1C 3D 13 0A", "1C 13 0A 01 3D"},
    };
    expectSorts(std::begin(kTensTrumpGames), std::end(kTensTrumpGames), std::begin(cases), std::end(cases));
}

TEST(TractorSort, HeartFiveHandOrders) {
    const SortCase cases[] = {
        {Sort::WithPlus, 0, "15 33 02 25 21 12 03 4F 0D 32 23 01", "25 4F 03 23 02 32 12 01 0D 33 21 15"},
        {Sort::NoPlus, -1, "15 33 02 25 21 12 03 4F 0D 32 23 01", "25 4F 32 12 02 33 21 23 15 01 0D 03"},
        // trump colour hearts: the side suits come 1, 0, 3
        {Sort::WithPlus, 2, "31 01 11 21 4E", "4E 21 11 01 31"},
        {Sort::WithPlus, 3, "31 01 11 21", "31 21 11 01"},
        // equal values by card byte, so the side twos come as suits 3, 2, 1, 0
        {Sort::Descend, -1, "02 22 12 32 00 25", "25 32 22 12 02 00"},
        {Sort::Descend, 1, "02 22 12 32", "12 32 22 02"},
        {Sort::ByColor, 0, "00 03 33 4E 01 23", "4E 33 23 03 01 00"},
        {Sort::NoPlus, -1, "00 13 4E 00 22 17", "4E 22 17 13 00 00"},
        {Sort::Vice, 0, "05 13 3D 21 16", "3D 21 16 13 00"},
    };
    expectSorts(std::begin(kHeartFiveGames), std::end(kHeartFiveGames), std::begin(cases), std::end(cases));
}

TEST(TractorSort, SideSuitOrderDropsEverythingButSideCards) {
    // The trump suit and the jokers are never side cards, and an empty slot belongs to no suit: the side
    // cards are written first and the rest of the list is left empty.
    const SortCase cases[] = {
        {Sort::Vice, 1, "4F 11 0D 00 31 1C 06", "0D 06 31 00 00 00 00"},
        {Sort::Vice, 3, "09 19 29 39 0B", "29 19 0B 09 00"},
    };
    const GameIndex all[] = {REZAV, DORU, VADED, DEZO, RAZEV, RIRIDI};
    expectSorts(std::begin(all), std::end(all), std::begin(cases), std::end(cases));
}

TEST(TractorSort, EmptySlotsInAHandSinkBehindTheCardsUnderATrumpColour) {
    // A hand after RemoveCardList keeps its zeros; ordered under a trump colour they still end the list
    // instead of splitting the side suits.
    for (const Game& game : games()) {
        const Cards out = sorted(game, Sort::WithPlus, cards("36 00 16 4E 00 06 17"), 3);
        EXPECT_EQ(hex(out), hex(cards("4E 36 17 16 06 00 00"))) << game.name;
    }
}

TEST(TractorSort, ListsBeyondTheGamesLongestOrEmptyOrWithoutTrumpColourStayAsTheyAre) {
    for (const Game& game : games()) {
        Cards deck = decks(3);
        Cards tooLong(deck.begin(), deck.begin() + game.maxListCount + 1);
        Cards longest(deck.begin(), deck.begin() + game.maxListCount);
        for (Sort sort : {Sort::Descend, Sort::ByColor, Sort::Vice, Sort::NoPlus, Sort::WithPlus}) {
            EXPECT_EQ(sorted(game, sort, tooLong, 1), tooLong)
                << game.name << " sort " << static_cast<int>(sort);
            EXPECT_EQ(sorted(game, sort, Cards{}, 1), Cards{}) << game.name;
            // the longest list the game accepts is sorted: the first card becomes the biggest trump
            if (sort != Sort::Vice) {
                EXPECT_NE(sorted(game, sort, longest, 1), longest)
                    << game.name << " sort " << static_cast<int>(sort);
            }
        }
        // a count of zero leaves even a non-empty array alone
        Cards some = cards("01 4F 22");
        game.noPlus(some.data(), 0);
        game.withPlus(some.data(), 0, 2);
        game.byColor(some.data(), 0, 2);
        EXPECT_EQ(hex(some), "01 4F 22") << game.name;
        // without a trump colour the side cards have no order to take; they are not thrown away
        for (int trump : {-1, 4, -3}) {
            EXPECT_EQ(hex(sorted(game, Sort::Vice, cards("01 1C 3D 13"), trump)), "01 1C 3D 13") << game.name;
        }
    }
}

TEST(TractorSort, HandOrderWithPlusWithoutTrumpColourFollowsTheSetting) {
    // By default the permanent trumps come first and the suits behind them; a game whose hand order needs a
    // trump colour leaves the list as it is until one is set, and orders it as usual once it is.
    constexpr tractor::TractorRules kNeedsTrumpColor = [] {
        tractor::TractorRules r = tractor::kREZAVRules;
        r.withPlusNeedsTrumpColor = true;
        return r;
    }();
    const Game needs = gameOf<tractor::TractorGameLogic<kNeedsTrumpColor>>("needs a trump colour");
    const Game& plain = games()[REZAV];
    const Cards hand = cards("3D 0A 21 4E 13 2A 3A 25 01 4F 1C");
    for (int trump : {-1, 4, -3}) {
        EXPECT_EQ(hex(sorted(plain, Sort::WithPlus, hand, trump)), "4F 4E 0A 2A 3A 3D 21 25 1C 13 01")
            << trump;
        EXPECT_EQ(hex(sorted(needs, Sort::WithPlus, hand, trump)), hex(hand)) << trump;
    }
    for (int trump = 0; trump < 4; ++trump) {
        EXPECT_EQ(hex(sorted(needs, Sort::WithPlus, hand, trump)),
                  hex(sorted(plain, Sort::WithPlus, hand, trump)))
            << trump;
    }
}

TEST(TractorSort, ListsOfMoreTrumpsThanTheDecksHoldAreOrderedWhole) {
    // Two decks hold twelve tens and jokers, three decks 21 heart fives, jokers and twos; a list from the
    // wire may repeat a trump byte beyond that, and every copy is still ordered and kept.
    for (const Game& game : games()) {
        for (std::uint8_t trump : {0x4F, 0x0A, 0x25, 0x32}) {
            Cards list(game.maxListCount, trump);
            list.back() = 0x07;
            Cards expected = list;
            game.noPlus(list.data(), n(list));
            EXPECT_EQ(hex(list), hex(expected)) << game.name << " " << hex({trump});
            Cards with(game.maxListCount, trump);
            game.withPlus(with.data(), n(with), 1);
            EXPECT_EQ(with, Cards(game.maxListCount, trump)) << game.name << " " << hex({trump});
        }
    }
}

TEST(TractorSort, RemoveCardListZeroesOneCopyPerRequest) {
    const struct {
        const char* remove;
        const char* list;
        const char* out;
    } cases[] = {
        {"21", "21 05 21 21", "00 05 21 21"},
        {"21 21", "21 05 21 21", "00 05 00 21"},
        {"21 21 21", "21 05 21 21", "00 05 00 00"},
        // a card the list does not hold is skipped
        {"33 05", "21 05 21", "21 00 21"},
        {"", "21 05", "21 05"},
        // more cards to remove than the list holds: every held one goes, nothing beyond the list is touched
        {"4E 4E 4E", "4E 4F", "00 4F"},
    };
    for (const Game& game : games()) {
        for (const auto& c : cases) {
            const Cards remove = cards(c.remove);
            Cards list = cards(c.list);
            list.push_back(0x4E); // a guard the count does not cover
            game.remove(remove.data(), n(remove), list.data(), static_cast<std::uint8_t>(list.size() - 1));
            list.pop_back();
            EXPECT_EQ(hex(list), hex(cards(c.out)))
                << game.name << " remove " << c.remove << " from " << c.list;
        }
    }
}

} // namespace
