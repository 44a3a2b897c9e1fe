// The frame's panels: the lucky button, the prop and reward animations, the match panel of auto-start
// rooms and the knock-out ("papo") panel with its level map.
#include <algorithm>
#include <cstring>

#include "core/net/wire.h"
#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/progress_timer.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frame/frame_hooks.h"
#include "frame/game_frame_scene.h"

namespace {

// Where the knock-out blocks of the room keep what the map shows.
constexpr size_t kPapoLevelCountOffset = 4; // room block: number of levels
constexpr size_t kPapoValuesOffset = 6;     // room block: one value byte per level
constexpr size_t kPapoFlagsOffset = 4;      // progress block: result flags
constexpr size_t kPapoIndexOffset = 5;      // progress block: level reached
constexpr size_t kPapoPrizeOffset = 6;      // progress block: int64 prize
// OnPapoResult tests won with top first, then lost, then won alone, so a byte of 0x03 shows the
// lost message but still moves the face, because that step looks at the won bit by itself.
constexpr uint8_t kPapoLost = 0x01;
constexpr uint8_t kPapoWon = 0x02;
constexpr uint8_t kPapoTop = 0x04;

// Tag under which ShowBtnLucky finds the progress ring again on later calls; it must stay unique
// among the children of the button.
constexpr int kLuckyProgressTag = 100;
// Tag of the one moving pointer in the turn strip; the round markers are added without a tag, so
// MoveTurn can pick it out.
constexpr int kTurnTagNode = 1000;
// Distance between two rounds on the strip. CreateTurn places the markers with it and MoveTurn
// aims and scrolls with it, so both must use the same value.
constexpr float kTurnStep = 202.f;

// name is the file name of the sound. soundDelay is the wait in seconds before it plays at speed
// 1; OnPropNotify multiplies it by the speed of the throw.
struct PropKind {
    const char* name;
    float soundDelay;
};
// Indexed by prop number minus one, so the order is fixed by the numbers in the server record;
// prop 3 is also treated apart in PlayMagicPropAni.
constexpr PropKind kProps[] = {
    {"mf_zhadan", 0.75f}, {"mf_tuoxie", 0.f},     {"mf_zhuoji", 0.2f},
    {"mf_meigui", 1.8f},  {"mf_xihongshi", 1.1f},
};
// Must equal the number of rows in kProps, since OnPropNotify uses it as the upper limit before it
// reads the table.
constexpr int kPropKinds = 5;
// The card throws one or ten at a time; a larger count from the server would only queue flights.
constexpr uint16_t kMaxPropFlights = 10;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
std::string lang(const char* key) { return safeText(global()->language(key)); }

// Gives null both when no node has the name and when the node is of another type, so callers need
// only one test before use.
template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

// Accepts null, so a node that the layout lacks can be passed on without a test by the caller.
void showNode(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Does nothing for null and for nodes that are not widgets, which have no touch switch.
void setTouch(gx::Node* node, bool on) {
    if (auto* w = dynamic_cast<gx::ui::Widget*>(node)) w->setTouchEnabled(on);
}

// Does not check the index; the callers compare it with the size of MapInfo first.
gx::Vec2 papoPoint(const tagPapoMatchInfo& info, size_t index) {
    const auto& p = info.MapInfo[index];
    return gx::Vec2(p.first, p.second);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Lucky button

void GameFrameScene::ShowBtnLucky(int done, int total) {
    // total divides both the tick angle and the percentage, so values below one must leave here.
    // The button is built only while m_pLuckyButton is null; later calls just update the ring and
    // the pulse, and the number of ticks stays as it was at creation.
    if (total < 1 || !gameAlive() || !m_pParent) return;
    if (!m_pLuckyButton) {
        auto* button = gx::ui::Button::create("vekui_new/luckybtn_1.png");
        button->setName("LucklyButton");
        button->setTouchEnabled(true);
        button->setPosition(m_pGameFrameUISink->GetLuckyBtnPos());
        m_pParent->addChild(button, m_nZOrder);
        const gx::Vec2 centre(button->getContentSize().width / 2, button->getContentSize().height / 2);
        gx::Sprite* cap = gx::Sprite::create();
        cap->setTexture("vekui_new/luckybtn_3.png");
        cap->setPosition(centre);
        button->addChild(cap, 3);
        // Spreads the ticks evenly over the circle: with a total of 8 they stand at 0, 45, 90 and
        // so on up to 315 degrees. Their order 2 puts them over the ring at 1 and under the cap at
        // 3.
        for (int i = 0; i < total; ++i) {
            gx::Sprite* tick = gx::Sprite::create();
            tick->setTexture("vekui_new/luckybtn_4.png");
            tick->setPosition(centre);
            tick->setRotation(static_cast<float>(i) * 360.f / static_cast<float>(total));
            button->addChild(tick, 2);
        }
        gx::Sprite* ring = gx::Sprite::create();
        ring->setTexture("vekui_new/luckybtn_2.png");
        gx::ProgressTimer* progress = gx::ProgressTimer::create(ring);
        progress->setType(gx::ProgressTimer::Type::RADIAL);
        progress->setPosition(centre);
        progress->setPercentage(0.f);
        button->addChild(progress, 1, kLuckyProgressTag);
        // Acts only when the touch ends on the button, and not at all while m_cbLookon is set.
        // Ready is sent only for a status up to US_SIT, so a player who is already further along
        // does not send it again.
        button->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            if (type != gx::ui::TouchEventType::ENDED || m_cbLookon) return;
            frame_hooks::show(frame_hooks::hooks().luckyWheel, "luckyWheel", this);
            const tagUserInfo* me = global()->GetMyUserInfo();
            if (me && me->cbUserStatus <= US_SIT) SendReady();
        });
        m_pLuckyButton = button;
    }
    // The product is formed in 64 bits so that a large done cannot overflow before the division. 3
    // of 8 gives 37 because the fraction is cut, and 9 of 8 would give 112 and is held at 100.
    const long long percent = std::min<long long>(static_cast<long long>(done) * 100 / total, 100);
    if (auto* progress = dynamic_cast<gx::ProgressTimer*>(m_pLuckyButton->getChildByTag(kLuckyProgressTag)))
        progress->setPercentage(static_cast<float>(percent));
    // Ends a pulse from an earlier call and undoes its scale; otherwise the loops would pile up,
    // or a button that is no longer complete would stay at a size between 0.8 and 1.2.
    m_pLuckyButton->stopAllActions();
    m_pLuckyButton->setScale(1.f);
    if (done >= total)
        m_pLuckyButton->runAction(gx::RepeatForever::create(gx::Sequence::create(
            gx::ScaleTo::create(1.f, 0.8f), gx::ScaleTo::create(1.f, 1.2f), gx::ScaleTo::create(1.f, 1.f))));
}

// ---------------------------------------------------------------------------------------------------
// Props and rewards

void GameFrameScene::OnPropNotify(const uint8_t* data) {
    // The session only posts records of at least 13 bytes.
    wire::Reader r(data, 13);
    uint16_t count = 0;
    uint8_t prop = 0;
    uint32_t senderId = 0, targetId = 0;
    // The fields and the two skipped bytes add up to the 13 bytes given to the reader: 1 + 2 + 1 +
    // 1 + 4 + 4. A failed read drops the whole record.
    if (!r.skip(1) || !r.u16(count) || !r.u8(prop) || !r.skip(1) || !r.u32(senderId) || !r.u32(targetId))
        return;
    CGlobalUnits* g = global();
    const tagUserInfo* sender = g->GetRoomUserInfo(senderId);
    const tagUserInfo* target = g->GetRoomUserInfo(targetId);
    // The range of prop must be checked here because kProps is read with prop - 1 below. Both
    // users must be known in the room, since their chairs give the start and end of the flight.
    if (!sender || !target || senderId == targetId || prop < 1 || prop > kPropKinds) return;
    count = std::min(count, kMaxPropFlights);
    // A factor on durations, so a smaller value is faster. A throw of ten runs at 0.5, and the
    // sound of prop 4 then comes after 0.9 instead of 1.8 seconds.
    const float speed = count > 1 ? 0.5f : 1.f;
    const std::string sound = formatText("sound/common/property/%s.mp3", kProps[prop - 1].name);
    // The sound belongs to the record and not to a single flight, so it is played once even for
    // ten throws. The text is captured by copy because the action runs after this method has
    // returned.
    runAction(
        gx::Sequence::create(gx::DelayTime::create(speed * kProps[prop - 1].soundDelay),
                             gx::CallFunc::create([sound] { global()->PlayGameSound(sound.c_str()); })));
    PlayMagicPropAni(sender->wChairID, target->wChairID, prop, count, speed);
}

// Shows one flight and hands over to RunPropAction, which calls back here with the rest. count
// includes the current flight: 3 leads to calls with 3, 2, 1 and 0, and the one with 0 ends the
// chain at the check below. The other early returns end it as well.
void GameFrameScene::PlayMagicPropAni(uint16_t sender, uint16_t target, int prop, int count, float speed) {
    if (sender == target || sender == INVALID_CHAIR || target == INVALID_CHAIR) return;
    if (!gameAlive() || !m_pParent || count < 1) return;
    gx::Vec2 from, to;
    m_pGameFrameUISink->GetUserPositionInGame(sender, from.x, from.y);
    m_pGameFrameUISink->GetUserPositionInGame(target, to.x, to.y);
    // The position calls go out through the sink, so the parent is tested again before a child is
    // added to it.
    if (!m_pParent) return;
    const std::string folder = formatText("Animations/magic_prop_%d", prop);
    gx::Sprite* flying = gx::Sprite::create();
    flying->setName("PropFlight");
    flying->setTexture(folder + (prop == 3 ? "/hand.png" : "/1.png"));
    flying->setPosition(from);
    m_pParent->addChild(flying, 99);
    // Takes its values by copy, since it runs long after this call, and passes count - 1 because
    // the flight started here is now used up.
    auto impact = gx::CallFunc::create([this, sender, target, prop, count, speed] {
        RunPropAction(sender, target, prop, count - 1, speed);
    });
    if (prop == 3) {
        // The hand hits at once; its flight only shows the throw.
        flying->runAction(
            gx::Sequence::create(gx::MoveTo::create(0.4f * speed, to), gx::RemoveSelf::create()));
        runAction(impact);
    } else {
        // The impact stands last in the sequence of the flight, so the hit appears only after the
        // move of 0.4 seconds times speed.
        flying->runAction(
            gx::Sequence::create(gx::MoveTo::create(0.4f * speed, to), gx::RemoveSelf::create(), impact));
    }
}

// Plays the hit at the target and then starts the next throw. The position is asked for again here
// and not taken over from the flight, which only hands on the chairs.
void GameFrameScene::RunPropAction(uint16_t sender, uint16_t target, int prop, int remaining, float speed) {
    if (!gameAlive() || !m_pParent) return;
    gx::Vec2 to;
    m_pGameFrameUISink->GetUserPositionInGame(target, to.x, to.y);
    if (!m_pParent) return;
    const std::string folder = formatText("Animations/magic_prop_%d", prop);
    gx::Sprite* hit = gx::Sprite::create();
    hit->setName("PropImpact");
    hit->setTexture(folder + "/1.png");
    hit->setPosition(to);
    hit->setScale(1.f);
    m_pParent->addChild(hit, 99);
    gx::FiniteTimeAction* play = nullptr;
    if (gx::Animation* animation = gx::Animation::createFromFolder(folder, 0.1f * speed))
        play = gx::Animate::create(animation);
    // When the folder yields no animation a short wait takes its place, so the sequence below
    // still runs and the remaining throws are not lost.
    if (!play) play = gx::DelayTime::create(0.1f * speed);
    // The next throw is started before RemoveSelf, while this sprite is still in the scene. The
    // 0.1 second pause after hiding is not scaled by speed.
    hit->runAction(gx::Sequence::create(play, gx::Hide::create(), gx::DelayTime::create(0.1f),
                                        gx::CallFunc::create([this, sender, target, prop, remaining, speed] {
                                            PlayMagicPropAni(sender, target, prop, remaining, speed);
                                        }),
                                        gx::RemoveSelf::create()));
}

void GameFrameScene::OnRewardNotify(const uint8_t* data) {
    // The session only posts records of at least 8 bytes.
    wire::Reader r(data, 8);
    int32_t prop = 0, count = 0;
    // The two 32-bit values fill the 8 bytes of the record. The panel is needed because both the
    // animation and the delayed gift layer hang on it.
    if (!r.i32(prop) || !r.i32(count) || !m_pGamePanel) return;
    // Also cancels the waiting gift layer of an earlier reward, so a second record within 1.8
    // seconds replaces the first one.
    m_pGamePanel->stopAllActions();
    RunAtionIn(m_pGamePanel, "Animations/xctj", gx::Vec2(667, 375), 1.f, 0.f, 0.1f, false,
               gx::Vec2(0.5f, 0.5f));
    // Opens the gift layer with prop and count but a prize of zero; OnPapoResult does the reverse
    // and passes only the prize.
    m_pGamePanel->runAction(gx::Sequence::create(
        gx::DelayTime::create(1.8f), gx::CallFunc::create([prop, count] {
            frame_hooks::show(frame_hooks::hooks().giftLayer, "giftLayer", prop, count, 0LL, 0, 0);
        })));
}

// ---------------------------------------------------------------------------------------------------
// Match panel

void GameFrameScene::InitMatchPanel() {
    // Looks up the pages of the panel and puts them in their hidden starting state. A member stays
    // null when the layout lacks the node, which is why the later methods test their page before
    // they use it.
    gx::Node* panel = m_pMatchPanel;
    if (!panel) return;
    m_pTextRank = TLSeekNodeByName(panel, "Text_rank");
    showNode(m_pTextRank, false);
    m_pRewardPanel = TLSeekNodeByName(panel, "Image_jl");
    showNode(m_pRewardPanel, false);
    SetCMDToButtonByName("Button_reward", CMD_MATCH_REWARD, panel);
    m_pBeginPanel = TLSeekNodeByName(panel, "Panel_Begin");
    showNode(m_pBeginPanel, false);
    // The begin page is a short animation that takes no input, unlike the three pages below, which
    // get touch switched on.
    setTouch(m_pBeginPanel, false);
    m_pJinjiPanel = TLSeekNodeByName(panel, "Panel_Jinji");
    m_pEndPanel = TLSeekNodeByName(panel, "Panel_End");
    m_pWaitPanel = TLSeekNodeByName(panel, "Panel_waiting");
    for (gx::Node* page : {m_pJinjiPanel, m_pEndPanel, m_pWaitPanel}) {
        showNode(page, false);
        setTouch(page, true);
    }
    if (m_pEndPanel) {
        if (auto* out = seek<gx::ui::Widget>(m_pEndPanel, "Button_out")) {
            out->setTouchEnabled(true);
            out->addClickEventListener([this](gx::Ref*) { ExitGameByFrame(); });
        }
        if (auto* share = seek<gx::ui::Widget>(m_pEndPanel, "Button_share")) {
            share->setTouchEnabled(true);
            share->addClickEventListener([this](gx::Ref*) { Share(); });
        }
        showNode(TLSeekNodeByName(m_pEndPanel, "Button_again"), false);
    }
    if (m_pWaitPanel) SetCMDToButtonByName("Button_Exit", CMD_MATCH_EXIT, m_pWaitPanel);
    m_pTishi = TLSeekNodeByName(panel, "Image_Tishi");
    showNode(m_pTishi, false);
    // Prefers the node inside Panel_level and falls back to a search of the whole panel when that
    // group does not exist.
    gx::Node* level = TLSeekNodeByName(panel, "Panel_level");
    m_pTurnStrip = TLSeekNodeByName(level ? level : panel, "Node_1");
    showNode(m_pTurnStrip, false);
    // The match page is a fixed address of the settings.
    m_pMatchWeb = gx::ui::WebView::create();
    m_pMatchWeb->setContentSize(gx::Size(1134, 480));
    m_pMatchWeb->setAnchorPoint(gx::Vec2(0, 0));
    m_pMatchWeb->setPosition(gx::Vec2(100, 220));
    m_pMatchWeb->loadURL(gx::Settings::instance().getStringForKey("MATCHPAGE", "http://127.0.0.1/match"));
    // The page is a child of the panel and not of the waiting page, so it does not follow that
    // page's visibility; showWaitView has to switch both together.
    m_pMatchWeb->setVisible(false);
    panel->addChild(m_pMatchWeb, 1, kMatchWebTag);
}

// Rebuilds the strip from m_nRoundValue, so those values must be filled in before the call. The
// strip stays hidden until MoveTurn shows it.
void GameFrameScene::CreateTurn(int count) {
    if (!m_pTurnStrip) return;
    m_pTurnStrip->removeAllChildren();
    // Keeps the reads of m_nRoundValue within kRoundCount; a negative count becomes 0 and leaves
    // only the pointer on the strip.
    count = std::clamp(count, 0, kRoundCount);
    for (int i = 0; i < count; ++i) {
        gx::Sprite* marker = gx::Sprite::create();
        marker->setTexture("vekui_new/match/biao_btn.png");
        marker->setPosition(gx::Vec2(static_cast<float>(i) * kTurnStep, 0));
        auto* number = gx::ui::TextAtlas::create(std::to_string(m_nRoundValue[i]),
                                                 "vekui_new/match/biao_num.png", 20, 24, "+");
        number->setPosition(gx::Vec2(60, 25));
        marker->addChild(number);
        m_pTurnStrip->addChild(marker);
    }
    gx::Sprite* tag = gx::Sprite::create();
    tag->setTexture("vekui_new/match/biao_tag.png");
    tag->setPosition(gx::Vec2(50, 75));
    // Order 1 draws the pointer over the markers. The strip was emptied above, so there is just
    // one child with this tag.
    m_pTurnStrip->addChild(tag, 1, kTurnTagNode);
    m_pTurnStrip->setVisible(false);
}

void GameFrameScene::MoveTurn(int round) {
    if (!m_pTurnStrip) return;
    // From round 4 on the strip moves left so that the current marker stays at 606, the place of
    // round 3: round 4 gives -202, and its marker at 808 then appears at 606. Earlier rounds leave
    // the strip where it is.
    if (round > 3) m_pTurnStrip->setPositionX(606.f - static_cast<float>(round) * kTurnStep);
    m_pTurnStrip->setVisible(true);
    gx::Node* tag = m_pTurnStrip->getChildByTag(kTurnTagNode);
    if (!tag) return;
    // Stops an unfinished jump together with the callback at its end, which would otherwise hide
    // the strip in the middle of the new move.
    tag->stopAllActions();
    tag->setSkewX(-30.f);
    // Uses the same offset of 50 and 75 as the starting place in CreateTurn; round 2 gives 454.
    const gx::Vec2 target(static_cast<float>(round) * kTurnStep + 50.f, 75.f);
    gx::Node* strip = m_pTurnStrip;
    // Jump and skew run side by side, and after 0.1 + 0.5 + 0.2 seconds the strip is hidden. The
    // pointer that carries the action is itself a child of the strip.
    tag->runAction(gx::Sequence::create(
        gx::DelayTime::create(0.1f),
        gx::Spawn::create(gx::EaseSineOut::create(gx::JumpTo::create(0.5f, target, 10.f, 1)),
                          gx::SkewTo::create(0.5f, 30.f, 0.f)),
        gx::SkewTo::create(0.2f, 0.f, 0.f), gx::CallFunc::create([strip] { strip->setVisible(false); })));
}

void GameFrameScene::showWaitView(bool show, bool withTime) {
    if (!m_pWaitPanel) return;
    // A page that is already open is left alone, including its texts; to change withTime the page
    // must first be hidden with show set to false.
    if (show && m_pWaitPanel->isVisible()) return;
    m_pWaitPanel->setVisible(show);
    if (m_pMatchWeb) m_pMatchWeb->setVisible(show);
    if (!show) return;
    // The time and player texts and the plain waiting text exclude each other, so exactly one of
    // the two sets is switched on.
    showNode(TLSeekNodeByName(m_pWaitPanel, "Text_Time"), withTime);
    showNode(TLSeekNodeByName(m_pWaitPanel, "Text_player"), withTime);
    showNode(TLSeekNodeByName(m_pWaitPanel, "Text_waiting"), !withTime);
}

void GameFrameScene::AnimMatchBegin() {
    if (!m_pBeginPanel) return;
    global()->PlayGameSound("sound/match/matchbegin.mp3");
    m_pBeginPanel->setVisible(true);
    gx::Node* first = TLSeekNodeByName(m_pBeginPanel, "Image_1");
    gx::Node* second = TLSeekNodeByName(m_pBeginPanel, "Image_2");
    if (first) {
        // The two pictures start 600 units outside their goal on opposite sides, one 150 above and
        // one 150 below, and meet at the height 407. Setting the start here lets the animation be
        // played again.
        first->setPosition(gx::Vec2(-242.28f, 557));
        first->runAction(gx::MoveTo::create(0.1f, gx::Vec2(357.72f, 407)));
    }
    if (second) {
        second->setPosition(gx::Vec2(1563.35f, 257));
        second->runAction(gx::MoveTo::create(0.1f, gx::Vec2(963.35f, 407)));
    }
    for (const char* name : {"Image_second", "Image_begin", "Sprite_guang"}) {
        gx::Node* node = TLSeekNodeByName(m_pBeginPanel, name);
        if (!node) continue;
        node->setVisible(false);
        // Each node appears after 0.3 seconds at three times its size and has shrunk to normal at
        // 0.4, just before the page hides at 0.5.
        node->runAction(gx::Sequence::create(gx::DelayTime::create(0.3f), gx::Show::create(),
                                             gx::CallFunc::create([node] { node->setScale(3.f); }),
                                             gx::ScaleTo::create(0.1f, 1.f)));
    }
    m_pBeginPanel->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::Hide::create()));
}

