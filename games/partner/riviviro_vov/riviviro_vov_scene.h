#pragma once
// The RiviViro VOV table (game kind 15) on the shared partner table.
#include <array>
#include <cstdint>

#include "games/partner/riviviro_vov/riviviro_vov_game_logic.h"
#include "games/partner/table/partner_card_contrl.h"
#include "games/partner/table/partner_game_scene.h"
#include "games/partner/table/partner_poker.h"

using PokerRiviViro_VOV = partner::PartnerPoker;
using RiviViro_VOVCardContrl = partner::PartnerCardContrl;

const partner::TableSettings& RiviViro_VOVTableSettings();

// The left-back message: what the restore hands to the view of flags, names and the trump.
struct RiviViro_VOV_CMD_S_LEFT_MSG {
    uint8_t banker = 255;
    uint8_t dog = 255;
    uint8_t trumpImage = 255; // 0 to 5
    uint8_t qiaoCount = 255;  // 255: none shown
    uint8_t calledCard = 0;   // 0 or 255 none, 254 the banker plays alone
    uint8_t byte5 = 0;
    uint16_t xianScore = 0; // 0: none shown
    uint8_t byte8 = 0;
    uint8_t revealed = 0; // the dog has been revealed
};

class RiviViro_VOVScene : public partner::PartnerGameScene<CRiviViro_VOVGameLogic> {
public:
    static constexpr uint16_t kKindID = 15;
    // Its commands and clocks, after the table's.
    static constexpr int CMD_VOV_FIND = 60033;
    static constexpr int CMD_VOV_FIND_FIRST = 60034;
    static constexpr int CMD_VOV_JOKER0 = 60050;
    static constexpr int CMD_VOV_QIAO = 60100;
    static constexpr int CMD_VOV_NO_QIAO = 60101;
    static constexpr int CMD_VOV_FIND_DOG = 60150;
    static constexpr int CMD_VOV_DU_DA = 60151;
    static constexpr int CLOCK_VOV_BURY = 60205;
    static constexpr int CLOCK_VOV_DOG = 60206;
    static constexpr int CLOCK_VOV_END = 60207;
    static constexpr int CLOCK_VOV_BURY_QIAO = 60208;
    RiviViro_VOVScene() : PartnerGameScene(RiviViro_VOVTableSettings()) {}
    gx::Vec2 GetVoiceBtnPos() override;
    gx::Vec2 GetLuckyBtnPos() override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& point) override;

    // The knock turns, the colour choice and the dog card.
    bool VerdictQiaoCard();
    bool VerdictFindDog();
    void OnBtnCmdQiao(bool knock);
    void OnBtnFindDog_DuDa(bool alone);
    void OnBtnFindCard();
    void PlayDoglegAppearAni();
    void OnBtnCmdViewBaseCard2(bool show);
    void ViewMsgState();
    void OnTouchGameEnd();
    void GamePlaySoundLiangPai(uint8_t card);
    // The message over the table: 1 to 3 its three texts (the bury, another seat's knock, another seat's
    // colour choice), 4 the failed throw; any other number hides it.
    void ViewToolMsg(int type);
    // The other side's points, shown once the dog or the banker alone is known.
    void ViewXianScoreMsg(int points);
    void ViewBankerFlag() override;
    // 0x02, 0x12, 0x22, 0x32, 0x41, 0x42 as the trump codes 0 to 5; 255 for any other card.
    static uint8_t GetPokerIndex(uint8_t card);
    // A trump code as the card byte the rows mark trumps by.
    static uint8_t SetMastCard(uint8_t trump);
    uint8_t GetMasterCode() const { return m_bMasterCode; }
    uint8_t GetMasterImage() const { return m_bMasterImage; }
    uint8_t GetQiaoStage() const { return m_bQiaoStage; }
    uint8_t GetQiaoChair() const { return m_bQiaoChair; }
    uint8_t GetQiaoCode() const { return m_bQiaoCode; }
    uint8_t GetDogCard() const { return m_bDogCard; }

protected:
    bool OnGameMessage(uint16_t sub, const void* data, uint16_t size) override;
    // Each of its statuses has a record of its own.
    bool RestoreGame(uint8_t status, const uint8_t* p, uint16_t size) override;
    void ShowSummarySides(int64_t banker, int64_t others) override;
    void BindGameCommands() override;
    void OnGameCommand(int command) override;
    void InitGameWidgets() override;
    void ResetGameParts() override;
    void OnCallingTouchBegan(const gx::Vec2& world, bool handCardSelected) override;
    void OnCallingTouchEnded() override;
    void ClearLookerSides() override;
    uint8_t RowZhuCard() const override;
    void MarkDealtCard(uint8_t card, bool fast) override;
    void OnStartParts(const partner::msg::GameStart& start) override;
    bool OnTrumpSelected(const partner::msg::SelectMain& select) override;
    void OnBottomArrived(const partner::msg::SendBack& back) override;
    int BuryClock(const partner::msg::SendBack& back) override;
    void ShowBuryWait() override;
    void OpenPlayAfterBury(const partner::msg::SendBack& back, bool ownBanker, bool seated) override;
    void OnPlayTaken(const partner::msg::OutCard& play) override;
    uint8_t TrickLeader(const partner::msg::OutCard& play, bool lead) override;
    void ClearTurnMessages() override;
    bool ShowTakenPoints(const partner::msg::GetScore& take, bool outside, int points, int bank,
                         int others) override;
    // The dog's own record shows the sides.
    void ShowPartnerFound(uint8_t, const tagUserInfo&) override {}
    void ShowResultSides(gx::Node* panel, const tagUserInfo& me, ResultSides& sides) override;

    bool OnSubViewQiaoPai(const void* data, uint16_t size);
    bool OnSubViewChooseColor(const void* data, uint16_t size);
    bool OnSubSelectDogCard(const void* data, uint16_t size);
    // The bottom viewer's part of a touch while the banker calls the dog.
    void ViewerTouchBegan(const gx::Vec2& world, bool handCardSelected);
    void ViewerTouchEnded();
    void ClearQiaoRows();
    bool RestoreVov(uint8_t status, const uint8_t* p, uint16_t size);
    bool RestoreVovPlay(const uint8_t* p, uint16_t size);
    void ViewLeftBackMsg(const RiviViro_VOV_CMD_S_LEFT_MSG& left, bool showBankerName);
    void ShowDogCardPicture(uint8_t card);

    uint8_t m_bMasterCode = kNoChairByte;
    uint8_t m_bMasterImage = kNoChairByte;
    std::array<uint8_t, 6> m_bQiaoEnable{};
    std::array<uint8_t, 6> m_bDogEnable{};
    uint8_t m_bQiaoChair = kNoChairByte;
    uint8_t m_bQiaoCode = kNoChairByte;
    uint8_t m_bQiaoStage = 0;
    uint8_t m_bDogCard = 0;
    uint8_t m_bTrumpSeat = kNoChairByte;
    uint8_t m_bAloneAnimation = 0;
    // The other seats' flags have been drawn once the dog was known.
    bool m_bFlaggedOthers = false;
    // The trick's first seat, which the later plays of the trick may not name.
    uint8_t m_bTrickLeader = kNoChairByte;
};
