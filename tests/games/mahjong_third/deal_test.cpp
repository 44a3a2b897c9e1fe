// The deals on the virtual clock. ShengZhou and RiriDi: a 0.25 s timer uncovering four tiles a seat
// each tick, the own row one group behind. DadAr, RazevUrud and LongYou: one sequence per tile, the
// other seats' groups popping up 0.2 s apart, the own tiles dropping into place with the deal sound and
// the wall counting down, the deal done when the last own tile lands, and none once the start of play
// or a snapshot has overtaken the deal.
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_third/table_fixture.h"

namespace mj3test {
namespace {

const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};

class TileDeal : public ThirdTable {
protected:
    void SetUp() override { gx::Audio::instance().reset(); }
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* Slot(int seat, int slot) { return scene->HandSlot(static_cast<uint16_t>(seat), slot); }
    std::string Counter(int left) {
        char text[64];
        std::snprintf(text, sizeof text, CGlobalUnits::getInstance()->language("MJ_LEFT_COUNT"), left);
        return text;
    }
    std::string CounterShown() {
        auto* t = dynamic_cast<gx::ui::Text*>(Find("LeftCountText"));
        return t ? t->getString() : "<none>";
    }
    static int Heard(const std::string& file) {
        int n = 0;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == file) ++n;
        return n;
    }
    void Deal(uint16_t me, uint16_t chairs, uint16_t banker, bool looker = false) {
        Build(me, chairs, looker ? US_LOOKON : US_PLAYING);
        frame.lookon = looker;
        ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = banker})));
        Bytes own = kDeal13;
        if (me == banker) own.push_back(0x32);
        ASSERT_TRUE(Feed(S::StartSend, srv::startSend(own)));
        gx::Audio::instance().clearJournal();
    }
};
INSTANTIATE_TEST_SUITE_P(Games, TileDeal, ::testing::Values(kGames[2], kGames[3], kGames[4]), GameName);
class TimedDeal : public TileDeal {};
INSTANTIATE_TEST_SUITE_P(Games, TimedDeal, ::testing::Values(kGames[0], kGames[1]), GameName);

class EveryDeal : public TileDeal {};
INSTANTIATE_TEST_SUITE_P(Games, EveryDeal, ::testing::ValuesIn(kGames), GameName);

// A looker's deal comes without its tiles (zero bytes): it is dealt all the same, with no faces.
TEST_P(EveryDeal, ADealWithoutItsTilesIsDealtFaceDown) {
    Build(0, 4, US_LOOKON);
    frame.lookon = true;
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 1})));
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(Bytes(13, 0))));
    EXPECT_EQ(scene->GameStatus(), 102);
    EXPECT_EQ(scene->HandCount(0), 13);
    stage.advance(0.7);
    ASSERT_TRUE(Slot(0, 0)->isVisible()) << "the own row is being dealt";
    for (int j = 0; j < 13; ++j) {
        gx::Node* face = TLSeekNodeByName(Slot(0, j), "Card");
        EXPECT_FALSE(face && face->isVisible()) << j;
    }
    stage.advance(2.0);
    EXPECT_TRUE(frame.of(4).empty());
}

TEST_P(TimedDeal, EachTickUncoversFourTilesASeatWithTheOwnRowAGroupBehind) {
    ASSERT_STRNE(CGlobalUnits::getInstance()->language("MJ_LEFT_COUNT"), "");
    // (chairs, the wall after each of the four ticks)
    struct Case {
        uint16_t chairs;
        int walls[4];
    };
    const Case cases[] = {{4, {120, 104, 88, 83}}, {2, {128, 120, 112, 109}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chairs);
        Deal(0, c.chairs, 1);
        const int banker = c.chairs == 4 ? 1 : 2; // the banker's place on the screen
        stage.advance(0.1 + 0.05); // the fade before the timer starts
        for (int tick = 0; tick < 4; ++tick) {
            SCOPED_TRACE(tick);
            stage.advance(tick == 0 ? 0.25 : 0.08); // just after the tick
            EXPECT_EQ(CounterShown(), Counter(c.walls[tick]));
            const int own = tick < 3 ? 4 * tick : 12;
            const int others = tick < 3 ? 4 * (tick + 1) : 13;
            for (int j = 0; j < 14; ++j) {
                EXPECT_EQ(Slot(0, j)->isVisible(), j < own) << "own " << j;
                EXPECT_EQ(Slot(banker, j)->isVisible(), j < (tick < 3 ? others : 14)) << "banker " << j;
            }
            stage.advance(0.17);
            EXPECT_EQ(Heard("majiang/sound/m_FaPai.mp3"), tick < 3 ? 4 * (tick + 1) : 13) << "four 0.05 s apart";
            if (tick < 3) {
                EXPECT_TRUE(frame.of(4).empty());
            }
        }
        EXPECT_EQ(frame.of(4).size(), 1u) << "deal done just after the fourth tick";
        EXPECT_EQ(scene->HandCount(0), 13);
        stage.advance(1.0);
        EXPECT_EQ(frame.of(4).size(), 1u);
    }
}

