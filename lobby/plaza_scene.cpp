/*
 * Runs the main lobby screen: it loads the layout, binds its buttons to commands, fills the game
 * pages and opens the function screens over itself. Button commands and notifications meet in
 * onButtonCmd and OpenSubLayer, which get screens from the plaza_layers registry and track the
 * newest one in m_subLayer. Session data such as the user, the game list and the day or night
 * state lives in CGlobalUnits, so it outlasts this layer. InitUI must succeed before the layer is
 * used; the user data and game pages follow once the scene transition has finished. Widgets absent
 * from the layout stay null, and the methods check for that.
 */
#include "lobby/plaza_scene.h"

#include <cstdlib>
#include <list>
#include <string>

#include "core/services/android_func.h"
#include "core/services/download_image.h"
#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "lobby/dialogs/top_message_layer.h"
#include "lobby/plaza_background.h"
#include "lobby/plaza_layers.h"
#include "lobby/room_scene.h"
#include "lobby/select_room_layer.h"

namespace {

constexpr gx::Color3B kGrey{166, 166, 166};
constexpr const char* kClickParticle = "ParticleSystem/clickparticle001.plist";
constexpr const char* kGameButton = "vekui_new/btn_game.png";
constexpr const char* kDot = "vekui_new/pagedian.png";
constexpr const char* kDotCurrent = "vekui_new/pagedian_s.png";
constexpr int kGamesPerPage = 4;
// The scheduler keys name this layer's timers, so that one of them can be looked up or stopped
// without touching the others.
constexpr const char* kFriendMessageKey = "plaza.friendMessage";
constexpr const char* kSystemMessageKey = "plaza.systemMessage";
constexpr const char* kMeteorKey = "plaza.meteor";
// Show finds the pictures to remove by these tags, so the two modes need different values.
constexpr int kDayTag = 1;
constexpr int kNightTag = 2;
constexpr int kSystemNoticeRequest = 19;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

int todayOfMonth() { return gx::localTime(gx::clock().unixTime()).day; }

// Both descriptions are built once, on the first call for either mode, and live until the program
// ends, so the returned reference stays valid. A piece lists its file, frame flag, position,
// anchor, rotation, fade-in seconds and motion, in that order.
const plaza_bg::Mode& plazaMode(bool day) {
    using plaza_bg::Piece;
    static const plaza_bg::Mode dayMode = [] {
        plaza_bg::Mode m;
        m.picture = "vekui_new/baitian/shatan.jpg";
        m.tag = kDayTag;
        // The clouds drift 325 units to the left in 300 s, a little over one unit a second, and
        // take as long to come back. They fade in over 10 s where the other pieces take 5.
        Piece clouds{"vekui_new/baitian/yun.png", false, {0, 150}, {0, 0}, 0.f, 10.f, [] {
                         return plaza_bg::Drift({0, 150}, {-325, 150}, 300.f);
                     }};
        // For a piece with the frame flag, Show plays the folder at fixed origin coordinates and
        // ignores the position, anchor and motion given here.
        Piece sea{"vekui_new/baitian/hai", true, {0, 0}, {0, 0}, 0.f, 5.f, {}};
        Piece island{"vekui_new/baitian/dao.png", false, {0, 100}, {0, 0}, 0.f, 5.f, {}};
        // One round takes 600 s: 250 units to the left, a flip, 250 units back and a flip again.
        // The piece starts at y 120 while both targets are at y 110, so only the first leg also
        // sinks by 10 units.
        Piece ship{
            "vekui_new/baitian/dachuan.png", false, {350, 120}, {0, 0}, 0.f, 5.f, [] {
                return static_cast<gx::Action*>(gx::RepeatForever::create(gx::Sequence::create(
                    gx::MoveTo::create(300.f, gx::Vec2(100, 110)), gx::FlipX::create(true),
                    gx::MoveTo::create(300.f, gx::Vec2(350, 110)), gx::FlipX::create(false), nullptr)));
            }};
        m.pieces = {clouds, sea, island, ship};
        return m;
    }();
    static const plaza_bg::Mode nightMode = [] {
        plaza_bg::Mode m;
        m.picture = "vekui_new/heiye/shatan.jpg";
        m.tag = kNightTag;
        m.stars = true;
        Piece clouds{"vekui_new/heiye/yun", true, {0, 0}, {0, 0}, 0.f, 5.f, {}};
        Piece sea{"vekui_new/heiye/hai", true, {0, 0}, {0, 0}, 0.f, 5.f, {}};
        // A plain picture goes to z-order 100 and a frame animation to 99, so this one is drawn
        // over the moving frames whatever its place in the list.
        Piece sea2{"vekui_new/heiye/hai2.png", false, {0, 0}, {0, 0}, 0.f, 5.f, {}};
        Piece island{"vekui_new/heiye/dao.png", false, {0, 100}, {0, 0}, 0.f, 5.f, {}};
        Piece ship{"vekui_new/heiye/dachuan.png", false, {250, 80}, {0, 0}, 0.f, 5.f, plaza_bg::Bob};
        m.pieces = {clouds, sea, sea2, island, ship};
        return m;
    }();
    return day ? dayMode : nightMode;
}

} // namespace

