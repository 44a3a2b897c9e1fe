/*
 * Pins down how four card-game logic classes classify, rank, sort, score and remove cards. A card
 * is one byte with the suit in the high nibble and the rank in the low one, so 0x2E is the ace of
 * hearts; 0x41 and 0x42 are the jokers, and 255 stands for none. Tables of short card names are
 * turned into bytes and run against a logic object whose master card is set first. The forty game
 * also reads a call rank from a shared static, so its tests set that for a scope. Random hands
 * then check each sort against the game's own trump test and comparison.
 */
#include "tests/games/partner_rules/partner_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace partner_test;

// The order is a raw rank that trumps and side cards share: with hearts as master, HA and SA are
// both 14 and the trump flag tells them apart. logicColour is the suit a card counts as, 255 when
// it has none.
struct CardCase {
    const char* card;
    bool trump;
    int order;
    int logicColour;
};

template <class Logic>
void ExpectCards(const Logic& logic, const std::vector<CardCase>& cases, const char* what) {
    for (const auto& c : cases) {
        const uint8_t card = N.card(c.card);
        EXPECT_EQ(logic.IsMaster(card), c.trump) << what << " " << c.card;
        EXPECT_EQ(logic.GetCardOrder(card), c.order) << what << " " << c.card;
        EXPECT_EQ(logic.GetLogicColor(card), c.logicColour) << what << " " << c.card;
    }
}

// Holds the shared call rank for one scope. The destructor writes 255, not the earlier value, so
// guards must not be nested: the inner one would leave the outer scope without its rank.
struct CallRank {
    explicit CallRank(uint8_t rank) { SingleZhuPai::m_bCurrentCallCard = rank; }
    ~CallRank() { SingleZhuPai::m_bCurrentCallCard = 255; }
};

TEST(PartnerCardRules, TrumpsRanksAndLogicColours) {
    CRereZa_DodeDaGameLogic dodeda;
    dodeda.SetMasterCard(MasterOf("H"));
    // D3 is a trump as the other red three, just under H3. Every ten is a trump too: the master
    // suit's is 18 and the other three tie at 15, above the trump ace at 14.
    ExpectCards(dodeda,
                {{"H5", true, 23, 2},
                 {"bj", true, 22, 2},
                 {"sj", true, 21, 2},
                 {"H3", true, 20, 2},
                 {"D3", true, 19, 2},
                 {"HT", true, 18, 2},
                 {"CT", true, 15, 2},
                 {"ST", true, 15, 2},
                 {"DT", true, 15, 2},
                 {"HA", true, 14, 2},
                 {"H4", true, 4, 2},
                 {"SA", false, 14, 3},
                 {"C3", false, 3, 1},
                 {"S3", false, 3, 3},
                 {"D5", false, 5, 0}},
                "dodeda hearts");
    // Without a master card H5 and the jokers stay trumps but have no suit to belong to, hence
    // 255. HT falls back from 18 to its plain 10.
    dodeda.InitData();
    ExpectCards(dodeda,
                {{"H5", true, 23, 255},
                 {"bj", true, 22, 255},
                 {"H3", false, 3, 2},
                 {"HT", false, 10, 2},
                 {"ST", false, 10, 3},
                 {"HA", false, 14, 2}},
                "dodeda none");

    CRirOdaz_DuZarGameLogic duzar;
    duzar.SetMasterCard(MasterOf("H"));
    // The twos hold the place that the tens have in dodeda: H2 is 18 and C2 is 15. HT is a trump
    // through its suit alone and keeps rank 10.
    ExpectCards(duzar,
                {{"H5", true, 23, 2},
                 {"H3", true, 20, 2},
                 {"D3", true, 19, 2},
                 {"H2", true, 18, 2},
                 {"C2", true, 15, 2},
                 {"HT", true, 10, 2},
                 {"HA", true, 14, 2},
                 {"CA", false, 14, 1},
                 {"CT", false, 10, 1}},
                "duzar hearts");

    CRiviViro_VOVGameLogic vov;
    vov.SetMainCard(3);
    ExpectCards(vov,
                {{"S2", true, 18, 3},
                 {"H2", true, 15, 3},
                 {"D2", true, 15, 3},
                 {"H5", false, 5, 2},
                 {"S3", true, 3, 3},
                 {"sj", true, 21, 3},
                 {"HT", false, 10, 2}},
                "vov spades");
    // Code 5 makes the big joker the master card. No suit is trump then, so all four twos rise to
    // 18, and the trumps take colour 4, the high nibble of 0x42.
    vov.SetMainCard(5);
    ExpectCards(vov,
                {{"S2", true, 18, 4},
                 {"H2", true, 18, 4},
                 {"C2", true, 18, 4},
                 {"D2", true, 18, 4},
                 {"SA", false, 14, 3},
                 {"sj", true, 21, 4},
                 {"bj", true, 22, 4}},
                "vov big joker");
    // With no master card S2 still ranks 18 above the other twos, although SA remains a side card.
    vov.InitData();
    ExpectCards(vov, {{"S2", true, 18, 255}, {"H2", true, 15, 255}, {"SA", false, 14, 3}}, "vov none");

    CRerUdo_FortyGameLogic forty;
    {
        const CallRank rank(5);
        forty.SetMasterCard(MasterOf("C"));
        ExpectCards(forty,
                    {{"C5", true, 18, 1},
                     {"S5", true, 15, 1},
                     {"H5", true, 15, 1},
                     {"CA", true, 14, 1},
                     {"HA", false, 14, 2},
                     {"sj", true, 21, 1}},
                    "forty clubs rank 5");
        forty.InitData();
        ExpectCards(forty, {{"S5", true, 18, 255}, {"H5", true, 15, 255}, {"HA", false, 14, 2}},
                    "forty none rank 5");
    }
    // The guard is gone, and H5 drops from a trump of 15 to a side card of 5 without a call on
    // forty. The rank is read at each query, not stored with the master card.
    ExpectCards(forty,
                {{"sj", true, 21, 255}, {"bj", true, 22, 255}, {"H5", false, 5, 2}, {"S9", false, 9, 3}},
                "forty none unknown rank");

    // An empty slot, "none chosen" and bytes that are no card are never trumps and rank 0.
    for (uint8_t bad : {0x00, 0xFF, 0x01, 0x0F, 0x43, 0x52}) {
        EXPECT_FALSE(vov.IsMaster(bad)) << int(bad);
        EXPECT_EQ(vov.GetLogicColor(bad), 255) << int(bad);
        EXPECT_EQ(dodeda.GetCardOrder(bad), 0) << int(bad);
    }
}

