// The six games in the situations a real table meets: a looker at a free table who then watches a hand
// (with and without the permission to see cards, and with the watched row left zero by the server), a
// seat whose user has left, and a restore or reset while the own clock still runs.
#include <functional>
#include <string>

#include "core/util/node_search.h"
#include "tests/games/mahjong_first/first_fixture.h"
#include "tests/support/mj_situation_probe.h"
#include "tools/world/input.h"

namespace mjftest {
namespace {

constexpr uint32_t kFriendRule = 0x08000000;

class FirstSituations : public mjtest::SituationProbe<FirstTable> {};

TEST_F(FirstSituations, ALookerAtAFreeTableWatchesAHandAndItsEndWithoutSendingOrLeaving) {
    // The looker watches chair 0. Without the permission, or where the server leaves the watched row
    // zero, the dealt hand is backs, one for every tile counted; no clock, acknowledgement or time-out
    // goes out for him, and the result's countdown does not send him away.
    struct Case {
        const char* name;
        bool maySee, zeroRow;
    } const cases[] = {
        {"with the permission", true, false},
        {"without the permission", false, false},
        {"without the permission, the row left zero", false, true},
        {"with the permission, the row left zero", true, true},
    };
    for (Game g : srv::kGames) {
        for (const Case& c : cases) {
            SCOPED_TRACE(srv::nameOf(g));
            SCOPED_TRACE(c.name);
            Build(g, 0);
            frame.lookon = true;
            ASSERT_TRUE(Restore(0, srv::statusFree(g, true, false), true));
            scene->updateLookonState(c.maySee);
            EXPECT_FALSE(Shown(Find("BtnReady")));
            EXPECT_EQ(scene->ClockId(), 0);
            ExpectNothingSentFor(20);

            ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
            srv::Start s;
            s.banker = 1;
            ASSERT_TRUE(Feed(101, srv::gameStart(g, s)));
            const Bytes dealt = Deal(false);
            const Bytes row = c.zeroRow ? Bytes(dealt.size(), 0) : dealt;
            ASSERT_TRUE(Feed(102, srv::startSend(row)));
            stage.advance(8);
            srv::StartOut o;
            o.current = 1;
            const uint8_t n = static_cast<uint8_t>(dealt.size());
            for (uint16_t chair = 0; chair < 4; ++chair)
                o.counts[chair] = chair == 1 ? static_cast<uint8_t>(n + 1) : n;
            o.own = row;
            ASSERT_TRUE(Feed(103, srv::startOut(g, o)));
            const auto [shown, faces] = OwnSlots();
            EXPECT_EQ(shown, n);
            EXPECT_EQ(faces, c.maySee && !c.zeroRow ? n : 0);
            EXPECT_FALSE(scene->TouchCardEnabled());
            EXPECT_TRUE(frame.of(3).empty());
            EXPECT_TRUE(frame.of(4).empty());
            ExpectNothingSentFor(20);

            ASSERT_TRUE(Feed(109, srv::gameEnd(g, {})));
            stage.advance(3);
            ASSERT_TRUE(Shown(scene->ResultPanel()));
            EXPECT_FALSE(Shown(TLSeekNodeByName(scene->ResultPanel(), "EndTime")));
            ExpectNothingSentFor(30);
        }
    }
}

TEST_F(FirstSituations, ALookerArrivingMidHandSeesTheWatchedHandOnlyWithPermissionAndSendsNothing) {
    // The looker comes in on the watched player's own turn. A server leaves the watched row zero where the
    // looker may not see it (and some do even where he may): the snapshot is taken all the same, the
    // hand drawn as backs for its count, and nothing is touched, timed or sent for him.
    struct Case {
        const char* name;
        bool maySee, zeroRow;
    } const cases[] = {
        {"with the permission", true, false},
        {"without the permission", false, false},
        {"without the permission, the row left zero", false, true},
        {"with the permission, the row left zero", true, true},
    };
    for (Game g : srv::kGames) {
        for (const Case& c : cases) {
            SCOPED_TRACE(srv::nameOf(g));
            SCOPED_TRACE(c.name);
            Build(g, 0);
            frame.lookon = true;
            scene->updateLookonState(c.maySee);
            ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
            srv::Snap s;
            s.banker = 0;
            s.current = 0;
            s.left = 60;
            s.own = Deal(true);
            const auto n = static_cast<uint8_t>(s.own.size());
            if (c.zeroRow) s.own.assign(n, 0);
            s.counts = {n, static_cast<uint8_t>(n - 1), static_cast<uint8_t>(n - 1), static_cast<uint8_t>(n - 1)};
            s.discards[2] = {0x27};
            s.elapsedMs = 2000;
            ASSERT_TRUE(Restore(g == Game::RerUdo ? 103 : 104, srv::statusPlay(g, s), true));
            EXPECT_EQ(scene->DiscardCount(2), 1);
            const auto [shown, faces] = OwnSlots();
            EXPECT_EQ(shown, n);
            EXPECT_EQ(faces, c.maySee && !c.zeroRow ? n : 0);
            EXPECT_EQ(scene->ClockId(), 0);
            // Two taps on the drawn tile: for the player they would discard it.
            frame.sent.clear();
            gx::Node* drawn = scene->HandSlot(0, scene->Settings().handSlots - 1);
            ASSERT_TRUE(Shown(drawn));
            const gx::Size size = drawn->getContentSize();
            const gx::Vec2 middle = drawn->convertToWorldSpace({size.width / 2, size.height / 2});
            gxtest::tap(middle);
            EXPECT_EQ(scene->SelectedSlot(), -1);
            gxtest::tap(middle);
            EXPECT_TRUE(frame.sent.empty());
            ExpectNothingSentFor(30);
        }
    }
}

TEST_F(FirstSituations, ASeatWhoseUserLeftShowsNobodyInItsResultRowAndNoRunningTotal) {
    // A friend room: chair 2's player is in the first result and the running totals; he leaves, and the
    // next totals and result show nobody at his chair (no name, head, gold change, round score or running
    // total), while the other chairs keep theirs.
    srv::End end;
    end.score = {-30, 10, 15, 5};
    // The row's amounts, by name, wherever the game's row keeps them.
    auto amounts = [this](uint16_t chair) {
        std::vector<std::string> texts;
        std::function<void(gx::Node*)> walk = [&](gx::Node* n) {
            for (gx::Node* child : n->getChildren()) {
                const std::string& name = child->getName();
                if (name == "goldCount" || name == "score" || name == "history_score") texts.push_back(Text(child));
                walk(child);
            }
        };
        if (gx::Node* row = ResultRowChild(chair, "goldCount")) walk(row->getParent());
        return texts;
    };
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0, 4, US_PLAYING, kFriendRule);
        StartHand(0);
        ASSERT_TRUE(Feed(117, srv::historyScore({1, 2, 3, 4}, {10, 20, 30, 40})));
        gx::Node* total2 = TLSeekNodeByName(scene->SeatPanel(scene->SwitchViewChairID(2)), "userScore2");
        ASSERT_TRUE(Shown(total2));
        EXPECT_EQ(Text(total2), "+30");
        ASSERT_TRUE(Feed(109, srv::gameEnd(g, end)));
        stage.advance(3);
        ASSERT_TRUE(Shown(ResultRowChild(2, "face2")));
        EXPECT_EQ(Text(ResultRowChild(2, "nametext")), "mjf2");
        EXPECT_EQ(Text(ResultRowChild(2, "goldCount")), "+15");
        const std::vector<std::string> before = amounts(2);
        ASSERT_FALSE(before.empty());

