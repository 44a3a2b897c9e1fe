#pragma once
// The table of the RereZa SBF game (kind 200): four players in two partnerships, three decks, bombs of
// 4 to 12 equal cards, a seat draw before the deal and the partner's hand shown to a player who has
// played out. The table itself is the equal-bomb climbing table; this file gives its settings and what
// the SBF table voices and shows on its own.
#include <cstdint>

#include "games/climbing/equal_bomb_table/equal_bomb_card_contrl.h"
#include "games/climbing/equal_bomb_table/equal_bomb_poker.h"
#include "games/climbing/equal_bomb_table/equal_bomb_table.h"
#include "games/climbing/rereza_sbf/xjsbf_game_logic.h"
#include "games/climbing/rereza_sbf/xjsbf_messages.h"

class XJSBFPoker : public climbing::EqualBombPoker {
public:
    static XJSBFPoker* CreateCard(unsigned char cbCardData, bool bEffect);
};

struct XJSBFRowTraits {
    static constexpr int kMaxCards = xjsbf::kMaxCards;
    static constexpr int kDecks = xjsbf::kDecks;
    static constexpr float kStretchExtra = 15.f;
    static constexpr bool kCountByFace = false;
};

// The SBF hand can also spread one third of a long hand at a time; the table itself does not use it.
class CardContrlXJSBF : public climbing::EqualBombCardContrl<XJSBFPoker, XJSBFRowTraits> {
public:
    // The bounds of the left and right thirds, moved to the edges of runs of equal faces.
    void DivideTouchArea();
    // Every card back at its place in the plain hand layout.
    void RestoreCardsOriginPos();
    // Spreads the third that holds the card to twice the step; false when nothing moved (a hand of
    // fewer than 28 cards, or that third spread already).
    bool SetCardMove(int card);
    void StretchAreaLeft() {}
    void StretchAreaRight() {}
    void StretchAreaMid() {}

    int m_nLeftBound = -1;
    int m_nRightBound = -1;
};

struct XJSBFGame {
    using Records = xjsbf::Records;
    using Logic = XJSBFGameLogic;
    using Search = tagSearchCardXJSBF;
    using Card = XJSBFPoker;
    using Row = CardContrlXJSBF;

    static constexpr const char* kFolder = "Game/RereZa_SBF/";
    static constexpr const char* kLayout = "SBFScene.csb";
    static constexpr int kChairs = xjsbf::kChairs;
    static constexpr int kMaxCards = xjsbf::kMaxCards;
    static constexpr int kNextChair = 3; // the chair after c is (c + 3) mod 4
    static constexpr int kDrawFan = 54;
    static constexpr int kPile = 162;
    static constexpr int kPileRows = 2;
    static constexpr float kPileRowHeight = 1.f / 3.f;
    static constexpr float kDealStep = 0.0246f;
    static constexpr float kFaceUpScale = 0.5f;
    static constexpr int kLastPlace = 3;
    static constexpr int kLineBombFrom = 7;
    static constexpr bool kBombSideAnchors = true;
    static constexpr int kBonusFactor = 3;
    // The seats whose bubbles open leftwards and whose 5, 10 and K counters pack from the right.
    static constexpr int kRightSeatsFrom = 2;
    // The ready ring starts on its calm face whatever the seconds; only its ticks turn it at five.
    static constexpr bool kReadyRingStartsCalm = true;
    static constexpr bool kFriendRow = true;
    static constexpr bool kOutTrailingZero = true;
    static constexpr bool kSortClicks = false;
    static constexpr bool kReadyCloseZeroes = false;
    static constexpr bool kMissingSelfIsReady = false;
    static constexpr bool kResetBaseScore = false;
    static constexpr bool kFinishersStopAtGap = false;
    // The first seat swap is the only one shown, for the table's whole life.
    static constexpr int kSwapSlots = 1;
    static constexpr bool kSwapKeptOnReset = true;

    static constexpr int kSubDrawCard = xjsbf::SUB_S_DRAW_CARD;
    static constexpr int kSubSwapRoomScore = xjsbf::SUB_S_SWAP_ROOM_SCORE;
    static constexpr int kSubDispatchCard = xjsbf::SUB_S_DISPATCH_CARD;
    static constexpr int kSubBeginOutCard = xjsbf::SUB_S_BEGIN_OUT_CARD;
    static constexpr int kSubOutCard = xjsbf::SUB_S_OUT_CARD;
    static constexpr int kSubOutBomb = xjsbf::SUB_S_OUT_BOMB;
    static constexpr int kSubPassCard = xjsbf::SUB_S_PASS_CARD;
    static constexpr int kSubUserScore = xjsbf::SUB_S_USER_SCORE;
    static constexpr int kSubChangeTrustee = xjsbf::SUB_S_CHANGE_TRUSTEE;
    static constexpr int kSubFriedCards = xjsbf::SUB_S_FRIED_CARDS;
    static constexpr int kSubLeftCards = xjsbf::SUB_S_LEFT_CARDS;
    static constexpr int kSubBalance = xjsbf::SUB_S_BALANCE;
    static constexpr int kSubModeConfig = xjsbf::SUB_S_MODE_CONFIG;
    static constexpr uint16_t kSubOut = xjsbf::SUB_C_OUT_CARD;
    static constexpr uint16_t kSubPass = xjsbf::SUB_C_PASS_CARD;
    static constexpr uint16_t kSubTrustee = xjsbf::SUB_C_TRUSTEE;

    template <class Record> static bool Read(const void* d, size_t n, Record& r) {
        return xjsbf::Wire::Read(d, n, r);
    }
    static bool Read(const void* d, size_t n, Records::FriendCards& r) {
        return xjsbf::ReadFriedCards(d, n, r);
    }
};

extern template class climbing::EqualBombTable<XJSBFGame>;

class XJSBFScene : public climbing::EqualBombTable<XJSBFGame> {
public:
    enum eTagSoundEffect {
        kSoundDispatch = 0,
        kSoundSpades3 = 1,
        kSoundDrawCard = 2,
        kSoundClickCard = 3,
        kSoundPass = 4,
        kSoundFirstOrder = 5,
        kSoundWin = 6,
        kSoundFail = 7,
    };

    void PlayOtherEffect(int kind, bool male);

protected:
    void PlayOutCardEffect(uint8_t type, uint8_t value, uint8_t count, bool male, uint8_t previousType,
                           uint8_t previousCount) override;
    void PlayPassEffect(bool male) override { PlayOtherEffect(kSoundPass, male); }
    void PlayDealEffect(bool male) override { PlayOtherEffect(kSoundDispatch, male); }
    void PlayFaceUpEffect(bool male) override { PlayOtherEffect(kSoundSpades3, male); }
    void PlayFirstPlaceEffect(bool male) override { PlayOtherEffect(kSoundFirstOrder, male); }
    void FillResult(const Records::Balance& result) override;

private:
    void PlayNamedCall(uint8_t type, uint8_t value, bool male);
};
