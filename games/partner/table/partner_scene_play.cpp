// Trick play: the plays of the seats, the winner mark, voices and effects, the end of a trick, the own
// play and its check, the follow pre-selection, and the bottom and previous-trick viewers.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/game_log.h"
#include "core/util/node_search.h"
#include "core/util/node_steps.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "games/partner/table/partner_messages.h"
#include "games/partner/table/partner_scene.h"

namespace partner {

namespace {

using node_steps::Format;

// The pending table clear runs under this fixed name, apart from delayed plays, which get a
// numbered name each.
constexpr const char* kClearTableKey = "partner_clear_table";
constexpr const char* kFailHideKey = "partner_fail_hide";
// A card byte holds the colour in its high nibble and the value in its low nibble, so 0x25 is
// colour 2, value 5. Both jokers have colour 4, one past the four entries of kColourWords.
constexpr uint8_t kSmallJokerByte = 0x41;
constexpr uint8_t kBigJokerByte = 0x42;
// The engine grey that a card refuses selection by (the sprite and the touches test for it).
constexpr uint8_t kGreyTint = PartnerPoker::kGrey;

// Yields 0 to 99, so a test such as Chance() >= 50 is true for half of the outcomes.
int Chance() { return static_cast<int>(gx::lrand48() % 100); }
// Yields 0 to n - 1. n must not be 0, because it is the divisor.
int Pick(int n) { return static_cast<int>(gx::lrand48() % n); }

// Log text only: the bytes 0x05 and 0x2d give "05,2d,", with the comma kept after the last card.
std::string Hex(const uint8_t* cards, int count) {
    std::string out;
    char b[8];
    for (int i = 0; i < count; ++i) {
        std::snprintf(b, sizeof b, "%02x,", cards[i]);
        out += b;
    }
    return out;
}

// Indexed by the colour nibble. The voice code tests for colours of 4 and above before it reads
// this table, since a joker would index past the end.
const char* const kColourWords[] = {"fangkuai", "caohua", "hongtao", "heitao"};

} // namespace

// ---------------------------------------------------------------------------------------------------
// A play of a seat

bool PartnerTableScene::OnSubOutCard(const void* data, uint16_t size) {
    // An unreadable message returns false before anything on the table changes. A normal play goes
    // to OnOutCard at once, a failed throw only after its refused cards have been shown for a
    // second.
    const auto play = msg::ReadOutCard(m_Settings, data, size);
    if (!play) return false;
    if (m_Settings.playClosesCalling) {
        for (const char* name : {"Ready_button", "SelectBanker", "Panel_Choose", "Panel_ChooseColor",
                                 "Panel_KouDiCard", "FirstUserText", "Panel_FindUser"})
            Show(Seek(name), false);
        m_bGameStatus = m_Settings.playStatus;
        // VerdictOutCard compares this index with LastPlayIndex() to tell whether a new trick is
        // about to be led.
        m_bLastPlayIndex = play->index;
        OnPlayTaken(*play);
    }
    // The button goes away here and not only in OnOutCard, because a failed throw reaches
    // OnOutCard a second later and the button would stay usable meanwhile.
    if (play->seat == MyChair()) Show(Seek("OutCard_button"), false);
    float delay = 0.f;
    // Flag 1 brings the effects every time. Flag 2, the failed throw, brings them too, unless the
    // settings ask for a single card and the play that stands has more than one.
    const bool throwEffects =
        play->throwFlag == 1 ||
        (play->throwFlag == 2 && (!m_Settings.failedThrowFlashNeedsOneCard || play->cards.size() == 1));
    if (throwEffects) {
        const uint16_t view = ViewOf(play->seat);
        if (view == kNoChair) return true;
        PlayEffectAt(view, "/animations/206", 1.0f, gx::Vec2(0, -20));
        Global().PlayGameSound(Path("/sound/shuaipai.mp3").c_str());
        if (const tagUserInfo* user = Global().GetTableUser(play->seat)) {
            const bool male = user->cbGender != 0;
            // With numbered voices a woman says shuaipai0 or shuaipai1; otherwise both genders use
            // the plain name.
            GamePlaySound(male, !male && m_Settings.womanThrowVoiceNumbered ? Format("shuaipai%d", Pick(2))
                                                                            : std::string("shuaipai"));
        }
    }
    // A failed throw first lays the refused failCards on the row. OnOutCard later replaces them
    // with play->cards, the cards that really count.
    if (play->throwFlag == 2) {
        const uint16_t view = ViewOf(play->seat);
        if (view == kNoChair) return true;
        Show(Seek("Image_ShiBai"), true);
        scheduleOnce([this](float) { Show(Seek("Image_ShiBai"), false); }, 3.0f, kFailHideKey);
        m_PlayedCardContrl[view].SetCardDate(play->failCards.data(),
                                             static_cast<uint8_t>(play->failCards.size()));
        Show(m_PlayedCardContrl[view].GetPanel(), true);
        // Only failures at view 0 are counted, and the count stops at the limit, where
        // VerdictOutCard begins to refuse further throws.
        if (m_Settings.throwFailsLimited && view == 0 && m_bThrowFailCount < m_bThrowFailLimit)
            ++m_bThrowFailCount;
        if (m_Settings.throwFailsLimited) RefreshThrowFailText();
        // A delay above zero is what sends the play through the scheduler below instead of
        // straight to OnOutCard.
        delay = 1.0f;
    }
    if (delay <= 0.f) {
        OnOutCard(*play);
        return true;
    }
    // Each delayed play keeps its own key, so a second refused throw within the delay loses nothing.
    static unsigned s_nDelayed = 0;
    // The callback runs after this method has returned and play is gone, so it must capture its
    // own copy of the message.
    const msg::OutCard copy = *play;
    scheduleOnce([this, copy](float) { OnOutCard(copy); }, delay,
                 "partner_out_card_" + std::to_string(++s_nDelayed));
    return true;
}

// Places the effect relative to the played row of the view and borrows the row's anchor point, so
// it follows the table layout. A view outside the rows, or one without a panel, gets no effect.
void PartnerTableScene::PlayEffectAt(uint16_t view, const char* animation, float scale, gx::Vec2 offset) {
    gx::Node* panel = view < m_PlayedCardContrl.size() ? m_PlayedCardContrl[view].GetPanel() : nullptr;
    if (!panel) return;
    const gx::Vec2 at = panel->getPosition() + offset;
    RunAtionIn(m_pRoot, Path(animation).c_str(), at, scale, 0.f, 0.1f, false, panel->getAnchorPoint());
}

// Applies one play in a fixed order: trick record, row, winner, own hand, next seat, clock, voice,
// lead record, and last the end of the trick or the own turn. Later steps read what earlier ones
// stored. The seat must index the trick arrays and the cards must fit in kMaxCards.
void PartnerTableScene::OnOutCard(const msg::OutCard& play) {
    const uint8_t count = static_cast<uint8_t>(play.cards.size());
    const uint16_t seat = play.seat;
    if (m_Settings.playHidesRankDraw) Show(Seek("Panel_Choose"), false);
    std::copy(play.cards.begin(), play.cards.end(), m_bTrickCards[seat].begin());
    m_bTrickCount[seat] = count;
    const uint16_t view = ViewOf(seat);
    if (view == kNoChair) return;
    PartnerCardContrl& row = m_PlayedCardContrl[view];
    row.SetZhuCard(RowZhuCard());
    row.SetCardDate(play.cards.data(), count, false, m_Settings.playedRowSpacing);
    Show(row.GetPanel(), true);
    // Marks the row as part of the running trick. If a new lead arrives while the clear of the
    // previous trick is still waiting, ClearTableCard skips this row and the fresh cards stay.
    m_bTrickShown[view] = false;

    const bool lead = play.index == 1;
    // Stays at kNoChairByte for a lead, or when the leader is not a valid seat; PlayOutVoice then
    // finds no winning follow.
    uint8_t winner = kNoChairByte;
    const uint8_t leader = TrickLeader(play, lead);
    if (play.index >= 2 && leader < m_Settings.seats) {
        // The trick is passed as one flat block in which each seat takes kMaxCards bytes; a seat
        // that has not played yet has count 0.
        winner = m_GameLogic.GetWinner(&m_bTrickCards[0][0], kMaxCards, m_bTrickCount.data(), leader);
        const uint16_t winnerView = ViewOf(winner);
        // The winner can change with each follow, so every row played so far is drawn again and
        // its mark set or removed.
        for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
            if (m_bTrickCount[chair] == 0) continue;
            const uint16_t v = ViewOf(chair);
            if (v == kNoChair) continue;
            // Sorts a copy, so m_bTrickCards keeps the order in which the cards were played for
            // the previous-trick viewer.
            std::array<uint8_t, kMaxCards> sorted = m_bTrickCards[chair];
            m_GameLogic.SortCard(sorted.data(), m_bTrickCount[chair]);
            m_PlayedCardContrl[v].SetZhuCard(RowZhuCard());
            m_PlayedCardContrl[v].SetCardDate(sorted.data(), m_bTrickCount[chair], false,
                                              m_Settings.playedRowSpacing);
            m_PlayedCardContrl[v].SetMaxFlag(v == winnerView);
        }
    }
    if (seat == MyChair()) {
        // The own hand shrinks here, when the play is applied, and not when the button sends it.
        // RemoveCard needs the old count, so the count is lowered afterwards.
        m_GameLogic.RemoveCard(play.cards.data(), count, m_bHandCards.data(), m_bHandCount);
        // The counts are unsigned bytes: 5 played from 3 held would wrap to 254, so such a case
        // ends at 0 instead.
        m_bHandCount = count <= m_bHandCount ? static_cast<uint8_t>(m_bHandCount - count) : 0;
        m_GameLogic.SortCard(m_bHandCards.data(), m_bHandCount);
        ShowOwnHand(m_bHandCards.data(), m_bHandCount);
        Show(Seek("OutCard_button"), false);
    }
    // A next seat outside the table is stored as kNoChairByte, so it can't be mistaken for the own
    // turn.
    m_bCurrentChair = play.next < m_Settings.seats ? static_cast<uint8_t>(play.next) : kNoChairByte;
    // Another seat's lead decides what may follow, so cards the player had raised beforehand are
    // lowered and the fitting ones are offered.
    if (lead && seat != MyChair()) {
        m_HandCardContrl.UnShotAllCard();
        m_HandCardContrl.UnSelecteAllCard();
        SelectOutCard(play.cards.data(), count);
    }
    if (m_Settings.lookerSeesPlayClock || !IsPangGuan()) {
        // Clocks are closed only when the turn moves to another seat; if the same seat is next
        // again, its clock is simply set anew.
        if (m_wClockChair != play.next) CloseAllClock();
        SetGameClock(play.next, m_Settings.playClockKind, play.seconds);
    }
    // Must run after the winner is known and before the end of the trick sets m_bLeadCount to 0,
    // because a winning trump on a plain lead is recognised from both.
    PlayOutVoice(seat, play.cards.data(), count, lead, winner);
    // Plays with another throw flag got their sound in OnSubOutCard, so only ordinary plays make
    // one here.
    if (play.throwFlag == 0) {
        const uint8_t type = m_GameLogic.GetType(play.cards.data(), count);
        const Voices& voices = m_Settings.voices;
        if (lead && type == voices.throwType && voices.twoDecks) {
            if (const tagUserInfo* u = Global().GetTableUser(seat))
                GamePlaySound(u->cbGender != 0, "shuaipai");
        } else if (lead && type == voices.throwType) {
            Global().PlayGameSound(Path("/sound/shuaipai.mp3").c_str());
        } else {
            Global().PlayGameSound(Path("/sound/outcard.mp3").c_str());
        }
    }
    // The lead is kept for the whole trick: VerdictOutCard checks follows against it, and
    // PlayOutVoice asks whether it was trump.
    if (lead) {
        m_bLeadCount = count;
        std::copy(play.cards.begin(), play.cards.end(), m_bLeadCards.begin());
        // A lead of five or more cards gets a banner with the count, as the cards are hard to
        // count at a glance. It is a child of the row's panel and is drawn above the cards.
        if (count > 4) {
            gx::Sprite* banner = new gx::Sprite();
            banner->init();
            banner->setTexture(Path("/res/500.png"));
            banner->autorelease();
            banner->setAnchorPoint(gx::Vec2(0.5f, 0.f));
            banner->setPosition(250.f, 0.f);
            std::string text = GetPlistText("OutCardNum", m_strResFolder + "/plist/config.plist");
            // The text from the plist holds the letter n as the place for the number.
            strRepll(text, "n", count);
            auto* label = gx::ui::Text::create(text, "fonts/ui.ttf", 60);
            label->setAnchorPoint(gx::Vec2(0.5f, 0.f));
            label->setPosition(gx::Vec2(225.f, 5.f));
            banner->addChild(label);
            if (row.GetPanel()) row.GetPanel()->addChild(banner, 100);
        }
    }
    // The last play of a trick marks all rows as finished, so the clear 1.5 seconds later empties
    // those that no new play has taken over.
    if (play.index == LastPlayIndex()) {
        std::fill(m_bTrickShown.begin(), m_bTrickShown.end(), true);
        // A lead count of 0 tells VerdictOutCard that the next own play opens a trick and has
        // nothing to follow.
        m_bLeadCount = 0;
        scheduleOnce([this](float) { ClearTableCard(); }, 1.5f, kClearTableKey);
        SetAllCardStatus();
        if (!IsPangGuan() || m_Settings.lookerSeesLastTrick) Show(Seek("Button_LastCard"), true);
        // With trickWinnerIsNext the seat named to play next is taken as the winner; otherwise the
        // result of GetWinner is used.
        const uint16_t winnerView = m_Settings.trickWinnerIsNext ? ViewOf(play.next) : ViewOf(winner);
        if (winnerView == kNoChair) return;
        m_wLastWinnerView = winnerView;
        // The finished trick is saved for the viewer before the arrays are emptied. Emptying
        // matters because a leftover count would make GetWinner weigh old cards in the next trick.
        m_bLastTrickCards = m_bTrickCards;
        m_bLastTrickCount = m_bTrickCount;
        m_bTrickCards = {};
        m_bTrickCount = {};
        // Returns without offering the play button, even if the own seat leads next;
        // ClearTableCard does that once the table is empty.
        return;
    }
    if (play.next == MyChair() && !IsPangGuan()) {
        if (m_Settings.logTag) CCLogEx("%s OnOutCard()", m_Settings.logTag);
        gx::Node* out = Seek("OutCard_button");
        Show(out, true);
        // SelectOutCard may already have raised a complete follow, so the button starts enabled or
        // disabled by a real check of the raised cards.
        if (auto* w = dynamic_cast<gx::ui::Widget*>(out)) w->setEnabled(VerdictOutCard());
    }
}

