// DadAr's bao and magic choice: the bid panel's steps and texts, the bid sent, the magic options picked
// from the own hand by touch and sent, the wait notice and the badges.
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "tests/games/mahjong_third/table_fixture.h"
#include "tools/world/input.h"

#include <functional>
#include <string>

namespace mj3test {
namespace {

const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x33};

class DadArBao : public ThirdTable {
protected:
    void Deal() {
        ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), {.b14 = 15, .b15 = 15})));
        ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0})));
        ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
        stage.advance(12.0); // the deal drawn to its end
    }
    gx::Node* Node(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    bool Shown(const char* name) {
        gx::Node* n = Node(name);
        return n && n->isVisible();
    }
    std::string TextOf(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "";
    }
    gx::Vec2 SlotAt(int i) {
        gx::Node* n = scene->HandSlot(0, i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // The own slot of the first standing `tile`.
    int SlotOf(uint8_t tile) {
        const int count = scene->HandCount(me_);
        const int first = (count % 3 == 2 ? 14 : 13) - count;
        for (int i = 0; i < count; ++i)
            if (scene->OwnHand()[i] == tile) return first + i;
        return -1;
    }
};
INSTANTIATE_TEST_SUITE_P(Games, DadArBao, ::testing::Values(kGames[2]), GameName);

TEST_P(DadArBao, TheBaoTextNamesTheMagicKindAndTheStake) {
    Build(1);
    const struct {
        uint8_t result;
        const char* text;
    } cases[] = {{1, "4倍"}, {4, "8倍"}, {7, "4台"}, {2, "单财4倍"}, {21, "无财8台"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(scene->BaoText(c.result), c.text);
    }
}

TEST_P(DadArBao, TheBidStepsBetweenTheTableValueAndTwentyOne) {
    Build(1);
    Deal();
    struct Case {
        uint8_t table;                 // the bao value the table stands at
        std::vector<int> presses;      // next (+1) and previous (-1) presses
        std::vector<uint8_t> choices;  // my choice after each press
    };
    const Case cases[] = {
        {20, {+1, -1}, {21, 21}},
        {5, {+1, +1, -1, -1, -1}, {7, 8, 7, 6, 21}},
        {0, {-1, +1}, {21, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(0, 1, 3, c.table)));
        EXPECT_EQ(scene->SelectBaoTai(), c.table + 1) << "the panel opens one above the table";
        EXPECT_TRUE(Shown("PanelSetBao"));
        for (size_t i = 0; i < c.presses.size(); ++i) {
            scene->onButtonCmd(c.presses[i] > 0 ? mj3::CMD_BAO_NEXT : mj3::CMD_BAO_LAST);
            EXPECT_EQ(scene->SelectBaoTai(), c.choices[i]) << "press " << i;
        }
        EXPECT_EQ(TextOf(TLSeekNodeByName(Node("PanelSetBao"), "bao_content")), scene->BaoText(scene->SelectBaoTai()));
    }
    // At 21 nothing is left to raise to: no panel.
    ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(0, 1, 3, 21)));
    EXPECT_FALSE(Shown("PanelSetBao"));
}

TEST_P(DadArBao, TheBidAndThePassGoOutAsTheirRecordsAndOthersWait) {
    Build(1);
    Deal();
    ASSERT_TRUE(Feed(S::StartBao, srv::startBao(0)));
    EXPECT_TRUE(Shown("Panel_show_tips")) << "another seat bids";
    EXPECT_FALSE(Shown("PanelSetBao"));
    ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(0, 1, 0, 0)));
    EXPECT_FALSE(Shown("Panel_show_tips"));
    EXPECT_TRUE(Shown("PanelSetBao"));
    EXPECT_EQ(TextOf(TLSeekNodeByName(scene->SeatPanel(3), "bao_result")), "不包") << "chair 0 passed";
    scene->onButtonCmd(mj3::CMD_BAO_NEXT);
    scene->onButtonCmd(mj3::CMD_BAO_OK);
    ASSERT_EQ(frame.of(9).size(), 1u);
    EXPECT_EQ(frame.of(9)[0].data, Bytes{2});
    EXPECT_FALSE(Shown("PanelSetBao"));
    EXPECT_EQ(scene->ClockId(), 0);
    // The pass sends 0, below the table's value.
    ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(1, 1, 2, 2)));
    scene->onButtonCmd(mj3::CMD_BAO_NO);
    ASSERT_EQ(frame.of(9).size(), 2u);
    EXPECT_EQ(frame.of(9)[1].data, Bytes{0});
    // A looker's buttons do nothing.
    frame.lookon = true;
    ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(1, 1, 0, 2)));
    scene->onButtonCmd(mj3::CMD_BAO_OK);
    EXPECT_EQ(frame.of(9).size(), 2u);
}