// When the layer cannot be built the scene is still returned, only empty, so the caller gets a
// scene in either case.
gx::Scene* PlazaScene::createScene() {
    gx::Scene* scene = gx::Scene::create();
    if (PlazaScene* layer = PlazaScene::create()) scene->addChild(layer);
    return scene;
}

// Must run before the first switch to either scene, since scene_switch gets both scenes through
// the makers registered here.
void PlazaScene::RegisterScenes() {
    scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, &PlazaScene::createScene);
    scene_switch::registerSceneMaker(scene_switch::SceneId::Room, &RoomScene::createScene);
}

// A layer whose init fails is deleted directly, which is right only because autorelease has not
// been called yet; the destructor also takes back the registrations made in the constructor.
PlazaScene* PlazaScene::create() {
    auto* layer = new PlazaScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Listening starts before init has loaded the layout, so Notify and what it calls have to cope
// with widget members that are still null.
PlazaScene::PlazaScene() {
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_LOGON, this);
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_PLAZA, this);
}

// Without this the message center would be left with a pointer to a deleted layer.
PlazaScene::~PlazaScene() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

// Gives null both when no node has that name and when the node found is not a widget, so callers
// need only one check.
gx::ui::Widget* PlazaScene::Seek(const char* name) const {
    return dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(m_root, name));
}

