/*
 * Hosts one table game: loads the panel layout, starts the game inside it, and stands between that
 * game and the room. Room and socket events arrive through Notify, which turns them into calls on
 * the game held in m_pGameFrameUISink; the game calls back for the shared buttons, dialogs and
 * sending. The game starts from InitUI when the player already has a table, otherwise from Notify
 * when his own seat is reported. Leaving sets m_bLeaving first, then drops the game, then changes
 * scene, so code that runs after a call into the game must test that flag or the game pointer
 * again.
 */
#include "frame/game_frame_scene.h"

#include <cstring>

#include "core/net/net_room.h"
#include "core/net/room_reconnect.h"
#include "core/net/tcp_handler_game_server.h"
#include "core/net/tcp_socket_manager.h"
#include "core/net/wire.h"
#include "core/services/android_func.h"
#include "core/services/download_image.h"
#include "core/services/table_score_handle.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/text_convert.h"
#include "core/util/text_format.h"
#include "core/util/time_util.h"
#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frame/frame_hooks.h"
#include "frame/game_setting_layer.h"
#include "frame/game_user_info_layer.h"
#include "frame/simple_colorful_text.h"

char GameFrameScene::m_bShowPapoGZ = 0;
// Unix time in seconds that OnLookonButton measures its 30 second wait from. It is static, so the
// wait carries over when one frame is destroyed and another is built.
int64_t GameFrameScene::m_lastRQPangguanTime = 0;