// Serves both outcomes of a round; eliminated only selects the title picture and the sound, while
// the two numbers move in the same way.
void GameFrameScene::AnimJinji(bool eliminated, int rank, int players) {
    if (!m_pJinjiPanel) return;
    m_pJinjiPanel->setVisible(true);
    if (auto* title = seek<gx::ui::ImageView>(m_pJinjiPanel, "Image_16")) {
        title->loadTexture(eliminated ? "vekui_new/match/title_taotai.png"
                                      : "vekui_new/match/title_jinji.png");
        title->setScale(0.2f);
        title->runAction(gx::ScaleTo::create(0.2f, 1.f));
    }
    global()->PlayGameSound(eliminated ? "sound/match/taotai.mp3" : "sound/match/jinji.mp3");
    // Hides the number for half a second and then slides it in by dx. The starting x is set on
    // each call, because MoveBy is relative and a second showing would otherwise begin where the
    // last one ended.
    auto slide = [this](const char* name, const std::string& text, float x, float dx) {
        auto* label = seek<gx::ui::TextAtlas>(m_pJinjiPanel, name);
        if (!label) return;
        label->setString(text);
        label->setVisible(false);
        label->setPositionX(x);
        label->runAction(
            gx::Sequence::create(gx::DelayTime::create(0.5f), gx::Show::create(),
                                 gx::EaseSineOut::create(gx::MoveBy::create(0.2f, gx::Vec2(dx, 0)))));
    };
    // The numbers come from opposite sides: the rank ends at 473 + 150 = 623 and the player count
    // at 845 - 150 = 695.
    slide("AtlasLabel_1", std::to_string(rank), 473.f, 150.f);
    slide("AtlasLabel_2", std::to_string(players), 845.f, -150.f);
}

