#pragma once
// The RirOdaz mahjong table (game kind 37): the template table on 136 tiles without flowers, with a magic
// tile a hand (the white dragon standing in its face), a menu that opens for a named current chair, a
// pass sent only against a discard, its own win and end records with tai and hu items on the result
// rows, and the discarder's and the contracting chair's badges.
#include <cstdint>

#include "games/mahjong/rirodaz/rirodaz_mj_game_logic.h"
#include "games/mahjong/template/mj_magic_scene.h"

namespace mahjong {

inline constexpr uint16_t kRirOdazKind = 37;

using RirOdaz_CMD_S_GameStart = mjt::MJ_CMD_S_GameStart; // byte 11: the magic tile
using RirOdaz_CMD_S_HuResult = mjt::MJ_CMD_S_HuResultValues;
using RirOdaz_CMD_C_OperateCard = mjt::MJ_CMD_C_OperateCard;

#pragma pack(push, 1)
struct RirOdaz_ScoreDetail {
    uint16_t huTotal; // 0 hides the chair's items
    uint8_t reserved0[2];
    uint16_t huItem[7];
    uint8_t reserved1;
    uint8_t taiItem[6];
};
struct RirOdaz_CMD_S_GameEnd {
    uint8_t taskDone;
    uint8_t endKind; // 1: a drawn hand
    uint16_t provideChair;
    uint16_t contractChair;
    uint8_t huCard;
    uint32_t huFlags[mjt::kChairs];
    uint8_t bankrupt[mjt::kChairs];
    RirOdaz_ScoreDetail detail[mjt::kChairs];
    uint8_t handCount[mjt::kChairs];
    uint8_t hands[mjt::kChairs][mjt::kMaxHand];
    int32_t score[mjt::kChairs];
    int64_t baseScore;
    int64_t goldChange[mjt::kChairs];
};
#pragma pack(pop)
static_assert(sizeof(RirOdaz_ScoreDetail) == 25);
static_assert(sizeof(RirOdaz_CMD_S_GameEnd) == 243);
// The playing snapshot: the template's without the flower counts and flowers.
inline constexpr uint16_t kRirOdazStatusPlaySize = 415;

bool ReadRirOdazGameEnd(const void* data, uint16_t size, uint16_t players, RirOdaz_CMD_S_GameEnd& out);

inline constexpr mjt::MJSceneSettings kRirOdazSceneSettings{
    .kind = kRirOdazKind,
    .folder = "Game/RirOdaz_MJ/",
    .layoutFile = "Game/RirOdaz_MJ/MaJiangLayer_RirOdaz.csb",
    .configPlist = "Game/RirOdaz_MJ/config/config.plist",
    .roundWind = true,
    .enterBao = true,
    .flowerVariant = 1,
    .deckSize = 136,
    .menuOpensForCurrentChair = true,
    .passOnlyOnDiscard = true,
    .concealedFourthShown = true,
    .fourthBackgroundKept = true,
    .flowerEffect = false,
    .defaultReadyTime = 15,
    .defaultResultTime = 20,
    .defaultDiscardTime = 15,
    .defaultOperateTime = 15,
    .tileVoices = 34,
    .concealedGangSaysGang = true,
};

class CRirOdazMJScene : public mjt::MJMagicScene<CRirOdazMJGameLogic> {
public:
    CRirOdazMJScene() : MJMagicScene(kRirOdazSceneSettings) {}
    explicit CRirOdazMJScene(unsigned short players) : MJMagicScene(kRirOdazSceneSettings, players) {}

    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;

protected:
    // The start of play without its flower fields: the flowers stay as the draws and replacements left them.
    bool OnSubStartOut(const void* data, uint16_t size);
    bool OnSubHuResult(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    void PlayWinVoice(uint16_t chair, uint16_t provider, uint32_t flags, uint16_t value) override;
    // The hand-kind voice of a win; false when none plays.
    bool PlayHuRightSound(uint32_t flags, uint16_t value, int gender);
    // The plain win voice, when no hand-kind voice plays.
    void PlayPlainHuSound(int gender);
    void FillResultDetail(gx::Node* row, uint16_t chair, const mjt::EndShown& e) override;
    std::string ResultBadge(uint16_t chair, const mjt::EndShown& e) const override;

    RirOdaz_CMD_S_GameEnd m_rirEnd = {};
};

// Registers the RirOdaz table with the game factory.
void registerRirOdazGameKinds();

} // namespace mahjong
