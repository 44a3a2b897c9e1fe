#pragma once
// The RerUdo mahjong (game kind 40): plays in status 103 and shows the hand result in 104, offers the drawer's operations with the draw and the banker's with the start of play, refuses the tile just claimed as a discard, and has no flowers, round wind or test panel.
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/rerudo/lhmj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kLhmjKind = 40;

// The records under the names the game's messages have (the others as QuZhou's).
using LHMJ_CMD_S_StartLucky = mjf::StartLucky;
using LHMJ_CMD_S_HuResult = mjf::HuResult;
using LHMJ_CMD_S_StatusPlay = mjf::Snapshot;
using LHMJ_CMD_S_StatusResult = mjf::Snapshot;
using LHMJ_CMD_C_OperateCard = mjcore::OperateAnswer;

// The hu clips in the order of their counts.
inline constexpr const char* kLhmjHuKeys[] = {"hu",   "2chong",      "4chong",      "8chong",      "qingyise",
                                              "zimo", "zimo_2chong", "zimo_4chong", "zimo_8chong", "zimo_qingyise"};

// The table's view of RerUdo's tile logic: the magic tile is the one the hand was given, tile for tile.
class CLhmjTableLogic : public CLhmjGameLogic {
public:
    bool IsMagicCard(uint8_t card) const { return card != kNoTile && card == m_cbMagicCardData; }
    bool IsMagicIndex(uint8_t index) const { return index != kNoIndex && index == m_cbMagicCardIndex; }
};

inline constexpr mjf::FirstSettings kRerUdoSettings = [] {
    mjf::FirstSettings s{
        .table = mjf::kFirstGroupTable,
        .sounds = {.keyed = false, .operateKeys = {"chi", "peng", "gang", "gang_an", "zhuachong"}, .huKeys = kLhmjHuKeys, .huKeyCount = sizeof kLhmjHuKeys / sizeof kLhmjHuKeys[0], .huVariantOne = false},
        .records =
            {
            .gameStart = {16, mjf::kAbsent, 8, 10, mjf::kAbsent, 11, 12, mjf::kAbsent, mjf::kAbsent},
            .startOut = {23, 0, 2, 3, 7, 21, mjf::kAbsent, mjf::kAbsent},
            .outCard = {5, mjf::kAbsent},
            .sendCard = {9, 0, mjf::kAbsent, 2, 3, 4, 6, 7},
            .operateNotify = {6, mjf::kAbsent, 2, 3, 4},
            .operateResult = {7, mjf::kAbsent, mjf::kAbsent},
            .huResult = {83, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, 3, 19, 23, 79, 0x08},
            .gameEnd = {191, 4, 11, 27, 35, 10, 75, 79, 135, 151, 159, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, 7, 31, mjf::kAbsent, mjf::kAbsent},
            .snapshots =
                {
                        .dice = {.size = 14, .showBase = 0, .banker = 1, .dice = 3, .task = 7, .magic = 8, .done = 13, .trustee = 9},
                        .deal = {.size = 29, .showBase = 0, .banker = 1, .dice = 3, .task = 7, .magic = 8, .done = 13, .trustee = 9, .ownCount = 14, .hand = 15},
                        .play = {.size = 408, .showBase = 0, .banker = 5, .dice = 1, .task = 10, .magic = 9, .trustee = 12, .left = 11, .chairCounts = 281, .hand = 285, .current = 7, .sendFlag = 404, .offerCard = 16, .offerMask = 17, .offerTai = 405, .outUser = 18, .outCard = 20, .discardCounts = 21, .discards = 25, .enjoinCard = 407, .weaveCounts = 300, .weaves = 304, .elapsed = 400},
                        .result = {.size = 484, .showBase = 0, .banker = 5, .dice = 1, .task = 8, .magic = 7, .trustee = 10, .left = 9, .chairCounts = 293, .discardCounts = 33, .discards = 37, .weaveCounts = 353, .weaves = 357, .huFlags = 14, .provider = 30, .huCard = 32, .hands = 297, .luckyIndex = 453, .luckyDone = 455, .luckyCounts = 456, .luckyCards = 460},
                },
            },
        .resultStyle = mjf::ResultStyle::RerUdo,
        .replaceCard = false,
        .luckySub = true,
        .testPanel = false,
        .startHidesMarker = false,
        .enterBaoMarker = false,
        .sortByMagic = true,
        .huShownStatus = true,
        .endDelay = 0.5f,
        .endDelayTask = 2.5f,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kLhmjKind;
    t.folder = "Game/RerUdo_MJ/";
    t.layoutFile = "Game/RerUdo_MJ/MaJiangLayer_lh.csb";
    t.configPlist = "Game/RerUdo_MJ/config/config.plist";
    t.statuses = mjf::kRerUdoStatuses;
    t.statusCount = sizeof mjf::kRerUdoStatuses / sizeof mjf::kRerUdoStatuses[0];
    t.clientSubs = {.timeOut = 10};
    t.seatRule = mjcore::SeatRule::TwoOnly;
    t.wideDiscardsUnlessFour = true;
    t.raiseHeight = 30.f;
    // Every seat sees a concealed gang's fourth face, and no gang's fourth tile changes its background.
    t.concealedFourthShown = true;
    t.fourthBackgroundKept = true;
    t.weaveTypeByPlayers = true;
    t.dealBankerTwoTiles = true;
    t.weaveSortsMagicFirst = true;
    // Hands laid open are sorted magic first, a winner's with the winning tile last.
    t.shownHandsSorted = true;
    t.winTileLast = true;
    t.roundWind = false;
    t.enterBao = false;
    t.flowerVariant = 0;
    t.timings = {};
    t.menuOpensForCurrentChair = false;
    t.passOnlyOnDiscard = false;
    t.ownDrawBob = true;
    t.resultRowSlide = 0.5f;
    t.defaultReadyTime = 0;
    t.defaultResultTime = 0;
    t.defaultDiscardTime = 0;
    t.defaultOperateTime = 0;
    t.droppedDeal = false;
    return s;
}();

class CLhmjScene : public mjf::FirstScene<CLhmjTableLogic> {
public:
    CLhmjScene() : FirstScene(kRerUdoSettings) {}
    explicit CLhmjScene(unsigned short players) : FirstScene(kRerUdoSettings, players) {}

    // A developer's shortcut that no control, message or frame call reaches: the concealed-gang effect
    // at the own seat.
    void TestGame() { PlayOperateAnimation(m_myChair, 0x10, false); }

protected:
    // The win is shouted 0.2 s after it is shown, by its pure suit or its chong count.
    void PlayWinVoice(uint16_t winner, const mjf::HuResult& r) override;
    void PlayHuRightSound(uint16_t winner, uint16_t provider, uint32_t flags, uint8_t chong);
};

// Registers the RerUdo table with the game factory.
void registerRerUdoGameKinds();

} // namespace mahjong
