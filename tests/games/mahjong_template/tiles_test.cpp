// The tile views drawn from the table's state: the own and other hands, discard piles, weaves, flowers,
// the hands laid open at the win and the same-tile highlight.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/util/node_search.h"
#include "engine/files.h"
#include "engine/layout.h"
#include "engine/texture_cache.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_template/table_fixture.h"

namespace mjtest {
namespace {

// Builds a table, feeds it numbered server messages and reads back what the scene drew:
// visibility, picture file, tag, colour, position and size. Build comes first, then a deal,
// because the later messages act on a hand in progress; the discard helper also moves the stage
// clock so that flying tiles land. A slot is the tile's background node and its child "Card"
// carries the face, so the two are checked apart. Helpers that assert are called through
// ASSERT_NO_FATAL_FAILURE, since a fatal failure inside a helper returns only from that helper.
class MJTiles : public MJTable {
protected:
    gx::Node* Find(const std::string& name) { return TLSeekNodeByName(scene->GetLayout(), name.c_str()); }
    // A null node counts as not shown, so the result of a lookup can be passed straight in.
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    static gx::Node* Face(gx::Node* slot) { return TLSeekNodeByName(slot, "Card"); }
    // The files are numbered from 1 and the tile indices from 0, so index 0 is drawn with 1.png.
    static std::string TilePicture(uint8_t card) {
        return "card_mj/mjcard/" + std::to_string(mahjong::tiles::SwitchToCardIndex(card) + 1) + ".png";
    }
    // The shown slots of a row of `n`, as a string of 0/1.
    std::string Row(std::function<gx::Node*(int)> slot, int n) {
        // Slot 0 is the first character. Comparing the whole string checks the empty slots along
        // with the filled ones, and a failure prints which slot differs.
        std::string out;
        for (int i = 0; i < n; ++i)
            out += Shown(slot(i)) ? '1' : '0';
        return out;
    }
    std::string OwnRow() {
        // Seat 0 is the viewer's own. Fourteen slots hold thirteen tiles and the drawn one.
        return Row([this](int i) { return scene->HandSlot(0, i); }, 14);
    }
    // The chair draws, discards `tile` and nobody takes it.
    void Discard(uint16_t chair, uint8_t tile) {
        // Only another chair is given a draw here. For me_ no tile is fed, so that hand must
        // already hold the one to discard.
        if (chair != me_) {
            ASSERT_TRUE(Feed(105, srv::sendCard(chair, srv::kNone, 0, 14, false)));
        }
        // Both messages go in before the clock moves. Waiting and flight take 0.5 + 0.3 = 0.8 s,
        // so the 0.85 s advance ends with the tile in its pile, and discards made one after
        // another do not overlap.
        ASSERT_TRUE(Feed(104, srv::outCard(chair, tile, 0)));
        ASSERT_TRUE(Feed(116, srv::operateCancel(chair, tile, 0)));
        // The played tile waits 0.5 s and flies 0.3 s into the pile.
        stage.advance(0.85);
    }
    // Yellow is the highlight and white the normal state. Both helpers compare exact channels, so
    // a colour in between is neither.
    static bool Yellow(gx::Node* n) {
        return n && n->getColor().r == 255 && n->getColor().g == 255 && n->getColor().b == 0;
    }
    static bool White(gx::Node* n) {
        return n && n->getColor().r == 255 && n->getColor().g == 255 && n->getColor().b == 255;
    }
};

// Chosen for the claims made below: the pair of 0x15 allows a peng, 0x22 and 0x23 allow a chi on
// 0x21, and the single 0x29 can be discarded without breaking either.
const Bytes kDeal13 = {0x29, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x31, 0x05};

TEST_F(MJTiles, TheOwnHandIsRightAlignedWithTheDrawnTileApart) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // Chair 1 is the banker, so the own chair 0 starts with thirteen tiles and slot 13 stays free
    // for a draw.
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    EXPECT_EQ(OwnRow(), "11111111111110");
    for (int i = 0; i < 13; ++i) {
        gx::Node* face = Face(scene->HandSlot(0, i));
        EXPECT_TRUE(Shown(face));
        // Compared with the scene's own hand and not with kDeal13, so the check does not depend on
        // the order in which the scene keeps the tiles.
        EXPECT_EQ(Picture(face), TilePicture(scene->OwnHand()[i])) << i;
        // A hand face is tagged with the plain tile index; discard and weave slots are tagged with
        // the index plus one.
        EXPECT_EQ(face->getTag(), mahjong::tiles::SwitchToCardIndex(scene->OwnHand()[i]));
        EXPECT_TRUE(White(scene->HandSlot(0, i)));
    }
    EXPECT_FALSE(Shown(TLSeekNodeByName(scene->HandSlot(0, 0), "magic_logo")))
        << "XiangShan has no magic tile";
    // Read before the draw, because the drawn tile's bob moves this very node.
    const gx::Vec2 place = scene->HandSlot(0, 13)->getPosition();
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x37, 14, false)));
    EXPECT_EQ(OwnRow(), "11111111111111");
    // The drawn tile bobs: down, up and back to its place.
    float low = place.y, high = place.y;
    // The lowest and highest points fall in different frames, so both are collected step by step.
    // The bob has to finish within these thirty steps, as the last position must equal the
    // starting one.
    for (int i = 0; i < 30; ++i) {
        stage.step();
        low = std::min(low, scene->HandSlot(0, 13)->getPosition().y);
        high = std::max(high, scene->HandSlot(0, 13)->getPosition().y);
    }
    EXPECT_FLOAT_EQ(low, place.y - 5);
    EXPECT_FLOAT_EQ(high, place.y + 20);
    EXPECT_FLOAT_EQ(scene->HandSlot(0, 13)->getPosition().y, place.y);
    EXPECT_EQ(Picture(Face(scene->HandSlot(0, 13))), TilePicture(0x37));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x37, 13)));
    // A peng leaves ten tiles and one to discard: slots 4 to 14; after the discard slots 4 to 13.
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x15, 0)));
    // The arguments are the claiming chair, the provider, the operation code, the tile and the
    // weave's index. The peng takes two tiles from the hand: 13 - 2 = 11, and 14 - 11 leaves the
    // first three slots empty.
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 3, 0x08, 0x15, 0)));
    EXPECT_EQ(OwnRow(), "00011111111111");
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 13)));
    EXPECT_EQ(OwnRow(), "00011111111110");
}

