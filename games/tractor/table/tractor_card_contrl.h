#pragma once
// A row of tractor cards drawn into one layout widget of the table: the deal pile, the own hand, the
// cards a seat played in the trick, or a seat's hand shown face up. Each card keeps its byte, the tag of
// its sprite and the sprite. Tags tell the copies of a card apart: the byte for the first copy, + 80 for
// the second, + 160 for a third (three decks).
//
// The rows judge trumps and colours by the game's value rule; which games' decks and pictures a row serves
// is given by its RowSettings. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"
#include "games/tractor/common/tractor_game_logic.h"

namespace gx::ui {
class Layout;
}

namespace tractor {

class TractorPoker;

struct RowSettings {
    const TractorRules* rules;
    const char* folder;        // the game's resource folder
    const char* picturePrefix; // below the folder: "" or "res/"
    uint8_t capacity;          // cards a row can hold (a hand plus its bottom, with room to spare)
    uint8_t copies;            // decks in play
    uint8_t largestHand;       // cards a hand is dealt at most
    bool colourGroups;         // the sprites carry their colour group (the three-deck hand spreads by it)
    bool dropIn = false;       // a dealt card drops into the hand from above
    // A tapped colour group spreads only in rows longer than this, at gaps of at least spreadMinGap.
    uint8_t spreadAbove = 25;
    float spreadMinGap = 40.f;
    // What a spread row keeps free at its right end: one hand card's width.
    float spreadMargin = 142.f;
    // A row laid out again remembers the group it last spread, so a tap on that group does not spread it.
    bool keepsExpandedGroup = true;
    // While the banker buries, the plain groups spread in the bury layout.
    bool buryLayout = true;
    // The row's cards rise and drop at once, without their short move.
    bool shotsAtOnce = false;
};

// Cards taken off a table's rows, kept to be shown again: a hand deals, lays and plays the same few
// dozen cards over and over, and a new card costs four pictures. A row given spares keeps there what it
// removes and takes from there what it shows; a card taken is what a new one would be.
class CardSpares {
public:
    static constexpr size_t kMaxKept = 256; // more than a table ever shows at once
    CardSpares() = default;
    CardSpares(const CardSpares&) = delete;
    CardSpares& operator=(const CardSpares&) = delete;
    ~CardSpares();
    // Holds the card, which its parent is about to remove with cleanup.
    void Keep(TractorPoker* card);
    // A kept card showing `card`, autoreleased as a new one is; null when none is kept.
    TractorPoker* Take(uint8_t card);
    size_t Count() const { return m_Cards.size(); }

private:
    std::vector<TractorPoker*> m_Cards; // retained
};

// Row kinds of SetCardDate.
enum ePokerType : int { POKER_HAND = 0, POKER_TABLE = 1, POKER_REVOLUTION = 5 };

class TractorCardContrl {
public:
    static constexpr int kMaxCards = 58;
    static constexpr int kLargerTag = 1000;
    static constexpr uint8_t kNoGroup = 255;

    explicit TractorCardContrl(const RowSettings& settings) : m_Settings(&settings) {}
    TractorCardContrl(const TractorCardContrl&) = default;

    // Binds the widget (not owned): its background turns transparent; the row is emptied.
    void SetCardContrlUI(gx::ui::Layout* panel);
    // Where the row keeps the cards it removes and finds the ones it shows (not owned; null: none).
    void SetSpares(CardSpares* spares) { m_pSpares = spares; }
    CardSpares* GetSpares() const { return m_pSpares; }
    gx::ui::Layout* GetPanel() const { return m_pPanel; }

    void SetCardDate(const uint8_t* cards, uint8_t count, int kind);
    // Count face-down cards; the row's own list stays as it was.
    void SetCardBack(uint8_t count);
    void SetDispatchCards(uint8_t faceUpCard, int faceUpIndex, int count);
    void RemoveDispatchCards(int count);
    void DispatchHandCard(uint8_t card);
    // Removes every card and empties the list.
    void Clear();

    int GetCardTags(uint32_t* out, int from) const;
    // The tags SetCardDate(cards, count, kind) would give the cards from index `from` on, without laying
    // them: a caller that lays a list only to learn its tags and lays another at once makes no cards.
    int LaidCardTags(const uint8_t* cards, uint8_t count, int from, uint32_t* out) const;
    void ShotSomeCards(const uint32_t* tags, int count);
    void UnShotAllCard();
    void UnSelecteAllCard();
    void UnShotOneCard(uint32_t tag);
    void GetRemoveCards(const uint32_t* tags, int count, uint8_t* out) const;
    uint8_t GetShotCard(uint8_t* out) const;
    void DisableColorCards(int colour, int trump);
    void DisablePlusCards(int trump);
    void EnableAllCards();
    void AppendPlusSymbol(int trump);
    void AppendLargerSymbol();
    void RemoveLargerSymbol();
    void ShotColorCards(int colour, int trump, bool trumps);
    void ShotSelCards(const uint8_t* cards, uint8_t count);
    void ShotSameCards(uint8_t card);
    // The three-deck hand: spreads one colour group; true when it re-laid the row.
    bool SetCardSpace(uint8_t group);
    void KouDiCardSpace(uint8_t group);

    uint8_t GetCardCount() const { return m_cbCardCount; }
    const uint8_t* GetCards() const { return m_cbCardData; }
    uint32_t GetTag(int index) const { return m_dwTags[index]; }
    TractorPoker* GetSprite(int index) const;
    float GetTouchWidth() const { return m_fTouchWidth; }
    // The card width of a row kind's layout, and its scale.
    static float CardWidth(int kind);
    static float CardScale(int kind);

    bool m_bBuryMode = false;
    uint8_t m_cbExpandedGroup = kNoGroup;

private:
    TractorPoker* MakeCard(uint8_t card) const;
    // Removes every child, keeping the cards among them.
    void RemoveAll();
    uint32_t NextTag(uint8_t card) const;
    bool IsTrump(uint8_t card, int trump) const;
    float PanelWidth() const;
    float AnchorX() const;
    std::string Picture(const char* name) const;
    void MoveCard(int index, float x) const;

    const RowSettings* m_Settings;
    gx::ui::Layout* m_pPanel = nullptr;
    CardSpares* m_pSpares = nullptr;
    uint8_t m_cbCardCount = 0;
    float m_fTouchWidth = 0.f;
    uint8_t m_cbCardData[kMaxCards] = {};
    uint32_t m_dwTags[kMaxCards] = {};
    TractorPoker* m_pSprites[kMaxCards] = {};
};

} // namespace tractor