        CGlobalUnits::getInstance()->m_RoomUserMap.erase(3002);
        scene->EventUserLeave(2);
        StartHand(0);
        ASSERT_TRUE(Feed(117, srv::historyScore({1, 2, 3, 4}, {11, 21, 31, 41})));
        EXPECT_FALSE(Shown(total2));
        gx::Node* total1 = TLSeekNodeByName(scene->SeatPanel(scene->SwitchViewChairID(1)), "userScore2");
        EXPECT_TRUE(Shown(total1));
        EXPECT_EQ(Text(total1), "+21");
        ASSERT_TRUE(Feed(109, srv::gameEnd(g, end)));
        stage.advance(3);
        EXPECT_FALSE(Shown(ResultRowChild(2, "face2")));
        EXPECT_EQ(Text(ResultRowChild(2, "nametext")), "");
        const std::vector<std::string> after = amounts(2);
        EXPECT_EQ(after.size(), before.size());
        for (const std::string& t : after)
            EXPECT_TRUE(t.empty() || t == "<none>") << t;
        EXPECT_TRUE(Shown(ResultRowChild(1, "face2")));
        EXPECT_EQ(Text(ResultRowChild(1, "goldCount")), "+10");
    }
}

TEST_F(FirstSituations, ARestoreOrAClearWhileTheOwnClockRunsLeavesNothingRunning) {
    // The own discard clock runs (15 s); then the table is cleared, or restored to chair 1's turn whose
    // time is spent, or to the deal of the next hand. 30 s later nothing has been sent and nothing of the
    // hand before shows.
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"cleared", [this] { scene->ClearGame(); }},
        {"restored to chair 1's turn, its time spent",
         [this] {
             srv::Snap s;
             s.banker = 1;
             s.current = 1;
             s.own = Deal(false);
             const uint8_t n = static_cast<uint8_t>(s.own.size());
             s.counts = {n, static_cast<uint8_t>(n + 1), n, n};
             s.elapsedMs = 60000;
             s.done = true;
             ASSERT_TRUE(Restore(game_ == Game::RerUdo ? 103 : 104, srv::statusPlay(game_, s)));
             EXPECT_EQ(scene->ClockId(), 0);
         }},
        {"restored to a free table, the player ready for the next hand",
         [this] {
             CGlobalUnits::getInstance()->m_RoomUserMap[3000 + me_].cbUserStatus = US_READY;
             ASSERT_TRUE(Restore(0, srv::statusFree(game_, true, false)));
             EXPECT_EQ(scene->ClockId(), 0);
         }},
        {"restored to the next hand's deal",
         [this] {
             srv::Snap s;
             s.banker = 1;
             s.own = Deal(false);
             s.done = true;
             ASSERT_TRUE(Restore(102, srv::statusDeal(game_, s)));
             EXPECT_EQ(scene->DiscardCount(0), 0);
             EXPECT_FALSE(Shown(scene->DiscardSlot(0, 0)));
         }},
    };
    for (Game g : srv::kGames) {
        for (const Case& c : cases) {
            SCOPED_TRACE(srv::nameOf(g));
            SCOPED_TRACE(c.name);
            Build(g, 0);
            StartHand(1);
            ASSERT_TRUE(Feed(104, srv::outCard(g, 1, 0x11, 0)));
            srv::Draw d;
            d.current = 0;
            d.tile = 0x29;
            d.count = srv::handOf(g);
            ASSERT_TRUE(Feed(105, srv::sendCard(g, d)));
            ASSERT_TRUE(Feed(104, srv::outCard(g, 0, 0x29, static_cast<uint8_t>(srv::handOf(g) - 1))));
            ASSERT_TRUE(Feed(105, srv::sendCard(g, d)));
            stage.advance(1);
            ASSERT_TRUE(Shown(scene->DiscardSlot(0, 0)));
            ASSERT_EQ(scene->ClockChair(), 0);
            c.run();
            ExpectNothingSentFor(30);
        }
    }
}