namespace {

constexpr const char* kLayoutFile = "GameFrameScene.csb";
// SendData and ExitRoom must name the same socket, or the frame would close a link other than the
// one it sends on.
constexpr int kSocketGame = 2;

const gx::Color3B kTextDefault{173, 219, 255};

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
std::string lang(const char* key) { return safeText(global()->language(key)); }

// Gives null both for a missing node and for a node of another type, so callers test one result
// for both cases.
template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

// Accepts null, which lets the callers work with a layout that lacks some of the panels.
void showNode(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Built on first use and kept until the program ends; ExitGameByFrame closes its database on the
// way out of a table.
TableScoreHandle& scoreStore() {
    static TableScoreHandle store;
    return store;
}

void showBox(const std::string& text, int style, scene_switch::DialogCallback cb = {},
             gx::Node* parent = nullptr) {
    scene_switch::showMessageBox(text, style, std::move(cb), 0, parent);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Building

gx::Scene* GameFrameScene::createScene(int kind) {
    gx::Scene* scene = gx::Scene::create();
    GameFrameScene* frame = create(kind);
    // The frame from create is already autoreleased, so returning early here leaves nothing to
    // delete by hand.
    if (!scene || !frame) return nullptr;
    scene->addChild(frame);
    return scene;
}

// Gives RoomData a way to build this scene from a kind number. The lambda captures nothing, so it
// depends on no existing frame.
void GameFrameScene::registerMaker() {
    RoomData::registerGameFrameMaker([](unsigned short kind) { return createScene(kind); });
}

GameFrameScene* GameFrameScene::create(int kind) {
    auto* frame = new GameFrameScene();
    // Set before init, because InitUI passes the kind to LoadGameView when the player is already
    // seated. The cast keeps the low 16 bits.
    frame->m_wKindID = static_cast<uint16_t>(kind);
    if (!frame->init()) {
        // Deleting directly is right here, as the object has not been handed to the autorelease
        // pool yet. After autorelease the same delete would free it twice.
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

GameFrameScene::GameFrameScene() {
    // Listening lasts from here to the destructor, so it begins before InitUI has found a single
    // panel. Code reached from Notify therefore has to cope with null pointers.
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_ROOM, this);
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_GAMEFRAME, this);
    clearGlobalExitMap();
}

GameFrameScene::~GameFrameScene() {
    cancelReconnect();
    // Without this the message center would keep a pointer to a destroyed frame and call it on the
    // next notification.
    CMessageCenter::getInstance()->RemoveAllListenner(this);
}

bool GameFrameScene::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    // A layout that cannot be loaded is the one failure reported to the caller. Single nodes
    // missing from it are tolerated, and their features stay absent.
    if (!root) {
        QMLog::logError("frame: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    CGlobalUnits* g = global();

    // 1. Game panel, common panel, menu and lookers list.
    m_pGamePanel = TLSeekNodeByName(root, "GamePanel");
    showNode(m_pGamePanel, true);
    // Each lookup falls back to a wider node when the narrower panel is missing, so a layout with
    // another nesting still yields its buttons and texts.
    m_pCommPanel = TLSeekNodeByName(m_pGamePanel ? m_pGamePanel : root, "Panel_GameComm");
    m_pBtnOpen = SetCMDToButtonByName("Button_open", CMD_OPEN_MENU, m_pCommPanel ? m_pCommPanel : root);
    m_pTextTime = seek<gx::ui::Text>(m_pCommPanel ? m_pCommPanel : root, "Text_Time");
    m_pImageMsg = TLSeekNodeByName(m_pCommPanel ? m_pCommPanel : root, "Image_msg");
    showNode(m_pImageMsg, false);
    m_pSettingPanel = TLSeekNodeByName(root, "settingPanel");
    showNode(m_pSettingPanel, false);
    // The panel itself takes clicks, so a tap on it beside the buttons closes the menu.
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(m_pSettingPanel)) {
        panel->setTouchEnabled(true);
        panel->addClickEventListener([this](gx::Ref*) { closeMenu(); });
    }
    m_pPangguanPanel = TLSeekNodeByName(root, "PangguanPanel");
    showNode(m_pPangguanPanel, false);
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(m_pPangguanPanel)) {
        panel->setTouchEnabled(true);
        panel->addClickEventListener([this](gx::Ref*) { showNode(m_pPangguanPanel, false); });
    }
    m_pLookonList = seek<gx::ui::ListView>(m_pPangguanPanel ? m_pPangguanPanel : root, "ListView_1");
    if (m_pLookonList) {
        // The reference keeps the template row alive while the list that contains it is emptied
        // two steps below.
        gx::RefPtr<gx::ui::Widget> model(seek<gx::ui::Widget>(m_pLookonList, "Panel_Sub"));
        if (model) m_pLookonList->setItemModel(model.get());
        m_pLookonList->removeAllItems();
        m_pLookonList->setScrollBarEnabled(false);
    }

    // 2. Menu buttons.
    gx::Node* menu = m_pSettingPanel ? m_pSettingPanel : root;
    gx::Node* rule = SetCMDToButtonByName("Button_rule", CMD_RULE, menu);
    SetCMDToButtonByName("Button_exit", CMD_EXIT, menu);
    SetCMDToButtonByName("Button_set", CMD_SETTING, menu);
    gx::Node* friends = SetCMDToButtonByName("Button_friend", CMD_FRIEND, menu);
    m_pBtnPg = dynamic_cast<gx::ui::Button*>(SetCMDToButtonByName("Button_Pg", CMD_LOOKON, menu));
    m_pBtnVoice = dynamic_cast<gx::ui::Button*>(SetCMDToButtonByName("Button_Voice", CMD_AUTO_VOICE, menu));
    showNode(rule, g->m_bAllGames);
    showNode(friends, g->m_bAllGames);
    showNode(m_pBtnPg, g->m_bAllGames);
    m_pImageFriendMsg = TLSeekNodeByName(menu, "Image_friendmsg");
    showNode(m_pImageFriendMsg, false);
    if (m_pBtnVoice)
        m_pBtnVoice->loadTextureNormal(g->m_bAutoPlayVoice ? "vekui_new/gam_btn_autovoice.png"
                                                           : "vekui_new/gam_btn_autovoice1.png");

    // 3. System texts and the notice ticker.
    m_pFrameMessage = TLSeekNodeByName(root, "FrameMessage");
    showNode(m_pFrameMessage, false);
    if (g->m_bAllGames) frame_hooks::show(frame_hooks::hooks().topMessage, "topMessage", this);

    // 4. Looking on.
    tagUserInfo* me = g->GetMyUserInfo();
    // Done before the game is built in the last step, so a game that asks IsLookonUser during its
    // own construction already gets the right answer.
    if (me && me->cbUserStatus == US_LOOKON) {
        m_cbLookon = 1;
        if (m_pBtnPg) m_pBtnPg->loadTextureNormal("vekui_new/gam_btn_PG2.png");
    }

    // 5, 6. Match and knock-out panels.
    m_pMatchPanel = TLSeekNodeByName(root, "Panel_Math");
    // The panel is filled in for an auto-start room and emptied for any other, so leftover layout
    // content does not show. The knock-out panel below follows the same pattern.
    if (isAutoStart()) {
        InitMatchPanel();
    } else if (m_pMatchPanel) {
        m_pMatchPanel->removeAllChildren();
    }
    m_pPapoPanel = TLSeekNodeByName(root, "Panel_Match_Papo");
    if (isPapoRoom()) {
        InitPapoPanel();
    } else if (m_pPapoPanel) {
        m_pPapoPanel->removeAllChildren();
    }

    // 7. Clock and badges.
    RefreshClock();

    // 8. Already seated: the game starts now.
    me = g->GetMyUserInfo();
    // A player without a table gets no game yet; Notify builds it when a user report arrives that
    // carries his own id and a table.
    if (me && me->wTableID != INVALID_TABLE) {
        LoadGameView(m_wKindID);
        LoadTableUser();
        // The game can leave while it is being built or told of the users. Once m_bLeaving is set,
        // the options must not be sent for a table that is being given up.
        if (!m_bLeaving) net_room::sendGameOption(false);
    }
    return true;
}

void GameFrameScene::onEnter() {
    BaseLayer::onEnter();
    setKeyboardEnabled(true);
}

void GameFrameScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    schedule([this](float dt) { OnTimeUpdate(dt); }, 1.f, "frame_clock");
    // The anchor exists when the game passed one to CreateCommUI. The sprite test keeps a second
    // entry of the scene from adding another picture; updateGameEnd then picks the first image or
    // hides the sprite.
    if (m_pAdAnchor && !m_pAdSprite) {
        m_pAdSprite = gx::Sprite::create();
        m_pAdSprite->setAnchorPoint(gx::Vec2(0.5f, 1.f));
        m_pAdSprite->setPosition(gx::Vec2(667, 750));
        m_pAdAnchor->addChild(m_pAdSprite);
        updateGameEnd();
    }
}

void GameFrameScene::onExit() {
    // The attempt is tied to this frame, so it must end when the frame leaves the stage. The
    // destructor repeats the call for a frame that never entered it.
    cancelReconnect();
    BaseLayer::onExit();
}

void GameFrameScene::onKeyReleased(gx::KeyCode key, gx::Event*) {
    if (key != gx::KeyCode::KEY_BACK) return;
    // While the match page or the rule page is open, the back key must not also take the player
    // out of the table. Otherwise it acts exactly like the exit button, guard included.
    if (m_pMatchWeb && m_pMatchWeb->isVisible()) return;
    if (m_pParent && m_pParent->getChildByTag(kRulePageTag)) return;
    onButtonCmd(CMD_EXIT);
}

// ---------------------------------------------------------------------------------------------------
// Room state

uint32_t GameFrameScene::serverRule() const { return global()->m_ServerConfig.dwServerRule; }
bool GameFrameScene::isPapoRoom() const { return (serverRule() & SERVER_RULE_PAPO) != 0; }
bool GameFrameScene::isAutoStart() const { return RoomData::getInstance()->m_bAutoStart; }
bool GameFrameScene::IsLookonUser() { return m_cbLookon != 0; }
bool GameFrameScene::reconnecting() const { return RoomReconnect::getInstance()->IsBusyFor(this); }

void GameFrameScene::clearGlobalExitMap() {
    // The state keeps no table-bound map of its own for the frame to clear.
}

void GameFrameScene::closeMenu() {
    showNode(m_pBtnOpen, true);
    showNode(m_pSettingPanel, false);
}

// ---------------------------------------------------------------------------------------------------
// Notifications

void GameFrameScene::Notify(CNotification* n) {
    if (!n) return;
    const int sub = n->GetSub();
    void* data = n->GetData();
    // The two kinds number their events separately: 11 means a text to show for the room kind, but
    // a change of chairs for the frame kind further down. The kind must be settled before the
    // number is looked at.
    if (n->GetKind() == NOTIFY_KIND_ROOM) {
        // The text read below starts four bytes into the data, so the sender has to supply at
        // least those four bytes and a terminated string.
        if (sub == 11 && data && isPapoRoom()) {
            // The session appends a terminating zero after the text.
            const std::string text = a2u(static_cast<const char*>(data) + 4);
            // The box can outlive the frame, so its callback holds a weak reference and does
            // nothing once the frame is gone. The other boxes opened by the frame do the same.
            showBox(text, scene_switch::kStyleOneButton,
                    [self = gx::WeakRef<GameFrameScene>(this)](int select) {
                        if (self) self->afterPapoExit(select, nullptr);
                    });
        }
        return;
    }
    if (n->GetKind() != NOTIFY_KIND_GAMEFRAME) return;
    CGlobalUnits* g = global();
    switch (sub) {
    case 0:
        if (data) {
            const auto* m = static_cast<const tagGameFrameMessage*>(data);
            OnSocketRead(m->wMainCmdID, m->wSubCmdID, m->pData, m->wDataSize);
        }
        break;
    case 1:
        OnDisConnet();
        break;
    case 2:
        if (!isAutoStart()) ExitGameByFrame();
        break;
    case 3:
        // Clearing the id first rules out a reconnection, since ReConnetGameServer returns on
        // zero. ExitRoom then waits two seconds before it closes the link and goes to the plaza.
        g->m_wCurrentServerID = 0;
        cancelReconnect();
        ExitRoom(2);
        break;
    case 4:
        if (gameAlive()) m_pGameFrameUISink->EventUserLeave(n->GetArgument());
        break;
    case 5: {
        if (!data) break;
        tagUserInfo user;
        // The data must hold a complete tagUserInfo. Copying it into a local gives a properly
        // typed record that stays valid if the game changes the room's user map during the calls
        // below.
        std::memcpy(&user, data, sizeof user);
        const tagUserInfo* me = g->GetMyUserInfo();
        // The test for INVALID_TABLE is needed as well as the comparison: two users who both have
        // no table would otherwise count as sitting together.
        if (!me || me->wTableID == INVALID_TABLE || user.wTableID != me->wTableID) break;
        // The player's own arrival is what starts the game. If it is already running, LoadGameView
        // returns at once and the game is told of the table's users again.
        if (user.dwUserID == g->m_UserData.dwUserID) {
            LoadGameView(m_wKindID);
            LoadTableUser();
            if (!m_bLeaving) net_room::sendGameOption(false);
        } else if (user.cbUserStatus != US_LOOKON && gameAlive()) {
            m_pGameFrameUISink->EventUserEnter(n->GetArgument());
        }
        break;
    }
    case 6:
        if (gameAlive()) m_pGameFrameUISink->EventUserReady(n->GetArgument(), true);
        break;
    case 7:
        if (gameAlive()) m_pGameFrameUISink->EventUserReady(n->GetArgument(), false);
        if (isPapoRoom()) showNode(m_pPapoPanel, false);
        break;
    case 8:
        if (data) OnPropNotify(static_cast<const uint8_t*>(data));
        break;
    case 9:
        if (data && gameAlive())
            m_pGameFrameUISink->updateTableLockState(static_cast<const uint8_t*>(data)[0] == 1);
        break;
    case 10:
        if (gameAlive()) m_pGameFrameUISink->EventUpdateUserScore(n->GetArgument());
        break;
    case 11:
        if (data && gameAlive()) {
            const auto* pair = static_cast<const tagViewChairPair*>(data);
            m_pGameFrameUISink->EventSwitchUserChair(pair->wSecond, pair->wFirst);
        }
        break;
    case 12:
        ShowBtnLucky(static_cast<int>(g->m_dwLuckyValue), g->m_nLuckyCount);
        break;
    case 13:
        if (data) OnRewardNotify(static_cast<const uint8_t*>(data));
        break;
    case 14:
        if (m_pPapoPanel) m_pPapoPanel->scheduleOnce([this](float) { OnPapoResult(); }, 2.f, "papo_result");
        break;
    case 15:
        ShowPapoMap();
        break;
    case 16:
        if (gameAlive()) {
            // The game hears of the new room first. It may leave in response, so the custom rules
            // are sent after testing m_bLeaving.
            m_pGameFrameUISink->EventCreateFriendRoomSuccess(g->m_FriendRoomModel);
            if (!m_bLeaving) net_room::sendCustomRule();
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// The game

void GameFrameScene::LoadGameView(uint16_t kind) {
    // A second call for a running game is harmless, and a frame on its way out must not start a
    // new one.
    if (m_pGameFrameUISink || m_bLeaving || !m_pGamePanel) return;
    global()->getChatRecordList(0).clear();
    if (frame_hooks::hooks().loadPhrases) frame_hooks::hooks().loadPhrases(kind);
    // The result goes into a local first, so m_pGameFrameUISink stays null for as long as
    // startupGame runs, even though the game may already call CreateCommUI. A game that left
    // meanwhile is then not stored as the current one.
    IGameFrameUISink* sink = nullptr;
    GameManager::getInstance()->startupGame(kind, m_pGamePanel, &sink, this);
    // The game may have left the table while it was being built.
    if (m_bLeaving) return;
    m_pGameFrameUISink = sink;
    // CreateCommUI could not make the buttons while the game was unknown to the frame, so they are
    // made up for here.
    MakeCommButtons();
}

void GameFrameScene::LoadTableUser() {
    CGlobalUnits* g = global();
    const tagUserInfo* me = g->GetMyUserInfo();
    if (!gameAlive() || !me || me->wChairID == INVALID_CHAIR) return;
    // Both values are copied out because the call to the game below can change the room, after
    // which the record behind me may no longer hold.
    const uint32_t myId = me->dwUserID;
    const uint16_t myTable = me->wTableID;
    m_pGameFrameUISink->EventUserEnter(me->wChairID);
    // The game may change the room while it is told; walk a copy of who sits here.
    std::vector<uint16_t> chairs;
    // A looker is listed at the chair he watches: that chair's player is told of once, by his own row.
    for (const auto& [id, user] : g->m_RoomUserMap)
        if (user.wTableID == myTable && id != myId && user.cbUserStatus != US_LOOKON) {
            const uint16_t chair = user.wChairID; // packed: copied, never bound
            chairs.push_back(chair);
        }
    for (uint16_t chair : chairs) {
        // Tested again for each chair. With chairs 1 and 3 listed, a game that leaves on hearing
        // of chair 1 must not be called for chair 3.
        if (!gameAlive()) return;
        m_pGameFrameUISink->EventUserEnter(chair);
    }
}

// ---------------------------------------------------------------------------------------------------
// IGameFrameUI

gx::Node* GameFrameScene::CreateCommUI(gx::Node* parent, int zOrder, gx::Node* adAnchor) {
    // The first parent given stays in use: later calls change nothing and get that parent back.
    // DropGame clears it.
    if (m_pParent || !parent) return m_pParent;
    m_pParent = parent;
    m_nZOrder = zOrder;
    m_pAdAnchor = adAnchor;
    // A game calls this while it is being built, before the factory hands it over; its buttons then
    // follow as soon as the frame knows the game.
    if (gameAlive()) MakeCommButtons();
    if (m_pCommPanel && m_pCommPanel->getParent() != parent) {
        // The extra reference keeps the panel alive between its old and its new parent. Removing
        // it without cleanup lets its running actions survive the move.
        gx::RefPtr<gx::Node> keep(m_pCommPanel);
        m_pCommPanel->removeFromParentAndCleanup(false);
        parent->addChild(m_pCommPanel, zOrder);
    }
    return m_pParent;
}

void GameFrameScene::MakeCommButtons() {
    // Called both from LoadGameView and from CreateCommUI, in whichever order they happen. The
    // call that finds parent and game both present does the work, and the chat button then marks
    // it as done.
    if (!m_pParent || !gameAlive() || m_pChatButton) return;
    MakeChatButtons();
    CGlobalUnits* g = global();
    if (g->m_nLuckyCount > 0 && g->m_bAllGames)
        ShowBtnLucky(static_cast<int>(g->m_dwLuckyValue), g->m_nLuckyCount);
}

void GameFrameScene::MakeChatButtons() {
    if (!m_pParent || !gameAlive()) return;
    auto* chat = gx::ui::Button::create("vekui_new/game_btn_Chat.png");
    chat->setName("btnFrameChat");
    chat->setTouchEnabled(true);
    // The game decides where the buttons go, which is why they cannot be made before it is known.
    chat->setPosition(m_pGameFrameUISink->GetChatBtnPos());
    chat->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
        if (type == gx::ui::TouchEventType::ENDED) ShowChatView();
    });
    m_pParent->addChild(chat, m_nZOrder);
    m_pChatButton = chat;

    auto* voice = gx::ui::Button::create("vekui/btn_voice.png");
    voice->setName("btnFrameVoice");
    voice->setTouchEnabled(true);
    voice->setPosition(m_pGameFrameUISink->GetVoiceBtnPos());
    voice->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
        // The hook is looked up at each touch and not when the button is made, so a recorder
        // installed later still works. Lookers get no recording at all.
        const auto& record = frame_hooks::hooks().voiceRecord;
        if (m_cbLookon || !record) return;
        using Record = frame_hooks::Hooks::Record;
        if (type == gx::ui::TouchEventType::BEGAN) record(Record::Start);
        if (type == gx::ui::TouchEventType::ENDED) record(Record::Stop);
        // A finger that slides off the button ends in Cancel and not in Stop, so the recorder can
        // tell an abandoned recording from a finished one.
        if (type == gx::ui::TouchEventType::CANCELED) record(Record::Cancel);
    });
    m_pParent->addChild(voice, m_nZOrder);
    m_pVoiceButton = voice;
}

