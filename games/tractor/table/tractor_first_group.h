#pragma once
// The tables of the first tractor group, REZAV (42), DORU (59), VADED (66) and RediZovu DodeDa (81): two
// decks, the client's play check limited to the lead's colour and count, and each game's own voices and
// balance pictures. REZAV and DORU (tens trump) exchange the bottom before the trump choice; VADED and
// RediZovu DodeDa (heart five) choose the trump first. Each game is a thin class over this one with its
// TableSettings, its FirstGroupBalance and the rule panel of its friend rooms.
#include <cstdint>
#include <span>

#include "games/tractor/table/tractor_scene.h"

namespace tractor {

enum class FirstGroupGame : uint8_t { REZAV, DORU, VADED, RediZovuDodeDa };

// What the balance panel's mark ("hint_guang") shows for one result code.
struct BalanceMark {
    enum Show : uint8_t {
        Picture, // the mark with `picture`
        Number,  // no mark: the code itself in "num_winlose" with its unit
        Hide,    // the mark hidden
        Leave,   // the mark as the panel's reset left it
    };
    uint32_t code;
    int8_t side; // -1: either outcome; 0 or 1: only that outcome
    Show show;
    const char* picture = nullptr;
};

// How a game of the group shows its balance results.
struct FirstGroupBalance {
    std::span<const BalanceMark> marks; // the first that names the code and outcome counts
    BalanceMark::Show otherCodes;       // a code no mark names
    // A surrender shows "icon_capitulation.png" whatever the code, with the banker's voice
    // "bankerCapitulate.mp3", or "bankerCapitulate0.mp3"/"bankerCapitulate1.mp3" at random.
    bool capitulationMark;
    bool numberedCapitulationVoice;
    // A friend room's board counts on to the next hand when the balance shows.
    bool countsNextRound;
    // The title of a balance that neither wins nor loses; null: none.
    const char* evenTitle;
};

class FirstGroupTableScene : public TractorTableScene {
public:
    FirstGroupTableScene(const TableSettings& settings, const FirstGroupBalance& balance, FirstGroupGame game)
        : TractorTableScene(settings), m_Balance(balance), m_Game(game) {}

    FirstGroupGame Game() const { return m_Game; }

protected:
    int PlayCardType(const uint8_t* cards, uint8_t count) const override;
    void PlayCallScoreEffect(int score, bool male) override;
    void PlayOutCardEffect(int chair, int type, const uint8_t* cards, uint8_t count, bool larger,
                           bool plusKill, bool heartFive) override;
    void ShowBalanceResult(const msg::Balance& balance, gx::Node* panel) override;
    const char* EvenTitle() const override;

private:
    void PlaySingleVoice(const std::string& voice, int value, int suit, bool leader, bool larger);
    void PlayPairVoice(const std::string& voice, int value, int suit, bool leader, bool larger);
    std::string OutLarger(const std::string& voice) const;

    const FirstGroupBalance& m_Balance;
    FirstGroupGame m_Game;
};

} // namespace tractor
