#pragma once
// The rooms of one game kind inside the lobby: up to four game tabs, the room buttons two to a list item
// with a crowd mark, the friend-room and match buttons the game offers, the rule page and its own day or
// night background. A room button enters its game server; with grouped rooms one button stands for a
// whole server group and the friend service names the server to enter. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/state/records.h"
#include "engine/layer.h"
#include "engine/widgets/scroll_view.h"

class PlazaScene;

class SelectRoomLayer : public gx::Layer {
public:
    static constexpr const char* kLayout = "NewSelectRoom.csb";
    static constexpr const char* kFullMark = "vekui_new/roomske_state.png";
    static constexpr const char* kBusyMark = "vekui_new/roomske_state2.png";
    // The settings key of the web site that serves the rule pages, and its default.
    static constexpr const char* kRuleHostKey = "RULE_SITE_HOST";
    static constexpr const char* kDefaultRuleHost = "https://www.qimoragame.com";

    enum class Crowd { None, Busy, Full };

    // Built for a lobby and a kind, then initialised; null when the initialisation fails.
    static SelectRoomLayer* create(PlazaScene* lobby, int kind);

    bool init() override;
    void ShowRoomList(int kind);
    void ShowBG(bool day, bool animate);

    void onBtnGame(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnBack(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnRule(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuEnterPY(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuEnterRoom(gx::Ref* sender, gx::ui::TouchEventType type);
    void menuEnterRoomEx(gx::Ref* sender, gx::ui::TouchEventType type);

    // The crowd marks, in the arithmetic each mode uses.
    static Crowd ServerCrowd(uint32_t online, uint32_t capacity, uint32_t margin);
    static Crowd GroupCrowd(int32_t online, int32_t capacity, int32_t servers);

    int GetKind() const { return m_kind; }
    const std::vector<gx::ui::Widget*>& GetGameTabs() const { return m_GameTabs; }
    gx::ui::ListView* GetRoomList() const { return m_roomList; }

private:
    SelectRoomLayer(PlazaScene* lobby, int kind) : m_lobby(lobby), m_kind(kind) {}

    void SetModeButtons(int32_t modes, bool grouped);
    // The n-th room button (from 0), made ready with its picture and particles.
    gx::ui::Button* NextRoomButton(int n, const char* picture);
    void MarkCrowd(gx::ui::Button* button, Crowd crowd);
    void ColourTab(gx::ui::Widget* tab, bool current);
    // Whether the player is still in a room; then every button re-enters that room.
    bool ReenterCurrentRoom();

    PlazaScene* m_lobby = nullptr;
    int m_kind = 0;
    std::vector<gx::ui::Widget*> m_GameTabs;
    gx::ui::Widget* m_friendRoom = nullptr;
    gx::ui::Widget* m_timedMatch = nullptr;
    gx::ui::Widget* m_knockOut = nullptr;
    gx::ui::ListView* m_roomList = nullptr;
    gx::Node* m_bgPanel = nullptr;
    std::vector<tagGameServer> m_GroupServers;
    std::map<uint32_t, std::string> m_RoomPictures;
};