// The leader is taken from the message as it stands; the second argument has no influence here.
uint8_t PartnerTableScene::TrickLeader(const msg::OutCard& play, bool) { return play.leader; }

// Picks the spoken line for a play. Tests run from special to general and the first match ends the
// method, so their order decides what is heard. The colour, value and trump tests look at the
// first card alone. An empty seat or an empty play stays silent.
void PartnerTableScene::PlayOutVoice(uint16_t seat, const uint8_t* cards, uint8_t count, bool lead,
                                     uint8_t winner) {
    const tagUserInfo* user = Global().GetTableUser(seat);
    if (!user || count == 0) return;
    const bool male = user->cbGender != 0;
    const Voices& voices = m_Settings.voices;
    const bool twoDecks = voices.twoDecks;
    const uint8_t type = m_GameLogic.GetType(cards, count);
    const uint8_t first = cards[0];
    const bool trump = m_GameLogic.IsMaster(first);
    const uint8_t value = first & 0x0F;
    const uint8_t colour = first >> 4;
    auto say = [&](const std::string& name) { GamePlaySound(male, name); };
    auto tractor = [&] {
        if (voices.numberedTractors) {
            // More than four cards choose between two lines at even odds. A shorter one draws 0 to
            // 2 if the own seat is the banker, otherwise 0 or 1.
            if (count > 4)
                say(Chance() >= 50 ? "tuolaji_3" : "tuolaji_0");
            else
                say(Format("tuolaji_%d", Pick(m_bBankerChair == MyChair() ? 3 : 2)));
        } else {
            say("tuolaji");
        }
        // The sound and the animation in the middle of the table accompany the voice whichever
        // name was chosen.
        Global().PlayGameSound(Path("/sound/tuolaji.mp3").c_str());
        RunAtionIn(m_pRoot, Path("/animations/202").c_str(), gx::Vec2(667, 480), 1.0f, 0.f, 0.1f, false,
                   gx::Vec2(0.5f, 0.5f));
    };
    // Jokers are tested first, then the rank trumps from GetMaster: index 0 has its own line and
    // indexes 1 to 3 share one. Any other trump pair gets the general line, as do rank trumps when
    // the settings don't name them.
    auto trumpPair = [&] {
        if (first == kBigJokerByte) return say("wangDouble");
        if (first == kSmallJokerByte) return say("xiaoWangDouble");
        if (voices.namesRankTrumps && first == m_GameLogic.GetMaster(0)) return say("zhuDouble2");
        if (voices.namesRankTrumps &&
            (first == m_GameLogic.GetMaster(1) || first == m_GameLogic.GetMaster(2) ||
             first == m_GameLogic.GetMaster(3)))
            return say("fuDouble2");
        say("zhuDui");
    };
    // With two decks a type 4 play is announced for leads and follows alike; otherwise only for a
    // lead, and a follow goes on to the tests further down.
    if (type == 4 && (lead || twoDecks)) return tractor();
    if (lead) {
        if (type == 1 && trump) {
            if (twoDecks) {
                if (first == kBigJokerByte) return say("wangSingle");
                if (first == kSmallJokerByte) return say("xiaoWangSingle");
                if (voices.namesRankTrumps && first == m_GameLogic.GetMaster(0)) return say("zhu2");
                if (voices.namesRankTrumps &&
                    (first == m_GameLogic.GetMaster(1) || first == m_GameLogic.GetMaster(2) ||
                     first == m_GameLogic.GetMaster(3)))
                    return say("fu2");
                return say("diaozhu");
            }
            // This card is tested ahead of the jokers and GetStaff cards, so it keeps its own line
            // whenever it is led as a trump.
            if (first == 0x25) return say(voices.redFiveLead);
            if (first == kBigJokerByte) return say("qiangbi_1");
            if (first == kSmallJokerByte) return say("fuqiangbi_1");
            if (first == m_GameLogic.GetStaff(true)) return say("qiangbi_0");
            if (first == m_GameLogic.GetStaff(false)) return say("fuqiangbi_0");
            return say("diaozhu");
        }
        if (type == 1) {
            // Trumps have returned by now, so this is a plain card. Value 14 has its own line; any
            // other names a file in its colour's folder, so 0x17 gives "caohua/caohua7".
            if (twoDecks) {
                if (value == 14) return say("zuidaA");
                if (colour < 4)
                    return say(std::string(kColourWords[colour]) + "/" + kColourWords[colour] +
                               std::to_string(value));
                return;
            }
            if (voices.cardNamedSingles) {
                // The sound is named after the card byte, so 0x1D gives "1D". The draw uses it in
                // 69 of 100 outcomes and "allcard" in the other 31.
                char name[8];
                std::snprintf(name, sizeof name, "%02X", first);
                return say(Chance() >= 31 ? name : "allcard");
            }
            if (colour >= 4) return;
            // Only 5, 10 and 13 have endings of their own, and the 5 of colour 2 is excepted. So
            // 0x3D gives "heitaok" and 0x17 gives "caohua1".
            const char* tail = value == 5 && colour != 2 ? "5" : value == 10 ? "10" : value == 13 ? "k" : "1";
            return say(std::string(kColourWords[colour]) + tail);
        }
        if (type == 2) {
            if (twoDecks) {
                if (trump) return trumpPair();
                if (colour < 4)
                    return say(std::string(kColourWords[colour]) + "/" + kColourWords[colour] + "Double");
                return;
            }
            if (trump)
                return say(first == kBigJokerByte || first == kSmallJokerByte ? "two_wangdui" : "diaozhu");
            if (value == 5) return say("twofive");
            if (value == 10) return say("twoten");
            if (value == 13) return say("twoking");
            // Half of the draws name the colour by number, two0 to two3, and the rest use the
            // common line.
            return say(Chance() >= 50 ? Format("two%d", colour) : std::string("two_jiaotache"));
        }
        if (type == 3 && !twoDecks) {
            if (trump) return say("diaozhu");
            return say(voices.numberedThrees ? Format("three_%d", Pick(2)) : std::string("three"));
        }
        // A lead that matched nothing above stays silent here and must not reach the follow rules
        // below.
        return;
    }
    // A follow.
    const bool byWinner = winner == seat;
    if (!twoDecks && type == 1 && first == 0x25) return say("redfive");
    const bool leadTrump = m_bLeadCount > 0 && m_GameLogic.IsMaster(m_bLeadCards[0]);
    // A trump that takes the lead from a plain-suit lead gets its own voice, sound and effect. It
    // comes before the point cards, so a trump ten that wins this way is not announced as points.
    if (byWinner && trump && !leadTrump && m_bLeadCount > 0) {
        say("sha");
        Global().PlayGameSound(Path("/sound/sha.mp3").c_str());
        const uint16_t view = ViewOf(seat);
        const float dx = twoDecks && view == 3 ? 15.f : 0.f;
        if (view != kNoChair) PlayEffectAt(view, "/animations/205", 0.7f, gx::Vec2(dx, -50));
        return;
    }
    // A point card names its points even if it is winning. In the first two modes only 5 and 10
    // return; another score card leaves the switch and can still get the winning line.
    if (type == 1 && m_GameLogic.IsScoreCard(first)) {
        switch (voices.points) {
        case Voices::Points::kOrPoints:
            if (value == 5) return say(Pick(2) ? "score5" : "defen");
            if (value == 10) return say(Pick(2) ? "score10" : "defen");
            break;
        case Voices::Points::kWomanNumbered:
            if (value == 5) return say(male ? std::string("score5") : Format("score5_%d", Pick(2)));
            if (value == 10) return say(male ? std::string("score10") : Format("score10_%d", Pick(2)));
            break;
        case Voices::Points::kNumbered:
            // This mode returns for every score card: value 5 uses the first name, any other value
            // the second.
            return say(Format(value == 5 ? "Score5_%d" : "Score10_%d", Pick(2)));
        }
    }
    if (twoDecks && type == 2 && trump) return trumpPair();
    if (!byWinner) return;
    // With this setting each winning follow speaks, and both genders draw from winsMale. Without
    // it only singles and pairs do, with a separate number of lines for women.
    if (voices.winsOnAnyPlay) return say(Format("da_%d", Pick(voices.winsMale)));
    if (type == 1 || type == 2) return say(Format("da_%d", Pick(male ? voices.winsMale : voices.winsFemale)));
}