TEST_F(MJTiles, ALookerSeesTheOwnSeatWithoutFacesUntilAllowed) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // Raised before the deal, so that the hand is drawn for a looker from the start.
    frame.lookon = true;
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    // The tile backs are shown to a looker as well; only the face inside each slot depends on the
    // permission.
    EXPECT_EQ(OwnRow(), "11111111111110");
    EXPECT_FALSE(Shown(Face(scene->HandSlot(0, 0))));
    scene->updateLookonState(true);
    EXPECT_TRUE(Shown(Face(scene->HandSlot(0, 0))));
    // Taking the permission back must hide faces that are already drawn, not just those of later
    // tiles.
    scene->updateLookonState(false);
    EXPECT_FALSE(Shown(Face(scene->HandSlot(0, 0))));
}

TEST_F(MJTiles, OtherHandsShowTheirCountRightAligned) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    auto row = [this](uint16_t seat) {
        return Row([this, seat](int i) { return scene->HandSlot(seat, i); }, 14);
    };
    // Chair 1 is the banker and has fourteen tiles before its first discard; chair 2 has thirteen.
    // With four players and the viewer on chair 0, seat and chair numbers agree.
    EXPECT_EQ(row(1), "11111111111111");
    EXPECT_EQ(row(2), "11111111111110");
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x15, 0)));
    EXPECT_EQ(row(1), "11111111111110");
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 1, 0x08, 0x15, 0)));
    EXPECT_EQ(row(2), "00011111111111"); // eleven tiles after a peng, one of them to discard
}

