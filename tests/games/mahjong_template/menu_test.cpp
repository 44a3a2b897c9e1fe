// The operation menu, its choice lists and answers, and the seat clocks with their time-outs.
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tools/world/input.h"

namespace mjtest {
namespace {

// The tests play the server's part: Feed hands the scene a numbered record, taps go to real
// widgets, and frame keeps what the client sent, looked up by message number. A usual run is
// Build, StartHand, a discard (104), an offer (106), a tap and then a look at Answers. The own
// chair is 0.
class MJMenu : public MJTable {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* Button(const char* name) { return TLSeekNodeByName(Find("PanelOperateNotify"), name); }
    // A missing node counts as not shown, so an EXPECT_FALSE on this passes for a wrong name as
    // well. Check the pointer too where the node has to exist.
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    gx::ui::ListView* List(const char* select) {
        // The chi panel and the gang panel both name their list OperateSelectList_1, so the search
        // has to start from the panel passed in. The result is null when the node is not a list
        // view.
        return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(Find(select), "OperateSelectList_1"));
    }
    // A failed ASSERT leaves only this helper, not the test that called it. Wrap the call in
    // ASSERT_NO_FATAL_FAILURE where the rest makes no sense without the tap.
    void Tap(const char* name) { ASSERT_TRUE(gxtest::tapNode(Button(name))) << name; }
    // Collects the bytes of the messages numbered 2 in the order they were sent. The tests that
    // loop over cases rely on Build starting with none.
    std::vector<Bytes> Answers() {
        std::vector<Bytes> out;
        for (const auto& m : frame.of(2))
            out.push_back(m.data);
        return out;
    }
    // Counts from the last clearJournal, so a test clears the journal before the stretch it wants
    // to measure.
    int Ticks() {
        int n = 0;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == "majiang/sound/times.mp3") ++n;
        return n;
    }
    // The own hand; the other chairs hold 13.
    const Bytes kHand = {0x13, 0x14, 0x16, 0x17, 0x21, 0x21, 0x21, 0x21, 0x25, 0x25, 0x31, 0x32, 0x33};
};

TEST_F(MJMenu, AnOfferShowsItsButtonsInOrderEndingAtThePanelsRightEdge) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    // Must be read before the offer arrives, because showing the offer moves the panel.
    const float savedX = Find("PanelOperateNotify")->getPosition().x;
    // 0x8F is 0x80 (hu) + 0x08 (peng) + 0x07 (three chi forms). The gang bit 0x10 is not set, so
    // that button has to stay hidden. The hand holds 0x13, 0x14, 0x16 and 0x17, which fit round
    // 0x15 in all three ways.
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x8F, 0x15, 6)));
    EXPECT_TRUE(Shown(Find("PanelOperateNotify")));
    EXPECT_EQ(Find("PanelOperateNotify")->getTag(), 0x15);
    EXPECT_FALSE(Shown(Button("BtnGang")));
    // Starting at -1 lets a first button at x = 0 pass the "further right" check.
    float x = -1, total = 0;
    for (const char* name : {"BtnChi", "BtnPeng", "BtnHu", "BtnNull"}) {
        gx::Node* b = Button(name);
        ASSERT_TRUE(Shown(b)) << name;
        EXPECT_GT(b->getPosition().x, x) << name;
        x = b->getPosition().x;
        total += b->getContentSize().width;
    }
    // The chi button carries just the chi bits of the mask: 0x8F & 0x07 = 0x07.
    EXPECT_EQ(Button("BtnChi")->getTag(), 0x07);
    gx::Node* panel = Find("PanelOperateNotify");
    // The panel moves right by the width its buttons leave unused. With a panel 800 wide and
    // buttons adding up to 600, it would stand 200 to the right of its saved place.
    EXPECT_FLOAT_EQ(panel->getPosition().x, savedX + panel->getContentSize().width - total);
    EXPECT_EQ(scene->ClockChair(), 0);
    EXPECT_EQ(scene->ClockSeconds(), 8);
    EXPECT_NE(scene->ClockView(), nullptr);
}