// ---------------------------------------------------------------------------------------------------
// The own play

bool PartnerTableScene::VerdictOutCard() {
    // Decides whether the cards now raised may be played; the result sets the enabled state of the
    // play button. No raised card, or no own user record, counts as not playable.
    std::array<uint8_t, kMaxCards> raised{};
    const uint8_t count = m_HandCardContrl.GetShotCard(raised.data());
    const char* tag = m_Settings.verdictLogTag;
    const bool logs = tag != nullptr;
    if (count == 0) {
        if (logs) CCLogEx("%s VerdictOutCard count ==0", tag);
        return false;
    }
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me) return false;
    // When the failed throws have used up the limit, a type 5 selection is refused at the start of
    // a trick, which shows in the last play index being the one that ends a trick. A limit of 0
    // switches this off.
    if (m_Settings.throwFailsLimited && m_bThrowFailLimit != 0 && m_bThrowFailCount >= m_bThrowFailLimit &&
        m_bLastPlayIndex == LastPlayIndex() && m_GameLogic.GetType(raised.data(), count) == 5)
        return false;
    // CanOut also gets the whole hand, since what may follow depends on the cards still held, and
    // a lead count of 0 when the own seat opens the trick.
    const bool ok = m_GameLogic.CanOut(m_bLeadCards.data(), m_bLeadCount, raised.data(), count,
                                       m_bHandCards.data(), m_bHandCount, me->wChairID == m_bBankerChair);
    // Only a refusal is logged, with the lead, the raised cards and the hand, which are the card
    // inputs of the check.
    if (!ok && logs) {
        CCLogEx("%s currentUser:%d,me:%d==\n", tag, m_bCurrentChair, me->wChairID);
        CCLogEx("%s fristOutData==%s==\n", tag, Hex(m_bLeadCards.data(), m_bLeadCount).c_str());
        CCLogEx("%s shotCard==%s==\n", tag, Hex(raised.data(), count).c_str());
        CCLogEx("%s HandCard==%s==\n", tag, Hex(m_bHandCards.data(), m_bHandCount).c_str());
    }
    return ok;
}

