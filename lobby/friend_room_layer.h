#pragma once
// The dialog that opens a friend room: the games with friend-room servers, the chosen game's rule panel
// (from the game factory) or its friend-room servers, and the online friends to invite once the room
// exists. Confirming connects to the chosen server, or asks the friend service which server of a group to
// use. Main thread only.
#include <cstdint>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "core/state/records.h"
#include "engine/widgets/scroll_view.h"

class IFriendRoomModel;

class FriendRoomLayer_New : public BaseLayer, public CNotifyMonitor {
public:
    static constexpr const char* kLayout = "FriendRoomLayer_new.csb";
    static constexpr int kRulePanelTag = 99;

    struct tagSelect1 {
        int32_t group = 0; // 0: a single server
        gx::ui::Widget* button = nullptr;
        gx::Node* mark = nullptr; // "Image_use"
    };

    // Made for that game (0: the first listed), initialised and autoreleased; null without its layout.
    static FriendRoomLayer_New* create(int kind);
    FriendRoomLayer_New();
    ~FriendRoomLayer_New() override;

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void Notify(CNotification* notification) override;

    void ShowGameList();
    void ShowGameRoom(int kind);
    void ShowUserList();
    void onBtnGame(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnRoom(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnRoomEx(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnUser(gx::Ref* sender, gx::ui::TouchEventType type);

    int currentKind() const { return m_nCurrentKind; }
    uint16_t chosenServer() const { return m_wChosenServer; }
    uint16_t chosenGroup() const { return m_wChosenGroup; }
    uint16_t chosenGroupKind() const { return m_wChosenGroupKind; }
    IFriendRoomModel* model() const { return m_pModel; }
    gx::ui::ListView* gameList() const { return m_gameList; }
    gx::ui::ListView* roomList() const { return m_roomList; }
    gx::ui::ListView* friendList() const { return m_friendList; }

    int m_nOpeningKind = 0;

private:
    void confirm();
    // Makes sure socket 3 is up; false when it cannot be connected.
    static bool friendServiceReady();
    const tagGameServer* knownServer(uint16_t serverId) const;
    void markRoom(gx::ui::Widget* chosen);
    gx::ui::Widget* addRoomButton(int tag, const char* name, bool group);

    std::vector<tagSelect1> m_rooms;
    gx::ui::ListView* m_gameList = nullptr;
    gx::ui::ListView* m_roomList = nullptr;
    gx::ui::ListView* m_friendList = nullptr;
    int m_nCurrentKind = 0;
    gx::ui::Widget* m_rulePage = nullptr;
    gx::ui::Widget* m_friendPage = nullptr;
    uint16_t m_wChosenServer = 0;
    std::vector<tagGameServer> m_groupServers;
    uint16_t m_wChosenGroup = 0;
    uint16_t m_wChosenGroupKind = 0;
    IFriendRoomModel* m_pModel = nullptr;
};
