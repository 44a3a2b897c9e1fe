// The NiuNiu table's clock, one at a time, and its messages.
#include "games/niuniu/nn_table_scene_tools.h"

using namespace nn_table;

// Runs the table's one countdown. SetGameClock stores a chair, an id and the seconds and schedules
// OnClockTick once a second; each tick shows the time left while the hand is in that clock's
// phase. At zero the tick stops itself and passes the id to OnClockTimeout, which acts in the
// player's place. Whether a clock runs is read from the schedule under kClockKey, because the
// clock fields keep their last values after a stop. Messages share one text line, shown and hidden
// through its parent.
template <class T> bool NNTableScene<T>::clockRunning() const { return isScheduled(kClockKey); }

// A new clock replaces the running one, as both use the same key. The first tick comes a second
// after the call and shows the full count, so a clock of 3 shows 3, 2, 1 and times out on the
// fourth tick.
template <class T> void NNTableScene<T>::SetGameClock(uint16_t chair, int id, int seconds) {
    if (chair == NN_NO_CHAIR) return;
    m_wClockChair = chair;
    m_nClockID = id;
    m_nClockSeconds = static_cast<uint16_t>(seconds < 0 ? 0 : seconds);
    if (ViewOf(chair) == NN_NO_CHAIR) return;
    unschedule(kClockKey);
    schedule([this](float dt) { OnClockTick(dt); }, 1.f, kClockKey);
}

// Ends only the ticking; chair, id and seconds stay as they were.
template <class T> void NNTableScene<T>::CloseAllClock() {
    if (ViewOf(m_wClockChair) != NN_NO_CHAIR) unschedule(kClockKey);
}

// Ties each clock to the phases in which it may count. OnSubCallBanker sets phase 1 and
// OnSubGameStart sets phase 2.
template <class T> bool NNTableScene<T>::ClockPhaseMatches(int id) const {
    switch (id) {
    case NN_CLOCK_READY:
        return m_nPhase == 0;
    case NN_CLOCK_CALL:
        return m_nPhase == 1;
    case NN_CLOCK_SCORE:
        return m_nPhase == 2;
    case NN_CLOCK_OPEN:
        return m_nPhase == 3 || m_nPhase == 4;
    case NN_CLOCK_OPENED:
        return m_nPhase == 4;
    case NN_CLOCK_END:
        return m_nPhase == 5 || m_nPhase == 0;
    default:
        return false;
    }
}

template <class T> void NNTableScene<T>::OnClockTick(float) {
    // View 0 is the own seat: its last three seconds (3, 2, 1) tick aloud, other seats' clocks
    // stay silent.
    if (ViewOf(m_wClockChair) == 0 && m_nClockSeconds >= 1 && m_nClockSeconds <= 3)
        playSound("sound/time.mp3");
    if (m_nClockSeconds <= 0) {
        m_nClockSeconds = 0;
        // Stopped first: the time-out may leave the table.
        unschedule(kClockKey);
        OnClockTimeout(m_nClockID);
        return;
    }
    // Outside its phase a clock neither shows nor counts down; it keeps its seconds and goes on if
    // the phase comes to match.
    if (!ClockPhaseMatches(m_nClockID)) return;
    ShowClockDisplay(m_nClockID, m_nClockSeconds);
    --m_nClockSeconds;
}

template <class T> void NNTableScene<T>::ShowClockDigits(bool visible, int seconds) {
    if (!m_pTimeCount) return;
    if (visible) m_pTimeCount->setString(std::to_string(seconds));
    // The parent is switched, not the digits alone, so everything inside it appears and goes with
    // them.
    show(m_pTimeCount->getParent(), visible);
}

template <class T> void NNTableScene<T>::ShowClockDisplay(int id, int seconds) {
    const std::string s = std::to_string(seconds);
    const uint16_t meChair = MyChair();
    switch (id) {
    case NN_CLOCK_READY:
        ShowMessage(Word(0) + s);
        ShowClockDigits(false, 0);
        break;
    case NN_CLOCK_CALL:
        // With grabbing in turn, the player being asked reads word 12 and the others, who wait,
        // word 11.
        if (T::kTurnGrab)
            ShowMessage(Word(m_wAskedNow == meChair ? 12 : 11) + s);
        else
            ShowMessage(Word(1) + s);
        break;
    case NN_CLOCK_SCORE:
        ShowMessage(Word(meChair == m_wBankerUser ? 3 : 8) + s);
        break;
    case NN_CLOCK_OPEN:
        ShowClockDigits(true, seconds);
        break;
    case NN_CLOCK_OPENED:
        ShowMessage(Word(4) + s);
        if (m_bOwnOpened) ShowClockDigits(false, 0);
        break;
    case NN_CLOCK_END:
        ShowClockDigits(true, seconds);
        // Only the text changes here; the line is not made visible as ShowMessage would do.
        if (m_pTextWord) m_pTextWord->setString(Word(0) + s);
        break;
    default:
        break;
    }
}

