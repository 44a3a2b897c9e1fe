#include "tests/games/partner_rules/partner_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace partner_test;

struct CallRank {
    explicit CallRank(uint8_t rank) { SingleZhuPai::m_bCurrentCallCard = rank; }
    ~CallRank() { SingleZhuPai::m_bCurrentCallCard = 255; }
};

struct TypeCase {
    const char* cards;
    int type;
};

template <class Logic>
void ExpectTypes(const Logic& logic, const std::vector<TypeCase>& cases, const char* what) {
    for (const auto& c : cases)
        EXPECT_EQ(TypeOf(logic, c.cards), c.type) << what << ": " << c.cards;
}

TEST(PartnerAnalysis, CardTypesAlongEachGamesLadder) {
    CRereZa_DodeDaGameLogic dodeda;
    dodeda.SetMasterCard(MasterOf("H"));
    ExpectTypes(dodeda,
                {
                    {"", 0},
                    {"S9", 1},
                    {"S9 S9", 2},
                    {"SA SA SA", 3},
                    {"SA SA SK SK", 4},
                    {"SQ SQ SK SK SA SA", 4},
                    {"H9 H9 HJ HJ", 5},       // the ten is a fixed trump, and no gap is bridged
                    {"H4 H4 H6 H6", 5},       // nor the red five's gap
                    {"H6 H6 H7 H7", 4},       // plain cards of the master colour chain
                    {"H6 H6 H6 H7 H7", 5},    // unequal copies
                    {"H6 H6 H6 H7 H7 H7", 4}, // threes chain with threes
                    {"sj sj H5 H5", 5},       // fixed trumps never chain
                    {"sj sj bj bj", 5},
                    {"CT CT ST ST", 5},
                    {"HT HT", 2},
                    {"S9 H9", 1}, // only the first card's logic colour is analysed
                },
                "dodeda hearts");

    CRirOdaz_DuZarGameLogic duzar;
    duzar.SetMasterCard(MasterOf("H"));
    ExpectTypes(duzar,
                {
                    {"H3 H3 sj sj", 4},
                    {"HA HA C2 C2", 4},
                    {"HA HA C2 C2 H2 H2 D3 D3 H3 H3 sj sj bj bj H5 H5", 4},
                    {"C2 C2 S2 S2", 5}, // one side two per chain
                    {"H3 H3 H3 sj sj", 4},
                    {"HK HK HK", 3},
                    {"S4 S4 S6 S6", 5},
                    {"S4 S4 S5 S5 S6 S6 S6", 4},
                },
                "duzar hearts");

    CRiviViro_VOVGameLogic vov;
    vov.SetMainCard(3);
    ExpectTypes(vov,
                {
                    {"SA SA D2 D2 S2 S2 sj sj bj bj", 4},
                    {"D2 D2 H2 H2", 5},
                    {"SK SK SA SA", 4},
                    {"S3 S3 S4 S4", 4},
                    {"sj sj bj bj", 4},
                    {"C6 C6 C7 C7 C9", 5},
                    {"C6 C6", 2},
                    {"C6 C7", 5},
                },
                "vov spades");

    CRerUdo_FortyGameLogic forty;
    const CallRank rank(5);
    forty.SetMasterCard(MasterOf("H"));
    ExpectTypes(forty,
                {
                    {"C4 C4 C6 C6", 4}, // the call rank's gap is skipped
                    {"HA HA H5 H5", 5}, // no call-rank card in a chain
                    {"HA HA C5 C5", 5},
                    {"sj sj bj bj", 5}, // nor a joker
                    {"HK HK HA HA", 4},
                    {"C6 C6 C7 C7 C8 C8", 4},
                    {"C4 C4 C6 C6 C8", 5},
                },
                "forty hearts rank 5");
}

