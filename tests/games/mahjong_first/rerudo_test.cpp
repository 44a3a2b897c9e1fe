// RerUdo's own parts: the lucky tiles flown from the wall after a win, marked for the winners' winds in
// the row and in the result rows, and acknowledged once they are shown; its loading view from the
// factory with a tip from its own file; its developer shortcut.
#include "core/util/node_search.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/rerudo/lhmj_loading_layer.h"
#include "tests/games/mahjong_first/first_fixture.h"
#include "tests/games/mahjong_first/voices_fixture.h"

namespace mjftest {
namespace {

// The tests drive a table with server messages fed by number: 108 brings the hand result and 119
// the lucky tiles. What follows is read from the scene's getters, from the layout's nodes and from
// the messages the frame records. A table must be built and its hand started before 108 is fed,
// and the lucky tests feed 108 before 119. Time moves only through stage.advance, so a flight or
// an acknowledgement can be pinned between two steps. The second fixture listens to the sounds
// played instead.
class RerUdoTable : public FirstTable {
protected:
    // The banker (chair 0, east) wins on chair 2's discard.
    void WinAsBanker() {
        Build(Game::RerUdo, 0);
        StartHand(0);
        srv::Hu hu;
        hu.provider = 2;
        hu.tile = 0x05;
        hu.flags[0] = 0x01;
        // A complete hand of fourteen that already includes the winning 0x05: the runs 01-02-03,
        // 11-12-13 and 21-22-23, three 0x15 and the pair of 0x05.
        hu.hands[0] = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23};
        ASSERT_TRUE(Feed(108, srv::huResult(Game::RerUdo, hu)));
        ASSERT_EQ(scene->GameStatus(), 104);
    }
};

TEST_F(RerUdoTable, LuckyTilesFlyFromTheWallAndAreMarkedForTheWinnersWind) {
    WinAsBanker();
    // Whatever was sent while the table was built and the hand played is dropped, so the counts of
    // message 9 below start from zero.
    frame.sent.clear();
    // East owns the 1, 5 and 9 of each suit and the east wind; 0x02 is nobody's.
    ASSERT_TRUE(Feed(119, srv::startLucky(0, 50, {0x01, 0x05, 0x19, 0x31, 0x02})));
    EXPECT_EQ(scene->LuckyCount(), 5);
    EXPECT_EQ(scene->LeftCount(), 50);
    // The row has six places and five tiles came, so the sixth must stay hidden.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        gx::Node* row = scene->ResultLuckyTile(0, k);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isVisible(), k < 5);
        if (k < 5) {
            // The banker's four tiles are tinted yellow; 0x02, the fifth, keeps plain white.
            const gx::Color3B tint = k < 4 ? gx::Color3B{255, 255, 0} : gx::Color3B{255, 255, 255};
            EXPECT_EQ(row->getColor(), tint);
        }
    }
    // Each tile lands 0.7 s after its start, every 0.3 s.
    const gx::Vec2 home = scene->LuckyTile(0)->getPosition();
    // The steps add up to 0.65 s, when the first tile is still in flight, and the next 0.1 s takes
    // it to 0.75 s, just past its landing at 0.7 s.
    stage.advance(0.3);
    stage.advance(0.35);
    EXPECT_FALSE(scene->LuckyTile(0)->getPosition() == home);
    stage.advance(0.1);
    const gx::Vec2 landed = scene->LuckyTile(0)->getPosition();
    // This brings the total to 2.3 s, 0.1 s short of the 2.4 s (0.3 * 5 + 0.9) at which the
    // acknowledgement is due. The next 0.2 s crosses that moment.
    stage.advance(0.3 * 5 + 0.9 - 0.75 - 0.1);
    EXPECT_TRUE(frame.of(9).empty());
    stage.advance(0.2);
    ASSERT_EQ(frame.of(9).size(), 1u) << "the tiles shown are acknowledged once";
    EXPECT_TRUE(scene->LuckyTile(0)->getPosition() == landed);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(scene->LuckyTile(k)->isVisible());
        EXPECT_EQ(TLSeekNodeByName(scene->LuckyTile(k), "logo")->isVisible(), k < 4);
    }
    EXPECT_FALSE(scene->LuckyTile(5)->isVisible());
    stage.advance(3);
    EXPECT_EQ(frame.of(9).size(), 1u);
}