// Only a missing layout makes this fail. Every other node is optional: the casts leave null for a
// missing or differently typed one, and later code skips it.
bool PlazaScene::InitUI() {
    CGlobalUnits* g = global();
    m_root = gx::CSLoader::createNode(kLayout);
    if (!m_root) return false;
    addChild(m_root);
    if (g->m_BaseConfig.gray) m_root->setColor(kGrey);

    m_mainPanel = Seek("Panel_Plaza");
    if (m_mainPanel) m_mainPanel->setTouchEnabled(false);
    gx::Node* head = TLSeekNodeByName(m_root, "Panel_head");
    m_nickName = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(head, "Text_Nickname"));
    m_score = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(head, "Text_Score"));
    m_userId = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(head, "Text_userid"));
    m_head = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(head, "Image_head"));
    if (auto* id = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(head, "Text_ID")))
        id->setString(std::to_string(g->m_UserData.dwUserID));
    m_barOpener = Seek("Button_gn");
    m_functionBar = TLSeekNodeByName(m_root, "Image_btn_bg");
    if (m_functionBar) m_functionBar->setVisible(false);
    m_gamePages = dynamic_cast<gx::ui::PageView*>(TLSeekNodeByName(m_root, "PageView_Game"));
    if (gx::Node* activity = TLSeekNodeByName(m_root, "Button_activity2"))
        m_activityBadge = TLSeekNodeByName(activity, "Image_msg");
    if (m_activityBadge) m_activityBadge->setVisible(false);
    m_messageBadge = TLSeekNodeByName(m_mainPanel, "Image_newmsg");
    if (m_messageBadge) m_messageBadge->setVisible(false);
    m_dayNight = dynamic_cast<gx::ui::Button*>(TLSeekNodeByName(m_root, "Button_QiehuanBG"));

    // The numbers bound here are the cases of onButtonCmd, so a new button needs a case there as
    // well. Several buttons may share one command, as the three for the shop do. The last argument
    // is the subtree searched for the button.
    SetCMDToButtonByName("Button_head", kCmdUserInfo, head);
    SetCMDToButtonByName("Button_userinfo", kCmdUserInfo, m_functionBar);
    SetCMDToButtonByName("Button_jpy", kCmdFriends, m_root);
    SetCMDToButtonByName("Button_kaifang", kCmdFriendRoom, m_root);
    SetCMDToButtonByName("Button_room", kCmdRecords, m_root);
    SetCMDToButtonByName("Button_package", kCmdProps, m_root);
    SetCMDToButtonByName("Button_activity2", kCmdActivity, m_root);
    SetCMDToButtonByName("Button_activity", kCmdActivity, m_root);
    SetCMDToButtonByName("Button_exchanage", kCmdExchange, m_root);
    SetCMDToButtonByName("Button_Add", kCmdShop, head);
    SetCMDToButtonByName("Button_shop2", kCmdShop, m_root);
    SetCMDToButtonByName("Button_shop", kCmdShop, m_root);
    SetCMDToButtonByName("Button_setting", kCmdSettings, m_root);
    SetCMDToButtonByName("Button_kefu", kCmdService, m_root);
    SetCMDToButtonByName("Button_gn", kCmdOpenBar, m_root);
    SetCMDToButtonByName("Button_ss", kCmdCloseBar, m_root);
    SetCMDToButtonByName("Button_QiehuanBG", kCmdDayNight, m_root);
    SetCMDToButtonByName("Button_Bank", kCmdBank, m_root);
    SetCMDToButtonByName("Button_gzh", kCmdOfficialAccount, m_root);

    const char* particles[] = {"ParticleSystem/ddz_gameType_Particle_03.plist",
                               "ParticleSystem/ddz_gameType_Particle_02.plist",
                               "ParticleSystem/ddz_gameType_Particle_01.plist"};
    const char* particleButtons[] = {"Button_jpy", "Button_kaifang", "Button_room"};
    for (int i = 0; i < 3; ++i)
        UIplayParticle(TLSeekNodeByName(m_root, particleButtons[i]), particles[i], gx::Vec2(170, 20), 1.f,
                       1.f);
    if (gx::Node* gzh = TLSeekNodeByName(m_root, "Button_gzh")) gzh->setVisible(true);
    // Grows to 1.2 in half a second and shrinks back in another half, for ever, so the button
    // pulses once a second.
    if (m_barOpener)
        m_barOpener->runAction(gx::RepeatForever::create(
            gx::Sequence::create(gx::ScaleTo::create(0.5f, 1.2f), gx::ScaleTo::create(0.5f, 1.0f), nullptr)));

    if (m_gamePages) {
        m_gamePages->addEventListener(
            [this](gx::Ref* sender, gx::ui::PageView::EventType type) { pageViewEvent(sender, type); });
        m_gamePages->setCustomScrollThreshold(2.f);
    }

    // The mode is set before init runs, which BuildLayer guarantees, so init can already rely on
    // it. If init fails the lobby simply has no ticker.
    if (auto* ticker = plaza_layers::BuildLayer<TopMessageLayer>(
            [](TopMessageLayer& t) { t.setMode(TopMessageLayer::kModeLobby); }))
        addChild(ticker);

    // A kind left in the global state reopens its room selection when the lobby is built. It is
    // cleared afterwards so that the next lobby does not open it again. This comes before the
    // background is shown below, which counts on the selection having laid its own.
    if (g->m_wCurrentKindID != 0) {
        showSelectRoomLayer(g->m_wCurrentKindID);
        g->m_wCurrentKindID = 0;
    }

    m_bgPanel = TLSeekNodeByName(m_root, "Panel_bg");
    if (auto* bg = dynamic_cast<gx::ui::Widget*>(m_bgPanel)) bg->setTouchEnabled(false);
    ShowBG(g->m_bDayState, false);

    // The badge was hidden above and is first brought up to date when this 3 s timer fires.
    schedule([this](float dt) { updateFriendMessage(dt); }, 3.f, kFriendMessageKey);
    return true;
}

