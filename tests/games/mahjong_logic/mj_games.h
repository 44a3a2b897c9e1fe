/*
 * Turns each game's logic class into a Game record of plain values and std::function operations,
 * so that tests can loop over classes that share no visible base. makeGame settles the differences
 * between the classes at compile time and leaves an operation empty where a class has no
 * counterpart, so such an operation has to be tested before it is called. The operations of one
 * Game work on one logic object: a tile set through setMagic changes what its later sorts, weaves
 * and gang analyses return. games builds a fresh set on each call, and game picks a single entry
 * from such a set.
 */
#pragma once
// The tile-logic classes of every mahjong game behind one table, so that a case that holds for several
// games runs over each of them.
#include "games/mahjong/dadar/dadar_mj_game_logic.h"
#include "games/mahjong/duqiao/duqiao_mj_game_logic.h"
#include "games/mahjong/lishui/lishui_mj_game_logic.h"
#include "games/mahjong/longyou/longyou_mj_game_logic.h"
#include "games/mahjong/pingyang/pingyang_mj_game_logic.h"
#include "games/mahjong/quzhou/quzhou_mj_game_logic.h"
#include "games/mahjong/raroruz/raroruz_mj_game_logic.h"
#include "games/mahjong/razevurud/razevurud_mj_game_logic.h"
#include "games/mahjong/redizovu/redizovu_mj_game_logic.h"
#include "games/mahjong/rereza/xjmj_game_logic.h"
#include "games/mahjong/rerudo/lhmj_game_logic.h"
#include "games/mahjong/riridi/riridi_mj_game_logic.h"
#include "games/mahjong/rirodaz/rirodaz_mj_game_logic.h"
#include "games/mahjong/riviviro/riviviro_mj_game_logic.h"
#include "games/mahjong/shengzhou/shengzhou_mj_game_logic.h"
#include "games/mahjong/xiangshan/xiangshan_mj_game_logic.h"
#include "games/mahjong/zidazo/zidazo_mj_game_logic.h"
#include "games/mahjong/zivized/zivized_mj_game_logic.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace mj_test {

using Tiles = std::vector<std::uint8_t>;

// Used in failure messages. The cast to int is needed because a stream prints std::uint8_t as a
// character; {0x11, 0x05} comes out as 0x11 0x5 with a blank after each tile.
inline std::string hex(const Tiles& tiles) {
    std::ostringstream s;
    s << std::hex;
    for (std::uint8_t t : tiles)
        s << "0x" << static_cast<int>(t) << ' ';
    return s.str();
}

// Gives the length in the width the wrapped methods take. The cast would wrap beyond 255 tiles
// (256 becomes 0), so lists have to stay shorter than that.
inline std::uint8_t n(const Tiles& tiles) { return static_cast<std::uint8_t>(tiles.size()); }

// Every tile byte of the tile set: suits, honours and flowers.
inline Tiles allTiles() {
    Tiles out;
    // Suits 0 to 2 have nine values, suit 3 seven and suit 4 eight, which makes 27 + 7 + 8 = 42
    // bytes in ascending order. The position of a byte is also its slot in the 42-slot count
    // arrays: 0x05 is at 4, 0x31 at 27, 0x37 at 33 and 0x48 at 41. Seeded tests rely on the order
    // when they draw from the first 12 or 34 entries.
    for (int suit = 0; suit <= 4; ++suit) {
        const int values = suit <= 2 ? 9 : suit == 3 ? 7 : 8;
        // The suit goes in the high four bits and the value in the low four: suit 1 with value 5
        // gives 0x15.
        for (int v = 1; v <= values; ++v)
            out.push_back(static_cast<std::uint8_t>(suit << 4 | v));
    }
    return out;
}

// A weave in a neutral form for the test tables; makeWeave turns it into the struct that a given
// class expects.
struct Weave {
    std::uint8_t kind;
    std::uint8_t centre;
};

