#pragma once
// The tables of the first tractor group, REZAV (42), DORU (59), VADED (66) and RediZovu DodeDa (81): two
// decks, the client's play check limited to the lead's colour and count, and each game's own voices and
// balance pictures. REZAV and DORU (tens trump) exchange the bottom before the trump choice; VADED and
// RediZovu DodeDa (heart five) choose the trump first. Each game is a thin class over this one with its
// TableSettings and the rule panel of its friend rooms.
#include <cstdint>

#include "games/tractor/table/tractor_scene.h"

namespace tractor {

enum class FirstGroupGame : uint8_t { REZAV, DORU, VADED, RediZovuDodeDa };

class FirstGroupTableScene : public TractorTableScene {
public:
    FirstGroupTableScene(const TableSettings& settings, FirstGroupGame game)
        : TractorTableScene(settings), m_Game(game) {}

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

    FirstGroupGame m_Game;
};

} // namespace tractor