void PlazaScene::onEnter() {
    BaseLayer::onEnter();
    setKeyboardEnabled(true);
    setTouchEnabled(true);
    // Taps only leave a sparkle: the widgets underneath still get them.
    setSwallowsTouches(false);
}

// Stores the click counts that menuSelecteGame has been raising, before the base class takes the
// layer out of the running scene.
void PlazaScene::onExit() {
    global()->saveGameChickCount();
    BaseLayer::onExit();
}

// Accepting the touch is what makes its end arrive in onTouchEnded.
bool PlazaScene::onTouchBegan(gx::Touch*, gx::Event*) { return true; }

// The touch location is in world coordinates, while the particle becomes a child of the main
// panel, hence the conversion to the panel's own space.
void PlazaScene::onTouchEnded(gx::Touch* touch, gx::Event*) {
    if (!m_mainPanel || !touch) return;
    UIplayParticle(m_mainPanel, kClickParticle, m_mainPanel->convertToNodeSpace(touch->getLocation()), 1.f,
                   1.f);
}

// The user data already held is shown first, so the head area is filled before QueryUserInfo has
// had any effect. Activities, their timer and the music also wait until the transition is over.
void PlazaScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    CGlobalUnits* g = global();
    UpdateUserInfo();
    ShowGamePageView();
    g->QueryUserInfo();

    if (!g->m_ActiveList.empty()) {
        const int today = todayOfMonth();
        // The stored day is written only after the activity screen and the pop-ups have been
        // opened, so coming back to the lobby later that day shows at most the badge. Opening the
        // screen through onButtonCmd also clears the new-activity flag and hides the badge.
        if (gx::Settings::instance().getIntegerForKey(kActiveDayKey, 0) == today) {
            if (m_activityBadge) m_activityBadge->setVisible(g->m_bNewActivity);
        } else {
            onButtonCmd(kCmdActivity);
            ShowPopActive();
            gx::Settings::instance().setIntegerForKey(kActiveDayKey, today);
        }
        // Runs after a delay of 10 s and then at intervals of 120 s, and only when the activity
        // list was not empty on entering.
        schedule([this](float dt) { RequestSystemMessage(dt); }, 120.f, gx::Scheduler::kRepeatForever, 10.f,
                 kSystemMessageKey);
    }

    // The remainder is 0 or 1, since lrand48 is never negative, so one of back_music0.mp3 and
    // back_music1.mp3 is played.
    const std::string music = formatText("sound/back_music%d.mp3", static_cast<int>(gx::lrand48() % 2));
    g->PlayBGMusic(music.c_str(), true);
}

gx::Node* PlazaScene::GetSubLayer() const {
    gx::Node* layer = m_subLayer.get();
    // A screen that closed itself may still be alive elsewhere: once it has left, it is not ours.
    return layer && layer->getParent() == this ? layer : nullptr;
}

SelectRoomLayer* PlazaScene::GetSelectRoomLayer() const { return m_selectRoom.get(); }

void PlazaScene::ShowMainPanel(bool show) {
    if (m_mainPanel) m_mainPanel->setVisible(show);
}

