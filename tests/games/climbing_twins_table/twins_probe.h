/*
 * Puts a table of either game on a test stage, where a test drives it with server records and
 * reads back what the player would see. SBF and LBF offer the same member names, so TwinTable and
 * the typed tests reach constants, record builders and the scene through G alone. Build has to
 * come first, since it sets the scene pointer that the feeding and reading helpers use. Snapshot
 * and Feed then push records in, and the results are read from layout nodes, card rows, the audio
 * journal and the recording frame. Chairs are the server's numbers, while views count from the own
 * seat, which me_ fixes.
 */
#pragma once
// A table of either twin (RereZa SBF or LBF) inside a recording frame: the global state seats one user
// per chair with the own user at a chosen chair, the table is built through the game factory as the
// frame builds it, and the server's records come from tests/support/twins_records.h. The tests that
// both games share are typed over the two games' descriptions below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/widgets/widget.h"
#include "games/climbing/rereza_lbf/xjlbf_register.h"
#include "games/climbing/rereza_lbf/xjlbf_scene.h"
#include "games/climbing/rereza_sbf/xjsbf_register.h"
#include "games/climbing/rereza_sbf/xjsbf_scene.h"
#include "tools/world/input.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/test_stage.h"
#include "tests/support/twins_records.h"

namespace twinstest {

using Bytes = std::vector<uint8_t>;
using qmtest::twins::Rules;
namespace rec = qmtest::twins;

// Every member here needs a twin of the same name and a compatible signature in LBF, because the
// typed tests compile against both. A difference between the games belongs in a constant or in a
// wrapper body, so that the test itself stays the same.
struct SBF {
    using Scene = XJSBFScene;
    static constexpr uint16_t kKind = 200;
    static constexpr int kChairs = 4;
    static constexpr int kMaxCards = 41;
    // Added modulo kChairs, this gives the next chair to play, so the turn runs towards lower
    // chair numbers: from chair 0 to (0 + 3) % 4 = 3, then to 2.
    static constexpr int kNext = 3;
    static constexpr const char* kFolder = "Game/RereZa_SBF/";
    static constexpr uint16_t kDraw = rec::sbf::kDraw, kDispatch = rec::sbf::kDispatch,
                              kBeginOut = rec::sbf::kBeginOut, kOutCard = rec::sbf::kOutCard,
                              kPass = rec::sbf::kPass, kTrustee = rec::sbf::kTrustee,
                              kOutBomb = rec::sbf::kOutBomb, kUserScore = rec::sbf::kUserScore,
                              kLeftCards = rec::sbf::kLeftCards, kRoomScore = rec::sbf::kRoomScore,
                              kBalance = rec::sbf::kBalance, kModeConfig = rec::sbf::kModeConfig;
    static constexpr size_t kOutTail = 1; // the out request ends with a zero byte
    static void Register() { xjsbf::registerGameKinds(); }
    static Bytes draw(const Bytes& c, const std::vector<int32_t>& p, int32_t f) {
        return rec::sbf::drawCard(c, p, f);
    }
    // Counts can be given apart from the rows, which is how a test deals a row whose faces are
    // held back: an empty own row with a count of 4 shows as four backs.
    static Bytes dispatch(uint8_t face, const std::vector<Bytes>& h, int32_t first, int32_t place,
                          int32_t faceChair, const std::vector<uint8_t>& counts = {}) {
        return rec::sbf::dispatchCard(face, h, first, place, faceChair, counts);
    }
    static Bytes beginOut(int32_t leader, int32_t seconds) { return rec::sbf::beginOutCard(leader, seconds); }
    static Bytes outCard(int32_t chair, int32_t next, int32_t place, int32_t seconds, bool end, Rules r,
                         int32_t points, int32_t bomb, const Bytes& cards) {
        return rec::sbf::outCard(chair, next, place, seconds, end, r, points, bomb, cards);
    }
    static Bytes pass(int32_t chair, bool newTurn, int32_t points, int32_t current, int32_t seconds) {
        return rec::sbf::passCard(chair, newTurn, points, current, seconds);
    }
    static Bytes trustee(bool on, int chair) {
        return rec::sbf::changeTrustee(on, static_cast<uint16_t>(chair));
    }
    // The chair is narrowed to 16 bits, so a test can pass 0xFFFF for a bomb that belongs to
    // nobody.
    static Bytes outBomb(int64_t bonus, int chair) {
        return rec::sbf::outBomb(bonus, static_cast<uint16_t>(chair));
    }
    // The last three numbers are the seat's fives, tens and kings, in that order: userScore(1, 30,
    // 2, 1, 1) gives chair 1 30 points, two fives, one ten and one king.
    static Bytes userScore(int chair, int32_t points, int32_t f, int32_t t, int32_t k) {
        return rec::sbf::userScore(static_cast<uint16_t>(chair), points, f, t, k, {});
    }
    static Bytes leftCards(const std::vector<Bytes>& h) { return rec::sbf::leftCards(h); }
    static Bytes roomScores(const std::vector<int64_t>& s) { return rec::sbf::roomScores(s); }
    static Bytes modeConfig(int32_t a, int32_t b, int32_t c) { return rec::sbf::modeConfig(a, b, c); }
    static Bytes balance(const rec::Result& r) { return rec::sbf::balance(r); }
    static Bytes status(const rec::Status& s) { return rec::sbf::statusPlay(s); }
    // SBF's ready ring starts on board_timer1 even with five seconds or fewer left.
    static constexpr bool kReadyRingStartsCalm = true;
};

struct LBF {
    using Scene = XJLBFScene;
    static constexpr uint16_t kKind = 56;
    static constexpr int kChairs = 6;
    static constexpr int kMaxCards = 54;
    // Five of six chairs is again one step down, as with SBF's three of four: chair 0 is followed
    // by chair 5.
    static constexpr int kNext = 5;
    static constexpr const char* kFolder = "Game/RereZa_LBF/";
    static constexpr uint16_t kDraw = rec::lbf::kDraw, kDispatch = rec::lbf::kDispatch,
                              kBeginOut = rec::lbf::kBeginOut, kOutCard = rec::lbf::kOutCard,
                              kPass = rec::lbf::kPass, kTrustee = rec::lbf::kTrustee,
                              kOutBomb = rec::lbf::kOutBomb, kUserScore = rec::lbf::kUserScore,
                              kLeftCards = rec::lbf::kLeftCards, kRoomScore = rec::lbf::kRoomScore,
                              kBalance = rec::lbf::kBalance, kModeConfig = rec::lbf::kModeConfig;
    static constexpr size_t kOutTail = 0;
    static void Register() { xjlbf::registerGameKinds(); }
    static Bytes draw(const Bytes& c, const std::vector<int32_t>& p, int32_t f) {
        return rec::lbf::drawCard(c, p, f);
    }
    static Bytes dispatch(uint8_t face, const std::vector<Bytes>& h, int32_t first, int32_t place,
                          int32_t faceChair, const std::vector<uint8_t>& counts = {}) {
        return rec::lbf::dispatchCard(face, h, first, place, faceChair, counts);
    }
    static Bytes beginOut(int32_t leader, int32_t seconds) { return rec::lbf::beginOutCard(leader, seconds); }
    static Bytes outCard(int32_t chair, int32_t next, int32_t place, int32_t seconds, bool end, Rules r,
                         int32_t points, int32_t bomb, const Bytes& cards) {
        return rec::lbf::outCard(chair, next, place, seconds, end, r, points, bomb, cards);
    }
    static Bytes pass(int32_t chair, bool newTurn, int32_t points, int32_t current, int32_t seconds) {
        return rec::lbf::passCard(chair, newTurn, points, current, seconds);
    }
    // The chair goes on as an int here, while SBF's wrapper narrows it to 16 bits first; callers
    // use the same two arguments for both games.
    static Bytes trustee(bool on, int chair) { return rec::lbf::changeTrustee(on, chair); }
    static Bytes outBomb(int64_t bonus, int chair) {
        return rec::lbf::outBomb(bonus, static_cast<uint16_t>(chair));
    }
    static Bytes userScore(int chair, int32_t points, int32_t f, int32_t t, int32_t k) {
        return rec::lbf::userScore(static_cast<uint16_t>(chair), points, f, t, k, {});
    }
    static Bytes leftCards(const std::vector<Bytes>& h) { return rec::lbf::leftCards(h); }
    static Bytes roomScores(const std::vector<int64_t>& s) { return rec::lbf::roomScores(s); }
    static Bytes modeConfig(int32_t a, int32_t b, int32_t c) { return rec::lbf::modeConfig(a, b, c); }
    static Bytes balance(const rec::Result& r) { return rec::lbf::balance(r); }
    static Bytes status(const rec::Status& s) { return rec::lbf::statusPlay(s); }
    static constexpr bool kReadyRingStartsCalm = false;
};

template <class G> class TwinTable : public ::testing::Test {
protected:
    static constexpr uint16_t kTable = 3;
    using Scene = typename G::Scene;

    // Seats one user per chair (ids 1000 + chair, men at even chairs) and builds the table.
    void Build(uint16_t me = 0, uint8_t myStatus = US_PLAYING, uint32_t rule = 0) {
        // The audio journal, the global units and the user map are shared by the whole process, so
        // each Build sets them afresh. The frame's records are not cleared here: a test that
        // builds twice and counts what was sent has to reset them itself.
        gx::Audio::instance().reset();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = G::kChairs;
        g.m_ServerConfig.dwServerRule = rule;
        // This id makes one of the seated users the own one: with me = 2 it is 1002, the id the
        // loop below gives to chair 2.
        g.m_UserData.dwUserID = 1000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < G::kChairs; ++c) {
            tagUserInfo u = {};
            u.dwUserID = 1000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "player%d", c);
            u.wTableID = kTable;
            u.wChairID = c;
            u.cbGender = c % 2 == 0 ? 1 : 0;
            u.cbUserStatus = c == me ? myStatus : static_cast<uint8_t>(US_PLAYING);
            // A different amount for each chair shows whose coins a seat displays: chair 1 has
            // 101, chair 2 has 102.
            u.lScore = 100 + c;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        me_ = me;
        // The pictures the clocks and result animations are made of (none are shipped).
        for (const char* picture :
             {"board_timer1.png", "board_timer2.png", "board_win.png", "word_win.png", "rayrotate_win.png",
              "board_nowin.png", "word_nowin.png", "word_lose.png", "ray_nowin.png"})
            gx::FileUtils::instance().addOverlayFile(std::string(G::kFolder) + picture, "picture");
        // The game kind is registered before startupGame asks for it by number.
        G::Register();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(G::kKind, stage.scene(), &sink, &frame);
        // The cast gives null both when no sink came back and when it is another game's scene, so
        // the one assertion below covers both. The fixture does not own the scene; the pointer is
        // simply replaced by the next Build.
        scene = dynamic_cast<Scene*>(sink);
        ASSERT_NE(scene, nullptr);
        stage.step();
    }

