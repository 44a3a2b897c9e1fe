// A looker given sight mid-hand, once over every kind on the climbing table (DaTong, LiangBang, 510K, SK,
// DoubleBuckle, DJT): a deal or snapshot reaches him without sight, with the watched row as the server
// sent it (its cards, or zeros beside a count), and then the watched player lets him see. A row known by
// its count alone stays backs, and a play of the watched chair takes backs away; real cards turn face
// up, and go back to backs when sight is withdrawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/poker.h"
#include "games/climbing/datong/datong_messages.h"
#include "games/climbing/datong/datong_register.h"
#include "games/climbing/datong/datong_scene.h"
#include "games/climbing/doublebuckle/doublebuckle_register.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"
#include "games/climbing/liangbang/liangbang_register.h"
#include "games/climbing/liangbang/liangbang_scene.h"
#include "games/climbing/riviviro_510k/yk510k_register.h"
#include "games/climbing/riviviro_510k/yk510k_scene.h"
#include "games/climbing/sk/sk_register.h"
#include "games/climbing/sk/sk_scene.h"
#include "games/climbing/zivized_djt/djt_register.h"
#include "games/climbing/zivized_djt/djt_scene.h"
#include "tests/support/climbing_table_fixture.h"
#include "tests/support/datong_records.h"
#include "tests/support/djt_records.h"
#include "tests/support/doublebuckle_records.h"
#include "tests/support/k510_records.h"
#include "tests/support/liangbang_records.h"
#include "tests/support/sk_records.h"

