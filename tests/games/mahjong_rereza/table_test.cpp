// The RereZa table through the recording frame: its layout, the start with two magic tiles and the two
// throws, batch flowers, drawn flowers, weaves of their own tiles, the clocks 200 and 202 and the own
// play clock running out into the trustee, and its diagnostic lines.
#include "tests/games/mahjong_rereza/xj_fixture.h"
#include "tests/games/mahjong_template/deal_probe.h"

#include "tests/support/layout_check.h"

#include <functional>

namespace xjtest {
namespace {

TEST(XjLayout, TheTableLayoutHoldsEveryNameTheTableLooksUp) {
    std::vector<gxtest::NameLookup> names = {
        gxtest::seek("Image_MJ"), gxtest::seek("GoldCardPanel/GoldCard/Card"), gxtest::seek("GoldCardPanel/GoldCard_2/Card"),
        gxtest::seek("PanelOperateNotify/BtnChou"), gxtest::seek("PanelOperateNotify/BtnHu/taishu"),
        gxtest::seek("OperateSelectChou/OperateChou"), gxtest::seek("BtnCancelOperate"), gxtest::seek("fengquanPanel"),
        gxtest::seek("TrusteePanel"), gxtest::seek("BtnReady"), gxtest::seek("ResultPanel/EndPanel0/me2"),
        gxtest::seek("ResultPanel/EndPanel3/TaiCount"), gxtest::seek("ResultPanel/liuju")};
    for (int k = 0; k < 3; ++k)
        names.push_back(gxtest::seek("OperateChou/ChouCard" + std::to_string(k) + "/Card" + std::to_string(k)));
    for (int k = 1; k <= 3; ++k)
        names.push_back(gxtest::seek("OperateSelect/OperateSelectList_" + std::to_string(k) + "/SubOperatePanel/ButtonEat"));
    for (int k = 1; k <= 4; ++k)
        names.push_back(gxtest::seek("OperateSelectGang/OperateSelectList_" + std::to_string(k) + "/EatCard3/Card3"));
    for (int k = 1; k <= 2; ++k)
        names.push_back(gxtest::seek("OperateSelectChou/OperateSelectList_" + std::to_string(k) + "/SubOperatePanel/EatCard0"));
    EXPECT_TRUE(gxtest::layoutHasNames("Game/RereZa_MJ/MaJiangLayer_xj.csb", names));
    // No enter-bao marker at this table.
    EXPECT_EQ(gxtest::missingNames("Game/RereZa_MJ/MaJiangLayer_xj.csb", {gxtest::seek("shengzhang")}).size(), 1u);
}

class XjFlow : public XjTable {};

TEST_F(XjFlow, AStartSetsBothMagicTilesAndThrowsTwiceBeforeTheDiceDone) {
    ASSERT_NO_FATAL_FAILURE(Build(1));
    srv::Start s;
    s.banker = 2;
    s.magic[0] = 0x05;
    s.magic[1] = 0x37;
    s.roundWind = 1;
    EXPECT_FALSE(Feed(100, Cut(srv::gameStart(s), 20)));
    EXPECT_EQ(scene->GameStatus(), 0);
    ASSERT_TRUE(Feed(100, srv::gameStart(s)));
    EXPECT_EQ(scene->GameStatus(), 101);
    EXPECT_EQ(scene->BankerChair(), 2);
    EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x05));
    EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x37));
    EXPECT_EQ(scene->LeftCount(), 144);
    stage.advance(4.9);
    EXPECT_TRUE(Sent(3).empty()) << "the second throw is still running";
    stage.advance(0.3);
    EXPECT_EQ(Sent(3).size(), 1u);
    // The deal sorts the magic tiles first and shows the first magic tile only.
    ASSERT_TRUE(Feed(101, srv::startSend({0x21, 0x37, 0x11, 0x05, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08, 0x09, 0x12, 0x13})));
    EXPECT_EQ(Tiles(scene->OwnHand(), scene->OwnHand() + 3), (Tiles{0x05, 0x37, 0x02}));
    EXPECT_EQ(scene->LeftCount(), 143 - 13 * 4);
    // The deal's pause, then the counter panel's fade-in.
    stage.advance(1.1);
    EXPECT_TRUE(Shown("GoldCard"));
    EXPECT_FALSE(Shown("GoldCard_2"));
}

