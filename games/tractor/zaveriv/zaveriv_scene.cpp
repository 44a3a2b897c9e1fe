/*
 * Runs the three-chair table as a layer over the shared tractor table. A server record passes a
 * size check here, goes on to the shared handler, and may then move the game phase to the trump
 * choice. Plays are judged by the game logic under the current trump colour m_nPlusColor, and the
 * type of the lead, m_cbLeadType, switches on the follow rule for eight of a kind. Buttons get
 * their commands in InitUI and come back through onButtonCmd, whose continue and change-table
 * handlers treat a looker and a seated player differently.
 */
#include "games/tractor/zaveriv/zaveriv_scene.h"

#include <string>

#include "core/state/global.h"
#include "core/state/records.h"
#include "core/util/text_util.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_table_text.h"
#include "games/tractor/table/tractor_wire_layouts.h"

namespace kq_zaveriv {
namespace {

// The text's first "%d" takes the number; a text from the game folder is never used as a format.
std::string WithNumber(std::string text, long long value) {
    // With "Lost %d" and 30, the two characters at position 5 give way to "30". A text without
    // "%d" comes back unchanged, and other percent signs stay as plain characters.
    const std::size_t at = text.find("%d");
    if (at == std::string::npos) return text;
    return text.replace(at, 2, std::to_string(value));
}

} // namespace

using tractor::Format;
using tractor::TableSettings;
namespace msg = tractor::msg;

// The sizes have to add up: three hands of 33 and a bottom of 9 make the 108 cards of two decks,
// and the row's capacity of 42 is the banker's hand with the bottom. Three fixed chairs mean that
// only layout3 names a layout. In ignoredSubs bit n stands for sub number 100 + n, so a sub added
// to the mask must lie between 100 and 131.
const TableSettings& ZaverivTableSettings() {
    static const TableSettings kSettings{
        .kind = ZaverivScene::kKindID,
        .rules = &tractor::TractorGameLogic<kZaverivRules>::Rules(),
        .folder = ZaverivScene::kFolder,
        .picturePrefix = "res/",
        .soundPrefix = "",
        .layout3 = "ZaverivScene.csb",
        .layout4 = nullptr,
        .fixedChairs = 3,
        .decks = 2,
        .handSize3 = ZaverivGameLogic::kHandCount,
        .handSize4 = ZaverivGameLogic::kHandCount,
        .bottomSize3 = ZaverivGameLogic::kBottomCount,
        .bottomSize4 = ZaverivGameLogic::kBottomCount,
        .dealDelay3 = 0.1f,
        .dealDelay4 = 0.1f,
        .shape = msg::kZaverivShape,
        .row = {.rules = &tractor::TractorGameLogic<kZaverivRules>::Rules(),
                .folder = ZaverivScene::kFolder,
                .picturePrefix = "res/",
                .capacity = ZaverivGameLogic::kMaxCount,
                .copies = 2,
                .largestHand = ZaverivGameLogic::kHandCount,
                .colourGroups = true,
                .dropIn = false,
                .spreadAbove = 20,
                .spreadMinGap = 50.f,
                .spreadMargin = 127.8f,
                .keepsExpandedGroup = false,
                .buryLayout = false,
                .shotsAtOnce = true},
        .ignoredSubs = 1u << (msg::SUB_S_MODE_CONFIG - 100) | 1u << (msg::SUB_S_REVOLUTION - 100) |
                       1u << (msg::SUB_S_XIANSHANG - 100),
        .bidStep = 5,
        .hidesXianShangOnDeal = false,
        .passVoiceInOwnFolder = true,
        .keepsLatestBid = false,
        .cannotPassFlag = true,
        .allowedLookerSeesBoards = true,
        .animationsInFolders = true,
        .smokeStem = "animations/smoke_turnscore/smoke_turnscore",
        .rayStem = "animations/ray_turnscore/ray_turnscore",
        .bankerLevelStems = {"animations/broked/broked", "animations/broked/broked",
                             "animations/broked/broked"},
        .otherLevelStems = {"animations/broken/broken", "animations/broken/broken",
                            "animations/broken/broken"},
        .heartPlistStem = "",
        .heartPictureStem = "",
        .gambleKey = "LHZaveriv_GambleCount",
        .privateSum = tractor::PrivateSum::Never,
        .privateInfoBoard = false,
        .grabScoreNode = true,
        .grabWords = false,
        .grabKeepsBankerBottom = true,
        .defaultPlusSeconds = 60,
        .choiceShowsBottomBoard = true,
        .pileMove3 = 0.1f,
        .pileMove4 = 0.1f,
        .configPlist = "res/config.plist",
        .throwAnimationFolder = "throw",
        .dealSound = true,
        .lookerResetBeforeDeal = true,
        .lookerResetOnEveryDeal = true,
        .xianShangSub = 60,
        .balanceClockLeavesAlways = true,
        .spreadTakesTap = false,
        .endTouchSelects = false,
        .numberedThrowVoice = false,
        .handStepSeconds = 0.3f,
        .dealShowsHandSoFar = true,
        .lookerHidesBalanceButtons = false,
        .lookerHidesCapitulation = true,
        .balanceBoard = "board",
        .balanceZOrder = 2,
        .lookerReadyClosesBalance = false,
        .cancelTrusteeByte = true,
        .bankerCardsAnswerBankerOnly = false,
        .trusteeChairLow16 = false,
        .dragSweeps = false,
        .greyedCardStopsTouch = true,
        .exchangeMissLowers = false,
        .leadSpreadsColour = true,
        .forcedCardsLowerAll = true,
        .badOutSizeClosesClock = true,
        .readyClockOnEnter = true,
        .lookerSeesNoTrumpColour = true,
    };
    return kSettings;
}

// Finds the smallest size the record may have, refuses a shorter one, and passes the rest to the
// shared table. Messages of another main number return true untouched. A sub without a case keeps
// a minimum of 0, so only a null data pointer stops it; a new record read by the shared table
// needs its own case here to be checked.
bool ZaverivScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != msg::kMainGame) return true;
    const msg::MessageShape& s = Settings().shape;
    std::size_t least = 0;
    switch (sub) {
    case msg::SUB_S_DISPATCH_CARD: least = msg::DispatchSize(s); break;
    case msg::SUB_S_CALL_SCORE_NOTIFY: least = s.callNotifySize; break;
    case msg::SUB_S_CALL_SCORE_INFO: least = msg::kCallScoreInfoSize; break;
    case msg::SUB_S_SWAP_BOTTOM_CARD: least = msg::SwapBottomSize(s); break;
    case msg::SUB_S_SWAP_BOTTOM_AUTO:
    case msg::SUB_S_UPDATE_BANKER_CARDS: least = msg::BankerCardsSize(s); break;
    case msg::SUB_S_CHOOSE_PLUS_COLOR: least = msg::ChoosePlusSize(s); break;
    case msg::SUB_S_BEGIN_OUT_CARD: least = msg::BeginOutCardSize(s); break;
    case msg::SUB_S_OUT_CARD: least = msg::OutCardHeader(s); break;
    case msg::SUB_S_THROW_FAILED: least = msg::ThrowFailedSize(s); break;
    case msg::SUB_S_TURN_SCORE: least = msg::TurnScoreSize(s); break;
    case msg::SUB_S_LAST_TURN: least = msg::LastTurnSize(s); break;
    case msg::SUB_S_GRAB_BOTTOM_SCORE: least = msg::GrabBottomScoreSize(s); break;
    case msg::SUB_S_BALANCE: least = msg::BalanceSize(s); break;
    case msg::SUB_S_SET_TRUSTEE: least = msg::kSetTrusteeSize; break;
    default: break;
    }
    // A refused record never reaches the shared handler. The result is false for sub numbers from
    // SUB_S_DISPATCH_CARD to SUB_S_SET_TRUSTEE and true outside that range.
    if (size < least || !data) {
        // The clock of the step the record would have ended still stops.
        if (sub == msg::SUB_S_BEGIN_OUT_CARD) CloseChoosePlusClock();
        if (sub == msg::SUB_S_OUT_CARD || sub == msg::SUB_S_THROW_FAILED || sub == msg::SUB_S_LAST_TURN)
            CloseOutCardClock();
        return sub < msg::SUB_S_DISPATCH_CARD || sub > msg::SUB_S_SET_TRUSTEE;
    }
    // The shared handler runs first, so the test below sees the banker chair and the phase as that
    // handler left them. The phase range matters: a banker record that arrives when the phase is
    // already past PHASE_SWAP must not pull the game back to the trump choice. Only the banker's
    // own client makes this step.
    const bool handled = TractorTableScene::OnSocketRead(main, sub, data, size);
    // The banker holds the exchanged hand: the trump choice comes next.
    if ((sub == msg::SUB_S_SWAP_BOTTOM_AUTO || sub == msg::SUB_S_UPDATE_BANKER_CARDS) && IsMyChair(m_wBankerChair) &&
        m_nGamePhase >= PHASE_DEAL && m_nGamePhase <= PHASE_SWAP)
        m_nGamePhase = PHASE_PLUS;
    return handled;
}

