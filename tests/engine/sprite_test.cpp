/*
 * Checks how picture data turns into sprites, frame sequences, labels and progress timers, and
 * which size each of them reports. The tests register small made-up files with gx::FileUtils under
 * a path, then create engine objects by that path or by a frame name. The file overlay, texture
 * cache and sprite frame cache are shared singletons, so the fixture empties them around each
 * test. Tests that involve actions put the node in the stage's scene and step time by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "tests/support/test_stage.h"

namespace {

// The first bytes of a PNG: signature and IHDR with the given size.
std::string pngHeader(uint32_t w, uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // The length is passed explicitly because the literal starts with zero bytes; a plain C string
    // would end at the first one and come out empty. The announced 13 bytes are width (4), height
    // (4) and the five appended last.
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the high byte first, so 80 becomes 00 00 00 50.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

class PictureTest : public ::testing::Test {
protected:
    // The singletons outlive a test, so a frame such as "piece.png" or an overlay file left by
    // another test would otherwise still be found here.
    void SetUp() override {
        gx::FileUtils::instance().clearOverlay();
        gx::TextureCache::instance().clear();
        gx::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    void TearDown() override {
        gx::FileUtils::instance().clearOverlay();
        gx::TextureCache::instance().clear();
        gx::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    // The texture cache is dropped after each added file so that no lookup made before the file
    // existed is reused. Registered sprite frames stay.
    void addFile(const std::string& name, const std::string& data) {
        gx::FileUtils::instance().addOverlayFile(name, data);
        gx::TextureCache::instance().clear();
    }
    gxtest::TestStage stage;
};

TEST_F(PictureTest, SpriteFromFileFrameOrNothing) {
    addFile("Game/t/card.png", pngHeader(80, 110));
    // The manifest supplies a size for a picture that has no file of its own. The malformed "bad"
    // entry must not keep the valid one from being read.
    addFile("texture_manifest.json", R"({"Game/t/unshipped.png": [30, 40], "bad": "x"})");
    gx::Sprite* s = gx::Sprite::create("Game/t/card.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), gx::Size(80, 110));
    EXPECT_EQ(s->getAnchorPoint(), gx::Vec2(0.5f, 0.5f));
    gx::Sprite* m = gx::Sprite::create("Game/t/unshipped.png");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getContentSize(), gx::Size(30, 40));
    EXPECT_EQ(gx::Sprite::create("Game/t/missing.png"), nullptr);
    EXPECT_EQ(gx::Sprite::createWithSpriteFrameName("nope.png"), nullptr);

    // The frame covers only part of the 80 x 110 picture, so a sprite made from it takes the 20 x
    // 30 of the rectangle.
    gx::SpriteFrameCache::getInstance()->addSpriteFrame(
        gx::SpriteFrame::create("Game/t/card.png", gx::Rect(10, 0, 20, 30)), "piece.png");
    gx::Sprite* f = gx::Sprite::createWithSpriteFrameName("piece.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getTexturePath(), "Game/t/card.png");
    EXPECT_EQ(f->getContentSize(), gx::Size(20, 30));
    // A picture that is not known still names what the sprite shows.
    s->setTexture("Game/t/back.png");
    EXPECT_EQ(s->getTexturePath(), "Game/t/back.png");
    // With no size known for the new picture, the sprite keeps the size it had.
    EXPECT_EQ(s->getContentSize(), gx::Size(80, 110));
}

TEST_F(PictureTest, PictureSizeProbe) {
    gx::Size size;
    EXPECT_TRUE(gx::probePictureSize(pngHeader(3, 5), &size));
    EXPECT_EQ(size, gx::Size(3, 5));
    // The probe has to step over the first segment, whose length 4 includes its own two length
    // bytes, to reach the FF C0 one. There the height comes before the width: 00 20 is 32 and 00
    // 40 is 64.
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x20\x00\x40", 17);
    EXPECT_TRUE(gx::probePictureSize(jpeg, &size));
    EXPECT_EQ(size, gx::Size(64, 32));
    // In order: empty data, a PNG cut after its width (8 + 8 + 4 bytes), a JPEG ending before its
    // dimensions, a zero width, and a format that is not accepted.
    for (const std::string& bad :
         {std::string(), pngHeader(3, 5).substr(0, 20), std::string("\xFF\xD8\xFF\xC0", 4), pngHeader(0, 5),
          std::string("GIF89a")}) {
        EXPECT_FALSE(gx::probePictureSize(bad, &size));
    }
}

TEST_F(PictureTest, FrameSequenceFromFolderPlist) {
    addFile("Animations/win/data.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Frames</key><integer>3</integer>
<key>AnchorPointX</key><real>0.25</real>
<key>AnchorPointY</key><real>0</real>
</dict></plist>)");
    gx::Vec2 anchor;
    gx::Animation* a = gx::Animation::createFromFolder("Animations/win", 0.1f, &anchor);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->getFrames().size(), 3u);
    // Pictures are numbered from 1 while the vector counts from 0. None of the three PNG files was
    // added, so the frames need only their paths.
    EXPECT_EQ(a->getFrames()[2]->getTexturePath(), "Animations/win/3.png");
    EXPECT_EQ(anchor, gx::Vec2(0.25f, 0.f));
    EXPECT_EQ(gx::Animation::createFromFolder("Animations/none", 0.1f), nullptr);

    gx::Sprite* s = gx::Sprite::create();
    stage.scene()->addChild(s);
    s->runAction(gx::Animate::create(a));
    std::vector<std::string> shown;
    stage.step();
    // The step before the loop starts the action on picture 1. Steps of 0.1 then lead to 2, 3 and
    // the end at 0.3, where the last picture stays and the action is removed.
    for (int i = 0; i < 3; ++i) {
        shown.push_back(s->getTexturePath());
        stage.step(0.1);
    }
    shown.push_back(s->getTexturePath());
    EXPECT_EQ(shown, (std::vector<std::string>{"Animations/win/1.png", "Animations/win/2.png",
                                               "Animations/win/3.png", "Animations/win/3.png"}));
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(PictureTest, FrameSequenceFromStripAndNames) {
    addFile("fx/strip.png", pngHeader(400, 50));
    gx::Animation* strip = gx::Animation::createFromStrip("fx/strip.png", 4, 0.05f);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getFrames().size(), 4u);
    // 400 / 4 gives cells 100 wide, so the fourth starts at 300.
    EXPECT_EQ(strip->getFrames()[3]->getRect(), gx::Rect(300, 0, 100, 50));
    EXPECT_FLOAT_EQ(strip->getDuration(), 0.2f);
    EXPECT_EQ(gx::Animation::createFromStrip("fx/none.png", 4, 0.05f), nullptr);

    for (int i = 1; i <= 2; ++i)
        gx::SpriteFrameCache::getInstance()->addSpriteFrame(
            gx::SpriteFrame::create("fx/atlas.png", gx::Rect(10.f * i, 0, 10, 10)),
            "boom_" + std::to_string(i) + ".png");
    gx::Animation* named = gx::Animation::createFromFrameNames("boom_%d.png", 1, 2, 0.1f);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getFrames()[1]->getRect().origin.x, 20.f);
    // Both ends of the range count, and a single unregistered name, here boom_3.png, fails the
    // whole sequence instead of shortening it.
    EXPECT_EQ(gx::Animation::createFromFrameNames("boom_%d.png", 1, 3, 0.1f), nullptr);
}

TEST_F(PictureTest, AtlasPlistFrames) {
    addFile("ui/cards.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>card_1.png</key><dict>
<key>frame</key><string>{{2,4},{60,80}}</string>
<key>offset</key><string>{0,0}</string>
<key>rotated</key><false/>
<key>sourceSize</key><string>{64,84}</string>
</dict></dict>
<key>metadata</key><dict><key>textureFileName</key><string>cards.png</string></dict>
</dict></plist>)");
    ASSERT_TRUE(gx::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/cards.plist"));
    gx::Sprite* s = gx::Sprite::createWithSpriteFrameName("card_1.png");
    ASSERT_NE(s, nullptr);
    // The texture name in the plist is resolved against the plist's own folder.
    EXPECT_EQ(s->getTexturePath(), "ui/cards.png");
    EXPECT_EQ(s->getTextureRect(), gx::Rect(2, 4, 60, 80));
    // The node takes sourceSize, not the smaller 60 x 80 rectangle cut from the atlas.
    EXPECT_EQ(s->getContentSize(), gx::Size(64, 84));
    EXPECT_FALSE(gx::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/none.plist"));
}

TEST_F(PictureTest, LabelsMeasureByTheFixedMetrics) {
    gx::Label* l = gx::Label::createWithSystemFont("hello", "Arial", 24);
    EXPECT_EQ(l->getContentSize(), gx::Size(120, 24));
    // A width of 48 holds two characters of 24, giving "he", "ll", "o". The height of 0 leaves it
    // to the text: 3 x 24 = 72.
    l->setDimensions(48, 0);
    EXPECT_EQ(l->getStringNumLines(), 3);
    EXPECT_EQ(l->getContentSize(), gx::Size(48, 72));
    gx::Label* ttf = gx::Label::createWithTTF("", "fonts/missing.ttf", 20);
    ASSERT_NE(ttf, nullptr);
    EXPECT_EQ(ttf->getContentSize(), gx::Size(0, 0));

    addFile("num.png", pngHeader(120, 20)); // 12 cells of 10 x 20
    // A cell index is the character's distance from the start character: '5' - '+' = 53 - 43 = 10,
    // while '*' lies one before it and has no cell. Four characters of 10 make the width 40.
    gx::LabelAtlas* g = gx::LabelAtlas::create("+105", "num.png", 10, 20, '+');
    EXPECT_EQ(g->getContentSize(), gx::Size(40, 20));
    EXPECT_EQ(g->cellOf('+'), 0);
    EXPECT_EQ(g->cellOf('9'), -1); // '9' - '+' = 14: past the 12 cells
    EXPECT_EQ(g->cellOf('5'), 10);
    EXPECT_EQ(g->cellOf('*'), -1);
}

TEST_F(PictureTest, ProgressRingRadialBarAndReversed) {
    addFile("ring.png", pngHeader(50, 50));
    EXPECT_EQ(gx::ProgressTimer::create(nullptr), nullptr);
    gx::ProgressTimer* p = gx::ProgressTimer::create(gx::Sprite::create("ring.png"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getContentSize(), gx::Size(50, 50));
    EXPECT_EQ(p->getType(), gx::ProgressTimer::Type::RADIAL);
    p->setType(gx::ProgressTimer::Type::BAR);
    p->setReverseDirection(true);
    EXPECT_TRUE(p->isReverseDirection());
    stage.scene()->addChild(p);
    p->setPercentage(150);
    EXPECT_FLOAT_EQ(p->getPercentage(), 100.f);
    p->runAction(gx::ProgressFromTo::create(1.f, 100.f, 0.f));
    stage.step();
    // A quarter of the one-second run from 100 to 0 leaves 75.
    stage.step(0.25);
    EXPECT_FLOAT_EQ(p->getPercentage(), 75.f);
    p->stopAllActions();
    p->runAction(gx::ProgressTo::create(0.5f, 25.f));
    // Advancing past the 0.5 second duration must stop at the target, not overshoot it.
    stage.advance(1.0);
    EXPECT_FLOAT_EQ(p->getPercentage(), 25.f);
}

} // namespace
