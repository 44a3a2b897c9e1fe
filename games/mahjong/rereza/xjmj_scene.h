#pragma once
// The RereZa mahjong table (game kind 38): the template table with RereZa's own renumbered messages and
// snapshots, two magic tiles from the game start, a batch flower replacement, weaves that keep their own
// tiles, operation choices with magic tiles standing in (answered with the 7-byte operation record), and
// the recycle of a magic tile out of an exposed weave for the real tile. Two or four players.
#include <cstdint>

#include "games/mahjong/rereza/xjmj_game_logic.h"
#include "games/mahjong/rereza/xjmj_messages.h"
#include "games/mahjong/rereza/xjmj_register.h"
#include "games/mahjong/template/mj_scene.h"

namespace mahjong {

inline constexpr mjcore::StatusPhase kXjmjStatuses[] = {
    {0, mjcore::Phase::Free}, {101, mjcore::Phase::Dice}, {102, mjcore::Phase::Deal},
    {103, mjcore::Phase::Flower}, {104, mjcore::Phase::Play}};

inline constexpr mjt::MJSceneSettings kXjmjSceneSettings{
    .kind = kXjmjKind,
    .folder = "Game/RereZa_MJ/",
    .layoutFile = "Game/RereZa_MJ/MaJiangLayer_xj.csb",
    .configPlist = "Game/RereZa_MJ/config/config.plist",
    .roundWind = true,
    .weaveRecordBytes = 10,
    .statuses = kXjmjStatuses,
    .statusCount = 5,
    .seatRule = mjcore::SeatRule::TwoOnly,
    .raiseHeight = 30.f,
    .passOnlyOnDiscard = true,
    .huButtonKey = "RESULT_TAI",
    .weaveTypeByPlayers = true,
    .readyClock = 200,
    .menuChou = true,
    .fixedOperateVoices = true,
    .turnTimeOutTrustee = true,
    .defaultReadyTime = 15,
    .defaultResultTime = 15,
    .defaultDiscardTime = 15,
    .defaultOperateTime = 15,
    .flowerlessViews = mjcore::FLOWERLESS_WEAVES | mjcore::FLOWERLESS_PLAYED | mjcore::FLOWERLESS_WINNER,
    .dealBankerTwoTiles = true,
    .shownHandsSorted = true,
    .winTileLast = true,
    .roundWindAtDealFade = true,
    .roundWindDoubledUnlessFour = true,
};

class CXjmjScene : public mjcore::MJTable<mjt::MJSceneBase, CXjmjGameLogic> {
public:
    static constexpr int CLOCK_READY = 200;
    static constexpr int CLOCK_PLAY = 202;
    static constexpr uint8_t kChou = 0x20;

    CXjmjScene() : MJTable(kXjmjSceneSettings) {}
    explicit CXjmjScene(unsigned short players) : MJTable(kXjmjSceneSettings, players) {}

    bool InitUI() override;
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;

    const xjmj::RereZa_CMD_S_GameConfig& Config() const { return m_xjConfig; }
    const uint8_t* MagicCards() const { return m_magicCard; }
    const xjmj::RereZa_CMD_C_OperateCard* OperateAnswers() const { return m_answers; }
    const xjmj::RereZa_CMD_C_RecycleMagic* RecycleChoices() const { return m_recycleChoices; }

    // The menu and its panels, reached by the menu's buttons (public for the tests' taps).
    void ShowOperateSelect(uint8_t kinds, uint8_t card) override;
    void ShowOperateSelectGang(uint8_t kinds, uint8_t card) override;
    void ShowOperateSelectRecycle() override;
    void onBtnOperateSelect(int tag);
    void onBtnSelectRecycle(int weave);
    void onBtnRecycleItem(int tag);
    // The highlight; once cleared, a weave's magic tile left in another tint is logged.
    void UpdateSameCardUI(uint8_t card) override;

protected:
    // Hands sort magic-first wherever the table sorts.
    void LogicSortCard(uint8_t cards[], uint8_t count) const override { m_logic.SortCardByMagic(cards, count); }
    void SendOperateAnswer(const mjcore::OperateAnswer& answer) override;
    void ArrangeWeaveTiles(uint16_t chair, int weave, int type, uint8_t tiles[4], uint8_t n) const override;

    bool OnSubGameConfig(const void* data, uint16_t size);
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubReplaceCard(const void* data, uint16_t size);
    bool OnSubStartOut(const void* data, uint16_t size);
    bool OnSubSendCard(const void* data, uint16_t size);
    bool OnSubOperateNotify(const void* data, uint16_t size);
    bool OnSubOperateResult(const void* data, uint16_t size);
    bool OnSubHuResult(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    bool OnSubRecycleMagic(const void* data, uint16_t size);

    bool RestoreFree(const void* data, uint16_t size, bool lookon);
    bool RestoreDice(const void* data, uint16_t size, bool lookon);
    bool RestoreDeal(const void* data, uint16_t size, bool lookon);
    bool RestoreFlower(const void* data, uint16_t size);
    bool RestorePlay(const void* data, uint16_t size);

    // The 7-byte answer: nothing is sent while the own trustee is on.
    void SendOperateResult(uint8_t code, uint8_t card, uint8_t weaveIndex, const uint8_t tiles[4]);
    using MJTableBase::SetMagicCardUI;
    void SetMagicCardUI(const uint8_t tiles[2], bool showSecond);
    // The deal's fade-in shows the first magic tile only, and the round wind.
    void OnDealPanelFadedIn() override;
    // The result rows: the template's, with every second wind at two players, the tai items and the marks.
    int ResultWindNumber(uint16_t chair, int row) const override;
    void FillResultDetail(gx::Node* row, uint16_t chair, const mjt::EndShown& e) override;
    std::string ResultBadge(uint16_t chair, const mjt::EndShown& e) const override;
    void SetMagics(const uint8_t tiles[2]);
    // The own and other hands, with the diagnostic line for a count that cannot stand.
    void DrawOwnHand();
    void DrawOtherHand(uint16_t chair);
    // A gang robbed by a win turns back into a peng at the provider's first gang on the tile.
    void RobGang(uint16_t provider, uint8_t huCard);
    const char* NickName(uint16_t chair) const;
    // The base score text; a start or snapshot whose show flag is clear leaves it as it stands.
    void DrawBaseScore();

private:
    // One choice row of a panel: the display form of the choice on its tiles, tinted where a magic tile
    // stands in; the row's button answers with `tag`.
    void FillChoiceRow(gx::Node* row, uint8_t kind, const uint8_t tiles[4], uint8_t n, int tag, bool recycle);
    gx::Node* AddRow(gx::Node* panel, int list);
    void HideSelectPanels();

    xjmj::RereZa_CMD_S_GameConfig m_xjConfig = {1, 1, 15, 20, 15, 15, 1, 0};
    // The last end record, for its rows' items and badges.
    xjmj::RereZa_CMD_S_GameEnd m_xjEnd = {};
    uint8_t m_magicCard[2] = {0xFF, 0xFF};
    xjmj::RereZa_CMD_C_OperateCard m_answers[mjcore::kMaxChoices] = {};
    xjmj::RereZa_CMD_C_RecycleMagic m_recycleChoices[4] = {};
    gx::Node* m_goldCard2 = nullptr;
    gx::Node* m_operateChou = nullptr;
};

} // namespace mahjong
