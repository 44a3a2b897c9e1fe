#pragma once
// The template-group tables that have friend rooms (ZidAzo and ZivIzed): the rule words they send when
// the room exists (sub 200), the rule panel and game counter the server's rule reply fills, and the
// result panel they fill alike from their own game-end records: banker first, each row with its name,
// face, wind, bankrupt mark, gold change, friend-room scores, badge and the game's own detail texts.
// Main thread only.
#include <cstdint>
#include <string>

#include "games/mahjong/template/mj_scene.h"

namespace mjt {

inline constexpr uint16_t SUB_C_PRIVATE_RULE = 200;

// A game end as the two games carry it, in one form; hands are up to 17 tiles.
struct FriendGameEnd {
    uint8_t taskDone = 0;
    bool drawn = false;
    uint16_t provideChair = kNoChair;
    uint16_t chengbaoChair = kNoChair;
    uint8_t huCard = 0;
    uint32_t huFlags[kChairs] = {};
    uint8_t bankrupt[kChairs] = {};
    uint8_t handCount[kChairs] = {};
    uint8_t hands[kChairs][mjcore::kMaxHandSlots] = {};
    int32_t score[kChairs] = {};
    int64_t baseScore = 0;
    int64_t goldChange[kChairs] = {};
};

// Where the two games' result panels differ.
struct FriendEndRules {
    float longDelay = 2.0f;  // before the panel when the hand's task was done (and tasks are on)
    float shortDelay = 0.1f; // otherwise
    bool baseScoreLow32 = false;      // the hand's base score is shown by its low 32 bits
    bool selfDrawNeedsDrawnHand = false; // a self-drawn win's badge asks a hand holding its drawn tile
};

class MJFriendSceneBase : public MJSceneBase {
public:
    MJFriendSceneBase(const MJSceneSettings& settings, const FriendEndRules& endRules);
    MJFriendSceneBase(const MJSceneSettings& settings, const FriendEndRules& endRules, uint16_t players);

    bool InitUI() override;
    // IGameFrameUISink: the room exists (send the rule words), the server's rule reply (show it).
    void EventCreateFriendRoomSuccess(const unsigned int* model) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* reply) override;

    int32_t GamesPlayed() const { return m_gamesPlayed; }
    int32_t TotalGames() const { return m_totalGames; }

protected:
    void SendPrivateCustomRule(const unsigned int* model);
    void SetCustomRuleUI();
    // The game's rule lines on "Panel_custom_rule".
    virtual void SetCustomRuleTexts(gx::Node* panel) = 0;
    // The game's "R_Panel_Detail" of a row: false hides it.
    virtual bool FillEndDetail(gx::Node* row, uint16_t chair) = 0;

    // The game end after the game has read its record: status, clocks, panel, rows, hands, sound.
    void ShowFriendGameEnd(const FriendGameEnd& e);
    std::string EndBadge(uint16_t chair, const FriendGameEnd& e) const;
    // The rows are the template's: the friend-room scores, the game's detail and the badge from the end.
    void FillResultDetail(gx::Node* row, uint16_t chair, const EndShown& e) override;
    std::string ResultBadge(uint16_t chair, const EndShown& e) const override;
    // The gold change stays; a friend room adds the hand's and the running score.
    void FillResultScore(gx::Node* row, uint16_t chair, const EndShown& e) override;
    std::string ConfigText(const char* key) const;

    FriendEndRules m_endRules;
    FriendGameEnd m_friendEnd = {};
    int32_t m_gamesPlayed = 0;
    int32_t m_totalGames = -1;
    gx::Node* m_customRulePanel = nullptr;
    gx::Vec2 m_badgeHome;
};

} // namespace mjt