TEST(PartnerCardRules, CompareTwoCardRanksTrumpsAboveSideCards) {
    CRereZa_DodeDaGameLogic dodeda;
    dodeda.SetMasterCard(MasterOf("H"));
    // Ties must be false both ways, as for CT and ST at 15, because a sort needs a strict
    // ordering. H4 beats SA although their raw orders are 4 and 14, so GetCardOrder alone cannot
    // decide a comparison.
    const struct {
        const char* a;
        const char* b;
        bool below;
    } cases[] = {
        {"HA", "CT", true},  {"CT", "HA", false}, {"CT", "ST", false}, {"ST", "CT", false},
        {"bj", "bj", false}, {"sj", "bj", true},  {"HT", "D3", true},  {"D3", "H3", true},
        {"H3", "H5", true},  {"SA", "H4", true},  {"SK", "SA", true},  {"CA", "SK", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dodeda.CompareTwoCard(N.card(c.a), N.card(c.b)), c.below) << c.a << " < " << c.b;

    // The two-deck logic order raises every trump by 14; under a joker master card the side twos join the
    // master two.
    CRiviViro_VOVGameLogic vov;
    // Hearts are master: H2 gives 18 + 14 = 32, C2 gives 15 + 14 = 29 and HA gives 14 + 14 = 28.
    // Even a trump 3, at 17, thus stays above a side ace at 14.
    vov.SetMainCard(2);
    EXPECT_EQ(vov.GetCardLogicOrder(N.card("H2")), 32);
    EXPECT_EQ(vov.GetCardLogicOrder(N.card("C2")), 29);
    EXPECT_EQ(vov.GetCardLogicOrder(N.card("HA")), 28);
    EXPECT_EQ(vov.GetCardLogicOrder(N.card("SA")), 14);
    vov.SetMainCard(4);
    EXPECT_EQ(vov.GetCardLogicOrder(N.card("C2")), 32);
    CRerUdo_FortyGameLogic forty;
    const CallRank rank(9);
    // The two orders part here: under the small joker C9 keeps a card order of 15, yet its logic
    // order is 32, which is 18 + 14 and not 15 + 14.
    forty.SetMasterCard(0x41);
    EXPECT_EQ(forty.GetCardOrder(N.card("C9")), 15);
    EXPECT_EQ(forty.GetCardLogicOrder(N.card("C9")), 32);
}

TEST(PartnerCardRules, DisplaySortOfEachGame) {
    CRereZa_DodeDaGameLogic dodeda;
    // Suits follow one ring, S H C D and back to S, which alternates black and red. Without a
    // master card it starts at spades, for the loose tens as well as for the side suits.
    EXPECT_EQ(N.text(Sorted(dodeda, "SA HT D3 H5 bj CT sj ST DT HK H3")), "H5 bj sj ST HT CT DT SA HK H3 D3");
    // The ring now starts at the master suit, giving H C D S. It settles the tie between CT and ST
    // and also the order of the side suits C4 D9 SA.
    dodeda.SetMasterCard(MasterOf("H"));
    EXPECT_EQ(N.text(Sorted(dodeda, "SA HT D3 H5 bj CT sj ST H3 HK C4 D9")),
              "H5 bj sj H3 D3 HT CT ST HK C4 D9 SA");

    CRirOdaz_DuZarGameLogic duzar;
    duzar.SetMasterCard(MasterOf("H"));
    EXPECT_EQ(N.text(Sorted(duzar, "H3 D3 H2 C2 HA sj H5")), "H5 sj H3 D3 H2 C2 HA");
    Cards dealing = C("H3 D3 H2 C2 HA sj H5");
    // The third argument asks for the dealing layout, in which the threes lose their place above
    // the twos and go behind HA.
    duzar.SortCard(dealing.data(), count8(dealing), true);
    EXPECT_EQ(N.text(dealing), "H5 sj H2 C2 HA H3 D3");

    CRiviViro_VOVGameLogic vov;
    // Under the big joker the ring starts at diamonds, so the four equal twos come out as D S H C
    // and the side suits follow the same path.
    vov.SetMainCard(5);
    EXPECT_EQ(N.text(Sorted(vov, "CA D2 S2 H2 C2 bj sj HK DK SQ")), "bj sj D2 S2 H2 C2 DK SQ HK CA");
    vov.SetMainCard(1);
    EXPECT_EQ(N.text(Sorted(vov, "CA D2 S2 H2 C2 bj sj HK DK SQ")), "bj sj C2 D2 S2 H2 CA DK SQ HK");

    CRerUdo_FortyGameLogic forty;
    const CallRank rank(9);
    forty.SetMasterCard(MasterOf("D"));
    EXPECT_EQ(N.text(Sorted(forty, "S9 D9 HA DA sj C9 D3")), "sj D9 S9 C9 DA D3 HA");
}

TEST(PartnerCardRules, DisplaySortLeavesWhatItCannotOrder) {
    CRiviViro_VOVGameLogic vov;
    // Twenty-nine cards are more than this game sorts, and the array must then stay untouched, not
    // partly sorted.
    Cards many = N.deck(1);
    many.resize(29);
    const Cards before = many;
    vov.SortCard(many.data(), count8(many));
    EXPECT_EQ(many, before);
    Cards one = C("S3");
    vov.SortCard(one.data(), 1);
    EXPECT_EQ(N.text(one), "S3");
    // Bytes that are no card keep their order behind the cards.
    CRereZa_DodeDaGameLogic dodeda;
    Cards odd = {0x00, 0x33, 0x7F, 0x3E};
    dodeda.SortCard(odd.data(), count8(odd));
    EXPECT_EQ(odd, (Cards{0x3E, 0x33, 0x00, 0x7F}));
}

// Random hands of every game and master colour: the display sort is a permutation that puts the trumps
// first from high to low, then the side suits one after another, each from the ace down; the comparison
// never holds both ways.
// Without a master card the three-deck games still sort their rank cards (no trumps then) ahead of the
// suits; looseRank names that rank, 0 where there is no such block.
template <class Logic> void CheckSortedHands(Logic& logic, int decks, uint8_t looseRank, uint32_t seed) {
    // A fixed seed replays the same hands with a given standard library, so a failure can be
    // reproduced.
    std::mt19937 rng(seed);
    Cards deck = N.deck(decks);
    const uint8_t masters[] = {255, 0x02, 0x12, 0x22, 0x32, 0x41, 0x42};
    for (int round = 0; round < 200; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        logic.InitData();
        const uint8_t master = masters[rng() % 7];
        // Joker master cards go to vov alone. For the other games 0x41, 0x42 and 255 all leave the
        // state that InitData cleared, so about three rounds in seven run without a master card.
        if (master < 0x40 || std::is_same_v<Logic, CRiviViro_VOVGameLogic>) logic.SetMasterCard(master);
        // The remainder runs from 0 to kMaxCards - 2, so a hand has 2 to kMaxCards cards. The deck
        // must hold at least that many.
        const uint8_t count = static_cast<uint8_t>(2 + rng() % (Logic::kMaxCards - 1));
        const Cards hand(deck.begin(), deck.begin() + count);
        Cards sorted = hand;
        logic.SortCard(sorted.data(), count);
        ASSERT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), hand.begin())) << N.text(hand);
        size_t i = 0;
        while (i < sorted.size() && logic.IsMaster(sorted[i]))
            ++i;
        // Only a rise between neighbours fails, so trumps of equal rank may stand in either order.
        for (size_t j = 1; j < i; ++j)
            ASSERT_FALSE(logic.CompareTwoCard(sorted[j - 1], sorted[j])) << N.text(sorted);
        // No card has rank nibble 0, so a looseRank of 0 skips nothing.
        while (i < sorted.size() && (sorted[i] & 0x0F) == looseRank && logic.GetMasterCard() == 255)
            ++i;
        // The start value -1 matches no suit, so the first side card opens a new one. A suit
        // already in seen was interrupted by another, which means its cards are not together.
        int lastColour = -1;
        std::vector<int> seen;
        for (size_t j = i; j < sorted.size(); ++j) {
            ASSERT_FALSE(logic.IsMaster(sorted[j])) << N.text(sorted);
            const int colour = sorted[j] >> 4;
            if (colour != lastColour) {
                ASSERT_EQ(std::count(seen.begin(), seen.end(), colour), 0) << N.text(sorted);
                seen.push_back(colour);
                lastColour = colour;
            } else {
                ASSERT_GE(sorted[j - 1] & 0x0F, sorted[j] & 0x0F) << N.text(sorted);
            }
        }
        // The pairs include a card with itself, which therefore must not compare below itself.
        for (size_t a = 0; a < sorted.size(); ++a) {
            for (size_t b = 0; b < sorted.size(); ++b) {
                ASSERT_FALSE(logic.CompareTwoCard(sorted[a], sorted[b]) &&
                             logic.CompareTwoCard(sorted[b], sorted[a]));
            }
        }
    }
}