template <class T> void NNTableScene<T>::OnClockTimeout(int id) {
    const uint16_t meChair = MyChair();
    if (IsPangGuan()) {
        // A looker sees the watched seat's clocks run out; none of them chooses, bets, makes him ready
        // or sends him away (a clock may have started before the frame said he looks on).
        ShowClockDigits(false, 0);
        HideMessage();
        return;
    }
    switch (id) {
    case NN_CLOCK_READY:
        ShowClockDigits(false, 0);
        HideMessage();
        show(m_pBtnReady, false);
        if (m_pFrame) m_pFrame->SendReady();
        break;
    case NN_CLOCK_CALL:
        HideMessage();
        // Choice 0 is sent for a player who let the time run out. With grabbing in turn each
        // player's clock runs on every turn, so only the one being asked may answer.
        if (!T::kTurnGrab || m_wAskedNow == meChair) OnBtnCallBanker(0);
        break;
    case NN_CLOCK_SCORE:
        HideMessage();
        // Only a player in the hand, not the banker, who has not bet yet bets by time.
        if (takingPart(meChair) && meChair != m_wBankerUser && !m_bBetSent) OnBtnAddScore(m_lBetValues[0]);
        break;
    case NN_CLOCK_OPEN:
        ShowClockDigits(false, 0);
        break;
    case NN_CLOCK_OPENED:
        HideMessage();
        ShowClockDigits(false, 0);
        break;
    case NN_CLOCK_END:
        ShowClockDigits(false, 0);
        HideMessage();
        OnBtnCmdExit(); // may leave the table: nothing after it
        break;
    default:
        break;
    }
}

template <class T> void NNTableScene<T>::ShowMessage(const std::string& text) {
    if (!m_pTextWord) return;
    m_pTextWord->setString(text);
    // Both the text and its parent must be visible, since HideMessage hides the parent only.
    m_pTextWord->setVisible(true);
    show(m_pTextWord->getParent(), true);
}

template <class T> void NNTableScene<T>::HideMessage() {
    if (m_pTextWord) show(m_pTextWord->getParent(), false);
}

template <class T> void NNTableScene<T>::ShowTimedMessage(int word) {
    ShowMessage(Word(word));
    // The message stands for one second. ClearAdMsgText then empties it and resets m_bMsgShown,
    // which lets OnBtnOpenCard take the next press.
    scheduleOnce([this](float) { ClearAdMsgText(); }, 1.f, kMessageKey);
}

template <class T> void NNTableScene<T>::ClearAdMsgText() {
    if (m_pTextWord) m_pTextWord->setString("");
    if (m_pTextWord) show(m_pTextWord->getParent(), true);
    m_bMsgShown = false;
}

// Each member defined here, for the three tables (the class itself is instantiated in
// nn_table_scene.cpp, where these are only declared).
#define NN_INSTANTIATE(Traits) \
    template bool NNTableScene<Traits>::clockRunning() const; \
    template void NNTableScene<Traits>::SetGameClock(uint16_t chair, int id, int seconds); \
    template void NNTableScene<Traits>::CloseAllClock(); \
    template bool NNTableScene<Traits>::ClockPhaseMatches(int id) const; \
    template void NNTableScene<Traits>::OnClockTick(float); \
    template void NNTableScene<Traits>::ShowClockDigits(bool visible, int seconds); \
    template void NNTableScene<Traits>::ShowClockDisplay(int id, int seconds); \
    template void NNTableScene<Traits>::OnClockTimeout(int id); \
    template void NNTableScene<Traits>::ShowMessage(const std::string& text); \
    template void NNTableScene<Traits>::HideMessage(); \
    template void NNTableScene<Traits>::ShowTimedMessage(int word); \
    template void NNTableScene<Traits>::ClearAdMsgText();
// The bodies live in this source file, so each table's version must be instantiated here; a member
// added above needs its line in the macro too.
NN_INSTANTIATE(NNSixTraits)
NN_INSTANTIATE(NNFourTraits)
NN_INSTANTIATE(NNFiveTraits)
#undef NN_INSTANTIATE