TEST_F(RerUdoTable, HandsLaidOpenAreSortedMagicFirstWithTheWinningTileLast) {
    // Magic tile 0x21. The banker wins on chair 2's 0x15, which the server lists first; chair 1 shows
    // its hand as the server lists it.
    Build(Game::RerUdo, 0);
    srv::Start s;
    s.magic = 0x21;
    StartHand(0, s);
    srv::Hu hu;
    hu.provider = 2;
    hu.tile = 0x15;
    hu.flags[0] = 0x01;
    hu.hands[0] = {0x15, 0x03, 0x21, 0x01, 0x02, 0x05, 0x05, 0x11, 0x12, 0x13, 0x15, 0x15, 0x22, 0x23};
    hu.hands[1] = {0x23, 0x21, 0x11, 0x05, 0x01, 0x19, 0x18, 0x17, 0x02, 0x03, 0x31, 0x31, 0x31};
    ASSERT_TRUE(Feed(108, srv::huResult(Game::RerUdo, hu)));
    // Collects the visible tiles of a chair in slot order. ShowSlot takes the seat as seen on
    // screen, so the chair is converted first; 255 marks a slot that has no Card node.
    auto shown = [this](uint16_t chair, int slots) {
        Bytes out;
        const uint16_t seat = scene->SwitchViewChairID(chair);
        for (int i = 0; i < slots; ++i) {
            gx::Node* slot = scene->ShowSlot(seat, i);
            if (!slot || !slot->isVisible()) continue;
            gx::Node* card = TLSeekNodeByName(slot, "Card");
            out.push_back(static_cast<uint8_t>(card ? card->getTag() : 255));
        }
        return out;
    };
    // A Card's tag holds the tile's index, not its value, so the expected tiles are converted
    // before they are compared.
    auto indexes = [](const Bytes& tiles) {
        Bytes out;
        for (uint8_t t : tiles)
            out.push_back(mahjong::tiles::SwitchToCardIndex(t));
        return out;
    };
    EXPECT_EQ(shown(0, 14),
              indexes({0x21, 0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x15, 0x15, 0x22, 0x23, 0x15}));
    // Fourteen slots are asked for and thirteen tiles expected, so a visible tile in the last slot
    // would fail the check. Chair 1 has not won, so no tile is set apart at the end.
    EXPECT_EQ(shown(1, 14), indexes({0x21, 0x01, 0x02, 0x03, 0x05, 0x11, 0x17, 0x18, 0x19, 0x23, 0x31, 0x31, 0x31}));
}

TEST_F(RerUdoTable, AShortLuckyRecordOrOneOffTheTableIsRefused) {
    WinAsBanker();
    const Bytes full = srv::startLucky(0, 50, {0x01});
    Bytes offTable = full;
    // The chairs are 0 to 3, so 5 is off the table. The other two records are one cut to nine
    // bytes and one whose first tile, at byte 4, is not in the deck.
    offTable[0] = 5;
    Bytes offDeck = full;
    offDeck[4] = 0x38;
    for (const Bytes& bad : {Cut(full, 9), offTable, offDeck}) {
        EXPECT_FALSE(Feed(119, bad));
        EXPECT_EQ(scene->LuckyCount(), 0);
    }
    // Five seconds is well past the 2.4 s that five tiles need, so a flight started by a refused
    // record would have been acknowledged by now.
    stage.advance(5);
    EXPECT_TRUE(frame.of(9).empty());
}

