#pragma once
// Records of the web API's configuration replies kept in the global state. Every char array holds a
// zero-terminated text cut to the array (one byte less than its size); they never go on the TCP wire.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One game of the lobby.
struct tagMainGameConfig {
    uint16_t NodeID = 0;
    uint16_t KindID = 0; // game kind
    int32_t Use = 0;
    char Name[64] = {};
    char ImgPath[64] = {};
    char RoomTitleImg[64] = {};
    std::string url; // a game with a link opens a web page instead of its rooms
    int32_t RoomTp = 0;
    int32_t clicks = 0; // the kind's click count
};

// One room of the base configuration.
struct tagRoomListConfig {
    uint16_t KindID = 0;
    uint16_t ServerID = 0;
    uint16_t RoomTp = 0; // 0: an ordinary room
    uint16_t ChairCount = 4;
    char Address[64] = {};
    char RoomName[64] = {};
    char ImgPath[64] = {};
};

// One prop, kept by the low 16 bits of its id.
struct tagBasePropItem {
    int32_t ID = 0;
    int32_t tp = 0;
    int32_t ExID = 0;
    int32_t Share = 0;
    char Name[64] = {};
    char Describe[256] = {};
    char ImgPath[64] = {};
    char SImgPath[64] = {};
};

// One shop offer.
struct tagShopItem {
    int32_t ID = 0;
    int32_t HotFlag = 0;
    int32_t Price = 0;
    char Title[32] = {};
    char Describe[64] = {};
    char Rewards[64] = {};
    char ImgPath[64] = {};
    char IosName[64] = {};
};

// One lucky-wheel prize, kept by its id.
struct tagLucklyItem {
    uint32_t ID = 0;
    int32_t PropID = 0;
    int32_t PropCount = 0;
    int32_t Num = 0;
    char Name[32] = {};
    char ImgPath[64] = {};
};

// One activity.
struct tagActiveData {
    uint16_t ActiveID = 1;
    uint8_t bjp = 0;
    uint8_t utp = 0;
    char TipsImg[64] = {};
    char IconImg[64] = {};
    char Title[32] = {};
    char url[64] = {};
    int32_t tm = 0; // version stamp
};

// One knock-out room.
struct tagPapoMatchInfo {
    std::string ImgPath;
    std::string RoomName;
    std::string MapPath;
    std::string GameRemark;
    int32_t ServerID = 0;
    int64_t TotalPool = 0;
    int64_t BaseScore = 0;
    int64_t LevelAddScore = 0;
    int64_t MaxLevel = 0;
    int64_t WinPercent = 0;
    std::vector<std::pair<float, float>> MapInfo;
};

// One timed match.
struct tagMatchInfo {
    std::string AdUrl;
    std::string ImgPath;
    std::string MatchContent; // the match's name
    int32_t MatchID = 0;
    int32_t ServerID = 0;
    int64_t StartTime = 0;    // seconds since 1970
    int64_t ReceivedTime = 0; // device clock when the reply was read
    int32_t SingUser = 0;
    int32_t MinUser = 0;
    int64_t SecondsToStart = 0;
    int64_t ServerTime = 0;
    int32_t SingUp = 0; // not 0: signed up
    uint8_t announced = 0;
    std::vector<std::string> rewards;
};

// One of the player's props, kept by prop id.
struct tagUserPropInfo {
    int32_t PropID = 0;
    int32_t Count = 0;
};

// One prize of the exchange, kept by item id.
struct tagExchangeItem {
    int32_t id = 0;          // 0: no such item
    int32_t pricePropID = 0; // 0: paid in tickets
    int32_t category = 0;    // tab 1 to 99
    int32_t delivery = 0;    // 1 no address row, 2 address not needed, 3 address needed
    std::string name;
    int32_t price = 0;
    int32_t stock = 0;
    int32_t shown = 0; // 0: not listed
    char title[64] = {};
    char description[128] = {};
    char picture[64] = {};
};