TEST_F(MJTiles, DiscardsFillTheirPileAndThe21stReplacesTheLastSlot) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    ASSERT_NO_FATAL_FAILURE(Discard(1, 0x11));
    gx::Node* first = scene->DiscardSlot(1, 0);
    EXPECT_TRUE(Shown(first));
    EXPECT_EQ(Picture(Face(first)), TilePicture(0x11));
    // The index plus one keeps 0 free as the tag of an empty slot, which the test of the next hand
    // relies on.
    EXPECT_EQ(first->getTag(), mahjong::tiles::SwitchToCardIndex(0x11) + 1);
    EXPECT_FALSE(Shown(scene->DiscardSlot(1, 1)));
    EXPECT_TRUE(Shown(Find("OutFlag")));
    // Nineteen more tiles fill slots 1 to 19. The 0x27 that follows is the 21st discard and finds
    // no free slot, so it takes over slot 19 while slot 18 keeps its 0x12.
    for (int i = 1; i < 20; ++i)
        ASSERT_NO_FATAL_FAILURE(Discard(1, 0x12));
    ASSERT_NO_FATAL_FAILURE(Discard(1, 0x27));
    // The count goes on past the twenty slots, so it must not be used as a slot index: index 20
    // gives null.
    EXPECT_EQ(scene->DiscardCount(1), 21);
    EXPECT_EQ(Picture(Face(scene->DiscardSlot(1, 19))), TilePicture(0x27));
    EXPECT_EQ(Picture(Face(scene->DiscardSlot(1, 18))), TilePicture(0x12));
    EXPECT_EQ(scene->DiscardSlot(1, 20), nullptr);

    // Two players use the wide rows of their seats.
    ASSERT_NO_FATAL_FAILURE(Build(0, 2));
    // With two players the viewer and the opponent sit at seats 0 and 2, so only the "_2" panels
    // of those seats are shown.
    EXPECT_FALSE(Shown(Find("PanelOut0")));
    EXPECT_TRUE(Shown(Find("PanelOut0_2")));
    EXPECT_TRUE(Shown(Find("PanelOut2_2")));
    EXPECT_FALSE(Shown(Find("PanelOut1_2")));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    // Thirty discards reach index 29, beyond the twenty slots of a four-player pile. Chair 1 now
    // sits opposite, so its tiles are read from seat 2.
    for (int i = 0; i < 30; ++i)
        ASSERT_NO_FATAL_FAILURE(Discard(1, 0x12));
    EXPECT_TRUE(Shown(scene->DiscardSlot(2, 29)));
}

TEST_F(MJTiles, WeavesShowTheirTilesByWhereTheProviderSits) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    // A peng from the opposite seat (chair 2): three plain tiles, no fourth.
    ASSERT_TRUE(Feed(104, srv::outCard(2, 0x15, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 2, 0x08, 0x15, 0)));
    EXPECT_TRUE(Shown(Find("Panel_Eat0")));
    // card21 is the upright background and card22 the sideways one. A provider on the opposite
    // seat turns none of the three tiles.
    for (int k = 0; k < 3; ++k) {
        gx::Node* slot = scene->WeaveSlot(0, 0, k);
        EXPECT_TRUE(Shown(slot)) << k;
        EXPECT_EQ(Picture(slot), "card_mj/card21.png") << k;
        EXPECT_EQ(Picture(Face(slot)), TilePicture(0x15));
        EXPECT_EQ(slot->getTag(), mahjong::tiles::SwitchToCardIndex(0x15) + 1);
    }
    EXPECT_FALSE(Shown(scene->WeaveSlot(0, 0, 3)));
    // A chi from the left-hand neighbour (chair 3): the third tile lies sideways; the group after a plain
    // group starts one narrower step along.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 0)));
    // The own discard just before this ends the turn that the peng gave; only then does chair 3
    // play the tile for the chi.
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x21, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 3, 0x01, 0x21, 1)));
    EXPECT_EQ(Picture(scene->WeaveSlot(0, 1, 0)), "card_mj/card21.png");
    EXPECT_EQ(Picture(scene->WeaveSlot(0, 1, 2)), "card_mj/card22.png");
    gx::Node* e1 = TLSeekNodeByName(Find("Panel_Eat0"), "E1");
    gx::Node* e2 = TLSeekNodeByName(Find("Panel_Eat0"), "E2");
    // Measured from E1's own width, so the check follows the layout's sizes and not a fixed
    // coordinate.
    EXPECT_FLOAT_EQ(e2->getPosition().x, e1->getContentSize().width - 32);
}