TEST(PartnerAnalysis, ThreeDeckGroupsAndArrays) {
    CRereZa_DodeDaGameLogic dodeda;
    dodeda.SetMasterCard(MasterOf("S"));
    const Cards cards = C("HQ HK HQ HK HA H9 H9 H9 H4");
    AnalyseType2 a;
    dodeda.AnalyseCard(cards.data(), count8(cards), a);
    ASSERT_EQ(a.GetList(1).size(), 2u);
    ASSERT_EQ(a.GetList(3).size(), 1u);
    ASSERT_EQ(a.GetList(4).size(), 1u);
    EXPECT_EQ(N.text(a.GetList(4)[0].GetData()), "HQ HQ HK HK");
    EXPECT_EQ(N.text(a.GetList(1)[0].GetData()), "H4");
    EXPECT_EQ(a.GetList(0).size() + a.GetList(5).size(), 0u);
    EXPECT_EQ(a.m_cbAllCount, 9);
    EXPECT_EQ(a.m_cbGroupCount, 7);
    EXPECT_EQ(a.m_cbThreeCount, 3);
    EXPECT_EQ(dodeda.GetType(a), 5);
    std::vector<uint8_t> rest;
    a.GetRemainCard(rest);
    EXPECT_EQ(N.text(rest), "H4 HA H9 H9 H9 HQ HQ HK HK");
    // Filling the analysis again after Clear starts from empty lists and arrays.
    a.Clear();
    dodeda.AnalyseCard(cards.data(), count8(cards), a);
    EXPECT_EQ(a.m_cbAllCount, 9);
    EXPECT_EQ(a.TotalCards(), 9u);
}

TEST(PartnerAnalysis, TwoDeckArraysStaySortedByFaceValue) {
    CRiviViro_VOVGameLogic vov;
    vov.SetMainCard(3);
    const Cards cards = C("bj bj S9 SA SA D2 D2 S2 S2 sj sj S4");
    AnalyseTypeRiviViro_VOV a;
    vov.AnalyseCard(cards.data(), count8(cards), a);
    EXPECT_EQ(N.text(Cards(a.cbContinueCard, a.cbContinueCard + a.cbContinueCount)),
              "D2 D2 S2 S2 SA SA sj sj bj bj");
    EXPECT_EQ(N.text(Cards(a.cbSingleCard, a.cbSingleCard + a.cbSingleCount)), "S4 S9");
    EXPECT_EQ(a.cbDoubleCount, 0);
    EXPECT_EQ(a.cbAllCount, 12);
    EXPECT_EQ(a.cbGroupCount, 10);
    uint8_t out[28];
    uint8_t n = 0;
    a.GetHaveCard(out, n, false);
    EXPECT_EQ(n, 10);
    a.GetHaveCard(out, n, true);
    EXPECT_EQ(n, 12);
    a.Clear();
    EXPECT_EQ(a.GetCardType(), 0);
}

