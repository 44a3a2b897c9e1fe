#pragma once
// The table of the RereZa LBF game (kind 56): six players in two teams of alternate seats, six decks,
// bombs of 4 to 24 equal cards and a seat draw before the deal. The table itself is the equal-bomb
// climbing table; this file gives its settings and what the LBF table voices and shows on its own.
#include <cstdint>

#include "games/climbing/equal_bomb_table/equal_bomb_card_contrl.h"
#include "games/climbing/equal_bomb_table/equal_bomb_poker.h"
#include "games/climbing/equal_bomb_table/equal_bomb_table.h"
#include "games/climbing/rereza_lbf/xjlbf_game_logic.h"
#include "games/climbing/rereza_lbf/xjlbf_messages.h"

class XJLBFPoker : public climbing::EqualBombPoker {
public:
    static XJLBFPoker* CreateCard(unsigned char cbCardData, bool bEffect);
    ~XJLBFPoker() override;
};

struct XJLBFRowTraits {
    static constexpr int kMaxCards = xjlbf::kMaxCards;
    static constexpr int kDecks = xjlbf::kDecks;
    static constexpr float kStretchExtra = 20.f;
    static constexpr bool kCountByFace = true;
};

class CardContrlXJLBF : public climbing::EqualBombCardContrl<XJLBFPoker, XJLBFRowTraits> {};

struct XJLBFGame {
    using Records = xjlbf::Records;
    using Logic = XJLBFGameLogic;
    using Search = tagSearchCardXJLBF;
    using Card = XJLBFPoker;
    using Row = CardContrlXJLBF;

    static constexpr const char* kFolder = "Game/RereZa_LBF/";
    static constexpr const char* kLayout = "LBFScene.csb";
    static constexpr int kChairs = xjlbf::kChairs;
    static constexpr int kMaxCards = xjlbf::kMaxCards;
    static constexpr int kNextChair = 5; // the chair after c is (c + 5) mod 6
    static constexpr int kDrawFan = 54;
    static constexpr int kPile = 324;
    static constexpr int kPileRows = 3;
    static constexpr float kPileRowHeight = 0.25f;
    static constexpr float kDealStep = 1.f / 60.f;
    static constexpr float kFaceUpScale = 0.4f;
    static constexpr int kLastPlace = 5;
    static constexpr int kLineBombFrom = 9;
    static constexpr bool kBombSideAnchors = false;
    static constexpr int kBonusFactor = 5;
    // The seats whose bubbles open leftwards and whose 5, 10 and K counters pack from the right.
    static constexpr int kRightSeatsFrom = 4;
    static constexpr bool kReadyRingStartsCalm = false;
    static constexpr bool kFriendRow = false;
    static constexpr bool kOutTrailingZero = false;
    static constexpr bool kSortClicks = true;
    static constexpr bool kReadyCloseZeroes = true;
    static constexpr bool kMissingSelfIsReady = true;
    static constexpr bool kResetBaseScore = true;
    static constexpr bool kFinishersStopAtGap = true;
    // Two swaps per game are shown; the next game starts afresh.
    static constexpr int kSwapSlots = 2;
    static constexpr bool kSwapKeptOnReset = false;

    static constexpr int kSubDrawCard = xjlbf::SUB_S_DRAW_CARD;
    static constexpr int kSubSwapRoomScore = xjlbf::SUB_S_SWAP_ROOM_SCORE;
    static constexpr int kSubDispatchCard = xjlbf::SUB_S_DISPATCH_CARD;
    static constexpr int kSubBeginOutCard = xjlbf::SUB_S_BEGIN_OUT_CARD;
    static constexpr int kSubOutCard = xjlbf::SUB_S_OUT_CARD;
    static constexpr int kSubOutBomb = xjlbf::SUB_S_OUT_BOMB;
    static constexpr int kSubPassCard = xjlbf::SUB_S_PASS_CARD;
    static constexpr int kSubUserScore = xjlbf::SUB_S_USER_SCORE;
    static constexpr int kSubChangeTrustee = xjlbf::SUB_S_CHANGE_TRUSTEE;
    static constexpr int kSubFriedCards = -1; // the game shows no partner's hand
    static constexpr int kSubLeftCards = xjlbf::SUB_S_LEFT_CARDS;
    static constexpr int kSubBalance = xjlbf::SUB_S_BALANCE;
    static constexpr int kSubModeConfig = xjlbf::SUB_S_MODE_CONFIG;
    static constexpr uint16_t kSubOut = xjlbf::SUB_C_OUT_CARD;
    static constexpr uint16_t kSubPass = xjlbf::SUB_C_PASS_CARD;
    static constexpr uint16_t kSubTrustee = xjlbf::SUB_C_TRUSTEE;

    template <class Record> static bool Read(const void* d, size_t n, Record& r) {
        return xjlbf::Wire::Read(d, n, r);
    }
    static bool Read(const void*, size_t, Records::FriendCards&) { return false; }
};

extern template class climbing::EqualBombTable<XJLBFGame>;

class XJLBFScene : public climbing::EqualBombTable<XJLBFGame> {
public:
    void PlayOutCardEffect_Single(uint8_t value, bool male);
    void PlayOutCardEffect_Couple(uint8_t value, bool male);
    void PlayOutCardEffect_Triple(uint8_t value, bool male);
    void PlayOutCardEffect_Bomb(bool male, uint8_t count);

protected:
    void PlayOutCardEffect(uint8_t type, uint8_t value, uint8_t count, bool male, uint8_t previousType,
                           uint8_t previousCount) override;
    void PlayPassEffect(bool male) override;
    void PlayDealEffect(bool male) override;
    void PlayFaceUpEffect(bool male) override;
    void PlayFirstPlaceEffect(bool male) override;
    void FillResult(const Records::Balance& result) override;

private:
    // A lead voices its call; a follow mostly plays the common card sound.
    void PlayCall(const char* word, uint8_t value, bool male);
    bool m_bLead = true;
    uint8_t m_cbCoveredCount = 0;
};