void GameFrameScene::AnimEnd(bool lost, int rank) {
    if (!m_pEndPanel) return;
    m_pEndPanel->setVisible(true);
    const char* picture = "vekui_new/match/title_win.png";
    const char* sound = "sound/match/win.mp3";
    // The first place is tested before lost, so rank 1 gets the champion picture and sound
    // whatever lost says.
    if (rank == 1) {
        picture = "vekui_new/match/title_guanjun.png";
        sound = "sound/match/guanjun.mp3";
    } else if (lost) {
        picture = "vekui_new/match/title_lose.png";
        sound = "sound/match/lose.mp3";
    }
    if (auto* title = seek<gx::ui::ImageView>(m_pEndPanel, "Image_Title")) title->loadTexture(picture);
    global()->PlayGameSound(sound);
    showNode(TLSeekNodeByName(m_pEndPanel, "Text_2"), false);
    if (auto* label = seek<gx::ui::TextAtlas>(m_pEndPanel, "AtlasLabel_1")) {
        label->setString(std::to_string(rank));
        label->setOpacity(0);
        label->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::FadeIn::create(0.2f)));
    }
    for (const char* name : {"Button_out", "Button_share"}) {
        gx::Node* button = TLSeekNodeByName(m_pEndPanel, name);
        if (!button) continue;
        // The buttons fade in after one second, half a second later than the rank, so the result
        // is seen first.
        button->setOpacity(0);
        button->runAction(gx::Sequence::create(gx::DelayTime::create(1.f), gx::FadeIn::create(0.2f)));
    }
}

