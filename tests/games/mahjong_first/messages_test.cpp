// Every server record of the six games is read through its game's layout: one byte short of its size it
// is refused and changes nothing, at its size it is taken; a sub a game does not know changes nothing.
#include "tests/games/mahjong_first/first_fixture.h"

namespace mjftest {
namespace {

// Holds the table state that the scene's getters expose, so one memberwise comparison can show
// that a fed record left it alone. The refusal and unknown-sub tests build a table, start a hand,
// take this snapshot, feed a record and compare a second snapshot with the first. The hand-result
// test instead reads the slots and the panel on screen. State that is not a field here can change
// without these comparisons noticing.
struct Fingerprint {
    uint8_t status, left, offer, outCard;
    uint16_t current, outChair, banker;
    std::array<uint8_t, 4> hands, weaves, discards, flowers;
    int clock, seconds;
    int64_t base;
    bool operator==(const Fingerprint&) const = default;
};

// The initializer is positional and must follow the field order; the four empty braces stand for
// the per-chair arrays, which the loop then fills.
Fingerprint Of(const mjf::FirstSceneBase& t) {
    Fingerprint f{t.GameStatus(), t.LeftCount(), t.OfferMask(), t.OutCard(), t.CurrentChair(), t.OutCardChair(),
                  t.BankerChair(), {}, {}, {}, {}, t.ClockId(), t.ClockSeconds(), t.BaseScore()};
    // Asks for all four chairs even where the test builds a table of three.
    for (uint16_t c = 0; c < 4; ++c) {
        f.hands[c] = t.HandCount(c);
        f.weaves[c] = t.WeaveCount(c);
        f.discards[c] = t.DiscardCount(c);
        f.flowers[c] = t.FlowerCount(c);
    }
    return f;
}

TEST_F(FirstTable, EveryRecordOneByteShortIsRefusedAndAtItsSizeTaken) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        StartHand(0);
        const Bytes hand13(13, 0x11);
        srv::Hu hu;
        hu.provider = 1;
        hu.tile = 0x11;
        srv::End end;
        end.provider = 1;
        srv::Draw draw;
        draw.current = 1;
        draw.count = static_cast<uint8_t>(srv::handOf(g));
        srv::StartOut out;
        out.counts = {14, 13, 13, 13};
        // One scene takes these in turn, so each accepted record sets the state the next one
        // meets; the game end and a new game start come last.
        const std::vector<std::pair<uint16_t, Bytes>> records = {
            {100, srv::gameConfig(7, 20, 10, 15, 8, 0)},
            {114, srv::trustee(2, false)},
            {117, srv::historyScore({1, 2, 3, 4}, {5, 6, 7, 8})},
            {118, Bytes{60}},
            {106, srv::operateNotify(g, 0, 0, 0, 0)},
            {105, srv::sendCard(g, draw)},
            {104, srv::outCard(g, 1, 0x27, 3)},
            {116, srv::operateCancel(1, 0x27, 0)},
            {107, srv::operateResult(g, 2, 1, 0, 0, 0)},
            {108, srv::huResult(g, hu)},
            {103, srv::startOut(g, out)},
            {109, srv::gameEnd(g, end)},
            {101, srv::gameStart(g, {})},
        };
        for (const auto& [sub, bytes] : records) {
            SCOPED_TRACE(sub);
            // Keeps the cut below meaningful: if the builder made a record longer than its layout,
            // one byte less could still be enough.
            ASSERT_EQ(bytes.size(), srv::recordSize(g, sub));
            // Taken anew for each record, because the accepted one before it may have changed the
            // table.
            const Fingerprint before = Of(*scene);
            EXPECT_FALSE(Feed(sub, Cut(bytes, bytes.size() - 1)));
            EXPECT_EQ(Of(*scene), before);
            EXPECT_TRUE(Feed(sub, bytes));
        }
    }
}

TEST_F(FirstTable, PlayRecordsWithAChairOffTheTableATileOffTheDeckOrTooManyTilesAreRefused) {
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        // With three chairs the valid ones are 0 to 2, so chair 3 below is the first off the
        // table.
        Build(g, 0, 3);
        StartHand(0);
        srv::Start badBanker;
        badBanker.banker = 3;
        srv::Draw offDeck;
        offDeck.current = 1;
        offDeck.tile = 0x3F;
        offDeck.count = 14;
        srv::StartOut tooMany;
        // One tile over a full hand, so 15 where a hand is 14.
        tooMany.counts = {static_cast<uint8_t>(srv::handOf(g) + 1), 13, 13, 0};
        const std::vector<std::pair<uint16_t, Bytes>> records = {
            {101, srv::gameStart(g, badBanker)},
            {104, srv::outCard(g, 3, 0x11, 0)},
            {104, srv::outCard(g, 1, 0x0A, 0)},
            {105, srv::sendCard(g, offDeck)},
            {103, srv::startOut(g, tooMany)},
            {102, srv::startSend(Bytes(srv::handOf(g) + 1, 0x11))},
            {114, srv::trustee(5, true)},
            {107, srv::operateResult(g, 3, 0, 0x08, 0x11, 0)},
        };
        for (size_t i = 0; i < records.size(); ++i) {
            // Traces the index because sub 104 occurs twice.
            SCOPED_TRACE(i);
            const Fingerprint before = Of(*scene);
            const uint16_t sub = records[i].first;
            EXPECT_FALSE(Feed(sub, records[i].second));
            EXPECT_EQ(Of(*scene), before);
        }
    }
}