TEST(PartnerAnalysis, FollowCheckOfTheSuit) {
    const struct {
        const char* led;
        const char* play;
        const char* hand;
        bool ok;
    } cases[] = {
        // leading: one logic colour
        {"", "H9 H9 HK", "H9 H9 HK C3", true},
        {"", "H9 S9", "H9 S9", false},
        {"", "ST CT", "ST CT C9", true}, // every ten is a trump in the three-deck game
        {"", "", "H9", false},
        // two hearts against a three-card heart lead
        {"H4 H6 H7", "H9 HK C3", "H9 HK C3 C4 D8", true},
        {"H4 H6 H7", "H9 C3 C4", "H9 HK C3 C4 D8", false},
        {"H4 H6", "H9 HK HQ", "H9 HK HQ S3", false}, // counts differ
        {"H4 H6", "H9 S3", "H9 HK HQ S3", false},
        {"H4 H6", "H9 HQ", "H9 HK HQ S3", true},
        {"H4 H6", "C3 D4", "C3 D4 D5", true},
        // trumps led: the ten of another suit is a trump and must follow
        {"S3 S3", "CT C4", "CT C4 C5", true},
        {"S3 S3", "C4 C5", "CT C4 C5", false},
    };
    CRereZa_DodeDaGameLogic dodeda;
    dodeda.SetMasterCard(MasterOf("S"));
    CRiviViro_VOVGameLogic vov;
    vov.SetMainCard(3);
    for (const auto& c : cases) {
        EXPECT_EQ(CanOutOf(dodeda, c.led, c.play, c.hand), c.ok) << "dodeda " << c.led << " / " << c.play;
        // in the two-deck game the ten is a plain card, so its cases do not carry over
        if ((std::string(c.play) + c.hand).find('T') == std::string::npos) {
            EXPECT_EQ(CanOutOf(vov, c.led, c.play, c.hand), c.ok) << "vov " << c.led << " / " << c.play;
        }
    }
    // No empty slot or byte outside the deck may stand for a card, on the table or in the hand.
    const Cards led = C("H4 H6"), hand = C("H9 HK"), withEmpty = {N.card("H9"), 0},
                odd = {N.card("H9"), 0x4F};
    EXPECT_FALSE(dodeda.CanOut(led.data(), 2, withEmpty.data(), 2, hand.data(), 2));
    EXPECT_FALSE(vov.CanOut(led.data(), 2, odd.data(), 2, hand.data(), 2));
    EXPECT_FALSE(vov.CanOut(nullptr, 0, withEmpty.data(), 2, withEmpty.data(), 2));
    EXPECT_FALSE(vov.CanOut(withEmpty.data(), 2, hand.data(), 2, hand.data(), 2));
    EXPECT_FALSE(vov.CanOut(led.data(), 2, hand.data(), 2, hand.data(), 29));
}

TEST(PartnerAnalysis, RirOdazFollowKeepsStructureAndThePartnerCard) {
    CRirOdaz_DuZarGameLogic duzar;
    duzar.SetMasterCard(MasterOf("H"));
    const struct {
        const char* led;
        const char* play;
        const char* hand;
        bool banker;
        bool ok;
    } structure[] = {
        {"C9 C9", "CJ C4", "CJ CJ C4 S3", false, false},
        {"C9 C9", "CJ CJ", "CJ CJ C4 S3", false, true},
        {"C9 C9", "CJ C4", "CJ CQ C4", false, true},
        {"C9 C9 CT CT", "C5 C5 CK CA", "C5 C5 C6 C6 CK CA", false, false},
        {"C9 C9 CT CT", "C5 C5 C6 C6", "C5 C5 C6 C6 CK CA", false, true},
        {"C9 C9 CT CT", "C5 C5 C7 C7", "C5 C5 C7 C7 CK", false, true},
        {"C9 C9 CT CT", "C5 C5 C7 CK", "C5 C5 C7 C7 CK", false, false},
        {"C9 C9 C9", "CJ CJ C4", "CJ CJ C4 C8", false, true},
        {"C9 C9 C9", "CJ C8 C4", "CJ CJ C4 C8", false, false},
    };
    for (const auto& c : structure) {
        const Cards l = C(c.led), p = C(c.play), h = C(c.hand);
        EXPECT_EQ(duzar.CanOut(l.data(), count8(l), p.data(), count8(p), h.data(), count8(h), c.banker), c.ok)
            << c.led << " / " << c.play << " from " << c.hand;
    }

    duzar.SetPartnerCard(N.card("SA"));
    const struct {
        const char* play;
        const char* hand;
        bool banker;
        bool ok;
    } partner[] = {
        {"C4 SA", "C4 SA SK D3", false, false}, // other discards were left
        {"C4 SK", "C4 SA SK D3", false, true},
        {"C4 SA", "C4 SA SK D3", true, true}, // the banker discards freely
        {"C4 SA", "C4 SA SA", false, true},   // only further copies of it remain
        {"SA SA", "SA SA", false, true},
    };
    for (const auto& c : partner) {
        const Cards l = C("C9 C9"), p = C(c.play), h = C(c.hand);
        EXPECT_EQ(duzar.CanOut(l.data(), 2, p.data(), count8(p), h.data(), count8(h), c.banker), c.ok)
            << c.play << " from " << c.hand << (c.banker ? " banker" : "");
    }
    duzar.SetFindStatus(true);
    const Cards l = C("C9 C9"), p = C("C4 SA"), h = C("C4 SA SK D3");
    EXPECT_TRUE(duzar.CanOut(l.data(), 2, p.data(), 2, h.data(), 4, false));
}