TEST_F(XjFlow, ABaseScoreWithoutItsShowFlagLeavesTheTextAsItStands) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    auto text = [this] {
        auto* t = dynamic_cast<gx::ui::Text*>(Seek("TextBaseScore"));
        return t ? t->getString() : std::string("<none>");
    };
    srv::Start s;
    s.baseScore = 8;
    ASSERT_TRUE(Feed(100, srv::gameStart(s)));
    ASSERT_TRUE(Shown("TextBaseScore"));
    const std::string shown = text();
    EXPECT_NE(shown.find('8'), std::string::npos) << shown;
    // Neither a start nor any snapshot without the flag hides or rewrites it.
    srv::Start quiet;
    quiet.baseScore = 3;
    quiet.showBaseScore = false;
    srv::Snapshot snap;
    snap.showBaseScore = false;
    struct Case {
        const char* name;
        std::function<bool()> feed;
    } const cases[] = {
        {"a start", [&] { return Feed(100, srv::gameStart(quiet)); }},
        {"a free table", [&] { return Restore(0, srv::statusFree(3, false, false)); }},
        {"the dice", [&] { return Restore(101, srv::statusDice(snap)); }},
        {"the deal", [&] { return Restore(102, srv::statusDeal(snap)); }},
        {"the flowers", [&] { return Restore(103, srv::statusFlower(snap)); }},
        {"play", [&] { return Restore(104, srv::statusPlay(snap)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.feed());
        EXPECT_TRUE(Shown("TextBaseScore"));
        EXPECT_EQ(text(), shown);
    }
}

TEST_F(XjFlow, TheRoundWindComesWithTheDealsFadeInDoubledAtShortTables) {
    struct Case {
        uint16_t chairs;
        bool showRoundWind;
        const char* picture;
    } const cases[] = {{4, true, "majiang/fengquan1.png"}, {2, true, "majiang/fengquan2.png"}, {4, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chairs) + (c.showRoundWind ? " shown" : " hidden"));
        ASSERT_NO_FATAL_FAILURE(Build(0, c.chairs));
        srv::Start s;
        s.banker = 1;
        s.magic[0] = 0x05;
        s.roundWind = 1;
        s.roundWindCounter = 2;
        s.showRoundWind = c.showRoundWind;
        ASSERT_TRUE(Feed(100, srv::gameStart(s)));
        EXPECT_FALSE(Shown("fengquanPanel")) << "not with the dice";
        ASSERT_TRUE(Feed(101, srv::startSend({0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24})));
        stage.advance(0.9);
        EXPECT_FALSE(Shown("fengquanPanel")) << "the counter panel is still fading in";
        stage.advance(0.2);
        EXPECT_EQ(Shown("fengquanPanel"), c.showRoundWind);
        if (c.showRoundWind) {
            auto* wind = dynamic_cast<gx::ui::ImageView*>(Seek("fengquan"));
            ASSERT_NE(wind, nullptr);
            EXPECT_EQ(wind->getTextureFile(), c.picture);
            auto* counter = dynamic_cast<gx::ui::TextAtlas*>(Seek("fengquan_counter"));
            ASSERT_NE(counter, nullptr);
            EXPECT_EQ(counter->getString(), "2/" + std::to_string(c.chairs));
        }
    }
}

TEST_F(XjFlow, ViewsThatNeverHoldAFlowerShowTheFailPicture) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    srv::Snapshot p;
    p.banker = 2;
    p.magic[0] = 0x05;
    p.current = 1;
    p.leftCount = 60;
    p.handCount = {13, 11, 13, 13};
    p.ownHand = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24};
    p.outChair = 3;
    p.outTile = 0x43;
    p.discards = {Tiles{0x44}, Tiles{}, Tiles{}, Tiles{}};
    p.weaves[1] = {{0x08, 0x27, 1, 3, {0x27, 0x27, 0x45, 0}}};
    ASSERT_TRUE(Restore(104, srv::statusPlay(p)));
    struct Case {
        const char* name;
        gx::Node* slot;
        const char* picture;
    } const cases[] = {
        {"the current out tile", Seek("UserOperate3"), "card_mj/mjcard/fail.png"},
        {"a weave tile", scene->WeaveSlot(1, 0, 2), "card_mj/mjcard/fail.png"},
        {"a weave tile beside it", scene->WeaveSlot(1, 0, 0), "card_mj/mjcard/25.png"},
        {"a discard keeps its face", scene->DiscardSlot(0, 0), "card_mj/mjcard/38.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacePicture(c.slot), c.picture);
    }
    // The tile being played.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x46, 3)));
    EXPECT_EQ(FacePicture(Seek("UserOperate1")), "card_mj/mjcard/fail.png");
}

