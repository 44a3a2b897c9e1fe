/*
 * Plays effects and music through the shared gx::Audio and reads the outcome back from its state
 * and its journal of events. The sound files are overlay entries holding a few letters, so the
 * tests depend on whether a file exists, not on decoding it.
 */
#include "services_fixture.h"

#include "engine/audio.h"

namespace {

using gx::Audio;
using Kind = gx::AudioEvent::Kind;

class AudioTest : public gxtest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The instance is shared between tests, and the journal sizes and positions checked below
        // count from an empty journal.
        Audio::instance().reset();
        gx::FileUtils::instance().addOverlayFile("sound/common/buttonEffect.mp3", "mp3");
        gx::FileUtils::instance().addOverlayFile("sound/bg.mp3", "mp3");
    }
};

TEST_F(AudioTest, EffectsPlayOnlyWhenTheFileExistsAndStopAllSilencesThem) {
    Audio& a = Audio::instance();
    const unsigned id = a.playEffect("sound/common/buttonEffect.mp3");
    EXPECT_NE(id, 0u);
    EXPECT_EQ(a.playEffect("sound/missing.mp3"), 0u);
    const unsigned looped = a.playEffect("sound/common/buttonEffect.mp3", true);
    EXPECT_NE(looped, id);
    EXPECT_EQ(a.playingEffectCount(), 2u);

    // The failed play is journalled too, as entry 1, while playedEffects lists just the two that
    // started.
    ASSERT_EQ(a.journal().size(), 3u);
    EXPECT_FALSE(a.journal()[1].found);
    EXPECT_EQ(a.journal()[1].path, "sound/missing.mp3");
    EXPECT_TRUE(a.journal()[2].loop);
    EXPECT_EQ(a.playedEffects(),
              (std::vector<std::string>{"sound/common/buttonEffect.mp3", "sound/common/buttonEffect.mp3"}));

    a.pauseAllEffects();
    // A paused effect counts as not playing but keeps its id, so it can be resumed.
    EXPECT_FALSE(a.isEffectPlaying(id));
    a.resumeAllEffects();
    EXPECT_TRUE(a.isEffectPlaying(id));
    a.stopEffect(id);
    EXPECT_FALSE(a.isEffectPlaying(id));
    EXPECT_TRUE(a.isEffectPlaying(looped));
    a.stopAllEffects();
    EXPECT_EQ(a.playingEffectCount(), 0u);
    EXPECT_EQ(a.journal().back().kind, Kind::StopAllEffects);
}

TEST_F(AudioTest, MusicLoopsPausesAndStops) {
    Audio& a = Audio::instance();
    a.playBackgroundMusic("sound/bg.mp3", true);
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    EXPECT_TRUE(a.journal().back().loop);
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    // The missing track still replaces bg.mp3: its name is kept although nothing plays, so a name
    // alone does not mean music is on.
    a.playBackgroundMusic("sound/none.mp3");
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_EQ(a.backgroundMusic(), "sound/none.mp3");
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, VolumesStayWithinZeroAndOne) {
    Audio& a = Audio::instance();
    const struct {
        // NaN has its own row because it fails every ordered comparison, so a plain range check
        // could let it through.
        float in, out;
    } cases[] = {{0.7f, 0.7f}, {1.3f, 1.f}, {-0.2f, 0.f}, {0.f, 0.f}, {1.f, 1.f}, {NAN, 0.f}};
    for (const auto& c : cases) {
        a.setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(a.getEffectsVolume(), c.out) << c.in;
        a.setBackgroundMusicVolume(c.in);
        EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), c.out) << c.in;
        // Music is set last, so its event is the newest one; it carries the clamped value, 1 for
        // an input of 1.3.
        EXPECT_EQ(a.journal().back().kind, Kind::MusicVolume);
        EXPECT_FLOAT_EQ(a.journal().back().value, c.out);
    }
}

} // namespace
