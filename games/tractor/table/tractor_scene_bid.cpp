// Bidding for the bank: the turns, the bids and their voices, the bid buttons and the bidding clock.
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/safe_math.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_scene.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

// Looks the bidding nodes up once and wires the buttons for the table's life. The later methods
// hide and show what is found here through m_pCallScore and m_pBidNumber, so this has to run
// before the first bidding message arrives.
void TractorTableScene::InitCallScorePanel() {
    m_pCallScore = Seek("Panel_CallScore");
    m_pBidNumber = Seek(Seek(m_pCallScore, "board_callscore"), "num_score");
    // The panel lets touches through, so whatever lies beneath it still receives them while the
    // panel is up.
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(m_pCallScore)) panel->setSwallowTouches(false);
    Show(Seek(m_pCallScore, "hint_waitcall"), false);
    Show(Seek(m_pCallScore, "call_btns"), false);
    // The change flag picks the handler. A true one only alters the amount on screen through
    // OnChangeScoreBtnClick, a false one sends an answer through OnCallBtnsClick.
    static const struct {
        const char* name;
        int tag;
        bool change;
    } kButtons[] = {{"btn_nocall", TAG_NO_CALL, false},
                    {"btn_call", TAG_CALL, false},
                    {"btn_add", TAG_ADD, true},
                    {"btn_reduce", TAG_REDUCE, true}};
    for (const auto& b : kButtons) {
        gx::Node* button = Seek(m_pCallScore, b.name);
        if (!button) continue;
        button->setTag(b.tag);
        const int tag = b.tag;
        if (b.change)
            OnTouchEnd(button, [this, tag] { OnChangeScoreBtnClick(tag); });
        else
            OnTouchEnd(button, [this, tag] { OnCallBtnsClick(tag); });
    }
    // The number in these node names is a view position and not a chair; OnSubCallScoreInfo turns
    // the chair into a view before it uses them.
    for (int v = 0; v < m_nChairCount; ++v) {
        Show(Seek(m_pCallScore, Format("hint_callscore%d", v).c_str()), false);
        Show(Seek(m_pCallScore, Format("hint_nocall%d", v).c_str()), false);
    }
}

// Hides every hint and button but leaves the scores and the clock alone. The message handlers that
// end the bidding close the clock themselves, next to their call to this.
void TractorTableScene::ResetCallScorePanel() {
    Show(Seek(m_pCallScore, "hint_waitcall"), false);
    Show(Seek(m_pCallScore, "call_btns"), false);
    for (int v = 0; v < m_nChairCount; ++v) {
        Show(Seek(m_pCallScore, Format("hint_callscore%d", v).c_str()), false);
        Show(Seek(m_pCallScore, Format("hint_nocall%d", v).c_str()), false);
    }
}

// Opens a turn of bidding for one chair. A packet that cannot be read returns before any member
// changes, yet still counts as handled.
bool TractorTableScene::OnSubCallScoreNotify(const void* data, uint16_t size) {
    msg::CallScoreNotify turn;
    if (!msg::ReadCallScoreNotify(data, size, m_Settings.shape, m_nChairCount, turn)) return true;
    // Without a deal there is no face-up card, and tag -1 would name the pile's target nodes.
    if (gx::ui::Layout* pile = m_DispatchCards.GetPanel(); pile && m_nFaceUpIndex >= 0)
        pile->removeChildByTag(m_nFaceUpIndex);
    m_nGamePhase = PHASE_CALL;
    m_nClockLeft[msg::CLOCK_CALL] = turn.seconds;
    m_nCallChair = turn.chair;
    m_nLowestScore = turn.lowest;
    m_nHighestScore = turn.highest;
    // A looker watches the watched player's turn like any other: he calls nothing for him.
    if (IsMyChair(m_nCallChair) && !IsLookon()) {
        // The player's own last answer is cleared, since he is about to give a new one.
        Show(Seek(m_pCallScore, "hint_nocall0"), false);
        Show(Seek(m_pCallScore, "hint_callscore0"), false);
        Show(Seek(m_pCallScore, "hint_waitcall"), false);
        SetText(m_pBidNumber, std::to_string(m_nLowestScore));
        // Passing is barred only when both the table's setting and this turn's packet say so;
        // either one alone leaves the button enabled.
        SetEnabled(Seek(m_pCallScore, "btn_nocall"), !(m_Settings.cannotPassFlag && turn.noPass != 0));
        Show(Seek(m_pCallScore, "call_btns"), true);
        // The offer restarts at the lowest bid on each own turn, so pressing call at once sends
        // exactly the number shown.
        m_nCurScore = m_nLowestScore;
    } else {
        Show(Seek(m_pCallScore, "hint_waitcall"), true);
        Show(Seek(m_pCallScore, "call_btns"), false);
    }
    SetCallScoreClock();
    return true;
}