TEST(PartnerAnalysis, TrickWinnerOfTheTwoDeckGames) {
    CRiviViro_VOVGameLogic vov;
    vov.SetMainCard(3);
    const struct {
        std::vector<std::string> plays;
        uint8_t first;
        uint8_t winner;
    } cases[] = {
        // the seat closest before the leader keeps a tie
        {{"HA", "HA", "H9", "", ""}, 2, 1},
        {{"HA", "H9", "HA", "", ""}, 2, 2},
        // a trump pair beats the side pair; afterwards a side pair cannot compete
        {{"HK HK", "", "", "HA HA", "S3 S3"}, 0, 4},
        // two unmatched trumps against a pair
        {{"HK HK", "", "", "", "S3 S4"}, 0, 0},
        // a discard of another suit
        {{"HK", "CA", "", "", ""}, 0, 0},
        // singles lead: the whole trump play counts
        {{"H9 HK", "", "", "", "S3 S3"}, 0, 4},
        // a continue lead needs a continue
        {{"HQ HQ HK HK", "", "", "", "HA HA H3 H3"}, 0, 0},
        {{"HQ HQ HK HK", "", "", "", "S4 S4 S5 S5"}, 0, 4},
        {{"H9 H9 HT HT", "", "", "HA HA H3 H4", "HQ HQ HK HK"}, 0, 4},
        // jokers and twos
        {{"S9", "H2", "S2", "sj", "bj"}, 0, 4},
        {{"S9", "S2", "H2", "", ""}, 0, 1},
        // a leader outside the table
        {{"S9", "H2", "", "", ""}, 7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WinnerOf(vov, c.plays, c.first), c.winner) << c.plays[0] << " first " << int(c.first);
    }

    CRerUdo_FortyGameLogic forty;
    const CallRank rank(5);
    forty.SetMasterCard(MasterOf("H"));
    EXPECT_EQ(WinnerOf(forty, {"CK", "H5", "C5", "C9"}, 3), 1);
    EXPECT_EQ(WinnerOf(forty, {"CK", "", "C5", "C9"}, 3), 2);
    EXPECT_EQ(WinnerOf(forty, {"CK", "", "CA", "C9"}, 3), 2);
    EXPECT_EQ(WinnerOf(forty, {"C9", "", "CA", "CK"}, 3), 2);
    EXPECT_EQ(WinnerOf(forty, {"C9", "", "", ""}, 4), 0);
}