void GameFrameScene::SendSitDown(uint16_t table, uint16_t chair, const char* password) {
    net_room::sendSitDown(table, chair, password);
}

void GameFrameScene::SendReady() { net_room::sendReady(); }

void GameFrameScene::SendData(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    // With a null pointer the size is forced to zero, so a wrong size cannot make the socket read
    // from null.
    TCPSocketManager::getInstance()->SendData(kSocketGame, main, sub, data, data ? size : 0);
}

void GameFrameScene::ExitGame(bool) {
    // A request from the game is ignored in knock-out and auto-start rooms. The frame's own
    // commands call ExitGameByFrame directly and are not held back by this.
    if (isPapoRoom() || isAutoStart()) return;
    ExitGameByFrame();
}

void GameFrameScene::ShowSettingView(const char*) {
    if (!m_pParent) return;
    auto* layer = GameSettingLayer::create("");
    if (layer) m_pParent->addChild(layer, m_nZOrder);
}

void GameFrameScene::ShowChatView() {
    if (m_cbLookon || !m_pParent) return;
    frame_hooks::show(frame_hooks::hooks().chatView, "chatView", m_pParent, m_nZOrder);
}

void GameFrameScene::ShowGameUserInfo(uint16_t chair) {
    if (m_cbLookon || !m_pParent) return;
    CGlobalUnits* g = global();
    // An empty chair turns the request into an invitation. That needs the player's own record,
    // because the table number comes from it.
    if (!g->GetTableUser(chair)) {
        const tagUserInfo* me = g->GetMyUserInfo();
        if (me) Invitation(me->wTableID, chair);
        return;
    }
    auto* card = GameUserInfoLayer::create();
    if (!card) return;
    m_pParent->addChild(card, m_nZOrder);
    card->setUserInfo(chair);
}

