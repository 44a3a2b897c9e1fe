// Manual arranging through touches and the panel's widgets: picking and sweeping, highlights, placing and
// taking back duns, the order check, pattern buttons, sorting, the special hand and the mode switch.
#include "tests/games/shisanshui_scene/ssz_table.h"

namespace ssztest {
namespace {

constexpr const char* kClick = "Game/COM_Shisanshui/Common/clickCard.mp3";

// A, K, Q, 10, 9, then 8 down to 3, and two twos: the row shows them in this order.
const Hand kRun = {C(0, 1), C(1, 13), C(2, 12), C(3, 10), C(0, 9), C(1, 8), C(2, 7),
                   C(3, 6), C(0, 5),  C(1, 4),  C(2, 3),  C(1, 2), C(2, 2)};
// K K 2 | A Q 9 7 4 | 3 3 3 5 5.
const Hand kFoul = {C(0, 13), C(1, 13), C(0, 2), C(2, 1), C(3, 12), C(0, 9), C(1, 7),
                    C(2, 4),  C(0, 3),  C(1, 3), C(3, 3), C(0, 5),  C(1, 5)};

// Builds a fresh table for each Start, so a test can run several hands or modes without state left
// from the one before.
class SszArrange : public SszTable {
protected:
    // Requests are cleared before the deal and sounds after it, so click counts begin with the
    // test's own touches while a request sent by the deal itself would still be seen.
    void Start(const Hand& hand, bool special = false, uint8_t mode = 0, bool lookon = false) {
        Build(0);
        frame.lookon = lookon;
        frame.sent.clear();
        DealAndArrange(hand, {1, 1, 1, 1}, special, mode);
        ClearSounds();
    }
    // Taps add up over calls: cards raised earlier stay raised, and tapping one of them again
    // would lower it.
    void Raise(std::initializer_list<uint8_t> cards) {
        for (uint8_t c : cards)
            TapCard(c);
    }
    // One byte for each dun, front to back, 1 when its selection frame is visible.
    Bytes Highlights() {
        Bytes out;
        for (int d = 0; d < 3; ++d)
            out.push_back(Shown(Find("Image_" + std::to_string(d), "Image_select")) ? 1 : 0);
        return out;
    }
};

// Five or more swept values in a row raise one straight; otherwise each swept card is toggled.
// Sweeping 7 7 6 5 4 3 raises five cards and leaves one seven down, the first in the row. Kings,
// nines and fives in pairs hold no straight, so all six rise, and four cards are too few for one.
TEST_F(SszArrange, SweepsRaiseTheLongestStraightOrToggleEveryCardSwept) {
    struct Case {
        const char* name;
        Hand hand;
        uint8_t from, to;
        Bytes raised;
    } cases[] = {
        {"six in a run", kRun, C(1, 8), C(2, 3),
         Sorted({C(1, 8), C(2, 7), C(3, 6), C(0, 5), C(1, 4), C(2, 3)})},
        {"run with a second seven",
         {C(0, 1), C(1, 13), C(2, 12), C(3, 10), C(0, 9), C(3, 7), C(1, 7), C(3, 6), C(0, 5), C(1, 4),
          C(2, 3), C(1, 2), C(2, 2)},
         C(3, 7),
         C(2, 3),
         Sorted({C(1, 7), C(3, 6), C(0, 5), C(1, 4), C(2, 3)})},
        {"every value twice",
         {C(0, 1), C(3, 1), C(1, 13), C(2, 13), C(0, 9), C(1, 9), C(2, 5), C(3, 5), C(0, 4), C(1, 3), C(0, 3),
          C(2, 2), C(3, 2)},
         C(2, 13),
         C(2, 5),
         Sorted({C(1, 13), C(2, 13), C(0, 9), C(1, 9), C(2, 5), C(3, 5)})},
        {"four cards", kRun, C(1, 8), C(0, 5), Sorted({C(1, 8), C(2, 7), C(3, 6), C(0, 5)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.hand);
        Sweep(c.from, c.to);
        EXPECT_EQ(Raised(), c.raised);
        // A sweep clicks once, however many cards it raises.
        EXPECT_EQ(PlayedCount(kClick), 1);
        // The mark that cards carry while being swept must be gone when the touch ends; it is
        // separate from being raised.
        for (int i = 0; i < scene->HandRow(0).GetCardCount(); ++i)
            EXPECT_FALSE(scene->HandRow(0).GetCard(i)->isSelected());
    }
}

// A cancelled touch must also forget where the sweep began. If it did not, the later tap on the
// five could raise more than that one card.
TEST_F(SszArrange, ASweepTakenBackLeavesNothingForTheNextTap) {
    Start(kRun);
    gxtest::dragCancelled(CardPoint(IndexOf(C(1, 8))), CardPoint(IndexOf(C(2, 3))), 40);
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(PlayedCount(kClick), 0);
    EXPECT_TRUE(frame.sent.empty());
    TapCard(C(0, 5));
    EXPECT_EQ(Raised(), Bytes{C(0, 5)});
}

// Raising clicks and lowering does not, so the count stays at 2 after the third tap.
TEST_F(SszArrange, TappingARaisedCardLowersItSilentlyAndTouchingBesideTheCardsLowersAll) {
    Start(kRun);
    Raise({C(0, 1), C(1, 13)});
    EXPECT_EQ(Raised(), Sorted({C(0, 1), C(1, 13)}));
    EXPECT_EQ(PlayedCount(kClick), 2);
    TapCard(C(0, 1));
    EXPECT_EQ(Raised(), Bytes{C(1, 13)});
    EXPECT_EQ(PlayedCount(kClick), 2);
    Raise({C(2, 12), C(3, 10)});
    // The king left over from before plus the queen and the ten make three raised cards, the size
    // of the front.
    EXPECT_EQ(Highlights(), (Bytes{1, 0, 0}));
    gxtest::tap({900.f, 720.f});
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(Highlights(), (Bytes{0, 0, 0}));
}

// The last tap is the control: the same card rises once the status is back to arranging, which
// shows that the status alone had blocked it.
TEST_F(SszArrange, WatchersAndOtherStatusesCannotRaiseCards) {
    Start(kRun, false, 0, true);
    scene->updateLookonState(true);
    TapCard(C(0, 1));
    EXPECT_TRUE(Raised().empty());
    Start(kRun);
    scene->m_cbGameStatus = shisanshui::kStatusComparing;
    TapCard(C(0, 1));
    EXPECT_TRUE(Raised().empty());
    scene->m_cbGameStatus = shisanshui::kStatusArranging;
    TapCard(C(0, 1));
    EXPECT_EQ(Raised(), Bytes{C(0, 1)});
}

// The steps build on each other, giving 1, 3, 5 and 6 raised cards. Three fit the front, five fit
// the middle or the back, and any other number tried here fits nowhere. The check looks at the
// number, not at the strength of the cards.
TEST_F(SszArrange, HighlightsShowWhereTheRaisedCardsFit) {
    Start(kFoul);
    struct Step {
        std::initializer_list<uint8_t> tap;
        Bytes highlights;
    } steps[] = {
        {{C(0, 13)}, {0, 0, 0}},
        {{C(1, 13), C(0, 2)}, {1, 0, 0}},
        {{C(2, 1), C(3, 12)}, {0, 1, 1}},
        {{C(0, 9)}, {0, 0, 0}},
    };
    for (const Step& s : steps) {
        Raise(s.tap);
        EXPECT_EQ(Highlights(), s.highlights);
    }
}

// Both modes must behave alike, so the whole sequence runs for each. The first arrangement puts a
// pair of kings in front of an ace-high middle, which breaks the rising order from front to back.
TEST_F(SszArrange, PlacingTwoDunsFillsTheThirdAndAFoulArrangementCannotBeSent) {
    for (uint8_t mode : {0, 2}) {
        SCOPED_TRACE(int(mode));
        Start(kFoul, false, mode);
        Raise({C(0, 13), C(1, 13), C(0, 2)});
        TapDun(0);
        // The dun sorts what it receives: the king of colour 1 comes first although the king of
        // colour 0 was tapped first.
        EXPECT_EQ(RowCards(scene->DunRow(0)), (Bytes{C(1, 13), C(0, 13), C(0, 2)}));
        EXPECT_EQ(scene->GetHandCount(0), 10);
        EXPECT_EQ(scene->HandRow(0).GetCardCount(), 10);
        EXPECT_EQ(Highlights(), (Bytes{0, 0, 0}));
        Raise({C(2, 1), C(3, 12), C(0, 9), C(1, 7), C(2, 4)});
        TapDun(1);
        EXPECT_EQ(scene->GetHandCount(0), 0);
        // These five were never tapped. With 13 - 3 - 5 = 5 cards left and one dun empty, they go
        // into it by themselves.
        EXPECT_EQ(Sorted(RowCards(scene->DunRow(2))), Sorted({C(0, 3), C(1, 3), C(3, 3), C(0, 5), C(1, 5)}));
        EXPECT_TRUE(Shown("Image_wulong"));
        EXPECT_TRUE(Shown("Button_ok"));
        // The button is visible but disabled, so the player sees that all duns are full and has to
        // cancel first.
        EXPECT_FALSE(Enabled("Button_ok"));
        EXPECT_TRUE(Shown("Button_cancel"));
        for (const char* hidden : {"Button_huase", "Button_baipai", "Button_Teshu", "Button_dui"})
            EXPECT_FALSE(Shown(hidden)) << hidden;

        // Cancel gives the thirteen back in the order of the last sort.
        TapWidget("Button_cancel");
        EXPECT_EQ(scene->HandRow(0).GetCardCount(), 13);
        EXPECT_EQ(RowCards(scene->HandRow(0)), Bytes(scene->GetAllCard(), scene->GetAllCard() + 13));
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(scene->DunRow(d).GetCardCount(), 0);
        EXPECT_FALSE(Shown("Image_wulong"));
        EXPECT_FALSE(Shown("Button_ok"));
        EXPECT_TRUE(Shown("Button_huase"));
        EXPECT_TRUE(Shown("Button_baipai"));
        EXPECT_TRUE(Shown("Button_dui"));

        // In order: high card, pair, full house.
        Raise({C(0, 2), C(2, 4), C(1, 7)});
        TapDun(0);
        Raise({C(0, 13), C(1, 13), C(2, 1), C(3, 12), C(0, 9)});
        TapDun(2); // the five left fill the middle at once: a full house over a pair back
        EXPECT_EQ(scene->GetHandCount(0), 0);
        EXPECT_TRUE(Shown("Image_wulong"));
        TapWidget("Button_cancel");
        Raise({C(0, 2), C(2, 4), C(1, 7)});
        TapDun(0);
        Raise({C(0, 13), C(1, 13), C(2, 1), C(3, 12), C(0, 9)});
        // The same two groups as before, but the pair of kings now goes to the middle and the full
        // house fills the back, which puts the duns in rising order.
        TapDun(1);
        EXPECT_FALSE(Shown("Image_wulong"));
        EXPECT_TRUE(Enabled("Button_ok"));
        TapWidget("Button_ok");
        // Start cleared the list for this mode, so the one request is this arrangement.
        ASSERT_EQ(frame.of(302).size(), 1u);
        const Bytes sent = frame.of(302)[0].data;
        ASSERT_EQ(sent.size(), 14u);
        // The payload holds the front in bytes 0 to 2, the middle in 3 to 7, the back in 8 to 12
        // and the special flag in 13.
        EXPECT_EQ(Sorted(Bytes(sent.begin(), sent.begin() + 3)), Sorted({C(0, 2), C(2, 4), C(1, 7)}));
        EXPECT_EQ(Sorted(Bytes(sent.begin() + 8, sent.begin() + 13)),
                  Sorted({C(0, 3), C(1, 3), C(3, 3), C(0, 5), C(1, 5)}));
        EXPECT_EQ(sent[13], 0);
    }
}

// What a tap on a full dun does depends on the others. With just the front placed, its cards
// return to the hand and stay there.
TEST_F(SszArrange, TappingAFullDunGivesItBackAndTheAutoFillPutsACompleteOneBack) {
    Start(kFoul);
    Raise({C(0, 2), C(2, 4), C(1, 7)});
    TapDun(0);
    TapDun(0); // taken back
    EXPECT_EQ(scene->DunRow(0).GetCardCount(), 0);
    EXPECT_EQ(scene->GetHandCount(0), 13);
    Raise({C(0, 2), C(2, 4), C(1, 7)});
    TapDun(0);
    Raise({C(0, 13), C(1, 13), C(2, 1), C(3, 12), C(0, 9)});
    TapDun(1);
    ASSERT_EQ(scene->DunRow(2).GetCardCount(), 5);
    // With front and back full, the five cards returned are exactly what the one empty dun needs,
    // so the automatic fill puts them back within the same tap.
    const Bytes middle = RowCards(scene->DunRow(1));
    TapDun(1); // complete: the middle comes back and goes straight in again
    EXPECT_EQ(RowCards(scene->DunRow(1)), middle);
    EXPECT_EQ(scene->GetHandCount(0), 0);
    EXPECT_TRUE(Shown("Button_ok"));
    // Cancel outside a complete arrangement does nothing.
    TapWidget("Button_cancel");
    // Calls the command directly, so the result does not hang on whether the button can still be
    // tapped.
    scene->onButtonCmd(ShisanshuiScene::CMD_CANCEL);
    EXPECT_EQ(scene->GetHandCount(0), 13);
    scene->onButtonCmd(ShisanshuiScene::CMD_CANCEL);
    EXPECT_EQ(scene->GetHandCount(0), 13);
}

// Each press raises the next candidate; after the last, whether the list ends early or holds all 20,
// the first comes again.
TEST_F(SszArrange, APatternButtonStepsThroughItsCandidatesAndStartsAgain) {
    // The fourteen variants swap one card for its double: the runs starting at 4, 5, 6, 7, 8 and 9
    // contain 2, 3, 3, 3, 2 and 1 doubled values. With the six plain runs that makes 20.
    const struct {
        const char* what;
        Hand hand;
        const char* button;
        size_t cards, candidates;
    } cases[] = {
        // Pairs of aces, kings, nines and fives.
        {"four pairs",
         {C(0, 1), C(1, 1), C(0, 13), C(1, 13), C(2, 12), C(3, 11), C(0, 9), C(1, 9), C(2, 7), C(0, 5), C(1, 5),
          C(3, 3), C(2, 2)},
         "Button_dui", 2, 4},
        // 4 to K with a second 7, 8 and 9: six runs and fourteen with another colour, the list full.
        {"twenty straights",
         {C(0, 4), C(0, 5), C(0, 6), C(0, 7), C(1, 7), C(0, 8), C(1, 8), C(0, 9), C(1, 9), C(0, 10), C(0, 11),
          C(0, 12), C(1, 13)},
         "Button_sunzi", 5, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.hand);
        EXPECT_TRUE(Enabled(c.button));
        std::vector<Bytes> seen;
        // Presses once more than there are candidates, so the last press shows the return to the
        // first.
        for (size_t press = 0; press <= c.candidates; ++press) {
            TapWidget(c.button);
            const Bytes r = Raised();
            ASSERT_EQ(r.size(), c.cards) << press;
            seen.push_back(r);
        }
        EXPECT_EQ(seen[c.candidates], seen[0]);
        // A set drops duplicates, so its size proves that no candidate came twice before the list
        // began again.
        EXPECT_EQ(std::set<Bytes>(seen.begin(), seen.begin() + c.candidates).size(), c.candidates);
        scene->removeFromParent(); // the next case's table alone takes the taps
    }
}

// The tag holds the current order, 1 for value and 2 for colour, while the picture offers the
// other one. Sorting also lowers raised cards.
TEST_F(SszArrange, SortingTogglesBetweenValueAndColour) {
    Start(kRun);
    auto* sort = dynamic_cast<gx::ui::Button*>(Find("Button_huase"));
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->getTag(), 1);
    Raise({C(0, 1)});
    TapWidget("Button_huase");
    EXPECT_EQ(sort->getTag(), 2);
    EXPECT_EQ(sort->getNormalFile(), "Game/COM_Shisanshui/res/daxiao.png");
    EXPECT_EQ(sort->getPressedFile(), "Game/COM_Shisanshui/res/daxiao.png");
    EXPECT_TRUE(Raised().empty());
    const Bytes row = RowCards(scene->HandRow(0));
    // The high four bits are the colour, which may only fall or stay equal along the row.
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_GE(row[i - 1] >> 4, row[i] >> 4);
    TapWidget("Button_huase");
    EXPECT_EQ(sort->getTag(), 1);
    EXPECT_EQ(sort->getNormalFile(), "Game/COM_Shisanshui/res/ssz-an-hs.png");
    EXPECT_EQ(RowCards(scene->HandRow(0)).front(), C(0, 1));
}

// The duns are plain slices of the sorted hand, 3, 5 and 5 cards, with no regard to their
// patterns.
TEST_F(SszArrange, TheSpecialHandIsDeclaredWithItsCardsInThreeDuns) {
    Start(kRun, true);
    EXPECT_TRUE(Shown("Button_Teshu"));
    TapWidget("Button_Teshu");
    EXPECT_TRUE(scene->IsSpecialChosen());
    Bytes sorted(scene->GetAllCard(), scene->GetAllCard() + 13);
    EXPECT_EQ(RowCards(scene->DunRow(0)), Bytes(sorted.begin(), sorted.begin() + 3));
    EXPECT_EQ(RowCards(scene->DunRow(1)), Bytes(sorted.begin() + 3, sorted.begin() + 8));
    EXPECT_EQ(RowCards(scene->DunRow(2)), Bytes(sorted.begin() + 8, sorted.end()));
    EXPECT_EQ(scene->HandRow(0).GetCardCount(), 0);
    // The slices are A K Q, 10 9 8 7 6 and 5 4 3 2 2. A straight ahead of a pair would be out of
    // order in a normal arrangement, so the order check must not apply to a special hand.
    EXPECT_TRUE(Enabled("Button_ok"));
    TapWidget("Button_ok");
    ASSERT_EQ(frame.of(302).size(), 1u);
    EXPECT_EQ(frame.of(302)[0].data.back(), 1);
    Start(kRun, false);
    EXPECT_FALSE(Shown("Button_Teshu"));
}

// Switching the mode takes placed cards back into the hand, so an arrangement begun by hand does
// not mix with a suggestion. Tag 1 means by hand and 2 means suggestions.
TEST_F(SszArrange, TheModeButtonSwitchesBetweenPatternsAndSuggestions) {
    Start(kRun);
    Raise({C(0, 1), C(1, 13), C(2, 12)});
    TapDun(0);
    auto* mode = dynamic_cast<gx::ui::Button*>(Find("Button_baipai"));
    ASSERT_NE(mode, nullptr);
    TapWidget("Button_baipai");
    EXPECT_EQ(mode->getTag(), 2);
    EXPECT_EQ(mode->getNormalFile(), "Game/COM_Shisanshui/res/ssz-an-sdbp.png");
    EXPECT_EQ(scene->GetHandCount(0), 13);
    EXPECT_EQ(scene->DunRow(0).GetCardCount(), 0);
    EXPECT_FALSE(Shown("Button_dui"));
    // A hand may yield no suggestion, and the first button then stays hidden.
    EXPECT_EQ(Shown("Button_Auto0"), !scene->GetAutoBaipi().empty());
    TapWidget("Button_baipai");
    EXPECT_EQ(mode->getTag(), 1);
    EXPECT_EQ(mode->getNormalFile(), "Game/COM_Shisanshui/res/ssz-an-zdbp.png");
    EXPECT_TRUE(Shown("Button_dui"));
    EXPECT_FALSE(Shown("Button_Auto0"));
}

// For each widget the two touches that must be ignored come first and the accepted one last,
// because that one changes the state compared against.
TEST_F(SszArrange, PanelWidgetsActOnTouchEndOnlyAndOnlyWhileArranging) {
    const char* widgets[] = {"Button_huase", "Button_baipai", "Image_0", "Button_Teshu"};
    // What each widget changes when it does act.
    auto state = [this] {
        // Found anew on each call, since every Start builds another table.
        auto* sort = dynamic_cast<gx::ui::Widget*>(Find("Button_huase"));
        auto* mode = dynamic_cast<gx::ui::Widget*>(Find("Button_baipai"));
        return std::vector<int>{sort->getTag(), mode->getTag(), scene->DunRow(0).GetCardCount(),
                                scene->IsSpecialChosen() ? 1 : 0};
    };
    for (const char* name : widgets) {
        SCOPED_TRACE(name);
        Start(kFoul, true);
        // Tapping Image_0 places cards only when three are raised; without them its final tap
        // would change nothing.
        Raise({C(0, 2), C(2, 4), C(1, 7)}); // the front highlight shows
        const std::vector<int> before = state();
        gx::Node* w = Find(name);
        const gx::Vec2 centre = w->getParent()->convertToWorldSpace(w->getPosition());
        gxtest::touchDown(centre);
        gxtest::touchUp({900.f, 720.f});
        EXPECT_EQ(state(), before);
        // Sets the status without a message, so the panel stays as it was and the refusal must
        // come from the handler.
        scene->m_cbGameStatus = shisanshui::kStatusComparing;
        ASSERT_TRUE(gxtest::tapNode(w));
        EXPECT_EQ(state(), before);
        scene->m_cbGameStatus = shisanshui::kStatusArranging;
        ASSERT_TRUE(gxtest::tapNode(w));
        EXPECT_NE(state(), before);
    }
}

} // namespace
} // namespace ssztest