bool ZaverivScene::OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) {
    // The status is kept even when the snapshot is refused.
    m_cbSceneStatus = status;
    return TractorTableScene::OnSocketSubGameScene(status, looker, data, size);
}

// Judges the cards under the current trump colour, so the same cards can change type once the
// trump is chosen.
int ZaverivScene::PlayCardType(const uint8_t* cards, uint8_t count) const {
    return m_Logic.GetCardType(cards, count, m_nPlusColor);
}

// A leader may lead any play the rules name; the server judges throws.
bool ZaverivScene::CheckLeadPlay(const uint8_t* cards, uint8_t count) const {
    return PlayCardType(cards, count) != ZaverivGameLogic::kTypeNone;
}

// Gives -1 when the lead was not eight of a kind, which leaves the play without a verdict from
// this rule. Otherwise it goes through the four colours and compares the cards played with the
// cards held: 0 means some group gave too few, 1 means all four groups pass. The trump colour is
// looked up as the trump group, because its cards carry that logic colour, as do the tens and
// jokers.
int ZaverivScene::FollowVerdict(const uint8_t* cards, uint8_t count) const {
    if (m_cbLeadType != ZaverivGameLogic::kTypeEightSame) return -1;
    const int held = OwnHandCount();
    for (int colour = 0; colour < 4; ++colour) {
        const int group = colour == m_nPlusColor ? ZaverivGameLogic::kColorTrump : colour;
        int inPlay = 0, inHand = 0;
        for (int i = 0; i < count; ++i)
            inPlay += m_Logic.GetCardLogicColor(cards[i], m_nPlusColor) == group ? 1 : 0;
        for (int i = 0; i < held; ++i)
            inHand += m_Logic.GetCardLogicColor(m_cbHandCardData[i], m_nPlusColor) == group ? 1 : 0;
        // A group fails only when it gave fewer than two cards and the hand holds more than it
        // gave. Holding three and playing one fails (1 < 2 and 1 < 3); holding one and playing it
        // passes, and so does a group the hand lacks (0 < 0 is false).
        if (inPlay < 2 && inPlay < inHand) return 0;
    }
    return 1;
}