void GameFrameScene::AnimTishi(int round) {
    if (!m_pTishi) return;
    // A round inside the table shows its value from m_nRoundValue; a number outside it is shown as
    // it is, so the table is not read out of range.
    const int value = round >= 0 && round < kRoundCount ? m_nRoundValue[round] : round;
    if (auto* label = seek<gx::ui::TextAtlas>(m_pTishi, "AtlasLabel_3"))
        label->setString(std::to_string(value));
    // A hint still running is stopped and its scale and opacity are set anew, so its pending hide
    // cannot cut the new one short. The whole sequence takes 1.2 seconds.
    m_pTishi->stopAllActions();
    m_pTishi->setVisible(true);
    m_pTishi->setScale(2.f);
    m_pTishi->setOpacity(0);
    m_pTishi->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::FadeIn::create(0.1f), gx::ScaleTo::create(0.1f, 1.f)),
        gx::DelayTime::create(1.f),
        gx::Spawn::create(gx::ScaleTo::create(0.1f, 2.f), gx::FadeOut::create(0.1f)), gx::Hide::create()));
}

void GameFrameScene::ToggleMatchReward() {
    if (!m_pRewardPanel) return;
    // The same command opens and closes the panel. Its contents are filled only on opening, so
    // each opening shows the current match data and round.
    if (m_pRewardPanel->isVisible()) {
        m_pRewardPanel->setVisible(false);
        return;
    }
    if (auto* t = seek<gx::ui::Text>(m_pRewardPanel, "Text_title")) t->setString(m_MatchInfo.MatchContent);
    if (auto* t = seek<gx::ui::Text>(m_pRewardPanel, "Text_jd"))
        t->setString(m_nRoundCount == 0 ? std::string()
                                        : formatText("%d/%d", m_nCurrentRound, m_nRoundCount));
    if (auto* list = seek<gx::ui::ListView>(m_pRewardPanel, "ListView_Jiang")) {
        // The sample row is taken from the list just once, before removeAllItems clears it out of
        // the list; on later openings the stored model is used. keep holds a reference to the row
        // during the change.
        if (!list->getItemModel())
            if (auto* model = seek<gx::ui::Widget>(list, "Image_sub")) {
                gx::RefPtr<gx::ui::Widget> keep(model);
                list->setItemModel(model);
            }
        list->removeAllItems();
        if (list->getItemModel()) {
            int k = 1;
            for (const std::string& reward : m_MatchInfo.rewards) {
                list->pushBackDefaultItem();
                gx::ui::Widget* row = list->getItems().back();
                // There are pictures for places 1 to 3; the fourth and later rewards reuse picture
                // 3.
                if (auto* image = dynamic_cast<gx::ui::ImageView*>(row))
                    image->loadTexture(formatText("vekui_new/match/match_jiang%d.png", std::min(k, 3)));
                if (auto* text = seek<gx::ui::Text>(row, "Text_reward")) text->setString(reward);
                ++k;
            }
        }
    }
    m_pRewardPanel->setVisible(true);
}