void GameFrameScene::ShowFriendLayer() {
    if (m_pParent) frame_hooks::show(frame_hooks::hooks().friendLayer, "friendLayer", m_pParent, m_nZOrder);
}

void GameFrameScene::Invitation(uint16_t table, uint16_t) {
    CGlobalUnits* g = global();
    // The second parameter has no name because the chair is not passed on: the invitation carries
    // the server, the table and the room text.
    if (isAutoStart() || isPapoRoom() || m_cbLookon || !g->m_bAllGames || !m_pParent) return;
    frame_hooks::show(frame_hooks::hooks().inviteLayer, "inviteLayer", m_pParent, m_nZOrder,
                      static_cast<int>(g->m_wCurrentServerID), static_cast<int>(table),
                      RoomData::getInstance()->m_strRoomText);
}

void GameFrameScene::updateGameEnd() {
    if (!m_pAdSprite) return;
    RoomData* room = RoomData::getInstance();
    if (room->m_AdImageList.empty()) {
        m_pAdSprite->setVisible(false);
        return;
    }
    // The index lives in RoomData, so the rotation continues across frames. A list that shrank to
    // two images while the index stood at 2 starts again at 0.
    if (room->m_dwAdIndex >= room->m_AdImageList.size()) room->m_dwAdIndex = 0;
    m_pAdSprite->setVisible(true);
    CDownloadImage::getInstance()->DownloadImage(room->m_AdImageList[room->m_dwAdIndex].c_str(), m_pAdSprite,
                                                 false, false);
    // Moves on for the next call and wraps: with three images, index 2 is followed by (2 + 1) % 3
    // = 0. The early return above keeps this from dividing by an empty list's size.
    room->m_dwAdIndex = (room->m_dwAdIndex + 1) % room->m_AdImageList.size();
}

