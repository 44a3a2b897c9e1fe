// The second-template tables over the loopback to the scripted game server, one hand of each game: the
// player sits down, the frame loads the table of the kind, the player gets ready by the start button, the
// dice and the deal run until the server's end of the deal, the player discards by tapping a card twice,
// answers an offered operation on the panel, discards again, sees the result and gets ready for the next
// hand by the continue button. Then the link drops in each status and the table comes back as it stood.
#include <functional>
#include <string>
#include <vector>

#include "games/wildcard/raduzov_mj/raduzov_mj_scene.h"
#include "games/wildcard/reredo_mj/reredo_mj_scene.h"
#include "games/wildcard/reredo_wh/reredo_wh_scene.h"
#include "games/wildcard/zivized_wh/zivized_wh_scene.h"
#include "tests/support/card_table_loop.h"
#include "tools/world/input.h"
#include "tests/support/wildcard_records.h"

namespace {

namespace srv = qmtest::wild;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;
using srv::Game;

constexpr uint32_t kSelf = 5801;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 1;

// One parameter set of the suite. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores, as gtest demands.
struct GameCase {
    Game game;
    uint16_t kind;
    void (*registerKinds)();
    const char* name;
};

const GameCase kGames[] = {
    {Game::RaduzovMJ, wildcard::kRaduzovMJKind, wildcard::registerRaduzovMJGameKinds, "RaduzovMJ"},
    {Game::ReredoMJ, wildcard::kReredoMJKind, wildcard::registerReredoMJGameKinds, "ReredoMJ"},
    {Game::ZivizedWH, wildcard::kZivizedWHKind, wildcard::registerZivizedWHGameKinds, "ZivizedWH"},
    {Game::ReredoWH, wildcard::kReredoWHKind, wildcard::registerReredoWHGameKinds, "ReredoWH"},
};

class WildLoop : public qmtest::CardTableLoop<wildcard::WildTable>, public ::testing::WithParamInterface<GameCase> {
protected:
    // GetParam() can already be used in the constructor, since gtest sets the parameter before it
    // builds the fixture.
    WildLoop()
        : CardTableLoop(kSelf, GetParam().kind, GetParam().kind, GetParam().registerKinds, kTable, kMyChair, 5900,
                        {}) {}