// Only sends the raised cards. The hand and the table stay as they are until the play arrives
// through OnSubOutCard; the clock and the grey tint are cleared right away.
void PartnerTableScene::OnBtnCmdMeOutCard() {
    if (IsPangGuan() || !m_pGameFrameUI) return;
    std::array<uint8_t, kMaxCards> raised{};
    const uint8_t count = m_HandCardContrl.GetShotCard(raised.data());
    if (count == 0) return;
    auto record = msg::WriteOutCard(m_Settings, raised.data(), count);
    m_pGameFrameUI->SendData(msg::kMainGame, 201, record.data(), static_cast<uint16_t>(record.size()));
    CloseAllClock();
    SetAllCardStatus();
}

// ---------------------------------------------------------------------------------------------------
// Follow pre-selection

uint8_t PartnerTableScene::HandFindCardColor(uint8_t colour, uint8_t* out) const {
    // Copies the hand cards of one group to out and returns how many there are. The caller must
    // provide room for the whole hand, as nothing limits the copying.
    uint8_t n = 0;
    for (int i = 0; i < m_HandCardContrl.GetCardCount(); ++i) {
        const PartnerPoker* card = m_HandCardContrl.GetCard(i);
        if (card->m_bLogicColor == colour) out[n++] = card->GetCardData();
    }
    return n;
}

