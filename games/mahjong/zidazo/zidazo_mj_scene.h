#pragma once
// The ZidAzo mahjong table (game kind 52): the template table with its magic tile shown from the deal
// on, its own deal (four tiles at a time, the own tiles dropping into place), the far-end rule after a
// chi, its flower and win voices, the lucky tiles drawn after a win (status 105, sub 121, answered by
// the lucky-over message 10), its own game end, and friend rooms (rule words sub 200, rules shown,
// games counted).
#include <cstdint>

#include "games/mahjong/template/mj_friend_scene.h"
#include "games/mahjong/zidazo/zidazo_mj_game_logic.h"
#include "games/mahjong/zidazo/zidazo_mj_messages.h"

namespace mahjong {

inline constexpr uint16_t kZidAzoKind = 52;
inline constexpr int CMD_SHARE = 50004;

inline constexpr mjcore::StatusPhase kZidAzoStatuses[] = {{0, mjcore::Phase::Free},
                                                          {101, mjcore::Phase::Dice},
                                                          {102, mjcore::Phase::Deal},
                                                          {103, mjcore::Phase::Flower},
                                                          {104, mjcore::Phase::Play},
                                                          {GS_MJ_LUCKY, mjcore::Phase::Lucky}};

inline constexpr mjt::MJSceneSettings kZidAzoSceneSettings{
    .kind = kZidAzoKind,
    .folder = "Game/ZidAzo_MJ/",
    .layoutFile = "Game/ZidAzo_MJ/MaJiangLayer_ZidAzo.csb",
    .configPlist = "Game/ZidAzo_MJ/config/config.plist",
    .roundWind = false,
    .enterBao = true,
    .statuses = kZidAzoStatuses,
    .statusCount = sizeof kZidAzoStatuses / sizeof kZidAzoStatuses[0],
    .discardGuard = mjcore::DiscardGuard::Enjoin,
    .timings = {.diceFrame = 0.04f,
                .diceWait = 1.5f,
                .flyDelay = 0.f,
                .flyTime = 0.2f,
                .shiftTime = 0.2f,
                .jumpTime = 0.2f,
                .jumpStep = 0.05f,
                .sortDelay = 0.1f},
    .concealedFourthShown = true,
    .goldCardHiddenWithoutMagic = true,
    .ownDrawBob = false,
    .endClockInFriendRoom = false,
    .resultRowSlide = 0.2f,
    .flowerPictures = "Game/ZidAzo_MJ/res/mjcard/%d.png",
    .droppedDeal = true,
    .droppedDealShowsCounter = true,
};

inline constexpr mjt::FriendEndRules kZidAzoEndRules{
    .longDelay = 2.0f, .shortDelay = 0.1f, .baseScoreLow32 = true, .selfDrawNeedsDrawnHand = false};

class CZidAzoMJScene : public mjcore::MJTable<mjt::MJFriendSceneBase, CZidAzoMJGameLogic> {
public:
    CZidAzoMJScene() : MJTable(kZidAzoSceneSettings, kZidAzoEndRules) { ResetZidAzoData(); }
    explicit CZidAzoMJScene(unsigned short players) : MJTable(kZidAzoSceneSettings, kZidAzoEndRules, players) {
        ResetZidAzoData();
    }

    bool InitUI() override;
    void onButtonCmd(int command) override;
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;
    void EventUserLeave(int chair) override;

    const ZIDAZO_CMD_S_GameConfig& ZidAzoConfig() const { return m_zConfig; }
    uint8_t LuckyCount() const { return m_luckyCount; }
    const uint8_t* LuckyCards() const { return m_luckyCards; }
    gx::Node* LuckyNode(int i) const { return i >= 0 && i < kZidAzoLuckyTiles ? m_luckyNode[i] : nullptr; }
    gx::Node* LuckyPanel() const { return m_luckyPanel; }
    gx::Vec2 LuckySlot(int i) const { return i >= 0 && i < kZidAzoLuckyTiles ? m_luckySlot[i] : gx::Vec2{}; }
    // After a chi the taken tile, and after a left or right chi the tile at its far end, are refused.
    bool IsEnjoinOutCard(uint8_t card, mjcore::CMD_EnjoinOutItem item) const override;
    uint8_t MagicCard() const override { return m_magic; }
    gx::Node* HuFlag(uint16_t seat) const { return seat < kSeats ? m_huFlag[seat] : nullptr; }

protected:
    void PlayHuSound(uint16_t chair, uint16_t provider) override;
    void PlayBuhuaSound(uint16_t chair) override;
    void SetCustomRuleTexts(gx::Node* panel) override;
    bool FillEndDetail(gx::Node* row, uint16_t chair) override;

private:
    bool OnZidAzoGameConfig(const void* data, uint16_t size);
    bool OnZidAzoGameStart(const void* data, uint16_t size);
    bool OnZidAzoStartOut(void* data, uint16_t size);
    bool OnZidAzoSendCard(void* data, uint16_t size);
    bool OnZidAzoReplaceCard(void* data, uint16_t size);
    bool OnZidAzoHuResult(void* data, uint16_t size);
    bool OnZidAzoGameEnd(const void* data, uint16_t size);
    bool RestoreLucky(const void* data, uint16_t size, bool lookon);
    void ResetZidAzoData();
    void ResetZidAzoUI();
    void SetUserHuFlag(uint16_t chair, uint32_t huKind);
    // The seats' hu marks and the result panel's lucky tiles go with every reset of the table's views
    // (the ready button among them), the lucky tiles' data with every reset of the hand's data.
    void ResetGameUIExtras() override;
    void ResetGameExtras() override;
    void SetMagic(uint8_t card);
    void LoadZidAzoSounds();
    int PickVariant(uint8_t count) const;

public:
    // The lucky tiles.
    bool OnSubStartLucky(const void* data, uint16_t size);
    void PlayLuckyCardAction(const uint8_t* cards, uint8_t count);
    void CallbackLuckyActionOver();
    void SetLuckyCardUI(const uint8_t* cards, uint8_t count);
    void SetResultLuckyCardUI(const uint8_t* cards, uint8_t count);
    void SendUserLuckyOver();

private:
    ZIDAZO_CMD_S_GameConfig m_zConfig = {};
    mjt::MJ_CMD_S_HuResult m_lastHu = {};
    ZIDAZO_CMD_S_GameEnd m_end = {};
    uint8_t m_flowerVoice = 0;
    uint8_t m_magic = 0;
    uint8_t m_luckyCount = 0;
    uint8_t m_luckyCards[kZidAzoLuckyTiles] = {};
    uint8_t m_luckyLeft = 0;

    gx::Node* m_luckyPanel = nullptr;
    gx::Node* m_luckyNode[kZidAzoLuckyTiles] = {};
    gx::Vec2 m_luckySlot[kZidAzoLuckyTiles];
    gx::Node* m_resultLuckyNode[kZidAzoLuckyTiles] = {};
    gx::Node* m_huFlag[kSeats] = {};

    // Variant counts by gender: "maima", "buhua", "buhua_lian", and the eight win keys.
    uint8_t m_maimaVoices[2] = {};
    uint8_t m_buhuaVoices[2][2] = {};
    uint8_t m_winVoices[2][8] = {};
};

// Registers the ZidAzo table and its friend-room rule panel with the game factory.
void registerZidAzoGameKinds();

} // namespace mahjong