// Gives null and changes nothing when no layer can be made, so a caller can react to the failure.
// The reference is weak: the scene graph owns the screen, and m_subLayer only remembers the newest
// one. An earlier screen is not removed here; a caller that wants it gone calls CloseSubLayer
// first.
gx::Node* PlazaScene::OpenSubLayer(const char* name, bool hideMainPanel, int first) {
    gx::Node* layer = plaza_layers::makeLayer(name, {first, 0});
    if (!layer) return nullptr;
    // A hidden main panel with nothing over it would leave the player stuck.
    if (hideMainPanel) ShowMainPanel(false);
    m_subLayer = layer;
    addChild(layer);
    return layer;
}

// Leaves the main panel as it is. A caller closing a screen that had hidden the panel must show it
// again itself, as Notify and onKeyReleased do.
void PlazaScene::CloseSubLayer() {
    if (gx::Node* layer = GetSubLayer()) layer->removeFromParent();
    m_subLayer = gx::WeakRef<gx::Node>();
}

// Reached from the buttons, from Notify and from the daily activity opening. Screens opened with
// true hide the main panel; those opened with false lie over it. An unknown command does nothing.
void PlazaScene::onButtonCmd(int command) {
    CGlobalUnits* g = global();
    switch (command) {
    case kCmdUserInfo:
        OpenSubLayer(plaza_layers::kUserInfo, true);
        break;
    case kCmdFriends:
        OpenSubLayer(plaza_layers::kFriends, false);
        break;
    case kCmdFriendRoom:
        OpenSubLayer(plaza_layers::kFriendRoom, false, 0);
        break;
    case kCmdRecords:
        OpenSubLayer(plaza_layers::kRecords, false);
        break;
    case kCmdProps:
        OpenSubLayer(plaza_layers::kProps, true);
        break;
    case kCmdActivity:
        // Opening the activities counts as having seen them, so the flag is cleared along with the
        // badge; otherwise the next entry on the same day would show the badge again.
        g->m_bNewActivity = false;
        if (m_activityBadge) m_activityBadge->setVisible(false);
        OpenSubLayer(plaza_layers::kActivity, false);
        break;
    case kCmdExchange:
        OpenSubLayer(plaza_layers::kExchange, true, 0);
        break;
    case kCmdShop:
        OpenSubLayer(plaza_layers::kShop, false);
        break;
    case kCmdSettings:
        OpenSubLayer(plaza_layers::kSettings, false);
        break;
    case kCmdService:
        OpenSubLayer(plaza_layers::kService, false);
        break;
    case kCmdOpenBar:
        if (m_functionBar) m_functionBar->setVisible(true);
        if (m_barOpener) m_barOpener->setVisible(false);
        break;
    case kCmdCloseBar:
        if (m_functionBar) m_functionBar->setVisible(false);
        if (m_barOpener) m_barOpener->setVisible(true);
        break;
    case kCmdDayNight:
        // The button's name holds the mode now shown, "1" for day and "2" for night. A press while
        // it is "1" gives false, so night follows; while it is "2" it gives true, so day follows.
        // ShowBG then renames the button for the next press.
        if (m_dayNight) g->m_bDayState = m_dayNight->getName() != "1";
        ShowBG(g->m_bDayState, true);
        break;
    case kCmdBank:
        OpenSubLayer(plaza_layers::kBank, false, 0);
        break;
    case kCmdOfficialAccount: {
        const std::string& name = g->m_BaseConfig.gzh;
        scene_switch::showMessageBox(formatText(g->language("GZH"), name), scene_switch::kStyleOneButton);
        CAndroidFunc::copyToClipBoard(name.c_str());
        break;
    }
    default:
        break;
    }
}