// Picks the voice for a bid. Zero or less is a pass, 200 has its own file, and from 75 to 170 only
// multiples of five have one: 80 plays callscore80.mp3. For a score such as 72 or 175 the path
// stays empty and nothing is played, so no missing file is requested.
void ZaverivScene::PlayCallScoreEffect(int score, bool male) {
    const std::string voice = VoiceFolder(male);
    std::string path;
    if (score <= 0)
        path = voice + "callscore0_0.mp3";
    else if (score == 200)
        path = voice + "callscore200.mp3";
    else if (score >= 75 && score <= 170 && score % 5 == 0)
        path = voice + Format("callscore%d.mp3", score);
    if (!path.empty()) Global().PlayGameSound(path.c_str());
}

// Chooses the sound from the play's type, from whether the player leads the trick, and from
// whether the play is larger. A trump kill comes before all of that and replaces the other sounds.
// Only the first card is looked at for value and colour, so the early return on a zero count also
// protects the read of cards[0]. Eight of a kind has no case and gets the common sound.
void ZaverivScene::PlayOutCardEffect(int chair, int type, const uint8_t* cards, uint8_t count, bool larger,
                                     bool plusKill, bool) {
    const tagUserInfo* user = TableUser(chair);
    if (!user || count == 0) return;
    const std::string voice = VoiceFolder(user->cbGender != 0);
    auto play = [](const std::string& path) { Global().PlayGameSound(path.c_str()); };
    auto common = [&] { play(Sound(Format("Common/outCard%d.mp3", static_cast<int>(gx::lrand48() % 2)).c_str())); };
    auto outLarger = [&] { play(voice + Format("outLarger%d.mp3", static_cast<int>(gx::lrand48() % 2))); };
    if (plusKill) {
        play(voice + "pluskill0.mp3");
        return;
    }
    // The value is read with no trump colour (-1), so the trump suit has to be recognised
    // separately from the card's own colour bits. A joker has colour 4 (0x4E >> 4), outside the
    // suits 0 to 3, so it does not count as trumpColour and can reach the branch for values 17 and
    // 18. Because trumpColour is tested first, a lead of value 14 in the trump suit sounds as a
    // trump, not as the highest card.
    const int lv = m_Logic.GetCardLogicValue(cards[0], -1);
    const int colour = ZaverivGameLogic::GetCardColor(cards[0]);
    const bool trumpColour = colour == m_nPlusColor;
    const bool leader = chair == m_wFirstOutChair;
    switch (type) {
    case ZaverivGameLogic::kTypeSingle:
        if (leader) {
            if (trumpColour || lv == 15 || lv == 16)
                play(voice + "firstOutPlus.mp3");
            else if (lv == 14)
                play(voice + "firstOutMax.mp3");
            else if (lv == 17 || lv == 18)
                play(voice + Format("single%d_0.mp3", lv));
            else
                play(voice + Format("single_color%d_%d.mp3", colour, lv));
        } else if (larger) {
            // A follower's winning card is announced every time, while a losing one is random.
            outLarger();
        } else if (gx::lrand48() % 10 < 6) {
            // Six times in ten a losing card gets only the common sound. In the other four, value
            // 5 gets the five-point voice and values 13 and 15 the ten-point voice.
            common();
        } else if (lv == 5) {
            play(voice + "outScore5_0.mp3");
        } else if (lv == 13 || lv == 15) {
            play(voice + "outScore10_0.mp3");
        } else {
            common();
        }
        return;
    case ZaverivGameLogic::kTypeDouble:
        if (leader) {
            if (trumpColour || lv == 15 || lv == 16)
                play(voice + "doublePlus.mp3");
            else if (lv == 17 || lv == 18)
                play(voice + Format("double%d.mp3", lv));
            else
                play(voice + Format("double_color%d.mp3", colour));
        } else if (!larger) {
            common();
        } else if (lv == 15 || lv == 16) {
            play(voice + "doublePlus.mp3");
        } else {
            outLarger();
        }
        return;
    case ZaverivGameLogic::kTypeTractor:
    case ZaverivGameLogic::kTypeThrow:
        if (leader) {
            if (type == ZaverivGameLogic::kTypeTractor) {
                play(Sound("Common/tractor_effect.mp3"));
                // Six cards are three pairs and play tractor3.mp3. Outside two to eight pairs the
                // file for two is used, so the name always points into the numbered range.
                const int pairs = count / 2;
                play(voice + Format("tractor%d.mp3", pairs >= 2 && pairs <= 8 ? pairs : 2));
            } else {
                play(Sound("Common/throw_effect.mp3"));
                play(voice + "throwCards.mp3");
            }
        } else if (larger) {
            outLarger();
        } else {
            common();
        }
        return;
    default:
        common();
    }
}

