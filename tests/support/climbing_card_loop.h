#pragma once
// A climbing table over the loopback (CardTableLoop) with what its tests do alike: a tap on a card of
// the own hand by its byte, and the table entered at a scene state, the link dropped and the table
// entered again, restored both times. `Scene` has Hand() (a ClimbingCardContrl).
#include <cstdint>
#include <functional>

#include "engine/ref.h"
#include "tests/support/card_table_loop.h"
#include "tools/world/input.h"

namespace qmtest {

template <class Scene> class ClimbingCardLoop : public CardTableLoop<Scene> {
protected:
    using Base = CardTableLoop<Scene>;
    using typename Base::Bytes;
    using Base::Base;

    // Taps the card of the own hand with that byte, on its visible strip.
    bool tapCard(uint8_t card) {
        auto& hand = this->table()->Hand();
        for (int i = 0; i < hand.m_cbCardCount; ++i) {
            auto* sprite = hand.m_pCardSprite[i].get();
            if (hand.m_cbCardData[i] != card || !sprite) continue;
            gxtest::tap(hand.m_pCardLayout->convertToWorldSpace(sprite->getPosition() + gx::Vec2(10.f, 100.f)));
            this->m_stage.advance(0.2);
            return true;
        }
        return false;
    }

    // Seated at a playing table whose scene state the server reports; the table is rebuilt as `restored`
    // expects on entry and again after the link drops, and restoring sends no move.
    void enterAndReconnect(uint8_t status, const Bytes& state, const std::function<bool()>& restored) {
        this->setScene(status, state);
        this->enterRoom(US_PLAYING);
        ASSERT_NE(this->awaitTable(1), nullptr);
        ASSERT_TRUE(this->m_stage.runUntil(restored, 5.0)) << "on entry";
        gx::WeakRef<Scene> before(this->table());
        this->m_server.server().session().close();
        ASSERT_TRUE(this->m_stage.runUntil([&] { return this->m_server.logons().size() == 2; }, 5.0));
        ASSERT_NE(this->awaitTable(2), nullptr);
        EXPECT_TRUE(before.expired()) << "the table of the lost link is gone";
        ASSERT_TRUE(this->m_stage.runUntil(restored, 5.0)) << "after the reconnection";
        EXPECT_TRUE(this->gameRequests().empty()) << Describe(this->m_transcript);
    }
};

} // namespace qmtest