TEST(PartnerAnalysis, TrickWinnerOfTheThreeDeckGames) {
    CRereZa_DodeDaGameLogic dodeda;
    dodeda.SetMasterCard(MasterOf("H"));
    const struct {
        std::vector<std::string> plays;
        uint8_t first;
        uint8_t winner;
    } cases[] = {
        {{"SA", "SK", "", "SA"}, 1, 0},
        {{"SK SK", "", "SA SA", "H7 H7"}, 0, 3},
        {{"SK SK", "", "", "H7 H8"}, 0, 0},
        {{"S5 S5 S6 S6", "", "", "S8 S8 S9 S9"}, 0, 3},
        {{"S5 S5 S6 S6", "", "", "S8 S8 S8 S9"}, 0, 0},
        // a three and an adjacent pair answer a continue with a single
        {{"S5 S5 S6 S6 SK", "", "", "H7 H7 H7 H8 H8"}, 0, 3},
        {{"S5 S5 S6 S6 SK", "", "", "H7 H7 H7 H9 H9"}, 0, 0},
        // fixed trumps over the master colour
        {{"H9", "HA", "CT", "H5"}, 0, 3},
        {{"H9", "HT", "CT", "ST"}, 0, 1},
        {{"H9", "", "", ""}, 9, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WinnerOf(dodeda, c.plays, c.first), c.winner) << c.plays[0] << " first " << int(c.first);
    }

    CRirOdaz_DuZarGameLogic duzar;
    duzar.SetMasterCard(MasterOf("H"));
    EXPECT_EQ(WinnerOf(duzar, {"C9 C9", "", "", "", "H3 H3"}, 0), 4);
    EXPECT_EQ(WinnerOf(duzar, {"C9 C9", "C2 C2", "H5 H5", "sj sj", "H3 H3"}, 0), 2);
    EXPECT_EQ(WinnerOf(duzar, {"C9 C9 CT CT", "", "", "", "HA HA C2 C2"}, 0), 4);
    EXPECT_EQ(WinnerOf(duzar, {"C9 C9 CT CT", "", "", "", "HA HA S4 S4"}, 0), 0);
    EXPECT_EQ(WinnerOf(duzar, {"C9 C9 CT CT", "", "", "CJ CJ CQ CQ", "CK CK CA CA"}, 0), 4);
}

TEST(PartnerAnalysis, CommonStructureSearch) {
    CRirOdaz_DuZarGameLogic duzar;
    duzar.SetMasterCard(MasterOf("H"));
    auto analyse = [&](const char* text) {
        const Cards c = C(text);
        AnalyseType a;
        duzar.AnalyseCard(c.data(), count8(c), a);
        return a;
    };
    // The part of a play with the shape of the lead, taken from the play's cards.
    const struct {
        const char* lead;
        const char* play;
        int pairs;
        int threes;
        int continues;
        int singles;
        const char* deciding;
    } cases[] = {
        {"C9 C9 CT CT", "C5 C5 C6 C6 C7 C7", 0, 0, 1, 0, "C5"},
        {"C9 C9 CT CT", "C5 C5 C7 C7", 2, 0, 0, 0, "C7"},
        {"C9 C9 C9", "C5 C5 C7", 1, 0, 0, 1, "C5"},
        {"C9 C9 C9 CT CT CT", "C5 C5 C5 C6 C6 C6 C7 C7 C7", 0, 0, 1, 0, "C5"},
        {"C9 C9 C9 CT CT", "C5 C5 C6 C6 C6", 0, 0, 1, 0, "C5"},
        {"C9 C9 C9 CT CT", "C5 C5 C6 C6 C8", 0, 0, 1, 1, "C5"},
        {"C9 C8 C7", "C5 C5 C5", 0, 0, 0, 3, "C5"},
    };
    for (const auto& c : cases) {
        AnalyseType a = analyse(c.lead), b = analyse(c.play), out;
        duzar.CalType(a, b, out);
        EXPECT_EQ(out.GetList(2).size(), size_t(c.pairs)) << c.lead << " / " << c.play;
        EXPECT_EQ(out.GetList(3).size(), size_t(c.threes)) << c.lead << " / " << c.play;
        EXPECT_EQ(out.GetList(4).size(), size_t(c.continues)) << c.lead << " / " << c.play;
        EXPECT_EQ(out.CardsIn(1), size_t(c.singles)) << c.lead << " / " << c.play;
        EXPECT_EQ(N.name(duzar.GetMaxCard(out)), c.deciding) << c.lead << " / " << c.play;
    }
    EXPECT_EQ(duzar.GetMaxCard(AnalyseType()), 0);
}