// Logon messages are handled completely in the first branch and never reach the plaza switch.
// Unknown kinds, subs and arguments are ignored.
void PlazaScene::Notify(CNotification* n) {
    if (!n) return;
    if (n->GetKind() == NOTIFY_KIND_LOGON) {
        if (n->GetSub() == 0) {
            global()->CreatePlazaSence();
        } else if (n->GetSub() == 1) {
            scene_switch::showLoading(false);
            // The data of this message is read as a C string; a null one becomes an empty banner
            // text.
            const char* text = static_cast<const char*>(n->GetData());
            scene_switch::showBanner(text ? text : "");
        }
        return;
    }
    if (n->GetKind() != NOTIFY_KIND_PLAZA) return;
    switch (n->GetSub()) {
    case 1:
        // The panel is shown and the old screen closed before the new one opens, because the
        // exchange and property screens hide the panel again. In the reverse order the panel would
        // be visible under them. An argument other than 1 to 3 just returns the player to the bare
        // lobby.
        ShowMainPanel(true);
        CloseSubLayer();
        switch (n->GetArgument()) {
        case 1:
            onButtonCmd(kCmdShop);
            break;
        case 2:
            onButtonCmd(kCmdExchange);
            break;
        case 3:
            onButtonCmd(kCmdProps);
            break;
        default:
            break;
        }
        break;
    case 2:
        CloseSubLayer();
        // The argument goes to the exchange screen as its first value, so 7 arrives as {7, 0}. The
        // panel is already hidden when the screen is made, so it has to be shown again if nothing
        // opens.
        ShowMainPanel(false);
        if (!OpenSubLayer(plaza_layers::kExchange, true, n->GetArgument())) ShowMainPanel(true);
        break;
    case 3:
        UpdateUserInfo();
        break;
    case 4:
        if (m_activityBadge) m_activityBadge->setVisible(true);
        break;
    case 5:
        ShowBG(global()->m_bDayState, true);
        break;
    default:
        break;
    }
}

void PlazaScene::UpdateUserInfo() {
    const tagGlobalUserData& me = global()->m_UserData;
    if (m_nickName) m_nickName->setString(me.szNickName);
    if (m_score) m_score->setString(TransformToWan(me.lScore));
    if (m_userId) m_userId->setString(std::to_string(me.dwUserID));
    if (m_head) global()->loadFaceImage(m_head, me.dwUserID, me.wFaceID, me.dwCustomFaceVer, true);
}

// Can be called again: the old pages are removed first. Sorting works on a copy, so the global
// list keeps its own order.
void PlazaScene::ShowGamePageView() {
    if (!m_gamePages) return;
    CGlobalUnits* g = global();
    std::list<tagMainGameConfig> games = g->m_GameList;
    g->sortGameIcon(games);

    static const gx::Vec2 kSlots[kGamesPerPage] = {{153, 350}, {360, 350}, {153, 158}, {360, 158}};
    m_gamePages->removeAllPages();
    gx::ui::Layout* page = nullptr;
    int i = 0;
    for (const tagMainGameConfig& game : games) {
        // A new page starts at every fourth game. With five games, indices 0 to 3 fill the first
        // page and index 4 opens a second one in the slot at (153, 350). Because index 0 starts a
        // page, page is never null when a button is added.
        if (i % kGamesPerPage == 0) {
            page = gx::ui::Layout::create();
            page->setContentSize(m_gamePages->getContentSize());
            m_gamePages->addPage(page);
        }
        gx::ui::Button* button = gx::ui::Button::create(kGameButton, "", kGameButton);
        button->setPressedActionEnabled(true);
        // The name carries the game kind to menuSelecteGame, which parses it back into a number,
        // so it must stay a plain decimal.
        button->setName(std::to_string(game.KindID));
        button->addTouchEventListener(
            [this](gx::Ref* sender, gx::ui::TouchEventType type) { menuSelecteGame(sender, type); });
        button->setPosition(kSlots[i % kGamesPerPage]);
        page->addChild(button);
        CDownloadImage::getInstance()->DownloadImage(game.ImgPath, button, false, false);
        if (g->m_BaseConfig.gray) button->setColor(kGrey);
        ++i;
    }
    updateCurrentPage();
}