// One game's logic object behind type-erased operations.
struct Game {
    std::string name;
    mahjong::Deck deck;
    // Length of the seen-tile records. With 42 slots the flowers are counted too.
    std::uint8_t recordSlots;
    std::uint8_t countSlots;
    std::uint8_t maxHand;
    std::uint8_t maxWeaves;
    // Decides what the tests expect of sort: Plain ignores the magic tile, and
    // MagicFirstWhiteDragon places 0x37 where the magic tile's own byte would stand.
    mahjong::MagicSort sortMode;
    // When set, sortByMagic orders the tiles that are not magic by the key of the hand sort;
    // otherwise it orders them by plain byte value.
    bool byMagicAsSortCard;
    // When set, 0x37 stands for the magic face in weaves. This is independent of sortMode: LongYou
    // sets it, yet sorts 0x37 as an ordinary tile.
    bool whiteDragonWeaves;
    std::function<void(std::uint8_t)> setMagic; // empty for the games whose magic is set otherwise
    // Empty for RerUdo; a caller then has to compare with the tile it passed to setMagic.
    std::function<bool(std::uint8_t)> isMagic;
    std::function<void(Tiles&)> sort;
    // Takes kind, centre tile, output and whether to drop the centre tile, and returns the number
    // of tiles. The output needs room for four tiles even if fewer are counted.
    std::function<std::uint8_t(std::uint8_t, std::uint8_t, std::uint8_t*, bool)> weave;
    std::function<std::uint8_t(std::uint8_t, std::uint8_t, std::uint8_t*)> weaveShow; // empty: absent
    // Gang choices as (tile, weave index) pairs; the result byte first. Empty: absent.
    std::function<std::uint8_t(const std::uint8_t*, const std::vector<Weave>&, std::uint8_t,
                               std::vector<std::pair<std::uint8_t, std::uint8_t>>&)>
        gangChoices;
    // A null last argument asks for the result byte alone, without the list of tiles.
    std::function<std::uint8_t(const std::uint8_t*, const std::vector<Weave>&, std::uint8_t, Tiles*)>
        gangTiles;
    std::function<std::uint8_t(const std::uint8_t*)> magicCount;
    std::function<std::uint8_t(const std::uint8_t*)> magicValid;
    std::function<void(Tiles&, std::uint8_t)> randCards;
    std::function<const std::uint8_t*()> deckTable;
    std::function<std::size_t()> deckSize;
    std::function<bool(std::uint8_t)> isOutCardValid;
    std::function<bool(const std::uint8_t*, bool)> isRightCount;
    std::function<std::uint8_t(const std::uint8_t*)> cardCount;
    std::function<std::uint8_t(const std::uint8_t*, std::uint8_t*)> toCards;
    // The removals on lists work in place and never resize the vector. After a success the valid
    // tiles are the first count minus the number removed, and the places behind them are still
    // there to be inspected.
    std::function<bool(Tiles&, std::uint8_t, std::uint8_t)> removeOne;     // (list, count, tile)
    std::function<bool(Tiles&, std::uint8_t, const Tiles&)> removeList;    // (list, count, remove)
    std::function<bool(std::uint8_t*, std::uint8_t)> removeFromCounts;     // (counts, tile)
    std::function<bool(std::uint8_t*, const Tiles&)> removeListFromCounts; // (counts, remove)
    std::function<std::uint8_t(std::uint16_t, std::uint16_t, std::uint16_t)> windPos;
    std::function<void(Tiles&)> sortByMagic; // empty: absent
    std::function<void(Tiles&)> sortNoMagic; // empty: absent
};

// The weave structs come with two sets of field names, so the branch is chosen by type at compile
// time. Value initialisation zeroes the fields that Weave does not carry.
template <class W> W makeWeave(const Weave& w) {
    W out{};
    if constexpr (std::is_same_v<W, mahjong::WeaveItemNamed>) {
        out.weaveKind = w.kind;
        out.centreCard = w.centre;
    } else {
        out.cbWeaveKind = w.kind;
        out.cbCenterCard = w.centre;
    }
    return out;
}

// Copies only the counted part of the result. Clearing and assigning means that nothing from an
// earlier call survives in a list the test uses again.
template <class R> void readGang(const R& r, Tiles& out) {
    out.clear();
    if constexpr (std::is_same_v<R, mahjong::GangCardResultNamed>)
        out.assign(r.cardData, r.cardData + r.cardCount);
    else
        out.assign(r.cbCardData, r.cbCardData + r.cbCardCount);
}

// Pairs each offered tile with its weave index. Both arrays are read up to the count the analysis
// reported, so entries behind it never reach a test.
template <class D> void readChoices(const D& d, std::vector<std::pair<std::uint8_t, std::uint8_t>>& out) {
    out.clear();
    if constexpr (std::is_same_v<D, mahjong::OperateWeaveDataNamed>) {
        for (int i = 0; i < d.count; ++i)
            out.emplace_back(d.cards[i], d.weaveIndex[i]);
    } else {
        for (int i = 0; i < d.cbCount; ++i)
            out.emplace_back(d.cbCardData[i], d.cbWeaveIndex[i]);
    }
}