TEST_F(RerUdoTable, MoreLuckyTilesThanTheRowHoldsCountTheWallButDrawNothing) {
    // Seven tiles: the wall still counts them, nothing flies or fills a result row, nothing is
    // acknowledged.
    WinAsBanker();
    frame.sent.clear();
    Bytes seven = srv::startLucky(0xFFFF, 50, {0x01, 0x05, 0x19, 0x31, 0x02, 0x03});
    // Byte 3 is the count. The record is built with six tiles and then made to claim seven, one
    // more than the row's six places.
    seven[3] = 7;
    ASSERT_TRUE(Feed(119, seven));
    EXPECT_EQ(scene->LuckyCount(), 7);
    EXPECT_EQ(scene->LeftCount(), 50);
    auto* counter = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(scene->GetLayout(), "LeftCountText"));
    ASSERT_NE(counter, nullptr);
    // The counter shows the wall and the lucky tiles together: 50 + 7 = 57.
    EXPECT_NE(counter->getString().find("57"), std::string::npos) << counter->getString();
    for (int k = 0; k < 6; ++k) {
        EXPECT_FALSE(scene->ResultLuckyTile(0, k)->isVisible()) << k;
        EXPECT_FALSE(scene->LuckyTile(k)->isVisible()) << k;
    }
    stage.advance(5);
    EXPECT_TRUE(frame.of(9).empty());
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(scene->LuckyTile(k)->isVisible()) << k;
}

TEST_F(RerUdoTable, TheFactoryShowsTheLoadingViewOfKind40WithATipFromItsFile) {
    RegisterFirstGroup();
    // The list is static and outlives a view, so it is emptied to make sure that the three tips
    // counted below were loaded by this one.
    LhmjLoadingLayer::m_tishiVec.clear();
    GameManager* factory = GameManager::getInstance();
    factory->showGameLoading(stage.scene(), 40);
    gx::Node* shown = factory->currentGameLoading();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(dynamic_cast<LhmjLoadingLayer*>(shown), nullptr);
    EXPECT_EQ(LhmjLoadingLayer::m_tishiVec.size(), 3u);
    auto* tip = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(shown, "Text_1"));
    ASSERT_NE(tip, nullptr);
    // Which tip is shown is not fixed, so the text only has to be one of those loaded.
    EXPECT_NE(std::find(LhmjLoadingLayer::m_tishiVec.begin(), LhmjLoadingLayer::m_tishiVec.end(), tip->getString()),
              LhmjLoadingLayer::m_tishiVec.end());
    factory->hideGameLoading();
    EXPECT_EQ(factory->currentGameLoading(), nullptr);
}

} // namespace
} // namespace mjftest

namespace mjftest {
namespace {

class RerUdoTestGame : public FirstVoices {
protected:
    // The texture cache is shared by the whole process; clearing it keeps the picture added by a
    // test from reaching the next one.
    void TearDown() override {
        FirstVoices::TearDown();
        gx::TextureCache::instance().clear();
    }
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
};

TEST_F(RerUdoTestGame, TheShortcutPlaysTheConcealedGangAtTheOwnSeat) {
    constexpr const char* kPicture = "majiang/ani_gang.png";
    gx::TextureCache::instance().addPicture(kPicture, {100, 60});
    // Both the plain and the concealed gang have a voice here, so the check on the files played
    // can tell which one was chosen.
    Lists(Game::RerUdo, {{"gang", 1, 1}, {"gang_an", 1, 1}});
    Build(Game::RerUdo, 1); // my chair 1 speaks with the man's voice, at the bottom
    auto* table = dynamic_cast<mahjong::CLhmjScene*>(scene);
    ASSERT_NE(table, nullptr);
    Listen();
    table->TestGame();
    gx::Sprite* picture = nullptr;
    // The picture is found by its texture path among the panel's direct children.
    for (gx::Node* child : Find("PlayAniPanel")->getChildren())
        if (auto* s = dynamic_cast<gx::Sprite*>(child); s && s->getTexturePath() == kPicture) picture = s;
    ASSERT_NE(picture, nullptr);
    const gx::Vec2 spot = Find("UserOperate0")->getPosition();
    EXPECT_NEAR(picture->getPosition().x, spot.x, 0.5f);
    EXPECT_NEAR(picture->getPosition().y, spot.y + 100.f, 0.5f);
    // The voice comes first and the operation's sound after it, both within 0.8 s.
    EXPECT_EQ(Files(Timeline(0.8)), (std::vector<std::string>{"man/gang_an", "op"}));
    // The shortcut is a local show: the server is sent nothing.
    EXPECT_TRUE(frame.sent.empty());
}

} // namespace
} // namespace mjftest
