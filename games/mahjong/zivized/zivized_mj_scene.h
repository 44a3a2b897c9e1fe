#pragma once
// The ZivIzed mahjong table (game kind 44): the template table with sixteen-tile hands (17 slots with the
// drawn tile), five weaves and twenty flowers a chair; the opened tile of each hand, shown in the
// gold-card panel, decides the magic and the flowers; its plain voices with the second hu voice; its
// result panel with the named scoring items, the hu total rounded up to tens and capped at 500, the
// end-flowers view (command 50003) and the friend-room rows; and friend rooms (rule words sub 200, the
// rule reply shown, games counted).
#include <cstdint>

#include "games/mahjong/template/mj_friend_scene.h"
#include "games/mahjong/zivized/zivized_mj_game_logic.h"
#include "games/mahjong/zivized/zivized_mj_messages.h"

namespace mahjong {

inline constexpr uint16_t kZivIzedKind = 44;
inline constexpr int CMD_END_FLOWERS = 50003;
inline constexpr uint32_t kHuLiuLiuTi = 0xF000;
inline constexpr uint16_t kHuCap = 500;

inline constexpr mjt::MJSceneSettings kZivIzedSceneSettings{
    .kind = kZivIzedKind,
    .folder = "Game/ZivIzed_MJ/",
    .layoutFile = "Game/ZivIzed_MJ/MaJiangLayer_ZivIzed.csb",
    .configPlist = "Game/ZivIzed_MJ/config/config.plist",
    .roundWind = false,
    .enterBao = true,
    .handSlots = kZivIzedHand,
    .weaveSlots = kZivIzedWeaves,
    .flowerSlots = kZivIzedFlowers,
    .discardGuard = mjcore::DiscardGuard::None,
    .goldCardHiddenWithoutMagic = true,
    .endClockInFriendRoom = false,
    .resultRowSlide = 0.2f,
    .flowerPictures = "Game/ZivIzed_MJ/res/mjcard/%d.png",
    .dealLastTileBankerOnly = true,
    .winnerShownAnyCount = true,
    .plainOperateVoices = true,
};

inline constexpr mjt::FriendEndRules kZivIzedEndRules{
    .longDelay = 2.5f, .shortDelay = 0.5f, .baseScoreLow32 = false, .selfDrawNeedsDrawnHand = true};

class CZivIzedMJScene : public mjcore::MJTable<mjt::MJFriendSceneBase, CZivIzedMJGameLogic> {
public:
    CZivIzedMJScene() : MJTable(kZivIzedSceneSettings, kZivIzedEndRules) {}
    explicit CZivIzedMJScene(unsigned short players) : MJTable(kZivIzedSceneSettings, kZivIzedEndRules, players) {}

    bool InitUI() override;
    void onButtonCmd(int command) override;
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;

    // The opened tile of the hand (0 when none), shown in the gold-card panel.
    uint8_t MagicCard() const override { return m_openCard; }
    bool EndFlowersShown() const { return m_endFlowers; }
    // Every result row shows its flowers (true) or its scoring details.
    void UpdateGameEndHua(bool show);

protected:
    void PlayHuSound(uint16_t chair, uint16_t provider) override;
    void PlayBuhuaSound(uint16_t chair) override;
    void SetCustomRuleTexts(gx::Node* panel) override;
    bool FillEndDetail(gx::Node* row, uint16_t chair) override;
    // The chair's result row has scoring details to show.
    bool HasEndDetail(uint16_t chair) const;

private:
    bool OnZivIzedGameConfig(const void* data, uint16_t size);
    bool OnZivIzedGameStart(const void* data, uint16_t size);
    bool OnZivIzedHuResult(const void* data, uint16_t size);
    bool OnZivIzedGameEnd(const void* data, uint16_t size);
    void SetOpenCard(uint8_t card);
    void PlayHuRightSound(uint32_t flags, uint16_t huCount, uint8_t gender);

    uint8_t m_openCard = 0;
    bool m_endFlowers = false;
    mjt::HuShown m_lastHu = {};
    ZIVIZED_CMD_S_GameEnd m_end = {};
};

// Registers the ZivIzed table and its friend-room rule panel with the game factory.
void registerZivIzedGameKinds();

} // namespace mahjong
