#pragma once
// The contract between the table frame and the games it hosts. The frame implements IGameFrameUI and
// hands it to the game; every game scene implements IGameFrameUISink, through which the frame feeds it
// users, events and server messages; a game's friend-room rule panel implements IFriendRoomModel for the
// lobby's room creation dialog. The slot order of each interface is fixed, so operations are only ever
// appended, never reordered. None of them owns what it is given.
//
// The friend-room progress record CMD_GF_CustomRuleResult is kept by the global state, which owns its
// layout (core/state/records.h).
#include <cstdint>
#include <string>

#include "core/state/records.h"
#include "engine/types.h"

namespace gx {
class Node;
}

// The frame's side, called by the game.
class IGameFrameUI {
public:
    // The frame adds its buttons and pop-ups to parent at z; anchor, when given, carries the
    // advertisement strip. A second call keeps the first parent and returns it.
    virtual gx::Node* CreateCommUI(gx::Node* parent, int zOrder, gx::Node* adAnchor) = 0;
    // 0xFFFF, 0xFFFF asks for any free seat.
    virtual void SendSitDown(uint16_t wTableID, uint16_t wChairID, const char* pszTablePass) = 0;
    virtual void SendReady() = 0;
    // One message on the game-server connection; the data is copied.
    virtual void SendData(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) = 0;
    virtual void ExitGame(bool bExit) = 0;
    virtual void ShowSettingView(const char* pszBackground) = 0;
    virtual void ShowChatView() = 0;
    virtual void ShowGameUserInfo(uint16_t wChairID) = 0;
    virtual void ShowFriendLayer() = 0;
    virtual void Invitation(uint16_t wTableID, uint16_t wChairID) = 0;
    virtual void updateGameEnd() = 0;
    virtual void LockTable(bool bLock) = 0;
    virtual bool IsLookonUser() = 0;
    virtual void Share() = 0;
};

// The game's side, called by the frame. Chairs in the Event operations are server chairs, except in
// EventSwitchUserChair, which receives view chairs.
class IGameFrameUISink {
public:
    virtual void setGameFrameUISink(IGameFrameUI* pFrame) = 0;
    virtual void ClearGame() = 0;
    virtual void EventUserEnter(int nChairID) = 0;
    virtual void EventUserLeave(int nChairID) = 0;
    virtual void EventUserReady(int nChairID, bool bReady) = 0;
    virtual void EventUpdateUserScore(int nChairID) = 0;
    virtual void EventSwitchUserChair(int nFirstChair, int nSecondChair) = 0;
    // The 40-byte friend-room model (ten words) kept in the global state.
    virtual void EventCreateFriendRoomSuccess(const uint32_t* /*pFriendRoomModel*/) {}
    virtual void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* /*pResult*/) {}
    // The data is valid only during the call.
    virtual bool OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) = 0;
    virtual bool OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData,
                                      uint16_t wSize) = 0;
    virtual void GetUserPositionInGame(uint16_t wChairID, float& x, float& y) = 0;
    // True when the bubble extends to the left of the point.
    virtual bool GetBubblePosition(uint16_t wChairID, gx::Vec2& position) = 0;
    virtual gx::Vec2 GetChatBtnPos() = 0;
    virtual gx::Vec2 GetVoiceBtnPos() = 0;
    virtual gx::Vec2 GetLuckyBtnPos() = 0;
    virtual void updateRoomNumber(std::string strRoomNumber) = 0;
    virtual void updateFriendMessageCount(int nCount) = 0;
    virtual void updateTableLockState(bool /*bLocked*/) {}
    virtual void updateLookonState(bool /*bAllowed*/) {}
};

// A game's friend-room rule panel.
class IFriendRoomModel {
public:
    virtual int GetPlayerCount() = 0;
    virtual void SeveFriendRoomModel() = 0;
};
