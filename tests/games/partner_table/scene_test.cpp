// The table as the factory builds it: layout, the between-rounds state, resources by region, message
// routing, the record checks of the trustee, leave and stand-up messages, and clearing the game.
#include <functional>

#include "tests/games/partner_table/table_fixture.h"
#include "tests/support/layout_check.h"

namespace partnertest {
namespace {

// Runs once for each entry of kAllGames. The fixture builds through the factory, so a dynamic_cast
// that yields null means the kind was mapped to the wrong scene class. Everything after the cast
// holds for a table that no message has reached yet.
TEST_P(EachGame, FactoryBuildsTheGameClassWithItsLayoutHiddenBetweenRounds) {
    const Game game = GetParam();
    Build(game);
    EXPECT_EQ(scene->Settings().kind, game.kind);
    EXPECT_EQ(scene->Settings().seats, game.chairs);
    switch (game.kind) {
    case 15:
        EXPECT_NE(dynamic_cast<RiviViro_VOVScene*>(scene), nullptr);
        break;
    case 16:
        EXPECT_NE(dynamic_cast<RirOdaz_DuZarScene*>(scene), nullptr);
        break;
    case 17:
        EXPECT_NE(dynamic_cast<RereZa_DodeDaScene*>(scene), nullptr);
        break;
    // Kinds 15, 16 and 17 have their own case, so whatever else kAllGames holds has to come out as
    // RerUdo_FortyScene. A new kind needs its own case above, or it is measured against that
    // class.
    default:
        EXPECT_NE(dynamic_cast<RerUdo_FortyScene*>(scene), nullptr);
        break;
    }
    // A scene without a root has no layout, and the checks below dereference the root, so the test
    // stops here instead of going on with null.
    ASSERT_NE(scene->GetRoot(), nullptr);
    EXPECT_EQ(frame.commParent, scene->GetRoot());
    EXPECT_EQ(frame.commZ, 100);
    EXPECT_EQ(frame.commAnchor, Find("Image_bg"));

    for (const char* panel :
         {"Panel_CardInfo", "Panel_KouDiCard", "ExitPanel", "Panel_UserScore", "Panel_LastCard",
          "GameEndInfo", "GameEndScore", "Panel_TableScore", "GameAutoOutCard", "Ready_button",
          "OutCard_button", "Button_LastCard", "Image_BanBk", "Image_Find_Zhu"})
        EXPECT_FALSE(Shown(panel)) << panel;
    // Looked up as a child of the root because GameEndInfo holds a second node called
    // Panel_BaseCard, and a search by name alone could hit that one.
    EXPECT_FALSE(Shown(scene->GetRoot()->getChildByName("Panel_BaseCard")));
    // Kind 15 has Panel_ChooseColor in the place where the other games have SelectBanker, so just
    // one of the two names is asked for per game.
    EXPECT_FALSE(Shown(Find(game.kind == 15 ? "Panel_ChooseColor" : "SelectBanker")));
    for (int v = 0; v < game.chairs; ++v) {
        EXPECT_TRUE(Shown(SeatNode(v))) << v;
        for (const char* part :
             {"UserReady", "UserFlag_zhuang", "Button_Score", "Image_Zhu", "Image_AddFriend"})
            EXPECT_FALSE(Shown(SeatPart(v, part))) << v << part;
        // View seat 0 is left out because the own trustee state is shown by GameAutoOutCard, which
        // the list above already expects to be hidden.
        if (v > 0) {
            EXPECT_FALSE(Shown(SeatPart(v, "Panel_trustee")));
        }
    }
    // Two different values stand for nobody here: 255 for the partner and current chair, 0xFFFF
    // for the last winner's view seat. Code that compares against one of them must not be handed
    // the other.
    EXPECT_EQ(scene->GetPartnerChair(), 255);
    EXPECT_EQ(scene->GetCurrentChair(), 255);
    EXPECT_EQ(scene->GetClockNode(), nullptr);
    EXPECT_EQ(scene->GetGameStatus(), 0);
    EXPECT_EQ(scene->GetCellScore(), 1);
    EXPECT_EQ(scene->GetLastWinnerView(), 0xFFFF);
    if (scene->Settings().hasSideDigits)
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(TextOf(Find(("AtlasLabel_Z_Score_" + std::to_string(i)).c_str())), "0");
            EXPECT_EQ(TextOf(Find(("AtlasLabel_X_Score_" + std::to_string(i)).c_str())), "0");
        }
    // The journal lists what the audio engine was asked to play. The path is put together from
    // ResFolder(), so music taken from another game's folder fails even when the file name is
    // right.
    const auto music = gx::Audio::instance().journal();
    EXPECT_TRUE(std::any_of(music.begin(), music.end(), [&](const gx::AudioEvent& e) {
        return e.path == scene->ResFolder() + "/sound/Background.mp3";
    }));
}

// A button's command is its node tag, so this table pins the numbers that the command handler
// receives. Renumbering a command without the tag, or the other way round, shows up here under the
// button's name.
TEST_P(EachGame, CommandsAreBoundToTheirButtons) {
    const Game game = GetParam();
    Build(game);
    struct Binding {
        const char* name;
        int command;
    };
    std::vector<Binding> bindings = {{"Ready_button", 60016},
                                     {"OutCard_button", 60021},
                                     {"Button_Di", 60022},
                                     {"Button_TouXiang", 60032},
                                     {"BtnOK", 60023},
                                     {"BtnNo", 60024},
                                     {"Button_LastCard", 60026},
                                     {"Button_BaseCard", 60027},
                                     {"Button_EndOk", 60029},
                                     {"Button_End", 60030},
                                     {"Button_ChangeTable", 60031}};
    // The FindButton tags depend on the game. Here buttons 0 to 9 span 60034 to 60043, with button
    // 10 just below them at 60033; in kind 16 they span 60000 to 60009, with button 10 above them
    // at 60010. Only the ends of each run are listed.
    if (game.kind == 15) {
        bindings.insert(bindings.end(), {{"Button_Joker0", 60050},
                                         {"Button_Joker1", 60051},
                                         {"Button_FangKuai", 60052},
                                         {"Button_HeiTao", 60055},
                                         {"Btn_Qiao0", 60100},
                                         {"Btn_Qiao1", 60101},
                                         {"Btn_Find_dog", 60150},
                                         {"Btn_Du_Da", 60151},
                                         {"FindButton_10", 60033},
                                         {"FindButton_0", 60034},
                                         {"FindButton_9", 60043}});
    } else {
        bindings.insert(bindings.end(),
                        {{"FangKuai", 60017}, {"MeiHua", 60018}, {"HongTao", 60019}, {"HeiTao", 60020}});
    }
    if (game.kind == 16)
        bindings.insert(bindings.end(),
                        {{"FindButton_0", 60000}, {"FindButton_9", 60009}, {"FindButton_10", 60010}});
    for (const Binding& b : bindings) {
        gx::Node* n = Find(b.name);
        // Stops at a missing button, since the next line reads the tag through this pointer.
        ASSERT_NE(n, nullptr) << b.name;
        EXPECT_EQ(n->getTag(), b.command) << b.name;
    }
}

// Collects the paths first and checks them against the layout file in a single call. A node
// renamed in the layout is then reported here by its path, rather than as a null pointer somewhere
// in play.
TEST_P(EachGame, LayoutHoldsEveryNameTheTableLooksFor) {
    const Game game = GetParam();
    Build(game);
    // Panel_BaseCard/Panel_Card is asked for with direct and the rest with seek, because
    // Panel_BaseCard also exists inside GameEndInfo and the two must not be mixed up.
    std::vector<gxtest::NameLookup> names = {gxtest::seek("Panel_bk/roomnumber"),
                                             gxtest::seek("Panel_bk/Image_bg"),
                                             gxtest::seek("Hand_Card"),
                                             gxtest::seek("Panel_KouDiCard/BaseCardInfo"),
                                             gxtest::seek("Panel_UserScore/UserScoreCard"),
                                             gxtest::direct("Panel_BaseCard/Panel_Card"),
                                             gxtest::seek("GameEndInfo/Panel_BaseCard"),
                                             gxtest::seek("GameEndScore/Text_EndTimer"),
                                             gxtest::seek("ExitPanel/ExitBg"),
                                             gxtest::seek("User_0/Button_BaseCard"),
                                             gxtest::seek("GameAutoOutCard")};
    for (int v = 0; v < game.chairs; ++v) {
        const std::string seat = "User_" + std::to_string(v);
        for (const char* part : {"User_Name", "Text_Coin", "Image_AddFriend", "UserInfoBk/UserReady",
                                 "UserInfoBk/UserFlag_zhuang", "UserInfoBk/Button_Score",
                                 "UserInfoBk/Score_Num", "UserInfoBk/Image_Zhu", "Panel_trustee/point_3"})
            names.push_back(gxtest::seek(seat + "/" + part));
        // The two families are spelled differently: MeOutCard_0 has an underscore before the
        // number, LastOutCard0 has none.
        names.push_back(gxtest::seek("Panel_CardInfo/MeOutCard_" + std::to_string(v)));
        names.push_back(gxtest::seek("Panel_LastCard/LastOutCard" + std::to_string(v)));
    }
    // Kind 15 numbers its chat_msg and Sprite_Qiao nodes from 0 to 4, one for each of its five
    // view seats.
    if (game.kind == 15) {
        for (int v = 0; v < 5; ++v) {
            names.push_back(gxtest::seek("Panel_bk/chat_msg" + std::to_string(v)));
            names.push_back(gxtest::seek("Panel_QiaoPai/Sprite_Qiao" + std::to_string(v)));
        }
        for (const char* name :
             {"Panel_QiaoPai/Node_Qiao", "Panel_QiaoPai/Btn_Qiao0", "Panel_QiaoPai/Btn_Qiao1",
              "Panel_FindUser/Btn_Find_dog", "Panel_FindUser/Btn_Du_Da", "Panel_bk/Btn_Game_End",
              "Panel_bk/Image_Find_Ban", "Panel_bk/Image_Du_Da", "Panel_bk/Text_Dog_Name",
              "Panel_bk/Text_Zhuang_Name", "Panel_bk/Text_Qiao_Zhu_Count", "Panel_bk/Text_Xian_Score",
              "Panel_bk/Image_Find_Zhu", "Panel_ToolMsg/Image_Msg3", "Panel_ChooseColor/Button_Joker0/Image_no",
              "Panel_ChooseColor/Button_Joker1/Image_no", "Panel_ChooseColor/Button_HeiTao/Image_no"})
            names.push_back(gxtest::seek(name));
    }
    // Buttons 0 to 9 need an Image_select child to mark the chosen one. FindButton_10 is not asked
    // for one.
    if (game.kind == 16 || game.kind == 15)
        for (int i = 0; i <= 9; ++i)
            names.push_back(gxtest::seek("Panel_FindUser/FindButton_" + std::to_string(i) + "/Image_select"));
    EXPECT_TRUE(gxtest::layoutHasNames(scene->LayoutName(), names));
}

INSTANTIATE_TEST_SUITE_P(Games, EachGame, ::testing::ValuesIn(kAllGames), GameName);

// The channel decides the region, and the region decides folder, layout and settings key together.
// A mix, such as the ZidAzo folder with the RerUdo key, would fail one of the three comparisons.
TEST_F(PartnerTable, RerUdoLoadsTheZidAzoFilesOnlyInRegionSeven) {
    struct Case {
        const char* channel;
        const char* folder;
        const char* layout;
        const char* key;
    };
    // 100007 and 7 both give region seven, while 107 does not, so looking at the last digit or the
    // last two digits of the channel would be wrong.
    const Case cases[] = {
        {"100007", "Game/ZidAzo_Forty", "Game/ZidAzo_Forty/ZidAzo_FortyLayer.csb", "ZidAzo_Forty_FRISTGAME1"},
        {"200003", "Game/RerUdo_Forty", "Game/RerUdo_Forty/RerUdo_FortyLayer.csb", "RerUdo_Forty_FRISTGAME1"},
        {"7", "Game/ZidAzo_Forty", "Game/ZidAzo_Forty/ZidAzo_FortyLayer.csb", "ZidAzo_Forty_FRISTGAME1"},
        {"107", "Game/RerUdo_Forty", "Game/RerUdo_Forty/RerUdo_FortyLayer.csb", "RerUdo_Forty_FRISTGAME1"},
    };
    for (const Case& c : cases) {
        // Written under the expected key before the build, so that FirstGame() returns 3 only if
        // the scene reads that very key. The store is shared by all tests, which is why the value
        // goes back to 0 at the end of the round.
        gx::Settings::instance().setIntegerForKey(c.key, 3);
        Build(kRerUdo, 0, 0, true, c.channel);
        EXPECT_EQ(scene->ResFolder(), c.folder) << c.channel;
        EXPECT_EQ(scene->LayoutName(), c.layout) << c.channel;
        EXPECT_EQ(scene->FirstGameKey(), c.key) << c.channel;
        EXPECT_EQ(scene->FirstGame(), 3) << c.channel;
        // Guards the index on the next line: with fewer texts than expected, reading entry 1 could
        // run past the end.
        ASSERT_EQ(scene->PlistTexts().size(), 4u);
        EXPECT_EQ(scene->PlistTexts()[1], "Up one level");
        EXPECT_NE(scene->GetRoot(), nullptr);
        gx::Settings::instance().setIntegerForKey(c.key, 0);
        scene->removeFromParent();
    }
}

// The number of texts differs by game, and RirOdaz has none at all, so code that indexes
// PlistTexts() has to check the size first.
TEST_F(PartnerTable, PlistTextsPerGame) {
    Build(kRereZa);
    ASSERT_EQ(scene->PlistTexts().size(), 10u);
    EXPECT_EQ(scene->PlistTexts()[3], "Held the stage");
    scene->removeFromParent();
    Build(kRirOdaz);
    EXPECT_TRUE(scene->PlistTexts().empty());
}

// True means the message was taken, not that it had an effect. That is why the cover and the sent
// list are looked at afterwards.
TEST_F(PartnerTable, OtherMainCommandsAndUnknownSubsAreTakenUntouched) {
    Build(kRereZa);
    Bytes junk = {1, 2, 3};
    // Sub 118 is the trustee message, but here it comes under main command 100, so it must not
    // reach the trustee handler.
    EXPECT_TRUE(scene->OnSocketRead(100, 118, junk.data(), 3));
    EXPECT_TRUE(Feed(999, junk));
    EXPECT_TRUE(Feed(999, {}));
    EXPECT_FALSE(Shown("GameAutoOutCard"));
    EXPECT_TRUE(frame.sent.empty());
}

// --- Trustee (sub 118) ---------------------------------------------------------------------------------

TEST_P(EachGame, TrusteeRecordShowsTheCoverOfItsSeatAndRefusesShortRecords) {
    // The own chair is 1, so a record for chair 1 concerns view seat 0 and its full cover, while
    // other chairs show the small panel at their seat.
    const Game game = GetParam();
    Build(game, 1);
    // The record is a two-byte chair followed by the flag. Kind 18 sends the flag as four bytes,
    // which gives 2 + 4 = 6; the other games send one byte, which gives 2 + 1 = 3.
    const bool wide = game.kind == 18;
    const size_t full = wide ? 6 : 3;
    EXPECT_EQ(srv::trustee(0, true, wide).size(), full);

    // Short records: nothing changes.
    for (size_t size = 0; size < full; ++size)
        EXPECT_FALSE(Feed(118, Cut(srv::trustee(1, true, wide), size))) << size;
    EXPECT_FALSE(Shown("GameAutoOutCard"));

    EXPECT_TRUE(Feed(118, srv::trustee(1, true, wide)));
    EXPECT_TRUE(Shown("GameAutoOutCard"));
    EXPECT_TRUE(Feed(118, srv::trustee(1, false, wide)));
    EXPECT_FALSE(Shown("GameAutoOutCard"));

    // Chair 3 is view seat 2 for the own chair 1; its dots start their cycle.
    EXPECT_TRUE(Feed(118, srv::trustee(3, true, wide)));
    EXPECT_TRUE(Shown(SeatPart(2, "Panel_trustee")));
    EXPECT_GT(SeatPart(2, "point_1")->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(Feed(118, srv::trustee(3, false, wide)));
    EXPECT_FALSE(Shown(SeatPart(2, "Panel_trustee")));
    // Hiding the panel is not enough: the dot actions have to be stopped too, or they would go on
    // running unseen.
    EXPECT_EQ(SeatPart(2, "point_1")->getNumberOfRunningActions(), 0u);

    // A chair outside the table is taken and changes nothing.
    EXPECT_TRUE(Feed(118, srv::trustee(game.chairs, true, wide)));
    // game.chairs is the first number past the last chair and 0xFFFF the highest a two-byte chair
    // can hold, so both edges of the invalid range are covered.
    EXPECT_TRUE(Feed(118, srv::trustee(0xFFFF, true, wide)));
    for (int v = 1; v < game.chairs; ++v)
        EXPECT_FALSE(Shown(SeatPart(v, "Panel_trustee"))) << v;
}

// The bytes are chair 0 and, in little-endian order, the flag 0x01000000. A handler that read only
// the first flag byte would see 0 and leave the cover hidden.
TEST_F(PartnerTable, WideTrusteeFlagReadsAllFourBytes) {
    Build(kRerUdo);
    Bytes b = {0, 0, 0, 0, 0, 1}; // only the top byte set
    EXPECT_TRUE(Feed(118, b));
    EXPECT_TRUE(Shown("GameAutoOutCard"));
}

// The look-on flag is set after the build, so the handler has to ask for it when the record
// arrives. Both records are well formed and return true; just the display is held back, for the
// own chair and for another one.
TEST_F(PartnerTable, LookerSeesNoTrusteeCover) {
    Build(kRereZa);
    frame.lookon = true;
    EXPECT_TRUE(Feed(118, srv::trustee(0, true, false)));
    EXPECT_TRUE(Feed(118, srv::trustee(2, true, false)));
    EXPECT_FALSE(Shown("GameAutoOutCard"));
    EXPECT_FALSE(Shown(SeatPart(2, "Panel_trustee")));
}

// The cast proves that the cover is a widget and can take touches. The handler is then called
// directly and must send sub 203 without data.
TEST_F(PartnerTable, TouchingTheOwnCoverCancelsTrustee) {
    Build(kRereZa);
    auto* cover = dynamic_cast<gx::ui::Widget*>(Find("GameAutoOutCard"));
    ASSERT_NE(cover, nullptr);
    scene->OnTouchCancelTuoGuan();
    ASSERT_EQ(frame.of(203).size(), 1u);
    EXPECT_TRUE(frame.of(203)[0].data.empty());
}

// --- Leave (sub 121) and stand-up (sub 1009) ----------------------------------------------------------

TEST_F(PartnerTable, RirOdazLeaveEmptiesTheSeatCoinAndOthersIgnoreTheRecord) {
    // In RirOdaz the record is checked for length and then for chair: one byte is refused, chair 9
    // is accepted without effect, and chair 2 empties the coin text.
    Build(kRirOdaz);
    scene->EventUserEnter(2);
    EXPECT_EQ(TextOf(SeatPart(2, "Text_Coin")), "300");
    EXPECT_FALSE(Feed(121, {2}));
    EXPECT_EQ(TextOf(SeatPart(2, "Text_Coin")), "300");
    EXPECT_TRUE(Feed(121, srv::userLeave(9)));
    EXPECT_TRUE(Feed(121, srv::userLeave(2)));
    EXPECT_EQ(TextOf(SeatPart(2, "Text_Coin")), "");

    scene->removeFromParent();
    Build(kRereZa);
    scene->EventUserEnter(2);
    // RereZa does not look at the record, so even an empty one returns true, and a complete one
    // for chair 2 leaves the 300 in place.
    EXPECT_TRUE(Feed(121, {}));
    EXPECT_TRUE(Feed(121, srv::userLeave(2)));
    EXPECT_EQ(TextOf(SeatPart(2, "Text_Coin")), "300");
}

// The own user sits on chair 1 as 1001. The table is left only when all three numbers of the
// record match.
TEST_F(PartnerTable, StandUpOfTheOwnUserLeavesTheTable) {
    Build(kRereZa, 1);
    struct Case {
        Bytes record;
        bool result;
        bool leaves;
    };
    // An empty record is taken but leaves nothing. Nine of the ten bytes are refused, and so is
    // each record with one number off: chair 2, user 1002, then 502 as the first number. The last
    // row matches in full.
    const Case cases[] = {
        {{}, true, false},
        {Cut(srv::standUp(501, 1001, 1), 9), false, false},
        {srv::standUp(501, 1001, 2), false, false},
        {srv::standUp(501, 1002, 1), false, false},
        {srv::standUp(502, 1001, 1), false, false},
        {srv::standUp(501, 1001, 1), true, true},
    };
    for (const Case& c : cases) {
        // Emptied per case, so that the count below belongs to this record alone.
        frame.exits.clear();
        EXPECT_EQ(Feed(1009, c.record), c.result) << c.record.size();
        EXPECT_EQ(frame.exits.size(), c.leaves ? 1u : 0u);
    }
    EXPECT_EQ(srv::standUp(1, 2, 3).size(), 10u);
}

// With the status at 3, the record that would leave at once between rounds opens ExitPanel
// instead, and the exit waits for BtnOK. The frame then receives true, whereas Button_End passes
// false.
TEST_F(PartnerTable, StandUpDuringARoundAsksForConfirmation) {
    Build(kRereZa, 1);
    scene->SetGameStatus(3);
    EXPECT_TRUE(Feed(1009, srv::standUp(501, 1001, 1)));
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_TRUE(Shown("ExitPanel"));
    Tap("BtnNo");
    EXPECT_FALSE(Shown("ExitPanel"));
    Tap("BtnOK");
    ASSERT_EQ(frame.exits.size(), 1u);
    EXPECT_TRUE(frame.exits[0]);
}

// The frame clears the game before it drops it: whatever still runs on the table (the deal, the points
// flying to the board, the seat swap after the card draw, the result count-down) neither plays, moves,
// sends nor leaves afterwards.
TEST_F(PartnerTable, ClearGameStopsEveryActionAndTimerOfTheTable) {
    // reach brings a fresh table to the point where something is still running. It returns void
    // because ASSERT_TRUE leaves its function with a plain return.
    struct Moment {
        const char* name;
        std::function<void()> reach;
    };
    const Moment moments[] = {
        {"the deal",
         [this] {
             srv::Start s;
             // Builds 39 different cards with the suit in the high four bits and the values 2 to
             // 14 in the low four. Card 0 is 0x02, card 12 is 0x0E, card 13 is 0x12 and the last
             // one, 38, is 0x2E.
             for (int i = 0; i < 39; ++i)
                 s.hand.push_back(static_cast<uint8_t>((i / 13) << 4 | (2 + i % 13)));
             ASSERT_TRUE(Feed(108, srv::gameStart(srv::Game::RereZa, s)));
             stage.advance(0.5);
         }},
        {"the points flying",
         [this] {
             ASSERT_TRUE(Feed(106, srv::selectMain(srv::Game::RereZa, 0, 0x3A, 0)));
             // No time is advanced after this, so the game is cleared while the points are still
             // on their way.
             ASSERT_TRUE(Feed(111, srv::getScore(srv::Game::RereZa, 3, {0x1D})));
         }},
        {"the seat swap",
         [this] {
             const uint8_t drawn[4] = {0x05, 0x16, 0x27, 0x38};
             ASSERT_TRUE(Feed(122, srv::gameBegin(srv::Game::RereZa, drawn, 1, 3)));
             stage.advance(2.5);
         }},
        {"the result count-down",
         [this] {
             srv::End e;
             e.bottom = Bytes(6, 0x02);
             ASSERT_TRUE(Feed(102, srv::gameEnd(srv::Game::RereZa, e)));
             // By 4.2 seconds the score panel is up, which the next line makes sure of; without it
             // the count-down would not be running and the case would prove nothing.
             stage.advance(4.2);
             ASSERT_TRUE(Shown("GameEndScore"));
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        Build(kRereZa);
        m.reach();
        // Taken before ClearGame, so the comparisons below also catch a clear that itself jumps
        // the hand, the seat or the panel to another state.
        const int cards = scene->HandRow().GetCardCount();
        const gx::Vec2 seat1 = SeatNode(1)->getPosition();
        const bool endShown = Shown("GameEndScore");
        scene->ClearGame();
        // Messages and sounds are emptied after ClearGame, so only what comes later counts. The
        // exits are not emptied, so a departure caused by the clear itself would fail as well.
        frame.sent.clear();
        gx::Audio::instance().clearJournal();
        // Far longer than the few seconds used to reach any of the moments, so that a surviving
        // action or timer has time to show itself.
        stage.advance(40.0);
        EXPECT_EQ(Effects(), std::vector<std::string>{});
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_EQ(scene->HandRow().GetCardCount(), cards);
        EXPECT_EQ(SeatNode(1)->getPosition(), seat1);
        EXPECT_EQ(Shown("GameEndScore"), endShown);
        scene->removeFromParent();
    }
}

} // namespace
} // namespace partnertest
