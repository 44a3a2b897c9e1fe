// RiviViro VOV's snapshots: one record per status, each rebuilding its phase, and the left-back view.
#include <functional>

#include "engine/progress_timer.h"
#include "tests/games/partner_table/table_fixture.h"

namespace partnertest {
namespace {

const Bytes kHand = {0x42, 0x41, 0x12, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                     0x13, 0x14, 0x15, 0x16, 0x17, 0x33, 0x34, 0x35, 0x36, 0x3A};
const Bytes kBottom = {0x0B, 0x0C, 0x1B, 0x1C, 0x2B, 0x2C, 0x3B, 0x3C};

class VovRestore : public PartnerTable {
protected:
    RiviViro_VOVScene* Vov() const { return dynamic_cast<RiviViro_VOVScene*>(scene); }
    void SetUp() override { Build(kVOV, 1); }
    bool Restore(uint8_t status, const Bytes& record) {
        Bytes copy = record;
        return scene->OnSocketSubGameScene(status, false, copy.empty() ? nullptr : copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }
    static srv::VovSnap Snap(uint8_t seat) {
        srv::VovSnap s;
        s.seat = seat;
        s.hand = kHand;
        s.bottom = kBottom;
        s.qiaoCount = 2;
        s.limit = 3;
        return s;
    }
    std::string Picture(gx::Node* n) {
        auto* image = dynamic_cast<gx::ui::ImageView*>(n);
        return image ? image->getTextureFile() : "<none>";
    }
    int ClockKind() { return scene->GetClockNode() ? scene->GetClockNode()->getTag() : 0; }
};

TEST_F(VovRestore, EachStatusRebuildsItsPhaseWithItsClock) {
    struct Case {
        uint8_t status;
        uint8_t seat; // the own chair is 1
        int clock;
        const char* panel;
        uint8_t handCount;
    };
    const Case cases[] = {
        {1, 1, PartnerTableScene::CLOCK_OUT_CARD, "Panel_ChooseColor", 20},
        {2, 1, PartnerTableScene::CLOCK_BOTTOM, "Panel_QiaoPai", 20},
        {5, 1, PartnerTableScene::CLOCK_BOTTOM, "Panel_QiaoPai", 20},
        {3, 1, PartnerTableScene::CLOCK_KOU_DI, "Panel_ChooseColor", 20},
        {4, 1, RiviViro_VOVScene::CLOCK_VOV_BURY, "Panel_KouDiCard", 28},
        {6, 1, RiviViro_VOVScene::CLOCK_VOV_BURY_QIAO, "Panel_KouDiCard", 28},
        {7, 1, RiviViro_VOVScene::CLOCK_VOV_DOG, "Panel_FindUser", 20},
        {4, 3, RiviViro_VOVScene::CLOCK_VOV_BURY, "Image_Msg1", 20},
    };
    for (const Case& c : cases) {
        Build(kVOV, 1);
        srv::VovSnap s = Snap(c.seat);
        s.clockSeat = c.seat;
        ASSERT_TRUE(Restore(c.status, srv::vovScene(c.status, s))) << int(c.status);
        EXPECT_EQ(scene->GetGameStatus(), c.status);
        EXPECT_EQ(ClockKind(), c.clock) << int(c.status);
        EXPECT_EQ(scene->GetClockSeconds(), 20) << int(c.status);
        EXPECT_TRUE(Shown(c.panel)) << int(c.status) << " " << c.panel;
        EXPECT_EQ(scene->HandRow().GetCardCount(), c.handCount) << int(c.status);
        EXPECT_EQ(Vov()->GetMasterCode(), 3) << int(c.status);
        EXPECT_EQ(TextOf(Find("Text_ShuaiPai")), "0/3") << int(c.status);
        EXPECT_TRUE(Shown("Panel_CardInfo")) << int(c.status);
        EXPECT_FALSE(Shown("Ready_button")) << int(c.status);
        scene->removeFromParent();
    }
}

// A snapshot of any status over trick play (the own turn, a banker playing alone) leaves none of it: the
// turn's button, the alone mark, the rows and the hand of before go, as on a table that never played.
TEST_F(VovRestore, AStatusOverTrickPlayLeavesNothingOfIt) {
    srv::VovPlay play;
    play.banker = 1;
    play.current = 1;
    play.alone = 1;
    play.hands[1] = {0x05, 0x15, 0x35};
    play.table[2] = {0x07};
    for (uint8_t status : {uint8_t{1}, uint8_t{3}, uint8_t{4}, uint8_t{7}}) {
        SCOPED_TRACE(int(status));
        srv::VovSnap snap = Snap(3);
        snap.clockSeat = 3;
        const Bytes record = srv::vovScene(status, snap);
        Build(kVOV, 1);
        ASSERT_TRUE(Restore(status, record));
        const bool freshOut = Shown("OutCard_button"), freshAlone = Shown("Image_Du_Da");
        const int freshRow = scene->PlayedRow(scene->ViewOf(2)).GetCardCount();
        const int freshHand = scene->HandRow().GetCardCount();
        scene->removeFromParent();

        Build(kVOV, 1);
        ASSERT_TRUE(Restore(8, srv::vovPlay(play)));
        ASSERT_TRUE(Shown("OutCard_button"));
        ASSERT_TRUE(Shown("Image_Du_Da"));
        ASSERT_TRUE(Restore(status, record));
        EXPECT_EQ(Shown("OutCard_button"), freshOut);
        EXPECT_EQ(Shown("Image_Du_Da"), freshAlone);
        EXPECT_EQ(scene->PlayedRow(scene->ViewOf(2)).GetCardCount(), freshRow);
        EXPECT_EQ(scene->HandRow().GetCardCount(), freshHand);
        EXPECT_EQ(scene->GetClockChair(), 3);
        frame.sent.clear();
        stage.advance(25.0);
        EXPECT_TRUE(frame.sent.empty());
        scene->removeFromParent();
    }
}

// A looker coming back to the watched seat's trump call or colour choice, or to the banker's dog call,
// is offered none of the panels the player gets.
TEST_F(VovRestore, ALookerIsOfferedNoneOfTheWatchedSeatsPanels) {
    struct Case {
        uint8_t status;
        const char* panel;
    };
    for (const Case& c : {Case{1, "Panel_ChooseColor"}, Case{3, "Panel_ChooseColor"}, Case{2, "Panel_QiaoPai"},
                          Case{7, "Panel_FindUser"}}) {
        SCOPED_TRACE(int(c.status));
        Build(kVOV, 1);
        frame.lookon = true;
        srv::VovSnap s = Snap(1);
        s.clockSeat = 1;
        ASSERT_TRUE(Restore(c.status, srv::vovScene(c.status, s)));
        EXPECT_FALSE(Shown(c.panel)) << c.panel;
        scene->removeFromParent();
    }
}

TEST_F(VovRestore, RecordsShorterThanTheirLayoutAreRefused) {
    struct Case {
        uint8_t status;
        size_t size;
    };
    const Case cases[] = {{0, 27}, {1, 40}, {2, 52}, {3, 40}, {4, 48}, {5, 52}, {6, 54}, {7, 51}, {8, 703}};
    for (const Case& c : cases) {
        const int32_t totals[5] = {};
        const Bytes full = c.status == 0   ? srv::vovFree(1, 20, totals)
                           : c.status == 8 ? srv::vovPlay(srv::VovPlay{})
                                           : srv::vovScene(c.status, Snap(1));
        ASSERT_EQ(full.size(), c.size) << int(c.status);
        EXPECT_FALSE(Restore(c.status, Cut(full, c.size - 1))) << int(c.status);
        EXPECT_FALSE(Restore(c.status, {})) << int(c.status);
        EXPECT_EQ(scene->HandRow().GetCardCount(), 0) << int(c.status);
        EXPECT_EQ(scene->GetClockNode(), nullptr) << int(c.status);
    }
    EXPECT_TRUE(Restore(9, {1, 2})) << "a status past the game's is only kept";
    EXPECT_EQ(scene->GetGameStatus(), 9);
}

TEST_F(VovRestore, ForeignBytesInARecordChangeNothing) {
    srv::VovSnap s = Snap(1);
    s.hand[4] = 0x4E;
    EXPECT_FALSE(Restore(4, srv::vovScene(4, s)));
    s = Snap(7);
    EXPECT_FALSE(Restore(7, srv::vovScene(7, s))) << "no such chair";
    srv::VovPlay play;
    play.hands[1] = Bytes(29, 0x03);
    EXPECT_FALSE(Restore(8, srv::vovPlay(play)));
    play = srv::VovPlay{};
    play.code = 6;
    EXPECT_FALSE(Restore(8, srv::vovPlay(play)));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
}

TEST_F(VovRestore, TheDealRestoreMarksTheHeldTwosAndJokers) {
    srv::VovSnap s = Snap(1);
    s.firstSeat = 2;
    ASSERT_TRUE(Restore(1, srv::vovScene(1, s)));
    const struct {
        const char* button;
        bool held;
    } buttons[] = {{"Button_FangKuai", false}, {"Button_MeiHua", true}, {"Button_HongTao", false},
                   {"Button_HeiTao", false},   {"Button_Joker1", true}, {"Button_Joker0", true}};
    for (const auto& b : buttons)
        EXPECT_EQ(Shown(TLSeekNodeByName(Find(b.button), "Image_no")), !b.held) << b.button;
    // The whole hand sorted, as after a complete deal: the jokers lead.
    EXPECT_EQ(scene->HandRow().GetCard(0)->GetCardData(), 0x42);
    EXPECT_EQ(scene->HandRow().GetCard(1)->GetCardData(), 0x41);
}

TEST_F(VovRestore, TheKnockTurnKeepsItsStageAndShowsTheKnocksSoFar) {
    for (uint8_t status : {uint8_t{2}, uint8_t{5}}) {
        Build(kVOV, 1);
        srv::VovSnap s = Snap(1);
        s.knockState[0] = 1;
        s.knockState[2] = 0xFF;
        s.qiaoEnable = {0, 1, 0, 0, 0, 0};
        ASSERT_TRUE(Restore(status, srv::vovScene(status, s)));
        EXPECT_EQ(Vov()->GetQiaoStage(), status == 5 ? 1 : 0);
        EXPECT_EQ(TextOf(Find("Text_Qiao_Zhu_Count")), "2");
        // Chair 0 knocked (view 4) with the pair of the trump's two; chair 2 (view 1) passed.
        EXPECT_EQ(scene->PlayedRow(4).GetCardCount(), 2);
        EXPECT_EQ(scene->PlayedRow(4).GetCards()[0], 0x32);
        EXPECT_TRUE(Shown("Sprite_Qiao1"));
        EXPECT_TRUE(Shown("Btn_Qiao0"));
        EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(Find("Btn_Qiao0"))->isEnabled());
        scene->removeFromParent();
    }
    Build(kVOV, 1);
    frame.lookon = true;
    ASSERT_TRUE(Restore(2, srv::vovScene(2, Snap(1))));
    EXPECT_FALSE(Shown("Panel_QiaoPai")) << "a looker never knocks";
}

TEST_F(VovRestore, TheDogCallRestoreOpensTheViewerForTheOwnBanker) {
    srv::VovSnap s = Snap(1);
    s.qiaoChair = 3;
    s.qiaoCode = 2;
    ASSERT_TRUE(Restore(7, srv::vovScene(7, s)));
    EXPECT_EQ(Vov()->GetQiaoChair(), 3);
    EXPECT_EQ(Vov()->GetQiaoCode(), 2);
    EXPECT_TRUE(Shown(scene->GetRoot()->getChildByName("Panel_BaseCard")));
    EXPECT_EQ(scene->ViewBottomRow().GetCardCount(), 8);
    EXPECT_TRUE(Shown("Text_Zhuang_Name"));
    EXPECT_EQ(TextOf(Find("Text_Zhuang_Name")), "player1");
    EXPECT_EQ(scene->GetBankerChair(), 1);
    EXPECT_FALSE(Shown(SeatPart(0, "Button_BaseCard")));
}

// A dog card after a dog-call restore knows the banker: "alone" is the banker's own seat, and a real dog
// leaves the banker's flag on his side.
TEST_F(VovRestore, TheDogCardAfterADogCallRestoreKnowsTheBanker) {
    struct Case {
        const char* what;
        uint8_t card, dogSeat;
    };
    const Case cases[] = {{"alone", 0xFE, 2}, {"dog at chair 4", 0x2E, 4}};
    for (const Case& c : cases) {
        Build(kVOV, 1);
        ASSERT_TRUE(Restore(7, srv::vovScene(7, Snap(2)))) << c.what;
        ASSERT_TRUE(Feed(125, srv::vovSelectDog(c.card, 2, 3, c.dogSeat, 2))) << c.what;
        const bool alone = c.card == 0xFE;
        EXPECT_EQ(Shown("Image_Du_Da"), alone) << c.what;
        EXPECT_EQ(Shown("Image_Find_Ban"), !alone) << c.what;
        if (!alone) {
            EXPECT_EQ(Picture(Find("Image_Find_Ban")), "scard/2_1.png") << c.what;
        }
        for (uint16_t chair = 0; chair < 5; ++chair) {
            const char* flag = chair == 2                    ? "Game/RiviViro_VOV/res/right_zhuang.png"
                               : (!alone && chair == c.dogSeat) ? "Game/RiviViro_VOV/res/right_ban.png"
                                                                : "Game/RiviViro_VOV/res/right_xian.png";
            EXPECT_EQ(Picture(SeatPart(scene->ViewOf(chair), "UserFlag_zhuang")), flag)
                << c.what << " chair " << chair;
        }
        scene->removeFromParent();
    }
}

// The colour-choice snapshot shows the chooser its panel and nothing more: the colour buttons send what
// they send before the server's colour-choice message.
TEST_F(VovRestore, TheColourChoiceRestoreLeavesTheClickAsItWas) {
    ASSERT_TRUE(Restore(3, srv::vovScene(3, Snap(1))));
    EXPECT_TRUE(Shown("Panel_ChooseColor"));
    EXPECT_FALSE(scene->GetChooseColorMode());
    EXPECT_EQ(scene->GetBankerChair(), 255);
}

// A trick-play snapshot without a banker is restored; byte 699 asks for the flags and the trump views to
// be redrawn all the same. Either way the trump marks of before are gone: the table is laid anew first.
TEST_F(VovRestore, TrickPlayWithoutABankerIsRestoredAndRedrawnWhenAsked) {
    for (uint8_t redraw : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(redraw));
        Build(kVOV, 1);
        for (int v = 0; v < 5; ++v) {
            gx::Node* zhu = SeatPart(v, "Image_Zhu");
            ASSERT_NE(zhu, nullptr) << v;
            zhu->setVisible(true);
        }
        srv::VovPlay s;
        s.banker = 255;
        s.redraw = redraw;
        s.current = 1;
        s.hands[1] = {0x05, 0x15, 0x35};
        ASSERT_TRUE(Restore(8, srv::vovPlay(s)));
        EXPECT_EQ(scene->GetGameStatus(), 8);
        EXPECT_EQ(scene->GetBankerChair(), 255);
        EXPECT_EQ(scene->HandRow().GetCardCount(), 3);
        EXPECT_TRUE(Shown("OutCard_button"));
        for (int v = 0; v < 5; ++v)
            EXPECT_FALSE(Shown(SeatPart(v, "Image_Zhu"))) << v;
        scene->removeFromParent();
    }
}

TEST_F(VovRestore, TrickPlayRebuildsTheTableTheHandAndTheSides) {
    srv::VovPlay s;
    s.banker = 0;
    s.dog = 3;
    s.code = 2;
    s.called = 0x2E;
    s.qiaoCount = 255;
    s.first = 0;
    s.current = 1;
    s.seconds = 12;
    s.limit = 2;
    s.fails[1] = 1;
    s.hands[1] = {0x05, 0x15, 0x35, 0x2E};
    for (int c = 0; c < 5; ++c)
        s.table[c] = {static_cast<uint8_t>(0x03 + c)};
    s.lead = {0x03};
    s.opening = {0x03};
    s.scoreCards[2] = {0x05, 0x1A};
    s.lastWinner = 4;
    s.revealed = 1;
    ASSERT_TRUE(Restore(8, srv::vovPlay(s)));
    EXPECT_EQ(scene->GetGameStatus(), 8);
    EXPECT_EQ(scene->GetPartnerChair(), 3);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 4);
    EXPECT_EQ(TextOf(Find("Text_ShuaiPai")), "1/2");
    EXPECT_EQ(ClockKind(), PartnerTableScene::CLOCK_END);
    EXPECT_EQ(scene->GetClockSeconds(), 12);
    EXPECT_TRUE(Shown("OutCard_button"));
    // All five on the table: the winner's row is marked, then the panels hidden.
    for (int v = 0; v < 5; ++v)
        EXPECT_FALSE(Shown(scene->PlayedRow(v).GetPanel()));
    EXPECT_EQ(TextOf(SeatPart(1, "Score_Num")), "15");
    EXPECT_TRUE(Shown("Button_LastCard"));
    EXPECT_EQ(Picture(Find("Image_Find_Ban")), "scard/2_1.png");
    EXPECT_FLOAT_EQ(Find("Image_Find_Ban")->getScale(), 0.18f);
    EXPECT_EQ(TextOf(Find("Text_Qiao_Zhu_Count")), "") << "knock count 255";
    EXPECT_EQ(TextOf(Find("Text_Xian_Score")), "") << "points 0";
    EXPECT_EQ(TextOf(Find("Text_Dog_Name")), "player3");
    // Chair 0 is the banker (view 4), chair 3 the revealed dog (view 2).
    EXPECT_EQ(Picture(SeatPart(4, "UserFlag_zhuang")), "Game/RiviViro_VOV/res/right_zhuang.png");
    EXPECT_EQ(Picture(SeatPart(2, "UserFlag_zhuang")), "Game/RiviViro_VOV/res/right_ban.png");
    EXPECT_EQ(Picture(SeatPart(0, "UserFlag_zhuang")), "Game/RiviViro_VOV/res/right_xian.png");
    EXPECT_EQ(Picture(SeatPart(4, "Image_Zhu")), "Game/RiviViro_VOV/res/hongtao.png");
    EXPECT_EQ(Vov()->GetMasterImage(), 2);
}

TEST_F(VovRestore, ABankerPlayingAloneShowsNoDog) {
    srv::VovPlay s;
    s.banker = 1;
    s.dog = 1;
    s.called = 0xFE;
    s.alone = 1;
    s.xianScore = 35;
    ASSERT_TRUE(Restore(8, srv::vovPlay(s)));
    EXPECT_TRUE(scene->GetPlayAlone());
    EXPECT_TRUE(Shown("Image_Du_Da"));
    EXPECT_FALSE(Shown("Image_Find_Ban"));
    EXPECT_EQ(TextOf(Find("Text_Dog_Name")), "");
    EXPECT_EQ(TextOf(Find("Text_Xian_Score")), "35");
    EXPECT_TRUE(Shown(SeatPart(0, "Button_BaseCard")));
}

} // namespace
} // namespace partnertest
