// A RereZa DodeDa hand over the loopback: the player sits down at a table of four on the scripted game
// server, the frame loads the table of kind 17 and hands it the free snapshot, the player gets ready, the
// server deals and names the own player banker, the bottom is buried and the first lead goes out; each
// request the table sends reaches the server as its record.
#include <mutex>
#include <utility>
#include <vector>

#include "core/util/node_search.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_register.h"
#include "games/partner/rereza_dodeda/rereza_dodeda_scene.h"
#include "tests/support/partner_records.h"
#include "tests/support/table_loop.h"

namespace partnerloop {
namespace {

namespace srv = qmtest::partner;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 1000;
constexpr uint16_t kServerId = 71;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 1;

class PartnerLoop : public qmtest::TableLoop {
protected:
    PartnerLoop()
        : TableLoop(kSelf, RereZa_DodeDaScene::kKindID, kServerId, partner::registerRereZaDodeDaGameKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
        // The frame asks for the table's state: the free status and its snapshot.
        m_server.server().on(100, 1, [this](qmtest::ServerSession& s, const qmtest::ProtoMessage&) {
            const int32_t totals[4] = {};
            s.send(100, 100, Bytes{0, 0});
            s.send(100, 101, srv::rerezaFree(1, 20, totals));
            ++m_gameOptions;
        });
    }

    static qmtest::gsmsg::User user(uint32_t id, uint16_t chair, uint8_t status, const char* nick) {
        qmtest::gsmsg::User u;
        u.userId = id;
        u.table = chair == 0xFFFF ? 0xFFFF : kTable;
        u.chair = chair;
        u.status = status;
        u.gender = 1;
        u.score = 5000;
        u.nickName = nick;
        return u;
    }

    void enterRoom() {
        qmtest::ScriptedGameServer::Script script;
        script.tables = 4;
        script.chairs = 4;
        script.tableStates.assign(4, {0, 0});
        script.users = {user(kSelf, 0xFFFF, 1, "me"), user(1001, 0, US_SIT, "north"),
                        user(1002, 2, US_SIT, "east"), user(1003, 3, US_SIT, "south")};
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    RereZa_DodeDaScene* table() const { return game<RereZa_DodeDaScene>(); }
    gx::Node* find(const char* name) const {
        auto* t = table();
        return t ? TLSeekNodeByName(t->GetRoot(), name) : nullptr;
    }
    bool shown(const char* name) const { return visible(find(name)); }
    bool serve(uint16_t sub, const Bytes& data, const std::function<bool()>& until) {
        m_server.sendToClient(200, sub, data);
        return m_stage.runUntil(until, 5.0);
    }
};

TEST_F(PartnerLoop, FromTheSeatToTheFirstLead) {
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    ASSERT_TRUE(m_stage.runUntil([&] { return scenesHeard() >= 1 && table() != nullptr; }, 5.0));
    RereZa_DodeDaScene* t = table();
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("Ready_button"); }, 5.0));
    EXPECT_EQ(t->GetEndClockSeconds(), 20);
    ASSERT_TRUE(tapShown(find("Ready_button")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);

    srv::Start start;
    start.hand = srv::hand(39);
    start.dealMs = 390;
    ASSERT_TRUE(serve(108, srv::gameStart(srv::Game::RereZa, start), [&] { return t->GetDealStep() == 39; }));
    ASSERT_TRUE(serve(106, srv::selectMain(srv::Game::RereZa, kMyChair, 0x3A),
                      [&] { return t->GetBankerChair() == kMyChair; }));
    const Bytes bottom = {0x33, 0x34, 0x35, 0x36, 0x37, 0x38};
    ASSERT_TRUE(serve(109, srv::sendBack(srv::Game::RereZa, 30, bottom, start.hand, kMyChair, 0),
                      [&] { return t->GetGameStatus() == 2; }));
    auto& hand = t->HandRow();
    ASSERT_EQ(hand.GetCardCount(), 45);
    // Six taps on plain cards choose the bury; the button opens once six are chosen.
    m_stage.advance(0.3);
    int chosen = 0;
    for (int i = 0; i < hand.GetCardCount() && chosen < 6; ++i) {
        partner::PartnerPoker* card = hand.GetCard(i);
        if (card->m_bLogicColor == 5) continue;
        gxtest::tap(hand.GetPanel()->convertToWorldSpace(card->getPosition() + gx::Vec2(2.f, 100.f)));
        m_stage.advance(0.3);
        ++chosen;
    }
    ASSERT_EQ(t->KouDiCards().size(), 6u);
    ASSERT_TRUE(tapShown(find("Button_Di")));
    auto bury = await(200, 109);
    ASSERT_TRUE(bury) << Describe(m_transcript);
    ASSERT_EQ(bury->data.size(), 60u);
    EXPECT_EQ(bury->data[7], 6);
    EXPECT_EQ(bury->data[58], (kMyChair + 2) & 3);

    ASSERT_TRUE(serve(109, srv::sendBack(srv::Game::RereZa, 25, bottom, start.hand, kMyChair, 1),
                      [&] { return t->GetGameStatus() == 3 && shown("OutCard_button"); }));
    // A tap raises the rightmost card, and the release opens the out-card button for that lead.
    m_stage.advance(0.3);
    partner::PartnerPoker* last = hand.GetCard(hand.GetCardCount() - 1);
    const uint8_t lead = last->GetCardData();
    gxtest::tap(hand.GetPanel()->convertToWorldSpace(last->getPosition() + gx::Vec2(60.f, 100.f)));
    m_stage.advance(0.3);
    ASSERT_TRUE(last->m_bShoot);
    auto* out = dynamic_cast<gx::ui::Widget*>(find("OutCard_button"));
    ASSERT_TRUE(out->isEnabled());
    ASSERT_TRUE(tapShown(out));
    auto play = await(200, 201);
    ASSERT_TRUE(play) << Describe(m_transcript);
    ASSERT_EQ(play->data.size(), 46u);
    EXPECT_EQ(play->data[0], 1);
    EXPECT_EQ(play->data[1], lead);
}

} // namespace
} // namespace partnerloop