// ---------------------------------------------------------------------------------------------------
// Knock-out panel

void GameFrameScene::InitPapoPanel() {
    gx::Node* panel = m_pPapoPanel;
    if (!panel) return;
    panel->setVisible(true);
    setTouch(panel, true);
    m_pPapoStart = SetCMDToButtonByName("Button_start", CMD_PAPO_START, panel);
    m_pPapoTime = seek<gx::ui::TextAtlas>(panel, "AtlasLabel_Time");
    if (m_pPapoTime) m_pPapoTime->setString(std::to_string(kPapoCountdown));
    SetCMDToButtonByName("Button_Exit", CMD_PAPO_EXIT, panel);
    m_pPapoWait = TLSeekNodeByName(panel, "Text_wait");
    showNode(m_pPapoWait, false);
    m_pPapoPool = seek<gx::ui::TextAtlas>(panel, "AtlasLabel_TotalPool");
    ShowPapoPool(RoomData::getInstance()->GetPapoPrizePool());
    m_pPapoRule = TLSeekNodeByName(panel, "Image_GZ");
    if (m_pPapoRule) {
        // Puts the rules above the face, which gets order 99 below.
        m_pPapoRule->setLocalZOrder(100);
        m_pPapoRule->setVisible(false);
        SetCMDToButtonByName("Button_gz_exit", CMD_PAPO_RULE_EXIT, m_pPapoRule);
    }
    m_pPapoMap = TLSeekNodeByName(panel, "Sprite_map");
    m_pPapoFace = TLSeekNodeByName(panel, "Image_Face");
    if (m_pPapoFace) m_pPapoFace->setLocalZOrder(99);
    // Must come after the lookups of rule, map and face, which it uses, and before the status
    // checks, because it may open the rules that a seated player should not see.
    ShowPapoMap();
    const tagUserInfo* me = global()->GetMyUserInfo();
    // A player already in a game gets no panel at all; one who is seated or ready gets the waiting
    // text in place of the start button and the rules.
    if (me && me->cbUserStatus == US_PLAYING) {
        panel->setVisible(false);
    } else if (me && (me->cbUserStatus == US_SIT || me->cbUserStatus == US_READY)) {
        showNode(m_pPapoRule, false);
        showNode(m_pPapoStart, false);
        showNode(m_pPapoWait, true);
    }
}