    // Sends one record under main command 200 and returns the scene's own answer, which lets a
    // test assert that the record was accepted. An empty record goes in as a null pointer with
    // size 0.
    bool Feed(uint16_t sub, Bytes data) {
        return scene->OnSocketRead(200, sub, data.empty() ? nullptr : data.data(),
                                   static_cast<uint16_t>(data.size()));
    }
    bool Snapshot(uint8_t status, Bytes data, bool lookon = false) {
        return scene->OnSocketSubGameScene(status, lookon, data.empty() ? nullptr : data.data(),
                                           static_cast<uint16_t>(data.size()));
    }
    // The chair `k` turns after the own one.
    int After(int k) const { return (me_ + k * G::kNext) % G::kChairs; }
    // The own chair is always view 0. Adding kChairs before subtracting keeps the sum from going
    // negative: in SBF with me_ = 3, chair 1 gives (1 + 4 - 3) % 4 = 2.
    int View(int chair) const { return (chair + G::kChairs - me_) % G::kChairs; }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* Seat(int view) {
        return TLSeekNodeByName(Find("Panel_Players"), ("Player" + std::to_string(view)).c_str());
    }
    // The search starts at the seat because item names such as "nick" repeat in every seat; from
    // the layout's root it could not tell them apart.
    gx::Node* SeatItem(int view, const char* name) { return TLSeekNodeByName(Seat(view), name); }
    // A missing node counts as hidden, so a false result alone does not prove that the node
    // exists. Only the node's own flag is read: an item can be shown inside a seat panel that is
    // hidden.
    bool Shown(gx::Node* n) { return n && n->isVisible(); }
    bool Shown(const char* name) { return Shown(Find(name)); }
    bool Enabled(const char* name) {
        auto* w = dynamic_cast<gx::ui::Widget*>(Find(name));
        return w && w->isEnabled();
    }
    std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect) out.push_back(e.path);
        return out;
    }
    bool Played(const std::string& name) {
        const auto all = Effects();
        return std::find(all.begin(), all.end(), std::string(G::kFolder) + name) != all.end();
    }
    void ClearSounds() { gx::Audio::instance().clearJournal(); }

    Bytes HandRow() {
        auto& row = scene->HandRow();
        return Bytes(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount);
    }
    // Sorted by card byte, so a test can compare the raised cards without knowing their order in
    // the row.
    Bytes Raised() {
        Bytes out;
        auto& row = scene->HandRow();
        for (int i = 0; i < row.m_cbCardCount; ++i)
            if (auto* card = row.CardAt(i); card && card->m_bShoot) out.push_back(row.m_cbCardData[i]);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Finds the first match only, so of two equal cards the later one is never returned; -1 means
    // the card is not in the hand.
    int IndexOf(uint8_t card) {
        Bytes row = HandRow();
        auto it = std::find(row.begin(), row.end(), card);
        return it == row.end() ? -1 : static_cast<int>(it - row.begin());
    }
    // A world point on the visible strip of a hand card.
    gx::Vec2 CardPoint(int index) {
        auto* card = scene->HandRow().CardAt(index);
        return scene->HandRow().m_pCardLayout->convertToWorldSpace(card->getPosition() + gx::Vec2(8.f, 60.f));
    }
    // The card must be in the hand, as its index is used without a check. The 0.2 s afterwards
    // give the table time to react before the test reads the row.
    void TapCard(uint8_t card) {
        gxtest::tap(CardPoint(IndexOf(card)));
        stage.advance(0.2);
    }
    Bytes OutRow(int view) {
        auto& row = scene->OutRow(view);
        return Bytes(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount);
    }

    // A running table restored from the scene state: the own hand, every other chair holding `others`
    // cards, `turn` on the table from the chair before the own one, and the own turn (unless `current`
    // says otherwise).
    void Playing(const Bytes& hand, const Bytes& turn, Rules rules = {}, int current = -2) {
        rec::Status s;
        s.phase = 3;
        s.hands.assign(G::kChairs, Bytes{0x03, 0x13});
        s.hands[me_] = hand;
        s.current = current == -2 ? me_ : current;
        s.tableChair = turn.empty() ? -1 : (me_ + G::kChairs - G::kNext) % G::kChairs;
        s.turn = turn;
        s.seconds = 20;
        s.rules = rules;
        ASSERT_TRUE(Snapshot(102, G::status(s)));
        stage.step();
    }

    // The own chair 0 (a man) plays `cards` on `turn` laid by the chair before him.
    void Play(const Bytes& cards, const Bytes& turn, int32_t bombSound = 0) {
        Bytes hand = cards;
        // One card more than is played, so the hand does not run empty with this play.
        hand.push_back(0x03);
        Build(0);
        Playing(hand, turn);
        // Cleared after the restore, so the journal holds only the sounds from the play onwards.
        ClearSounds();
        ASSERT_TRUE(Feed(G::kOutCard, G::outCard(0, G::kNext, 0, 20, false, {}, 0, bombSound, cards)));
    }
    // The pictures on an out row that are not its cards: the bomb animations.
    size_t Animations(int view) {
        size_t n = 0;
        for (gx::Node* child : scene->OutRow(view).m_pCardLayout->getChildren())
            if (!dynamic_cast<Poker*>(child)) ++n;
        return n;
    }

    gxtest::TestStage stage;
    qmtest::RecordingFrameUI frame;
    Scene* scene = nullptr;
    // Set by Build and read by After, View and Playing, so those answer for chair 0 until a Build
    // has run.
    uint16_t me_ = 0;
};

using Twins = ::testing::Types<SBF, LBF>;

// Gives the typed tests a readable suffix in place of a type index. Any type other than SBF is
// named LBF, so a third game would need its own branch here.
struct TwinNames {
    template <class T> static std::string GetName(int) { return std::is_same_v<T, SBF> ? "SBF" : "LBF"; }
};

} // namespace twinstest