TEST_F(FirstTable, HandResultsAndGameEndsAreReadAsTheirViewsTakeThem) {
    // A provider or chengbao chair off the table names nobody; a shown hand longer than a hand is laid
    // out as a whole hand; a tile off the deck still takes its slot.
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0);
        StartHand(0);
        const int hand = srv::handOf(g);
        srv::Hu hu;
        hu.provider = 5;
        hu.tile = 0x29;
        hu.flags[0] = 0x01;
        hu.hands[0] = Deal(true);
        hu.hands[1] = Bytes(static_cast<size_t>(hand), 0x11);
        hu.hands[2] = {0x11, 0x0A, 0x12};
        Bytes record = srv::huResult(g, hu);
        // Finds the four hand-count bytes. RerUdo has them at a fixed offset; elsewhere they stand
        // just before four hand arrays of full length, so with 14 tiles they begin 4 * 14 + 4 = 60
        // bytes from the end.
        const size_t counts = g == Game::RerUdo ? 19 : record.size() - 4 * static_cast<size_t>(hand) - 4;
        // Raises only chair 1's count; the record keeps its size, so the count claims more tiles
        // than its array holds.
        record[counts + 1] = static_cast<uint8_t>(hand + 3);
        ASSERT_TRUE(Feed(108, record));
        EXPECT_NE(scene->HuFlags(0), 0u);
        // Slots are addressed by view seat, not by server chair.
        const uint16_t winner = scene->SwitchViewChairID(0), longer = scene->SwitchViewChairID(1),
                       odd = scene->SwitchViewChairID(2);
        for (int k = 0; k < hand; ++k) {
            EXPECT_TRUE(scene->ShowSlot(winner, k)->isVisible()) << k;
            EXPECT_TRUE(scene->ShowSlot(longer, k)->isVisible()) << k;
        }
        // Three shown tiles fill the slots that end just before the last one: 10, 11 and 12 for a
        // hand of 14. The tile 0x0A is among them.
        for (int k = hand - 4; k < hand - 1; ++k)
            EXPECT_TRUE(scene->ShowSlot(odd, k)->isVisible()) << k;
        srv::End e;
        e.provider = 5;
        e.chengbao = 6;
        e.flags[0] = 0x01;
        e.total[0] = 6;
        e.score = {60, -20, -20, -20};
        e.hands[0] = Deal(true);
        ASSERT_TRUE(Feed(109, srv::gameEnd(g, e)));
        // The result panel opens after a delay, so the virtual clock must run first.
        stage.advance(3.0);
        EXPECT_TRUE(scene->ResultPanel()->isVisible());
        EXPECT_EQ(frame.gameEnds, 1);
    }
}

TEST_F(FirstTable, SubsAGameDoesNotKnowChangeNothingAndReportTrue) {
    struct Case {
        Game game;
        uint16_t sub;
    };
    // Knowledge of a sub is per game: 121 carries the followed tile in LiShui, yet means nothing
    // to QuZhou or DuQiao.
    const Case cases[] = {{Game::RerUdo, 120}, {Game::QuZhou, 121}, {Game::QuZhou, 122}, {Game::DuQiao, 211},
                          {Game::RerUdo, 211}, {Game::DuQiao, 121}, {Game::LiShui, 123}, {Game::RediZovu, 123},
                          {Game::PingYang, 113}, {Game::QuZhou, 111}};
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        SCOPED_TRACE(c.sub);
        Build(c.game, 0);
        StartHand(0);
        const Fingerprint before = Of(*scene);
        // Drops whatever starting the hand sent, so the check below sees only replies to this sub.
        frame.sent.clear();
        EXPECT_TRUE(Feed(c.sub, Bytes(80, 0x11)));
        EXPECT_EQ(Of(*scene), before);
        EXPECT_TRUE(frame.sent.empty());
    }
    Build(Game::QuZhou, 0);
    // QuZhou knows sub 101 and refuses it when short through Feed; this direct call, with 100 as
    // first argument and no data, must still report true.
    EXPECT_TRUE(scene->OnSocketRead(100, 101, nullptr, 0));
    EXPECT_TRUE(Feed(110, {}));
}

} // namespace
} // namespace mjftest