    Game g() const { return GetParam().game; }
    bool flower() const { return srv::IsFlowerGame(g()); }
    // Walks down from the table's layout one name at a time. For "Panel_Start/Button_Start" the
    // slash is at 11, so the first step looks up the 11 letters before it and the next one takes
    // everything from 12 on. Without a table, or when a name is not found, the result is null,
    // which lets waiting conditions call it before the table stands.
    gx::Node* at(const std::string& path) const {
        gx::Node* n = table() ? table()->GetLayout() : nullptr;
        size_t from = 0;
        while (n) {
            const size_t slash = path.find('/', from);
            n = n->getChildByName(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return n;
    }
    // Taps the first own card that takes a touch, twice: raised, then discarded.
    bool discardByTaps() {
        // The slot nodes are numbered from 1, so the loop runs up to and including HandSlots.
        for (int i = 1; i <= srv::HandSlots(g()); ++i) {
            const std::string slot = "Panel_Hand0/H" + std::to_string(i);
            // The flower games take the touch on a button inside the card, the tile games on the
            // slot itself.
            gx::Node* target = at(flower() ? slot + "/Card/Button" : slot);
            if (!visible(at(slot)) || !visible(target)) continue;
            // The enabled state matters just for the flower games; a tile slot need not be a
            // widget at all, so a failed cast is ignored there.
            if (auto* w = dynamic_cast<gx::ui::Widget*>(target); flower() && (!w || !w->isEnabled())) continue;
            // A node's position is given in its parent's space, hence the conversion through the
            // parent. The small offset moves the touch off the node's position point.
            const gx::Vec2 p = target->getParent()->convertToWorldSpace(target->getPosition()) + gx::Vec2{5.f, 5.f};
            gxtest::tap(p);
            // The point was worked out while the card lay at rest. The second tap goes 15 higher
            // to meet the card after the first one raised it.
            gxtest::tap(p + gx::Vec2{0.f, 15.f});
            // True says that the taps were made, not that a card was discarded; the callers wait
            // for request 308 to learn that.
            return true;
        }
        return false;
    }
    // Twenty cards for the flower games, 14 tiles for the others and 17 for ReredoMJ. The pair of
    // 0x05 among the tiles is needed later, when chair 2 discards a third one.
    Bytes ownHand() const {
        if (flower()) return {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 17, 18, 22, 23, 24, 29, 30};
        Bytes h = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x29};
        if (g() == Game::ReredoMJ) h.insert(h.end(), {0x14, 0x15, 0x16});
        return h;
    }
};

TEST_P(WildLoop, AHandFromTheSeatToTheNextReady) {
    setScene(0, srv::sceneFree(5));
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    wildcard::WildTable* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(at("Panel_Start")); }, 5.0));
    ASSERT_TRUE(tapShown(at("Panel_Start/Button_Start")));
    // The ready request must have reached the server before the four chairs are set to playing,
    // which keeps the order of a real start.
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);

    // The start, cut short by the end of the deal.
    ASSERT_TRUE(serve({{101, srv::gameStart(g(), 5, kMyChair, {1, 2, 3, 4}, ownHand(), true, 0x37)}},
                      [&] { return t->m_cbGameStatus == wildcard::GS_WILD_STARTED; }));
    // Half a second lets the start get under way before record 119 ends the deal.
    m_stage.advance(0.5);
    ASSERT_TRUE(serve({{119, {}}}, [&] { return visible(at("Panel_Hand0/H1")); }));
    // The flower hand is dealt with 20 cards and draws card 36 to reach 21. The tile hands are
    // discarded from as dealt, so no draw is sent to them.
    if (flower()) {
        ASSERT_TRUE(serve({{120, srv::sendCard(g(), kMyChair, 36)}}, [&] { return t->m_cbHandCardCount[1] == 21; }));
    }

    // The own discard by two taps.
    ASSERT_TRUE(serve({{121, srv::tellOut(kMyChair)}}, [&] { return t->m_cbGameStatus == wildcard::GS_WILD_WAIT_OUT; }));
    ASSERT_TRUE(discardByTaps());
    auto out = await(200, 308);
    ASSERT_TRUE(out) << Describe(m_transcript);
    ASSERT_EQ(out->data.size(), 3u);
    EXPECT_EQ(out->data[0], kMyChair);
    // The test does not foresee which card the taps hit. It takes the card from the request and
    // has the server confirm that same one.
    const uint8_t card = out->data[2];
    // Counted after the request and before the confirmation, so the hand has to lose exactly one
    // card through the server's two records.
    const int before = t->m_cbHandCardCount[1];
    ASSERT_TRUE(serve({{122, srv::chairCard(kMyChair, card, 1)}, {124, srv::chairCard(kMyChair, card, 0)}},
                      [&] { return t->m_nDiscardCount[1] == 1; }));
    EXPECT_EQ(t->m_cbHandCardCount[1], before - 1);

    // The next chair draws and discards; the player is offered an operation and answers on the panel.
    const uint8_t theirs = flower() ? 5 : 0x05;
    // The four records go out together. The drawn card of chair 2 is sent as 0, and the offer is a
    // mask per chair in which just chair 1 has a bit: 0x01 in the flower games, 0x02 in the tile
    // games.
    ASSERT_TRUE(serve({{120, srv::sendCard(g(), 2, 0)}, {121, srv::tellOut(2)}, {122, srv::chairCard(2, theirs, 1)},
                       {125, flower() ? srv::tellOp(g(), {0, 0x01, 0, 0}) : srv::tellOp(g(), {0, 0x02, 0, 0})}},
                      [&] { return visible(at("Panel_Caozuo")); }));
    ASSERT_TRUE(tapShown(at(flower() ? "Panel_Caozuo/Panel_Chi/Button" : "Panel_Caozuo/Button_peng")));
    auto answer = await(200, 309);
    ASSERT_TRUE(answer) << Describe(m_transcript);
    // The answer carries the offered bit back in its first byte. The flower answer has 8 bytes, of
    // which the first is checked; the tile answer is compared whole.
    if (flower()) {
        ASSERT_EQ(answer->data.size(), 8u);
        EXPECT_EQ(answer->data[0], 0x01);
    } else {
        EXPECT_EQ(answer->data, (Bytes{0x02, 0, 0}));
    }
    // The server confirms the operation with the bit the player answered, for chair 1 on the card
    // of chair 2.
    srv::Op op{kMyChair, 2, uint8_t(flower() ? 0x01 : 0x02), 0, {theirs, theirs}, flower() ? 0 : 2,
               {theirs, theirs, theirs}, 3};
    ASSERT_TRUE(serve({{127, srv::opCard(g(), op)}}, [&] { return t->m_nZuheCount[1] == 1; }));
    EXPECT_TRUE(visible(at("Panel_Eat0/E1")));

    // The second own discard, then the result.
    ASSERT_TRUE(serve({{121, srv::tellOut(kMyChair)}}, [&] { return t->m_wCurrentChair == kMyChair && t->m_cbGameStatus == 104; }));
    ASSERT_TRUE(discardByTaps());
    auto second = await(200, 308);
    ASSERT_TRUE(second) << Describe(m_transcript);
    Bytes end;
    if (flower()) {
        srv::FlowerEnd e;
        e.endKind = 2;
        e.winner = 3;
        e.score[3] = 40;
        e.score[1] = -40;
        end = srv::flowerEnd(e);
    } else {
        srv::TileEnd e;
        e.endKind = 2;
        e.winner = 3;
        e.payer = 1;
        e.score[3] = 40;
        e.score[1] = -40;
        end = srv::tileEnd(g(), e);
    }
    // Here 104 is the number of the result record; in the status checks 104 is the wait for a
    // discard. The last discard is shown and the result follows at once.
    ASSERT_TRUE(serve({{122, srv::chairCard(kMyChair, second->data[2], 1)}, {104, end}},
                      [&] { return visible(at("Panel_End")); }));
    EXPECT_EQ(t->m_cbGameStatus, wildcard::GS_WILD_FREE);
    EXPECT_TRUE(visible(at("Panel_End/Panel_4/Image_Back")));
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_SIT);
    // The status changes travel over the link, so the test waits until the player's own record
    // says he is sitting before it taps the continue button.
    ASSERT_TRUE(m_stage.runUntil(
        [&] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        5.0));
    ASSERT_TRUE(tapShown(at("Panel_End/Button_Continue")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    std::vector<uint16_t> game;
    for (const auto& r : gameRequests())
        game.push_back(r.sub);
    // Exactly three game requests in this order: a tap that sent a second discard, or an answer
    // sent twice, would fail here.
    EXPECT_EQ(game, (std::vector<uint16_t>{308, 309, 308})) << Describe(m_transcript);
}

TEST_P(WildLoop, ALostLinkInEachStatusComesBackAsItStood) {
    // The player at chair 1 holds his hand, chair 3 discarded last; chair 2 holds one combination.
    auto scene = [&](uint8_t status) {
        srv::Scene s;
        s.cellScore = 6;
        s.banker = 0;
        s.caishen = 0x37;
        s.dice = {1, 2, 3, 4};
        const int slots = srv::HandSlots(g());
        const Bytes hand = ownHand();
        // One card fewer than the slots in the tile games: with 14 slots the first 13 tiles are
        // taken. ownHand must therefore hold at least this many.
        const int own = flower() ? 20 : slots - 1;
        s.hands[kMyChair] = Bytes(hand.begin(), hand.begin() + own);
        // Chair 0 is the banker and holds one tile more than the others; in the flower games all
        // four chairs count 20.
        for (uint16_t c = 0; c < 4; ++c)
            s.handCounts[c] = static_cast<uint8_t>(flower() ? 20 : c == 0 ? slots : slots - 1);
        // Status 101 has nothing but the deal. From 103 on chair 2 has laid down three cards, so
        // its count drops by three, for example from 20 to 17.
        if (status >= 103) {
            s.handCounts[2] = static_cast<uint8_t>(s.handCounts[2] - 3);
            srv::Scene::Combo z;
            z.provider = 3;
            z.kind = 2;
            z.cards = flower() ? Bytes{36, 37, 38} : Bytes{0x33, 0x33, 0x33};
            s.combos[2].push_back(z);
            s.discards[3] = flower() ? Bytes{7} : Bytes{0x07};
            s.outChair = 3;
            s.outCard = s.discards[3].back();
            s.wallTaken = flower() ? 84 : 60;
            s.outTimes = 6;
            s.seconds = 30;
            s.current = status == 104 ? kMyChair : uint16_t{3};
            // On his own turn the player has drawn, so both the hand and its count grow by one.
            // That fills the last slot, which the stop for 104 looks at.
            if (status == 104) {
                s.hands[kMyChair].push_back(flower() ? 39 : 0x29);
                s.handCounts[kMyChair] = static_cast<uint8_t>(own + 1);
                s.lastActions[kMyChair] = 3;
            }
            if (status == 105) s.masks = {0, static_cast<uint8_t>(flower() ? 0x01 : 0x02), 0, 0};
        }
        return status == 101 ? srv::sceneStart(g(), s) : srv::scenePlay(g(), s);
    };
    // The lambdas below capture t by reference. After each reconnection it is set to the new
    // table, and the same conditions then look at that one.
    wildcard::WildTable* t = nullptr;
    const auto ownSlot = [&](int i) { return visible(at("Panel_Hand0/H" + std::to_string(i))); };
    // Panels are numbered by the place on the screen, not by the server's chair, so the chair is
    // converted before the path is built.
    const auto seat = [&](const char* panel, uint16_t chair, const char* node) {
        return visible(at(panel + std::to_string(t->SwitchViewChairID(chair)) + node));
    };
    struct Stop {
        uint8_t status;
        std::function<bool()> back;
    };
    // The order matters: the first stop is reached by entering the room and the others by a
    // dropped link. The free table comes last, so that it must stand without the cards of the hand
    // before it.
    const std::vector<Stop> stops = {
        {101,
         [&] {
             return t->m_cbGameStatus == wildcard::GS_WILD_STARTED && ownSlot(1) && t->m_wBankerChair == 0 &&
                    visible(at("Panel_LeftCardCnt")) && (!flower() || visible(at("Panel_Taohua")));
         }},
        {103,
         [&] {
             return t->m_cbGameStatus == wildcard::GS_WILD_PLAYING && ownSlot(1) && seat("Panel_OutCard", 3, "/O1") &&
                    seat("Panel_Eat", 2, "/E1") && t->m_nClockID[kMyChair] == wildcard::CLOCK_NONE;
         }},
        {104,
         [&] {
             return t->m_cbGameStatus == wildcard::GS_WILD_WAIT_OUT && t->m_nClockID[kMyChair] == wildcard::CLOCK_OUT &&
                    ownSlot(srv::HandSlots(g())) && seat("Panel_OutCard", 3, "/O1");
         }},
        {105,
         [&] {
             return t->m_cbGameStatus == wildcard::GS_WILD_WAIT_OP &&
                    t->m_nClockID[kMyChair] == wildcard::CLOCK_OPERATE && visible(at("Panel_Caozuo")) &&
                    seat("PanelOperateCard/UserOperate", 3, "");
         }},
        {0,
         [&] {
             return t->m_cbGameStatus == wildcard::GS_WILD_FREE && visible(at("Panel_Start")) && !ownSlot(1) &&
                    t->m_nClockID[kMyChair] == wildcard::CLOCK_READY;
         }},
    };
    setScene(stops[0].status, scene(stops[0].status));
    enterRoom(US_PLAYING);
    t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(m_stage.runUntil(stops[0].back, 5.0));
    for (size_t i = 1; i < stops.size(); ++i) {
        SCOPED_TRACE("status " + std::to_string(stops[i].status));
        // The next scene is set before the link is cut, so that the returning player meets the new
        // status. Status 0 has its own free scene, which the lambda above does not build.
        setScene(stops[i].status, stops[i].status ? scene(stops[i].status) : srv::sceneFree(6));
        m_server.server().session().close();
        // Waiting for the new logon and then for the next table keeps the conditions from being
        // met by the old one. At i = 1 these are the second logon and the second table.
        ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == i + 1; }, 5.0));
        t = awaitTable(static_cast<int>(i) + 1);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(m_stage.runUntil(stops[i].back, 5.0));
    }
    // Coming back must not send a game request by itself, not even in 104 and 105, where the
    // player is the one to act.
    EXPECT_TRUE(gameRequests().empty()) << Describe(m_transcript);
}

INSTANTIATE_TEST_SUITE_P(Games, WildLoop, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

} // namespace
