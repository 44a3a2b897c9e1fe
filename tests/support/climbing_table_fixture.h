#pragma once
// Two fixtures for the climbing tables, `Scene` being the table's class.
//
// ClimbingTableFixture: the table inside a recording frame. The global state holds a table of four
// users (or the chair count the game seats) with the own user at a chosen chair, and the table is built
// through the game factory as the frame builds it. Helpers feed server records, find and tap nodes and cards,
// and read what the table shows, sends and plays.
//
// ClimbingTableLoop: the table over the loopback: the player (user 1001) sits on chair 1 of table 2
// among three others who play, the game server answers the game options with the scene state the test
// sets, and the fixture finds the loaded table, its widgets and the game's requests. `Scene` is the
// table's class; each game adds its records and its own scene states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/net/net_room.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/ref.h"
#include "engine/widgets/widget.h"
#include "frame/poker.h"
#include "tools/world/input.h"
#include "tests/support/recording_frame_ui.h"
#include "tests/support/tap_every_button.h"
#include "tests/support/table_loop.h"
#include "tests/support/test_stage.h"

namespace qmtest {

template <class Scene> class ClimbingTableFixture : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;
    static constexpr uint16_t kTable = 3;

    // Users 1000 + chair at chairs 0 to `chairs` - 1 (chairs listed in `empty` stay free) at `table`;
    // the own user at `me`; then the table of `kind`, registered by `registerKinds`, built and told of
    // its users.
    void Seat(uint16_t me, uint8_t status, const std::vector<uint16_t>& empty, uint32_t rule,
              unsigned short kind, void (*registerKinds)(), int chairs = 4, uint16_t table = kTable) {
        gx::Audio::instance().reset();
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        g.m_ServerConfig.wChairCount = static_cast<uint16_t>(chairs);
        g.m_ServerConfig.dwServerRule = rule;
        g.m_UserData.dwUserID = 1000 + me;
        g.m_RoomUserMap.clear();
        for (uint16_t c = 0; c < chairs; ++c) {
            if (std::find(empty.begin(), empty.end(), c) != empty.end()) continue;
            tagUserInfo u = {};
            u.dwUserID = 1000 + c;
            std::snprintf(u.szNickName, sizeof u.szNickName, "player%d", c);
            u.wTableID = table;
            u.wChairID = c;
            u.cbGender = static_cast<uint8_t>(c % 2);
            u.cbUserStatus = c == me ? status : static_cast<uint8_t>(US_PLAYING);
            u.lScore = 100 + c;
            g.m_RoomUserMap[u.dwUserID] = u;
        }
        chairs_ = chairs;
        me_ = me;
        registerKinds();
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(kind, stage.scene(), &sink, &frame);
        scene = dynamic_cast<Scene*>(sink);
        ASSERT_NE(scene, nullptr);
        stage.step();
        for (uint16_t c = 0; c < chairs; ++c)
            scene->EventUserEnter(c);
    }