// Compares the n hand cards of the led group with the lead. For a lead of two: holding five greys
// the other groups and leaves the choice open; holding two raises both and greys the rest; holding
// one raises it and leaves the others free to fill up.
void PartnerTableScene::SerCardColor(uint8_t colour, uint8_t leadCount) {
    int n = 0;
    for (int i = 0; i < m_HandCardContrl.GetCardCount(); ++i)
        n += m_HandCardContrl.GetCard(i)->m_bLogicColor == colour;
    for (int i = 0; i < m_HandCardContrl.GetCardCount(); ++i) {
        PartnerPoker* card = m_HandCardContrl.GetCard(i);
        const bool mine = card->m_bLogicColor == colour;
        if (n > leadCount) {
            if (!mine) card->setColor(gx::Color3B(kGreyTint, kGreyTint, kGreyTint));
        } else {
            if (mine) card->shot(true);
            if (!mine && n == leadCount) card->setColor(gx::Color3B(kGreyTint, kGreyTint, kGreyTint));
        }
    }
}

// Trumps form one group whatever their colour nibble, so a trump never counts as its printed suit.
// A plain 0x2A gives 2. The result is comparable with m_bLogicColor.
uint8_t PartnerTableScene::GroupOf(uint8_t card) const {
    return m_GameLogic.IsMaster(card) ? PartnerCardContrl::kTrumpGroup : card >> 4;
}