TEST_F(XjFlow, BatchFlowersReplaceTheOwnFlowersAndLayThemOutAtEverySeat) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x41, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x45, 0x19, 0x21, 0x22, 0x23}));
    const uint8_t left = scene->LeftCount();
    // The own two flowers go; the two new tiles come at the end.
    ASSERT_TRUE(Feed(102, srv::replaceCard(0, {0x31, 0x32}, {0x41, 0x45})));
    EXPECT_EQ(scene->GameStatus(), 103);
    EXPECT_EQ(scene->FlowerChair(), 0);
    EXPECT_EQ(scene->CurrentChair(), mjt::kNoChair);
    EXPECT_EQ(OwnHand(), (Tiles{0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x19, 0x21, 0x22, 0x23, 0x31, 0x32}));
    EXPECT_EQ(Tiles(scene->Flowers(0), scene->Flowers(0) + scene->FlowerCount(0)), (Tiles{0x41, 0x45}));
    EXPECT_EQ(scene->LeftCount(), left - 2);
    // Another chair's flowers; its hidden new tiles.
    ASSERT_TRUE(Feed(102, srv::replaceCard(2, {0, 0, 0}, {0x42, 0x43, 0x44})));
    EXPECT_EQ(scene->FlowerCount(2), 3);
    EXPECT_EQ(scene->HandCount(2), 13);

    struct Case {
        const char* name;
        Bytes record;
    };
    const Case refused[] = {
        {"a flower the own hand does not hold", srv::replaceCard(0, {0x33}, {0x48})},
        {"no shown tile for an own flower", srv::replaceCard(0, {0}, {0x11})},
        {"more flowers than the row holds", srv::replaceCard(2, {0, 0, 0, 0, 0, 0}, {0x41, 0x42, 0x43, 0x44, 0x45, 0x46})},
        {"one byte short", Cut(srv::replaceCard(1, {0x33}, {0x46}), 18)},
        {"a chair off the table", srv::replaceCard(4, {0x33}, {0x46})},
    };
    const Tiles before = OwnHand();
    for (const Case& c : refused) {
        EXPECT_FALSE(Feed(102, c.record)) << c.name;
        EXPECT_EQ(OwnHand(), before) << c.name;
        EXPECT_EQ(scene->FlowerCount(2), 3) << c.name;
    }
    // A count of 0 changes the status and the chairs only.
    ASSERT_TRUE(Feed(102, srv::replaceCard(3, {}, {})));
    EXPECT_EQ(scene->FlowerChair(), 3);
    EXPECT_EQ(scene->FlowerCount(3), 0);
    EXPECT_EQ(OwnHand(), before);
}

TEST_F(XjFlow, ADrawnFlowerChangesNoCountStartsNoClockAndLeavesTouch) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x25}));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x25, 13)));
    stage.advance(1.0);
    ASSERT_TRUE(Feed(105, srv::sendCard(1, 0x27, 0, 0)));
    EXPECT_EQ(scene->HandCount(1), 14);
    EXPECT_EQ(scene->ClockChair(), 1);
    stage.advance(2.0);
    const int seconds = scene->ClockSeconds();
    const bool touch = scene->TouchCardEnabled();
    ASSERT_TRUE(Feed(105, srv::sendCard(1, 0x46, 0, 0)));
    EXPECT_EQ(scene->HandCount(1), 14);
    EXPECT_EQ(scene->FlowerCount(1), 1);
    EXPECT_EQ(scene->ClockSeconds(), seconds) << "the clock is not started again";
    EXPECT_EQ(scene->TouchCardEnabled(), touch);
    // The own draw bobs, offers its mask and starts the own clock 202.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x27, 13)));
    ASSERT_TRUE(Feed(105, srv::sendCard(0, 0x29, 0x80, 3)));
    EXPECT_EQ(scene->HandCount(0), 14);
    EXPECT_EQ(scene->LastDrawnCard(), 0x29);
    EXPECT_TRUE(Shown("PanelOperateNotify"));
    EXPECT_TRUE(Shown("BtnHu"));
    EXPECT_EQ(dynamic_cast<gx::ui::Text*>(Seek("taishu"))->getString(), "3台");
    EXPECT_EQ(scene->ClockId(), 202);
    EXPECT_TRUE(scene->TouchCardEnabled());
    // A full hand takes no further tile.
    EXPECT_FALSE(Feed(105, srv::sendCard(0, 0x28, 0, 0)));
    EXPECT_EQ(scene->HandCount(0), 14);
}

