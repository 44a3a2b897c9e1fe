// The short table effects of the five tables on the virtual clock: an operation's picture at the acting
// seat with its burst, the banner of a discard with several winners, and in family C the followed tile
// and the piao picture. Pictures and particle files are made known to the engine for the test.
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_third/table_fixture.h"

namespace mj3test {
namespace {

const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};
constexpr const char* kBurst = "majiang/Particle/mjaction.plist";
// The burst of a hu; the other operations use the one above, so Bursts can tell them apart by
// file.
constexpr const char* kHuBurst = "majiang/Particle/mjaction2.plist";

// The tests feed one message, look at the animation layer before any time passes, then move the
// virtual clock to just before and just after each moment that matters.
class ThirdEffects : public ThirdTable {
protected:
    // Both burst files must be known before an effect starts; the pictures are left to each test,
    // since one case needs its picture to be missing.
    void SetUp() override {
        gx::Audio::instance().reset();
        for (const char* f : {kBurst, kHuBurst})
            gx::FileUtils::instance().addOverlayFile(f, "<plist><dict></dict></plist>");
    }
    void TearDown() override {
        gx::FileUtils::instance().clearOverlay();
        gx::TextureCache::instance().clear();
    }
    // Registers a picture of 100 by 60 under the path; the test finds the sprite again by that
    // same path.
    static void Picture(const std::string& file) { gx::TextureCache::instance().addPicture(file, {100, 60}); }

    gx::Node* AniPanel() const { return TLSeekNodeByName(scene->GetLayout(), "PlayAniPanel"); }
    // The picture of that file on the animation layer (nullptr: none).
    gx::Sprite* Effect(const std::string& file) const {
        // Returns the first match among the direct children. Tests call it again after each
        // advance instead of keeping the pointer, because the effect removes its sprite.
        for (gx::Node* n : AniPanel()->getChildren())
            if (auto* s = dynamic_cast<gx::Sprite*>(n); s && s->getTexturePath() == file) return s;
        return nullptr;
    }
    // Particle systems hang one level deeper than the pictures, under a batch node on the panel,
    // hence the two loops.
    int Bursts(const char* file) const {
        int n = 0;
        for (gx::Node* batch : AniPanel()->getChildren())
            for (gx::Node* p : batch->getChildren())
                if (auto* q = dynamic_cast<gx::ParticleSystemQuad*>(p); q && q->getFile() == file) ++n;
        return n;
    }
    // The layout's played-tile spot of a view seat (where the display stands until a tile is played).
    gx::Vec2 Spot(int seat) const {
        // Reads the position at the time of the call. A discard moves this node, so a test that
        // compares against the resting spot has to ask before feeding the discard.
        return TLSeekNodeByName(scene->GetLayout(), ("UserOperate" + std::to_string(seat)).c_str())->getPosition();
    }
    static int Heard(const std::string& file) {
        int n = 0;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == file) ++n;
        return n;
    }
    // Half a point of tolerance takes up the rounding of positions computed by the actions.
    static void Near(gx::Vec2 a, gx::Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }
};
INSTANTIATE_TEST_SUITE_P(Games, ThirdEffects, ::testing::ValuesIn(kGames), GameName);
// Family C follows tiles and has the piao.
class FollowedEffects : public ThirdEffects {};
INSTANTIATE_TEST_SUITE_P(Games, FollowedEffects, ::testing::Values(kGames[3], kGames[4]), GameName);