// A table that closes with a clock running takes it off the seat: the layout may be kept for the next
// table and would hold it until then.
TEST_F(MJMenu, AClosingTableTakesItsRunningClockOffTheSeat) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x8F, 0x15, 6)));
    // The references keep the clock and its seat alive after the scene has gone, so both can still
    // be looked at.
    gx::RefPtr<gx::Node> ring(scene->ClockView());
    ASSERT_NE(ring.get(), nullptr);
    gx::RefPtr<gx::Node> seat(ring->getParent());
    ASSERT_NE(seat.get(), nullptr);
    scene->removeFromParent();
    scene = nullptr;
    EXPECT_EQ(ring->getParent(), nullptr);
    // The link is checked from both ends: the clock has no parent, and the seat's child list no
    // longer holds it.
    for (gx::Node* child : seat->getChildren())
        EXPECT_NE(child, ring.get());
}

// Each answer is three bytes: the operation, the tile and the weave slot. Hu and pass name no tile
// and send 0 and 0xFF instead. Each mask has a single bit, so chi and gang have nothing to choose
// between and answer at the first tap.
TEST_F(MJMenu, ChiPengAndHuAnswerWithTheirRecords) {
    struct Case {
        const char* name;
        uint8_t mask;
        const char* button;
        Bytes answer;
    };
    const Case cases[] = {
        {"peng", 0x08, "BtnPeng", {0x08, 0x15, 0}},
        {"one chi", 0x02, "BtnChi", {0x02, 0x15, 0}},
        {"hu", 0x80, "BtnHu", {0x80, 0, 0xFF}},
        {"gang on a discard", 0x10, "BtnGang", {0x10, 0x15, 0}},
        {"pass on a discard", 0x08, "BtnNull", {0x00, 0, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
        ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
        // The hand holds no 0x15, yet peng and gang are answered: the menu goes by the offered
        // mask, not by the tiles held.
        ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, c.mask, 0x15, 0)));
        Tap(c.button);
        // Comparing the whole list also catches an answer that is sent twice.
        EXPECT_EQ(Answers(), std::vector<Bytes>{c.answer});
        EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
        EXPECT_EQ(scene->ClockView(), nullptr);
    }
}

TEST_F(MJMenu, TheHuGlowGivesWayToTheTouchedHuButton) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x08 | 0x80, 0x15, 2)));
    gx::Node* glow = Button("BtnHu_action");
    ASSERT_NE(glow, nullptr);
    // Touches are given in world coordinates, so the button's middle is converted from its own
    // space.
    auto centre = [this](const char* name) {
        gx::Node* n = Button(name);
        const gx::Size size = n->getContentSize();
        return n->convertToWorldSpace({size.width / 2, size.height / 2});
    };
    // (the button touched, the glow while the finger is on it)
    const std::pair<const char*, bool> touches[] = {{"BtnHu", false}, {"BtnPeng", true}, {"BtnHu", false}, {"BtnNull", true}};
    for (const auto& [button, shown] : touches) {
        SCOPED_TRACE(button);
        const gx::Vec2 at = centre(button);
        gxtest::touchDown(at);
        EXPECT_EQ(glow->isVisible(), shown);
        // Cancelling ends the touch without a press. The menu stays open for the next button and
        // nothing is sent.
        gxtest::touchCancel(at);
    }
    EXPECT_TRUE(frame.of(2).empty()) << "no touch ended on a button";
}

