#pragma once
// The lobby: the player's name, id, score and head, the game icons in pages of four ordered by how often
// each game was picked, the day or night background, the activity and message badges, the notice ticker
// and the buttons into every lobby function. Picking a game opens its room selection inside the lobby.
//
// Function screens come from plaza_layers makers; the one opened last through a command is the open
// sub-layer, held weakly so a screen that closed itself is never removed or touched again. Main thread
// only.
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/ref.h"
#include "engine/widgets/scroll_view.h"

namespace gx {
class Scene;
}
class SelectRoomLayer;

class PlazaScene : public BaseLayer, public CNotifyMonitor {
public:
    enum Command {
        kCmdUserInfo = 20010,
        kCmdFriends = 20011,
        kCmdFriendRoom = 20012,
        kCmdRecords = 20013,
        kCmdProps = 20014,
        kCmdActivity = 20015,
        kCmdExchange = 20016,
        kCmdShop = 20017,
        kCmdSettings = 20019,
        kCmdService = 20020,
        kCmdOpenBar = 20021,
        kCmdCloseBar = 20022,
        kCmdDayNight = 20025,
        kCmdBank = 20026,
        kCmdOfficialAccount = 20027,
    };
    static constexpr int kSelectRoomTag = 100;
    static constexpr int kRuleWebTag = 101;
    static constexpr const char* kActiveDayKey = "SHOWACTIVE";
    static constexpr const char* kLayout = "NewPlazaScene.csb";

    static gx::Scene* createScene();
    static PlazaScene* create();
    // Makes CGlobalUnits::CreatePlazaSence and CreateRoomSence open the lobby and the table list.
    static void RegisterScenes();

    PlazaScene();
    ~PlazaScene() override;

    bool InitUI() override;
    void onButtonCmd(int command) override;
    void Notify(CNotification* notification) override;

    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onKeyReleased(gx::KeyCode key, gx::Event* event) override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;

    void ShowBG(bool day, bool animate);
    void showSelectRoomLayer(unsigned short kind);
    void ShowGamePageView();
    void updateCurrentPage();
    void pageViewEvent(gx::Ref* sender, gx::ui::PageView::EventType type);
    void menuSelecteGame(gx::Ref* sender, gx::ui::TouchEventType type);
    void UpdateUserInfo();
    void ShowPopActive();
    void updateFriendMessage(float dt);
    void RequestSystemMessage(float dt);
    void showLiuxing(float dt);
    void afterEixt(int select, void* data);

    // For the screens and tests: the open sub-layer (null when none is open or it has gone).
    gx::Node* GetSubLayer() const;
    SelectRoomLayer* GetSelectRoomLayer() const;
    gx::Node* GetRoot() const { return m_root; }
    bool IsQuitBoxOpen() const { return m_bQuitBox; }
    const std::vector<gx::ui::ImageView*>& GetPageDots() const { return m_PageDots; }

private:
    // Opens a function screen as the open sub-layer; the main panel is hidden only when one opened.
    gx::Node* OpenSubLayer(const char* name, bool hideMainPanel, int first = 0);
    void CloseSubLayer();
    void ShowMainPanel(bool show);
    gx::ui::Widget* Seek(const char* name) const;

    gx::Node* m_root = nullptr;
    gx::Node* m_bgPanel = nullptr;
    bool m_bQuitBox = false;
    gx::WeakRef<gx::Node> m_subLayer;
    gx::ui::Widget* m_mainPanel = nullptr;
    gx::ui::Text* m_nickName = nullptr;
    gx::ui::Text* m_score = nullptr;
    gx::ui::Text* m_userId = nullptr;
    gx::ui::Widget* m_head = nullptr;
    gx::ui::Widget* m_barOpener = nullptr;
    gx::Node* m_functionBar = nullptr;
    gx::ui::PageView* m_gamePages = nullptr;
    gx::Node* m_activityBadge = nullptr;
    gx::Node* m_messageBadge = nullptr;
    std::vector<gx::ui::ImageView*> m_PageDots;
    gx::ui::Button* m_dayNight = nullptr;
    gx::WeakRef<SelectRoomLayer> m_selectRoom;
};