void GameFrameScene::LockTable(bool lock) { net_room::requstLockTable(lock); }

void GameFrameScene::Share() {
    // The callback captures nothing from the frame, so it may run after the frame is gone. A
    // failed capture shares nothing.
    gx::captureScreen(
        [](bool ok, const std::string& file) {
            if (ok)
                CAndroidFunc::SharedToWXforImage(true, global()->m_BaseConfig.shareicon.c_str(), file.c_str(),
                                                 false);
        },
        "captureScreen.jpg");
}

// ---------------------------------------------------------------------------------------------------
// Commands

void GameFrameScene::onButtonCmd(int command) {
    switch (command) {
    case CMD_OPEN_MENU:
        showNode(m_pBtnOpen, false);
        showNode(m_pSettingPanel, true);
        break;
    case CMD_CLOSE_MENU:
        closeMenu();
        break;
    case CMD_EXIT: {
        // Stops repeated presses from stacking boxes or leaving twice. afterEixt clears the guard
        // when the box is answered; on the path that leaves at once it stays set.
        if (m_cbExitGuard) break;
        m_cbExitGuard = 1;
        closeMenu();
        const tagUserInfo* me = global()->GetMyUserInfo();
        // During a running round the player gets a message and stays, since afterEixt merely
        // clears the guard. In auto-start rooms he may leave even while playing.
        if (isAutoStart() || !me || me->cbUserStatus != US_PLAYING) {
            ExitGameByFrame();
        } else {
            showBox(lang("ExitGame"), scene_switch::kStyleOneButton,
                    [self = gx::WeakRef<GameFrameScene>(this)](int select) {
                        if (self) self->afterEixt(select, nullptr);
                    });
        }
        break;
    }
    case CMD_SETTING:
        closeMenu();
        ShowSettingView("");
        break;
    case CMD_FRIEND:
        closeMenu();
        ShowFriendLayer();
        break;
    case CMD_RULE:
        ShowRulePage();
        closeMenu();
        break;
    case CMD_LOOKON:
        OnLookonButton();
        break;
    case CMD_AUTO_VOICE:
        ToggleAutoVoice();
        break;
    case CMD_MATCH_REWARD:
        ToggleMatchReward();
        break;
    case CMD_PAPO_START:
        showNode(m_pPapoRule, false);
        showNode(m_pPapoWait, true);
        showNode(m_pPapoStart, false);
        // Names no particular table or chair. The countdown in OnTimeUpdate reaches this same
        // command when it runs out.
        SendSitDown(INVALID_TABLE, INVALID_CHAIR, nullptr);
        break;
    case CMD_PAPO_EXIT: {
        const uint8_t level = RoomData::getInstance()->GetPapoLevel();
        const uint8_t count = RoomData::getInstance()->m_cbPapoRoom[4];
        // Asks first unless the level is 0 or the count equals level + 1. At level 2, a count of 5
        // brings up the question and a count of 3 leaves at once. The sum is an int, so level 255
        // gives 256 and does not wrap.
        if (level != 0 && count != level + 1) {
            showBox(lang("PapoMatchExit"), scene_switch::kStyleTwoButtons,
                    [self = gx::WeakRef<GameFrameScene>(this)](int select) {
                        if (self) self->afterPapoExit(select, nullptr);
                    });
        } else {
            ExitGameByFrame();
        }
        break;
    }
    case CMD_MATCH_EXIT:
        ExitGameByFrame();
        break;
    case CMD_PAPO_RULE_EXIT:
        showNode(m_pPapoRule, false);
        break;
    default:
        break;
    }
}