TEST_P(DadArBao, TheMagicTileIsPickedFromTheOwnHandAndSent) {
    struct Case {
        const char* name;
        uint8_t result;   // mode (result - 1) mod 3
        uint8_t touched;  // the hand tile touched
        int option;       // the pair option tapped (-1 none)
        uint8_t sent;
    };
    const Case cases[] = {
        {"one kind", 2, 0x31, -1, 0x31},
        {"pair, the first option", 1, 0x21, -1, 0x29},
        {"pair, the second option", 1, 0x21, 1, 0x21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(1);
        Deal();
        ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, c.result)));
        EXPECT_EQ(scene->ClockId(), 204);
        EXPECT_TRUE(Shown("PanelSetMagic"));
        EXPECT_TRUE(Shown("BaoTaiCount"));
        EXPECT_TRUE(TLSeekNodeByName(scene->SeatPanel(0), "baojia")->isVisible());
        // Nothing picked yet: nothing is sent.
        scene->onButtonCmd(mj3::CMD_SET_MAGIC);
        EXPECT_TRUE(frame.of(10).empty());
        const int slot = SlotOf(c.touched);
        ASSERT_GE(slot, 0);
        gxtest::tap(SlotAt(slot));
        stage.step();
        EXPECT_EQ(scene->SelectMagicCard(), c.touched);
        EXPECT_EQ(scene->SelectedSlot(), slot) << "the touched tile stays raised";
        if (c.option >= 0) {
            const std::string name = "select_magic_card_" + std::to_string(c.option);
            EXPECT_TRUE(gxtest::tapNode(Node(name.c_str())));
            EXPECT_EQ(scene->SelectMagicIndex(), c.option);
        }
        scene->onButtonCmd(mj3::CMD_SET_MAGIC);
        ASSERT_EQ(frame.of(10).size(), 1u);
        EXPECT_EQ(frame.of(10)[0].data, Bytes{c.sent});
        EXPECT_FALSE(Shown("PanelSetMagic"));
        ASSERT_TRUE(Feed(S::SetMagic, srv::setMagic(1, c.sent)));
        EXPECT_EQ(scene->MagicTile(), c.sent);
    }
}

TEST_P(DadArBao, AMagicChoiceTakenBackKeepsTheCandidateItBeganWith) {
    Build(1);
    Deal();
    ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, 2)));
    const int first = SlotOf(0x31);
    const int second = SlotOf(0x21);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const gx::Vec2 home = scene->HandSlot(0, second)->getPosition();
    gxtest::tap(SlotAt(first));
    ASSERT_EQ(scene->SelectMagicCard(), 0x31);
    // A slide onto another tile, taken back by the system.
    gxtest::touchDown(SlotAt(second));
    EXPECT_EQ(scene->SelectMagicCard(), 0x21);
    EXPECT_FLOAT_EQ(scene->HandSlot(0, second)->getPosition().y, home.y + 60.f);
    gxtest::touchCancel(SlotAt(second));
    EXPECT_EQ(scene->SelectMagicCard(), 0x31);
    EXPECT_EQ(scene->SelectedSlot(), -1);
    EXPECT_FLOAT_EQ(scene->HandSlot(0, second)->getPosition().y, home.y);
    EXPECT_TRUE(frame.of(10).empty());
    // The next gesture is heard: the flag of the cancelled one is gone.
    gxtest::tap(SlotAt(second));
    EXPECT_EQ(scene->SelectMagicCard(), 0x21);
    scene->onButtonCmd(mj3::CMD_SET_MAGIC);
    ASSERT_EQ(frame.of(10).size(), 1u);
    EXPECT_EQ(frame.of(10)[0].data, Bytes{0x21});
}

