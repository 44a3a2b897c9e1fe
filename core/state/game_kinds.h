#pragma once
// Which game kinds have which parts, and how the game factory (GameManager) builds them.
//
// The tables are fixed: the kinds that have a game scene, those that have a friend-room rule panel,
// those that have a loading layer (in the order the factory creates them), the phrase folders and their
// regional overrides. The classes themselves live in the game families' libraries, above the platform,
// so each family registers its makers when it is built, typically from one function the application
// (or a test) calls at start-up:
//
//     void landlord::registerGameKinds() {
//         game_kinds::registerScene<LandScene>(104);
//         game_kinds::registerLoadingLayer<LandLoadingLayer>(104);
//     }
//
// A kind of the table whose family has registered nothing yields no game, exactly like a kind outside
// the table. The templates are instantiated in the registering library, where the game classes and the
// frame interfaces are complete; the platform itself only calls through the makers. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

class BaseLayer;
class IGameFrameUI;
class IGameFrameUISink;
class IFriendRoomModel;
namespace gx {
class Layer;
}

namespace game_kinds {

struct KindClass {
    uint16_t kind;
    const char* className;
};
struct PhraseFolder {
    int kind;
    const char* folder; // the F of "Game/F/Phrase"
};

// The 49 kinds with a game scene, by kind.
const std::vector<KindClass>& sceneKinds();
// The 23 kinds with a friend-room rule panel, by kind.
const std::vector<KindClass>& panelKinds();
// The kinds with a loading layer, in the order the factory creates them.
const std::vector<KindClass>& loadingKinds();
// Null when the kind has no such part.
const char* sceneClassOf(uint16_t kind);
const char* panelClassOf(uint16_t kind);
const char* loadingClassOf(uint16_t kind);

// The phrase folders of every region, in registration order, and the overrides of one region code
// (applied after them; empty for a region without overrides).
const std::vector<PhraseFolder>& phraseFolders();
std::vector<PhraseFolder> regionOverrides(int region);
// "Game/" + folder + "/Phrase".
std::string phrasePath(const char* folder);

// --- Makers ---------------------------------------------------------------------------------------
struct SceneMaker {
    BaseLayer* (*create)() = nullptr;                        // constructed, not initialised
    IGameFrameUISink* (*sinkOf)(BaseLayer* scene) = nullptr; // the same object as the frame sees it
    void (*attachFrame)(BaseLayer* scene, IGameFrameUI* frame) = nullptr;
};
struct PanelMaker {
    gx::Layer* (*create)() = nullptr;
    IFriendRoomModel* (*modelOf)(gx::Layer* panel) = nullptr;
};
using LoadingMaker = gx::Layer* (*)();

// False (nothing registered) for a kind the table gives no such part, or an incomplete maker. A later
// registration for a kind replaces the earlier one.
bool registerSceneMaker(uint16_t kind, const SceneMaker& maker);
bool registerPanelMaker(uint16_t kind, const PanelMaker& maker);
bool registerLoadingMaker(uint16_t kind, LoadingMaker maker);
// Null when nothing is registered for the kind.
const SceneMaker* findSceneMaker(uint16_t kind);
const PanelMaker* findPanelMaker(uint16_t kind);
LoadingMaker findLoadingMaker(uint16_t kind);
// Forgets every registration (a test's clean slate).
void clearRegistrations();

// Scene: a BaseLayer that implements IGameFrameUISink, constructed with no arguments.
template <class Scene> bool registerScene(uint16_t kind) {
    SceneMaker maker;
    maker.create = []() -> BaseLayer* { return new Scene(); };
    maker.sinkOf = [](BaseLayer* scene) -> IGameFrameUISink* { return static_cast<Scene*>(scene); };
    maker.attachFrame = [](BaseLayer* scene, IGameFrameUI* frame) {
        static_cast<Scene*>(scene)->setGameFrameUISink(frame);
    };
    return registerSceneMaker(kind, maker);
}

// Panel: an engine layer that implements IFriendRoomModel, constructed with no arguments.
template <class Panel> bool registerPanel(uint16_t kind) {
    PanelMaker maker;
    maker.create = []() -> gx::Layer* { return new Panel(); };
    maker.modelOf = [](gx::Layer* panel) -> IFriendRoomModel* { return static_cast<Panel*>(panel); };
    return registerPanelMaker(kind, maker);
}

// Loading layer: an engine layer constructed with no arguments.
template <class Loading> bool registerLoadingLayer(uint16_t kind) {
    return registerLoadingMaker(kind, []() -> gx::Layer* { return new Loading(); });
}

} // namespace game_kinds