// One page or none gets no dots. The dots are made once, on the first call that finds several
// pages, and later calls only change their pictures.
void PlazaScene::updateCurrentPage() {
    if (!m_gamePages) return;
    const size_t pages = m_gamePages->getPages().size();
    if (pages <= 1) return;
    if (m_PageDots.empty() && m_gamePages->getParent()) {
        const int n = static_cast<int>(pages);
        for (int i = 0; i < n; ++i) {
            gx::ui::ImageView* dot = gx::ui::ImageView::create(kDot);
            dot->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
            // The dots stand 30 units apart around x 1000. Three give 970, 1000 and 1030; four
            // give 940, 970, 1000 and 1030, because n / 2 is an integer division and an even row
            // reaches further to the left.
            dot->setPosition(gx::Vec2(static_cast<float>((1000 - (n / 2) * 30) + i * 30), 159.f));
            // The dots belong to the page view's parent, so they keep their place while the pages
            // scroll and are not removed with them.
            m_gamePages->getParent()->addChild(dot);
            m_PageDots.push_back(dot);
        }
    }
    const auto current = static_cast<size_t>(m_gamePages->getCurrentPageIndex());
    for (size_t i = 0; i < m_PageDots.size(); ++i)
        m_PageDots[i]->loadTexture(i == current ? kDotCurrent : kDot);
}

void PlazaScene::pageViewEvent(gx::Ref*, gx::ui::PageView::EventType) { updateCurrentPage(); }

void PlazaScene::menuSelecteGame(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    CGlobalUnits* g = global();
    // A server id that is still set takes precedence: whichever game is tapped, the player is
    // taken to that room, and neither the sound nor the click count follows.
    if (g->m_wCurrentServerID != 0) {
        g->ConnetRoom(g->m_wCurrentServerID);
        return;
    }
    g->PlayGameSound(kButtonSound);
    const unsigned kind = static_cast<unsigned>(std::strtoul(button->getName().c_str(), nullptr, 10));
    g->updateGameChickCount(kind);
    // The first entry with this kind that is in use decides: one with a url opens in the web view,
    // any other opens the room selection. Entries with Use 0 still have a button, but tapping it
    // opens nothing. The click is counted before this search, so it counts either way.
    for (const tagMainGameConfig& game : g->m_GameList) {
        if (game.KindID != kind || game.Use == 0) continue;
        if (!game.url.empty())
            CAndroidFunc::OpenUrlByWebview(game.url.c_str());
        else
            showSelectRoomLayer(static_cast<unsigned short>(kind));
        return;
    }
}

// Nothing is shown when either the layer or the panel is missing. The tag lets ShowBG find the
// selection among the panel's children, so it reaches only one that is still attached, while
// m_selectRoom serves GetSelectRoomLayer.
void PlazaScene::showSelectRoomLayer(unsigned short kind) {
    gx::Node* panel = TLSeekNodeByName(m_root, "SelectRoomPanel");
    SelectRoomLayer* layer = SelectRoomLayer::create(this, kind);
    if (!layer || !panel) return;
    layer->setTag(kSelectRoomTag);
    m_selectRoom = layer;
    panel->addChild(layer);
}

// Opens one layer for each activity with bjp set, passing its index in the full list and the full
// count. With three activities, the first and last of them set, the makers get {0, 3} and {2, 3}.
// These layers are not stored in m_subLayer, so the Back key does not close them.
void PlazaScene::ShowPopActive() {
    const std::vector<tagActiveData>& list = global()->m_ActiveList;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        if (!list[static_cast<size_t>(i)].bjp) continue;
        if (gx::Node* layer = plaza_layers::makeLayer(plaza_layers::kActivityContent, {i, count}))
            addChild(layer);
    }
}

// The badge shows while friend requests and getHuihuaCount together come to more than zero, and
// disappears by itself on a later tick once both are down to none.
void PlazaScene::updateFriendMessage(float) {
    if (!m_messageBadge) return;
    CGlobalUnits* g = global();
    m_messageBadge->setVisible(static_cast<int>(g->m_FriendReqMap.size()) + g->getHuihuaCount() > 0);
}

