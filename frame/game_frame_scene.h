#pragma once
// The table frame: the in-game shell that hosts one game of one kind on the current game server. It
// loads the game through the game factory once the player has a seat, turns the room's user
// notifications into calls of the game's sink, handles its own server messages (mains 100 and 7) and
// hands the game messages (main 200) to the game, carries the menu, chat, voice, lucky, look-on, match
// and knock-out controls, and owns every way of leaving the table, including the reconnection after a
// lost connection while playing.
//
//     gx::Scene* scene = GameFrameScene::createScene(kind);   // RoomData::StartGameFrame does this
//
// Once the frame leaves (ExitGameByFrame), it clears the game and never calls it again; an exit asked
// for from inside one of the game's own calls takes effect and the frame's dispatch returns at once.
// Main thread only. The reconnection is the shared one of the game-server link (RoomReconnect): it ends
// with the frame and only ever closes or hands over the link it made itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "core/state/records_config.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"

namespace gx {
class Scene;
class Sprite;
namespace ui {
class Button;
class ListView;
class TextAtlas;
class Text;
class WebView;
} // namespace ui
} // namespace gx

class SimpleColorfulText;

class GameFrameScene : public BaseLayer, public CNotifyMonitor, public IGameFrameUI {
public:
    // Commands of the frame's buttons.
    enum Command {
        CMD_OPEN_MENU = 100000,
        CMD_CLOSE_MENU = 100001,
        CMD_EXIT = 100002,
        CMD_SETTING = 100003,
        CMD_FRIEND = 100004,
        CMD_RULE = 100005,
        CMD_LOOKON = 100006,
        CMD_AUTO_VOICE = 100007,
        CMD_MATCH_REWARD = 100008,
        CMD_PAPO_START = 100009,
        CMD_PAPO_EXIT = 100010,
        CMD_MATCH_EXIT = 100011,
        CMD_PAPO_RULE_EXIT = 100012,
    };
    static constexpr int kRulePageTag = 101;
    static constexpr int kMatchWebTag = 101;
    static constexpr int kLookonCount = 100;
    static constexpr int kRoundCount = 16;
    static constexpr int kPapoCountdown = 20;

    // A new scene holding a frame for the game kind (initialised); null when the frame cannot be built.
    static gx::Scene* createScene(int kind);
    // Makes RoomData::StartGameFrame open this frame (called once at start-up).
    static void registerMaker();
    // The frame of a game kind, initialised and autoreleased.
    static GameFrameScene* create(int kind);

    GameFrameScene();
    ~GameFrameScene() override;

    // BaseLayer
    bool InitUI() override;
    void onButtonCmd(int command) override;
    // CNotifyMonitor: kinds 5 and 6.
    void Notify(CNotification* notification) override;
    // Engine callbacks.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(gx::KeyCode key, gx::Event* event) override;

    // IGameFrameUI
    gx::Node* CreateCommUI(gx::Node* parent, int zOrder, gx::Node* adAnchor) override;
    void SendSitDown(uint16_t wTableID, uint16_t wChairID, const char* pszTablePass) override;
    void SendReady() override;
    void SendData(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) override;
    void ExitGame(bool bExit) override;
    void ShowSettingView(const char* pszBackground) override;
    void ShowChatView() override;
    void ShowGameUserInfo(uint16_t wChairID) override;
    void ShowFriendLayer() override;
    void Invitation(uint16_t wTableID, uint16_t wChairID) override;
    void updateGameEnd() override;
    void LockTable(bool bLock) override;
    bool IsLookonUser() override;
    void Share() override;

    // Loading the game and its users.
    void LoadGameView(uint16_t kind);
    void LoadTableUser();
    // Frame messages (mains 100 and 7) and game messages (main 200); always true.
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size);

    // Leaving.
    void ExitGameByFrame();
    void ExitRoom(int delay);
    // Tells the game to clear itself and forgets it.
    void DropGame();
    void OnDisConnet();
    // Starts the reconnection of the current game server, every second until its logon was handed over
    // or the frame stops it.
    void ReConnetGameServer();

    // Coloured text: "#...#" green, "$...$" red, "@...@" amber, the rest light blue.
    static SimpleColorfulText* parserMsg(const std::string& text, float fontSize);

    // Panels (game_frame_panels.cpp).
    void ShowBtnLucky(int done, int total);
    void PlayMagicPropAni(uint16_t sender, uint16_t target, int prop, int count, float speed);
    void RunPropAction(uint16_t sender, uint16_t target, int prop, int count, float speed);
    void CreateTurn(int count);
    void MoveTurn(int round);
    void showWaitView(bool show, bool withTime);
    void AnimMatchBegin();
    void AnimJinji(bool eliminated, int rank, int players);
    void AnimEnd(bool lost, int rank);
    void AnimTishi(int round);
    void ShowPapoMap();
    void OnPapoResult();
    static std::string getLeaveTimeString(int seconds);

    // Dialog callbacks.
    void afterEixt(int select, void* data);
    void afterNetClose(int select, void* data);
    void afterPapoExit(int select, void* data);
    void afterPapoFail(int select, void* data);
    void afterRequsetLookCard(int select, void* data);

    // Read by tests and the panels.
    IGameFrameUISink* game() const { return m_pGameFrameUISink; }
    uint8_t gameStatus() const { return m_cbGameStatus; }
    bool allowLookon() const { return m_cbAllowLookon != 0; }
    gx::Node* commonParent() const { return m_pParent; }
    bool reconnecting() const;
    const uint32_t* lookonUsers() const { return m_dwLookonUser; }

    // Class-wide.
    static char m_bShowPapoGZ;
    static int64_t m_lastRQPangguanTime;

