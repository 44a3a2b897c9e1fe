#pragma once
// The game factory: the one place that turns a game kind into the game's scene (attached to the table
// frame), its friend-room rule panel, its loading layer and its chat-phrase folder. The frame, the chat
// view and the friend-room dialog reach every game through it and the frame interfaces; the games
// register their classes with game_kinds (core/state/game_kinds.h).
//
// Built on first use through Singleton<GameManager>::getInstance() and kept for the process. The phrase
// folders depend on the region code (channel id % 100000) read when the factory is built. Main thread
// only.
#include <map>
#include <string>

#include "core/util/singleton.h"
#include "engine/ref.h"

class IGameFrameUI;
class IGameFrameUISink;
class IFriendRoomModel;
namespace gx {
class Layer;
class Node;
} // namespace gx

class GameManager : public Singleton<GameManager> {
public:
    virtual ~GameManager();

    // Builds the scene of `kind`, gives it the frame, initialises it and adds it under `panel` (the
    // frame's game panel, which owns it from then on). *sink is the scene as the frame sees it, or null
    // when the kind has no game, nothing is registered for it, or its initialisation failed or could
    // not build its UI (the scene is then destroyed and nothing is added).
    void startupGame(unsigned short kind, gx::Node* panel, IGameFrameUISink** sink, IGameFrameUI* frame);

    // The rule panel of `kind`, initialised and autoreleased, for the caller to add to its screen;
    // *model is the same object as its IFriendRoomModel. Null (and *model null) when the kind has no
    // panel or it failed to initialise.
    gx::Layer* startupFriendRoomModel(unsigned short kind, IFriendRoomModel** model);

    // "Game/<folder>/Phrase", or "" when the kind has none.
    std::string getPhrasespath(int kind);
    // Sets the folder path of a kind, replacing an earlier one.
    void register_PhrasesPath(int kind, std::string folder);
    // Keeps the layer (one reference) for the process; a kind that has a layer keeps its first one.
    void register_GameLoadingViewHandlerClass(int kind, gx::Layer* layer);

    // Hides the current loading layer, then shows the one of `kind` under parent (initialised again
    // first; a failed initialisation shows nothing). A kind without a loading layer shows nothing.
    void showGameLoading(gx::Node* parent, int kind);
    // Removes the current loading layer from its parent (stopping its actions and timers); the factory
    // still holds it, so it can be shown again.
    void hideGameLoading();
    gx::Layer* currentGameLoading() const { return m_currentLoading; }

    // No view is kept per kind.
    gx::Node* getGameView(int kind, IGameFrameUISink* sink);

protected:
    friend class Singleton<GameManager>;
    // Protected rather than private so that a test can build a factory for another region.
    GameManager();

private:
    // Creates and registers the loading layer of a kind from its registered maker, if any.
    void createLoadingLayer(int kind);

    std::map<int, gx::RefPtr<gx::Layer>> m_loadingLayers;
    std::map<int, std::string> m_phrasePaths;
    gx::Layer* m_currentLoading = nullptr; // held by m_loadingLayers
};
