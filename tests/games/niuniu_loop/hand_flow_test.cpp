// A whole NiuNiu hand over the loopback, for each of the three tables: the player sits down, the frame
// loads the table of the room's kind, the player gets ready with the table's button, grabs the banker,
// bets, picks his niu on the own hand and opens, everyone's cards and the result come in, the coins fly
// and the next hand is readied from the table again.
#include "tests/games/niuniu_loop/nn_loop_fixture.h"

namespace nnloop {
namespace {

using nn_test::Bytes;

// Where the tables differ in what the player taps and what goes on the wire.
template <class V> struct Moves;
template <> struct Moves<SixSeats> {
    static constexpr const char* kGrab = "Btn_Qiang_2"; // grab at two times
    static Wire grab() { return {2, 0}; }
    static Wire bet() { return {2, 0}; } // the second offered value
    static constexpr int64_t kOtherBet = 3;
    static constexpr const char* kOtherBetShown = "/3";
    static constexpr const char* kGrabMark = "UserReady";
};
template <> struct Moves<FiveSeats> : Moves<SixSeats> { static constexpr const char* kGrabMark = "Qiang"; };
template <> struct Moves<FourSeats> {
    static constexpr const char* kGrab = "Btn_Qiang_Yes"; // the yes/no grab of the chair asked
    static Wire grab() { return {1, 0}; }
    static Wire bet() { return {200, 0, 0, 0, 0, 0, 0, 0}; } // the second amount offered to the chair
    static constexpr int64_t kOtherBet = 300;
    static constexpr const char* kOtherBetShown = "300";
    static constexpr const char* kGrabMark = nullptr; // the turn grab shows no choices
};

constexpr uint16_t kBanker = 0;
constexpr uint16_t kOther = 2;

template <class V> class NNHand : public NNLoop<V> {};
using Tables = ::testing::Types<SixSeats, FourSeats, FiveSeats>;
class TableNames {
public:
    template <class V> static std::string GetName(int) {
        return V::N == 6 ? "Six" : V::N == 4 ? "Four" : "Five";
    }
};
TYPED_TEST_SUITE(NNHand, Tables, TableNames);

TYPED_TEST(NNHand, AHandFromTheSeatToTheNextReady) {
    using M = Moves<TypeParam>;
    constexpr int N = TypeParam::N;
    this->setSnapshot(0, this->freeTable(1, 100000));
    this->enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(this->m_server.waitForSitDown());
    EXPECT_EQ(this->m_server.sitDowns()[0].table, kTable);
    EXPECT_EQ(this->m_server.sitDowns()[0].chair, kMyChair);

    // The seat opens the frame with the table of the kind, seated with the others; the free table
    // offers the ready button.
    auto* t = this->awaitTable(1);
    ASSERT_NE(t, nullptr) << "kind " << TypeParam::kKind;
    ASSERT_TRUE(this->m_stage.runUntil([&] { return this->shown("Btn_Ready"); }, 5.0));
    EXPECT_EQ(this->m_gameOptions.load(), 1);
    EXPECT_EQ(this->view(kMyChair), 0);
    for (uint16_t c = 0; c < N; ++c)
        if (c != kMyChair) {
            EXPECT_TRUE(this->shown(this->seat(c))) << c;
            EXPECT_EQ(this->textOf(this->find(this->seat(c), "User_Name")), "p" + std::to_string(c));
        }
    ASSERT_TRUE(this->tap("Btn_Ready"));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    EXPECT_FALSE(this->shown("Btn_Ready"));

    // Everyone plays: the banker choice begins, the player (asked first at the four-seat table) grabs.
    std::vector<int> all;
    for (uint16_t c = 0; c < N; ++c) {
        all.push_back(c);
        this->status(c, US_PLAYING);
    }
    ASSERT_TRUE(this->serve({{1006, this->handBegins(all, 12, kMyChair)}, {1008, this->scores(100000)}},
                            [&] { return this->shown(M::kGrab); }));
    EXPECT_EQ(t->phase(), 1);
    EXPECT_EQ(t->clockId(), NN_CLOCK_CALL);
    gx::Audio::instance().clearJournal();
    ASSERT_TRUE(this->tap(M::kGrab));
    auto grab = this->await(200, 1);
    ASSERT_TRUE(grab) << Describe(this->m_transcript);
    EXPECT_EQ(grab->data, M::grab());
    EXPECT_FALSE(this->shown(M::kGrab));
    if (M::kGrabMark) {
        ASSERT_TRUE(this->serve({{1011, Bytes(4).u16(0, kMyChair).u16(2, 2)}},
                                [&] { return this->shown(this->seat(kMyChair), M::kGrabMark); }));
        EXPECT_EQ(this->picture(this->find(this->seat(kMyChair), M::kGrabMark)),
                  "Game/COM_NiuNiu/res/ImgQiang2.png");
    }

    // Chair 0 is the banker; the player bets the second offer, another seat bets too.
    ASSERT_TRUE(
        this->serve({{1000, this->handStart(kBanker, 10)}}, [&] { return this->shown("Btn_Add_Score_1"); }));
    EXPECT_EQ(t->banker(), kBanker);
    EXPECT_EQ(t->clockId(), NN_CLOCK_SCORE);
    EXPECT_TRUE(this->shown(this->seat(kBanker), "UserFlag"));
    EXPECT_FALSE(this->shown(this->seat(kMyChair), "UserFlag"));
    ASSERT_TRUE(this->tap("Btn_Add_Score_1"));
    auto bet = this->await(200, 2);
    ASSERT_TRUE(bet) << Describe(this->m_transcript);
    EXPECT_EQ(bet->data, M::bet());
    EXPECT_FALSE(this->shown("Btn_Add_Score_0"));
    ASSERT_TRUE(this->serve({{1001, this->bet(kOther, M::kOtherBet)}}, [&] {
        return this->textOf(this->find(this->seat(kOther), "Text_Add_Score")) == M::kOtherBetShown;
    }));
    EXPECT_TRUE(this->shown(this->seat(kOther), "Text_Add_Score"));

    // The deal: five cards to every seat, the player's face up, then the open buttons.
    ASSERT_TRUE(this->serve({{1003, this->ownCards(20, {0x03, 0x07, 0x0D, 0x05, 0x09})}}, [&] {
        bool cards = this->shown("Btn_Open_Card");
        for (int i = 0; i < 5; ++i)
            cards = cards && t->handCard(i) && t->handCard(i)->isVisible();
        return cards && t->dealtCount(this->view(kOther)) == 5;
    }));
    EXPECT_EQ(t->clockId(), NN_CLOCK_OPEN);
    EXPECT_GE(this->played("sound/sendcard.mp3"), 5);

    // The player lifts three, seven and king (twenty) and opens with the niu.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(this->tapCard(i)) << i;
    EXPECT_EQ(t->liftedSum(), 20);
    EXPECT_EQ(this->textOf(this->find("CardNumb_4")), "20");
    ASSERT_TRUE(this->tap("Btn_Open_Card"));
    auto open = this->await(200, 3);
    ASSERT_TRUE(open) << Describe(this->m_transcript);
    EXPECT_EQ(open->data, (Wire{1, 0x03, 0x07, 0x0D, 0x05, 0x09}));
    EXPECT_FALSE(this->shown("Btn_Open_Card"));

    // The server shows the player's opening and another seat's niu-niu.
    const std::vector<uint8_t> bankerCards = {0x03, 0x14, 0x28, 0x32, 0x06};
    const std::vector<uint8_t> mine = {0x03, 0x07, 0x0D, 0x05, 0x09};
    const std::vector<uint8_t> niuniu = {0x21, 0x22, 0x27, 0x2A, 0x2B};
    ASSERT_TRUE(this->serve({{1005, this->opened(kMyChair, false, {0x03, 0x07, 0x0D, 0x05, 0x09})},
                             {1005, this->opened(kOther, false, {0x21, 0x22, 0x27, 0x2A, 0x2B})}},
                            [&] { return t->announcedType(kOther) == 10; }));
    EXPECT_EQ(t->announcedType(kMyChair), 4);
    EXPECT_EQ(this->played("sound/niu4.mp3"), 1);
    EXPECT_EQ(this->played("sound/niu10.mp3"), 1);
    EXPECT_EQ(t->seatRow(0).m_cbCardCount, 5) << "the player's opened cards lie on his seat";
    EXPECT_EQ(t->seatRow(this->view(kOther)).m_cbCardCount, 5);

    // The result: the banker pays everyone; the player's win panel, then the coins and the amounts.
    std::vector<int64_t> change(N, 30);
    change[kMyChair] = 20;
    change[kBanker] = -(30 * (N - 2) + 20);
    std::vector<std::vector<uint8_t>> cards(N, niuniu);
    cards[kMyChair] = mine;
    cards[kBanker] = bankerCards;
    ASSERT_TRUE(this->serve({{1004, this->result(change, cards)}},
                            [&] { return this->shown("Panel_End") && this->shown("Panel_Win"); }));
    EXPECT_EQ(this->played("sound/EndWin.mp3"), 1);
    ASSERT_TRUE(
        this->m_stage.runUntil([&] { return this->shown(this->seat(kMyChair), "Img_End_Numb"); }, 5.0));
    EXPECT_EQ(this->textOf(this->find(this->seat(kMyChair), "Text_End_Numb")), ".20");
    EXPECT_EQ(this->textOf(this->find(this->seat(kBanker), "Text_End_Numb")),
              "/" + std::to_string(30 * (N - 2) + 20));
    EXPECT_GE(this->played("sound/coin_fly.mp3"), N - 1) << "one wave from the banker to each winner";
    EXPECT_EQ(this->played("sound/tongpei.mp3"), 1) << "the banker paid the whole table";

    // The hand is closed: the table clears and the player readies for the next with the button.
    ASSERT_TRUE(this->serve({{1013, Bytes(0)}}, [&] { return this->shown("Btn_Ready"); }));
    EXPECT_EQ(t->clockId(), NN_CLOCK_END);
    EXPECT_EQ(t->seatRow(this->view(kOther)).m_cbCardCount, 0);
    ASSERT_TRUE(this->tap("Btn_Ready"));
    ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
    this->drain();

    std::vector<Request> game;
    int readies = 0;
    for (const Request& r : this->m_transcript) {
        if (r.main == 200) game.push_back(r);
        readies += r.main == 100 && r.sub == 2;
    }
    const std::vector<Request> expected = {
        {200, 1, M::grab()},
        {200, 2, M::bet()},
        {200, 3, {1, 0x03, 0x07, 0x0D, 0x05, 0x09}},
    };
    EXPECT_EQ(game, expected) << Describe(this->m_transcript);
    EXPECT_EQ(readies, 2) << "the player's two taps, no clock ran out";
    EXPECT_EQ(this->m_gameOptions.load(), 1);
}

// Back at a hand in progress: the player already plays at the table when he logs on, the frame loads the
// table and the server's snapshot of the opening puts the cards, the bets and the other seat's opened niu
// back; the player's hand holds no niu and he opens without one.
TYPED_TEST(NNHand, OpeningRestoredFromTheSnapshotThenOpenedWithoutNiu) {
    using M = Moves<TypeParam>;
    constexpr int N = TypeParam::N;
    using Seat = typename nn_test::Records<N>::Seat;
    std::vector<int64_t> bets(N, N == 4 ? 100 : 20);
    bets[kBanker] = 0;
    bets[kOther] = N == 4 ? 300 : 60; // six and five keep value x unit x the banker's multiple 2
    std::vector<Seat> seats(N, Seat{{0x11, 0x13, 0x15, 0x18, 0x1C}, false, 0, {}});
    seats[kMyChair] = Seat{{0x03, 0x04, 0x08, 0x02, 0x06}, false, 0, {}};
    seats[kOther] = Seat{{0x21, 0x22, 0x27, 0x2A, 0x2B}, true, 10, {0x21, 0x22, 0x27, 0x2A, 0x2B}};
    this->setSnapshot(NN_STATUS_PLAY, this->playScene(kBanker, 18, bets, seats));
    this->enterRoom(US_PLAYING);

    auto* t = this->awaitTable(1);
    ASSERT_NE(t, nullptr) << "kind " << TypeParam::kKind;
    EXPECT_EQ(t->gameStatus(), NN_STATUS_PLAY);
    EXPECT_EQ(t->phase(), 4);
    EXPECT_EQ(t->clockId(), NN_CLOCK_OPEN);
    EXPECT_EQ(t->banker(), kBanker);
    EXPECT_TRUE(this->shown(this->seat(kBanker), "UserFlag"));
    EXPECT_EQ(this->textOf(this->find(this->seat(kOther), "Text_Add_Score")), M::kOtherBetShown);
    EXPECT_FALSE(this->shown("Btn_Ready"));
    EXPECT_TRUE(this->shown("Btn_Open_Card"));
    EXPECT_TRUE(this->shown("Btn_Open_Card2"));
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(t->handCard(i), nullptr) << i;
        EXPECT_TRUE(t->handCard(i)->isVisible()) << i;
        EXPECT_EQ(t->handCard(i)->getCardData(), seats[kMyChair].cards[i]) << i;
    }
    const NNCardRow& opened = t->seatRow(this->view(kOther));
    ASSERT_EQ(opened.m_cbCardCount, 5);
    EXPECT_EQ(opened.m_cbCardData[0], 0x21);
    EXPECT_TRUE(t->seatRow(this->view(kBanker)).m_pLayout->isVisible()) << "the banker's cards lie face down";

    ASSERT_TRUE(this->tap("Btn_Open_Card2"));
    auto open = this->await(200, 3);
    ASSERT_TRUE(open) << Describe(this->m_transcript);
    EXPECT_EQ(open->data, (Wire{0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(this->shown("Btn_Open_Card2"));
    this->drain();
    int game = 0, readies = 0;
    for (const Request& r : this->m_transcript) {
        game += r.main == 200;
        readies += r.main == 100 && r.sub == 2;
    }
    EXPECT_EQ(game, 1) << Describe(this->m_transcript);
    EXPECT_EQ(readies, 0) << "a player in the hand is not readied again";
    EXPECT_EQ(this->m_gameOptions.load(), 1);
}

} // namespace
} // namespace nnloop
