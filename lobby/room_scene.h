#pragma once
// The table list of the game server the player entered: pages of six table cells, the player's own
// panel, the shop, friends, bank and service, fast start, and the room's notifications (kind 5). A
// dropped connection is brought back by RoomReconnect until the room is left. Main thread only.
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "core/state/records.h"
#include "engine/widgets/scroll_view.h"

namespace gx {
class Scene;
}
class TableLayer;

class RoomScene : public BaseLayer, public CNotifyMonitor {
public:
    enum Command {
        kCmdBack = 30001,
        kCmdFastStart = 30010,
        kCmdShop = 30011,
        kCmdFriends = 30012,
        kCmdBank = 30013,
        kCmdPageLeft = 30023,
        kCmdPageRight = 30024,
        kCmdService = 30025,
    };
    static constexpr int kTablesPerPage = 6;
    static constexpr int kGameLoadingZ = 10000;
    static constexpr int kRequestFailureRecharge = 2;
    static constexpr const char* kLayout = "RoomScene.csb";

    static gx::Scene* createScene();
    static RoomScene* create();

    RoomScene();
    ~RoomScene() override;

    bool InitUI() override;
    void onButtonCmd(int command) override;
    void Notify(CNotification* notification) override;
    void onKeyReleased(gx::KeyCode key, gx::Event* event) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void CreateTables(int count);
    void initTables();
    void showTables(float dt);
    void UpdateTableState(int table, const tagTableStatus& status);
    void UserSit(const tagUserInfo* user);
    void UserLeave(int table, int chair);
    void updateMyInfoUI();
    void ExitRoom(float delay);
    void OnDisConnet();
    void ReConnetGameServer();
    void ShowBG(bool day, bool animate);
    void updateCurrentPage();
    void pageViewEvent(gx::Ref* sender, gx::ui::PageView::EventType type);
    void updateFriendMessage(float dt);

    // For tests and the frame: the cell of a table (null when it has none).
    TableLayer* GetTable(int table) const;
    size_t GetTableCount() const { return m_Tables.size(); }
    gx::ui::PageView* GetPages() const { return m_pages; }

private:
    // The cell of a table the room declares, for a chair the room declares; null otherwise.
    TableLayer* CellFor(int table, int chair) const;
    void OnRequestFailure(const void* data);
    void OnChairSwap(const void* data);
    void AddToRoomPanel(const char* name, int first = 0);
    void LeaveNow();

    gx::Node* m_bgPanel = nullptr;
    gx::Node* m_roomPanel = nullptr;
    gx::Node* m_messageBadge = nullptr;
    std::vector<gx::ui::Widget*> m_ServerTabs;
    gx::ui::Text* m_pageLabel = nullptr;
    gx::ui::PageView* m_pages = nullptr;
    std::vector<TableLayer*> m_Tables;
};