void GameFrameScene::ShowRulePage() {
    if (!m_pParent) return;
    if (!frame_hooks::hooks().webLayer) {
        frame_hooks::logMissing("webLayer");
        return;
    }
    const std::string host = gx::Settings::instance().getStringForKey("RULEHOST", "http://127.0.0.1");
    const std::string url = host + formatText("/qimoragame/rule/%d/index.html", m_wKindID);
    // The page must be added under m_pParent with this tag, because onKeyReleased looks there for
    // it to decide whether the back key is taken.
    frame_hooks::hooks().webLayer(m_pParent, m_nZOrder, kRulePageTag, url);
}

void GameFrameScene::OnLookonButton() {
    if (m_cbLookon) {
        const int64_t elapsed = gx::clock().unixTime() - m_lastRQPangguanTime;
        // A looker may ask again after 30 full seconds. At 12 elapsed seconds the banner says 18,
        // at 29 it says 1, and at 30 the request goes out.
        if (elapsed > 29) {
            net_room::reusetLookon();
            if (m_pBtnPg) {
                m_pBtnPg->setEnabled(false);
                m_pBtnPg->loadTextureNormal("vekui_new/gam_btn_PG3.png");
            }
        } else {
            scene_switch::showBanner(formatText(global()->language("Lookonwait"), 30 - elapsed));
        }
        return;
    }
    closeMenu();
    showNode(m_pPangguanPanel, true);
    RefreshLookonList();
}

void GameFrameScene::RefreshLookonList() {
    if (!m_pLookonList || !m_pLookonList->getItemModel()) return;
    m_pLookonList->removeAllItems();
    CGlobalUnits* g = global();
    // The first zero id ends the list, so ids must be stored without gaps. A user no longer known
    // to the room is skipped, so row numbers need not match positions in the array.
    for (int i = 0; i < kLookonCount && m_dwLookonUser[i] != 0; ++i) {
        const tagUserInfo* user = g->GetRoomUserInfo(m_dwLookonUser[i]);
        if (!user) continue;
        m_pLookonList->pushBackDefaultItem();
        gx::ui::Widget* row = m_pLookonList->getItems().back();
        row->setTag(static_cast<int>(user->dwUserID));
        if (auto* name = seek<gx::ui::Text>(row, "Text_NickName")) name->setString(user->szNickName);
        auto* state = seek<gx::ui::Button>(row, "Button_State");
        if (!state) continue;
        const uint8_t allowed = m_cbLookonAllowed[i] ? 1 : 0;
        // The tag stores the current permission, and the click handler sends its opposite: a row
        // with tag 1 asks for 0.
        state->setTag(allowed);
        state->loadTextureNormal(allowed ? "vekui_new/btn_pg_2.png" : "vekui_new/btn_pg_1.png");
        state->setTouchEnabled(true);
        // The handler keeps the id by value, because the user record may be gone by the time the
        // button is pressed.
        const uint32_t id = user->dwUserID;
        state->addTouchEventListener([id](gx::Ref* sender, gx::ui::TouchEventType type) {
            if (type != gx::ui::TouchEventType::ENDED) return;
            global()->PlayGameSound(kButtonSound);
            auto* button = static_cast<gx::ui::Button*>(sender);
            net_room::allowLookon(id, button->getTag() ? 0 : 1);
        });
    }
}