// A touch that ends on a raised candidate keeps it raised where the tile stood before the raise, and
// drops the raise anywhere else, the raised tile's own upper part included.
TEST_P(DadArBao, TheRaisedCandidateIsKeptForATouchEndingWhereItStoodBeforeTheRaise) {
    struct Case {
        const char* name;
        float y;    // in the raised tile's space: a part of its height, less raises
        float less; // raises of 60 x the hand panel's scale
        bool kept;
    };
    const Case cases[] = {
        {"below the raised tile, in its home", 0.f, 0.5f, true},
        {"the home's upper end", 1.f, 1.1f, true},
        {"the raised tile's upper part", 1.f, 0.5f, false},
        {"below its home", 0.f, 1.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(1);
        Deal();
        ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, 2)));
        const int slot = SlotOf(0x21);
        ASSERT_GE(slot, 0);
        gxtest::touchDown(SlotAt(slot));
        ASSERT_EQ(scene->SelectedSlot(), slot);
        gx::Node* n = scene->HandSlot(0, slot);
        gx::Node* hand = Node("Panel_Hand0");
        ASSERT_NE(hand, nullptr);
        const float panel = hand->getScale();
        const gx::Size size = n->getContentSize();
        const gx::Vec2 end = n->convertToWorldSpace({size.width / 2, size.height * c.y - 60.f * panel * c.less});
        gxtest::touchUp(end);
        stage.step();
        EXPECT_EQ(scene->SelectedSlot(), c.kept ? slot : -1);
        EXPECT_EQ(scene->SelectMagicCard(), 0x21) << "the candidate stays either way";
    }
}

// A gesture the system takes back leaves the options as they were before it: empty when there was no
// candidate, and the option chosen when there was one.
TEST_P(DadArBao, AMagicChoiceTakenBackLeavesTheOptionsAsTheyWere) {
    Build(1);
    Deal();
    ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, 1))); // two kinds: pair options
    auto tileShown = [&](int option, int tile) {
        const std::string o = "select_magic_card_" + std::to_string(option);
        const std::string t = "magic_card_" + std::to_string(tile);
        gx::Node* n = TLSeekNodeByName(Node(o.c_str()), t.c_str());
        return n && n->isVisible();
    };
    const int slot = SlotOf(0x21);
    ASSERT_GE(slot, 0);
    gxtest::touchDown(SlotAt(slot));
    ASSERT_EQ(scene->SelectMagicCard(), 0x21);
    ASSERT_TRUE(tileShown(0, 0));
    gxtest::touchCancel(SlotAt(slot));
    EXPECT_EQ(scene->SelectMagicCard(), 0);
    for (int o = 0; o < 2; ++o)
        for (int t = 0; t < 2; ++t)
            EXPECT_FALSE(tileShown(o, t)) << o << " " << t;
    scene->onButtonCmd(mj3::CMD_SET_MAGIC);
    EXPECT_TRUE(frame.of(10).empty());

    // With a candidate and its second option chosen, the cancelled gesture keeps both.
    gxtest::tap(SlotAt(SlotOf(0x22)));
    ASSERT_TRUE(gxtest::tapNode(Node("select_magic_card_1")));
    gxtest::touchDown(SlotAt(slot));
    ASSERT_EQ(scene->SelectMagicIndex(), 0);
    gxtest::touchCancel(SlotAt(slot));
    EXPECT_EQ(scene->SelectMagicCard(), 0x22);
    EXPECT_EQ(scene->SelectMagicIndex(), 1);
    EXPECT_TRUE(TLSeekNodeByName(Node("select_magic_card_1"), "selected")->isVisible());
    EXPECT_FALSE(TLSeekNodeByName(Node("select_magic_card_0"), "selected")->isVisible());
    scene->onButtonCmd(mj3::CMD_SET_MAGIC);
    ASSERT_EQ(frame.of(10).size(), 1u);
    EXPECT_EQ(frame.of(10)[0].data, Bytes{0x22});
}

// A magic-choice snapshot takes the trustee from its record: after a trustee of before the drop the bao
// user gets the touch back, and with the record's own trustee on he has the panel but no touch.
TEST_P(DadArBao, AMagicRestoreTakesTheTrusteeFromItsRecordBeforeTheTouch) {
    for (uint8_t on : {0, 1}) {
        SCOPED_TRACE(int(on));
        Build(1);
        Deal();
        ASSERT_TRUE(Feed(S::Trustee, srv::trustee(1, true)));
        ASSERT_TRUE(scene->OwnTrustee());
        srv::Scene s;
        s.baoUser = 1;
        s.baoResult = 2;
        s.own = kDeal13;
        s.trustee = {0, on, 0, 0};
        ASSERT_TRUE(Scene(106, srv::statusMagic(s)));
        EXPECT_EQ(scene->OwnTrustee(), on != 0);
        EXPECT_EQ(Shown("TrusteePanel"), on != 0);
        EXPECT_TRUE(Shown("PanelSetMagic"));
        EXPECT_EQ(scene->TouchCardEnabled(), on == 0);
        EXPECT_EQ(scene->ClockId(), 204);
    }
}