TEST_F(XjFlow, WeavesKeepTheirOwnTilesAndTakeThemFromTheHand) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x05, 0x13, 0x13, 0x21, 0x22, 0x15, 0x16, 0x17, 0x31, 0x31, 0x31, 0x33, 0x34}, 0x05, 0x37));
    // A peng of 0x15 with a magic 0x05 standing in, then a discard; another chair's exposed gang.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x13, 13)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x08, 0, {0x13, 0x13, 0x05, 0})));
    EXPECT_EQ(scene->WeaveCount(0), 1);
    EXPECT_EQ(WeaveTiles(0, 0), (Tiles{0x13, 0x13, 0x05}));
    EXPECT_EQ(scene->HandCount(0), 11);
    EXPECT_EQ(OwnHand(), (Tiles{0x13, 0x15, 0x16, 0x17, 0x21, 0x22, 0x31, 0x31, 0x31, 0x33, 0x34}));
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_EQ(scene->ClockId(), 202);
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x34, 10)));
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 0, 0x10, 0, {0x34, 0x37, 0x37, 0x05})));
    EXPECT_EQ(scene->HandCount(2), 10);
    EXPECT_EQ(scene->CurrentChair(), mjt::kNoChair);
    // The own added gang on the peng: one tile (the record's last) leaves the hand; the provider stays.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, 0x13, 0x10, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 0, 0x10, 0, {0x13, 0x13, 0x05, 0x13})));
    EXPECT_EQ(scene->WeaveCount(0), 1);
    EXPECT_EQ(scene->Weaves(0)[0].weaveKind, 0x10);
    EXPECT_EQ(scene->Weaves(0)[0].provideUser, 1);
    EXPECT_EQ(scene->HandCount(0), 10);
    // Records that have no place among the weaves are refused and change nothing.
    struct Case {
        const char* name;
        Bytes record;
    };
    const Case refused[] = {
        {"a weave index past the next free one", srv::operateResult(0, 1, 0x08, 2, {0x31, 0x31, 0x31, 0})},
        {"a gang upgrading what is no peng", srv::operateResult(2, 2, 0x10, 0, {0x34, 0x34, 0x34, 0x34})},
        {"a peng over an existing weave", srv::operateResult(0, 1, 0x08, 0, {0x31, 0x31, 0x31, 0})},
        {"a weave tile missing", srv::operateResult(0, 1, 0x08, 1, {0x31, 0x31, 0, 0})},
        {"one byte short", Cut(srv::operateResult(0, 1, 0x08, 1, {0x31, 0x31, 0x31, 0}), 9)},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(Feed(107, c.record)) << c.name;
        EXPECT_EQ(scene->WeaveCount(0), 1) << c.name;
        EXPECT_EQ(scene->HandCount(0), 10) << c.name;
    }
    // A win robbing the added gang turns it back into a peng.
    ASSERT_TRUE(Feed(108, srv::huResult(3, 0, 0x13, 0x08)));
    EXPECT_EQ(scene->Weaves(0)[0].weaveKind, 0x08);
    EXPECT_EQ(WeaveTiles(0, 0), (Tiles{0x13, 0x13, 0x05}));
}

// A result naming nobody (code 0) may come without a provider; it still ends the offer. A robbed gang
// is the provider's gang of the tile, also where an earlier chi took that tile.
TEST_F(XjFlow, AResultWithoutAWeaveEndsTheOfferAndARobbedGangIsFoundPastAChiOfItsTile) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x05, 0x13, 0x13, 0x21, 0x22, 0x15, 0x16, 0x17, 0x31, 0x31, 0x31, 0x33, 0x34}, 0x05, 0x37));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x13, 13)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(1, 0x08, 0x13, 0)));
    ASSERT_TRUE(Shown("PanelOperateNotify"));
    ASSERT_EQ(scene->ClockId(), 202);
    EXPECT_TRUE(Feed(107, srv::operateResult(1, mjt::kNoChair, 0, 0xFF, {0, 0, 0, 0})));
    EXPECT_FALSE(Shown("PanelOperateNotify"));
    EXPECT_EQ(scene->ClockId(), 0);
    EXPECT_EQ(scene->WeaveCount(1), 0);
    EXPECT_EQ(scene->HandCount(0), 13);

    // Chair 2: a chi on a discarded 0x25, then a peng of 0x25 (a magic tile standing in), raised to a gang.
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 1, 0x01, 0, {0x25, 0x26, 0x27, 0})));
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 3, 0x08, 1, {0x25, 0x25, 0x05, 0})));
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 2, 0x10, 1, {0x25, 0x25, 0x05, 0x25})));
    ASSERT_EQ(scene->Weaves(2)[1].weaveKind, 0x10);
    ASSERT_TRUE(Feed(108, srv::huResult(0, 2, 0x25, 0x08)));
    EXPECT_EQ(scene->Weaves(2)[0].weaveKind, 0x01);
    EXPECT_EQ(scene->Weaves(2)[1].weaveKind, 0x08);
    EXPECT_EQ(WeaveTiles(2, 1), (Tiles{0x25, 0x25, 0x05}));
}