// The fourth tile of a concealed gang lies on top of the other three. While the seat has nothing
// but such gangs its face is shown; once a peng follows, it is face down in both gangs.
TEST_F(MJTiles, ConcealedGangsOfOthersHideTheirTopTileUntilAnOpenWeaveFollows) {
    struct Case {
        const char* name;
        bool withPeng;
        bool topShown;
    };
    for (const Case& c : {Case{"gangs then a peng", true, false}, Case{"gangs only", false, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
        ASSERT_TRUE(Feed(105, srv::sendCard(2, srv::kNone, 0, 14, false)));
        // The provider is the claiming chair itself, which makes the gang a concealed one. The
        // last argument counts the weaves: 0 and 1 for the gangs, 2 for the peng.
        ASSERT_TRUE(Feed(107, srv::operateResult(2, 2, 0x10, 0x01, 0)));
        ASSERT_TRUE(Feed(107, srv::operateResult(2, 2, 0x10, 0x02, 1)));
        if (c.withPeng) {
            ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 0)));
            ASSERT_TRUE(Feed(107, srv::operateResult(2, 0, 0x08, 0x29, 2)));
        }
        // Only the two gangs are looked at; the peng at index 2 is there for its effect on them.
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 3; ++k) {
                // The three lower tiles are face down in both cases; only the tile at index 3
                // depends on the peng.
                EXPECT_EQ(Picture(scene->WeaveSlot(2, j, k)), "card_mj/card13.png");
                EXPECT_FALSE(Shown(Face(scene->WeaveSlot(2, j, k))));
            }
            EXPECT_EQ(Shown(Face(scene->WeaveSlot(2, j, 3))), c.topShown) << j;
            // A hidden top tile lies face down like the three below it.
            EXPECT_EQ(Picture(scene->WeaveSlot(2, j, 3)),
                      c.topShown ? "card_mj/card11.png" : "card_mj/card13.png")
                << j;
        }
    }
}

