#pragma once
// The second-template games' server records (main command 200) as a game server writes them, byte by
// byte from the record tables, with no use of the client's decoders: a wrong offset on either side shows
// as a failing test. `Game` picks the per-game layout where the records differ.
#include <array>
#include <cstdint>
#include <vector>

namespace qmtest::wild {

using Bytes = std::vector<uint8_t>;

enum class Game { ZivizedWH, ReredoWH, RaduzovMJ, ReredoMJ };

inline bool IsFlowerGame(Game g) { return g == Game::ZivizedWH || g == Game::ReredoWH; }
inline int HandSlots(Game g) { return IsFlowerGame(g) ? 21 : g == Game::RaduzovMJ ? 14 : 17; }

// Sub 101. The flower cards ignore `twoThrows` and `caishen`.
Bytes gameStart(Game g, int64_t cellScore, uint16_t banker, std::array<int32_t, 4> dice, const Bytes& ownHand,
                bool twoThrows = true, uint8_t caishen = 0);
// Sub 120: `extra` is the xianhua flag (flower cards) or the back flag (mahjong).
Bytes sendCard(Game g, uint16_t chair, uint8_t card, int32_t extra = 0);
// Sub 121.
Bytes tellOut(uint16_t chair);
// Sub 122 / 124 / 129: chair, card, flag (122: from the hand).
Bytes chairCard(uint16_t chair, uint8_t card, uint8_t flag);
Bytes last5Card(uint16_t chair, uint8_t card);
// Sub 123.
Bytes taohua(uint16_t chair, int32_t choice);
// Sub 125. The flower cards take only the masks.
Bytes tellOp(Game g, std::array<uint8_t, 4> masks, std::array<uint8_t, 4> chiKinds = {},
             std::array<int32_t, 4> huShu = {});
// Sub 126.
Bytes buhua(Game g, uint16_t chair, const Bytes& replacements, const Bytes& flowers, int32_t count);
// Sub 127.
struct Op {
    uint16_t chair = 0;
    uint16_t provider = 0xFFFF; // mahjong
    uint8_t code = 0;
    uint8_t extra = 0; // mahjong
    Bytes out;         // leaving the hand
    int32_t outCount = 0;
    Bytes combo;
    int32_t comboCount = 0;
};
Bytes opCard(Game g, const Op& op);
// Sub 128 of the mahjong games.
Bytes qiangGang(uint16_t chair, uint8_t tile);
// Sub 110.
Bytes trustee(uint16_t chair, bool on);

// Sub 104 of the flower-card games (1936 bytes).
struct FlowerEnd {
    int32_t endKind = 0, winner = -1, yapo = -1;
    uint8_t taohua[4] = {};
    int32_t winColour = 0;
    int32_t count[4] = {};
    int32_t winPoints = 0;
    int32_t dao2[4] = {}, dao1[4] = {}, dao4[4] = {};
    struct Group {
        uint32_t colour = 0;
        Bytes cards;
        int32_t points = 0, reference = 0;
    };
    std::vector<Group> groups[4];
    Bytes loose[4];
    int64_t score[4] = {};
    uint8_t mark[4] = {};
};
Bytes flowerEnd(const FlowerEnd& e);

// Sub 104 of the mahjong games (RaduZov 785, Reredo 945 bytes).
struct TileEnd {
    int32_t endKind = 0, winner = -1, payer = -1;
    uint8_t chengbao = 0;
    struct Group {
        uint16_t provider = 0xFFFF;
        Bytes cards;
        int32_t kind = 0, extra = 0, concealed = 0, points = 0;
    };
    struct Block {
        std::vector<Group> groups;
        uint8_t zimo = 0, duiduihu = 0, hunyise = 0, qingyise = 0, ziyise = 0, fengweiPG = 0;
        uint8_t pinghu = 0, gangshangkaihua = 0, qiangganghu = 0, fenghuiqi = 0, tianhu = 0, dihu = 0,
                haidilaoyue = 0;
        int32_t zfbpg = 0, selfHua = 0;
        uint8_t hua4 = 0, hua8 = 0;
        int32_t caishen = 0, flowers = 0, text21 = 0;
    } block[4];
    Bytes hand[4];
    int32_t huShu[4] = {};
    int64_t score[4] = {};
    uint8_t bankrupt[4] = {};
};
Bytes tileEnd(Game g, const TileEnd& e);

// The snapshot (main 100 sub 101) of each status, laid out from the record tables at their byte offsets.
struct Scene {
    int64_t cellScore = 0;
    uint8_t caishen = 0; // Reredo mahjong
    uint16_t banker = 0;
    std::array<int32_t, 4> dice = {};
    std::array<uint8_t, 4> trustee = {};
    std::array<int32_t, 4> friendScore = {};
    Bytes hands[4];                       // each written to the game's slots
    std::array<uint8_t, 4> handCounts = {};
    uint16_t current = 0xFFFF;
    uint16_t outChair = 0xFFFF;
    uint8_t outCard = 0;
    Bytes discards[4]; // the counts are the sizes
    struct Combo {
        int32_t logic = 0;         // flower cards
        uint16_t provider = 0xFFFF; // mahjong
        Bytes cards;
        int32_t kind = 0; // mahjong
    };
    std::vector<Combo> combos[4];
    std::array<uint8_t, 4> masks = {}, chiKinds = {};
    std::array<int32_t, 4> lastActions = {}, huShu = {}, buhuaCounts = {};
    int32_t wallTaken = 0, wallBack = 0;
    int32_t kongBack = 0, flowerBack = 0; // mahjong
    uint8_t buhuaDone = 0;
    int32_t outTimes = 0;
    uint8_t last5 = 0; // Reredo flower cards
    uint16_t last5Chair = 0xFFFF;
    uint8_t last5Card = 0;
    std::vector<int32_t> flowers[4]; // mahjong
    int32_t seconds = 0;
};
Bytes sceneFree(int64_t cellScore);
Bytes sceneStart(Game g, const Scene& s);  // 134, 106 or 119 bytes
Bytes scenePlay(Game g, const Scene& s);   // 1604, 1608, 1263 or 1396 bytes

} // namespace qmtest::wild