void GameFrameScene::ShowPapoMap() {
    if (!m_pPapoPanel || !isPapoRoom()) return;
    // Cleared before the search, so when no entry matches the server, OnPapoResult and
    // PapoStartOver do not place anything from an old map.
    m_bHavePapoInfo = false;
    m_PapoInfo = tagPapoMatchInfo{};
    CGlobalUnits* g = global();
    for (const tagPapoMatchInfo& info : g->m_PapoMatchList) {
        if (info.ServerID == g->m_wCurrentServerID) {
            m_PapoInfo = info;
            m_bHavePapoInfo = true;
            break;
        }
    }
    if (!m_bHavePapoInfo) return;
    RoomData* room = RoomData::getInstance();
    gx::Node* map = m_pPapoMap ? m_pPapoMap : m_pPapoPanel;
    // Markers and value labels of an earlier call are taken off the map before the lists are
    // emptied; without this each refresh would draw another set on top.
    for (gx::Node* marker : m_PapoMarkers)
        marker->removeFromParent();
    m_PapoMarkers.clear();
    for (gx::ui::TextAtlas* label : m_PapoLevelLabels)
        label->removeFromParent();
    m_PapoLevelLabels.clear();

    if (m_pPapoMap)
        CDownloadImage::getInstance()->DownloadImage(m_PapoInfo.MapPath.c_str(), m_pPapoMap, false, false);
    if (auto* name = seek<gx::ui::Text>(m_pPapoPanel, "Text_MatchName")) name->setString(m_PapoInfo.RoomName);

    // Levels the server names beyond the map's positions or the room's value bytes are not drawn.
    const size_t positions = m_PapoInfo.MapInfo.size();
    // Takes the smallest of the three limits, so neither the value bytes nor the positions are
    // read past their end. With 12 levels named and 10 positions, at most 10 labels are drawn.
    const size_t count =
        std::min<size_t>({room->m_cbPapoRoom[kPapoLevelCountOffset], RoomData::kPapoMaxLevel, positions});
    for (size_t i = 0; i < count; ++i) {
        auto* label = gx::ui::TextAtlas::create(std::to_string(room->m_cbPapoRoom[kPapoValuesOffset + i]),
                                                "vekui_new/match/TextAtlas.png", 14, 18, ".");
        label->setAnchorPoint(gx::Vec2(0, 0.5f));
        label->setPosition(papoPoint(m_PapoInfo, i) + gx::Vec2(60, 0));
        map->addChild(label);
        m_PapoLevelLabels.push_back(label);
    }
    // The level counts from zero and its own position is marked too: level 2 sets markers at 0, 1
    // and 2. The second condition in the loop stops at the end of the map.
    const size_t level = room->GetPapoLevel();
    for (size_t i = 0; i <= level && i < positions; ++i)
        AddPapoMarker(i);
    if (m_pPapoFace && level < positions) {
        PlacePapoFace(level);
        g->loadFaceImage(m_pPapoFace, g->m_UserData.dwUserID, g->m_UserData.wFaceID,
                         g->m_UserData.dwCustomFaceVer, false);
        if (auto* score = seek<gx::ui::Text>(m_pPapoFace, "Text_score")) {
            // The score comes from the own entry in the room when there is one, otherwise from the
            // stored user data.
            const tagUserInfo* me = g->GetMyUserInfo();
            score->setString(TransformToWan(me ? me->lScore : g->m_UserData.lScore));
        }
    }
    // The rules open by themselves only the first time; the flag then keeps later refreshes from
    // opening them again.
    if (!m_bShowPapoGZ) {
        showNode(m_pPapoRule, true);
        m_bShowPapoGZ = 1;
    }
    if (m_pPapoRule)
        if (auto* des = seek<gx::ui::Text>(m_pPapoRule, "Text_des")) des->setString(m_PapoInfo.GameRemark);
}

