// The LiangBang table over the loopback, reached the way a player reaches it: seated at a table of four
// that plays, the player logs on to the scripted game server, the frame loads the table of kind 47 and
// hands it the table's scene state, and the restored table plays the player's move; then the link drops,
// the frame logs on again by itself and the new table is restored the same way. Plays served afterwards
// reach the table and its answers reach the server.
#include <mutex>
#include <utility>
#include <vector>

#include "core/util/node_search.h"
#include "games/climbing/liangbang/liangbang_register.h"
#include "games/climbing/liangbang/liangbang_scene.h"
#include "tests/support/liangbang_records.h"
#include "tests/support/table_loop.h"

namespace lbloop {
namespace {

namespace srv = qmtest::liangbang;
using Bytes = std::vector<uint8_t>;
using Request = qmtest::LoopRequest;
using qmtest::Describe;

constexpr uint32_t kSelf = 1001;
constexpr uint16_t kServerId = 47;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 1;

class LiangBangLoop : public qmtest::TableLoop {
protected:
    LiangBangLoop() : TableLoop(kSelf, liangbang::kKindID, kServerId, liangbang::registerGameKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
        m_server.server().on(100, 1, [this](qmtest::ServerSession& s, const qmtest::ProtoMessage&) {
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

    static qmtest::gsmsg::User user(uint32_t id, uint16_t chair, uint8_t gender, const char* nick) {
        qmtest::gsmsg::User u;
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
        qmtest::ScriptedGameServer::Script script;
        script.tables = 4;
        script.chairs = 4;
        script.tableStates.assign(4, {0, 0});
        script.users = {user(1000, 0, 0, "north"), user(kSelf, kMyChair, 1, "me"), user(1002, 2, 0, "south"),
                        user(1003, 3, 1, "west")};
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    LiangBangScene* table() const { return game<LiangBangScene>(); }
    LiangBangScene* awaitTable(int count) {
        const bool ok = m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, 5.0);
        return ok ? table() : nullptr;
    }
    gx::Node* find(const char* name) const {
        LiangBangScene* t = table();
        return t ? TLSeekNodeByName(t->GetLayout(), name) : nullptr;
    }
    bool tap(const char* name) { return tapShown(find(name)); }
    void drain() {
        for (size_t i = 0; i < m_server.server().sessionCount(); ++i)
            drainSession(i);
    }
    std::vector<Request> gameRequests() const {
        std::vector<Request> out;
        for (const Request& r : m_transcript)
            if (r.main == 200) out.push_back(r);
        return out;
    }

    // The own turn in play: chair 2 lies on the table with a pair of nines.
    static Bytes playingState() {
        srv::StatusPlay s;
        s.phase = 3;
        s.seconds = 12;
        s.hand = {0x01, 0x11, 0x05, 0x0A, 0x1D, 0x03, 0x14};
        s.counts[kMyChair] = 7;
        s.current = kMyChair;
        s.turnChair = 2;
        s.turnCards = {0x29, 0x19};
        return srv::statusPlay(s);
    }

    void expectRestored() {
        LiangBangScene* t = table();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetGameStatus(), 102);
        EXPECT_EQ(t->GetPhase(), 3);
        EXPECT_EQ(t->GetHandCount(), 7);
        EXPECT_EQ(t->GetCurrentChair(), kMyChair);
        EXPECT_EQ(t->GetTurnCount(), 2);
        EXPECT_TRUE(t->OutClockRunning());
        EXPECT_EQ(t->GetOutClockSeconds(), 12);
        EXPECT_TRUE(visible(find("Btns_CardShot")));
        EXPECT_GT(t->GetHints().resultCount, 0) << "the aces beat the nines";
    }

    std::vector<std::pair<uint16_t, Bytes>> m_reply;
};

TEST_F(LiangBangLoop, TheTableComesBackInPlayAndTakesTheMove) {
    setReply(102, playingState());
    enterSeated();
    ASSERT_NE(awaitTable(1), nullptr);
    {
        SCOPED_TRACE("on entry");
        expectRestored();
    }

    gx::WeakRef<LiangBangScene> before(table());
    m_server.server().session().close();
    ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 2; }, 5.0));
    ASSERT_NE(awaitTable(2), nullptr);
    EXPECT_TRUE(before.expired()) << "the table of the lost connection is gone";
    {
        SCOPED_TRACE("after the reconnection");
        expectRestored();
    }
    EXPECT_EQ(m_gameOptions.load(), 2);
    drain();
    EXPECT_TRUE(gameRequests().empty()) << "restoring sends no move: " << Describe(m_transcript);

    // The only pair above the nines: the aces.
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    ASSERT_TRUE(await(200, 10));
    EXPECT_EQ(gameRequests(), std::vector<Request>({{200, 10, {2, 0x11, 0x01}}})) << Describe(m_transcript);

    // The server takes the play out; the others pass back to a new turn led by the player.
    LiangBangScene* t = table();
    m_server.sendToClient(200, 103, srv::outCard(kMyChair, 0, 15, 0, 0, {0x11, 0x01}));
    ASSERT_TRUE(m_stage.runUntil([&] { return t->GetHandCount() == 5; }, 5.0));
    m_server.sendToClient(200, 104, srv::passCard(false, 0, 3, 0, 15));
    m_server.sendToClient(200, 104, srv::passCard(false, 0, 2, 3, 15));
    m_server.sendToClient(200, 104, srv::passCard(true, 0, kMyChair, 2, 15));
    ASSERT_TRUE(
        m_stage.runUntil([&] { return t->GetCurrentChair() == kMyChair && t->GetTurnCount() == 0; }, 5.0));
    EXPECT_FALSE(dynamic_cast<gx::ui::Widget*>(find("btn_pass"))->isEnabled());
    ASSERT_TRUE(tap("btn_hint"));
    ASSERT_TRUE(tap("btn_out"));
    ASSERT_TRUE(await(200, 10));
    ASSERT_EQ(gameRequests().size(), 2u) << Describe(m_transcript);
    EXPECT_EQ(gameRequests()[1].sub, 10);
    EXPECT_GE(gameRequests()[1].data.size(), 2u);
}

} // namespace
} // namespace lbloop
