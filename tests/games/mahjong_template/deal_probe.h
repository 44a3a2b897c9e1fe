#pragma once
// What the deal's last round shows and sounds, watched on the virtual clock from the moment a deal
// record has been handled: which of the four wall-marker tiles "SendCard0".."SendCard3" stand, where the
// third one stands against its layout place, and the deal ticks heard as the round starts and in the
// 0.25 s after it.
#include <string>

#include <gtest/gtest.h>

#include "core/util/node_search.h"
#include "engine/audio.h"
#include "tests/support/test_stage.h"

namespace mjtest {

struct LastDealRound {
    bool shown[4] = {};
    float tile2Shift = 0;  // x of tile 2 minus its layout x, in layout spacings of tiles 0 and 2
    int ticksAtOnce = 0;
    int ticksAfter = 0;
};

inline int DealTicks() {
    int n = 0;
    for (const auto& e : gx::Audio::instance().journal())
        n += e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == "majiang/sound/m_FaPai.mp3" ? 1 : 0;
    return n;
}

// `layout` is the table's; the deal's pause is 0.5 s and its rounds 0.8 s apart.
inline LastDealRound WatchLastDealRound(gxtest::TestStage& stage, gx::Node* layout) {
    gx::Node* tiles[4] = {};
    float layoutX[4] = {};
    for (int i = 0; i < 4; ++i) {
        tiles[i] = TLSeekNodeByName(layout, ("SendCard" + std::to_string(i)).c_str());
        if (tiles[i]) layoutX[i] = tiles[i]->getPosition().x;
    }
    stage.advance(0.5 + 3 * 0.8 + 0.7);
    gx::Audio::instance().clearJournal();
    stage.advance(0.15);
    LastDealRound r;
    r.ticksAtOnce = DealTicks();
    for (int i = 0; i < 4; ++i)
        r.shown[i] = tiles[i] && tiles[i]->isVisible();
    const float spacing = layoutX[2] - layoutX[0];
    if (tiles[2] && spacing != 0) r.tile2Shift = (tiles[2]->getPosition().x - layoutX[2]) / spacing;
    gx::Audio::instance().clearJournal();
    stage.advance(0.25);
    r.ticksAfter = DealTicks();
    return r;
}

// The own hand's last round for a banker that takes two tiles in it or one: the first tile always, the
// third (shifted by `shift` spacings) only with two, the other two never; the round's two ticks at once
// and `ticksAfter` (the banker's second) after.
inline void ExpectLastDealRound(const LastDealRound& r, bool twoTiles, float shift, int ticksAfter) {
    EXPECT_TRUE(r.shown[0]);
    EXPECT_EQ(r.shown[2], twoTiles);
    EXPECT_FALSE(r.shown[1] || r.shown[3]);
    EXPECT_NEAR(r.tile2Shift, shift, 1e-3);
    EXPECT_EQ(r.ticksAtOnce, 2);
    EXPECT_EQ(r.ticksAfter, ticksAfter);
}

} // namespace mjtest