// Sets the picture for how the round ended, then the player's own total. With special 0 the grade
// decides, and grades without a picture leave the pointer null. Any value of special other than 0,
// 1 and 2 counts as a capitulation, which also plays a voice matching the banker's gender when the
// banker's user record is found.
void ZaverivScene::ShowBalanceResult(const msg::Balance& balance, gx::Node* panel) {
    gx::Node* mark = Seek(panel, "hint_guang");
    const char* picture = nullptr;
    switch (balance.special) {
    case 0:
        if (balance.grade == 2 && balance.subGrade == 0)
            picture = "grade2_0.png";
        else if (balance.grade == 3 || balance.grade == 4)
            picture = balance.grade == 3 ? (balance.subGrade == 0 ? "grade3_0.png" : "grade3_1.png")
                                         : (balance.subGrade == 0 ? "grade4_0.png" : "grade4_1.png");
        break;
    case 1:
        picture = "icon_autoWin.png";
        break;
    case 2:
        picture = "icon_xianshang.png";
        break;
    default:
        picture = "icon_capitulation.png";
        if (const tagUserInfo* banker = TableUser(m_wBankerChair))
            Global().PlayGameSound((VoiceFolder(banker->cbGender != 0) + "bankerCapitulate0.mp3").c_str());
    }
    if (picture)
        if (auto* image = dynamic_cast<gx::ui::ImageView*>(mark)) image->loadTexture(Picture(picture));
    // The mark is hidden when no picture was chosen, so one loaded for an earlier round does not
    // stay on the panel.
    Show(mark, picture != nullptr);

    // The own total in base scores; a banker's half of it, worded when it is a loss.
    if (gx::Node* zong = Seek(panel, "Text_zong"); zong && balance.baseScore != 0) {
        // The chair number is checked before it indexes totals; outside the table's chairs the
        // total is 0. The base score was tested above, so the division cannot be by zero.
        const int me = GetMeChairID();
        const long long total = me >= 0 && me < m_nChairCount ? balance.totals[me] / balance.baseScore : 0;
        std::string text;
        if (IsMyChair(m_wBankerChair)) {
            // With totals of -600 and a base score of 10 the total is -60 and the half -30, so the
            // loss text receives 30 without its sign. Integer division drops the fraction toward
            // zero: a total of -1 gives a half of 0, which is shown as a plain number and not as a
            // loss.
            const long long half = total / 2;
            text = half < 0 ? WithNumber(GetPlistText("zong", std::string(kFolder) + "config/config.plist"), -half)
                            : std::to_string(half);
        } else {
            text = std::to_string(total);
        }
        SetText(zong, text);
    }
}

