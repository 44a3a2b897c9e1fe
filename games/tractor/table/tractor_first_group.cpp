/*
 * Picks the sound files for bids and plays, and the mark on the balance panel, by branching on the
 * game or on its FirstGroupBalance. A play enters at PlayOutCardEffect, which settles the special
 * cases first, takes value and suit from the first card, and hands singles and pairs to their own
 * methods; tractors and throws it voices itself. File names start from the speaker's voice folder
 * or from the common sound folder. The trump colour and the trick's first chair are read from the
 * scene, so both must be current before a play is voiced.
 */
#include "games/tractor/table/tractor_first_group.h"

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

namespace {

// Returns void like its callers, which is what lets them write "return Play(...)" to sound one
// file and leave at once.
void Play(const std::string& path) { Global().PlayGameSound(path.c_str()); }

// A uniformly drawn number from 0 to k.
int Random(int k) { return static_cast<int>(gx::lrand48() % (k + 1)); }

bool Between(int v, int low, int high) { return v >= low && v <= high; }

} // namespace

// The type depends on the trump colour, so the same cards can be classed differently once
// m_nPlusColor changes.
int FirstGroupTableScene::PlayCardType(const uint8_t* cards, uint8_t count) const {
    return rules::GetCardType(*m_Settings.rules, cards, count, m_nPlusColor);
}

// DORU voices each score up to 119 by its number, 0 included, and anything from 120 on with
// callscoreMe. The other games treat zero or less as a pass with its own voice, and swap the
// spoken number for callscoreMe in about one call of ten.
void FirstGroupTableScene::PlayCallScoreEffect(int score, bool male) {
    const std::string voice = VoiceFolder(male);
    if (m_Game == FirstGroupGame::DORU) {
        Play(voice + (score > 119 ? std::string("callscoreMe.mp3") : Format("callscore%d.mp3", score)));
        return;
    }
    if (score <= 0) {
        Play(voice + (m_Game == FirstGroupGame::REZAV ? Format("callscore0_%d.mp3", Random(1))
                                                      : std::string("callscore0.mp3")));
        return;
    }
    Play(voice + (gx::lrand48() % 10 == 9 ? std::string("callscoreMe.mp3") : Format("callscore%d.mp3", score)));
}

// The upper bound is the last file number, not the count: REZAV draws from outLarger0 to
// outLarger3, DORU from 0 to 2, the other two games from 0 to 1.
std::string FirstGroupTableScene::OutLarger(const std::string& voice) const {
    const int k = m_Game == FirstGroupGame::REZAV ? 3 : m_Game == FirstGroupGame::DORU ? 2 : 1;
    return voice + Format("outLarger%d.mp3", Random(k));
}

// Three stages, each ending the call: a lead names the card, a follower that beats the trick so
// far gets an OutLarger voice, and any other follower mostly gets the plain card sound with a
// spoken line now and then.
void FirstGroupTableScene::PlaySingleVoice(const std::string& voice, int v, int s, bool leader, bool larger) {
    const std::string outCard = Sound("Common/") + Format("outCard%d.mp3", Random(1));
    const std::string colour = voice + Format("single_color%d_%d.mp3", s, v);
    const bool trumpSuit = s == m_nPlusColor;
    if (leader) {
        switch (m_Game) {
        case FirstGroupGame::REZAV:
            // The trump suit is tested before value 14, so a 14 of the trump suit sounds as a
            // trump lead and firstOutMax is left to the side suits.
            if (trumpSuit || Between(v, 15, 16)) return Play(voice + "firstOutPlus.mp3");
            if (v == 14) return Play(voice + "firstOutMax.mp3");
            if (Between(v, 17, 18)) return Play(voice + Format("single%d_%d.mp3", v, Random(1)));
            return Play(colour);
        case FirstGroupGame::DORU:
            if (trumpSuit) return Play(voice + "firstOutPlus.mp3");
            if (v == 14) return Play(voice + "firstOutMax.mp3");
            if (Between(v, 15, 18)) return Play(voice + Format("single%d.mp3", v));
            // A coin toss between naming suit with value and naming the suit alone.
            return Play(Random(1) ? colour : voice + Format("single_color%d.mp3", s));
        case FirstGroupGame::VADED:
            return Play(trumpSuit || Between(v, 15, 21) ? voice + "firstOutPlus.mp3" : colour);
        case FirstGroupGame::RediZovuDodeDa:
            if (Between(v, 15, 21)) return Play(voice + Format("single%d.mp3", v));
            return Play(trumpSuit ? voice + "firstOutPlus.mp3" : colour);
        }
        return;
    }
    if (larger) return Play(OutLarger(voice));
    // One draw from 0 to 9 sets how often a follower speaks: "r <= 5" keeps six plays in ten to
    // the plain sound, DORU's "r <= 6" seven in ten. In REZAV a 13 with r = 7 goes on to one of
    // outScore10_0 to outScore10_2.
    const int r = Random(9);
    switch (m_Game) {
    case FirstGroupGame::REZAV:
        if (r <= 5) return Play(outCard);
        if (v == 5) return Play(voice + Format("outScore5_%d.mp3", Random(2)));
        if (v == 13 || v == 15) return Play(voice + Format("outScore10_%d.mp3", Random(2)));
        return Play(outCard);
    case FirstGroupGame::DORU: {
        if (r <= 6) return Play(outCard);
        // For scoring cards only, half of the spoken lines come from the outAddScore files and
        // half from the ones named after the points.
        const bool added = Random(1) != 0;
        if (v == 5)
            return Play(voice + (added ? Format("outAddScore_%d.mp3", Random(1))
                                       : Format("outScore5_%d.mp3", Random(2))));
        if (v == 13 || v == 15)
            return Play(voice + (added ? Format("outAddScore_%d.mp3", Random(1))
                                       : Format("outScore10_%d.mp3", Random(2))));
        return Play(outCard);
    }
    case FirstGroupGame::VADED:
    case FirstGroupGame::RediZovuDodeDa:
        if (r <= 5) return Play(outCard);
        if (Between(v, 15, 21)) return Play(voice + Format("single%d.mp3", v));
        // A low card of the trump suit stays with the plain sound even when the draw allowed a
        // voice; only side suits are named here.
        return Play(trumpSuit ? outCard : colour);
    }
}