TEST(PartnerCardRules, DisplaySortOrdersRandomHands) {
    CRereZa_DodeDaGameLogic dodeda;
    CheckSortedHands(dodeda, 3, 10, 17);
    CRirOdaz_DuZarGameLogic duzar;
    CheckSortedHands(duzar, 3, 2, 16);
    CRiviViro_VOVGameLogic vov;
    CheckSortedHands(vov, 2, 0, 15);
    CRerUdo_FortyGameLogic forty;
    // The guard must outlive the call below, since sorting and the trump test read the rank as
    // they run.
    const CallRank rank(12);
    CheckSortedHands(forty, 2, 0, 18);
}

TEST(PartnerCardRules, PointsAndScoreCardOrder) {
    const struct {
        const char* cards;
        int score;
    } cases[] = {
        {"H5 HT HK", 25},
        {"bj sj", 0},
        {"S5 D5 CT SK HQ H9", 30},
        {"", 0},
    };
    // A five counts 5, a ten or king 10: S5 D5 CT SK make 5 + 5 + 10 + 10 = 30, while HQ and H9
    // add nothing.
    for (const auto& c : cases) {
        const Cards cards = C(c.cards);
        EXPECT_EQ(CRereZa_DodeDaGameLogic::GetScore(cards.data(), count8(cards)), c.score) << c.cards;
        EXPECT_EQ(CRiviViro_VOVGameLogic::GetScore(cards.data(), count8(cards)), c.score) << c.cards;
    }
    // 0x4A and 0x4D have the rank nibble of a ten and a king but not a suit that has them, so just
    // 0x05 scores.
    const Cards odd = {0x05, 0x4A, 0x4D, 0xFF};
    EXPECT_EQ(CRereZa_DodeDaGameLogic::GetScore(odd.data(), count8(odd)), 5);
    EXPECT_TRUE(CRirOdaz_DuZarGameLogic::IsScoreCard(N.card("DK")));
    EXPECT_FALSE(CRirOdaz_DuZarGameLogic::IsScoreCard(N.card("DQ")));
    EXPECT_FALSE(CRirOdaz_DuZarGameLogic::IsScoreCard(0x4D));

    // The same six cards group differently: dodeda puts tens before kings, duzar kings before
    // tens, both with fives last.
    Cards list = C("S5 HK DT H5 CT SK");
    CRereZa_DodeDaGameLogic().SortCardList(list.data(), count8(list));
    EXPECT_EQ(N.text(list), "CT DT SK HK S5 H5");
    list = C("S5 HK DT H5 CT SK");
    CRirOdaz_DuZarGameLogic().SortCardList(list.data(), count8(list));
    EXPECT_EQ(N.text(list), "SK HK CT DT S5 H5");
}