TEST_F(MJMenu, SeveralChiFormsAreListedRightChiFirst) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    // 0x05 is 0x01 + 0x04, two chi forms, so the tap opens a list instead of answering.
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x05, 0x15, 0)));
    Tap("BtnChi");
    EXPECT_TRUE(frame.of(2).empty());
    gx::ui::ListView* list = List("OperateSelect");
    ASSERT_EQ(list->getItems().size(), 2u);
    auto picture = [](gx::Node* row, const char* name) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(row, name));
        return i ? i->getTextureFile() : "<none>";
    };
    // Picture files are numbered from 1 while tile indices start at 0: tile 0x01 has index 0 and
    // uses 1.png.
    auto tile = [](uint8_t card) {
        return "card_mj/mjcard/" + std::to_string(mahjong::tiles::SwitchToCardIndex(card) + 1) + ".png";
    };
    // The first row is 0x13 0x14 0x15, with the claimed tile at its right end. The second is 0x15
    // 0x16 0x17 and starts with it.
    EXPECT_EQ(picture(list->getItem(0), "Card0"), tile(0x13));
    EXPECT_EQ(picture(list->getItem(0), "Card2"), tile(0x15));
    EXPECT_EQ(picture(list->getItem(1), "Card0"), tile(0x15));
    EXPECT_TRUE(Shown(Find("BtnCancelOperate")));
    // Cancelling keeps the buttons and the clock.
    ASSERT_TRUE(gxtest::tapNode(Find("BtnCancelOperate")));
    EXPECT_FALSE(Shown(Find("OperateSelect")));
    EXPECT_TRUE(Shown(Find("PanelOperateNotify")));
    EXPECT_NE(scene->ClockView(), nullptr);
    Tap("BtnChi");
    // The list is looked up again after the second press instead of using rows fetched before the
    // cancel. The second row answers with its own bit, 0x01, not with the offered 0x05.
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(List("OperateSelect")->getItem(1), "ButtonEat")));
    EXPECT_EQ(Answers(), (std::vector<Bytes>{Bytes{0x01, 0x15, 0}}));
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
}

TEST_F(MJMenu, OwnGangsAreListedConcealedFirstAndOneIsSentAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // A peng of 0x15 first, so that the drawn 0x15 makes an added gang beside the concealed 0x21.
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    ASSERT_TRUE(Feed(101, srv::gameStart(10, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
    ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
    ASSERT_TRUE(Feed(103, srv::startOut(1, {13, 14, 13, 13}, kHand, {})));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x25, 0)));
    // The peng takes the two 0x25 out of the hand and fills weave slot 0. That leaves 11 tiles, 10
    // after the discard and 11 again with the drawn 0x25, the count given in the draw record.
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x08, 0x25, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x32, 0)));
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x25, 11, false)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x10, 0x25, 0)));
    Tap("BtnGang");
    gx::ui::ListView* list = List("OperateSelectGang");
    ASSERT_EQ(list->getItems().size(), 2u);
    // The concealed gang would open a new weave, so it gets the next free slot, 1. The added gang
    // stays in slot 0, where its peng already lies.
    EXPECT_EQ(scene->OperateChoices()[0].operateCard, 0x21);
    EXPECT_EQ(scene->OperateChoices()[0].weaveIndex, 1);
    EXPECT_EQ(scene->OperateChoices()[1].operateCard, 0x25);
    EXPECT_EQ(scene->OperateChoices()[1].weaveIndex, 0);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(list->getItem(1), "ButtonEat")));
    EXPECT_EQ(Answers(), (std::vector<Bytes>{Bytes{0x10, 0x25, 0}}));

    // With only the concealed gang left, pressing gang sends it straight away.
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 0, 0x10, 0x25, 0)));
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x37, 11, false)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x10, 0x21, 0)));
    Tap("BtnGang");
    // Earlier answers are still recorded, so only the last one is compared.
    EXPECT_EQ(Answers().back(), (Bytes{0x10, 0x21, 1}));
}

TEST_F(MJMenu, PassOnTheOwnTurnSendsOnlyWhenTheServerAsked) {
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
        // The last argument says whether the server waits for an answer. Passing closes the menu
        // either way, but a message goes out only when it is true.
        ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x21, 14, asked)));
        ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x10, 0x21, 0)));
        Tap("BtnNull");
        EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
        EXPECT_EQ(frame.of(2).size(), asked ? 1u : 0u);
    }
}

