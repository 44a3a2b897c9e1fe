// The table frame's message handling: the input is a run of messages, each (main, sub, length, bytes),
// handed to a fresh frame hosting a small game, as the game-server session forwards them, in a heap
// block of exactly their size so that a read past the end is caught. Some entries are the frame's
// notifications instead (users, props, rewards, lock state, knock-out results), with the records the
// session guarantees. Three users sit at the table (the player a looker or seated by the input), and
// the room is an ordinary, auto-start or knock-out room by the input's first byte. The game is a quiet
// one, or the landlord table when bit 6 of that byte is set, so the frame's calls into a real game (where
// a user sits, where a bubble goes, where its buttons are) meet the chairs the messages name, any of them.
//
// One message: byte 0: an index into the known mains (or notifications); byte 1: an index into the
// known subs, or 0xFF for a raw 16-bit sub in the next two bytes; then a 16-bit length and that many
// bytes (as many as are left). A main index of 4 asks the hosted game directly, as the frame does, where
// the chair of the sub sits, where its bubble goes and where the chat, voice and lucky buttons are.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/net/tcp_handler_game_server.h"
#include "core/state/base_layer.h"
#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "frame/game_frame_interfaces.h"
#include "frame/game_frame_scene.h"
#include "fuzz/support/fuzz_setup.h"
#include "games/landlord/land_register.h"
#include "games/landlord/land_scene.h"

namespace {

constexpr uint16_t kKind = 104;
constexpr uint32_t kSelf = 1000;
constexpr uint16_t kTable = 2;
// 0 is a notification of kind 6, 0xFFFF a direct call into the game; the others are forwarded mains.
constexpr uint16_t kMains[] = {0, 7, 100, 200, 0xFFFF};
constexpr uint16_t kSubs[] = {0,  2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                              16, 100, 101, 103, 104, 105, 106, 200, 401, 402, 403, 404, 405, 406, 407};

// A game that takes everything and leaves the table when its scene record says so.
class QuietGame : public BaseLayer, public IGameFrameUISink {
public:
    bool InitUI() override {
        if (m_frame) m_frame->CreateCommUI(this, 10, this);
        return true;
    }
    void onButtonCmd(int) override {}
    void setGameFrameUISink(IGameFrameUI* frame) override { m_frame = frame; }
    void ClearGame() override { unscheduleAllCallbacks(); }
    void EventUserEnter(int) override {}
    void EventUserLeave(int) override {}
    void EventUserReady(int, bool) override {}
    void EventUpdateUserScore(int) override {}
    void EventSwitchUserChair(int, int) override {}
    bool OnSocketRead(uint16_t, uint16_t sub, void*, uint16_t) override {
        if (sub == 0xEE && m_frame) m_frame->ExitGame(true);
        return true;
    }
    bool OnSocketSubGameScene(uint8_t status, bool, void*, uint16_t) override {
        if (status == 0xEE && m_frame) m_frame->ExitGame(true);
        return true;
    }
    void GetUserPositionInGame(uint16_t chair, float& x, float& y) override {
        x = 100.f * chair;
        y = 200.f;
    }
    bool GetBubblePosition(uint16_t chair, gx::Vec2& p) override {
        p = gx::Vec2(100.f * chair, 300.f);
        return chair % 2 == 0;
    }
    gx::Vec2 GetChatBtnPos() override { return {}; }
    gx::Vec2 GetVoiceBtnPos() override { return {}; }
    gx::Vec2 GetLuckyBtnPos() override { return {}; }
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}

private:
    IGameFrameUI* m_frame = nullptr;
};

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    qmfuzz::quietProcess("frame");
    game_kinds::registerScene<QuietGame>(kKind);
    gx::Stage::instance().runWithScene(gx::Scene::create());
    gx::Stage::instance().step(0);
}

void putUser(uint32_t id, uint16_t chair, uint8_t status) {
    tagUserInfo u = {};
    u.dwUserID = id;
    u.wTableID = kTable;
    u.wChairID = chair;
    u.cbUserStatus = status;
    u.cbGender = static_cast<uint8_t>(id & 1);
    std::strcpy(u.szNickName, "user");
    CGlobalUnits::getInstance()->m_RoomUserMap[id] = u;
}