// Shows one player's answer, where a score of zero means a pass. A bid of 85 from view 2 hides
// hint_nocall2, writes 85 into hint_callscore2 and into the gamble panel. A pass leaves the gamble
// panel's number as it was.
bool TractorTableScene::OnSubCallScoreInfo(const void* data, uint16_t size) {
    msg::CallScoreInfo bid;
    if (!msg::ReadCallScoreInfo(data, size, m_nChairCount, bid)) return true;
    // The voice needs the user's gender, so a chair without a user stays silent, but its hints are
    // still updated below.
    if (const tagUserInfo* user = TableUser(bid.chair)) PlayCallScoreEffect(bid.score, user->cbGender != 0);
    // The buttons go away here, when the server reports the bid, and not at the click itself.
    if (IsMyChair(bid.chair)) {
        Show(Seek(m_pCallScore, "hint_waitcall"), false);
        Show(Seek(m_pCallScore, "call_btns"), false);
    }
    const int view = ViewOf(bid.chair);
    gx::Node* scoreHint = Seek(m_pCallScore, Format("hint_callscore%d", view).c_str());
    gx::Node* passHint = Seek(m_pCallScore, Format("hint_nocall%d", view).c_str());
    if (bid.score > 0) {
        Show(passHint, false);
        SetText(Seek(scoreHint, "num_score"), std::to_string(bid.score));
        Show(scoreHint, true);
        SetText(Seek(m_pGamble, "num_callscore"), std::to_string(bid.score));
        if (m_Settings.keepsLatestBid) m_nLatestBid = bid.score;
    } else {
        Show(passHint, true);
        Show(scoreHint, false);
    }
    return true;
}

// A pass travels as a bid of 0 in the same message as a real one. The panel is not touched here;
// it changes once OnSubCallScoreInfo comes back.
void TractorTableScene::OnCallBtnsClick(int tag) {
    Global().PlayGameSound(kButtonSound);
    if (!m_pFrame || IsLookon() || (tag != TAG_CALL && tag != TAG_NO_CALL)) return;
    std::vector<uint8_t> data = msg::CallScore(tag == TAG_CALL ? m_nCurScore : 0);
    m_pFrame->SendData(msg::kMainGame, msg::SUB_C_CALL_SCORE, data.data(),
                       static_cast<uint16_t>(data.size()));
}

// Changes only the local offer, nothing is sent until the call button. With a lowest of 80, a
// highest of 120 and a step of 5, one add gives 85, while reduce at 80 changes nothing.
void TractorTableScene::OnChangeScoreBtnClick(int tag) {
    Global().PlayGameSound(kButtonSound);
    if (tag == TAG_ADD && m_nCurScore < m_nHighestScore)
        m_nCurScore = qm::addSaturated(m_nCurScore, m_Settings.bidStep); // the bounds are the server's
    else if (tag == TAG_REDUCE && m_nCurScore > m_nLowestScore)
        m_nCurScore = qm::addSaturated(m_nCurScore, -m_Settings.bidStep);
    SetText(m_pBidNumber, std::to_string(m_nCurScore));
}

// One bid in ten plays callscoreMe instead of the number. For a pass, unless the table keeps that
// voice in its own folder, remainders 4 to 9 take the common sound, six times in ten.
void TractorTableScene::PlayCallScoreEffect(int score, bool male) {
    const std::string voice = VoiceFolder(male);
    std::string path;
    if (score > 0)
        path = gx::lrand48() % 10 == 9 ? voice + "callscoreMe.mp3" : voice + Format("callscore%d.mp3", score);
    else if (!m_Settings.passVoiceInOwnFolder && gx::lrand48() % 10 > 3)
        path = Sound("Common/callscore0.mp3");
    else
        path = voice + "callscore0.mp3";
    Global().PlayGameSound(path.c_str());
}

} // namespace tractor