// Random tricks of every game: each analysis holds exactly the cards of the first card's logic colour, the
// common structure is made of the play's cards, the winner is a seat that played, a lead nobody can
// contest stays with the leader, and the play of the led colour's first cards (filled up from the hand)
// always passes the suit rule.
template <class Logic> void CheckRandomTricks(Logic& logic, int decks, uint32_t seed) {
    std::mt19937 rng(seed);
    Cards deck = N.deck(decks);
    constexpr uint8_t kN = Logic::kMaxCards;
    for (int round = 0; round < 150; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        logic.InitData();
        logic.SetMasterCard(static_cast<uint8_t>((rng() % 4) << 4 | 0x02));
        const size_t most = std::min<size_t>(kN, deck.size() / Logic::kSeats);
        const uint8_t handSize = static_cast<uint8_t>(8 + rng() % (most - 7));
        std::vector<Cards> hands(Logic::kSeats);
        for (uint8_t s = 0; s < Logic::kSeats; ++s)
            hands[s].assign(deck.begin() + s * handSize, deck.begin() + (s + 1) * handSize);

        for (const Cards& h : hands) {
            typename Logic::Analysis a;
            logic.AnalyseCard(h.data(), count8(h), a);
            Cards same;
            for (uint8_t c : h) {
                if (logic.GetLogicColor(c) == logic.GetLogicColor(h[0])) same.push_back(c);
            }
            Cards inAnalysis;
            if constexpr (requires { a.cbAllCount; }) {
                inAnalysis.assign(a.cbAllCard, a.cbAllCard + a.cbAllCount);
            } else {
                a.GetRemainCard(inAnalysis);
            }
            ASSERT_TRUE(std::is_permutation(same.begin(), same.end(), inAnalysis.begin(), inAnalysis.end()))
                << N.text(h);
            ASSERT_LE(logic.GetType(a), 5);
        }

        // The leader plays some cards of one logic colour; the others answer with the led colour's
        // cards first.
        const uint8_t first = static_cast<uint8_t>(rng() % Logic::kSeats);
        Cards lead;
        for (uint8_t c : hands[first]) {
            if (logic.GetLogicColor(c) == logic.GetLogicColor(hands[first][0]) && lead.size() < 4)
                lead.push_back(c);
        }
        const Cards& leader = hands[first];
        if constexpr (std::is_same_v<Logic, CRirOdaz_DuZarGameLogic>) {
            ASSERT_TRUE(
                logic.CanOut(nullptr, 0, lead.data(), count8(lead), leader.data(), count8(leader), false));
        } else {
            ASSERT_TRUE(logic.CanOut(nullptr, 0, lead.data(), count8(lead), leader.data(), count8(leader)));
        }
        uint8_t plays[Logic::kSeats][kN] = {};
        uint8_t counts[Logic::kSeats] = {};
        std::copy(lead.begin(), lead.end(), plays[first]);
        counts[first] = count8(lead);
        for (uint8_t s = 0; s < Logic::kSeats; ++s) {
            if (s == first) continue;
            Cards play;
            for (uint8_t c : hands[s]) {
                if (logic.GetLogicColor(c) == logic.GetLogicColor(lead[0]) && play.size() < lead.size())
                    play.push_back(c);
            }
            for (uint8_t c : hands[s]) {
                if (logic.GetLogicColor(c) != logic.GetLogicColor(lead[0]) && play.size() < lead.size())
                    play.push_back(c);
            }
            if constexpr (!std::is_same_v<Logic, CRirOdaz_DuZarGameLogic>) {
                ASSERT_TRUE(logic.CanOut(lead.data(), count8(lead), play.data(), count8(play),
                                         hands[s].data(), count8(hands[s])))
                    << N.text(lead) << " / " << N.text(play) << " from " << N.text(hands[s]);
            }
            std::copy(play.begin(), play.end(), plays[s]);
            counts[s] = count8(play);
        }
        const uint8_t winner = logic.GetWinner(plays, counts, first);
        ASSERT_LT(winner, Logic::kSeats);
        ASSERT_GT(counts[winner], 0);

        // Nobody can contest a lead when every other play mixes the led colour with side cards.
        bool contested = false;
        for (uint8_t s = 0; s < Logic::kSeats; ++s) {
            if (s == first) continue;
            bool allLed = true, allTrump = true;
            for (uint8_t i = 0; i < counts[s]; ++i) {
                allLed = allLed && logic.GetLogicColor(plays[s][i]) == logic.GetLogicColor(lead[0]);
                allTrump = allTrump && logic.IsMaster(plays[s][i]);
            }
            contested = contested || allLed || allTrump;
        }
        if (!contested) {
            ASSERT_EQ(winner, first);
        }
    }
}