TEST_F(MJMenu, ALookerOrAPlayerInTrusteeGetsNoMenuAndSendsNoAnswer) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    frame.lookon = true;
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)));
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
    EXPECT_EQ(scene->ClockView(), nullptr);
    EXPECT_EQ(scene->ClockChair(), mjt::kNoChair);

    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)));
    // The trustee record arrives after the offer, so this covers a tap on a menu that was opened
    // before.
    ASSERT_TRUE(Feed(114, srv::trustee(0, true)));
    Tap("BtnPeng");
    EXPECT_TRUE(frame.of(2).empty());
}

TEST_F(MJMenu, ClocksTickTheirLastSecondsAndTheOwnTimeOutIsReported) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand, 8)); // chair 1 has the turn for 8 s
    ASSERT_NE(scene->ClockView(), nullptr);
    EXPECT_EQ(scene->ClockView()->getParent(), scene->SeatPanel(1));
    EXPECT_EQ(scene->ClockView()->getTag(), mjt::CLOCK_TURN);
    gx::Audio::instance().clearJournal();
    // The steps end halfway between whole seconds, so frame rounding cannot push a tick across a
    // check. After 2.5 s there are 5.5 s left and no tick yet.
    stage.advance(2.5);
    EXPECT_EQ(Ticks(), 0);
    stage.advance(1.0);
    EXPECT_EQ(Ticks(), 1); // 5 s left
    // Now 8.5 s have passed. Ticks came at 5, 4, 3, 2 and 1 seconds left, and none at 0.
    stage.advance(5.0);
    EXPECT_EQ(Ticks(), 5);
    EXPECT_EQ(scene->ClockView(), nullptr);
    EXPECT_TRUE(frame.of(8).empty()) << "another chair's time-out is the server's";

    // The own turn runs out: time-out 1; an offer on a discard runs out: time-out 2.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x21, 14, false)));
    stage.advance(8.1);
    ASSERT_EQ(frame.of(8).size(), 1u);
    EXPECT_EQ(frame.of(8)[0].data, Bytes{1});
    EXPECT_FALSE(scene->TouchCardEnabled());
    // After the time-out the own discard still comes from the server as a record; here it plays
    // the drawn tile from slot 13.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x21, 13)));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)));
    stage.advance(8.1);
    ASSERT_EQ(frame.of(8).size(), 2u);
    EXPECT_EQ(frame.of(8)[1].data, Bytes{2});
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
}


TEST_F(MJMenu, TheOperationButtonsAreBoundWithTheirCommandsAndThePassKeepsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    struct Case {
        const char* name;
        // The tag a button has from the layout binding, before an offer replaces it with an
        // operation.
        int command;
    } const cases[] = {{"BtnChi", 50008}, {"BtnPeng", 50009}, {"BtnGang", 50010}, {"BtnHu", 50012}, {"BtnNull", 50013}};
    for (const Case& c : cases) {
        ASSERT_NE(Button(c.name), nullptr) << c.name;
        EXPECT_EQ(Button(c.name)->getTag(), c.command) << c.name;
    }
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x88, 0x15, 6)));
    EXPECT_EQ(Button("BtnPeng")->getTag(), 0x08);
    EXPECT_EQ(Button("BtnHu")->getTag(), 0x80);
    // Passing has no bit in the mask, so its button keeps the bound command while the offered ones
    // change.
    EXPECT_EQ(Button("BtnNull")->getTag(), 50013);
    // The buttons answer through the menu's handler.
    ASSERT_NO_FATAL_FAILURE(Tap("BtnHu"));
    EXPECT_EQ(Answers(), (std::vector<Bytes>{{0x80, 0x00, 0xFF}}));
}

} // namespace
} // namespace mjtest