// A looker (the frame's) watching the chooser gets the wait notice as every other seat, no bid or magic
// panel offering choices for the player he watches, whether the choice comes live or with a snapshot;
// his commands and taps send nothing and no clock sends him out.
TEST_P(DadArBao, ALookerWatchingTheChooserWaitsWithoutAPanel) {
    struct Moment {
        const char* name;
        const char* panel;
        std::function<void()> reach;
    };
    const Moment moments[] = {
        {"the bids open", "PanelSetBao", [this] { ASSERT_TRUE(Feed(S::StartBao, srv::startBao(1))); }},
        {"the next bidder", "PanelSetBao",
         [this] {
             ASSERT_TRUE(Feed(S::StartBao, srv::startBao(0)));
             ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(0, 1, 0, 0)));
         }},
        {"the magic choice", "PanelSetMagic",
         [this] { ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, 1))); }},
        {"a bid snapshot", "PanelSetBao",
         [this] {
             srv::Scene s;
             s.current = 1;
             s.own = kDeal13;
             ASSERT_TRUE(Scene(105, srv::statusBao(s)));
         }},
        {"a magic snapshot", "PanelSetMagic",
         [this] {
             srv::Scene s;
             s.baoUser = 1;
             s.baoResult = 1;
             s.own = kDeal13;
             ASSERT_TRUE(Scene(106, srv::statusMagic(s)));
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        Build(1, 4, US_SIT, 0, true);
        scene->updateLookonState(true);
        Deal();
        frame.sent.clear();
        ASSERT_NO_FATAL_FAILURE(m.reach());
        EXPECT_FALSE(Shown(m.panel));
        EXPECT_TRUE(Shown("Panel_show_tips"));
        for (int command : {mj3::CMD_BAO_NEXT, mj3::CMD_BAO_OK, mj3::CMD_BAO_NO, mj3::CMD_SET_MAGIC})
            scene->onButtonCmd(command);
        if (const int slot = SlotOf(0x21); slot >= 0) gxtest::tap(SlotAt(slot));
        stage.advance(30.0);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_TRUE(frame.exits.empty());
    }
}

TEST_P(DadArBao, AnotherChoosersMagicChoiceShowsTheWaitNotice) {
    Build(1);
    Deal();
    ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(2, 2)));
    EXPECT_FALSE(Shown("PanelSetMagic"));
    EXPECT_TRUE(Shown("Panel_show_tips"));
    EXPECT_FALSE(scene->TouchCardEnabled());
    ASSERT_TRUE(Feed(S::SetMagic, srv::setMagic(2, 0x31)));
    EXPECT_FALSE(Shown("Panel_show_tips"));
}

// A bao result the tile logic does not take (0: nobody bid) leaves the hand before's mode in force, and
// the panels, the badge text and the indicator follow the mode the hand's tiles are sorted by.
TEST_P(DadArBao, AnUntakenBaoResultKeepsTheModeOfTheHandBefore) {
    struct Case {
        const char* name;
        uint8_t before; // the bao result of the hand before
        bool single;    // one magic kind: the single option, one indicator tile
        bool choice;    // the magic choice opens at all
        const char* badge;
    };
    const Case cases[] = {
        {"one kind stays", 5, true, true, "单财8倍"},
        {"no magic stays", 3, false, false, "无财4倍"},
        {"two kinds stay", 4, false, true, "8倍"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(1);
        Deal();
        ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(2, c.before)));
        if (c.choice) {
            ASSERT_TRUE(Feed(S::SetMagic, srv::setMagic(2, 0x31)));
        }
        Deal(); // the next hand
        ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, 0)));
        EXPECT_EQ(TextOf(Node("BaoTaiCount")), c.badge);
        EXPECT_EQ(Shown("PanelSetMagic"), c.choice);
        EXPECT_EQ(scene->ClockId(), c.choice ? 204 : 0);
        if (!c.choice) continue;
        EXPECT_EQ(Node("select_magic_card")->isVisible(), c.single);
        EXPECT_EQ(Node("select_magic_card_0")->isVisible(), !c.single);
        const int slot = SlotOf(0x21);
        ASSERT_GE(slot, 0);
        gxtest::tap(SlotAt(slot));
        stage.step();
        scene->onButtonCmd(mj3::CMD_SET_MAGIC);
        ASSERT_FALSE(frame.of(10).empty());
        const uint8_t sent = frame.of(10).back().data.at(0);
        EXPECT_EQ(sent, c.single ? 0x21 : 0x29);
        ASSERT_TRUE(Feed(S::SetMagic, srv::setMagic(1, sent)));
        stage.advance(1.0);
        EXPECT_TRUE(Shown("GoldCard"));
        EXPECT_EQ(Shown("GoldCard_2"), !c.single);
    }
}

