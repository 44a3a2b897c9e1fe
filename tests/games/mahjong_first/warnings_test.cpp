// RediZovu's questions: before a peng that would be the third weave of one suit fed by the same player
// (a table of weave histories and answers), and before discarding a magic tile; the other games ask
// nothing.
#include <functional>

#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "lobby/dialogs/dialog_layer.h"
#include "tests/games/mahjong_first/first_fixture.h"
#include "tools/world/input.h"

namespace mjftest {
namespace {

class Warnings : public FirstTable {
protected:
    // The questions are the platform's boxes, as the application registers them.
    void SetUp() override { RegisterCommonDialogs(); }
    void TearDown() override { scene_switch::setDialogEntries({}); }
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    // The own chair 0 pengs `tile` from `provider`.
    void Peng(uint16_t provider, uint8_t tile) {
        ASSERT_TRUE(Feed(104, srv::outCard(game_, provider, tile, 0)));
        ASSERT_TRUE(Feed(107, srv::operateResult(game_, 0, provider, 0x08, tile, scene->WeaveCount(0))));
        ASSERT_TRUE(Feed(104, srv::outCard(game_, 0, scene->OwnHand()[0], 0)));
    }
    int SlotOf(uint8_t tile) {
        const int count = scene->HandCount(0);
        const int first = (count % 3 == 2 ? 14 : 13) - count;
        for (int i = 0; i < count; ++i)
            if (scene->OwnHand()[i] == tile) return first + i;
        return -1;
    }
    // RediZovu with the magic tile 0x05, the own chair 0 the banker on its first turn, the deal over.
    void OwnTurnWithMagic() {
        Build(Game::RediZovu, 0);
        srv::Start s;
        s.magic = 0x05;
        StartHand(0, s);
        stage.advance(6);
    }
    // Each tap where the tile stands now: the first raises it.
    void DoubleTap(int slot) {
        for (int i = 0; i < 2; ++i) {
            gx::Node* n = scene->HandSlot(0, slot);
            const gx::Size s = n->getContentSize();
            gxtest::tap(n->convertToWorldSpace({s.width / 2, s.height / 2}));
            stage.step();
        }
    }
};

TEST_F(Warnings, APengThatWouldBeTheThirdOfASuitFromOnePlayerAsksFirst) {
    struct Case {
        const char* name;
        Game game;
        std::vector<std::pair<uint16_t, uint8_t>> weaves; // provider, tile
        uint16_t discarder;
        uint8_t tile;
        bool asks;
    };
    const Case cases[] = {
        {"two dots pengs from chair 3, a third dots", Game::RediZovu, {{3, 0x21}, {3, 0x23}}, 3, 0x25, true},
        {"a bamboo tile", Game::RediZovu, {{3, 0x21}, {3, 0x23}}, 3, 0x15, false},
        {"from another chair", Game::RediZovu, {{3, 0x21}, {3, 0x23}}, 1, 0x25, false},
        {"one weave only", Game::RediZovu, {{3, 0x21}}, 3, 0x25, false},
        {"three already", Game::RediZovu, {{3, 0x21}, {3, 0x23}, {3, 0x27}}, 3, 0x25, false},
        {"QuZhou never asks", Game::QuZhou, {{3, 0x21}, {3, 0x23}}, 3, 0x25, false},
    };
    for (const Case& c : cases) {
        for (bool confirm : {true, false}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(confirm);
            Build(c.game, 0);
            StartHand(1);
            for (const auto& [provider, tile] : c.weaves)
                Peng(provider, tile);
            ASSERT_TRUE(Feed(104, srv::outCard(c.game, c.discarder, c.tile, 0)));
            ASSERT_TRUE(Feed(106, srv::operateNotify(c.game, srv::kNone, 0x08, c.tile, 0)));
            frame.sent.clear();
            ASSERT_TRUE(gxtest::tapNode(Find("BtnPeng")));
            EXPECT_EQ(scene->OperateWarnOpen(), c.asks);
            if (c.asks) {
                EXPECT_TRUE(frame.of(2).empty()) << "nothing goes out while asking";
                ASSERT_TRUE(gxtest::tapNode(Find(confirm ? "Button_1" : "Button_2")));
                ASSERT_EQ(frame.of(2).size(), 1u);
                const Bytes expected = confirm ? Bytes{0x08, c.tile, scene->WeaveCount(0)} : Bytes{0, 0, 0xFF};
                EXPECT_EQ(frame.of(2)[0].data, expected);
            } else {
                ASSERT_EQ(frame.of(2).size(), 1u);
                EXPECT_EQ(frame.of(2)[0].data[0], 0x08);
            }
            if (!c.asks) break;
        }
    }
}

TEST_F(Warnings, AQuestionTheServerWithdrewTakesItsBoxAway) {
    // The question is about one discard: the next draw, a discard, the cancel of the offer, the hand's end
    // or the next hand ends it. Its box goes with it: left up, the modal box swallowed the player's next
    // tap, and a confirm given later could still peng the old tile.
    struct Case {
        const char* name;
        std::function<void()> withdraw;
        bool handGoesOn;
    };
    const Case cases[] = {
        {"drawn",
         [this] {
             srv::Draw next;
             next.current = 1;
             next.tile = 0;
             next.count = 14;
             ASSERT_TRUE(Feed(105, srv::sendCard(game_, next)));
         },
         true},
        {"discarded", [this] { ASSERT_TRUE(Feed(104, srv::outCard(game_, 1, 0x17, 0))); }, true},
        {"cancelled", [this] { ASSERT_TRUE(Feed(116, srv::operateCancel(3, 0x25, 0))); }, true},
        {"the hand ended", [this] { ASSERT_TRUE(Feed(109, srv::gameEnd(game_, {}))); }, false},
        {"the next hand started",
         [this] {
             srv::Start s;
             s.banker = 1;
             ASSERT_TRUE(Feed(101, srv::gameStart(game_, s)));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Game::RediZovu, 0);
        StartHand(1);
        Peng(3, 0x21);
        Peng(3, 0x23);
        ASSERT_TRUE(Feed(104, srv::outCard(game_, 3, 0x25, 0)));
        ASSERT_TRUE(Feed(106, srv::operateNotify(game_, srv::kNone, 0x08, 0x25, 0)));
        ASSERT_TRUE(gxtest::tapNode(Find("BtnPeng")));
        ASSERT_TRUE(scene->OperateWarnOpen());
        ASSERT_NE(Find("Button_1"), nullptr);
        c.withdraw();
        EXPECT_FALSE(scene->OperateWarnOpen());
        EXPECT_EQ(Find("Button_1"), nullptr) << "the box went with its question";
        EXPECT_EQ(Find("Button_2"), nullptr);
        frame.sent.clear();
        stage.advance(1);
        if (c.handGoesOn) {
            // The next offer's button takes the player's tap.
            ASSERT_TRUE(Feed(104, srv::outCard(game_, 2, 0x29, 0)));
            ASSERT_TRUE(Feed(106, srv::operateNotify(game_, srv::kNone, 0x08, 0x29, 0)));
            ASSERT_TRUE(gxtest::tapNode(Find("BtnPeng")));
            ASSERT_EQ(frame.of(2).size(), 1u);
            EXPECT_EQ(frame.of(2)[0].data[0], 0x08);
        } else {
            EXPECT_TRUE(frame.of(2).empty());
        }
    }
}

TEST_F(Warnings, AMagicDiscardQuestionGoesWhenTheTurnDoes) {
    // The server discarded for the player (a trustee's time-out), or the hand ended or began anew.
    struct Case {
        const char* name;
        uint16_t sub;
        std::function<Bytes(Game)> record;
    };
    const Case cases[] = {
        {"discarded by the server", 104, [](Game g) { return srv::outCard(g, 0, 0x29, 0); }},
        {"the hand ended", 109, [](Game g) { return srv::gameEnd(g, {}); }},
        {"the next hand started", 101, [](Game g) { return srv::gameStart(g, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnTurnWithMagic();
        DoubleTap(SlotOf(0x05));
        ASSERT_TRUE(scene->OutMagicWarnOpen());
        ASSERT_NE(Find("Button_1"), nullptr);
        ASSERT_TRUE(Feed(c.sub, c.record(game_)));
        EXPECT_FALSE(scene->OutMagicWarnOpen());
        EXPECT_EQ(Find("Button_1"), nullptr) << "the box went with its question";
    }
}

TEST_F(Warnings, DiscardingAMagicTileAsksFirstAndCancelLeavesTheTurnOpen) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        OwnTurnWithMagic();
        frame.sent.clear();
        const int magic = SlotOf(0x05);
        ASSERT_GE(magic, 0);
        ASSERT_TRUE(scene->TouchCardEnabled());
        ASSERT_EQ(scene->MagicCard(), 0x05);
        DoubleTap(magic);
        EXPECT_TRUE(frame.of(1).empty());
        ASSERT_TRUE(scene->OutMagicWarnOpen());
        ASSERT_TRUE(gxtest::tapNode(Find(confirm ? "Button_1" : "Button_2")));
        if (confirm) {
            ASSERT_EQ(frame.of(1).size(), 1u);
            EXPECT_EQ(frame.of(1)[0].data, (Bytes{0x05, static_cast<uint8_t>(magic)}));
            EXPECT_FALSE(scene->TouchCardEnabled());
        } else {
            EXPECT_TRUE(frame.of(1).empty());
            EXPECT_TRUE(scene->TouchCardEnabled());
            const int other = SlotOf(0x29);
            DoubleTap(other);
            ASSERT_EQ(frame.of(1).size(), 1u) << "only the second discard goes out";
            EXPECT_EQ(frame.of(1)[0].data, (Bytes{0x29, static_cast<uint8_t>(other)}));
        }
    }
}

} // namespace
} // namespace mjftest
