/*
 * Holds the settings of five friend-room rule panels and ties each panel class to its game kind.
 * Each table is a function-local static filled by a lambda on the first call, so it is built once,
 * in no fixed order with other files' globals, and later calls return the same object. The panel
 * constructors in the header pass these references to the shared base, which does the work from
 * the data.
 */
#include "games/climbing/rule_panels/climbing_rule_panels.h"

#include "core/state/game_kinds.h"

namespace climbing_rule_panels {

namespace {

// Both rows are used by all five tables, so a change here reaches every panel.
constexpr ChoiceRow kRounds{"game_jushu_%d", 4, 0};
constexpr ChoiceRow kTime{"time_%d", 4, 3};

} // namespace

// The one table with a rule row and with timeAsBit off. It also leaves fixedWord1 at the default
// of PanelRules.
const PanelRules& skRules() {
    static const PanelRules rules = [] {
        PanelRules r;
        // The panel's own map: the towns without an entry here (LongYou among them) show LiShui's panel.
        r.folders = {{11, "Game/QuZhou_SK/"}, {15, "Game/ShengZhou_SK/"}, {19, "Game/XinChang_SK/"}};
        r.otherFolder = "Game/LiShui_SK/";
        r.folderInInit = true;
        r.rounds = kRounds;
        r.time = kTime;
        r.rule = {"game_rule_%d", 2, 0, true};
        r.timeAsBit = false;
        r.layoutOptional = true;
        return r;
    }();
    return rules;
}

const PanelRules& doubleBuckleRules() {
    static const PanelRules rules = [] {
        PanelRules r;
        // The keys are town numbers: 13 has its own folder, while 12 has no entry and falls to
        // otherFolder.
        r.folders = {{10, "Game/PingYang_DoubleBuckle/"},
                     {13, "Game/RaduZov_DoubleBuckle/"},
                     {14, "Game/RediZovu_DoubleBuckle/"},
                     {20, "Game/DadAr_DoubleBuckle/"}};
        r.otherFolder = "Game/RaroRuz_DoubleBuckle/";
        r.rounds = kRounds;
        r.time = kTime;
        r.timeAsBit = true;
        r.fixedWord1 = 1;
        r.layoutOptional = true;
        return r;
    }();
    return rules;
}

const PanelRules& daTongRules() {
    static const PanelRules rules = [] {
        PanelRules r;
        // No folder map is filled in, so there is one folder for all towns.
        r.otherFolder = "Game/ReRedo_DaTong/";
        r.rounds = kRounds;
        r.time = kTime;
        r.timeAsBit = true;
        r.fixedWord1 = 0;
        r.layoutOptional = true;
        return r;
    }();
    return rules;
}

const PanelRules& djtRules() {
    static const PanelRules rules = [] {
        PanelRules r;
        r.otherFolder = "Game/ZivIzed_DJT/";
        r.rounds = kRounds;
        r.time = kTime;
        r.players = {"players_%d", 2, 0};
        // The counts go with the two choices of the players row in order, so the list and the row
        // must keep the same length.
        r.playerCounts = {4, 6};
        r.timeAsBit = true;
        // 1 shifted left by the option choice, which no control changes from 0.
        r.fixedWord1 = 1;
        r.layoutOptional = false;
        return r;
    }();
    return rules;
}

const PanelRules& liangBangRules() {
    static const PanelRules rules = [] {
        PanelRules r;
        r.folders = {
            {1, "Game/RirOdaz_LiangBang/"}, {7, "Game/ZidAzo_LiangBang/"}, {9, "Game/XiangShan_LiangBang/"}};
        r.otherFolder = "Game/RerUdo_LiangBang/";
        r.rounds = kRounds;
        r.time = kTime;
        r.timeAsBit = true;
        r.fixedWord1 = 1;
        r.layoutOptional = false;
        return r;
    }();
    return rules;
}

// The class and the kind constant on a line belong together; a further panel class needs its own
// line here to be registered.
void registerPanels() {
    game_kinds::registerPanel<SKPrivateLayer>(kSKKind);
    game_kinds::registerPanel<DoubleBucklePrivateLayer>(kDoubleBuckleKind);
    game_kinds::registerPanel<DaTongPrivateLayer>(kDaTongKind);
    game_kinds::registerPanel<WLDJTPrivateLayer>(kDJTKind);
    game_kinds::registerPanel<LiangBangPrivateLayer>(kLiangBangKind);
}

} // namespace climbing_rule_panels
