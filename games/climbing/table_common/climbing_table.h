#pragma once
// What the climbing tables share about their screen: the loaded layout and its seat panels, finding and
// setting nodes by name, the table's users by server chair and the mapping between server chairs and
// views (0 the own seat), and the anchors the frame asks for. A table derives from it and keeps its own
// messages, state and flow. Four chairs unless the table says otherwise (at most six). Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/records.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"

namespace gx {
class Animation;
class FiniteTimeAction;
class Node;
class ProgressTimer;
} // namespace gx

namespace climbing_table {

// How a table's bomb bonus reads.
struct BombBonusLook {
    int factor = 3;         // the bomber wins the bonus from each of the others
    bool everySeat = false; // a seat without the text is passed over instead of ending the flash
};

// What emptying a seat does besides clearing its played row, its coins ("0", hidden), nick (""),
// ready mark and face. The defaults are most tables'.
struct SeatClearing {
    bool points = true;     // "score_get" back at "0" and hidden
    bool hideNick = true;   // the emptied nick hidden too
    bool cardsLeft = false; // "num_cardleft" back at "0" and hidden with "cardback"
    bool counters = false;  // the 5, 10 and K numbers back at "0" and "node_510k" hidden
};

} // namespace climbing_table

class ClimbingTable : public BaseLayer, public IGameFrameUISink {
public:
    using BombBonusLook = climbing_table::BombBonusLook;
    using SeatClearing = climbing_table::SeatClearing;

    static constexpr int kViews = 4;
    static constexpr int kMaxViews = 6;
    static constexpr int kTagSortCount = 10006;
    static constexpr int kTagSortValue = 10007;
    static constexpr uint16_t kMainGame = 200;
    static constexpr uint16_t kSubRoomRule = 200;
    static constexpr int kTagHolderBase = 1001; // pile cards marking the revealed card's holders, by view
    static constexpr int32_t kNoChair = -1;

    bool IsLooker() const;
    gx::Node* GetLayout() const { return m_pLayout; }
    // The view of a server chair, or -1.
    int ViewOf(int32_t chair) const;
    // The server chair of a view, or -1.
    int32_t ChairOf(int view) const;
    int32_t MyChair() const;

    // BaseLayer: the table's buttons carry their own handlers; nothing comes through here.
    void onButtonCmd(int) override {}

    // IGameFrameUISink
    void setGameFrameUISink(IGameFrameUI* pFrame) override { m_pFrame = pFrame; }
    // The frame lets go of the game: none of its clocks or delayed steps may ring, send or exit later.
    void ClearGame() override { StopTableSteps(); }
    // Friend rooms show the room score instead, set by the game's own records.
    void EventUpdateUserScore(int nChairID) override;
    // The seat emptied; a friend room's round board back at the first round.
    void EventUserLeave(int nChairID) override;
    // The friend room's rule block (the room model's first two words) goes to the game server.
    void EventCreateFriendRoomSuccess(const uint32_t* pFriendRoomModel) override;
    // The rounds played and in all, shown on the round board.
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* pResult) override;
    int GetRoundsPlayed() const { return m_nRoundsPlayed; }
    int GetRoundsTotal() const { return m_nRoundsTotal; }
    // Every seat but the own one emptied.
    void ClearHead();
    void GetUserPositionInGame(uint16_t wChairID, float& x, float& y) override;
    bool GetBubblePosition(uint16_t wChairID, gx::Vec2& position) override;
    gx::Vec2 GetChatBtnPos() override { return {1279.5f, 343.0f}; }
    gx::Vec2 GetVoiceBtnPos() override;
    gx::Vec2 GetLuckyBtnPos() override;
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}

