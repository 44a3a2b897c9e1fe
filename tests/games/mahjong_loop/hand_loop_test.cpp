// The XiangShan table over the loopback to the scripted game server: the player sits down, the frame
// loads the table of kind 51, the player gets ready, the dice and the deal are acknowledged, an offered
// peng is answered through the menu and the hand ends with the next ready.
#include <mutex>

#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/mahjong/xiangshan/xiangshan_mj_scene.h"
#include "tests/support/mahjong_records.h"
#include "tests/support/table_loop.h"

namespace {

namespace srv = qmtest::mj;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 5101;
constexpr uint16_t kServerId = 51;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;
constexpr uint32_t IdOf(uint16_t chair) { return chair == kMyChair ? kSelf : 5200u + chair; }

const Bytes kHand = {0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07};

class MJLoop : public qmtest::TableLoop {
protected:
    MJLoop() : TableLoop(kSelf, mahjong::kXiangShanKind, kServerId, mahjong::registerXiangShanGameKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
        m_server.server().on(100, 1, [this](qmtest::ServerSession& s, const qmtest::ProtoMessage&) {
            s.send(200, 100, srv::gameConfig(5, 15, 10, 12, 6, 0));
            s.send(100, 100, Bytes{0, 0});
            s.send(100, 101, Bytes(8, 0));
            ++m_gameOptions;
        });
    }

    static qmtest::gsmsg::User user(uint16_t chair, uint8_t status, bool seated) {
        qmtest::gsmsg::User u;
        u.userId = IdOf(chair);
        u.table = seated ? kTable : 0xFFFF;
        u.chair = seated ? chair : 0xFFFF;
        u.status = status;
        u.score = 4000;
        u.nickName = "m" + std::to_string(chair);
        return u;
    }

    void enterRoom() {
        qmtest::ScriptedGameServer::Script script;
        script.tables = 6;
        script.chairs = 4;
        script.tableStates.assign(6, {0, 0});
        script.users.push_back(user(kMyChair, US_FREE, false));
        for (uint16_t c = 0; c < 4; ++c)
            if (c != kMyChair) script.users.push_back(user(c, US_READY, true));
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    mahjong::CXiangShanMJScene* table() const { return game<mahjong::CXiangShanMJScene>(); }
    gx::Node* find(const char* name) const {
        auto* t = table();
        return t ? TLSeekNodeByName(t->GetLayout(), name) : nullptr;
    }
    bool serve(const std::vector<std::pair<uint16_t, Bytes>>& records, const std::function<bool()>& done) {
        for (const auto& [sub, bytes] : records)
            m_server.sendToClient(200, sub, bytes);
        return m_stage.runUntil(done, 5.0);
    }
    void status(uint16_t chair, uint8_t st) {
        m_server.sendToClient(3, 102, qmtest::gsmsg::userStatus(IdOf(chair), kTable, chair, st));
    }
};

TEST_F(MJLoop, AHandFromTheSeatToTheNextReady) {
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    ASSERT_TRUE(m_stage.runUntil([&] { return scenesHeard() >= 1 && table() != nullptr; }, 5.0));
    auto* t = table();
    ASSERT_EQ(t->MyChair(), kMyChair);
    ASSERT_TRUE(m_stage.runUntil([&] { return t->Config().discardTime == 12; }, 5.0));
    t->onButtonCmd(mjt::CMD_READY);
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);
    ASSERT_TRUE(serve({{101, srv::gameStart(5, false, 0, 255, {2, 3, 4, 5}, 0, 1)}},
                      [&] { return t->GameStatus() == mjt::GS_MJ_DICE; }));
    m_stage.advance(2.6);
    ASSERT_TRUE(await(200, 3)) << Describe(m_transcript);
    ASSERT_TRUE(serve({{102, srv::startSend(kHand)}}, [&] { return t->GameStatus() == mjt::GS_MJ_DEAL; }));
    m_stage.advance(4.5);
    ASSERT_TRUE(await(200, 4)) << Describe(m_transcript);
    Bytes sorted = kHand;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_TRUE(serve({{103, srv::startOut(0, {14, 13, 13, 13}, sorted, {})},
                       {104, srv::outCard(0, 0x15, 13)},
                       {106, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)}},
                      [&] { return visible(find("PanelOperateNotify")); }));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnPeng")));
    auto answer = await(200, 2);
    ASSERT_TRUE(answer) << Describe(m_transcript);
    EXPECT_EQ(answer->data, (Bytes{0x08, 0x15, 0}));
    ASSERT_TRUE(serve({{107, srv::operateResult(kMyChair, 0, 0x08, 0x15, 0)}},
                      [&] { return t->WeaveCount(kMyChair) == 1; }));
    EXPECT_EQ(t->HandCount(kMyChair), 11);

    srv::GameEnd end;
    end.endKind = 1;
    ASSERT_TRUE(serve({{109, srv::gameEnd(end)}}, [&] { return t->GameStatus() == mjt::GS_MJ_FREE; }));
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_SIT);
    ASSERT_TRUE(m_stage.runUntil(
        [&] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        5.0));
    t->onButtonCmd(mjt::CMD_READY);
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    drainSession();
    std::vector<uint16_t> game;
    for (const auto& r : m_transcript)
        if (r.main == 200) game.push_back(r.sub);
    EXPECT_EQ(game, (std::vector<uint16_t>{3, 4, 2})) << Describe(m_transcript);
}

} // namespace
