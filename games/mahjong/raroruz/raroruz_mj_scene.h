#pragma once
// The RaroRuz mahjong table (game kind 43): the template table on 108 tiles with flowers and a magic
// tile a hand, at two, three or four players, where three keep four places with the one the server
// leaves empty and winds that skip its wind; a hu mark on the winner's seat, its own start, win and end
// records and snapshots, tai and hu items with a sum rounded up to tens and capped at 300, and no round
// wind, enter-bao marker, enjoined discard or test panel.
#include <cstdint>

#include "games/mahjong/raroruz/raroruz_mj_game_logic.h"
#include "games/mahjong/template/mj_magic_scene.h"

namespace mahjong {

inline constexpr uint16_t kRaroRuzKind = 43;

using RARORUZMJ_CMD_S_HuResult = mjt::MJ_CMD_S_HuResultValues;
using RARORUZMJ_CMD_C_OperateCard = mjt::MJ_CMD_C_OperateCard;

#pragma pack(push, 1)
struct RARORUZMJ_CMD_S_GameStart {
    int64_t baseScore;
    uint8_t twoThrows;
    uint8_t emptyWind;
    uint16_t bankerChair;
    uint8_t magicCard;
    uint8_t taskNumber;
    uint8_t dice[4];
    uint8_t reserved[2];
    uint16_t facingChair;
};
struct RARORUZMJ_ScoreDetail {
    uint16_t huTotal;
    uint8_t reserved0[2];
    uint16_t huItem[10];
    uint8_t reserved1;
    uint8_t taiItem[14];
};
struct RARORUZMJ_CMD_S_GameEnd {
    uint8_t taskDone;
    uint8_t endKind; // 1: a drawn game
    uint16_t provideChair;
    uint16_t contractChair;
    uint8_t huCard;
    uint8_t reserved[4];
    uint32_t huFlags[mjt::kChairs];
    uint8_t bankrupt[mjt::kChairs];
    RARORUZMJ_ScoreDetail detail[mjt::kChairs];
    uint8_t handCount[mjt::kChairs];
    uint8_t hands[mjt::kChairs][mjt::kMaxHand];
    int32_t score[mjt::kChairs];
    int64_t baseScore;
    int64_t goldChange[mjt::kChairs];
};
// Snapshots.
struct RARORUZMJ_CMD_S_StatusDice {
    uint8_t showBaseScore;
    uint8_t reserved0;
    uint16_t bankerChair;
    uint8_t dice[4];
    uint8_t emptyWind;
    uint8_t taskNumber;
    uint8_t magicCard;
    uint8_t reserved1[2];
    uint8_t diceDone;
    uint8_t trustee[mjt::kChairs];
    uint16_t facingChair;
};
struct RARORUZMJ_CMD_S_StatusDeal {
    uint8_t showBaseScore;
    uint8_t reserved0;
    uint16_t bankerChair;
    uint8_t dice[4];
    uint8_t emptyWind;
    uint8_t taskNumber;
    uint8_t magicCard;
    uint8_t reserved1[2];
    uint8_t dealDone;
    uint8_t ownCount;
    uint8_t ownHand[mjt::kMaxHand];
    uint8_t trustee[mjt::kChairs];
    uint16_t facingChair;
};
struct RARORUZMJ_CMD_S_StatusFlower {
    uint8_t showBaseScore;
    uint8_t reserved0;
    uint16_t bankerChair;
    uint16_t flowerChair;
    uint8_t dice[4];
    uint8_t emptyWind;
    uint8_t magicCard;
    uint8_t taskNumber;
    uint8_t reserved1[2];
    uint8_t leftCount;
    uint8_t ownCount;
    uint8_t ownHand[mjt::kMaxHand];
    uint8_t flowerCount[mjt::kChairs];
    uint8_t flowers[mjt::kChairs][mjt::kMaxFlowers];
    uint8_t reserved2[4];
    uint16_t facingChair;
};
struct RARORUZMJ_CMD_S_StatusPlay {
    uint8_t showBaseScore;
    uint8_t reserved0;
    uint8_t dice[4];
    uint16_t bankerChair;
    uint16_t currentChair;
    uint16_t flowerChair;
    uint8_t emptyWind;
    uint8_t magicCard;
    uint8_t taskNumber;
    uint8_t leftCount;
    uint8_t reserved1[3];
    uint8_t ownTurnAnswer;
    uint8_t offerCard;
    uint8_t offerMask;
    uint16_t offerTai;
    uint16_t outCardChair;
    uint8_t outCard;
    uint8_t discardCount[mjt::kChairs];
    uint8_t discards[mjt::kChairs][mjt::kMaxSnapshotDiscards];
    uint8_t handCount[mjt::kChairs];
    uint8_t ownHand[mjt::kMaxHand];
    uint8_t reserved2;
    uint8_t flowerCount[mjt::kChairs];
    uint8_t flowers[mjt::kChairs][mjt::kMaxFlowers];
    uint8_t weaveCount[mjt::kChairs];
    uint8_t weaves[mjt::kChairs][mjt::kMaxWeaves][sizeof(tagWeaveItemRaroRuz)];
    uint32_t elapsedMs;
    uint8_t trustee[mjt::kChairs];
    uint16_t facingChair;
};
#pragma pack(pop)
static_assert(sizeof(RARORUZMJ_CMD_S_GameStart) == 22);
static_assert(sizeof(RARORUZMJ_ScoreDetail) == 39);
static_assert(sizeof(RARORUZMJ_CMD_S_GameEnd) == 303);
static_assert(sizeof(RARORUZMJ_CMD_S_StatusDice) == 20);
static_assert(sizeof(RARORUZMJ_CMD_S_StatusDeal) == 35);
static_assert(sizeof(RARORUZMJ_CMD_S_StatusFlower) == 73);
static_assert(sizeof(RARORUZMJ_CMD_S_StatusPlay) == 452);

bool ReadRaroRuzGameEnd(const void* data, uint16_t size, uint16_t players, RARORUZMJ_CMD_S_GameEnd& out);

inline constexpr mjt::MJSceneSettings kRaroRuzSceneSettings{
    .kind = kRaroRuzKind,
    .folder = "Game/RaroRuz_MJ/",
    .layoutFile = "Game/RaroRuz_MJ/MaJiangLayer_RaroRuz.csb",
    .configPlist = "Game/RaroRuz_MJ/config/config.plist",
    .deckSize = 108,
    .raiseHeight = 30.f,
    .concealedFourthShown = true,
    .fourthBackgroundKept = true,
    .magicClearedWithHandData = true,
    .goldCardHiddenWithoutMagic = true,
    .clockOnlyForSeats = true,
    .plainOperateVoices = true,
    .tileVariantJoined = true,
    .concealedGangSaysGang = true,
    .flowerlessViews = mjcore::FLOWERLESS_WEAVES,
    .dealBankerTwoTiles = true,
};

class CRaroRuzMJScene : public mjt::MJMagicScene<CRaroRuzMJGameLogic> {
public:
    CRaroRuzMJScene() : MJMagicScene(kRaroRuzSceneSettings) {}
    explicit CRaroRuzMJScene(unsigned short players) : MJMagicScene(kRaroRuzSceneSettings, players) {}

