#pragma once
// The RiviViro mahjong table (game kind 41): the template table on 136 tiles without flowers, playing in
// status 103, with a magic tile a hand, tai counts on its offers and draws, a gang offered again after
// the own peng, the contracting tip, its own win and end records, two voice sets a voice, the wide piles
// and the two-seat result panel at every count but 4, and the third player at the top.
#include <cstdint>

#include "games/mahjong/riviviro/riviviro_mj_game_logic.h"
#include "games/mahjong/template/mj_magic_scene.h"

namespace mahjong {

inline constexpr uint16_t kRiviViroKind = 41;

enum RiviViroSub : uint16_t { SUB_S_CHENGBAO_TIP = 119 };
// RiviViro plays in 103; it has no flower phase.
inline constexpr uint8_t GS_YK_PLAY = 103;
inline constexpr mjcore::StatusPhase kRiviViroStatuses[] = {{0, mjcore::Phase::Free},
                                                            {101, mjcore::Phase::Dice},
                                                            {102, mjcore::Phase::Deal},
                                                            {GS_YK_PLAY, mjcore::Phase::Play}};

using YKMJ_CMD_S_GameStart = mjt::MJ_CMD_S_GameStart; // byte 11: the magic tile
using YKMJ_CMD_C_OperateCard = mjt::MJ_CMD_C_OperateCard;

#pragma pack(push, 1)
struct YKMJ_CMD_S_StartOut {
    uint16_t currentChair;
    uint8_t operateMask;
    uint8_t taiCount;
    uint8_t handCount[mjt::kChairs];
    uint8_t ownHand[mjt::kMaxHand]; // as many as the own count
};
struct YKMJ_CMD_S_SendCard {
    uint16_t currentChair;
    uint8_t card;
    uint8_t handCount;
    uint8_t operateMask;
    uint8_t taiCount;
    uint8_t reserved[2];
};
struct YKMJ_CMD_S_OperateNotify {
    uint16_t resumeChair;
    uint8_t operateMask;
    uint8_t operateCard;
    uint8_t taiCount;
};
struct YKMJ_CMD_S_OperateResult {
    uint16_t operateChair;
    uint16_t provideChair;
    uint8_t operateCode;
    uint8_t operateCard;
    uint8_t weaveIndex;
    uint8_t followMask; // what the operating chair may do next
};
struct YKMJ_CMD_S_HuResult {
    uint16_t provideChair;
    uint8_t huCard;
    uint8_t taiCount[mjt::kChairs];
    uint32_t huFlags[mjt::kChairs];
    uint8_t handCount[mjt::kChairs];
    uint8_t hands[mjt::kChairs][mjt::kMaxHand];
};
struct YKMJ_TaiDetail {
    uint8_t shown; // 0 hides the chair's items
    uint8_t totalTai;
    uint8_t item[16];
};
struct YKMJ_CMD_S_GameEnd {
    uint8_t taskDone;
    uint8_t endKind; // 1: a drawn game
    uint16_t winChair;
    uint16_t provideChair;
    uint16_t contractChair;
    uint8_t huCard;
    uint8_t reserved[5];
    uint8_t bankrupt[mjt::kChairs];
    YKMJ_TaiDetail detail[mjt::kChairs];
    uint8_t handCount[mjt::kChairs];
    uint8_t hands[mjt::kChairs][mjt::kMaxHand];
    int32_t score[mjt::kChairs];
    int64_t baseScore;
    int64_t goldChange[mjt::kChairs];
};
#pragma pack(pop)
static_assert(sizeof(YKMJ_CMD_S_StartOut) == 22);
static_assert(sizeof(YKMJ_CMD_S_SendCard) == 8);
static_assert(sizeof(YKMJ_CMD_S_OperateNotify) == 5);
static_assert(sizeof(YKMJ_CMD_S_OperateResult) == 8);
static_assert(sizeof(YKMJ_CMD_S_HuResult) == 83);
static_assert(sizeof(YKMJ_TaiDetail) == 18);
static_assert(sizeof(YKMJ_CMD_S_GameEnd) == 206);
inline constexpr uint16_t kRiviViroStatusPlaySize = 409;

// Readers: false (and `out` untouched) for a record shorter than its layout, a chair off the table, a
// count beyond its array or a tile byte off the deck. The start of play needs its own hand's bytes only.
bool ReadYKStartOut(const void* data, uint16_t size, uint16_t players, uint16_t own,
                    YKMJ_CMD_S_StartOut& out);
bool ReadYKSendCard(const void* data, uint16_t size, uint16_t players, YKMJ_CMD_S_SendCard& out);
bool ReadYKOperateNotify(const void* data, uint16_t size, uint16_t players, YKMJ_CMD_S_OperateNotify& out);
bool ReadYKHuResult(const void* data, uint16_t size, uint16_t players, YKMJ_CMD_S_HuResult& out);
bool ReadYKGameEnd(const void* data, uint16_t size, uint16_t players, YKMJ_CMD_S_GameEnd& out);

inline constexpr mjt::MJSceneSettings kRiviViroSceneSettings{
    .kind = kRiviViroKind,
    .folder = "Game/RiviViro_MJ/",
    .layoutFile = "Game/RiviViro_MJ/MaJiangLayer_RiviViro.csb",
    .configPlist = "Game/RiviViro_MJ/config/config.plist",
    .roundWind = true,
    .deckSize = 136,
    .statuses = kRiviViroStatuses,
    .statusCount = sizeof kRiviViroStatuses / sizeof kRiviViroStatuses[0],
    .seatRule = mjcore::SeatRule::TwoOnly,
    .wideDiscardsUnlessFour = true,
    .twoSeatResultUnlessFour = true,
    .raiseHeight = 30.f,
    .menuOpensForCurrentChair = true,
    .passOnlyOnDiscard = true,
    .huButtonKey = "RESULT_TAI",
    .magicClearedWithHandData = true,
    .goldCardHiddenWithoutMagic = true,
    .weaveTypeByPlayers = true,
    .plainOperateVoices = true,
    .tileVoices = 34,
    .concealedGangSaysGang = true,
    .voiceSets = 2,
    .huEffectSound = false,
    .flowerlessViews = mjcore::FLOWERLESS_PLAYED,
    .dealBankerTwoTiles = true,
    .shownHandsSorted = true,
    .winTileLast = true,
    .roundWindAtDealFade = true,
};

class CRiviViroMJScene : public mjt::MJMagicScene<CRiviViroMJGameLogic> {
public:
    CRiviViroMJScene() : MJMagicScene(kRiviViroSceneSettings) {}
    explicit CRiviViroMJScene(unsigned short players) : MJMagicScene(kRiviViroSceneSettings, players) {}

    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;

