// Restoring a NiuNiu hand from each snapshot, and the end of a hand: end panels by result and the coin
// waves, for the six-, four- and five-seat tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/widget.h"
#include "tests/support/nn_records.h"
#include "tests/support/nn_table_fixture.h"

namespace {

using nn_test::Bytes;

template <class Scene> class NiuNiuRestore : public nn_test::TableTest<Scene> {
protected:
    static constexpr int N = Scene::N;
    using R = nn_test::Records<N>;

    gx::ui::ImageView* image(const std::string& seat, const char* part) {
        return dynamic_cast<gx::ui::ImageView*>(gxtest::seekByName(this->node(seat), part));
    }
    bool visible(const char* name) {
        gx::Node* n = this->node(name);
        return n && n->isVisible();
    }
    // A hand with every chair in it and the given banker, straight to its result.
    void toResult(uint16_t banker, const std::vector<int64_t>& change) {
        ASSERT_TRUE(this->feed(1006, R::handBegins(this->everyone(), 12)));
        this->seconds(2);
        ASSERT_TRUE(this->feed(1000, R::handStart(banker, 10)));
        this->seconds(1);
        std::vector<std::vector<uint8_t>> cards(N, std::vector<uint8_t>{0x03, 0x04, 0x08, 0x02, 0x06});
        ASSERT_TRUE(this->feed(1004, R::result(change, cards)));
    }
};
TYPED_TEST_SUITE(NiuNiuRestore, nn_test::AllTables);

TYPED_TEST(NiuNiuRestore, GrabSnapshotRestoresChoicesButtonsAndClock) {
    using R = typename TestFixture::R;
    constexpr int N = TestFixture::N;
    std::vector<uint16_t> choice(N, 5);
    choice[1] = 2; // chair 1 has grabbed twice; the player (chair 0) has not decided
    ASSERT_TRUE(this->scene(100, R::grabScene(9, choice, this->everyone())));
    EXPECT_EQ(this->table->gameStatus(), 100);
    EXPECT_EQ(this->table->phase(), 1);
    EXPECT_EQ(this->table->clockId(), NN_CLOCK_CALL);
    EXPECT_EQ(this->table->clockSeconds(), 9);
    EXPECT_FALSE(this->visible("Btn_Ready"));

    auto* ready = this->image("User_1", "UserReady");
    auto* qiang = this->image("User_1", "Qiang");
    if (N == 4) {
        // Restored without the choices; the next turn shows the buttons.
        EXPECT_FALSE(ready->isVisible());
        EXPECT_FALSE(this->visible("Btn_Qiang_Yes"));
    } else {
        gx::ui::ImageView* mark = N == 5 ? qiang : ready;
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->getTextureFile(), "Game/COM_NiuNiu/res/ImgQiang2.png");
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(this->visible(("Btn_Qiang_" + std::to_string(k)).c_str())) << k;
    }

    // A player who has chosen sees no buttons; one sitting out sees the sit-down-later text.
    choice[0] = 1;
    std::vector<int> others;
    for (int c = 1; c < N; ++c)
        others.push_back(c);
    this->table->ClearGame();
    ASSERT_TRUE(this->scene(100, R::grabScene(9, choice, others)));
    EXPECT_FALSE(this->visible("Btn_Qiang_0"));
    EXPECT_EQ(this->message(), this->word(10));
}

TYPED_TEST(NiuNiuRestore, BetSnapshotShowsBetsBankerAndAffordableButtons) {
    using R = typename TestFixture::R;
    constexpr int N = TestFixture::N;
    std::vector<int64_t> bets(N, 0);
    bets[2] = 60;
    ASSERT_TRUE(this->scene(101, R::betScene(1, 7, bets)));
    EXPECT_EQ(this->table->phase(), 2);
    EXPECT_EQ(this->table->banker(), 1);
    EXPECT_EQ(this->table->clockId(), NN_CLOCK_SCORE);
    EXPECT_EQ(this->table->clockSeconds(), 7);

    auto* bet = dynamic_cast<gx::ui::TextAtlas*>(gxtest::seekByName(this->node("User_2"), "Text_Add_Score"));
    ASSERT_NE(bet, nullptr);
    EXPECT_TRUE(bet->isVisible());
    // The four-seat table shows the amount; the others the value: amount / unit 10 / multiple 2.
    EXPECT_EQ(bet->getString(), N == 4 ? "60" : "/3");
    EXPECT_FALSE(gxtest::seekByName(this->node("User_3"), "Text_Add_Score")->isVisible());

    EXPECT_TRUE(gxtest::seekByName(this->node("User_1"), "UserFlag")->isVisible());
    EXPECT_EQ(this->image("User_1", "UserReady")->getTextureFile(),
              N == 4 ? "Game/COM_NiuNiu/res/ImgQiang1.png" : "Game/COM_NiuNiu/res/ImgQiang2.png");
    EXPECT_FALSE(gxtest::seekByName(this->node("User_2"), "UserFlag")->isVisible());
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(this->visible(("Btn_Add_Score_" + std::to_string(k)).c_str())) << k;

    // The bet clock restored this way still bets the first offered value.
    this->seconds(8);
    ASSERT_EQ(this->frame.of(2).size(), 1u);
    EXPECT_EQ(this->frame.of(2)[0].data[0], N == 4 ? 100 : 1);
}