    bool Feed(uint16_t sub, const Bytes& data) {
        Bytes copy = data;
        return scene->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(),
                                   static_cast<uint16_t>(copy.size()));
    }
    bool Restore(uint8_t status, const Bytes& data, bool looker = false) {
        Bytes copy = data;
        return scene->OnSocketSubGameScene(status, looker, copy.empty() ? nullptr : copy.data(),
                                           static_cast<uint16_t>(copy.size()));
    }

    // The server chair `view` seats after the own chair (the view mapping of the global state).
    uint16_t Chair(int view) const { return static_cast<uint16_t>((me_ + view) % chairs_); }

    // Some tables name their top node the root, the others the layout.
    gx::Node* Root() const {
        if constexpr (requires { scene->GetLayout(); })
            return scene->GetLayout();
        else
            return scene->GetRoot();
    }
    // Some tables own their hand through a pointer.
    auto& Held() const {
        if constexpr (std::is_pointer_v<decltype(scene->Hand())>)
            return *scene->Hand();
        else
            return scene->Hand();
    }

    gx::Node* Find(const char* name) { return TLSeekNodeByName(Root(), name); }
    gx::Node* Find(const char* parent, const char* name) { return TLSeekNodeByName(Find(parent), name); }
    gx::Node* Player(int view, const char* name) {
        return TLSeekNodeByName(Find(("Player" + std::to_string(view)).c_str()), name);
    }
    static bool Visible(gx::Node* n) { return n && n->isVisible(); }
    bool Shown(const char* name) { return Visible(Find(name)); }
    bool Shown(const char* parent, const char* name) { return Visible(Find(parent, name)); }
    static std::string TextOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    std::string TextOf(const char* name) { return TextOf(Find(name)); }
    std::string TextOf(const char* parent, const char* name) { return TextOf(Find(parent, name)); }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    bool Enabled(const char* name) {
        auto* w = dynamic_cast<gx::ui::Widget*>(Find(name));
        return w && w->isEnabled();
    }
    // Taps a node that must be on screen.
    void Tap(const char* name) { ASSERT_TRUE(gxtest::tapNode(Find(name))) << name; }
    void Tap(const char* parent, const char* name) {
        ASSERT_TRUE(gxtest::tapNode(Find(parent, name))) << name;
    }

    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect) out.push_back(e.path);
        return out;
    }
    bool Played(const std::string& path) {
        auto all = Effects();
        return std::find(all.begin(), all.end(), path) != all.end();
    }
    void ClearSounds() { gx::Audio::instance().clearJournal(); }

    bool PlayedPrefix(const std::string& prefix) {
        for (const auto& p : Effects())
            if (p.rfind(prefix, 0) == 0) return true;
        return false;
    }

    // The hand as shown, left to right, and the raised cards (sorted).
    Bytes Row() { return Bytes(Held().Cards(), Held().Cards() + Held().Count()); }
    Bytes Raised() {
        // Room for the largest hand any of these tables deals.
        uint8_t out[36];
        const uint8_t n = Held().GetShotCard(out);
        Bytes b(out, out + n);
        std::sort(b.begin(), b.end());
        return b;
    }
    int IndexOf(uint8_t card, int copy = 0) {
        for (int i = 0; i < Held().Count(); ++i)
            if (Held().Cards()[i] == card && copy-- == 0) return i;
        return -1;
    }
    // The world point of a card's visible strip, `stripX` in from its left edge.
    gx::Vec2 CardPoint(int index, float stripX = 10.f) {
        auto* card = Held().CardAt(index);
        const gx::Vec2 local = card->getPosition() + gx::Vec2(stripX, 100.f);
        return Held().Panel()->convertToWorldSpace(local);
    }
    std::vector<SentMessage> Sent(uint16_t sub) const { return frame.of(sub); }
    // Nothing went out for the player: no message, no ready, no leaving.
    void ExpectNothingSent() const {
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(frame.readies, 0);
        EXPECT_TRUE(frame.exits.empty());
    }
    // Every widget a person could reach now, tapped one after the other while the stage takes its time.
    void TapEverything() {
        TapEveryButton(Root(), [this] { stage.advance(0.1); });
    }
    // A looker who taps everything and reaches every play command (past the buttons) sends nothing.
    void ExpectALookerActsForNobody() {
        TapEverything();
        scene->OnOutBtnClick();
        scene->OnPassBtnClick();
        scene->OnHintBtnClick();
        scene->OnCancelTrusteeClick();
        ExpectNothingSent();
    }
    // The no-bomb question asked of the watched chair: the looker sees it and has no answer to give.
    void ExpectTheNoBombQuestionWithoutAnAnswer() {
        EXPECT_TRUE(Shown("Panel_NoBomb"));
        EXPECT_FALSE(Shown("Panel_NoBomb", "btn_nobomb"));
        EXPECT_FALSE(Shown("Panel_NoBomb", "btn_continue"));
        gxtest::tapNode(Find("Panel_NoBomb", "btn_nobomb"));
        gxtest::tapNode(Find("Panel_NoBomb", "btn_continue"));
        ExpectNothingSent();
    }
    // The frame clears the game and keeps the table: none of the table's clocks or delayed steps may
    // send, ready or exit anybody later.
    void ExpectAClearedTableStaysQuiet(double seconds = 30.0) {
        frame.sent.clear();
        frame.readies = 0;
        frame.exits.clear();
        scene->ClearGame();
        stage.advance(seconds);
        ExpectNothingSent();
    }
    // A table the frame keeps and clears, built anew by `build` with its player not ready: at the free
    // table (its ready clock), on the own turn (`ownTurn`, its turn clock) and at the result (`result`, its
    // clock), nothing goes out, readies or exits anybody over the next 30 s.
    void ExpectEveryClockEndsWithTheClear(const std::function<void()>& build,
                                          const std::function<void()>& ownTurn,
                                          const std::function<void()>& result) {
        const std::pair<const char*, std::function<void()>> cases[] = {
            {"free, not ready", [] {}}, {"own turn", ownTurn}, {"result", result}};
        for (const auto& [what, drive] : cases) {
            SCOPED_TRACE(what);
            build();
            drive();
            ExpectAClearedTableStaysQuiet();
        }
    }
    // Whether the hand row shows any card face up.
    bool AnyFace() {
        for (gx::Node* card : Held().m_pCardLayout->getChildren())
            if (auto* poker = dynamic_cast<Poker*>(card); poker && poker->getCardData() != 0) return true;
        return false;
    }

    gxtest::TestStage stage;
    RecordingFrameUI frame;
    Scene* scene = nullptr;
    int chairs_ = 4;
    uint16_t me_ = 0;
};

