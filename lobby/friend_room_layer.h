#pragma once
// The dialogs that open a friend room: the games with friend-room servers, the chosen game's rule panel
// (from the game factory) or its friend-room servers, and the online friends to invite once the room
// exists. Confirming connects to the chosen server, or asks the friend service which server of a group to
// use. `FriendRoomLayer_New` is the one the lobby opens; `FriendRoomLayer` is its older form, with the
// same pages and commands but no rule panels, and it neither asks for the friend list nor hears of its
// arrival (it shows the friends already known). Main thread only.
#include <cstdint>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "core/state/records.h"
#include "engine/widgets/scroll_view.h"

class IFriendRoomModel;

// What tells the two dialogs apart in the part they share.
struct FriendRoomVariant {
    const char* layout;
    bool rulePanels; // a game's rule panel from the factory takes the place of its server list
};

class FriendRoomLayerBase : public BaseLayer {
public:
    static constexpr int kRulePanelTag = 99;

    struct tagSelect1 {
        int32_t group = 0; // 0: a single server
        gx::ui::Widget* button = nullptr;
        gx::Node* mark = nullptr; // "Image_use"
    };

    void onButtonCmd(int command) override;
    bool InitUI() override;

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

protected:
    // Clears the invitation list: the friends chosen here are the next room's.
    explicit FriendRoomLayerBase(const FriendRoomVariant& variant);

    // Made for that game (0: the first listed), initialised and autoreleased; null without its layout.
    template <class Dialog> static Dialog* make(int kind) {
        auto* layer = new Dialog();
        layer->m_nOpeningKind = kind;
        if (!layer->init() || !layer->m_gameList) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    gx::ui::Widget* m_friendPage = nullptr;

private:
    void confirm();
    // Makes sure socket 3 is up; false when it cannot be connected.
    static bool friendServiceReady();
    const tagGameServer* knownServer(uint16_t serverId) const;
    void markRoom(gx::ui::Widget* chosen);
    gx::ui::Widget* addRoomButton(int tag, const char* name, bool group);

    FriendRoomVariant m_variant;
    std::vector<tagSelect1> m_rooms;
    gx::ui::ListView* m_gameList = nullptr;
    gx::ui::ListView* m_roomList = nullptr;
    gx::ui::ListView* m_friendList = nullptr;
    int m_nCurrentKind = 0;
    gx::ui::Widget* m_rulePage = nullptr;
    uint16_t m_wChosenServer = 0;
    std::vector<tagGameServer> m_groupServers;
    uint16_t m_wChosenGroup = 0;
    uint16_t m_wChosenGroupKind = 0;
    IFriendRoomModel* m_pModel = nullptr;
};

class FriendRoomLayer_New : public FriendRoomLayerBase, public CNotifyMonitor {
public:
    static constexpr const char* kLayout = "FriendRoomLayer_new.csb";

    static FriendRoomLayer_New* create(int kind) { return make<FriendRoomLayer_New>(kind); }
    // Listens for the friend list and asks the friend service for it.
    FriendRoomLayer_New();
    ~FriendRoomLayer_New() override;

    void Notify(CNotification* notification) override;
};

class FriendRoomLayer : public FriendRoomLayerBase {
public:
    static constexpr const char* kLayout = "FriendRoomLayer.csb";

    static FriendRoomLayer* create(int kind) { return make<FriendRoomLayer>(kind); }
    FriendRoomLayer();
};