protected:
    // `folder`: the game's resource folder, the root of its voices; `views`: the chairs at the table;
    // `rightFrom`: the first seat on the right (-1: the last two seats).
    explicit ClimbingTable(std::string folder, int views = kViews, int rightFrom = -1)
        : m_strFolder(std::move(folder)), m_nViews(std::clamp(views, 1, kMaxViews)),
          m_nRightFrom(rightFrom >= 0 ? rightFrom : (m_nViews > kViews ? kViews : 2)) {}
    ~ClimbingTable() override = default;

    gx::Node* Seek(const char* name) const;
    gx::Node* Seek(gx::Node* root, const char* name) const;
    gx::Node* Seek(gx::Node* root, const std::string& name) const { return Seek(root, name.c_str()); }
    int Views() const { return m_nViews; }
    gx::Node* PlayerPanel(int view) const { return view >= 0 && view < m_nViews ? m_pPlayer[view] : nullptr; }
    gx::Node* PlayerNode(int32_t chair, const char* name) const;
    static void Show(gx::Node* node, bool visible);
    static void SetText(gx::Node* node, const std::string& text);
    static void SetEnabled(gx::Node* node, bool enabled);
    static void SetTouchable(gx::Node* node, bool touchable);
    static void LoadPicture(gx::Node* node, const std::string& picture);
    static void SetSwallow(gx::Node* node, bool swallow);
    // A number atlas given its picture (in the game folder), glyph size and first character.
    void SetAtlas(gx::Node* node, const std::string& text, const char* picture, int w, int h,
                  const char* first) const;
    static void Empty(gx::Node* node);
    // Runs `action` when a touch on the widget ends inside it, while the table lives.
    void OnTouchEnd(gx::Node* node, std::function<void()> action);
    // A language-table text with its "%d" and "%s" filled from `args` in order; the text is never
    // handed to printf, so a stray conversion in it cannot read past the arguments.
    static std::string FillPattern(const char* pattern, std::initializer_list<std::string> args);
    const tagUserInfo* TableUser(int32_t chair) const;
    // A result row's head: the user's face, or none for a chair without a user; the picture belongs to
    // the row, so it would otherwise still show whoever sat there at an earlier result.
    void ShowResultHead(gx::Node* row, const tagUserInfo* user);
    // A result line whose chair has no user shows nobody: no name, face, place or bankrupt mark, and
    // none of the line's figures named.
    void ClearResultLine(gx::Node* row, std::initializer_list<const char*> figures);
    bool IsMyChair(int32_t chair) const;
    bool FriendRoom() const;
    bool CanSeeCards() const { return !IsLooker() || m_bLookonMaySee; }
    // Whether the table holds the cards of a row of `n`: a looker's watched row that a server left zero
    // is known by its count alone.
    static bool HoldsCards(const uint8_t* cards, uint8_t n) {
        return std::none_of(cards, cards + n, [](uint8_t c) { return c == 0; });
    }
    // Whether the own row is drawn face up: only for one who may see it, and only while the table holds
    // its cards; a row known by its count stays backs, even once a looker is given sight, until a record
    // brings its cards.
    bool ShowsFaces(const uint8_t* cards, uint8_t n) const { return CanSeeCards() && HoldsCards(cards, n); }
    // "Male/" or "Female/" in the game folder, by the user's sex.
    std::string GenderFolder(int32_t chair) const;
    void PlaySound(const std::string& path);
    void PlayGenderSound(int32_t chair, const std::string& file);
    static int Random(int n);
    // `pattern` with its numbers filled in (node and file names by number).
    static std::string Format(const char* pattern, int value);
    static std::string Format(const char* pattern, int a, int b);
    // A friend room's score as the coin label shows it, signed.
    static std::string RoomScoreText(int64_t score);
    // A result figure written whole with its own sign: "+n", "-n" or "0".
    static std::string SignedFigure(int64_t value);

    // Fills a seated user's panel: nick, coins (`roomScore` in a friend room) and face; with `markSeat`
    // the panel and its coin icon are shown too. The user, or null for an empty chair or one off the
    // table.
    const tagUserInfo* FillSeat(int32_t chair, int64_t roomScore = 0, bool markSeat = true);
    // A user sitting down: the panel (with the coins shown, `showCoins`) and the ready mark. True when the
    // chair is the own one and already ready; the ready button is then hidden.
    bool SeatEntered(int32_t chair, bool showCoins = false);
    // A trustee mark on the chair's seat; the own one also covers the table, unless looking on.
    void ShowTrustee(int32_t chair, bool on);
    // A user standing up: a friend room's coins back to "+0" on every seat; on the chair's panel the
    // played row cleared, `marks` hidden and the empty face put back.
    void SeatLeft(int32_t chair, std::initializer_list<const char*> marks);
    // In a friend room every seat's coins back at "+0".
    void ZeroRoomCoins();

    // The 5, 10 and K counters of a seat panel: "icon_5", "num_5", "icon_10", "num_10", "icon_k", "num_k".
    // Remembers where the layout puts them, then hides them with their numbers at "0".
    void RememberCounters(int view);
    // Hides them with their numbers at "0"; `home` also moves them back where the layout put them.
    void HideCounters(int view, bool home);
    // The seats on the right of the table (the last two of four or of six, unless the table says
    // otherwise): their bubbles open leftwards and their counters pack from the right.
    bool RightSide(int view) const { return view >= m_nRightFrom; }
    // Shows the non-zero counts packed: left seats 5, 10, K from the left, right seats K, 10, 5 from the
    // right. A two-digit count pushes what follows it 12 further on; on a right seat, with `iconPushed`,
    // its own icon too. A zero count is hidden, or with `zeroStays` put back where the layout put it,
    // showing "0", and left shown or hidden as it was.
    void PackCounters(int view, const int64_t (&counts)[3], bool iconPushed, bool zeroStays = false);

    // An animation of the game folder's `plist` frames (`prefix`1.png and on, as many as its "Frames"
    // says, at most 200), a tenth of a second each; `count` gets the number of frames.
    gx::Animation* LoadFrames(const char* plist, const char* prefix, int* count = nullptr) const;

    // The radial ring of a seat's clock, named `name`, in the game's timer picture (the warning one with
    // `warn`); it runs backwards as the time goes.
    gx::ProgressTimer* MakeClockRing(const char* name, bool warn) const;
    // A clock moving on: with `warn` the ring (when given) turns to the warning picture; the digits
    // ("num_timer" under `root`) show `seconds`, in the warning colours with `warn`.
    void TickClock(gx::ProgressTimer* ring, gx::Node* root, int seconds, bool warn) const;
    // A clock ring named `name` put in the middle of a head picture (replacing one of that name) at
    // `seconds` of `length` (full when the length is unknown), running down to empty over the seconds.
    gx::ProgressTimer* PutClockRing(gx::Node* head, const char* name, int seconds, int length, bool warn) const;

    // The first finisher's score in its three digit nodes under `root` ("num_firstscore2" the
    // hundreds, then tens and units).
    void ShowFirstScore(gx::Node* root, int64_t score) const;

    // The game folder's bomb animation ("bombAni.plist", "bombAni%d.png", in its `sub` folder) over a
    // played row, `y` above its foot.
    void PlayBombAniIn(gx::Node* area, const std::string& sub = "", float y = 0.f) const;
    // The bomb bonus flashing on every seat's "bomb_bonus": `factor` times the bonus won on the
    // bomber's seat, the bonus lost on the others.
    void FlashBombBonus(int view, int64_t bonus, const BombBonusLook& look = {}) const;
    // The win and the lose boards over the finishing-order panel; with `skipMissing` a picture that is
    // not shipped makes no sprite.
    void PlayWinAniOn(gx::Node* panel, bool skipMissing = false) const;
    void PlayLoseAniOn(gx::Node* panel, bool lost, bool skipMissing = false) const;

    // A friend room's round board: "numRoundCur2" alone for a room without limit (`total` -1), else
    // "numRoundCur" of "numRoundTotal"; shown once a round has been played.
    void ShowRoundBoard(gx::Node* board, int played, int total) const;
    // A game message (main command kMainGame) to the server.
    void Send(uint16_t sub, const std::vector<uint8_t>& data);
    // A friend room's rule block (on `sub`): the model's first two words; nothing elsewhere.
    void SendRoomRule(const uint32_t* model, uint16_t sub = kSubRoomRule);

    // Loads the layout `file` of the game folder: its background lets touches through and carries the
    // frame's common controls. False when there is no such layout.
    bool LoadLayout(const std::string& file);

    // Everything the table has running ends: its clocks and scheduled steps, and every action on the
    // table and on the panels of its layout (a deal, flights, a result's timed opening, bonus flashes,
    // a seat swap, which is put back). The background, and what the frame laid over the table, keep
    // theirs.
    void StopTableSteps();
    // A snapshot is about to be laid: whatever the table showed or ran before ends, and it is laid anew
    // by the reset its next hand uses (`ResetTable`), so that the record alone says what it shows. A
    // table reads and checks the whole record first (a refused one changes nothing) and calls this
    // before it writes anything of it, whatever the status.
    void LayTableAnew();
    // The table's own reset between hands: every panel, row, mark, button, clock ring and state of the
    // last hand back as a new hand finds them. What the hands share (the seats' users, a friend room's
    // rule and round board) stays.
    virtual void ResetTable() {}
    // A free table as a player sitting at it finds it: every seat's ready mark as its user's status
    // says, and the own ready button up while the own user sits there not ready (never for a looker).
    // True in that case: the table then starts its ready clock.
    bool ShowReadiness();
    // What the play and sort buttons do; with `outOnEveryTouch` the out button answers every phase of a
    // touch, not only its release.
    struct PlayActions {
        std::function<void()> out, pass, hint;
        std::function<void(int)> sort;
        bool outOnEveryTouch = false;
    };
    // The card boards ("Panel_CardBoards", returned), letting touches through: the pile
    // "board_dispatch", the partner's row "FriendCards", each view's "OutCards%d" and "LeftCards%d", the
    // play buttons "Btns_CardShot" and the sort buttons "Btns_CardSort" (tagged kTagSortCount and
    // kTagSortValue, by count shown), bound to `actions`; the pile and both button groups hidden.
    gx::Node* BindCardBoards(const PlayActions& actions);
    // The pile's card at `index` (its tag), or null. A negative index (none revealed, or a record's)
    // names no card but would find the pile's own untagged nodes, its targets.
    // The pile emptied of its `cards` cards (tagged by their index) and of the holders' marks, and
    // hidden; its own targets stay.
    void ClearPile(int cards);
    gx::Node* PileCard(int index) const {
        return m_pDispatch && index >= 0 ? m_pDispatch->getChildByTag(index) : nullptr;
    }
    // Where the pile's cards fly to a view's seat ("toPos%d" on the pile), or null.
    gx::Node* DealTarget(int view) const;
    // The sort button that changes to the other order: by count while `order` is 2 (by value), by value
    // while it is 1; another order changes nothing.
    void ShowSortOrder(int order);
    // The players' panel "Panel_Players" (returned), letting touches through: its ready button runs
    // `ready`, its first-score board hidden at 0, and each view's "Player%d" panel set back: points at "0",
    // coins, nick and the marks ("icon_ready", "icon_pass", "hint_order", "board_trustee") hidden, the
    // head shown without its clock and a tap on it running `invite` with the view; the others' card
    // counts and backs hidden; 5, 10 and K counters ("node_510k") remembered and hidden.
    gx::Node* BindPlayers(std::function<void()> ready, std::function<void(int)> invite);
    // "Panel_Trustee" over the table, hidden; a tap on it runs `cancel`.
    void BindTrustee(std::function<void()> cancel);
    // Touches on the hand panel go to the table's onTouchBegan, onTouchMoved and onTouchEnded, and on
    // to the widgets below.
    void ListenToHand(gx::Node* panel);
    // The no-bomb question "Panel_NoBomb" with its two rows, hidden, over the table; its buttons run `ok`
    // and `cancel`.
    void BindNoBomb(std::function<void()> ok, std::function<void()> cancel);
    // A row (0 or 1) of the question names the chair's user; the own chair also gets the buttons.
    void ShowNoBomb(int chair, int row);
    // The question's texts cleared and the panel hidden, if it is up.
    void HideNoBomb();

    // A user standing up: a friend room's coins back to "+0" on every seat, the chair's seat emptied;
    // nothing for a chair off the table.
    void UserLeft(int32_t chair);
    // A seat emptied as `m_SeatClearing` says (its played row, coins, nick, ready mark and face at
    // least), the empty face put back.
    void EmptySeat(int view);
    // A seat's played row emptied; a table that keeps its rows' cards itself clears them too.
    virtual void ClearPlayedRow(int view);
    // The friend room's round board "board_privateinfo" (under `root`), not touchable and hidden with
    // its counts at "1" and the turn time at "15" seconds; `m_pRoundBoard` keeps it.
    void BindRoundBoard(gx::Node* root);
    // A user leaving a friend room takes the round board down, back at the first round.
    void RoundBoardOnLeave();
    // Two seats' panels trade places (after half a second, over half a second), with the pile's holder
    // marks flying to "toPos%d"; `after` runs once the second panel has arrived.
    void SwapSeats(int a, int b, gx::FiniteTimeAction* after = nullptr);
    // The last swap cut short: both panels stopped and put where the swap ends (`swapped`) or back
    // where they stood. False when there was no swap of two panels.
    bool SettleSwap(bool swapped);
    // Every seated user's panel filled again (as FillSeat does, with `markSeat`), the coins from
    // `roomScores` in a friend room, and shown.
    void RefillSeats(const int64_t* roomScores, bool markSeat = true);

    // A tap on a seat's head: the user's card for a taken chair, an invitation for an empty one; with
    // `click` the button sound first.
    void InviteOrShow(int view, bool click = true);

    // Where the pictures and the sounds lie under the folder (some games keep them in sub-folders).
    std::string Picture(const std::string& name) const { return m_strFolder + m_strPictures + name; }

    IGameFrameUI* m_pFrame = nullptr;
    std::string m_strFolder;
    std::string m_strPictures;
    std::string m_strSounds;
    int m_nViews = kViews;
    int m_nRightFrom = 2;
    SeatClearing m_SeatClearing;
    gx::Node* m_pLayout = nullptr;
    // The layout's own panels, as loaded (the background left out): what StopTableSteps stops.
    std::vector<gx::WeakRef<gx::Node>> m_TablePanels;
    gx::Node* m_pPlayer[kMaxViews] = {};
    // What BindCardBoards, BindTrustee and BindNoBomb find (null where the layout lacks it).
    gx::Node* m_pDispatch = nullptr;
    gx::WeakRef<gx::Node> m_pDealTarget[kMaxViews];
    gx::Node* m_pFriendArea = nullptr;
    gx::Node* m_pOutCards[kMaxViews] = {};
    gx::Node* m_pLeftCards[kMaxViews] = {};
    gx::Node* m_pCardShot = nullptr;
    gx::Node* m_pBtnOut = nullptr;
    gx::Node* m_pBtnPass = nullptr;
    gx::Node* m_pBtnHint = nullptr;
    gx::Node* m_pCardSort = nullptr;
    gx::Node* m_pTrustee = nullptr;
    gx::Node* m_pNoBomb = nullptr;
    gx::Node* m_pBtnReady = nullptr;
    gx::Node* m_pFirstScore = nullptr;
    // Where a touch on the hand went down on a card (zero while none is).
    gx::Vec2 m_ptSwipeStart;
    gx::Node* m_pRoundBoard = nullptr;
    int m_nRoundsPlayed = 0;
    int m_nRoundsTotal = -1;
    // The seats of the last swap and where their panels stood.
    int m_nSwapSeat[2] = {-1, -1};
    gx::Vec2 m_ptSwap[2];
    float m_fCounterX[kMaxViews][6] = {};
    bool m_bLookon = false;
    bool m_bLookonMaySee = false;
};

namespace climbing_table {

// Lays `n` cards of `Card` in `row` at `scale`, placed by the row's anchor: steps of at most
// `maxStep`, the whole within the row's width less `margin`, the first `halfCard` back from its
// place. With `zByIndex` each card stands over the one before; else all at depth 1.
template <class Card>
void LayCards(gx::Node* row, const uint8_t* cards, uint8_t n, float maxStep, float margin, float halfCard,
              float scale, bool zByIndex) {
    const float width = row->getContentSize().width;
    const float step = std::min((width - margin) / n, maxStep);
    const float first = (width - step * (n - 1)) * row->getAnchorPoint().x - halfCard;
    for (uint8_t i = 0; i < n; ++i) {
        Card* card = Card::CreateCard(cards[i], false);
        if (!card) continue;
        card->setScale(scale);
        card->setPosition(first + i * step, 0.f);
        row->addChild(card, zByIndex ? i : 1);
    }
}

} // namespace climbing_table
