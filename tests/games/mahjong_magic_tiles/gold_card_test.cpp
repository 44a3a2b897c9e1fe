// The magic tile in the counter panel across the template group's magic games: a hand that names one
// shows it in "GoldCard"; a following hand that names none (0xFF, or any byte that is not a tile) shows
// none, except in RirOdaz, whose "GoldCard" keeps what it showed.
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/raroruz/raroruz_mj_scene.h"
#include "games/mahjong/rirodaz/rirodaz_mj_scene.h"
#include "games/mahjong/riviviro/riviviro_mj_scene.h"
#include "games/mahjong/zidazo/zidazo_mj_scene.h"
#include "games/mahjong/zivized/zivized_mj_scene.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tests/support/mj_raroruz_records.h"
#include "tests/support/mj_rirodaz_records.h"
#include "tests/support/mj_riviviro_records.h"
#include "tests/support/mj_zidazo_records.h"
#include "tests/support/mj_zivized_records.h"

namespace mjtest {
namespace {

// The own chair 0 is never the banker (chair 1): the own deal is a standing hand.
const Bytes kHand = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x29};

struct RirOdazGame {
    using Scene = mahjong::CRirOdazMJScene;
    static constexpr uint16_t kKind = mahjong::kRirOdazKind;
    static void Register() { mahjong::registerRirOdazGameKinds(); }
    // Chair 1 is the banker in every game's start here, so the own chair 0 is dealt no extra tile.
    static Bytes Start(uint8_t magic) { return srv::rirOdazGameStart(1, magic); }
    static Bytes Own() { return kHand; }
    // The one game of the five whose picture stays visible after a hand without a magic tile; the
    // test turns its expectation on this constant.
    static constexpr bool kHidesWithoutMagic = false;
    // A byte that names no tile but differs from 0xFF, so a check for 0xFF alone would not pass
    // the second round of the test.
    static constexpr uint8_t kNotATile = 0x49;
};
struct RaroRuzGame {
    using Scene = mahjong::CRaroRuzMJScene;
    static constexpr uint16_t kKind = mahjong::kRaroRuzKind;
    static void Register() { mahjong::registerRaroRuzGameKinds(); }
    // The empty wind and the facing chair have to be given here too, though the table is built for
    // four and no place stays empty.
    static Bytes Start(uint8_t magic) { return srv::raroRuzGameStart(1, 0x33, 1, magic); }
    static Bytes Own() { return kHand; }
    static constexpr bool kHidesWithoutMagic = true;
    static constexpr uint8_t kNotATile = 0x49;
};
struct RiviViroGame {
    using Scene = mahjong::CRiviViroMJScene;
    static constexpr uint16_t kKind = mahjong::kRiviViroKind;
    static void Register() { mahjong::registerRiviViroGameKinds(); }
    static Bytes Start(uint8_t magic) { return srv::ykGameStart(1, magic); }
    static Bytes Own() { return kHand; }
    static constexpr bool kHidesWithoutMagic = true;
    static constexpr uint8_t kNotATile = 0x49;
};
struct ZidAzoGame {
    using Scene = mahjong::CZidAzoMJScene;
    static constexpr uint16_t kKind = mahjong::kZidAzoKind;
    static void Register() { mahjong::registerZidAzoGameKinds(); }
    static Bytes Start(uint8_t magic) { return qmtest::mj_zidazo::gameStart(10, 1, magic, 255, {1, 2, 3, 4}); }
    static Bytes Own() { return kHand; }
    static constexpr bool kHidesWithoutMagic = true;
    static constexpr uint8_t kNotATile = 0x49;
};
struct ZivIzedGame { // the opened tile stands in the panel
    using Scene = mahjong::CZivIzedMJScene;
    static constexpr uint16_t kKind = mahjong::kZivIzedKind;
    static void Register() { mahjong::registerZivIzedGameKinds(); }
    static Bytes Start(uint8_t magic) {
        return qmtest::mj_zivized::gameStart(10, false, 1, magic, 255, {1, 2, 3, 4});
    }
    static Bytes Own() {
        Bytes own = kHand;
        // This game deals 16 tiles: the common 13 and three more.
        own.insert(own.end(), {0x25, 0x26, 0x27});
        return own;
    }
    static constexpr bool kHidesWithoutMagic = true;
    static constexpr uint8_t kNotATile = 0x49;
};

// Runs whole hands on one table that is never rebuilt between them. What one hand leaves in the
// panel is thus still there when the next begins, and that is what the test is about.
template <class Game>
class GoldCard : public MJTableOf<typename Game::Scene, Game::kKind, &Game::Register> {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(this->scene->GetLayout(), name); }
    // The search for "Card" starts at "GoldCard" and not at the layout, because the hand and weave
    // tiles have children of that name as well. A missing node gives a text that matches no
    // picture.
    std::string Face() {
        auto* image = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(Find("GoldCard"), "Card"));
        return image ? image->getTextureFile() : "<none>";
    }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    // A hand from its start through the dice and the whole deal.
    void DealHand(uint8_t magic) {
        // A failed assertion only leaves this method, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The six seconds after each record let the dice
        // and then the deal finish before the next one.
        ASSERT_TRUE(this->Feed(101, Game::Start(magic)));
        this->stage.advance(6.0);
        ASSERT_TRUE(this->Feed(102, srv::startSend(Game::Own())));
        this->stage.advance(6.0);
    }
};

