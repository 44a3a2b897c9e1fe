// The tables' developer operation: each table's shortcut does its own one thing and nothing of the
// others' (no panel, no effect, no leaving, nothing sent).
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_third/table_fixture.h"

namespace mj3test {
namespace {

// The particle file an effect's burst asks for by this path; SetUp puts an empty plist there, so
// the test does not lean on the game's own resources.
constexpr const char* kBurst = "majiang/Particle/mjaction.plist";

// Looks at a table from the outside after its shortcut: pictures by their texture path on the
// animation layer, tile faces by their file, sounds by the audio journal.
class ThirdTestGame : public ThirdTable {
protected:
    // Audio, files and textures are singletons that outlive one test, so they are prepared here,
    // before the test body builds the scene. The piao picture is registered for each table, so its
    // absence at four of them comes from the shortcut and not from a missing texture.
    void SetUp() override {
        gx::Audio::instance().reset();
        gx::FileUtils::instance().addOverlayFile(kBurst, "<plist><dict></dict></plist>");
        gx::TextureCache::instance().addPicture(Piao(), {100, 60});
    }
    // Takes the overlay and the pictures out again, or the next test in the same process would
    // find them.
    void TearDown() override {
        gx::FileUtils::instance().clearOverlay();
        gx::TextureCache::instance().clear();
    }
    std::string Piao() const { return std::string(G().folder) + "res/ani_piao.png"; }
    gx::Node* Node(const char* name) const { return TLSeekNodeByName(scene->GetLayout(), name); }
    // Searches the direct children of PlayAniPanel, which has to exist in the layout; nullptr
    // stands for no such picture.
    gx::Sprite* PiaoPicture() const {
        for (gx::Node* n : Node("PlayAniPanel")->getChildren())
            if (auto* s = dynamic_cast<gx::Sprite*>(n); s && s->getTexturePath() == Piao()) return s;
        return nullptr;
    }
    // The face on one tile node of a magic option.
    std::string OptionFace(int option, int tile) const {
        // Goes option node, then tile node, then its Card. A hidden tile or a Card that is no
        // ImageView gives an empty string, which matches no expected file name.
        const std::string name = "select_magic_card_" + std::to_string(option);
        gx::Node* node = TLSeekNodeByName(Node(name.c_str()), ("magic_card_" + std::to_string(tile)).c_str());
        auto* card = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(node, "Card"));
        return card && node->isVisible() ? card->getTextureFile() : "";
    }
    // Counts the effects started with exactly this path; other journal events do not count.
    static int Heard(const std::string& file) {
        int n = 0;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == file) ++n;
        return n;
    }
};
INSTANTIATE_TEST_SUITE_P(Games, ThirdTestGame, ::testing::ValuesIn(kGames), GameName);

TEST_P(ThirdTestGame, EachTableDoesItsOwnShortcutOnly) {
    // One table each has the magic panel, the piao picture or the leaving. At the remaining two
    // all three flags are false, so the checks below demand that nothing at all happens.
    const bool magic = G().kind == 67, piao = G().kind == 83, leaves = G().kind == 84;
    Build(1); // my chair 1 is a man's voice, at view seat 0
    // Taken before the shortcut, so that a child added by it shows as a difference even if its
    // picture is unknown to the test.
    const size_t effects = Node("PlayAniPanel")->getChildrenCount();
    gx::Audio::instance().clearJournal();

    scene->TestGame();

    gx::Node* magicPanel = Node("PanelSetMagic");
    // A layout without this panel counts as not shown, so the check also holds at tables that lack
    // it.
    EXPECT_EQ(magicPanel && magicPanel->isVisible(), magic);
    EXPECT_EQ(PiaoPicture() != nullptr, piao);
    // Comparing the whole list fixes the number of exits as well as the value: one false at the
    // leaving table, an empty list elsewhere.
    EXPECT_EQ(frame.exits, leaves ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_TRUE(frame.sent.empty());
    if (!magic && !piao) {
        EXPECT_EQ(Node("PlayAniPanel")->getChildrenCount(), effects);
        EXPECT_TRUE(gx::Audio::instance().journal().empty());
    }
    if (magic) {
        // 0x37 proposed with no bao settled: the two pairs around it, the first chosen.
        EXPECT_EQ(scene->SelectMagicCard(), 0x37);
        EXPECT_EQ(scene->SelectMagicIndex(), 0);
        // The picture number is nine times the high digit plus the low one: 0x37 gives 3 * 9 + 7 =
        // 34. Option 0 is 33 and 34; option 1 goes on from 34 to 32, as the row 0x35 to 0x37
        // closes into a ring.
        EXPECT_EQ(OptionFace(0, 0), "card_mj/mjcard/33.png");
        EXPECT_EQ(OptionFace(0, 1), "card_mj/mjcard/34.png");
        EXPECT_EQ(OptionFace(1, 0), "card_mj/mjcard/34.png");
        EXPECT_EQ(OptionFace(1, 1), "card_mj/mjcard/32.png");
        EXPECT_TRUE(TLSeekNodeByName(Node("select_magic_card_0"), "selected")->isVisible());
    }
    if (piao) {
        const gx::Vec2 spot = Node("UserOperate0")->getPosition();
        EXPECT_NEAR(PiaoPicture()->getPosition().x, spot.x, 0.5f);
        // No time has passed since the shortcut, so the picture is still at its starting point,
        // 100 points above the seat's spot.
        EXPECT_NEAR(PiaoPicture()->getPosition().y, spot.y + 100.f, 0.5f);
        EXPECT_EQ(Heard(std::string(G().folder) + "sound/man/chr_piao.mp3"), 1);
        stage.advance(0.75);
        EXPECT_EQ(PiaoPicture(), nullptr) << "the effect runs its course";
    }
}

} // namespace
} // namespace mj3test
