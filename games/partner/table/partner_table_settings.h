#pragma once
// What one partner table differs in from another: seats, hand and bottom sizes, resource files (RerUdo
// Vivuz has a second set for region 7), the record shapes and the few behaviours the games do their own
// way. Each game gives one constant TableSettings to the shared table (partner_scene.h).
#include <cstdint>

#include "games/partner/table/partner_card_contrl.h"

namespace partner {

enum class Game : uint8_t { RereZaDodeDa, RirOdazDuZar, RiviViroVOV, RerUdoForty };

struct ResourceSet {
    const char* folder;   // "Game/X"
    const char* layout;   // full layout name
    const char* firstKey; // settings key of the first-game flag
};

struct TableSettings {
    Game game;
    uint16_t kind;
    uint8_t seats;
    uint8_t handCount;
    uint8_t bottomCount;
    uint8_t scoreSlots;
    ResourceSet resources;
    ResourceSet region7; // folder null: the region does not matter
    const char* plist;   // below the folder, null for none
    uint8_t plistTexts;  // keys 0 .. plistTexts-1
    RowSettings row;
    bool wideTrusteeFlag;    // the trustee record carries a 32-bit flag
    uint16_t endClockKind;   // the result count-down clock
    bool readyNeedsTenCells; // Ready with less than ten cell scores leaves instead
    bool readyKeepsEndPanel; // an own ready hides the result panel only for a look-on user
    bool randomVoices;       // two recordings per voice, "man0"/"man1"
    bool hasSideDigits;      // the three-digit side scores
    bool hasDrawRows;        // one card per seat drawn at game begin
    bool inlineCommands;     // every command plays the button effect first
    // A woman's throw voice is one of two numbered recordings, "shuaipai0" or "shuaipai1".
    bool womanThrowVoiceNumbered = false;
    // Three decks: following a pair or three of a kind, the hand's only fitting copies rise when the lead
    // comes, and a touch on one copy takes as many copies as the lead holds.
    bool followTakesCopies = false;
};

} // namespace partner