using Games = ::testing::Types<RirOdazGame, RaroRuzGame, RiviViroGame, ZidAzoGame, ZivIzedGame>;
TYPED_TEST_SUITE(GoldCard, Games);

TYPED_TEST(GoldCard, AHandWithoutAMagicTileShowsNoneAfterOneThatHadIt) {
    ASSERT_NO_FATAL_FAILURE(this->Build(0, 4));
    ASSERT_NO_FATAL_FAILURE(this->DealHand(0x05));
    // The table sends message 4 when the deal is done. One of them shows that the picture is
    // examined after the deal and not in the middle of it.
    ASSERT_EQ(this->frame.of(4).size(), 1u) << "the deal has ended";
    EXPECT_TRUE(this->Shown(this->Find("GoldCardPanel")));
    EXPECT_TRUE(this->Shown(this->Find("GoldCard")));
    EXPECT_EQ(this->Face(), "card_mj/mjcard/5.png");
    // The two hands follow each other on the same table, so the second also shows that a hidden
    // picture stays hidden.
    for (uint8_t none : {uint8_t{0xFF}, TypeParam::kNotATile}) {
        SCOPED_TRACE(static_cast<int>(none));
        ASSERT_NO_FATAL_FAILURE(this->DealHand(none));
        EXPECT_TRUE(this->Shown(this->Find("GoldCardPanel"))) << "the wall count still shows";
        // Hidden in four games and still shown in RirOdaz, hence the negation.
        EXPECT_EQ(this->Shown(this->Find("GoldCard")), !TypeParam::kHidesWithoutMagic);
        // The picture file is left as it was even where the node is hidden.
        EXPECT_EQ(this->Face(), "card_mj/mjcard/5.png") << "no other tile is drawn in its place";
        // Holds for RirOdaz too: its panel keeps the old picture, but the rules no longer treat
        // 0x05 as magic.
        EXPECT_FALSE(this->scene->GameLogic().IsMagicCard(0x05));
    }
    // The next hand with a tile shows it again.
    ASSERT_NO_FATAL_FAILURE(this->DealHand(0x21));
    EXPECT_TRUE(this->Shown(this->Find("GoldCard")));
    // The number is the high half of the byte times nine plus the low half: 0x21 gives 2 * 9 + 1 =
    // 19, as 0x05 gave 5.
    EXPECT_EQ(this->Face(), "card_mj/mjcard/19.png");
}

} // namespace
} // namespace mjtest
