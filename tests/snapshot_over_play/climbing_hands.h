#pragma once
// What the climbing kinds' cases in the snapshot-over-play comparison share: the own hand they deal, the
// taps that raise a card of it, and the same cases once more for a looker at chair 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_modules.h"
#include "engine/node.h"
#include "frame/poker.h"
#include "tests/snapshot_over_play/snapshot_over_play.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/kind_table.h"
#include "tests/support/test_stage.h"

namespace snapclimb {

// A hand of `n` cards: the listed ones first, then low cards of four suits (at most two of a kind, so
// that nothing in it is a bomb), repeated with the second deck's copies when the hand is larger.
inline std::vector<uint8_t> HandOf(size_t n, std::vector<uint8_t> cards = {}) {
    static const uint8_t faces[] = {0x03, 0x04, 0x06, 0x07, 0x09, 0x0B, 0x0C};
    for (int copy = 0; copy < 4 && cards.size() < n; ++copy)
        for (uint8_t suit : {0x00, 0x10, 0x20, 0x30})
            for (uint8_t f : faces) {
                if (cards.size() >= n) break;
                const uint8_t c = static_cast<uint8_t>(suit | f);
                if (std::count(cards.begin(), cards.end(), c) <= copy) cards.push_back(c);
            }
    cards.resize(n);
    return cards;
}

inline gx::Node* Named(gx::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (gx::Node* child : root->getChildren())
        if (gx::Node* n = Named(child, name)) return n;
    return nullptr;
}

// A tap on the middle of the rightmost card of the own hand, the one no other card covers.
inline void RaiseACard(snapplay::Table& t) {
    gx::Node* hand = Named(t.root(), "HandCards");
    if (!hand) return;
    gx::Node* right = nullptr;
    std::vector<gx::Node*> queue{hand};
    while (!queue.empty()) {
        gx::Node* n = queue.back();
        queue.pop_back();
        if (dynamic_cast<Poker*>(n) && n->isVisible() &&
            (!right ||
             n->convertToWorldSpace(gx::Vec2(0, 0)).x > right->convertToWorldSpace(gx::Vec2(0, 0)).x))
            right = n;
        for (gx::Node* child : n->getChildren())
            queue.push_back(child);
    }
    if (!right) return;
    const gx::Size& size = right->getContentSize();
    const gx::Vec2 at = right->convertToWorldSpace(gx::Vec2(size.width / 2, size.height / 2));
    t.tapAt(at.x, at.y);
}

// A tap on the visible strip of the leftmost card of the own hand, clear of the buttons at the hand's
// right end.
inline void RaiseTheFirstCard(snapplay::Table& t) {
    gx::Node* hand = Named(t.root(), "HandCards");
    if (!hand) return;
    gx::Node* left = nullptr;
    for (gx::Node* card : hand->getChildren())
        if (dynamic_cast<Poker*>(card) && card->isVisible() &&
            (!left || card->getPositionX() < left->getPositionX()))
            left = card;
    if (!left) return;
    const gx::Vec2 at = hand->convertToWorldSpace(left->getPosition() + gx::Vec2(10.f, 100.f));
    t.tapAt(at.x, at.y);
}

// A node of that name shown, with every parent shown.
inline bool Shows(gx::Node* root, const std::string& name) {
    if (!root || !root->isVisible()) return false;
    if (root->getName() == name) return true;
    for (gx::Node* child : root->getChildren())
        if (Shows(child, name)) return true;
    return false;
}

// Whether a card of the own hand stands above the others.
inline bool ACardRaised(gx::Node* root) {
    gx::Node* hand = Named(root, "HandCards");
    if (!hand) return false;
    float low = 1e9f, high = -1e9f;
    for (gx::Node* card : hand->getChildren())
        if (dynamic_cast<Poker*>(card) && card->isVisible()) {
            low = std::min(low, card->getPositionY());
            high = std::max(high, card->getPositionY());
        }
    return high > low;
}

// What a live state shows, by its name: every node listed is shown once it has been driven.
using LiveMarks = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The application's kinds registered over a stage, for opening one kind's table at a time.
class ClimbingLives : public qmtest::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
    }
};

// A live state or a snapshot a kind's table refused would hold a fresh table against a fresh table: each
// live state of `kinds` reaches what `marks` names for it (and the own turn raises a card), sending
// nothing, and a fresh table gives each snapshot the answer `answered` expects (taken unless it says).
inline void ExpectEachLiveReached(gxtest::TestStage& stage, const std::vector<snapplay::KindCases>& kinds,
                                  const LiveMarks& marks,
                                  const std::function<bool(const snapplay::Snapshot&)>& answered = nullptr) {
    for (const snapplay::KindCases& k : kinds) {
        for (const snapplay::LiveState& live : k.lives) {
            SCOPED_TRACE(std::to_string(k.kind) + " at " + std::to_string(k.chairs) + ": " + live.name);
            qmtest::KindTable kt(stage);
            ASSERT_NE(kt.open(k.kind, false, {k.chairs}), nullptr);
            snapplay::Table table(stage, kt);
            live.drive(table);
            table.advance(0.5);
            bool named = false;
            for (const auto& [name, shown] : marks) {
                if (name != live.name) continue;
                named = true;
                for (const std::string& node : shown)
                    EXPECT_TRUE(Shows(kt.panel(), node)) << node;
            }
            EXPECT_TRUE(named);
            if (live.name == "the own turn, a card raised") {
                EXPECT_TRUE(ACardRaised(kt.panel()));
            }
            EXPECT_TRUE(kt.frame.sent.empty());
            kt.close();
        }
        for (const snapplay::Snapshot& snapshot : k.snapshots) {
            SCOPED_TRACE(std::to_string(k.kind) + " at " + std::to_string(k.chairs) + ": snapshot " + snapshot.name);
            qmtest::KindTable kt(stage);
            ASSERT_NE(kt.open(k.kind, false, {k.chairs}), nullptr);
            snapplay::Table table(stage, kt);
            EXPECT_EQ(table.snapshot(snapshot.status, snapshot.record), answered ? answered(snapshot) : true);
            kt.close();
        }
    }
}

// The same cases for a looker at chair 0: what he is shown must not depend on what he watched before.
inline std::vector<snapplay::KindCases> WithLookers(std::vector<snapplay::KindCases> kinds) {
    const size_t n = kinds.size();
    for (size_t i = 0; i < n; ++i) {
        snapplay::KindCases looker = kinds[i];
        looker.looker = true;
        kinds.push_back(std::move(looker));
    }
    return kinds;
}

} // namespace snapclimb