// Unlike singles, pairs involve no draw on whether to speak: game, lead and larger settle the kind
// of sound, and chance only picks among numbered variants.
void FirstGroupTableScene::PlayPairVoice(const std::string& voice, int v, int s, bool leader, bool larger) {
    const std::string outCard = Sound("Common/") + Format("outCard%d.mp3", Random(1));
    const bool trumpSuit = s == m_nPlusColor;
    switch (m_Game) {
    case FirstGroupGame::REZAV:
    case FirstGroupGame::DORU:
        if (leader) {
            if (trumpSuit || Between(v, 15, 16)) return Play(voice + "doublePlus.mp3");
            if (Between(v, 17, 18)) return Play(voice + Format("double%d.mp3", v));
            return Play(voice + Format("double_color%d.mp3", s));
        }
        if (!larger) return Play(outCard);
        // Both games draw from four variants here, whereas OutLarger, used for singles, tractors
        // and throws, gives DORU three.
        return Play(Between(v, 15, 16) ? voice + "doublePlus.mp3"
                                       : voice + Format("outLarger%d.mp3", Random(3)));
    case FirstGroupGame::VADED:
        if (leader)
            return Play(trumpSuit || Between(v, 15, 21) ? voice + "firstOutPlus.mp3"
                                                        : voice + Format("double_color%d.mp3", s));
        if (larger) return Play(voice + Format("outLarger%d.mp3", Random(1)));
        return Play(Between(v, 15, 21) ? voice + Format("double%d.mp3", v) : outCard);
    case FirstGroupGame::RediZovuDodeDa:
        // A leading pair of high trumps outside the trump suit names its suit, as any side pair does.
        if (leader)
            return Play(trumpSuit ? voice + "firstOutPlus.mp3" : voice + Format("double_color%d.mp3", s));
        return Play(larger ? voice + Format("outLarger%d.mp3", Random(1)) : outCard);
    }
}