// Prepares the hand for a follow. The first card of the lead stands for the whole lead when the
// group is found. With no lead the method only lowers the cards.
void PartnerTableScene::SelectOutCard(const uint8_t* lead, uint8_t count) {
    m_HandCardContrl.UnShotAllCard();
    if (!lead || count == 0) return;
    const uint8_t group = GroupOf(lead[0]);
    m_HandCardContrl.SetCardSpace(group);
    m_bLeadType = m_GameLogic.GetType(lead, count);
    RaiseFittingCopies(group, count);
    if (m_bLeadType >= 1 && m_bLeadType <= 5) SerCardColor(group, count);
}

// Raises every copy of the card, so if two equal cards are held, both come up.
void PartnerTableScene::SetCardShot(uint8_t card) {
    for (int i = 0; i < m_HandCardContrl.GetCardCount(); ++i)
        if (m_HandCardContrl.GetCard(i)->GetCardData() == card) m_HandCardContrl.GetCard(i)->shot(true);
}

// White removes the grey tint, and since grey also blocks selection, this makes the whole hand
// selectable again.
void PartnerTableScene::SetAllCardStatus() {
    for (int i = 0; i < m_HandCardContrl.GetCardCount(); ++i)
        m_HandCardContrl.GetCard(i)->setColor(gx::Color3B(255, 255, 255));
}