void GameFrameScene::OnPapoResult() {
    if (!m_pPapoPanel) return;
    CGlobalUnits* g = global();
    RoomData* room = RoomData::getInstance();
    m_pPapoPanel->setVisible(true);
    showNode(m_pPapoWait, false);
    showNode(m_pPapoRule, false);
    const tagUserInfo* me = g->GetMyUserInfo();
    const long long score = me ? me->lScore : g->m_UserData.lScore;
    if (m_pPapoFace)
        if (auto* t = seek<gx::ui::Text>(m_pPapoFace, "Text_score")) t->setString(TransformToWan(score));
    const uint8_t flags = room->m_cbPapoProgress[kPapoFlagsOffset];
    const size_t index = room->m_cbPapoProgress[kPapoIndexOffset];
    int64_t prize = 0;
    // The prize starts at byte 6, which is not aligned for a 64-bit value, so it is copied out
    // instead of read through a cast pointer.
    std::memcpy(&prize, room->m_cbPapoProgress + kPapoPrizeOffset, sizeof prize);
    // The box may still be open when the scene is gone; the weak reference is then empty and the
    // answer is ignored.
    auto onBox = [self = gx::WeakRef<GameFrameScene>(this)](int select) {
        if (self) self->afterPapoFail(select, nullptr);
    };
    // The final win must be tested before the plain win, which would match it too. Both this case
    // and a loss ask whether to start over and hide the start button until the answer.
    if ((flags & kPapoWon) && (flags & kPapoTop)) {
        scene_switch::showMessageBox(lang("PapoMatchDengding"), scene_switch::kStyleTwoButtons, onBox);
        showNode(m_pPapoStart, false);
        frame_hooks::show(frame_hooks::hooks().giftLayer, "giftLayer", 0, 0, static_cast<long long>(prize), 0,
                          0);
    } else if (flags & kPapoLost) {
        scene_switch::showMessageBox(lang("PapoMatchLose"), scene_switch::kStyleTwoButtons, onBox);
        showNode(m_pPapoStart, false);
    } else if (flags & kPapoWon) {
        // After a win with levels left the start button returns with a full countdown.
        showNode(m_pPapoStart, true);
        if (m_pPapoTime) m_pPapoTime->setString(std::to_string(kPapoCountdown));
    }
    // Applies to both kinds of win. The index comes from the server's block, so it is checked
    // against the map before the face is moved there.
    if ((flags & kPapoWon) && m_bHavePapoInfo && index < m_PapoInfo.MapInfo.size()) {
        PlacePapoFace(index);
        AddPapoMarker(index);
    }
}