void GameFrameScene::ToggleAutoVoice() {
    CGlobalUnits* g = global();
    g->setAutoPlayVoic(!g->m_bAutoPlayVoice);
    // The picture is chosen from the flag as read back after the setter, so it shows what was
    // really stored.
    if (m_pBtnVoice)
        m_pBtnVoice->loadTextureNormal(g->m_bAutoPlayVoice ? "vekui_new/gam_btn_autovoice.png"
                                                           : "vekui_new/gam_btn_autovoice1.png");
}

// ---------------------------------------------------------------------------------------------------
// Leaving

void GameFrameScene::ExitGameByFrame() {
    if (m_bLeaving) return;
    // Set before anything else, since ClearGame may lead the game to ask for the exit again; that
    // second call then ends at the test above.
    m_bLeaving = true;
    cancelReconnect();

    DropGame();

    scoreStore().CloseDB();
    clearGlobalExitMap();

    CGlobalUnits* g = global();
    const uint32_t rule = serverRule();
    // These rooms lead back to the plaza and close the link through ExitRoom. From the others the
    // player returns to the room scene, and the connection is left open.
    const bool toLobby =
        (rule & (SERVER_RULE_AUTO_SEAT | SERVER_RULE_FRIEND | SERVER_RULE_PAPO)) != 0 || isAutoStart();
    RoomData::getInstance()->m_bInGame = false;
    const tagUserInfo* me = g->GetMyUserInfo();
    // Skipped for a player without a table, as there is no seat to give up. The game has been
    // dropped by now, so it does not hear of any reply.
    if (me && me->wTableID != INVALID_TABLE) net_room::sendStandUp(me->wTableID, me->wChairID, false);

    if (toLobby) {
        g->m_wCurrentServerID = 0;
        ExitRoom(0);
    } else {
        g->CreateRoomSence();
    }
}

void GameFrameScene::DropGame() {
    // The game is told first and then forgotten: nothing reaches it after this.
    IGameFrameUISink* game = m_pGameFrameUISink;
    // Cleared before ClearGame runs, so calls the game makes back into the frame find no game. It
    // also makes a second DropGame harmless, which happens when ExitGameByFrame goes on to
    // ExitRoom.
    m_pGameFrameUISink = nullptr;
    if (game) game->ClearGame();
    // Without a parent the settings, chat, player card, friend, invitation and rule methods return
    // early, so nothing new opens during the exit.
    m_pParent = nullptr;
}

void GameFrameScene::ExitRoom(int delay) {
    // There is no early return on this flag, because ExitGameByFrame has already set it when it
    // calls here.
    m_bLeaving = true;
    cancelReconnect();
    // Every way out of the table ends the game's clocks and steps at once, whatever the delay before the
    // link goes (a room the server closed, a lost link the player acknowledged).
    DropGame();
    if (m_pMatchWeb) m_pMatchWeb->setVisible(false);
    clearGlobalExitMap();
    // The action belongs to this node, so the frame has to stay on stage until the delay is over.
    // The link is closed and both maps are emptied before the plaza is created, so it does not
    // start with this room's users and tables.
    runAction(gx::Sequence::create(gx::DelayTime::create(static_cast<float>(delay)), gx::CallFunc::create([] {
                                       TCPSocketManager::getInstance()->Disconnect(kSocketGame);
                                       global()->m_RoomUserMap.clear();
                                       global()->m_TableStatusMap.clear();
                                       global()->CreatePlazaSence();
                                   })));
}

void GameFrameScene::afterEixt(int, void*) { m_cbExitGuard = 0; }

void GameFrameScene::afterNetClose(int, void*) { ExitRoom(0); }

void GameFrameScene::afterPapoExit(int select, void*) {
    // Any other answer leaves the player in the match.
    if (select == scene_switch::kFirstButton) ExitGameByFrame();
}

// ---------------------------------------------------------------------------------------------------
// Reconnection

void GameFrameScene::OnDisConnet() {
    if (m_pMatchWeb) m_pMatchWeb->setVisible(false);
    // A loss during the exit is expected, as ExitRoom closes the link itself, so it must neither
    // show a box nor start a reconnection.
    if (m_bLeaving) return;
    CGlobalUnits* g = global();
    const tagUserInfo* me = g->GetMyUserInfo();
    // Reconnecting is tried for a player in a running round. Anyone else is told of the loss and
    // goes to the plaza on answering the box.
    if (me && me->cbUserStatus == US_PLAYING) {
        ReConnetGameServer();
        return;
    }
    showBox(lang("NetClose"), scene_switch::kStyleOneButton,
            [self = gx::WeakRef<GameFrameScene>(this)](int select) {
                if (self) self->afterNetClose(select, nullptr);
            });
}