template <class L> Game makeGame(std::string name) {
    // The lambdas capture this pointer by value. Copies of a Game therefore share one logic
    // object, magic tile included, and the object lives as long as the last copy, even after the
    // vector from games is gone.
    auto logic = std::make_shared<L>();
    constexpr const mahjong::TileRules& rules = L::Rules();
    Game g;
    g.name = std::move(name);
    g.deck = rules.deck;
    g.recordSlots = rules.recordSlots;
    g.countSlots = rules.countSlots;
    g.maxHand = rules.maxHandCount;
    g.maxWeaves = rules.maxWeaveCount;
    g.sortMode = rules.sortCard;
    g.byMagicAsSortCard = rules.byMagicAsSortCard;
    g.whiteDragonWeaves = rules.whiteDragonWeaves;
    // The setters differ by class: ZivIzed takes an opened tile, DadAr needs its mode set before
    // the tile, and RereZa takes a second argument. PingYang takes two magic tiles, so it matches
    // no branch and setMagic stays empty; tests skip it by that.
    if constexpr (std::is_same_v<L, mahjong::CZivIzedMJGameLogic>)
        g.setMagic = [logic](std::uint8_t c) { logic->SetOpenCard(c); };
    else if constexpr (std::is_same_v<L, mahjong::CDadArMJGameLogic>)
        // Mode 1: the chosen tile alone is magic, as in the games with one magic tile.
        g.setMagic = [logic](std::uint8_t c) {
            logic->SetBaoResult(2);
            logic->SetMagicCard(c);
        };
    else if constexpr (std::is_same_v<L, mahjong::CXjmjGameLogic>)
        g.setMagic = [logic](std::uint8_t c) { logic->SetMagicCard(c, 0); };
    else if constexpr (!std::is_same_v<L, mahjong::CPingYangMJGameLogic>)
        g.setMagic = [logic](std::uint8_t c) { logic->SetMagicCard(c); };
    if constexpr (std::is_same_v<L, mahjong::CLhmjGameLogic>) {
        // The class offers no magic test; its sorts and gang analyses still compare with the magic tile.
        g.isMagic = nullptr;
    } else {
        g.isMagic = [logic](std::uint8_t c) { return logic->IsMagicCard(c); };
    }
    g.sort = [logic](Tiles& t) { logic->SortCard(t.data(), n(t)); };
    // The requires expression asks whether the call would compile for L. A class without the
    // method gets an empty function instead of a build error, and a class that gains the method is
    // picked up with no change here.
    if constexpr (requires { logic->SortCardByMagic(nullptr, std::uint8_t{0}); })
        g.sortByMagic = [logic](Tiles& t) { logic->SortCardByMagic(t.data(), n(t)); };
    if constexpr (requires { logic->SortCardNoMagic(nullptr, std::uint8_t{0}); })
        g.sortNoMagic = [logic](Tiles& t) { logic->SortCardNoMagic(t.data(), n(t)); };
    g.weave = [logic](std::uint8_t k, std::uint8_t c, std::uint8_t* out, bool drop) {
        return logic->GetWeaveCard(k, c, out, drop);
    };
    if constexpr (!std::is_same_v<L, mahjong::CXjmjGameLogic>) {
        g.weaveShow = [logic](std::uint8_t k, std::uint8_t c, std::uint8_t* out) {
            return logic->GetWeaveCardShow(k, c, out);
        };
    }
    // DadAr lists its gangs with magic tiles filling in, in a record of its own.
    if constexpr (!std::is_same_v<L, mahjong::CXjmjGameLogic> &&
                  !std::is_same_v<L, mahjong::CDadArMJGameLogic>) {
        using W = typename L::WeaveItemType;
        using D = typename L::OperateDataType;
        using G = typename L::GangResultType;
        g.gangChoices = [logic](const std::uint8_t* counts, const std::vector<Weave>& weaves,
                                std::uint8_t count, std::vector<std::pair<std::uint8_t, std::uint8_t>>& out) {
            // The weaves are rebuilt in the class's own struct on each call. count is passed on as
            // given and not taken from weaves.size(), so a test decides how many entries the
            // analysis is told of; it must not be larger than the list.
            std::vector<W> items;
            for (const Weave& w : weaves)
                items.push_back(makeWeave<W>(w));
            // Starts from zero, so that nothing but what this analysis writes can show up as a
            // choice.
            D data{};
            const std::uint8_t r = logic->AnalyseGangCardOperate(counts, items.data(), count, data);
            readChoices(data, out);
            return r;
        };
        g.gangTiles = [logic](const std::uint8_t* counts, const std::vector<Weave>& weaves,
                              std::uint8_t count, Tiles* out) {
            std::vector<W> items;
            for (const Weave& w : weaves)
                items.push_back(makeWeave<W>(w));
            G result{};
            const std::uint8_t r =
                logic->AnalyseGangCard(counts, items.data(), count, out ? &result : nullptr);
            // result is read only if the analysis was given its address; with a null out the
            // caller gets just the returned byte.
            if (out) readGang(result, *out);
            return r;
        };
    }
    // GetWindPos of this class has an additional third parameter. It is fixed at 0 here so that
    // the table can offer one signature with three arguments.
    if constexpr (std::is_same_v<L, mahjong::CRaroRuzMJGameLogic>)
        g.windPos = [](std::uint16_t c, std::uint16_t b, std::uint16_t p) {
            return L::GetWindPos(c, b, 0, p);
        };
    else
        g.windPos = [](std::uint16_t c, std::uint16_t b, std::uint16_t p) { return L::GetWindPos(c, b, p); };
    g.magicCount = [logic](const std::uint8_t* c) { return logic->GetMagicCount(c); };
    g.magicValid = [logic](const std::uint8_t* c) { return logic->GetMagicCardValid(c); };
    g.randCards = [logic](Tiles& out, std::uint8_t count) { logic->RandCardData(out.data(), count); };
    // The deck is a static member of the class, so these two lambdas need no logic object.
    // deckSize is the number of entries that may be indexed through deckTable.
    g.deckTable = [] { return L::m_cbCardDataArray.data(); };
    g.deckSize = [] { return L::m_cbCardDataArray.size(); };
    g.isOutCardValid = [logic](std::uint8_t c) { return logic->IsOutCardValid(c); };
    g.isRightCount = [logic](const std::uint8_t* c, bool drawn) { return logic->IsRightCount(c, drawn); };
    g.cardCount = [logic](const std::uint8_t* c) { return logic->GetCardCount(c); };
    g.removeOne = [logic](Tiles& t, std::uint8_t count, std::uint8_t c) {
        return logic->RemoveCard(t.data(), count, c);
    };
    g.removeList = [logic](Tiles& t, std::uint8_t count, const Tiles& r) {
        return logic->RemoveCard(t.data(), count, r.data(), n(r));
    };
    g.removeFromCounts = [logic](std::uint8_t* counts, std::uint8_t c) {
        return logic->RemoveCard(counts, c);
    };
    g.removeListFromCounts = [logic](std::uint8_t* counts, const Tiles& r) {
        return logic->RemoveCard(counts, r.data(), n(r));
    };
    g.toCards = [logic](const std::uint8_t* c, std::uint8_t* out) { return logic->SwitchToCardData(c, out); };
    return g;
}