TEST(PartnerCardRules, FaceValuesAndPerGameState) {
    // Joker values differ between games, 53 and 54 or 1 and 2, so face values must not be compared
    // across them.
    EXPECT_EQ(CRereZa_DodeDaGameLogic::GetCardValue(0x41), 53);
    EXPECT_EQ(CRerUdo_FortyGameLogic::GetCardValue(0x42), 54);
    EXPECT_EQ(CRirOdaz_DuZarGameLogic::GetCardValue(0x41), 1);
    EXPECT_EQ(CRirOdaz_DuZarGameLogic::GetCardValue(0x42), 2);
    EXPECT_EQ(CRiviViro_VOVGameLogic::GetCardValue(0x2E), 14);

    CRiviViro_VOVGameLogic vov;
    const uint8_t expected[] = {0x02, 0x12, 0x22, 0x32, 0x41, 0x42};
    for (uint8_t code = 0; code < 6; ++code) {
        vov.SetMainCard(code);
        EXPECT_EQ(vov.GetMasterCard(), expected[code]);
    }
    vov.SetMainCard(6);
    EXPECT_EQ(vov.GetMasterCard(), 0x42);
    vov.SetMainCard(255);
    EXPECT_EQ(vov.GetMasterCard(), 0x42);

    CRereZa_DodeDaGameLogic dodeda;
    EXPECT_EQ(dodeda.GetMasterColor(), 255);
    EXPECT_EQ(dodeda.GetStaff(true), 255);
    EXPECT_EQ(dodeda.GetMaster(0), 255);
    // GetStaff gives the three of the master suit, or with false the other three of that colour.
    // GetMaster walks the tens along the suit ring from the master suit, C D S H, and returns 255
    // past the fourth.
    dodeda.SetMasterCard(MasterOf("C"));
    EXPECT_EQ(dodeda.GetMasterColor(), 1);
    EXPECT_EQ(dodeda.GetStaff(true), 0x13);
    EXPECT_EQ(dodeda.GetStaff(false), 0x33);
    EXPECT_EQ(dodeda.GetMaster(0), 0x1A);
    EXPECT_EQ(dodeda.GetMaster(1), 0x0A);
    EXPECT_EQ(dodeda.GetMaster(2), 0x3A);
    EXPECT_EQ(dodeda.GetMaster(3), 0x2A);
    EXPECT_EQ(dodeda.GetMaster(4), 255);
    dodeda.SetFindStatus(true);
    dodeda.InitData();
    EXPECT_EQ(dodeda.GetMasterCard(), 255);
    EXPECT_FALSE(dodeda.GetFindStatus());

    CRirOdaz_DuZarGameLogic duzar;
    EXPECT_EQ(duzar.GetPartnerCard(), 255);
    duzar.SetPartnerCard(N.card("SA"));
    EXPECT_FALSE(duzar.GetFindStatus());
    EXPECT_EQ(duzar.KindToCard(false), N.card("SA"));
    EXPECT_EQ(duzar.KindToCard(true), 255);
    for (const char* free : {"bj", "H5"}) {
        duzar.SetPartnerCard(N.card(free));
        EXPECT_EQ(duzar.KindToCard(false), 255) << free;
    }
    // 254 is a marker, not a card: it turns the find status on and leaves KindToCard with nothing
    // to name.
    duzar.SetPartnerCard(254);
    EXPECT_TRUE(duzar.GetFindStatus());
    EXPECT_EQ(duzar.KindToCard(false), 255);
    duzar.InitData();
    EXPECT_EQ(duzar.GetPartnerCard(), 255);
    EXPECT_FALSE(duzar.GetFindStatus());

    EXPECT_EQ(SingleZhuPai::getInstance(), SingleZhuPai::getInstance());
    // Holds only while each earlier test puts the static back, which the CallRank destructor does.
    EXPECT_EQ(SingleZhuPai::m_bCurrentCallCard, 255);

    const CRerUdo_FortyGameLogic forty;
    const struct {
        const char* card;
        bool red;
        const char* name;
    } pictures[] = {
        {"S7", false, ""},
        {"HA", true, "card/r1.png"},
        {"S9", false, "card/b9.png"},
        {"CK", false, "card/b13.png"},
        {"DT", true, "card/r10.png"},
        {"H2", true, ""},
    };
    // The number in a picture name is the rank, except that the ace is 1 and not 14.
    for (const auto& p : pictures)
        EXPECT_EQ(forty.GetCardValuePng(N.card(p.card), p.red), p.name) << p.card;
}

