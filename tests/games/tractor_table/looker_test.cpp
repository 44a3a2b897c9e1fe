// A looker at every tractor table: he comes to a free table (with no snapshot or with the free one),
// waits, and watches a hand dealt, bid and trumped for the player he watches, with and without leave to
// see the cards. He is never made ready, never sent out, and calls, chooses and plays nothing.
#include "tests/games/tractor_table/table_fixture.h"

#include "engine/sprite.h"

namespace tractortest {
namespace {

const Game kAllTables[] = {kRazev4, kRazev3, kRiriDi, kREZAV, kDORU4, kDORU3, kVADED, kRDD};

class TractorLooker : public TractorTable {
protected:
    Bytes Deal(const std::vector<Bytes>& hands) {
        if (!FirstGroup(game_)) return srv::dispatchCard(Shape(), 3, 0, 0x21, hands);
        std::vector<Bytes> four = hands;
        four.resize(4);
        return first::deal(RecordsOf(game_), 3, 0, 0x21, four);
    }
    Bytes CallTurn(int32_t chair) {
        return srv::callScoreNotify(FirstGroup(game_) ? srv::kThreeDecks : Shape(), 15, chair, 80, 150);
    }
    Bytes TrumpChoice(int32_t banker) {
        return FirstGroup(game_) ? first::plusNotice(RecordsOf(game_), 20, banker, 100)
                                 : srv::plusNotice(Shape(), 20, banker, 100);
    }
    Bytes Balance() {
        return FirstGroup(game_) ? first::balance(RecordsOf(game_), first::Balance{})
                                 : srv::balance(Shape(), srv::Balance{});
    }
};

TEST_F(TractorLooker, ALookerAtAFreeTableThenADealIsNeverReadyNorSentOutAndActsForNobody) {
    for (const Game& g : kAllTables) {
        for (bool snapshot : {false, true}) {
            for (bool allowed : {false, true}) {
                SCOPED_TRACE(std::string(g.name) + (snapshot ? " free snapshot" : " no snapshot") +
                             (allowed ? " with leave" : " without leave"));
                frame = qmtest::RecordingFrameUI{};
                frame.lookon = true;
                Build(g, 1);
                if (snapshot) {
                    ASSERT_TRUE(scene->OnSocketSubGameScene(0, true, nullptr, 0));
                }
                EXPECT_FALSE(Shown("btn_ready"));
                stage.advance(20.0);
                TapAnyway(Find("Panel_Players", "btn_ready"));
                ExpectNothingSent("at the free table");

                scene->updateLookonState(allowed);
                // The server leaves the watched row zero without leave, and sends it with leave.
                std::vector<Bytes> hands = Hands(scene->GetHandSize());
                if (!allowed) hands[1] = Bytes(hands[1].size(), 0);
                ASSERT_TRUE(Feed(101, Deal(hands)));
                stage.advance(6.0);
                gx::Node* row = scene->HandRow().GetPanel();
                ASSERT_EQ(row->getChildrenCount(), static_cast<size_t>(scene->GetHandSize()));
                if (allowed) {
                    Bytes sorted = HandRow();
                    std::sort(sorted.begin(), sorted.end());
                    Bytes dealt = hands[1];
                    std::sort(dealt.begin(), dealt.end());
                    EXPECT_EQ(sorted, dealt) << "with leave the watched hand shows";
                } else {
                    EXPECT_EQ(scene->HandRow().GetCardCount(), 0) << "without leave only backs";
                }

                // The watched player's bidding turn: no buttons, and a tap on them sends nothing.
                ASSERT_TRUE(Feed(102, CallTurn(1)));
                EXPECT_FALSE(Shown("call_btns"));
                TapAnyway(Find("call_btns", "btn_call"));
                TapAnyway(Find("call_btns", "btn_nocall"));
                // The watched player banks: he sees the wait, not the colour choice.
                ASSERT_TRUE(Feed(107, TrumpChoice(1)));
                EXPECT_FALSE(Shown("board_choice"));
                TapAnyway(Find("board_choice", "card_color0"));
                TapAnyway(Find("board_choice", "btn_choose"));
                stage.advance(20.0);
                ExpectNothingSent("during the hand");

                ASSERT_TRUE(Feed(114, Balance()));
                stage.advance(60.0);
                ExpectNothingSent("after the balance");
                scene->removeFromParent();
            }
        }
    }
}

} // namespace
} // namespace tractortest
