/*
 * Answers which game kinds have a scene, a rule panel, a loading layer or a phrase folder from
 * tables fixed in the code, and keeps the makers that the game libraries register at run time. The
 * two sides meet at registration, where a maker is stored only if the matching table has a row for
 * its kind; the find functions then look at the registry alone. The class names in the tables are
 * labels, and nothing is constructed from them. A lookup made before the registration answers
 * null, so a family has to register before its game is started.
 */
#include "core/state/game_kinds.h"

#include <algorithm>
#include <map>

namespace game_kinds {

namespace {

// A linear scan, because rows need not be in ascending order: the loading table starts with 104.
// The pointer goes into the table itself and stays good, since the callers pass function-local
// statics that never change.
const KindClass* findIn(const std::vector<KindClass>& table, uint16_t kind) {
    auto it = std::find_if(table.begin(), table.end(), [kind](const KindClass& k) { return k.kind == kind; });
    return it == table.end() ? nullptr : &*it;
}

// One map per part, so a kind can have a scene without a panel or a loading layer. Nodes of a
// std::map do not move, which keeps the pointers handed out by findSceneMaker and findPanelMaker
// valid while further kinds are registered.
struct Registry {
    std::map<uint16_t, SceneMaker> scenes;
    std::map<uint16_t, PanelMaker> panels;
    std::map<uint16_t, LoadingMaker> loadings;
};

// Built on the first call, so a registration that runs during the static initialisation of another
// source file still finds a live registry.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

// The kinds have gaps: 19 and 63, for example, have no row, so sceneClassOf(63) is null and
// registerSceneMaker refuses that kind. A new game therefore needs its row here before its family
// can register a scene.
const std::vector<KindClass>& sceneKinds() {
    static const std::vector<KindClass> table = {
        {15, "RiviViro_VOVScene"},
        {16, "RirOdaz_DuZarScene"},
        {17, "RereZa_DodeDaScene"},
        {18, "RerUdo_FortyScene"},
        {20, "COM_NiuNiuScene"},
        {21, "COM_SRNiuNiuScene"},
        {22, "COM_WRNiuNiuScene"},
        {37, "CRirOdazMJScene"},
        {38, "CXjmjScene"},
        {39, "DoubleBuckleScene"},
        {40, "CLhmjScene"},
        {41, "CRiviViroMJScene"},
        {42, "REZAVScene"},
        {43, "CRaroRuzMJScene"},
        {44, "CZivIzedMJScene"},
        {45, "YK510KScene"},
        {46, "kq_zaveriv::ZaverivScene"},
        {47, "LiangBangScene"},
        {48, "ShisanshuiScene"},
        {49, "CDuQiaoMJScene"},
        {50, "PYSFT::PYSFTScene"},
        {51, "CXiangShanMJScene"},
        {52, "CZidAzoMJScene"},
        {53, "WLDJTScene"},
        {54, "CPingYangMJScene"},
        {55, "CZivizedWHScene"},
        {56, "XJLBFScene"},
        {57, "CRediZovuMJScene"},
        {58, "CRaduzovMJScene"},
        {59, "DORUScene"},
        {60, "CShengZhouMJScene"},
        {61, "CQuZhouMJScene"},
        {62, "DYSFT::GameScene"},
        {64, "CLiShuiMJScene"},
        {65, "CReredoWHScene"},
        {66, "VADEDScene"},
        {67, "CDadArMJScene"},
        {68, "RazevUrudHWScene"},
        {69, "DaTongScene"},
        {70, "CReredoMJScene"},
        {71, "CRiriDiMJScene"},
        {80, "SKScene"},
        {81, "RediZovuDodeDaScene"},
        {82, "CSSK::GameScene"},
        {83, "CRazevUrudMJScene"},
        {84, "CLongYouMJScene"},
        {104, "LandScene"},
        {150, "RiriDiHWScene"},
        {200, "XJSBFScene"},
    };
    return table;
}

// Keyed by kind, not by class: 60 and 71 name the same panel class, yet each still needs a
// registration of its own.
const std::vector<KindClass>& panelKinds() {
    static const std::vector<KindClass> table = {
        {18, "RerUdoFortyPrivateLayer"}, {39, "DoubleBucklePrivateLayer"}, {42, "REZAVPrivateLayer"},
        {44, "ZivIzedMJPrivateLayer"},   {47, "LiangBangPrivateLayer"},    {52, "ZidAzoMJPrivateLayer"},
        {53, "WLDJTPrivateLayer"},       {55, "ZivizedWHPrivateLayer"},    {58, "RaduzovMJPrivateLayer"},
        {59, "DORUPrivateLayer"},        {60, "CShengZhouMJPrivateLayer"}, {61, "QuZhouMJPrivateLayer"},
        {64, "LiShuiMJPrivateLayer"},    {65, "ReredoWHPrivateLayer"},     {66, "VADEDPrivateLayer"},
        {67, "DadArMJPrivateLayer"},     {68, "RazevUrudHWPrivateLayer"},  {69, "DaTongPrivateLayer"},
        {70, "ReredoMJPrivateLayer"},    {71, "CShengZhouMJPrivateLayer"}, // RiriDi uses ShengZhou's panel
        {80, "SKPrivateLayer"},          {83, "RazevUrudMJPrivateLayer"},  {84, "LongYouMJPrivateLayer"},
    };
    return table;
}

// Row order is behaviour here: the GameManager constructor walks these rows and makes each layer
// as it goes, so sorting them by kind would change the creation order.
const std::vector<KindClass>& loadingKinds() {
    static const std::vector<KindClass> table = {
        {104, "LandLoadingLayer"},
        {38, "XjmjLoadingLayer"},
        {40, "LhmjLoadingLayer"},
        {41, "RiviViroMJLoadingLayer"},
    };
    return table;
}

const char* sceneClassOf(uint16_t kind) {
    const KindClass* k = findIn(sceneKinds(), kind);
    return k ? k->className : nullptr;
}

const char* panelClassOf(uint16_t kind) {
    const KindClass* k = findIn(panelKinds(), kind);
    return k ? k->className : nullptr;
}

const char* loadingClassOf(uint16_t kind) {
    const KindClass* k = findIn(loadingKinds(), kind);
    return k ? k->className : nullptr;
}

// Folder names differ in case and separators from game to game; each is the one the resources use.
const std::vector<PhraseFolder>& phraseFolders() {
    // Kinds 59 and 80 have no row because their folder exists only per region (see
    // regionOverrides); elsewhere GameManager::getPhrasespath answers an empty string for them.
    static const std::vector<PhraseFolder> table = {
        {15, "RiviViro_VOV"},
        {16, "RirOdaz_DuZar"},
        {17, "RereZa_DodeDa"},
        {18, "RerUdo_Forty"},
        {37, "RirOdaz_MJ"},
        {38, "RereZa_MJ"},
        {39, "RaroRuz_DoubleBuckle"},
        {40, "RerUdo_MJ"},
        {41, "RiviViro_MJ"},
        {42, "RerUdo_SCY"},
        {43, "RaroRuz_MJ"},
        {44, "ZivIzed_MJ"},
        {45, "RiviViro_510K"},
        {46, "RaroRuz_Zaveriv"},
        {47, "RerUdo_LiangBang"},
        {49, "RerUdo_DuQiao_MJ"},
        {50, "PingYang_SFT"},
        {51, "XiangShan_MJ"},
        {52, "ZidAzo_MJ"},
        {53, "ZivIzed_DJT"},
        {54, "PingYang_MJ"},
        {55, "Zivized_WH"},
        {56, "RereZa_LBF"},
        {57, "RediZovu_MJ"},
        {58, "Raduzov_MJ"},
        {60, "ShengZhou_MJ"},
        {61, "QuZhou_MJ"},
        {62, "RediZovu_SFT"},
        {64, "LiShui_MJ"},
        {65, "Reredo_WH"},
        {66, "DadAr_VADED"},
        {67, "DadAr_MJ"},
        {68, "RazevUrud_HW"},
        {69, "ReRedo_DaTong"},
        {70, "Reredo_MJ"},
        {71, "RiriDi_MJ"},
        {81, "RediZovu_DodeDa"},
        {82, "RazevUrudSK"},
        {83, "RazevUrud_MJ"},
        {84, "LongYou_MJ"},
        {104, "Arvelle"},
        {150, "RiriDi_HW"},
        {200, "RereZa_SBF"},
    };
    return table;
}

// GameManager registers these after phraseFolders(), and the later path replaces the earlier one.
// Channel 100007 gives region 7, so kind 47 first gets Game/RerUdo_LiangBang/Phrase and ends with
// Game/ZidAzo_LiangBang/Phrase.
std::vector<PhraseFolder> regionOverrides(int region) {
    switch (region) {
    case 1:
        return {{47, "RirOdaz_LiangBang"}};
    case 7:
        return {{18, "ZidAzo_Forty"}, {42, "ZidAzo_SCY"}, {47, "ZidAzo_LiangBang"}};
    case 9:
        return {{47, "XiangShan_LiangBang"}};
    case 10:
        return {{39, "PingYang_DoubleBuckle"}};
    case 11:
        return {{80, "QuZhou_SK"}};
    case 13:
        return {{39, "RaduZov_DoubleBuckle"}, {59, "RaduZov_DZ"}};
    case 14:
        return {{39, "RediZovu_DoubleBuckle"}};
    case 15:
        return {{80, "ShengZhou_SK"}};
    case 16:
        return {{80, "LiShui_SK"}};
    case 17:
        return {{80, "LongYou_SK"}};
    case 20:
        return {{39, "DadAr_DoubleBuckle"}};
    default:
        return {};
    }
}

std::string phrasePath(const char* folder) { return std::string("Game/") + folder + "/Phrase"; }

// All three functions are required up front because GameManager::startupGame calls each of them
// without testing it.
bool registerSceneMaker(uint16_t kind, const SceneMaker& maker) {
    if (!sceneClassOf(kind) || !maker.create || !maker.sinkOf || !maker.attachFrame) return false;
    registry().scenes[kind] = maker;
    return true;
}

bool registerPanelMaker(uint16_t kind, const PanelMaker& maker) {
    if (!panelClassOf(kind) || !maker.create || !maker.modelOf) return false;
    registry().panels[kind] = maker;
    return true;
}

// A maker registered after GameManager was built is still used, since showGameLoading retries a
// kind that has no layer yet. Once a layer exists, a replacement maker no longer affects it.
bool registerLoadingMaker(uint16_t kind, LoadingMaker maker) {
    if (!loadingClassOf(kind) || !maker) return false;
    registry().loadings[kind] = maker;
    return true;
}

const SceneMaker* findSceneMaker(uint16_t kind) {
    auto it = registry().scenes.find(kind);
    return it == registry().scenes.end() ? nullptr : &it->second;
}

const PanelMaker* findPanelMaker(uint16_t kind) {
    auto it = registry().panels.find(kind);
    return it == registry().panels.end() ? nullptr : &it->second;
}

LoadingMaker findLoadingMaker(uint16_t kind) {
    auto it = registry().loadings.find(kind);
    return it == registry().loadings.end() ? nullptr : it->second;
}

// Pointers obtained earlier from findSceneMaker or findPanelMaker dangle after this call.
void clearRegistrations() { registry() = Registry{}; }

} // namespace game_kinds