TEST_P(TimedDeal, AStartOfPlayThatOvertakesTheDealEndsItWithoutADealDone) {
    // (seconds after the deal message): before the last tick, and after it while its last sound is due.
    for (double at : {0.6, 1.12}) {
        SCOPED_TRACE(at);
        Deal(0, 4, 1);
        stage.advance(at);
        ASSERT_TRUE(frame.of(4).empty());
        ASSERT_TRUE(Feed(S::StartOut, srv::startOut(1, {13, 14, 13, 13}, kDeal13)));
        const Bytes hand = OwnHand();
        stage.advance(1.0);
        EXPECT_TRUE(frame.of(4).empty()) << "no deal done once play has begun";
        EXPECT_EQ(OwnHand(), hand);
        EXPECT_EQ(scene->GameStatus(), 105);
    }
}

TEST_P(TileDeal, GroupsOfFourAppearAndTheWallCountsDownAsTheOwnTilesLand) {
    ASSERT_STRNE(CGlobalUnits::getInstance()->language("MJ_LEFT_COUNT"), "");
    // (chairs, the wall as each own group lands)
    struct Case {
        uint16_t chairs;
        int walls[4];
    };
    const Case cases[] = {{4, {136, 120, 104, 83}}, {2, {136, 128, 120, 109}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chairs);
        Deal(0, c.chairs, 1);
        const int other = c.chairs == 4 ? 1 : 2; // the banker's place on the screen
        for (int group = 0; group < 4; ++group) {
            SCOPED_TRACE(group);
            stage.advance(group == 0 ? 0.05 : 0.2);
            EXPECT_EQ(CounterShown(), Counter(c.walls[group]));
            EXPECT_EQ(Heard("majiang/sound/m_FaPai.mp3"), group < 3 ? 4 * (group + 1) : 13) << "one a tile";
            const int shown = group < 3 ? 4 * (group + 1) : 13;
            for (int j = 0; j < 14; ++j) {
                EXPECT_EQ(Slot(0, j)->isVisible(), j < shown) << "own " << j;
                EXPECT_EQ(Slot(other, j)->isVisible(), j < (group < 3 ? shown : 14)) << "banker " << j;
            }
        }
        EXPECT_TRUE(frame.of(4).empty()) << "the last own tile is still falling";
        stage.advance(0.45);
        EXPECT_EQ(frame.of(4).size(), 1u) << "deal done when it lands";
        stage.advance(1.0);
        EXPECT_EQ(frame.of(4).size(), 1u);
    }
}

TEST_P(TileDeal, TheOwnTilesDropIntoTheirPlaces) {
    Deal(0, 4, 0);
    gx::Node* first = Slot(0, 0);
    gx::Node* fourteenth = Slot(0, 13);
    stage.advance(0.05);
    const gx::Vec2 dropping = first->getPosition();
    stage.advance(0.45);
    const gx::Vec2 home = first->getPosition();
    EXPECT_NEAR(dropping.y - home.y, 100.f, 10.f) << "from 100 points above";
    EXPECT_NEAR(dropping.x, home.x, 0.5f);
    EXPECT_FALSE(fourteenth->isVisible()) << "the banker's fourteenth comes with the last group";
    stage.advance(0.15);
    EXPECT_TRUE(fourteenth->isVisible());
    EXPECT_TRUE(frame.of(4).empty());
    stage.advance(0.5);
    EXPECT_EQ(frame.of(4).size(), 1u);
}

TEST_P(TileDeal, NoDealDoneOnceTheDealIsOvertakenOrForALooker) {
    // (what comes while the tiles still fall)
    enum class Then { StartOut, Snapshot, Looker };
    for (Then then : {Then::StartOut, Then::Snapshot, Then::Looker}) {
        SCOPED_TRACE(static_cast<int>(then));
        Deal(0, 4, 1, then == Then::Looker);
        stage.advance(0.3);
        if (then == Then::StartOut) {
            ASSERT_TRUE(Feed(S::StartOut, srv::startOut(1, {13, 14, 13, 13}, kDeal13, IsLongYou(), 0x36)));
        } else if (then == Then::Snapshot) {
            srv::Scene s;
            s.banker = 1;
            s.own = kDeal13;
            s.sendDone = 1;
            ASSERT_TRUE(Scene(102, srv::statusSend(F(), s)));
        }
        stage.advance(2.0);
        EXPECT_TRUE(frame.of(4).empty());
    }
}

} // namespace
} // namespace mj3test