// ---------------------------------------------------------------------------------------------------
// Table views

void PartnerTableScene::ClearTableCard() {
    // Empties only rows marked as finished; a row that already shows a card of the next trick was
    // unmarked by OnOutCard.
    for (uint16_t v = 0; v < m_Settings.seats; ++v)
        if (m_bTrickShown[v]) m_PlayedCardContrl[v].SetCardDate(nullptr, 0);
    // When the own seat won the trick, OnOutCard returned without showing the play button, so the
    // turn is opened here. At any other seat's turn, and for a looker, nothing more happens.
    if (m_bCurrentChair != MyChair() || IsPangGuan()) return;
    if (m_Settings.logTag) CCLogEx("%s ClearTableCard", m_Settings.logTag);
    if (m_Settings.playClosesCalling) Show(Seek("FirstUserText"), false);
    gx::Node* out = Seek("OutCard_button");
    Show(out, true);
    if (auto* w = dynamic_cast<gx::ui::Widget*>(out)) w->setEnabled(VerdictOutCard());
}

// Toggles the viewer. The rows are filled only on opening, from the trick saved by OnOutCard, so
// closing costs no redraw.
void PartnerTableScene::OnBtnCmdLastCard() {
    gx::Node* panel = Seek("Panel_LastCard");
    if (!panel) return;
    if (!panel->isVisible()) {
        for (uint16_t chair = 0; chair < m_Settings.seats; ++chair) {
            const uint16_t view = ViewOf(chair);
            if (view == kNoChair) break;
            if (m_bLastTrickCount[chair] == 0) continue;
            PartnerCardContrl& row = m_LastTrickContrl[view];
            row.SetZhuCard(RowZhuCard());
            // A copy is sorted, so the saved trick keeps its played order and can be shown again
            // unchanged.
            std::array<uint8_t, kMaxCards> cards = m_bLastTrickCards[chair];
            if (m_Settings.lastTrickSortsWinner && view == m_wLastWinnerView)
                m_GameLogic.SortCard(cards.data(), m_bLastTrickCount[chair]);
            row.SetCardDate(cards.data(), m_bLastTrickCount[chair]);
            row.SetMaxFlag(view == m_wLastWinnerView);
        }
    }
    panel->setVisible(!panel->isVisible());
}

void PartnerTableScene::OnBtnCmdViewBaseCard() {
    gx::Node* panel = m_pRoot ? m_pRoot->getChildByName("Panel_BaseCard") : nullptr;
    if (!panel) return;
    // The bottom cards are set again at each opening, so the panel shows the current content of
    // m_bBackCards.
    if (!panel->isVisible()) m_ViewBottomContrl.SetCardDate(m_bBackCards.data(), m_Settings.bottomCount);
    panel->setVisible(!panel->isVisible());
}

} // namespace partner