TEST(PartnerAnalysis, RandomTricksKeepTheInvariants) {
    CRereZa_DodeDaGameLogic dodeda;
    CheckRandomTricks(dodeda, 3, 1017);
    CRirOdaz_DuZarGameLogic duzar;
    CheckRandomTricks(duzar, 3, 1016);
    CRiviViro_VOVGameLogic vov;
    CheckRandomTricks(vov, 2, 1015);
    CRerUdo_FortyGameLogic forty;
    const CallRank rank(7);
    CheckRandomTricks(forty, 2, 1018);
}

} // namespace

namespace {

using namespace partner_test;

AnalyseType2 AnalyseDodeDa(const CRereZa_DodeDaGameLogic& logic, const char* text, bool unequal = false) {
    const Cards c = C(text);
    AnalyseType2 a;
    logic.AnalyseCard(c.data(), count8(c), a, unequal);
    return a;
}

TEST(PartnerAnalysis, RereZaStructureComparisons) {
    CRereZa_DodeDaGameLogic dodeda;
    dodeda.SetMasterCard(MasterOf("H"));
    // The flag lets a pair and a three of adjacent values chain.
    EXPECT_EQ(dodeda.GetType(AnalyseDodeDa(dodeda, "S5 S5 S6 S6 S6")), 5);
    EXPECT_EQ(dodeda.GetType(AnalyseDodeDa(dodeda, "S5 S5 S6 S6 S6", true)), 4);

    const struct {
        const char* x;
        const char* y;
        bool equal;  // IsEuqal
        bool equal2; // IsEuqal2
    } cases[] = {
        // a pair and a three: as many distinct values, spaced alike when the first runs consecutively
        {"S5 S5 S9 S9 S9", "H7 H7 H8 H8 H8", true, true},
        {"S5 S5 S6 S6 S6", "H7 H7 H8 H8 H8", true, true},
        {"S5 S5 S6 S6 S6", "H7 H7 H9 H9 H9", false, true},
        {"S5 S5 S9 S9 S9", "H7 H7 H7 H9 H9", true, true},
        // group sizes must match one by one
        {"S5 S5 S6 S6", "H7 H7 H8 H8", true, true},
        {"S5 S5 S6 S6", "H7 H7 H8", false, false},
        // a continue and a single against a three and an adjacent pair (or not adjacent)
        {"S5 S5 S6 S6 SK", "H7 H7 H7 H8 H8", false, true},
        {"S5 S5 S6 S6 SK", "H8 H8 H8 H7 H7", false, true},
        {"S5 S5 S6 S6 SK", "H7 H7 H7 H9 H9", false, false},
        {"S5 S5 S6 S6 SK", "H7 H7 H8 H8 H9", true, true},
    };
    for (const auto& c : cases) {
        const AnalyseType2 x = AnalyseDodeDa(dodeda, c.x), y = AnalyseDodeDa(dodeda, c.y);
        EXPECT_EQ(x.IsEuqal(y), c.equal) << c.x << " / " << c.y;
        EXPECT_EQ(x.IsEuqal2(y), c.equal2) << c.x << " / " << c.y;
    }
}

TEST(PartnerAnalysis, GroupOrderAndCardListHelpers) {
    CRirOdaz_DuZarGameLogic duzar;
    duzar.SetMasterCard(MasterOf("H"));
    // more distinct cards first, then more cards, then the higher first card; ties keep their order
    std::vector<tagType> groups = {tagType(C("C5 C5 C6 C6")), tagType(C("C9 C9 C9 CT CT")),
                                   tagType(C("C7 C7 C8 C8 C9 C9")), tagType(C("CJ CJ CQ CQ")),
                                   tagType(C("C3 C3 C4 C4"))};
    duzar.SortList(groups);
    std::vector<std::string> order;
    for (const auto& g : groups)
        order.push_back(N.text(g.GetData()));
    EXPECT_EQ(order, (std::vector<std::string>{"C7 C7 C8 C8 C9 C9", "C9 C9 C9 CT CT", "CJ CJ CQ CQ",
                                               "C5 C5 C6 C6", "C3 C3 C4 C4"}));

    duzar.SetMasterCard(MasterOf("S"));
    const Cards hand = C("S9 H9 C3 sj S2 H5 D8");
    partner::CardList trumps, hearts;
    duzar.SelectCard(trumps, hand.data(), count8(hand), 3);
    duzar.SelectCard(hearts, hand.data(), count8(hand), 2);
    EXPECT_EQ(N.text(trumps), "S9 C3 sj S2 H5");
    EXPECT_EQ(N.text(hearts), "H9");
    EXPECT_TRUE(duzar.IsSameColor(trumps.data(), count8(trumps)));
    EXPECT_FALSE(duzar.IsSameColor(hand.data(), count8(hand)));

    partner::CardList b = C("H9 H9 S3 H9 S4");
    CRirOdaz_DuZarGameLogic::DeleteCard(C("H9 S4"), b);
    EXPECT_EQ(N.text(b), "H9 S3 H9");
    b = C("H9 H9 S3 H9 S4");
    CRiviViro_VOVGameLogic::DeleteCard(C("H9 S4"), b);
    EXPECT_EQ(N.text(b), "S3");
    partner::CardList in = C("H9 S3 H9"), out;
    CRirOdaz_DuZarGameLogic::PickCard(out, in, N.card("H9"), false);
    EXPECT_EQ(N.text(in), "S3 H9");
    CRiviViro_VOVGameLogic::PickCard(out, in, N.card("H9"));
    EXPECT_EQ(N.text(out), "H9 H9");
    EXPECT_EQ(N.text(in), "S3");

    // windows over the distinct cards of a continue
    const partner::CardList cont = C("C5 C5 C6 C6 C6 C7 C7 C8 C8 C8");
    EXPECT_EQ(CRirOdaz_DuZarGameLogic::GetLength(cont), 4u);
    size_t start = 9, n = 0;
    ASSERT_TRUE(CRirOdaz_DuZarGameLogic::GetMaxContinue(cont, 2, start, n));
    EXPECT_EQ(start, 0u); // C5-C6 and C7-C8 both hold five: the first wins
    EXPECT_EQ(n, 5u);
    ASSERT_TRUE(CRirOdaz_DuZarGameLogic::IsExisContinuet(cont, 3, 8, start));
    EXPECT_EQ(start, 1u);
    EXPECT_FALSE(CRirOdaz_DuZarGameLogic::IsExisContinuet(cont, 3, 9, start));
    partner::CardList from = cont, moved;
    CRirOdaz_DuZarGameLogic::Delete_Continue(moved, from, 1, 3, 7);
    EXPECT_EQ(N.text(moved), "C6 C6 C7 C7 C8 C8 C6");
    EXPECT_EQ(N.text(from), "C5 C5 C8");
    uint8_t card = 0;
    ASSERT_TRUE(CRirOdaz_DuZarGameLogic::IsExist(cont, 3, card));
    EXPECT_EQ(N.name(card), "C6");
    EXPECT_FALSE(CRirOdaz_DuZarGameLogic::IsExist(cont, 4, card));
}

} // namespace