// Every game with a fresh logic object, in the order of the three groups.
inline std::vector<Game> games() {
    // The initializer list copies each Game into the vector, which is harmless because copies
    // share their logic object. The strings are the keys that game and the example tables look up,
    // so a renamed entry has to be renamed there as well.
    return {
        makeGame<mahjong::CQuZhouMJGameLogic>("QuZhou"),
        makeGame<mahjong::CRediZovuMJGameLogic>("RediZovu"),
        makeGame<mahjong::CDuQiaoMJGameLogic>("DuQiao"),
        makeGame<mahjong::CLhmjGameLogic>("RerUdo"),
        makeGame<mahjong::CLiShuiMJGameLogic>("LiShui"),
        makeGame<mahjong::CPingYangMJGameLogic>("PingYang"),
        makeGame<mahjong::CXiangShanMJGameLogic>("XiangShan"),
        makeGame<mahjong::CZidAzoMJGameLogic>("ZidAzo"),
        makeGame<mahjong::CRirOdazMJGameLogic>("RirOdaz"),
        makeGame<mahjong::CRaroRuzMJGameLogic>("RaroRuz"),
        makeGame<mahjong::CZivIzedMJGameLogic>("ZivIzed"),
        makeGame<mahjong::CXjmjGameLogic>("RereZa"),
        makeGame<mahjong::CRiviViroMJGameLogic>("RiviViro"),
        makeGame<mahjong::CShengZhouMJGameLogic>("ShengZhou"),
        makeGame<mahjong::CRiriDiMJGameLogic>("RiriDi"),
        makeGame<mahjong::CRazevUrudMJGameLogic>("RazevUrud"),
        makeGame<mahjong::CLongYouMJGameLogic>("LongYou"),
        makeGame<mahjong::CDadArMJGameLogic>("DadAr"),
    };
}

// One game by name, with a fresh logic object.
inline Game game(const std::string& name) {
    // Builds the whole set and returns a copy of the match. That copy keeps its logic object alive
    // when the temporary vector goes.
    for (Game& g : games())
        if (g.name == name) return g;
    // An unknown name gives a Game whose operations are all empty; calling one of them throws
    // std::bad_function_call.
    return {};
}

} // namespace mj_test
