#pragma once
// The table of the thirteen-card game (kind 48). The frame creates it through the game factory, hands
// it its IGameFrameUI and feeds it users, events and the game messages of main command 200
// (games/shisanshui/shisanshui_messages.h); the scene answers through IGameFrameUI::SendData.
//
// Four chairs. Everything on screen is placed by view seat (0 the own seat at the bottom, 1 left,
// 2 top, 3 right); per-chair data from the server is kept by server chair. The operations are spread
// over the files shisanshui_scene*.cpp: the skeleton and the frame events, the clocks and trustee, the
// automatic suggestions, manual arranging, the comparison display and the game messages. Main thread
// only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"
#include "games/shisanshui/shisanshui_card_contrl.h"
#include "games/shisanshui/shisanshui_game_logic.h"
#include "games/shisanshui/shisanshui_messages.h"

namespace gx {
class Node;
class Touch;
class Event;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
class TextAtlas;
class Widget;
} // namespace ui
} // namespace gx

// One seat clock.
struct tagTimer {
    int32_t nTimerID = 0;
    uint16_t wViewSeat = 0;
    float fSeconds = 0.f;
};

// One suggested arrangement: display types of front, middle and back (straights stored as 6, straight
// flushes as 12), the three rows (the front's last two bytes 0), and its water count.
struct tagAutoBaipi {
    uint8_t cbDunType[3] = {};
    uint8_t cbDunCard[3][5] = {};
    int nShuiShu = 0;
};
// Highest water first.
bool tagAutoBaipiComparisonLess(const tagAutoBaipi& a, const tagAutoBaipi& b);

class ShisanshuiScene : public BaseLayer, public IGameFrameUISink {
public:
    static constexpr int kViews = 4;
    static constexpr uint16_t kNoView = 0xFFFF;
    static constexpr int kReadyClockID = 1;
    static constexpr int kRingTag = 88;

    enum Command {
        CMD_PAIR = 10112,
        CMD_THREE = 10113,
        CMD_STRAIGHT = 10114,
        CMD_FLUSH = 10115,
        CMD_FULL_HOUSE = 10116,
        CMD_FOUR = 10117,
        CMD_STRAIGHT_FLUSH = 10118,
        CMD_OK = 10119,
        CMD_CANCEL = 10120,
        CMD_READY = 40107,
        CMD_GZ = 40108,
        CMD_LOCK = 40109,
        CMD_UNLOCK = 40110,
    };

    ShisanshuiScene();
    ~ShisanshuiScene() override;

    // BaseLayer
    bool InitUI() override;
    void onButtonCmd(int command) override;
    void onEnter() override;
    void onExit() override;