// Only the frame's own reconnection is stopped: one another scene started is not this frame's to end.
void GameFrameScene::cancelReconnect() { RoomReconnect::getInstance()->CancelFor(this); }

void GameFrameScene::ReConnetGameServer() {
    CGlobalUnits* g = global();
    const uint16_t serverId = g->m_wCurrentServerID;
    if (serverId == 0) return;
    const tagGameServer server = g->GetGameServer(serverId);
    // One attempt at a time: a second loss while retrying changes nothing (Start refuses it).
    RoomReconnect::getInstance()->Start(serverId, server.szServerAddr, server.wServerPort, this);
}

// ---------------------------------------------------------------------------------------------------
// The 1-second update

void GameFrameScene::RefreshClock() {
    CGlobalUnits* g = global();
    if (m_pTextTime) m_pTextTime->setString(GetNowSystemTime());
    // Counts friend requests plus conversations with something unread, not single messages: two
    // requests and one conversation holding five unread messages give 3. Both badges just need to
    // know whether the sum is above zero.
    int unread = static_cast<int>(g->m_FriendReqMap.size());
    for (const tagHuihua& h : g->m_HuihuaList)
        if (h.dwUnread > 0) ++unread;
    showNode(m_pImageMsg, unread > 0);
    showNode(m_pImageFriendMsg, unread > 0);
}

void GameFrameScene::OnTimeUpdate(float) {
    CGlobalUnits* g = global();
    RefreshClock();

    if (isAutoStart() && m_nWaitTime > 0 && m_pWaitPanel) {
        // The wait runs from a stored start time, so a late tick does not distort it. Set at 1000
        // with a wait of 60, time 1045 leaves 15; at 1060 zero is still shown, and at 1061 the
        // wait becomes -1, which switches this block off.
        const int64_t left = m_lWaitSetTime + m_nWaitTime - gx::clock().unixTime();
        if (left < 0) {
            m_nWaitTime = -1;
        } else {
            if (auto* t = seek<gx::ui::Text>(m_pWaitPanel, "Text_Time"))
                t->setString(
                    formatText(g->language("MatchWaitTime"), getLeaveTimeString(static_cast<int>(left))));
            if (auto* t = seek<gx::ui::Text>(m_pWaitPanel, "Text_player"))
                t->setString(formatText(g->language("MatchEnterPlayer"), g->m_RoomUserMap.size()));
        }
    }

    if (isPapoRoom() && m_pPapoStart && m_pPapoTime && m_pPapoStart->isVisible() && m_pPapoPanel &&
        m_pPapoPanel->isVisible()) {
        // The text on screen is the counter itself. From "3" it shows 2, 1 and 0, and the tick
        // after that starts. Empty or non-numeric text reads as 0 and starts at once. The command
        // hides m_pPapoStart, which keeps the next tick from sending it again.
        const int n = std::atoi(m_pPapoTime->getString().c_str());
        if (n <= 0)
            onButtonCmd(CMD_PAPO_START);
        else
            m_pPapoTime->setString(std::to_string(n - 1));
    }
}

std::string GameFrameScene::getLeaveTimeString(int seconds) {
    // Negative input counts as zero, since the remainders below would otherwise come out negative.
    if (seconds < 0) seconds = 0;
    const int days = seconds / 86400;
    std::string dayText;
    if (days > 1)
        dayText = formatText("%d Days ", days);
    else if (days == 1)
        dayText = "1 Day ";
    // For 90061 seconds there is one day and a rest of 3661, giving "1 Day 01:01:01"; 172800 gives
    // "2 Days 00:00:00". Under a day the day part is empty.
    const int rest = seconds % 86400;
    return formatText("%s%02d:%02d:%02d", dayText, rest / 3600, rest % 3600 / 60, rest % 60);
}

// ---------------------------------------------------------------------------------------------------
// Coloured text

SimpleColorfulText* GameFrameScene::parserMsg(const std::string& text, float fontSize) {
    SimpleColorfulText* out = SimpleColorfulText::create(fontSize);
    if (!out) return nullptr;
    struct Marker {
        char c;
        gx::Color3B colour;
    };
    static const Marker markers[] = {{'#', {0, 176, 80}}, {'$', {255, 0, 0}}, {'@', {255, 192, 0}}};
    size_t pos = 0;
    // Each marker is tried once, in the order of the table, and each search starts behind the
    // previous coloured part. "Win #5# of $9$" gives "Win " plain, "5" green, " of " plain and "9"
    // red. Text must use the markers in this order: in "$a$ #b#" the first part stays plain,
    // dollar signs included.
    for (const Marker& m : markers) {
        const size_t first = text.find(m.c, pos);
        if (first == std::string::npos) continue;
        const size_t second = text.find(m.c, first + 1);
        // A marker without its partner colours nothing; pos stays put, so the sign is later shown
        // as ordinary text.
        if (second == std::string::npos) continue;
        if (first > pos) out->addText(text.substr(pos, first - pos), kTextDefault);
        out->addText(text.substr(first + 1, second - first - 1), m.colour);
        pos = second + 1;
    }
    // Adds what follows the last coloured part, or the whole text when no pair was found. Empty
    // text yields an object with no parts, not null.
    if (pos < text.size()) out->addText(text.substr(pos), kTextDefault);
    return out;
}