TEST(PartnerCardRules, BlockCountOfEqualCards) {
    using Result = CRereZa_DodeDaGameLogic::AnalyseOutResult;
    Result r;
    const Cards cards = C("bj bj sj HA HA HA S9");
    CRereZa_DodeDaGameLogic::AnalysebCardData(cards.data(), count8(cards), r);
    // Index n counts the groups of n + 1 equal cards: sj and S9 are singles, bj a pair and HA a
    // triple.
    EXPECT_EQ(r.cbBlockCount[0], 2);
    EXPECT_EQ(r.cbBlockCount[1], 1);
    EXPECT_EQ(r.cbBlockCount[2], 1);
    EXPECT_EQ(N.text(Cards(r.cbCardData[0], r.cbCardData[0] + 2)), "sj S9");
    EXPECT_EQ(N.text(Cards(r.cbCardData[1], r.cbCardData[1] + 2)), "bj bj");
    EXPECT_EQ(N.text(Cards(r.cbCardData[2], r.cbCardData[2] + 3)), "HA HA HA");

    // Four equal bytes fit no block; a count beyond the game's hand leaves the result cleared.
    const Cards four = C("S9 S9 S9 S9 S8");
    // The result still holds the first call's pair and triple, so the zeros below also show that
    // each call clears it. The one single is S8.
    CRereZa_DodeDaGameLogic::AnalysebCardData(four.data(), count8(four), r);
    EXPECT_EQ(r.cbBlockCount[0], 1);
    EXPECT_EQ(r.cbBlockCount[1] + r.cbBlockCount[2], 0);
    const Cards deck = N.deck(1);
    RiviViro_VOV_AnalyseOutResult small;
    CRiviViro_VOVGameLogic::AnalysebCardData(deck.data(), 29, small);
    EXPECT_EQ(small.cbBlockCount[0] + small.cbBlockCount[1] + small.cbBlockCount[2], 0);
}