    uint8_t ChengBaoTip() const { return m_chengBaoTip; }

protected:
    bool OnSubStartOut(const void* data, uint16_t size);
    bool OnSubSendCard(const void* data, uint16_t size);
    bool OnSubOperateNotify(const void* data, uint16_t size);
    bool OnSubOperateResult(const void* data, uint16_t size);
    bool OnSubHuResult(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    bool OnSubChengBaoTip();
    bool RestorePlaying(const void* data, uint16_t size);
    // The tip, like the magic tile, is the hand's.
    void ResetGameExtras() override;

    void PlayWinVoice(uint16_t chair, uint16_t provider, uint32_t flags, uint16_t tai) override;
    void PlayHuRightSound(uint32_t flags, uint16_t tai, int gender, int set);
    bool MultipleWinBanner() const override { return false; }
    bool DiscardBackOnWin() const override { return false; }
    void FillResultDetail(gx::Node* row, uint16_t chair, const mjt::EndShown& e) override;
    std::string ResultBadge(uint16_t chair, const mjt::EndShown& e) const override;
    int ResultWindNumber(uint16_t chair, int row) const override;
    bool ResultWinLoseShown() const override { return m_playerCount != 4; }
    void PlayEndSound(const mjt::EndShown& e) override;
    bool EndStopsActions() const override { return false; }
    bool ResultBaseScoreLow32() const override { return true; }

    uint8_t m_chengBaoTip = 0;
    YKMJ_CMD_S_GameEnd m_ykEnd = {};
};

// Registers the RiviViro table with the game factory.
void registerRiviViroGameKinds();

} // namespace mahjong