void GameFrameScene::afterPapoFail(int select, void*) {
    // Every answer other than the first button leaves the game.
    if (select != scene_switch::kFirstButton) {
        ExitGameByFrame();
        return;
    }
    PapoStartOver();
}

void GameFrameScene::PapoStartOver() {
    // Only the markers of the levels reached are removed; the value labels stay, since the map
    // itself does not change.
    for (gx::Node* marker : m_PapoMarkers)
        marker->removeFromParent();
    m_PapoMarkers.clear();
    showNode(m_pPapoStart, true);
    if (m_pPapoTime) m_pPapoTime->setString(std::to_string(kPapoCountdown));
    CGlobalUnits* g = global();
    const tagUserInfo* me = g->GetMyUserInfo();
    if (m_pPapoFace)
        if (auto* t = seek<gx::ui::Text>(m_pPapoFace, "Text_score"))
            t->setString(TransformToWan(me ? me->lScore : g->m_UserData.lScore));
    // Puts the player back on the first position, which needs a loaded map with at least one
    // entry.
    if (m_bHavePapoInfo && !m_PapoInfo.MapInfo.empty()) {
        PlacePapoFace(0);
        AddPapoMarker(0);
    }
}

void GameFrameScene::ShowPapoPool(int64_t pool) {
    // Pads with zeros to ten digits, so 1234 is shown as 0000001234.
    if (m_pPapoPool)
        m_pPapoPool->setString(formatText("%010u", static_cast<uint32_t>(static_cast<uint64_t>(pool))));
}

void GameFrameScene::PlacePapoFace(size_t index) {
    if (!m_pPapoFace || index >= m_PapoInfo.MapInfo.size()) return;
    // The old hover loop must end before the new place is set; otherwise two loops would move the
    // face at once.
    m_pPapoFace->stopAllActions();
    m_pPapoFace->setPosition(papoPoint(m_PapoInfo, index) + gx::Vec2(0, 110));
    // The two moves cancel out, so the face floats between 110 and 130 above its map point without
    // drifting.
    m_pPapoFace->runAction(gx::RepeatForever::create(gx::Sequence::create(
        gx::MoveBy::create(1.f, gx::Vec2(0, 20)), gx::MoveBy::create(1.f, gx::Vec2(0, -20)))));
}

void GameFrameScene::AddPapoMarker(size_t index) {
    if (index >= m_PapoInfo.MapInfo.size()) return;
    gx::Sprite* marker = gx::Sprite::create();
    marker->setTexture("vekui_new/match/papo_1.png");
    marker->setPosition(papoPoint(m_PapoInfo, index));
    (m_pPapoMap ? m_pPapoMap : m_pPapoPanel)->addChild(marker);
    // Recorded so that ShowPapoMap and PapoStartOver can take the marker off the map again.
    m_PapoMarkers.push_back(marker);
}
