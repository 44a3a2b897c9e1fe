#include "core/state/game_manager.h"

#include "core/state/base_layer.h"
#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "engine/layer.h"

GameManager::GameManager() {
    for (const game_kinds::KindClass& k : game_kinds::loadingKinds())
        createLoadingLayer(k.kind);

    for (const game_kinds::PhraseFolder& f : game_kinds::phraseFolders())
        register_PhrasesPath(f.kind, game_kinds::phrasePath(f.folder));

    const int region = CGlobalUnits::getInstance()->GetChannelID() % 100000;
    for (const game_kinds::PhraseFolder& f : game_kinds::regionOverrides(region))
        register_PhrasesPath(f.kind, game_kinds::phrasePath(f.folder));
}

GameManager::~GameManager() {
    m_currentLoading = nullptr;
    m_loadingLayers.clear();
    m_phrasePaths.clear();
}

void GameManager::createLoadingLayer(int kind) {
    game_kinds::LoadingMaker make = game_kinds::findLoadingMaker(static_cast<uint16_t>(kind));
    if (!make) return;
    gx::Layer* layer = make();
    if (!layer) return;
    register_GameLoadingViewHandlerClass(kind, layer);
    layer->release(); // the registry's reference keeps it
}

void GameManager::startupGame(unsigned short kind, gx::Node* panel, IGameFrameUISink** sink,
                              IGameFrameUI* frame) {
    // The caller reads the out-parameter whatever happens; it must never keep a stale value.
    if (sink) *sink = nullptr;
    const game_kinds::SceneMaker* maker = game_kinds::findSceneMaker(kind);
    if (!maker || !panel) return;

    BaseLayer* scene = maker->create();
    if (!scene) return;
    IGameFrameUISink* side = maker->sinkOf(scene);
    if (sink) *sink = side;
    // The game knows its frame before it builds any of its UI.
    maker->attachFrame(scene, frame);
    // A scene that could not build its table (its layout missing) would meet the first message with
    // none of its nodes: no game is better than one that cannot show anything.
    if (!scene->init() || !scene->isUIReady()) {
        scene->release();
        if (sink) *sink = nullptr;
        return;
    }
    scene->autorelease();
    panel->addChild(scene);
}

gx::Layer* GameManager::startupFriendRoomModel(unsigned short kind, IFriendRoomModel** model) {
    if (model) *model = nullptr;
    const game_kinds::PanelMaker* maker = game_kinds::findPanelMaker(kind);
    if (!maker) return nullptr;
    gx::Layer* panel = maker->create();
    if (!panel) return nullptr;
    if (model) *model = maker->modelOf(panel);
    if (!panel->init()) {
        panel->release();
        if (model) *model = nullptr;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

std::string GameManager::getPhrasespath(int kind) {
    auto it = m_phrasePaths.find(kind);
    return it == m_phrasePaths.end() ? std::string() : it->second;
}

void GameManager::register_PhrasesPath(int kind, std::string folder) {
    m_phrasePaths[kind] = std::move(folder);
}

void GameManager::register_GameLoadingViewHandlerClass(int kind, gx::Layer* layer) {
    if (!layer || m_loadingLayers.count(kind)) return;
    m_loadingLayers.emplace(kind, gx::RefPtr<gx::Layer>(layer));
}

void GameManager::showGameLoading(gx::Node* parent, int kind) {
    hideGameLoading();
    // A family registered after the factory was built still gets its layer, made once on first show.
    if (!m_loadingLayers.count(kind)) createLoadingLayer(kind);
    auto it = m_loadingLayers.find(kind);
    if (it == m_loadingLayers.end() || !parent) return;
    gx::Layer* layer = it->second.get();
    m_currentLoading = layer;
    if (!layer->init()) {
        m_currentLoading = nullptr;
        return;
    }
    parent->addChild(layer);
}

void GameManager::hideGameLoading() {
    if (!m_currentLoading) return;
    if (m_currentLoading->getParent()) m_currentLoading->removeFromParentAndCleanup(true);
    m_currentLoading = nullptr;
}

gx::Node* GameManager::getGameView(int, IGameFrameUISink*) { return nullptr; }