// Runs each operation through its own fresh table, so no picture or burst of the case before is
// left on the panel.
TEST_P(ThirdEffects, AnOperationPicturePopsUpAtTheActingSeatAndIsGoneAfter07s) {
    // An operation of chair 2, opposite me at chair 0 (view seat 2); a hu's burst waits for its picture.
    struct Case {
        uint8_t code;
        uint16_t provider;
        const char* picture;
        const char* burst;
        double burstAfter;
    };
    // The gang row names chair 2 as its own provider, the others chair 1; the picture has to
    // appear at the acting chair either way.
    const Case cases[] = {
        {0x04, 1, "majiang/ani_chi.png", kBurst, 0.0},
        {0x08, 1, "majiang/ani_peng.png", kBurst, 0.0},
        {0x10, 2, "majiang/ani_gang.png", kBurst, 0.0},
        {0x80, 1, "majiang/ani_hu.png", kHuBurst, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Picture(c.picture);
        Build(0);
        StartHand(0, kDeal13);
        if (c.code == 0x80) {
            srv::Hu h;
            h.provider = c.provider;
            h.tile = 0x31;
            // Flag and hand are indexed by chair, so entry 2 makes chair 2 the winner. The hand
            // holds the 13 dealt tiles and the winning one.
            h.flags[2] = 0x01;
            h.hands[2] = kDeal13;
            h.hands[2].push_back(0x31);
            ASSERT_TRUE(Feed(S::HuResult, srv::huResult(F(), h)));
        } else {
            // The same four tiles go with each code; only the code decides which picture is
            // expected.
            ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 2, c.provider, c.code, 0x05, 0, 0, 0,
                                                                  {0x05, 0x05, 0x05, 0x05})));
        }
        gx::Sprite* p = Effect(c.picture);
        ASSERT_NE(p, nullptr);
        const gx::Vec2 spot = Spot(2);
        // Checked with no time passed: the effect starts 100 points above the spot at a tenth of
        // its size, and both have to be set at once and not on the first step.
        Near(p->getPosition(), {spot.x, spot.y + 100.f});
        EXPECT_FLOAT_EQ(p->getScale(), 0.1f);
        // A burst without delay is there immediately, while the hu's must still be missing;
        // without this check an early hu burst would go unnoticed.
        EXPECT_EQ(Bursts(c.burst), c.burstAfter > 0 ? 0 : 1);
        // 0.25 s lies past the end of the drop and past the hu burst's 0.2 s, so one look covers
        // both.
        stage.advance(0.25);
        Near(p->getPosition(), spot);
        EXPECT_FLOAT_EQ(p->getScale(), 1.f);
        EXPECT_EQ(Bursts(c.burst), 1) << "the burst has started";
        stage.advance(0.35);
        EXPECT_NE(Effect(c.picture), nullptr) << "still there at 0.6 s";
        // The clock now stands at 0.25 + 0.35 + 0.15 = 0.75 s. The pointer p is not used from here
        // on.
        stage.advance(0.15);
        EXPECT_EQ(Effect(c.picture), nullptr) << "gone after 0.7 s";
    }
}

// The banner appears at the discarder, not at the winners, and carries one child per winner that
// becomes visible in turn.
TEST_P(ThirdEffects, SeveralWinnersOnOneDiscardShowTheBannerWithAStampAndASoundEach) {
    struct Case {
        int winners;
        const char* banner;
        double gone; // the banner is removed after
    };
    const Case cases[] = {{2, "majiang/pao_er.png", 0.8}, {3, "majiang/pao_san.png", 1.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winners);
        Picture(c.banner);
        // The stamp picture belongs to the banner's size, so each case registers its own pair.
        Picture(c.winners == 2 ? "majiang/pao_er_s.png" : "majiang/pao_san_s.png");
        Build(0);
        StartHand(0, kDeal13);
        gx::Audio::instance().clearJournal();
        srv::Hu h;
        h.provider = 0; // my discard won for the others
        h.tile = 0x31;
        // Chairs 1 to winners win: for two, chairs 1 and 2; for three, all but mine.
        for (int w = 1; w <= c.winners; ++w) {
            h.flags[w] = 0x01;
            h.hands[w] = kDeal13;
            h.hands[w].push_back(0x31);
        }
        ASSERT_TRUE(Feed(S::HuResult, srv::huResult(F(), h)));
        gx::Sprite* banner = Effect(c.banner);
        ASSERT_NE(banner, nullptr);
        Near(banner->getPosition(), Spot(0));
        // All stamps are children from the start and merely hidden, so the count is right before
        // the first one shows.
        ASSERT_EQ(banner->getChildrenCount(), static_cast<size_t>(c.winners));
        // The extra 0.05 s puts each later look just behind its stamp: 0.25 s for the first, 0.45
        // s for the second, 0.65 s for the third.
        stage.advance(0.05); // the stamps show 0.2 s apart from 0.2 s on
        EXPECT_EQ(Heard("majiang/sound/pao.mp3"), 0);
        for (int i = 1; i <= c.winners; ++i) {
            SCOPED_TRACE(i);
            stage.advance(0.2);
            int shown = 0;
            for (gx::Node* stamp : banner->getChildren())
                shown += stamp->isVisible() ? 1 : 0;
            EXPECT_EQ(shown, i);
            EXPECT_EQ(Heard("majiang/sound/pao.mp3"), i);
        }
        // Brings the clock to 0.05 s before the removal: with two winners 0.45 + 0.3 = 0.75 s
        // against 0.8 s, with three 0.65 + 0.4 = 1.05 s against 1.1 s. The next 0.1 s steps over
        // it.
        stage.advance(c.gone - 0.2 * c.winners - 0.1);
        EXPECT_NE(Effect(c.banner), nullptr);
        stage.advance(0.1);
        EXPECT_EQ(Effect(c.banner), nullptr);
    }
}