TEST_F(XjFlow, TheOwnPlayClockRunningOutAsksForTheTrusteeAndTheReadyClockLeaves) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x25}, 0xFF, 0xFF, 0x10));
    EXPECT_EQ(scene->ClockId(), 202);
    EXPECT_EQ(scene->ClockSeconds(), 15);
    stage.advance(15.5);
    ASSERT_EQ(Sent(6).size(), 1u);
    EXPECT_EQ(Sent(6)[0].data, (Bytes{1}));
    EXPECT_TRUE(Sent(8).empty()) << "no time-out message at this table";
    EXPECT_TRUE(scene->OwnTrustee());
    EXPECT_FALSE(Shown("PanelOperateNotify"));
    EXPECT_FALSE(scene->TouchCardEnabled());
    // While the trustee is on, offers are not shown; the cancel button sends it off.
    ASSERT_TRUE(Feed(114, srv::trustee(0, true)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(1, 0x08, 0x11, 0)));
    EXPECT_FALSE(Shown("PanelOperateNotify"));
    scene->onButtonCmd(50015);
    EXPECT_EQ(Sent(6).back().data, (Bytes{0}));
    EXPECT_FALSE(scene->OwnTrustee());

    // The free table's ready clock is 200 and leaves the table at its end.
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_SIT));
    ASSERT_TRUE(Feed(120, srv::gameConfig(5, 3, 15, 10, 0)));
    ASSERT_TRUE(Restore(0, srv::statusFree(5, true, false)));
    EXPECT_EQ(scene->ClockId(), 200);
    EXPECT_TRUE(Shown("BtnReady"));
    stage.advance(3.5);
    ASSERT_EQ(frame.exits.size(), 1u);
    EXPECT_FALSE(Shown("BtnReady"));
}

TEST_F(XjFlow, DiagnosticLinesGoToTheLog) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24}));
    // A concealed gang out of turn leaves another chair a count that cannot stand.
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 2, 0x10, 0, {0x29, 0x29, 0x29, 0x29})));
    const std::string log = Log();
    EXPECT_NE(log.find("[XIMJ][ERROR]***********************SetOtherHandCardUI: [xj2]wChairID=2 cbCardCount=9"),
              std::string::npos)
        << log;
}

TEST_F(XjFlow, AWeaveMagicTileTheClearedHighlightLeavesUntintedIsLogged) {
    // Chair 1 chis on 0x04 with the magic 0x05 in its record. Taken from the chair before it, the weave
    // is drawn turned (0x05, 0x06, 0x04): the record's magic place shows 0x06, untinted. Taken from
    // the chair after it, the weave stands as recorded.
    struct Case {
        uint16_t provider;
        bool logged;
    } const cases[] = {{0, true}, {2, false}};
    const std::string line =
        "[XIMJ][ERROR][Magic]*********************** UpdateSameCardUI: [xj1] m_stWeaveItem[1][0].cbCardData[1]=0x05 "
        "iTagIndex=[6] *******************";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provider);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(3, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24}, 0x05));
        ASSERT_TRUE(Feed(107, srv::operateResult(1, c.provider, 0x01, 0, {0x04, 0x05, 0x06, 0})));
        const size_t before = Log().size();
        scene->UpdateSameCardUI(0);
        EXPECT_EQ(Log().find(line, before) != std::string::npos, c.logged) << Log().substr(before);
    }
}

TEST_F(XjFlow, TheOwnBankerTakesItsLastTwoTilesInTheLastDealRound) {
    struct Case {
        uint16_t banker;
        bool tile2;
        float shift;
        int ticksAfter;
    } const cases[] = {{0, true, 0.5f, 1}, {1, false, 0.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banker);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(120, srv::gameConfig(5, 12, 15, 10, 0)));
        srv::Start s;
        s.banker = c.banker;
        ASSERT_TRUE(Feed(100, srv::gameStart(s)));
        stage.advance(5.5);
        ASSERT_TRUE(Feed(101, srv::startSend(Tiles(c.banker == 0 ? 14 : 13, 0x21))));
        const mjtest::LastDealRound r = mjtest::WatchLastDealRound(stage, scene->GetLayout());
        mjtest::ExpectLastDealRound(r, c.tile2, c.shift, c.ticksAfter);
    }
}

} // namespace
} // namespace xjtest