TYPED_TEST(NiuNiuRestore, PlaySnapshotRestoresOpenedSeatsAndTheUnopenedOwnHand) {
    using R = typename TestFixture::R;
    constexpr int N = TestFixture::N;
    std::vector<typename R::Seat> seats(N);
    seats[0].cards = {0x03, 0x07, 0x0D, 0x05, 0x09};
    // Chair 1 opened niu 5 with its arrangement: K, 7, 3 then 9, 6.
    seats[1] = {{0x09, 0x13, 0x17, 0x1D, 0x26}, true, 5, {0x1D, 0x17, 0x13, 0x09, 0x26}};
    seats[2].cards = {0x21, 0x22, 0x23, 0x24, 0x25};
    ASSERT_TRUE(this->scene(102, R::playScene(1, 20, std::vector<int64_t>(N, 20), seats)));
    EXPECT_EQ(this->table->phase(), 4);
    EXPECT_EQ(this->table->gameStatus(), 102);
    EXPECT_EQ(this->table->clockId(), NN_CLOCK_OPEN);
    EXPECT_EQ(this->table->clockSeconds(), N == 6 ? 17 : 20);
    EXPECT_EQ(this->table->announcedType(1), 5);

    const NNCardRow& opened = this->table->seatRow(1);
    ASSERT_EQ(opened.m_cbCardCount, 5);
    EXPECT_EQ(std::vector<uint8_t>(opened.m_cbCardData, opened.m_cbCardData + 5),
              (std::vector<uint8_t>{0x1D, 0x17, 0x13, 0x09, 0x26}));
    ASSERT_NE(this->table->typeLabel(1), nullptr);
    EXPECT_EQ(this->table->typeLabel(1)->getTexturePath(), "Game/COM_NiuNiu/res/img_niu_5.png");
    const NNCardRow& closed = this->table->seatRow(2);
    ASSERT_EQ(closed.m_cbCardCount, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(closed.m_cbCardData[i], 0) << i;

    for (int i = 0; i < 5; ++i) {
        NNPokerSprite* card = this->table->handCard(i);
        ASSERT_NE(card, nullptr) << i;
        EXPECT_EQ(card->getCardData(), seats[0].cards[i]) << i;
    }
    EXPECT_TRUE(this->visible("Btn_Open_Card"));
    EXPECT_TRUE(this->visible("Image_Pin"));

    // The hand closing takes the kept type pictures away.
    ASSERT_TRUE(this->feed(1013, Bytes(0)));
    EXPECT_EQ(this->table->typeLabel(1), nullptr);
}

// A seat's row redrawn by a later snapshot or by the deal takes the kept type pictures with its old
// cards: the table must not keep their handles, which the hand's close would remove a second time.
TYPED_TEST(NiuNiuRestore, RedrawnSeatRowDropsItsKeptTypePictures) {
    using R = typename TestFixture::R;
    constexpr int N = TestFixture::N;
    std::vector<typename R::Seat> opened(N);
    opened[1] = {{0x09, 0x13, 0x17, 0x1D, 0x26}, true, 5, {0x1D, 0x17, 0x13, 0x09, 0x26}};
    const std::vector<typename R::Seat> closed(N);
    for (const bool byDeal : {false, true}) {
        SCOPED_TRACE(byDeal ? "deal" : "snapshot");
        this->table->ClearGame();
        ASSERT_TRUE(this->scene(102, R::playScene(1, 20, std::vector<int64_t>(N, 20), opened)));
        ASSERT_NE(this->table->typeLabel(1), nullptr);
        if (byDeal) {
            ASSERT_TRUE(this->feed(1003, R::ownCards(10, {0x01, 0x02, 0x03, 0x04, 0x05})));
            this->seconds(6);
            ASSERT_EQ(this->table->seatRow(1).m_cbCardCount, 5);
        } else {
            ASSERT_TRUE(this->scene(102, R::playScene(1, 20, std::vector<int64_t>(N, 20), closed)));
        }
        EXPECT_EQ(this->table->typeLabel(1), nullptr);
        ASSERT_TRUE(this->feed(1013, Bytes(0)));
        EXPECT_EQ(this->table->typeLabel(1), nullptr);
    }
}

TYPED_TEST(NiuNiuRestore, PlaySnapshotAfterTheOwnOpening) {
    using R = typename TestFixture::R;
    constexpr int N = TestFixture::N;
    std::vector<typename R::Seat> seats(N);
    seats[0] = {{0x03, 0x04, 0x08, 0x02, 0x06}, true, 0, {}};
    ASSERT_TRUE(this->scene(102, R::playScene(1, 20, std::vector<int64_t>(N, 20), seats)));
    EXPECT_FALSE(this->visible("Btn_Open_Card"));
    EXPECT_FALSE(this->visible("Btn_Open_Card2"));
    // The five-seat table starts its open clock only for a player who has not opened.
    EXPECT_EQ(this->table->clockRunning(), N != 5);
    EXPECT_EQ(this->table->seatRow(0).m_cbCardCount, 5);
}

TYPED_TEST(NiuNiuRestore, EndPanelFollowsTheOwnResult) {
    struct Case {
        int64_t change;
        const char* panel;
        const char* sprite;
        const char* sound;
    };
    const Case cases[] = {{40, "Panel_Win", "SprWin", "sound/EndWin.mp3"},
                          {-40, "Panel_Lose", "SprLose", "sound/EndLose.mp3"},
                          {0, "Panel_Ping", "SprPing", "sound/EndLose.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        std::vector<int64_t> change(TestFixture::N, 0);
        change[0] = c.change;
        change[1] = -c.change;
        this->toResult(1, change);
        EXPECT_EQ(this->table->phase(), 4);
        EXPECT_EQ(this->played(c.sound), 1);
        EXPECT_FALSE(this->visible("Panel_End"));
        this->seconds(0.3);
        EXPECT_TRUE(this->visible("Panel_End"));
        EXPECT_TRUE(this->visible(c.panel));
        EXPECT_TRUE(this->visible(c.sprite));
        // Only the result's own sub-panel and picture: the layout ships all three shown.
        for (const char* other : {"Panel_Win", "SprWin", "Panel_Lose", "SprLose", "Panel_Ping", "SprPing"}) {
            if (std::string(other) != c.panel && std::string(other) != c.sprite) {
                EXPECT_FALSE(this->visible(other)) << other;
            }
        }
        this->seconds(4.6);
        EXPECT_FALSE(this->visible(c.panel));
        EXPECT_FALSE(this->visible(c.sprite));
        ASSERT_TRUE(this->feed(1013, Bytes(0)));
        this->seconds(3);
        gx::Audio::instance().reset();
    }
}

// A hand closed before its result has played out: the end panel, the coins and the numbers it hides
// do not come back afterwards.
TYPED_TEST(NiuNiuRestore, HandClosedEarlyStopsTheResultStillToCome) {
    constexpr int N = TestFixture::N;
    const struct {
        const char* what;
        double before;
    } cases[] = {{"before the panel", 0.1}, {"before the coins", 1.0}, {"before the numbers", 3.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int64_t> change(N, 0);
        change[0] = 10;
        change[1] = -10;
        this->toResult(1, change);
        this->seconds(c.before);
        gx::Audio::instance().reset();
        ASSERT_TRUE(this->feed(1013, Bytes(0)));
        this->seconds(8);
        EXPECT_FALSE(this->visible("Panel_End"));
        EXPECT_FALSE(this->image("User_1", "Img_End_Numb")->isVisible());
        EXPECT_FALSE(this->image("User_0", "Img_End_Numb")->isVisible());
        EXPECT_EQ(this->played("sound/coin_fly.mp3"), 0);
        this->table->ClearGame();
    }
}

// A looker (the frame says so, whatever snapshot came) watches every clock of the watched seat run
// out: nothing is chosen, bet, opened or made ready for him, and nothing sends him away, from a free
// table through a whole hand to the next free table.
TYPED_TEST(NiuNiuRestore, ALookerIsNeverMadeReadyPlayedForOrSentAway) {
    using R = typename TestFixture::R;
    constexpr int N = TestFixture::N;
    // The server names no seat's cards to a looker without permission: every row of the snapshot is zero.
    const std::vector<typename R::Seat> seats(N);
    const struct {
        const char* what;
        int status; // -1: no snapshot
        Bytes record;
    } cases[] = {
        {"no snapshot", -1, Bytes(0)},
        {"free snapshot", 0, R::freeScene(1, 100000)},
        {"free snapshot, the watched seat below the stake", 0, R::freeScene(1000, 10, 500)},
        {"grab snapshot", 100, R::grabScene(9, std::vector<uint16_t>(N, 5), this->everyone())},
        {"bet snapshot", 101, R::betScene(1, 7, std::vector<int64_t>(N, 0))},
        {"play snapshot", 102, R::playScene(1, 20, std::vector<int64_t>(N, 20), seats)},
    };
    this->seat(0, 100, US_LOOKON);
    this->frame.lookon = true;
    auto nothingDone = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(this->frame.subs(), std::vector<uint16_t>{});
        EXPECT_EQ(this->frame.readies, 0);
        EXPECT_TRUE(this->frame.exits.empty());
        EXPECT_FALSE(this->visible("Btn_Ready"));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        this->frame.sent.clear();
        this->frame.readies = 0;
        this->frame.exits.clear();
        if (c.status >= 0) {
            ASSERT_TRUE(this->scene(static_cast<uint8_t>(c.status), c.record));
        }
        this->seconds(30);
        nothingDone("after the snapshot");

        // A whole hand; the server leaves the watched seat's cards zero for a looker without permission,
        // who sees five backs.
        ASSERT_TRUE(this->feed(1006, R::handBegins(this->everyone(), 12)));
        this->seconds(2);
        ASSERT_TRUE(this->feed(1000, R::handStart(1, 10)));
        this->seconds(30);
        ASSERT_TRUE(this->feed(1003, R::ownCards(20, {0, 0, 0, 0, 0})));
        this->seconds(30);
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(this->table->handCard(i), nullptr) << i;
            EXPECT_EQ(this->table->handCard(i)->getCardData(), 0) << i;
        }
        nothingDone("during the hand");
        std::vector<int64_t> change(N, 0);
        change[0] = -10;
        change[1] = 10;
        ASSERT_TRUE(
            this->feed(1004, R::result(change, std::vector<std::vector<uint8_t>>(N, {0x03, 0x04, 0x08, 0x02, 0x06}))));
        this->seconds(6);
        ASSERT_TRUE(this->feed(1013, Bytes(0)));
        this->seconds(30);
        nothingDone("after the hand closed");
        this->table->ClearGame();
    }
}

TYPED_TEST(NiuNiuRestore, EachSeatsResultNumberIsItsWholeAmount) {
    constexpr int N = TestFixture::N;
    struct Case {
        int64_t change;
        const char* picture;
        const char* text;
    };
    const Case cases[] = {
        {-10, "Game/COM_NiuNiu/res/GameEndNumbLose.png", "/10"},
        {25, "Game/COM_NiuNiu/res/GameEndNumbWin.png", ".25"},
        {INT64_MIN, "Game/COM_NiuNiu/res/GameEndNumbLose.png", "/9223372036854775808"},
        {INT64_MAX, "Game/COM_NiuNiu/res/GameEndNumbWin.png", ".9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int64_t> change(N, 0);
        change[1] = c.change;
        this->toResult(0, change);
        this->seconds(6);
        auto* text = dynamic_cast<gx::ui::TextAtlas*>(gxtest::seekByName(this->node("User_1"), "Text_End_Numb"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.text);
        EXPECT_EQ(this->image("User_1", "Img_End_Numb")->getTextureFile(), c.picture);
        ASSERT_TRUE(this->feed(1013, Bytes(0)));
        this->seconds(3);
    }
}

TYPED_TEST(NiuNiuRestore, CoinsFlyInOneWaveWhenEveryoneLostElseLosersFirst) {
    constexpr int N = TestFixture::N;
    // The player is the banker and every other chair lost: all flights at once, numbers 1 s later.
    std::vector<int64_t> allLost(N, -10);
    allLost[0] = 10 * (N - 1);
    this->toResult(0, allLost);
    this->seconds(0.3 + 3.1);
    EXPECT_EQ(this->played("sound/coin_fly.mp3"), N - 1);
    EXPECT_EQ(this->played("sound/tongchi.mp3"), 0);
    EXPECT_FALSE(this->image("User_1", "Img_End_Numb")->isVisible());
    this->seconds(1);
    EXPECT_EQ(this->played("sound/coin_fly.mp3"), N - 1);
    EXPECT_EQ(this->played("sound/tongchi.mp3"), 1);
    auto* lost = this->image("User_1", "Img_End_Numb");
    EXPECT_TRUE(lost->isVisible());
    EXPECT_EQ(lost->getTextureFile(), "Game/COM_NiuNiu/res/GameEndNumbLose.png");
    auto* text = dynamic_cast<gx::ui::TextAtlas*>(gxtest::seekByName(this->node("User_1"), "Text_End_Numb"));
    EXPECT_EQ(text->getString(), "/10");
    EXPECT_EQ(this->image("User_0", "Img_End_Numb")->getTextureFile(),
              "Game/COM_NiuNiu/res/GameEndNumbWin.png");
    ASSERT_TRUE(this->feed(1013, Bytes(0)));
    gx::Audio::instance().reset();

    // Mixed results (one loser, one winner, the rest even): losers pay, 1 s later winners are paid, the
    // numbers 1 s after that.
    std::vector<int64_t> mixed(N, 0);
    mixed[1] = -10;
    mixed[2] = 10;
    this->toResult(0, mixed);
    this->seconds(0.3 + 3.1);
    EXPECT_EQ(this->played("sound/coin_fly.mp3"), 1);
    this->seconds(1);
    EXPECT_EQ(this->played("sound/coin_fly.mp3"), 2);
    EXPECT_FALSE(this->image("User_2", "Img_End_Numb")->isVisible());
    this->seconds(1);
    EXPECT_TRUE(this->image("User_2", "Img_End_Numb")->isVisible());
    EXPECT_EQ(this->played("sound/tongchi.mp3") + this->played("sound/tongpei.mp3"), 0);
}

TYPED_TEST(NiuNiuRestore, ResultTypePicturesStandAtTheirFullScale) {
    constexpr int N = TestFixture::N;
    std::vector<int64_t> change(N, -10);
    change[0] = 10 * (N - 1);
    this->toResult(0, change);
    this->seconds(1); // past the animated labels of the four- and five-seat tables
    int pictures = 0;
    for (gx::Node* child : this->table->seatRow(1).m_pLayout->getChildren()) {
        auto* s = dynamic_cast<gx::Sprite*>(child);
        if (!s || s->getTexturePath().rfind("Game/COM_NiuNiu/res/img_niu_", 0) != 0) continue;
        ++pictures;
        SCOPED_TRACE(s->getTexturePath());
        EXPECT_FLOAT_EQ(s->getScale(), 2.3f);
        EXPECT_EQ(s->getAnchorPoint(), gx::Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(pictures, 2); // the background and the label
}

TYPED_TEST(NiuNiuRestore, EachCoinIsScaledWithinItsTablesRange) {
    constexpr int N = TestFixture::N;
    // Four seats: 0.20 to 0.59; six and five: 0.40 to 0.79 (steps of 0.01).
    const float low = N == 4 ? 0.20f : 0.40f, high = N == 4 ? 0.59f : 0.79f;
    std::vector<int64_t> allLost(N, -10);
    allLost[0] = 10 * (N - 1);
    this->toResult(0, allLost);
    this->seconds(0.3 + 3.05);
    int coins = 0;
    float lowest = 1.f, highest = 0.f;
    for (gx::Node* child : this->table->root()->getChildren()) {
        auto* coin = dynamic_cast<gx::Sprite*>(child);
        if (!coin || coin->getTexturePath() != "Game/COM_NiuNiu/res/coin.png") continue;
        ++coins;
        lowest = std::min(lowest, coin->getScale());
        highest = std::max(highest, coin->getScale());
    }
    ASSERT_EQ(coins, 31 * (N - 1));
    EXPECT_GE(lowest, low - 1e-4f);
    EXPECT_LE(highest, high + 1e-4f);
}

TYPED_TEST(NiuNiuRestore, PlayerSittingOutSeesCoinsWithoutAPanel) {
    using R = typename TestFixture::R;
    constexpr int N = TestFixture::N;
    std::vector<int> others;
    for (int c = 1; c < N; ++c)
        others.push_back(c);
    ASSERT_TRUE(this->feed(1006, R::handBegins(others, 12)));
    ASSERT_TRUE(this->feed(1000, R::handStart(1, 10)));
    this->seconds(1);
    std::vector<int64_t> change(N, 0);
    change[1] = 20;
    change[2] = -20;
    ASSERT_TRUE(this->feed(1004, R::result(change, {})));
    this->seconds(0.3);
    EXPECT_FALSE(this->visible("Panel_End"));
    EXPECT_EQ(this->played("sound/coin_fly.mp3"), 1);
}

} // namespace