TEST_F(MJTiles, FlowersAndLaidOpenHandsAreDrawn) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // The start messages are fed one by one here because the flowers dealt to each chair travel in
    // the third of them.
    ASSERT_TRUE(Feed(101, srv::gameStart(10, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
    ASSERT_TRUE(Feed(102, srv::startSend(kDeal13)));
    std::array<std::vector<uint8_t>, 4> flowers;
    // The array is indexed by chair: chair 3 has two flowers and the others none, so Panel_Flower0
    // must stay hidden.
    flowers[3] = {0x41, 0x46};
    ASSERT_TRUE(Feed(103, srv::startOut(1, {13, 14, 13, 13}, kDeal13, flowers)));
    EXPECT_TRUE(Shown(Find("Panel_Flower3")));
    EXPECT_EQ(Row([this](int i) { return scene->FlowerSlot(3, i); }, 8), "11000000");
    EXPECT_EQ(Picture(Face(scene->FlowerSlot(3, 1))), TilePicture(0x46));
    EXPECT_FALSE(Shown(Find("Panel_Flower0")));
    // A chair in place of kNone as the second argument and a flower as the tile: 0x47 joins chair
    // 3's flowers in the third slot, and its hand stays at thirteen.
    ASSERT_TRUE(Feed(105, srv::sendCard(3, 3, 0x47, 13, false)));
    EXPECT_EQ(Row([this](int i) { return scene->FlowerSlot(3, i); }, 8), "11100000");

    srv::HuResult hu;
    hu.provider = 1;
    hu.tile = 0x19;
    hu.flags[1] = 0x01;
    hu.hands[0] = kDeal13;
    // The winner's hand comes with fourteen tiles, the winning one included, and fills the whole
    // row. The others have thirteen, which leaves their last slot empty.
    hu.hands[1] = Bytes(14, 0x19);
    hu.hands[2] = Bytes(13, 0x21);
    hu.hands[3] = Bytes(13, 0x22);
    ASSERT_TRUE(Feed(108, srv::huResult(hu)));
    EXPECT_EQ(Row([this](int i) { return scene->ShowSlot(0, i); }, 14), "11111111111110");
    EXPECT_EQ(Row([this](int i) { return scene->ShowSlot(1, i); }, 14), "11111111111111");
    EXPECT_EQ(Picture(Face(scene->ShowSlot(1, 13))), TilePicture(0x19));
    // The open hand takes the place of the standing one, so the two panels of a seat must not be
    // visible together.
    EXPECT_TRUE(Shown(Find("Panel_Show1")));
    EXPECT_FALSE(Shown(Find("Panel_Hand1")));
}

TEST_F(MJTiles, TheTouchedTileLightsUpItsEqualsAmongDiscardsAndWeaves) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    ASSERT_NO_FATAL_FAILURE(Discard(1, 0x15));
    ASSERT_NO_FATAL_FAILURE(Discard(1, 0x16));
    ASSERT_TRUE(Feed(104, srv::outCard(2, 0x15, 0)));
    // Chair 3's peng puts the same tile into a weave, so one call has to colour nodes of two
    // kinds. The 0x16 in chair 1's second slot is the one that must stay white.
    ASSERT_TRUE(Feed(107, srv::operateResult(3, 2, 0x08, 0x15, 0)));
    // The selection decides what tile 0 does further down: with a slot selected it leaves the
    // colours as they are, with -1 it turns them white again.
    scene->SelectSlot(4);
    scene->UpdateSameCardUI(0x15);
    EXPECT_TRUE(Yellow(scene->DiscardSlot(1, 0)));
    EXPECT_TRUE(White(scene->DiscardSlot(1, 1)));
    EXPECT_TRUE(Yellow(scene->WeaveSlot(3, 0, 0)));
    scene->UpdateSameCardUI(0x37); // nothing equal: all white
    EXPECT_TRUE(White(scene->DiscardSlot(1, 0)));
    EXPECT_TRUE(White(scene->WeaveSlot(3, 0, 0)));
    scene->UpdateSameCardUI(0x15);
    scene->UpdateSameCardUI(0); // an invalid tile while touching changes nothing
    EXPECT_TRUE(Yellow(scene->DiscardSlot(1, 0)));
    scene->SelectSlot(-1);
    scene->UpdateSameCardUI(0);
    EXPECT_TRUE(White(scene->DiscardSlot(1, 0)));
    EXPECT_TRUE(White(scene->WeaveSlot(3, 0, 0)));
}

TEST_F(MJTiles, TheNextHandStartsFromAnEmptyTable) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    ASSERT_NO_FATAL_FAILURE(Discard(1, 0x15));
    ASSERT_TRUE(Feed(104, srv::outCard(2, 0x16, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(3, 2, 0x08, 0x16, 0)));
    ASSERT_TRUE(Feed(109, srv::gameEnd({})));
    // Only the start message is fed and no tiles follow, so anything still visible would be left
    // over from the previous hand.
    ASSERT_TRUE(Feed(101, srv::gameStart(10, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
    EXPECT_FALSE(Shown(scene->DiscardSlot(1, 0)));
    // Hiding the slot is not enough: its tag must return to 0 too, since a used slot carries the
    // tile index plus one.
    EXPECT_EQ(scene->DiscardSlot(1, 0)->getTag(), 0);
    EXPECT_FALSE(Shown(scene->WeaveSlot(3, 0, 0)));
    EXPECT_FALSE(Shown(Find("Panel_Eat3")));
    EXPECT_EQ(OwnRow(), "00000000000000");
    EXPECT_FALSE(Shown(Find("OutFlag")));
}


TEST_F(MJTiles, TheFirstAndThirdWeaveTilesTakeTheSizeOfTheirNewBackground) {
    const gx::Size plain{40, 60}, side{62, 44};
    // Two sizes that differ in both directions show which background a slot took its size from.
    // They are registered before the scene is built and its pictures are set.
    gx::TextureCache::instance().addPicture("card_mj/card21.png", plain);
    gx::TextureCache::instance().addPicture("card_mj/card22.png", side);
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    // Read before the chi, because the middle tile is expected to keep the size it had.
    const gx::Size middle = scene->WeaveSlot(0, 0, 1)->getContentSize();
    // A chi from the left-hand neighbour: the third tile lies sideways, the first stands.
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x21, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 3, 0x01, 0x21, 0)));
    struct Case {
        int tile;
        gx::Size size;
    } const cases[] = {{0, plain}, {1, middle}, {2, side}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const gx::Size size = scene->WeaveSlot(0, 0, c.tile)->getContentSize();
        EXPECT_FLOAT_EQ(size.width, c.size.width);
        EXPECT_FLOAT_EQ(size.height, c.size.height);
    }
    // The cache is one shared instance, so the made-up sizes are removed before other tests use
    // the same pictures.
    gx::TextureCache::instance().clear();
}

TEST_F(MJTiles, ResultRowWeaveTilesTurnAndPlaceTheirFacesAsTheFirstRowsSamples) {
    // The first result row's sample weaves turn their faces: group 1's first tile lies one way, group
    // 3's third the other, group 2's second stands at a small angle; group 1's first two faces sit off
    // centre. Every row's first and third tiles take these, as the table's slots take their seat's.
    const std::string file = gx::LayoutLoader::resolveName("Game/XiangShan_MJ/MaJiangLayer_XiangShan.csb");
    const std::optional<std::string> text = gx::FileUtils::instance().getContents(file);
    ASSERT_TRUE(text.has_value());
    nlohmann::json layout = nlohmann::json::parse(*text);
    // A std::function, so that the lambda can call itself through the captured reference. It
    // searches depth first and returns a pointer into `layout`, so edits through the result change
    // the document that is dumped later. The object test stands before value(), which throws on
    // other kinds of node.
    std::function<nlohmann::json*(nlohmann::json&, const std::string&)> find =
        [&find](nlohmann::json& n, const std::string& name) -> nlohmann::json* {
        if (n.is_object() && n.value("name", "") == name) return &n;
        if (n.is_object() || n.is_array())
            for (auto& c : n)
                if (nlohmann::json* r = find(c, name)) return r;
        return nullptr;
    };
    nlohmann::json* row = find(layout, "R_Panel_Eat1");
    ASSERT_NE(row, nullptr);
    struct Sample {
        int group, tile;
        float rotation;
        float x, y;
    };
    // Groups and tiles count from 1 here, as in the layout's names, while the cases at the end
    // count weaves and tiles from 0.
    const Sample samples[] = {{1, 1, 90, 21, 27}, {1, 2, 0, 19, 29}, {2, 2, 3, 20, 28}, {3, 3, -90, 20, 28}};
    for (int g = 1; g <= 3; ++g) {
        nlohmann::json* group = find(*row, "E" + std::to_string(g));
        ASSERT_NE(group, nullptr);
        // A copy, because the group's children are replaced after the loop. It serves as the
        // pattern for all four tiles.
        const nlohmann::json tile = (*group)["children"][0];
        nlohmann::json tiles = nlohmann::json::array();
        for (int k = 1; k <= 4; ++k) {
            nlohmann::json t = tile;
            // The four tiles are written out one by one, each with its own name and place, so the
            // pattern's repeat entry must go. The x positions become 20, 60, 100 and 140.
            t.erase("repeat");
            t["name"] = "E" + std::to_string(g) + "-" + std::to_string(k);
            t["position"] = {20 + 40 * (k - 1), 28};
            for (const Sample& s : samples)
                if (s.group == g && s.tile == k) {
                    // The first child of a tile is its face. Tiles without a sample keep the face
                    // as the pattern has it.
                    t["children"][0]["rotation"] = s.rotation;
                    t["children"][0]["position"] = {s.x, s.y};
                }
            tiles.push_back(t);
        }
        (*group)["children"] = tiles;
    }
    // Has to be in place before Build, which loads the layout.
    gx::FileUtils::instance().addOverlayFile(file, layout.dump());
    // Clears the overlay in its destructor, so it is gone even when a failed ASSERT leaves the
    // test early.
    struct OverlayGone {
        ~OverlayGone() { gx::FileUtils::instance().clearOverlay(); }
    } gone;
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    // Chair 0's row is row 1 with chair 1 the banker: a peng from the right-hand neighbour (its first
    // tile sideways) and a chi from the left-hand one (its third tile sideways).
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x15, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x08, 0x15, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x21, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 3, 0x01, 0x21, 1)));
    // The slots below are read from row 1, so the expected values mean something only if chair 0
    // landed there.
    ASSERT_EQ(scene->ResultRow(0), 1);
    struct Case {
        int weave, tile;
        float rotation;
        gx::Vec2 position;
    };
    // Turn and place come from different samples. Weave 1's third tile turns by -90 as group 3's
    // third, yet sits at {21, 27}, the place of group 1's first tile and not the {20, 28} of its
    // own sample.
    const Case cases[] = {
        {0, 0, 90, {21, 27}},  // sideways, as group 1's first
        {0, 2, 3, {19, 29}},   // plain: group 2's second's angle, group 1's second's place
        {1, 0, 3, {19, 29}},   // plain
        {1, 2, -90, {21, 27}}, // sideways, as group 3's third
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weave " << c.weave << " tile " << c.tile);
        gx::Node* face = Face(scene->ResultWeaveSlot(1, c.weave, c.tile));
        ASSERT_NE(face, nullptr);
        EXPECT_FLOAT_EQ(face->getRotation(), c.rotation);
        EXPECT_FLOAT_EQ(face->getPosition().x, c.position.x);
        EXPECT_FLOAT_EQ(face->getPosition().y, c.position.y);
    }
}

} // namespace
} // namespace mjtest