void resetState(uint8_t room) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_UserData = {};
    g->m_UserData.dwUserID = kSelf;
    g->m_GameServerMap.clear();
    g->m_RoomUserMap.clear();
    g->m_TableStatusMap.clear();
    g->m_ServerConfig = {};
    g->m_ServerConfig.wChairCount = 4;
    g->m_ServerConfig.dwServerRule = (room & 1) ? SERVER_RULE_PAPO : 0;
    g->m_wCurrentServerID = 1;
    g->m_nLuckyCount = room & 4 ? 3 : 0;
    g->m_dwLuckyValue = 2;
    g->getChatRecordList(0).clear();
    g->m_PapoMatchList.clear();
    if (room & 8) {
        tagPapoMatchInfo info;
        info.ServerID = 1;
        info.MapInfo = {{100, 100}, {200, 150}, {300, 200}};
        g->m_PapoMatchList.push_back(info);
    }
    RoomData* r = RoomData::getInstance();
    r->ResetData();
    r->m_bAutoStart = (room & 2) != 0;
    r->m_cbPapoRoom[4] = 0xFF;
    r->m_cbPapoRoom[5] = static_cast<uint8_t>(room >> 4);
    putUser(kSelf, 1, (room & 0x80) ? US_LOOKON : US_PLAYING);
    putUser(1001, 0, US_PLAYING);
    putUser(1002, 2, US_READY);
}

// The records the session guarantees for each notification it posts with data.
size_t notificationSize(uint16_t sub) {
    switch (sub) {
    case 5:
        return sizeof(tagUserInfo);
    case 8:
        return 13;
    case 9:
        return 2;
    case 11:
        return 4;
    case 13:
        return 8;
    default:
        return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    if (size < 1) return 0;
    qmfuzz::FreshTime time;
    resetState(data[0]);
    if (data[0] & 0x40)
        game_kinds::registerScene<LandScene>(kKind);
    else
        game_kinds::registerScene<QuietGame>(kKind);
    gx::Scene* scene = GameFrameScene::createScene(kKind);
    if (!scene) return 0;
    gx::Stage::instance().replaceScene(scene);
    qmfuzz::stepStage(0);
    GameFrameScene* frame = dynamic_cast<GameFrameScene*>(scene->getChildren().front());
    qmfuzz::MessageRun run(data, size, 1);
    while (frame && run.next(kSubs)) {
        const uint16_t main = kMains[run.head() % (sizeof kMains / sizeof kMains[0])];
        const uint16_t sub = run.sub();
        const size_t length = run.length();
        if (main == 0xFFFF) {
            run.consume();
            if (IGameFrameUISink* game = frame->game()) {
                float x = 0.f, y = 0.f;
                game->GetUserPositionInGame(sub, x, y);
                gx::Vec2 bubble;
                (void)game->GetBubblePosition(sub, bubble);
                (void)game->GetChatBtnPos();
                (void)game->GetVoiceBtnPos();
                (void)game->GetLuckyBtnPos();
            }
        } else if (main == 0) {
            // A lost connection would start a thread: the session's other notifications only.
            if (sub == 1 || sub > 16) continue;
            const size_t need = notificationSize(sub);
            std::vector<uint8_t> record(std::max<size_t>(need, 1), 0);
            std::copy(run.bytes(), run.bytes() + std::min(length, need), record.begin());
            run.consume();
            CMessageCenter::getInstance()->Notify(CNotification::Create(
                NOTIFY_KIND_GAMEFRAME, sub, need ? record.data() : nullptr, false, record[0] % 5));
        } else {
            const qmfuzz::ExactCopy message(run.bytes(), length);
            run.consume();
            frame->OnSocketRead(main, sub, message.data(), message.size());
        }
        qmfuzz::stepStage(0.5f);
    }
    // Long enough for the delayed steps (2 s exits, 3 s rewards) to run.
    for (int i = 0; i < 4; ++i)
        qmfuzz::stepStage(1.f);
    gx::Stage::instance().replaceScene(gx::Scene::create());
    qmfuzz::stepStage(0);
    return 0;
}