    bool InitUI() override;
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;
    void EventUserEnter(int chair) override;

    // Seats. With three players the chairs take three of four places; the place opposite the facing
    // chair stays empty.
    void TurnChairID();
    uint16_t SwitchViewChairID4Player(uint16_t chair) const;
    uint16_t SwitchViewIDToChairID4Player(uint16_t view) const;
    uint16_t SwitchViewChairID(uint16_t chair, bool raw = false) const override;
    uint16_t SwitchViewIDToChairID(uint16_t view, bool raw = false) const override;
    uint16_t Place(uint16_t chair) const { return chair < 3 ? m_place[chair] : mjt::kNoChair; }
    uint16_t FacingChair() const { return m_facingChair; }
    uint8_t EmptyWind() const { return m_emptyWind; }

protected:
    void SetUserBankerFlag() override;
    void SetUserHuFlag(uint16_t chair, uint32_t flags);
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubHuResult(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    // Takes the empty wind, the facing chair (0xFFFF leaves the places) and the magic tile with a record
    // that `handle` then takes: all of them, or none when it is refused.
    template <class Handle> bool WithSeats(uint8_t emptyWind, uint16_t facing, uint8_t magic, Handle handle);
    void HideHuFlags();
    // The seats' hu marks go with every reset of the table's views (the ready button, a new table).
    void ResetGameUIExtras() override;

    void PlayWinVoice(uint16_t chair, uint16_t provider, uint32_t flags, uint16_t value) override;
    void PlayHuRightSound(uint32_t flags, uint16_t value, int gender);
    // Three numbered flower voices, the first heard most often.
    void PlayBuhuaSound(uint16_t chair) override;
    void FillResultDetail(gx::Node* row, uint16_t chair, const mjt::EndShown& e) override;
    std::string ResultBadge(uint16_t chair, const mjt::EndShown& e) const override;
    int ResultWindNumber(uint16_t chair, int row) const override;
    bool ResultWinLoseShown() const override { return true; }

    uint16_t m_place[mjt::kChairs] = {0, 1, 2, 3};
    uint16_t m_facingChair = mjt::kNoChair;
    uint8_t m_emptyWind = 0;
    RARORUZMJ_CMD_S_GameEnd m_rrEnd = {};
};

// Registers the RaroRuz table with the game factory.
void registerRaroRuzGameKinds();

} // namespace mahjong