private:
    // The 1-second update.
    void OnTimeUpdate(float dt);
    void RefreshClock();
    void closeMenu();
    bool isAutoStart() const;
    bool isPapoRoom() const;
    uint32_t serverRule() const;
    // Calls into the game stop as soon as the frame has dropped it.
    bool gameAlive() const { return m_pGameFrameUISink != nullptr; }
    void clearGlobalExitMap();
    void cancelReconnect();

    // Frame messages by main.
    void OnFrameMessage(uint16_t sub, const uint8_t* data, uint16_t size);
    void OnMatchMessage(uint16_t sub, const uint8_t* data, uint16_t size);
    void logRefused(uint16_t main, uint16_t sub, uint16_t size) const;
    void OnChatMessage(const uint8_t* data, uint16_t size);
    void OnExpressionMessage(const uint8_t* data, uint16_t size);
    void OnVoiceMessage(const uint8_t* data, uint16_t size);
    void OnLookonRequest(const uint8_t* data, uint16_t size);
    void OnLookonList(const uint8_t* data, uint16_t size);
    void OnLookonPermission(const uint8_t* data, uint16_t size);
    void OnSystemText(const uint8_t* data, uint16_t size);
    void OnPapoPool(const uint8_t* data, uint16_t size);
    void OnPropNotify(const uint8_t* data);
    void OnRewardNotify(const uint8_t* data);

    // Panels.
    void InitMatchPanel();
    void InitPapoPanel();
    void RefreshLookonList();
    void ToggleMatchReward();
    void ShowRulePage();
    void OnLookonButton();
    void ToggleAutoVoice();
    void PapoStartOver();
    // The pool label: the low 32 bits of the pool, unsigned, ten digits.
    void ShowPapoPool(int64_t pool);
    // The own face bobbing above level `index` of the map, and a marker on that level.
    void PlacePapoFace(size_t index);
    void AddPapoMarker(size_t index);
    void MakeChatButtons();
    void MakeCommButtons();

    uint8_t m_cbExitGuard = 0;
    uint8_t m_cbGameStatus = 0;
    uint8_t m_cbLookon = 0;
    uint8_t m_cbAllowLookon = 0;
    gx::Node* m_pFrameMessage = nullptr;
    IGameFrameUISink* m_pGameFrameUISink = nullptr;
    gx::Node* m_pCommPanel = nullptr;
    gx::Node* m_pGamePanel = nullptr;
    uint16_t m_wKindID = 0;

    gx::Node* m_pParent = nullptr;
    int m_nZOrder = 0;
    gx::Node* m_pAdAnchor = nullptr;

    gx::Node* m_pBtnOpen = nullptr;
    gx::Node* m_pSettingPanel = nullptr;
    gx::Node* m_pPangguanPanel = nullptr;
    gx::Node* m_pImageMsg = nullptr;
    gx::Node* m_pImageFriendMsg = nullptr;
    gx::ui::Button* m_pBtnPg = nullptr;
    gx::ui::Button* m_pBtnVoice = nullptr;
    gx::ui::Text* m_pTextTime = nullptr;
    gx::ui::ListView* m_pLookonList = nullptr;
    gx::Node* m_pChatButton = nullptr;
    gx::Node* m_pVoiceButton = nullptr;
    gx::Node* m_pLuckyButton = nullptr;

    gx::Sprite* m_pAdSprite = nullptr;

    uint32_t m_dwLookonUser[kLookonCount] = {};
    uint8_t m_cbLookonAllowed[kLookonCount] = {};

    // Match (auto-start rooms).
    uint32_t m_dwMatchID = 0;
    gx::Node* m_pMatchPanel = nullptr;
    gx::Node* m_pTextRank = nullptr;
    gx::Node* m_pRewardPanel = nullptr;
    gx::Node* m_pBeginPanel = nullptr;
    gx::Node* m_pJinjiPanel = nullptr;
    gx::Node* m_pEndPanel = nullptr;
    gx::Node* m_pWaitPanel = nullptr;
    gx::Node* m_pTishi = nullptr;
    gx::Node* m_pTurnStrip = nullptr;
    int32_t m_nWaitTime = -1;
    int64_t m_lWaitSetTime = 0;
    int32_t m_nRoundValue[kRoundCount] = {};
    int m_nCurrentRound = 0;
    int m_nRoundCount = 0;
    int m_nRank = 0;
    int m_nPlayers = 0;
    int m_nWaitCount = 0;
    uint8_t m_cbPromotion[6] = {};
    uint8_t m_cbReward[8] = {};
    tagMatchInfo m_MatchInfo;
    bool m_bHaveMatchInfo = false;
    gx::ui::WebView* m_pMatchWeb = nullptr;

    // Knock-out rooms.
    std::vector<gx::Node*> m_PapoMarkers;
    std::vector<gx::ui::TextAtlas*> m_PapoLevelLabels;
    tagPapoMatchInfo m_PapoInfo;
    bool m_bHavePapoInfo = false;
    gx::Node* m_pPapoPanel = nullptr;
    gx::Node* m_pPapoStart = nullptr;
    gx::ui::TextAtlas* m_pPapoTime = nullptr;
    gx::Node* m_pPapoWait = nullptr;
    gx::ui::TextAtlas* m_pPapoPool = nullptr;
    gx::Node* m_pPapoRule = nullptr;
    gx::Node* m_pPapoMap = nullptr;
    gx::Node* m_pPapoFace = nullptr;

    // Leaving has begun: later exits return at once.
    bool m_bLeaving = false;
};