TEST_P(FollowedEffects, TheFollowedTileGrowsShowsAndHidesItself) {
    Build(0);
    StartHand(0, kDeal13);
    gx::Node* panel = TLSeekNodeByName(scene->GetLayout(), "Panel_FollowedCard");
    ASSERT_NE(panel, nullptr);
    // Searched below the panel, because tile nodes elsewhere in the layout have a child called
    // Card too.
    auto* card = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(panel, "Card"));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(Feed(S::Followed, srv::followedCard(0x05)));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(card->getTextureFile(), "card_mj/mjcard/5.png");
    EXPECT_FLOAT_EQ(panel->getScale(), 0.01f);
    stage.advance(0.15);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.f);
    stage.advance(0.8);
    EXPECT_TRUE(panel->isVisible());
    // 0.15 + 0.8 + 0.25 = 1.2 s, just past the end of the display.
    stage.advance(0.25);
    EXPECT_FALSE(panel->isVisible()) << "hidden after 1.1 s";

    // A flower keeps the last picture; a new tile during the display starts it again.
    ASSERT_TRUE(Feed(S::Followed, srv::followedCard(0x43)));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(card->getTextureFile(), "card_mj/mjcard/5.png");
    // The flower's display is 0.9 s old when the next tile comes, so its end is due 0.2 s later,
    // in the middle of the new display.
    stage.advance(0.9);
    ASSERT_TRUE(Feed(S::Followed, srv::followedCard(0x37)));
    EXPECT_EQ(card->getTextureFile(), "card_mj/mjcard/34.png");
    EXPECT_FLOAT_EQ(panel->getScale(), 0.01f);
    // 1.9 s after the flower and 1.0 s after the new tile: a leftover hide action would have
    // struck by now.
    stage.advance(1.0);
    EXPECT_TRUE(panel->isVisible()) << "the first display's end no longer hides it";
    stage.advance(0.2);
    EXPECT_FALSE(panel->isVisible());
    // Hiding the panel does not clear the tile the scene remembers.
    EXPECT_EQ(scene->FollowedCard(), 0x37);
}

TEST_P(FollowedEffects, APiaoDiscardShowsThePiaoPictureAtTheDiscarder) {
    const std::string picture = std::string(G().folder) + "res/ani_piao.png";
    const std::string voice = std::string(G().folder) + "sound/man/chr_piao.mp3";
    const bool speaks = G().kind == 83; // RazevUrud speaks it, LongYou does not
    // (discarding chair, piao byte, picture present)
    struct Case {
        uint16_t chair;
        uint8_t piao;
        bool picture;
    };
    // Bytes 1 and 2 both count as a piao and 0 does not; the last row repeats the first without
    // its picture.
    const Case cases[] = {{1, 1, true}, {1, 0, true}, {0, 2, true}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chair << " " << int(c.piao) << " " << c.picture);
        // The picture of an earlier row would otherwise still be cached in the row that needs it
        // missing.
        gx::TextureCache::instance().clear();
        if (c.picture) Picture(picture);
        Build(0);
        StartHand(0, kDeal13);
        gx::Audio::instance().clearJournal();
        const gx::Vec2 spot = Spot(c.chair == 0 ? 0 : 1); // before the discard moves the display
        ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), c.chair, 0x01, 0, c.piao)));
        gx::Sprite* p = Effect(picture);
        const bool shown = c.piao != 0 && c.picture;
        ASSERT_EQ(p != nullptr, shown);
        EXPECT_EQ(Bursts(kBurst), shown ? 1 : 0) << "no burst without the picture";
        if (shown) {
            Near(p->getPosition(), {spot.x, spot.y + 100.f});
            stage.advance(0.75);
            EXPECT_EQ(Effect(picture), nullptr);
        }
        // Odd chairs speak with the man's voice, even ones with the woman's. The picture plays no
        // part: in the last row the voice is still expected once at the table that speaks.
        const bool man = c.chair % 2 == 1;
        EXPECT_EQ(Heard(man ? voice : std::string(G().folder) + "sound/woman/chr_piao.mp3"),
                  speaks && c.piao != 0 ? 1 : 0);
    }
}

} // namespace
} // namespace mj3test
