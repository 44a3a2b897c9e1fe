// The mahjong tables' peek-and-pick panel: off until the server enables it, its places from sub 150, the
// sheet opened by its button, a face sending its tile as sub 310 and the sheet's button sending 311.
#include "tests/games/wildcard_table/table_fixture.h"

namespace wildtest {
namespace {

class WildZuobiTest : public WildTableTest {
protected:
    // A face overlaps the next one on the sheet: touch its uncovered left part.
    void TapFace(int k) {
        gx::Node* face = Path("Panel_Zuobi/Panel_6/C" + std::to_string(k));
        ASSERT_NE(face, nullptr);
        gxtest::tap(face->convertToWorldSpace({6.f, face->getContentSize().height / 2.f}));
    }
    std::vector<Bytes> Sent(uint16_t sub) const {
        std::vector<Bytes> out;
        for (const auto& m : frame.of(sub))
            out.push_back(m.data);
        return out;
    }
};

TEST_F(WildZuobiTest, TheServerEnablesThePanelAndAFaceSendsItsTile) {
    for (Game g : {Game::RaduzovMJ, Game::ReredoMJ}) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        // Before the server enables it, the panel does nothing even when shown.
        EXPECT_FALSE(Shown(Path("Panel_Zuobi")));
        Path("Panel_Zuobi")->setVisible(true);
        ASSERT_TRUE(gxtest::tapNode(Path("Panel_Zuobi/Button_1")));
        EXPECT_FALSE(Shown(Path("Panel_Zuobi/Panel_6")));

        ASSERT_TRUE(Feed(150, {1, 0x05, 0, 0, 0x31, 0}));
        EXPECT_TRUE(Shown(Path("Panel_Zuobi")));
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(Shown(Path("Panel_Zuobi/Panel_6/F" + std::to_string(i))), i == 1 || i == 4) << i;
        EXPECT_EQ(Picture(Path("Panel_Zuobi/Panel_6/F1")), "card_mj/mjcard/5.png");
        EXPECT_EQ(Picture(Path("Panel_Zuobi/Panel_6/F4")), "card_mj/mjcard/28.png");

        ASSERT_TRUE(gxtest::tapNode(Path("Panel_Zuobi/Button_1")));
        EXPECT_TRUE(Shown(Path("Panel_Zuobi/Panel_6")));
        for (int k : {1, 10, 27, 28, 35, 42})
            TapFace(k);
        EXPECT_EQ(Sent(310), (std::vector<Bytes>{{0x01}, {0x11}, {0x29}, {0x31}, {0x41}, {0x48}}));
        ASSERT_TRUE(gxtest::tapNode(Path("Panel_Zuobi/Panel_6/Button")));
        EXPECT_EQ(Sent(311), (std::vector<Bytes>{{0}}));
        // A touch moved off and cancelled sends nothing; nothing closes after a send.
        gx::Node* face = Path("Panel_Zuobi/Panel_6/C3");
        const gx::Vec2 at = face->convertToWorldSpace({6.f, 20.f});
        gxtest::touchDown(at);
        gxtest::touchCancel(at);
        EXPECT_EQ(Sent(310).size(), 6u);
        EXPECT_TRUE(Shown(Path("Panel_Zuobi/Panel_6")));

        // The panel stays through a hand's start and end.
        StartHand(1);
        EXPECT_TRUE(Shown(Path("Panel_Zuobi")));
        EXPECT_TRUE(Shown(Path("Panel_Zuobi/Panel_6/F4")));

        // Switched off: hidden, and the sheet's buttons do nothing even if shown again.
        ASSERT_TRUE(Feed(150, {0, 0, 0, 0, 0, 0}));
        EXPECT_FALSE(Shown(Path("Panel_Zuobi")));
        EXPECT_FALSE(Shown(Path("Panel_Zuobi/Panel_6/F1")));
        Path("Panel_Zuobi")->setVisible(true);
        ASSERT_TRUE(gxtest::tapNode(Path("Panel_Zuobi/Panel_6/Button")));
        TapFace(5);
        ASSERT_TRUE(gxtest::tapNode(Path("Panel_Zuobi/Button_1")));
        EXPECT_EQ(Sent(310).size(), 6u);
        EXPECT_EQ(Sent(311).size(), 1u);
        EXPECT_TRUE(Shown(Path("Panel_Zuobi/Panel_6")));
    }
}

TEST_F(WildZuobiTest, RefusedMessagesAndTheFlowerCardTables) {
    struct Case {
        const char* what;
        Bytes record;
    };
    for (const Case& c : {Case{"short", {1, 0x05, 0, 0, 0}}, Case{"empty", {}}}) {
        SCOPED_TRACE(c.what);
        Build(Game::ReredoMJ, 0);
        EXPECT_TRUE(Feed(150, c.record));
        EXPECT_FALSE(Shown(Path("Panel_Zuobi")));
        EXPECT_EQ(scene->m_bZuobiEnabled, 0);
    }
    // A byte that is no tile leaves its place empty; the flag and the other places still act.
    Build(Game::RaduzovMJ, 0);
    EXPECT_TRUE(Feed(150, {1, 0x05, 0x0A, 0, 0x31, 0xFF}));
    EXPECT_EQ(scene->m_bZuobiEnabled, 1);
    EXPECT_TRUE(Shown(Path("Panel_Zuobi")));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Shown(Path("Panel_Zuobi/Panel_6/F" + std::to_string(i))), i == 1 || i == 4) << i;
    EXPECT_EQ(Picture(Path("Panel_Zuobi/Panel_6/F4")), "card_mj/mjcard/28.png");
    // The flower-card games have no panel: their 150 changes nothing.
    for (Game g : {Game::ZivizedWH, Game::ReredoWH}) {
        Build(g, 0);
        EXPECT_TRUE(Feed(150, {1, 5, 0, 0, 0, 0}));
        EXPECT_EQ(scene->m_bZuobiEnabled, 0);
        EXPECT_EQ(Path("Panel_Zuobi"), nullptr);
    }
}

} // namespace
} // namespace wildtest