TEST_F(FirstSituations, AStartThatComesBeforeTheOwnReadyEndsTheReadyClock) {
    // A reconnection to a free table starts the ready clock; the server may start the next hand before
    // the player pressed ready (the others were ready, the room starts it). The clock goes with the free
    // table: left running, its time-out sent the player out in the middle of the dice.
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0, 4, US_SIT);
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        ASSERT_TRUE(Restore(0, srv::statusFree(g, true, false)));
        ASSERT_EQ(scene->ClockId(), mjcore::CLOCK_READY);
        stage.advance(3);
        srv::Start s;
        s.banker = 1;
        ASSERT_TRUE(Feed(101, srv::gameStart(g, s)));
        EXPECT_EQ(scene->ClockId(), 0);
        EXPECT_FALSE(Shown(Find("BtnReady")));
        frame.sent.clear();
        stage.advance(30);
        EXPECT_TRUE(frame.exits.empty()) << "the ready clock ran out in the new hand";
        for (const auto& m : frame.sent)
            EXPECT_EQ(m.sub, 3) << "only the dice's done message goes out";
    }
}

TEST_F(FirstSituations, AFreeTableBeforeTheConfigurationShowsReadyWithoutAClockThatRunsOut) {
    // A free snapshot that comes before the configuration knows no ready time (RediZovu, DuQiao, RerUdo
    // and PingYang start from none): a clock of no time sent the player out a second after he came back.
    // The ready button shows; no clock runs until one is known.
    for (Game g : srv::kGames) {
        SCOPED_TRACE(srv::nameOf(g));
        Build(g, 0, 4, US_SIT);
        ASSERT_TRUE(Restore(0, srv::statusFree(g, true, false)));
        EXPECT_TRUE(Shown(Find("BtnReady")));
        const bool known = g == Game::QuZhou || g == Game::LiShui;
        EXPECT_EQ(scene->ClockId(), known ? mjcore::CLOCK_READY : 0);
        stage.advance(known ? 10 : 30);
        EXPECT_TRUE(frame.exits.empty());
    }
}

} // namespace
} // namespace mjftest