// The shared table is set up first, and if that fails no button is wired. Each button is looked
// for under its own panel, and its command number must have a case in onButtonCmd to do anything.
bool ZaverivScene::InitUI() {
    if (!TractorTableScene::InitUI()) return false;
    SetCMDToButtonByName("btn_xianshang", CMD_XIANSHANG, Seek("Panel_Players"));
    gx::Node* balance = Seek("Panel_Balance");
    SetCMDToButtonByName("btn_quit", CMD_QUIT, balance);
    SetCMDToButtonByName("btn_continue", CMD_CONTINUE, balance);
    SetCMDToButtonByName("btn_changetable", CMD_CHANGE_TABLE, balance);
    return true;
}

// Both bid buttons share one handler, which tells them apart by the command passed on. A command
// without a case ends here and is not handed to the shared table, so a new button needs a case of
// its own.
void ZaverivScene::onButtonCmd(int command) {
    switch (command) {
    case TAG_CALL:
    case TAG_NO_CALL:
        OnCallBtnsClick(command);
        return;
    case CMD_XIANSHANG:
        OnXianShangBtnClick();
        return;
    case CMD_QUIT:
        OnQuitBtnClick();
        return;
    case CMD_CONTINUE:
        OnContinueBtnClick();
        return;
    case CMD_CHANGE_TABLE:
        OnChangeSitBtnClick();
        return;
    default:
        return;
    }
}

// The balance clock is closed for everyone. A looker only goes back to watching: the players panel
// gets its full colour again and the balance board is hidden. A player's old hand is cleared
// before the ready message goes out, so the reset cannot touch cards of the round that message may
// start.
void ZaverivScene::OnContinueBtnClick() {
    CloseBalanceClock();
    if (IsLookon()) {
        if (gx::Node* players = Seek("Panel_Players")) players->setColor(gx::Color3B(255, 255, 255));
        Show(BalanceBoard(), false);
        return;
    }
    ResetHand();
    if (m_pFrame) m_pFrame->SendReady();
}

// A looker leaves the table too.
void ZaverivScene::OnQuitBtnClick() {
    if (m_pFrame) m_pFrame->ExitGame(false);
}

// A looker has no seat to change, so the button acts as continue. For a player the order counts:
// the old hand is cleared, then a seat is requested with invalid numbers in place of a definite
// one, and only then is ready sent, so that it follows the request.
void ZaverivScene::OnChangeSitBtnClick() {
    if (IsLookon()) {
        OnContinueBtnClick();
        return;
    }
    ResetHand();
    if (m_pFrame) {
        m_pFrame->SendSitDown(kInvalidChair, kInvalidChair, nullptr);
        m_pFrame->SendReady();
    }
}

} // namespace kq_zaveriv