void PlazaScene::RequestSystemMessage(float) {
    CGlobalUnits* g = global();
    g->QueryActiveInfo();
    // The table's row is "QuerySystemNotice?userID=%d&sessionID=%s"; its values are encoded as they go in.
    CHTTPRequest::getInstance()->SendWebRequest(kSystemNoticeRequest,
                                                {g->m_UserData.dwUserID, g->m_UserData.szPassword});
}

// Brings everything that depends on the mode into line: an open room selection, the switch button,
// the meteor timer and the picture. It does not store the mode, so callers set m_bDayState
// themselves.
void PlazaScene::ShowBG(bool day, bool animate) {
    // Shown at once only while the lobby is built, where a room selection open again has just laid its
    // own background: it follows the lobby's changes of mode, and is not given a second picture here.
    if (gx::Node* panel = animate ? TLSeekNodeByName(m_root, "SelectRoomPanel") : nullptr)
        if (auto* select = dynamic_cast<SelectRoomLayer*>(panel->getChildByTag(kSelectRoomTag)))
            select->ShowBG(day, true);
    if (m_dayNight) {
        m_dayNight->setName(day ? "1" : "2");
        // The picture is that of the mode a press would lead to, so by day it is the night one.
        const char* picture = day ? "vekui_new/btn-heiye.png" : "vekui_new/btn-baitian.png";
        m_dayNight->loadTextures(picture, picture, picture);
    }
    if (day)
        unschedule(kMeteorKey);
    else if (!isScheduled(kMeteorKey))
        schedule([this](float dt) { showLiuxing(dt); }, 15.f, gx::Scheduler::kRepeatForever, 5.f, kMeteorKey);
    // The tag of the opposite mode is passed along so that Show can also remove that mode's
    // pictures and call off their unfinished fades.
    plaza_bg::Show(m_bgPanel, plazaMode(day), day ? kNightTag : kDayTag, animate);
}

void PlazaScene::showLiuxing(float) {
    PlazaRunAtionIn(m_bgPanel, "vekui_new/heiye/liuxing", gx::Vec2(667, 375), 1.f, 0.f, 0.15f, false,
                    gx::Vec2(0.5f, 0.f));
}

// One press undoes one thing, from the top down: while the rule page is open nothing happens here,
// then an open screen is closed and the main panel restored, and only on the bare lobby is the
// player asked about leaving.
void PlazaScene::onKeyReleased(gx::KeyCode key, gx::Event*) {
    if (key != gx::KeyCode::KEY_BACK) return;
    if (getChildByTag(kRuleWebTag)) return;
    if (GetSubLayer()) {
        CloseSubLayer();
        ShowMainPanel(true);
        return;
    }
    // No screen is attached at this point, but the reference may still point to one that closed
    // itself and is kept alive elsewhere, so it is dropped.
    m_subLayer = gx::WeakRef<gx::Node>();
    // The flag stops further presses from stacking more boxes; afterEixt clears it when the box is
    // answered.
    if (m_bQuitBox) return;
    m_bQuitBox = true;
    // The lobby may be gone by the time the box is answered. The weak reference is then null and
    // the answer has no effect, where a captured this would dangle.
    gx::WeakRef<PlazaScene> self(this);
    scene_switch::showMessageBox(
        global()->language("ExitPlaza"), scene_switch::kStyleTwoButtons,
        [self](int select) {
            if (PlazaScene* plaza = self.get()) plaza->afterEixt(select, nullptr);
        },
        0, getScene());
}

// The flag is cleared for every answer, so after a refusal the Back key can ask again. Only the
// first button ends the program.
void PlazaScene::afterEixt(int select, void*) {
    m_bQuitBox = false;
    if (select == scene_switch::kFirstButton) gx::Stage::instance().end();
}