TEST(PartnerCardRules, RemoveCardTakesOneCopyEachOrNothing) {
    const struct {
        const char* hand;
        const char* remove;
        bool ok;
        const char* after;
    } cases[] = {
        {"HA S9 HA C3", "HA C3", true, "S9 HA -- --"},
        {"HA S9 HA C3", "HA HA", true, "S9 C3 -- --"},
        {"HA S9 HA C3", "HA HA HA", false, "HA S9 HA C3"},
        {"HA S9 HA C3", "D4", false, "HA S9 HA C3"},
        {"HA S9", "", true, "HA S9"},
    };
    // Remaining cards close up in their old order and the freed slots go to the end, so the array
    // keeps its length. Three HA against two in the hand removes none, not two.
    for (const auto& c : cases) {
        Cards hand = C(c.hand);
        const Cards remove = C(c.remove);
        EXPECT_EQ(
            CRerUdo_FortyGameLogic::RemoveCard(remove.data(), count8(remove), hand.data(), count8(hand)),
            c.ok)
            << c.hand << " - " << c.remove;
        EXPECT_EQ(N.text(hand), c.after) << c.hand << " - " << c.remove;
    }
    // An empty slot is no card to remove, and a hand beyond the game's largest is refused.
    Cards hand = {0x2E, 0x00, 0x39};
    // The hand does contain a 0x00 byte, so a plain byte match would succeed here; the refusal has
    // to come from the value itself.
    const Cards zero = {0x00};
    EXPECT_FALSE(CRereZa_DodeDaGameLogic::RemoveCard(zero.data(), 1, hand.data(), 3));
    Cards big = N.deck(1);
    const Cards first = {big[0]};
    EXPECT_FALSE(CRiviViro_VOVGameLogic::RemoveCard(first.data(), 1, big.data(), 29));
    EXPECT_EQ(big, N.deck(1));
}

} // namespace