TEST_P(DadArBao, TheBadgesGoWithTheUserWhoLeavesAndWithEveryReset) {
    // At my chair 1 of four: chair 0 sits at place 3, chair 2 at place 1, chair 3 at place 2.
    enum class When { Bid, Magic };
    enum class Then { Leave, Ready, ChangeTable };
    struct Case {
        const char* name;
        When when;
        Then then;
        uint16_t leaver;
        bool badgeStays;
    };
    const Case cases[] = {
        {"the bidder leaves", When::Bid, Then::Leave, 0, false},
        {"another player leaves", When::Bid, Then::Leave, 3, true},
        {"the bao user leaves", When::Magic, Then::Leave, 2, false},
        {"ready for the next hand", When::Magic, Then::Ready, 0, false},
        {"another table", When::Magic, Then::ChangeTable, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(1);
        Deal();
        gx::Node* badge = nullptr;
        if (c.when == When::Bid) {
            ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(0, 2, 3, 3)));
            badge = TLSeekNodeByName(scene->SeatPanel(3), "bao_result");
        } else {
            ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(2, 2)));
            ASSERT_TRUE(Feed(S::SetMagic, srv::setMagic(2, 0x31)));
            badge = TLSeekNodeByName(scene->SeatPanel(1), "baojia");
            EXPECT_TRUE(Shown("BaoTaiCount"));
        }
        ASSERT_NE(badge, nullptr);
        ASSERT_TRUE(badge->isVisible());
        switch (c.then) {
        case Then::Leave:
            scene->EventUserLeave(c.leaver);
            break;
        case Then::Ready:
            CGlobalUnits::getInstance()->m_RoomUserMap[2001].cbUserStatus = US_SIT;
            scene->onButtonCmd(mjcore::CMD_READY);
            ASSERT_EQ(frame.sent.back().main, 100) << "the ready message went";
            break;
        case Then::ChangeTable:
            scene->onButtonCmd(mjcore::CMD_CHANGE_TABLE);
            EXPECT_EQ(scene->CurBaoTai(), 0);
            EXPECT_EQ(scene->BaoUser(), 0xFFFF);
            EXPECT_EQ(scene->MagicTile(), 255);
            break;
        }
        EXPECT_EQ(badge->isVisible(), c.badgeStays);
        if (c.then != Then::Leave) {
            EXPECT_FALSE(Shown("BaoTaiCount"));
            EXPECT_FALSE(Shown("GoldCard"));
            EXPECT_FALSE(Shown("GoldCard_2"));
        }
    }
}

TEST_P(DadArBao, TheCounterPanelShowsTheMagicTileAndWithTwoKindsTheNextOne) {
    // (bao result, the indicator tiles shown): mode 0 has two kinds, mode 1 one, mode 2 none.
    struct Case {
        uint8_t result;
        bool first, second;
    };
    const Case cases[] = {{1, true, true}, {2, true, false}, {3, false, false}};
    auto picture = [](uint8_t tile) {
        return "card_mj/mjcard/" + std::to_string(mahjong::tiles::SwitchToCardIndex(tile) + 1) + ".png";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        Build(1);
        srv::Scene s;
        s.banker = 0;
        s.current = 0;
        s.baoUser = 2;
        s.baoResult = c.result;
        s.magic = 0x09;
        s.own = kDeal13;
        s.counts = {14, 13, 13, 13};
        ASSERT_TRUE(Scene(104, srv::statusPlay(F(), s)));
        gx::Node* golds[2] = {Node("GoldCard"), Node("GoldCard_2")};
        ASSERT_TRUE(golds[0] && golds[1]);
        EXPECT_TRUE(Shown("GoldCardPanel"));
        EXPECT_FALSE(Shown("AllCard"));
        EXPECT_EQ(golds[0]->isVisible(), c.first);
        EXPECT_EQ(golds[1]->isVisible(), c.second);
        if (c.second) {
            auto* next = dynamic_cast<gx::ui::ImageView*>(golds[1]);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->getTextureFile(), picture(0x01)) << "the tile after 0x09";
        }
    }
}

} // namespace
} // namespace mj3test