template <class Scene> class ClimbingTableLoop : public TableLoop {
protected:
    using Bytes = std::vector<uint8_t>;
    static constexpr uint32_t kSelf = 1001;
    static constexpr uint16_t kTable = 2;
    static constexpr uint16_t kMyChair = 1;

    ClimbingTableLoop(uint16_t kind, uint16_t serverId, void (*registerKinds)())
        : TableLoop(kSelf, kind, serverId, registerKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
        m_server.server().on(100, 1, [this](ServerSession& s, const ProtoMessage&) {
            std::vector<std::pair<uint16_t, Bytes>> frames;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                frames = m_reply;
            }
            for (const auto& [sub, bytes] : frames)
                s.send(100, sub, bytes);
            ++m_gameOptions;
        });
    }

    void setReply(uint8_t status, const Bytes& state) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reply = {{100, Bytes{status, 0}}, {101, state}};
    }

    static gsmsg::User user(uint32_t id, uint16_t chair, uint8_t gender, const char* nick) {
        gsmsg::User u;
        u.userId = id;
        u.table = kTable;
        u.chair = chair;
        u.status = US_PLAYING;
        u.gender = gender;
        u.score = 5000;
        u.nickName = nick;
        return u;
    }

    void enterSeated() {
        ScriptedGameServer::Script script;
        script.tables = 4;
        script.chairs = 4;
        script.tableStates.assign(4, {0, 0});
        script.users = {user(1000, 0, 0, "north"), user(kSelf, kMyChair, 1, "me"), user(1002, 2, 0, "south"),
                        user(1003, 3, 1, "west")};
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    // The player stands in the room beside a table whose other three chairs sit ready; the test sits
    // down with `net_room::sendSitDown(kTable, kMyChair, ...)`.
    void enterStanding() {
        ScriptedGameServer::Script script;
        script.tables = 4;
        script.chairs = 4;
        script.tableStates.assign(4, {0, 0});
        script.users = {user(1000, 0, 0, "north"), user(kSelf, 0xFFFF, 1, "me"), user(1002, 2, 0, "south"),
                        user(1003, 3, 1, "west")};
        script.users[1].table = 0xFFFF;
        script.users[1].status = US_FREE;
        for (size_t i : {0u, 2u, 3u})
            script.users[i].status = US_READY;
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }
    // From standing beside the table (`enterStanding`, nothing to restore): sits down, taps ready once the
    // button shows, and every chair then plays. The table, or null (with the step that failed) if it did
    // not get that far.
    Scene* sitDownAndReady() {
        setReply(0, {});
        enterStanding();
        net_room::sendSitDown(kTable, kMyChair, nullptr);
        if (!m_server.waitForSitDown()) {
            ADD_FAILURE() << "the server heard no sit-down";
            return nullptr;
        }
        Scene* t = awaitTable(1);
        if (!t) {
            ADD_FAILURE() << "no table after sitting down";
            return nullptr;
        }
        if (!m_stage.runUntil([&] { return visible(find("btn_ready")); }, kWaitSeconds) || !tap("btn_ready")) {
            ADD_FAILURE() << "the ready button never showed";
            return nullptr;
        }
        if (!await(100, 2)) {
            ADD_FAILURE() << "no ready sent: " << Describe(m_transcript);
            return nullptr;
        }
        for (uint16_t c = 0; c < 4; ++c)
            status(c, US_PLAYING);
        return t;
    }
    // At the end of a game: every chair sits again and the own user taps continue on `panel`; the ready
    // goes out, the panel goes and the hand is empty. The game's moves and that ready, by sub.
    void continueFromResult(const char* panel, std::vector<uint16_t>* subsSent) {
        for (uint16_t c = 0; c < 4; ++c)
            status(c, US_SIT);
        ASSERT_TRUE(m_stage.runUntil([] { return ownStatusIs(US_SIT); }, kWaitSeconds));
        ASSERT_TRUE(tapShown(TLSeekNodeByName(find(panel), "btn_continue")));
        ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
        EXPECT_FALSE(visible(find(panel)));
        EXPECT_EQ(held().Count(), 0);
        subsSent->clear();
        for (const auto& r : gameRequests())
            subsSent->push_back(r.sub);
    }
    // The user at `chair` takes the status `st` (main 3 sub 102).
    void status(uint16_t chair, uint8_t st) {
        m_server.sendToClient(
            3, 102, gsmsg::userStatus(chair == kMyChair ? kSelf : 1000u + chair, kTable, chair, st));
    }
    // The own user's status as the client holds it.
    static bool ownStatusIs(uint8_t st) {
        const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
        return me && me->cbUserStatus == st;
    }

    // Real seconds a step waits for the client: a loaded machine under the sanitizers may take many times
    // the usual, and a step that gets what it waits for returns at once.
    static constexpr double kWaitSeconds = 30.0;
    bool serve(const std::vector<std::pair<uint16_t, Bytes>>& records, const std::function<bool()>& done) {
        for (const auto& [sub, bytes] : records)
            m_server.sendToClient(200, sub, bytes);
        return m_stage.runUntil(done, kWaitSeconds);
    }

    // Some tables own their hand through a pointer.
    auto& held() const {
        if constexpr (std::is_pointer_v<decltype(table()->Hand())>)
            return *table()->Hand();
        else
            return table()->Hand();
    }
    int indexOf(uint8_t card, int copy = 0) const {
        for (int i = 0; i < held().Count(); ++i)
            if (held().Cards()[i] == card && copy-- == 0) return i;
        return -1;
    }
    // Taps the own card with that byte (its `copy`-th) on its visible strip.
    bool tapCard(uint8_t card, int copy = 0) {
        const int i = indexOf(card, copy);
        if (i < 0) return false;
        const gx::Vec2 local = held().CardAt(i)->getPosition() + gx::Vec2(10.f, 100.f);
        gxtest::tap(held().Panel()->convertToWorldSpace(local));
        m_stage.advance(0.2);
        return true;
    }

    // The table entered at the first scene state and, the link dropped each time, at every one after it:
    // each time the new table is rebuilt as its `back` expects, and restoring sends no move.
    struct Reentry {
        uint8_t status;
        Bytes state;
        const char* what;
        std::function<bool()> back;
    };
    void reenterEach(const std::vector<Reentry>& stops) {
        setReply(stops[0].status, stops[0].state);
        enterSeated();
        ASSERT_NE(awaitTable(1), nullptr);
        ASSERT_TRUE(m_stage.runUntil(stops[0].back, kWaitSeconds)) << stops[0].what << ", on entry";
        for (size_t i = 1; i < stops.size(); ++i) {
            SCOPED_TRACE(stops[i].what);
            setReply(stops[i].status, stops[i].state);
            gx::WeakRef<Scene> before(table());
            m_server.server().session().close();
            ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == i + 1; }, kWaitSeconds));
            ASSERT_NE(awaitTable(static_cast<int>(i) + 1), nullptr);
            EXPECT_TRUE(before.expired()) << "the table of the lost connection is gone";
            ASSERT_TRUE(m_stage.runUntil(stops[i].back, kWaitSeconds));
        }
        drain();
        EXPECT_TRUE(gameRequests().empty()) << "restoring sends no move: " << Describe(m_transcript);
    }

    Scene* table() const { return game<Scene>(); }
    Scene* awaitTable(int count) {
        const bool ok =
            m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, kWaitSeconds);
        return ok ? table() : nullptr;
    }
    gx::Node* find(const char* name) const {
        Scene* t = table();
        return t ? TLSeekNodeByName(t->GetLayout(), name) : nullptr;
    }
    bool tap(const char* name) { return tapShown(find(name)); }
    void drain() {
        for (size_t i = 0; i < m_server.server().sessionCount(); ++i)
            drainSession(i);
    }
    std::vector<LoopRequest> gameRequests() const {
        std::vector<LoopRequest> out;
        for (const LoopRequest& r : m_transcript)
            if (r.main == 200) out.push_back(r);
        return out;
    }

    // Seated, the table loads and shows `expectRestored`; the link drops, the frame logs on again and
    // the new table shows it too, and restoring sends no move.
    void enterAndReconnect(const std::function<void()>& expectRestored) {
        enterSeated();
        ASSERT_NE(awaitTable(1), nullptr);
        {
            SCOPED_TRACE("on entry");
            expectRestored();
        }

        gx::WeakRef<Scene> before(table());
        m_server.server().session().close();
        ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 2; }, 5.0));
        ASSERT_NE(awaitTable(2), nullptr);
        EXPECT_TRUE(before.expired()) << "the table of the lost connection is gone";
        {
            SCOPED_TRACE("after the reconnection");
            expectRestored();
        }
        drain();
        EXPECT_TRUE(gameRequests().empty()) << "restoring sends no move: " << Describe(m_transcript);
    }

    std::vector<std::pair<uint16_t, Bytes>> m_reply;
};

} // namespace qmtest