namespace climbingsight {
namespace {

using Bytes = std::vector<uint8_t>;

class ClimbingSight : public qmtest::ClimbingTableFixture<ClimbingTable> {
public:
    using qmtest::ClimbingTableFixture<ClimbingTable>::Feed;
    using qmtest::ClimbingTableFixture<ClimbingTable>::Restore;
    void Advance(double seconds) { stage.advance(seconds); }
};

template <class Hand> gx::Node* PanelOf(Hand& hand) {
    if constexpr (requires { hand.Panel(); })
        return hand.Panel();
    else
        return hand.m_pCardLayout;
}
template <class Scene> gx::Node* HandPanel(ClimbingTable* table) {
    auto* scene = dynamic_cast<Scene*>(table);
    if (!scene) return nullptr;
    if constexpr (std::is_pointer_v<decltype(scene->Hand())>)
        return scene->Hand() ? PanelOf(*scene->Hand()) : nullptr;
    else
        return PanelOf(scene->Hand());
}

// Each kind's deal and playing snapshot of the own chair (0) holding `own` of `count` cards, as its
// server writes them; an empty `own` is a row of zeros.
struct Kind {
    const char* name;
    unsigned short id;
    void (*registerKinds)();
    void (*deal)(ClimbingSight& t, const Bytes& own);
    void (*snapshot)(ClimbingSight& t, const Bytes& own, uint8_t count);
    // The own chair plays the pair of sevens, the next chair to play.
    void (*playSevens)(ClimbingSight& t);
    gx::Node* (*panel)(ClimbingTable* table);
};

const Kind kKinds[] = {
    {"DaTong", datong::kKindID, &datong::registerGameKinds,
     [](ClimbingSight& t, const Bytes& own) {
         ASSERT_TRUE(t.Feed(100, qmtest::datong::modeConfig(15, 20, 10)));
         Bytes hands[4] = {own};
         const uint8_t counts[4] = {27, 27, 27, 27};
         ASSERT_TRUE(t.Feed(101, qmtest::datong::dispatchCard(30, 1, 3, 0, 0x21, hands, counts)));
     },
     [](ClimbingSight& t, const Bytes& own, uint8_t count) {
         qmtest::datong::StatusPlay s;
         s.hand = own;
         std::fill(std::begin(s.left), std::end(s.left), count);
         s.current = 1;
         t.Restore(102, qmtest::datong::statusPlay(s), true);
     },
     [](ClimbingSight& t) { t.Feed(104, qmtest::datong::outCard(0, 1, 15, 0, 0, 0, {0x07, 0x17})); },
     &HandPanel<DaTongScene>},
    {"LiangBang", liangbang::kKindID, &liangbang::registerGameKinds,
     [](ClimbingSight& t, const Bytes& own) {
         Bytes hands[4] = {own};
         const uint8_t counts[4] = {27, 27, 27, 27};
         ASSERT_TRUE(t.Feed(100, qmtest::liangbang::dispatchCard(0x21, 30, 1, 2, 0, hands, counts)));
     },
     [](ClimbingSight& t, const Bytes& own, uint8_t count) {
         qmtest::liangbang::StatusPlay s;
         s.hand = own;
         std::fill(std::begin(s.counts), std::end(s.counts), count);
         s.current = 1;
         t.Restore(102, qmtest::liangbang::statusPlay(s), true);
     },
     [](ClimbingSight& t) { t.Feed(103, qmtest::liangbang::outCard(0, 1, 15, 0, 0, {0x07, 0x17})); },
     &HandPanel<LiangBangScene>},
    {"510K", riviviro_510k::kKindID, &riviviro_510k::registerGameKinds,
     [](ClimbingSight& t, const Bytes& own) {
         Bytes hands[4] = {own};
         const uint8_t counts[4] = {27, 27, 27, 27};
         ASSERT_TRUE(t.Feed(100, qmtest::k510::dispatchCard(0x21, 30, 0, 0, hands, counts)));
     },
     [](ClimbingSight& t, const Bytes& own, uint8_t count) {
         qmtest::k510::StatusPlay s;
         s.hand = own;
         std::fill(std::begin(s.counts), std::end(s.counts), count);
         s.banker = 1; // a seated player: the watched chair has none in this world
         s.outChair = 1;
         t.Restore(102, qmtest::k510::statusPlay(s), true);
     },
     [](ClimbingSight& t) { t.Feed(109, qmtest::k510::outCard(1, 15, 0, 0, 0, false, {0x07, 0x17})); },
     &HandPanel<YK510KScene>},
    {"SK", climbing_sk::kKindID, &climbing_sk::registerGameKinds,
     [](ClimbingSight& t, const Bytes& own) {
         ASSERT_TRUE(t.Feed(111, qmtest::sk::int32Record(1)));
         Bytes hands[4] = {own};
         const uint8_t counts[4] = {27, 27, 27, 27};
         ASSERT_TRUE(t.Feed(100, qmtest::sk::dispatchCard(0x21, 30, 1, 3, 0, hands, counts, 1, 1, 10)));
     },
     [](ClimbingSight& t, const Bytes& own, uint8_t count) {
         qmtest::sk::StatusPlay s;
         s.hand = own;
         std::fill(std::begin(s.counts), std::end(s.counts), count);
         s.current = 1;
         t.Restore(102, qmtest::sk::statusPlay(s), true);
     },
     [](ClimbingSight& t) { t.Feed(103, qmtest::sk::outCard(0, 1, 15, 0, {0x07, 0x17})); },
     &HandPanel<SKScene>},
    {"DoubleBuckle", doublebuckle::kKindID, &doublebuckle::registerGameKinds,
     [](ClimbingSight& t, const Bytes& own) {
         ASSERT_TRUE(t.Feed(111, qmtest::doublebuckle::modeConfig(0)));
         Bytes hands[4] = {own};
         const uint8_t counts[4] = {27, 27, 27, 27};
         ASSERT_TRUE(t.Feed(100, qmtest::doublebuckle::dispatchCard(0x21, 30, 1, 3, 0, hands, counts)));
     },
     [](ClimbingSight& t, const Bytes& own, uint8_t count) {
         qmtest::doublebuckle::StatusPlay s;
         s.hand = own;
         std::fill(std::begin(s.counts), std::end(s.counts), count);
         s.current = 1;
         t.Restore(102, qmtest::doublebuckle::statusPlay(s), true);
     },
     [](ClimbingSight& t) { t.Feed(103, qmtest::doublebuckle::outCard(0, 1, 15, 0, {0x07, 0x17})); },
     &HandPanel<DoubleBuckleScene>},
    {"DJT", zivized_djt::kKindID, &zivized_djt::registerGameKinds,
     [](ClimbingSight& t, const Bytes& own) {
         ASSERT_TRUE(t.Feed(101, qmtest::djt::drawCard({0, 1, 2, 3, 4, 5}, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, 0)));
         t.Advance(2.5);
         std::vector<Bytes> hands(4);
         hands[0] = own;
         ASSERT_TRUE(t.Feed(102, qmtest::djt::dispatchCard(0x21, 10, 1, 0, hands, Bytes(4, 27))));
     },
     [](ClimbingSight& t, const Bytes& own, uint8_t count) {
         qmtest::djt::StatusPlay s;
         s.hand = own;
         s.counts = Bytes(4, count);
         s.current = 1;
         t.Restore(102, qmtest::djt::statusPlay(s), true);
     },
     [](ClimbingSight& t) { t.Feed(105, qmtest::djt::outCard(0, 1, 15, 0, 0, 0, {0x07, 0x17})); },
     &HandPanel<WLDJTScene>},
};

// Ace to king of two suits and one more ace: 27 cards every one of these tables deals.
Bytes Hand27() {
    Bytes h;
    for (uint8_t suit : {0x00, 0x10})
        for (uint8_t v = 1; v <= 13; ++v)
            h.push_back(static_cast<uint8_t>(suit | v));
    h.push_back(0x21);
    return h;
}

class LookerSight : public ClimbingSight {
protected:
    // What the hand panel shows, left to right: each card on show, 0 for a back.
    Bytes OnShow(const Kind& k) {
        Bytes shown;
        gx::Node* panel = k.panel(scene);
        if (!panel) return shown;
        for (gx::Node* child : panel->getChildren())
            if (auto* card = dynamic_cast<Poker*>(child); card && card->isVisible())
                shown.push_back(card->getCardData());
        return shown;
    }
    static Bytes Sorted(Bytes b) {
        std::sort(b.begin(), b.end());
        return b;
    }
};

TEST_F(LookerSight, ARowKnownByItsCountStaysBacksWhenSightIsGiven) {
    const Bytes full = Hand27();
    const Bytes part(full.begin(), full.begin() + 20);
    for (const Kind& k : kKinds) {
        for (bool snapshot : {false, true}) {
            for (bool cardsSent : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + (snapshot ? ", a snapshot" : ", a deal") +
                             (cardsSent ? " with the watched cards" : " with a row of zeros"));
                frame = qmtest::RecordingFrameUI();
                Seat(0, US_LOOKON, {}, 0, k.id, k.registerKinds);
                frame.lookon = true;
                scene->updateLookonState(false);
                const uint8_t count = snapshot ? 20 : 27;
                const Bytes& cards = snapshot ? part : full;
                if (snapshot) {
                    k.snapshot(*this, cardsSent ? cards : Bytes{}, count);
                    scene->updateLookonState(false); // as the frame does after every snapshot
                } else {
                    k.deal(*this, cardsSent ? cards : Bytes{});
                }
                stage.advance(10.0);
                EXPECT_EQ(OnShow(k), Bytes(count, 0)) << "backs without sight";

                scene->updateLookonState(true);
                if (cardsSent)
                    EXPECT_EQ(Sorted(OnShow(k)), Sorted(cards)) << "the watched cards face up";
                else
                    EXPECT_EQ(OnShow(k), Bytes(count, 0)) << "no card 0 face up: the backs stay";

                // In play, the watched chair's pair leaves the hand, cards or backs.
                uint8_t left = count;
                if (snapshot) {
                    k.playSevens(*this);
                    left = static_cast<uint8_t>(count - 2);
                    Bytes rest;
                    for (uint8_t c : cards)
                        if (c != 0x07 && c != 0x17) rest.push_back(c);
                    if (cardsSent)
                        EXPECT_EQ(Sorted(OnShow(k)), Sorted(rest)) << "the cards left face up";
                    else
                        EXPECT_EQ(OnShow(k), Bytes(left, 0)) << "two backs fewer, none face up";
                }

                scene->updateLookonState(false);
                EXPECT_EQ(OnShow(k), Bytes(left, 0)) << "backs again once sight is withdrawn";

                stage.advance(30.0);
                EXPECT_TRUE(frame.sent.empty());
                EXPECT_EQ(frame.readies, 0);
                EXPECT_TRUE(frame.exits.empty());
            }
        }
    }
}

// Sight given before a deal whose watched row the server still leaves zero: once the deal is laid the
// looker holds a back for each card, none drawn as a face.
TEST_F(LookerSight, SightBeforeADealOfZerosLaysBacks) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        frame = qmtest::RecordingFrameUI();
        Seat(0, US_LOOKON, {}, 0, k.id, k.registerKinds);
        frame.lookon = true;
        scene->updateLookonState(true);
        k.deal(*this, Bytes{});
        stage.advance(10.0);
        EXPECT_EQ(OnShow(k), Bytes(27, 0));
        stage.advance(30.0);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_TRUE(frame.exits.empty());
    }
}

} // namespace
} // namespace climbingsight