    // IGameFrameUISink
    void setGameFrameUISink(IGameFrameUI* frame) override { m_pGameFrameUI = frame; }
    void ClearGame() override;
    void EventUserEnter(int chair) override;
    void EventUserLeave(int chair) override;
    void EventUserReady(int chair, bool ready) override;
    void EventUpdateUserScore(int chair) override;
    void EventSwitchUserChair(int, int) override {}
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool lookon, void* data, uint16_t size) override;
    void GetUserPositionInGame(uint16_t chair, float& x, float& y) override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& position) override;
    gx::Vec2 GetChatBtnPos() override;
    gx::Vec2 GetVoiceBtnPos() override;
    gx::Vec2 GetLuckyBtnPos() override;
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}
    void updateTableLockState(bool locked) override;
    void updateLookonState(bool allow) override;

    // Skeleton.
    uint16_t GetMeChairID();
    void onButtonInvite(gx::Ref* sender, gx::ui::TouchEventType type);
    void checkTableLockState();
    void ResetData();
    void ResetView();
    // The table as the next round finds it: every step of the round before ended (the deal, the
    // comparison and its flying scores, every seat clock), its data cleared and its rows emptied. The
    // round reset and every snapshot start from it.
    void LayTableAnew();
    // The own ready clock with the room's ready time; before the room has said its time, once it does.
    void StartReadyClock();
    void showCardTypeBtns(bool show);
    void showAutoCardTypeBtns(bool show);
    std::string getcardtypestring(uint8_t type) const;

    // Clocks and trustee.
    void SetGameTimer(unsigned short viewSeat, int id, float seconds, float total);
    void KillGameTimer(unsigned short viewSeat);
    void OnClock(float dt);
    void SetBaipaiTime(int seconds);
    void KillBaipaiTime();
    void OnBaipaiClock(float dt);
    bool OnSubSetTrustee(void* data, unsigned short size);
    void OnCancelTrusteeClick(gx::Ref* sender, gx::ui::TouchEventType type);

    // Automatic suggestions.
    void AutoBaipai();
    int FindPai1(uint8_t cards[13], int count, uint8_t rows[3][5], int counts[3]);
    int FindPai0(uint8_t cards[13], int count, uint8_t rows[3][5], int counts[3]);
    int FindPaiEx(uint8_t cards[13], int count, uint8_t rows[3][5], int counts[3]);
    void FindMaxCardType(std::vector<tagAutoBaipi>& list);
    void showAutoCardType();
    void OnAutoCardType(gx::Ref* sender, gx::ui::TouchEventType type);

    // Manual arranging.
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    void OnSort(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBaiDun(gx::Ref* sender, gx::ui::TouchEventType type);
    void OnBaipai(gx::Ref* sender, gx::ui::TouchEventType type);
    void OnSpecialCardType(gx::Ref* sender, gx::ui::TouchEventType type);
    void SetThreeCard();
    void ShotCardByIndex(const uint8_t* indexes, uint8_t count);
    void changCardTypeEnable();

    // Comparison display.
    bool OnSubCompareCard(void* data, unsigned short size);
    void daqiang();
    void showDao(int view, int score, float delay);
    void showGameScore();

    // Read-only views for tests.
    uint8_t GetGameStatus() const { return m_cbGameStatus; }
    gx::Node* GetRootNode() const { return m_pRootNode; }
    const std::vector<tagTimer>& GetTimers() const { return m_vecTimer; }
    const std::vector<tagAutoBaipi>& GetAutoBaipi() const { return m_vecAutoBaipi; }
    ShisanShuiCardContrl& HandRow(int view) { return m_HandCardCtrl[view]; }
    ShisanShuiCardContrl& DunRow(int dun) { return m_DunCardCtrl[dun]; }
    ShisanShuiCardContrl& OutRow(int view, int dun) { return m_OutCardCtrl[view][dun]; }
    ShisanShuiCardContrl& DispatchRow() { return m_DispatchCardCtrl; }
    const uint8_t* GetHandCard() const { return m_cbHandCard; }
    const uint8_t* GetAllCard() const { return m_cbAllCard; }
    uint8_t GetHandCount(int view) const { return m_cbHandCount[view]; }
    const uint8_t* GetShowCard(int chair) const { return m_cbShowCard[chair]; }
    const uint8_t* GetPlayStatus() const { return m_cbPlayStatus; }
    int64_t GetDunTotal(int view) const { return m_nDunTotal[view]; }
    bool IsSpecialChosen() const { return m_bSpecialChosen; }
    bool HasSpecial() const { return m_bHaveSpecial; }
    uint8_t GetCompareMode() const { return m_cbCompareMode; }
    uint32_t GetBaipaiTime() const { return m_dwBaipaiTime; }
    uint32_t GetReadyTime() const { return m_dwReadyTime; }
    uint8_t GetSpecialRule() const { return m_cbSpecialRule; }
    const ShisanShuiGameLogic& GetLogic() const { return m_GameLogic; }
    const std::map<uint8_t, std::string>& GetCardTypeNames() const { return m_mapCardTypeName; }
    const shisanshui::tagAnalyseType& GetAnalyseType() const { return m_AnalyseType; }

private:
    // Game messages.
    bool OnSubDispatchCard(void* data, unsigned short size);
    bool OnSubShowCard(void* data, unsigned short size);
    bool OnSubBeginBaipai(void* data, unsigned short size);
    bool OnSubBaipaiFinish(void* data, unsigned short size);
    void OnRoundReset();
    void OnSubConfig(void* data, unsigned short size);
    void OnSubCardTypeName(void* data, unsigned short size);
    void OnSubTotalScore(void* data, unsigned short size);
    void SendBaipai();
    int DealSteps() const;
    void DispatchStep(int step);
    void DispatchDeliver(int step);
    void StopDispatch();
    // The deal's animation over: stopped, and its pile off the table.
    void EndDispatch();
    void SceneArranging(const shisanshui::CMD_S_SSS_StatusPlay& record);
    void SceneComparing(const shisanshui::CMD_S_SSS_StatusPlay& record);
    // The arranging panel for the own player (sub 111 step 7 and its scene restore).
    void ShowArrangingPanel();
    void SetupSortAndModeButtons();
    void DrawOwnHand(uint8_t count);
    void ShowOwnDuns(const uint8_t cards[15]);
    // The own seat's sent arrangement as the watcher's permission lets him see it: the duns, or the
    // finished mark.
    void ShowOwnFinished();

    // Manual arranging pieces.
    int HitHandCard(gx::Touch* touch);
    void CompleteArrangement();
    void HideDunSelects();
    void PatternCommand(int command);
    void CancelArrangement();
    void RebuildHand();
    bool DunsComplete() const;

    // Comparison pieces.
    void RevealStep();
    void ShotStep(int entry);
    void AllShotStep();
    void FinalStep();
    void BulletHoles(uint16_t view);
    uint16_t ViewOfWire(uint32_t chair);

    // Small helpers.
    uint16_t ViewOf(uint16_t chair);
    bool IsLookon();
    bool IsHiddenWatcher();
    bool IsFriendRoom() const;
    bool Plays(uint16_t chair) const { return chair < shisanshui::kChairs && m_cbPlayStatus[chair] != 0; }
    // A chair whose user left is still compared, but its figures (dun totals, hand types, the game score)
    // are nobody's and are not shown.
    bool ShowsFigures(uint16_t chair) const;
    bool ViewShowsFigures(int view);
    gx::Node* Seek(gx::Node* root, const char* name) const;
    gx::Node* SeatNode(int view, const char* name) const;
    static void Show(gx::Node* node, bool visible);
    static void SetText(gx::Node* node, const std::string& text);
    static void SetEnabled(gx::Node* node, bool enabled);
    static void SetButtonPictures(gx::ui::Button* button, const char* picture);

public:
    // Members in the order the table's design lists them.
    uint8_t m_cbCompareMode = 0;
    std::vector<tagTimer> m_vecTimer;
    IGameFrameUI* m_pGameFrameUI = nullptr;
    ShisanShuiGameLogic m_GameLogic;
    gx::ui::Widget* m_pPlayerPanel[kViews] = {};
    gx::Node* m_pRootNode = nullptr;
    uint32_t m_dwBaipaiTime = 0;
    uint32_t m_dwReadyTime = 0;
    uint8_t m_cbSpecialRule = 0;
    uint8_t m_cbPlayStatus[shisanshui::kChairs] = {};
    uint32_t m_dwPlayerCount = 0;
    bool m_bAllowLookon = false;
    uint8_t m_cbGameStatus = shisanshui::kStatusFree;
    uint16_t m_wDispatchCount = 0;
    uint16_t m_wDispatchChair = 0;
    uint8_t m_cbAnalyseCard[13] = {};
    uint8_t m_cbHandCard[13] = {};
    uint8_t m_cbAllCard[13] = {};
    uint8_t m_cbHandCount[kViews] = {};
    uint8_t m_cbShowCard[shisanshui::kChairs][15] = {};
    ShisanShuiCardContrl m_OutCardCtrl[kViews][3];
    ShisanShuiCardContrl m_HandCardCtrl[kViews];
    ShisanShuiCardContrl m_DispatchCardCtrl;
    ShisanShuiCardContrl m_DunCardCtrl[3];
    gx::ui::Button* m_pBtnAuto[3] = {};
    gx::ui::Button* m_pBtnSpecial = nullptr;
    bool m_bHaveSpecial = false;
    bool m_bSpecialChosen = false;
    gx::ui::Button* m_pBtnReady = nullptr;
    gx::ui::Button* m_pBtnPair = nullptr;
    gx::ui::Button* m_pBtnThree = nullptr;
    gx::ui::Button* m_pBtnStraight = nullptr;
    gx::ui::Button* m_pBtnFlush = nullptr;
    gx::ui::Button* m_pBtnFullHouse = nullptr;
    gx::ui::Button* m_pBtnFour = nullptr;
    gx::ui::Button* m_pBtnStraightFlush = nullptr;
    gx::ui::Button* m_pBtnSort = nullptr;
    gx::ui::Button* m_pBtnBaipai = nullptr;
    gx::ui::Button* m_pBtnOk = nullptr;
    gx::ui::Button* m_pBtnCancel = nullptr;
    gx::ui::Button* m_pBtnLock = nullptr;
    gx::ui::Button* m_pBtnUnlock = nullptr;
    gx::ui::Widget* m_pImageBai = nullptr;
    gx::ui::Widget* m_pImageSelect[3] = {};
    gx::ui::Widget* m_pImageFinish[kViews] = {};
    gx::ui::Widget* m_pImageWulong = nullptr;
    gx::ui::Layout* m_pPanelTrustee = nullptr;
    shisanshui::tagAnalyseType m_AnalyseType = {};
    int m_nCompareDun = 0;
    shisanshui::CMD_S_SSS_CompareCard m_CompareRecord;
    int64_t m_nDunTotal[kViews] = {}; // a running sum of 32-bit server scores
    std::map<uint8_t, std::string> m_mapCardTypeName;
    gx::ui::Text* m_pTextCardType[kViews] = {};
    gx::ui::Text* m_pTextSpecialType[kViews] = {};
    gx::ui::TextAtlas* m_pAtlasDao[kViews] = {};
    gx::ui::TextAtlas* m_pAtlasClock = nullptr;
    gx::ui::TextAtlas* m_pAtlasCell = nullptr;
    gx::ui::Widget* m_pImageScore[kViews] = {};
    std::vector<tagAutoBaipi> m_vecAutoBaipi;

private:
    gx::Node* m_pPanelBg = nullptr;
    gx::Node* m_pPanelBtns = nullptr;
    gx::Node* m_pPanelCards = nullptr;
    gx::Node* m_pDunPanel[kViews] = {};
    bool m_bClockScheduled = false;
    uint16_t m_wDispatchView = kNoView; // seat of the card in flight
    bool m_bReadyClockPending = false;  // a ready clock asked for before the room's ready time came
    bool m_bOwnFinished = false;        // the own seat's arrangement is sent, its duns kept below
    uint8_t m_cbOwnDuns[15] = {};
};