void FirstGroupTableScene::PlayOutCardEffect(int chair, int type, const uint8_t* cards, uint8_t count,
                                             bool larger, bool plusKill, bool heartFive) {
    // Without a user there is no gender to choose a voice folder by, and with no cards cards[0]
    // below could not be read, so both cases stay silent.
    const tagUserInfo* user = TableUser(chair);
    if (!user || count == 0) return;
    const std::string voice = VoiceFolder(user->cbGender != 0);
    const std::string common = Sound("Common/");
    // A trump kill outranks everything after it, including the heart five and the type of the
    // play.
    if (plusKill)
        return Play(voice + (m_Game == FirstGroupGame::REZAV ? Format("pluskill%d.mp3", Random(2))
                                                             : std::string("pluskill.mp3")));
    if (heartFive && m_Game == FirstGroupGame::RediZovuDodeDa) return Play(voice + "breakHeart5.mp3");
    // The tens-trump games voice a play by its value without the trump colour, so the trump suit's ten
    // counts as any ten.
    const bool tens = m_Game == FirstGroupGame::REZAV || m_Game == FirstGroupGame::DORU;
    const int v = rules::GetCardLogicValue(*m_Settings.rules, cards[0], tens ? kNoTrumpColor : m_nPlusColor);
    // The suit is the high half of the card byte: 0x25 gives 2. It is compared with m_nPlusColor
    // and also numbers the colour files.
    const int s = cards[0] >> 4;
    const bool leader = chair == m_wFirstOutChair;
    switch (type) {
    case TRACTOR_TYPE_SINGLE:
        return PlaySingleVoice(voice, v, s, leader, larger);
    case TRACTOR_TYPE_DOUBLE:
        return PlayPairVoice(voice, v, s, leader, larger);
    case TRACTOR_TYPE_TRACTOR:
    case TRACTOR_TYPE_THROW: {
        const bool tractor = type == TRACTOR_TYPE_TRACTOR;
        // Followers get no tractor or throw sound of their own; those are kept for the seat that
        // leads the trick.
        if (!leader)
            return Play(larger ? OutLarger(voice) : common + Format("outCard%d.mp3", Random(1)));
        // A leading tractor or throw starts two sounds, the common effect and then the spoken
        // line.
        Play(common + (tractor ? "tractor_effect.mp3" : "throw_effect.mp3"));
        if (m_Game == FirstGroupGame::REZAV)
            return Play(voice + (tractor ? Format("tractor%d.mp3", Random(3)) : Format("throwCards%d.mp3", Random(1))));
        return Play(voice + (tractor ? "tractor.mp3" : "throwCards.mp3"));
    }
    default:
        return Play(common + Format("outCard%d.mp3", Random(1)));
    }
}

// A surrender, where the game marks it, settles the panel without looking at the result code.
// Otherwise the first entry of the marks that fits code and side decides, and otherCodes stands in
// when none does.
void FirstGroupTableScene::ShowBalanceResult(const msg::Balance& balance, gx::Node* panel) {
    gx::Node* mark = Seek(panel, "hint_guang");
    auto showMark = [&](const char* picture) {
        if (auto* image = dynamic_cast<gx::ui::ImageView*>(mark)) image->loadTexture(Picture(picture));
        Show(mark, true);
    };
    if (m_Balance.capitulationMark && balance.capitulation) {
        showMark("icon_capitulation.png");
        // The picture is already up at this point; a banker who is no longer seated only costs the
        // voice.
        if (const tagUserInfo* banker = TableUser(m_wBankerChair))
            Play(VoiceFolder(banker->cbGender != 0) + (m_Balance.numberedCapitulationVoice
                                                           ? Format("bankerCapitulate%d.mp3", Random(1))
                                                           : std::string("bankerCapitulate.mp3")));
    } else {
        const uint32_t code = balance.result;
        // Outcomes fold into two sides: 0 stays 0, every other value becomes 1. A mark with side 1
        // therefore also fits outcome 2, and one with side -1 fits them all.
        const int side = balance.outcome == 0 ? 0 : 1;
        BalanceMark::Show show = m_Balance.otherCodes;
        // Stays null unless a mark matches, so a Picture entry has to bring its own file name.
        const char* picture = nullptr;
        for (const BalanceMark& m : m_Balance.marks) {
            if (m.code != code || (m.side >= 0 && m.side != side)) continue;
            show = m.show;
            picture = m.picture;
            break;
        }
        switch (show) {
        case BalanceMark::Picture:
            showMark(picture);
            break;
        case BalanceMark::Number: {
            gx::Node* number = Seek(panel, "num_winlose");
            if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(number))
                atlas->setProperty(std::to_string(balance.result), Picture("num_winlose.png"), 44, 55, "0");
            Show(number, true);
            Show(Seek(panel, "unit_winlose"), true);
            break;
        }
        case BalanceMark::Hide:
            Show(mark, false);
            break;
        case BalanceMark::Leave:
            break;
        }
    }
    // Only the label moves on: after 3 played rounds it reads 4, while m_nPlayedRounds itself is
    // left alone. The sum is made in 64 bits.
    if (m_Balance.countsNextRound && IsFriendRoom()) {
        gx::Node* info = Seek(m_pPlayers, "board_privateinfo");
        for (const char* name : {"numRoundCur", "numRoundCur2"})
            SetText(Seek(info, name), std::to_string(int64_t{m_nPlayedRounds} + 1));
    }
}

const char* FirstGroupTableScene::EvenTitle() const { return m_Balance.evenTitle; }

} // namespace tractor
