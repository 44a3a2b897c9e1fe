// The frame's own server messages (mains 100 and 7) and the hand-over of game messages (main 200).
// Every record is read through the bounded reader: one shorter than what its sub reads is ignored.
#include <cstring>

#include "core/net/net_room.h"
#include "core/net/wire.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/text_convert.h"
#include "core/util/text_format.h"
#include "engine/actions.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frame/frame_hooks.h"
#include "frame/game_frame_scene.h"

namespace {

constexpr uint16_t kMainMatch = 7;
constexpr uint16_t kMainFrame = 100;
constexpr uint16_t kMainGame = 200;
constexpr uint16_t kSystemCloseGame = 0x0200;
constexpr size_t kVoiceKeyField = 64;
// Used as the least size of a custom-rule record, so the fields read from it must add up to no
// more than the structure.
constexpr size_t kCustomRuleSize = sizeof(CMD_GF_CustomRuleResult);

// Least sizes of the match records, in the order of subs 401, 403, 404, 405 and 406. Longer
// records are accepted and their extra bytes are not parsed.
constexpr uint16_t kMatchStartSize = 84;
constexpr uint16_t kMatchRankSize = 12;
constexpr uint16_t kMatchEndSize = 4;
constexpr uint16_t kMatchPromotionSize = 2;
constexpr uint16_t kMatchRewardSize = 8;

// The look-on request box answers on its own buttons: agree on the first, refuse on the second.
constexpr const char* kLookonAgreePicture = "vekui_new/Dialog-tongyi.png";
constexpr const char* kLookonRefusePicture = "vekui_new/Dialog-jujue.png";

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

// Gives null both when the name is not in the tree and when the node found is of another type, so
// callers need one check for either case.
template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

void showNode(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The text from the reader's position to the first zero or the end, cut at a whole GBK character.
std::string tailText(const uint8_t* data, uint16_t size, size_t offset) {
    // An offset at or past the end gives an empty text, which also keeps the subtraction below
    // from wrapping around.
    if (!data || offset >= size) return {};
    const char* start = reinterpret_cast<const char*>(data) + offset;
    const size_t limit = size - offset;
    const void* zero = std::memchr(start, '\0', limit);
    const size_t n = zero ? static_cast<size_t>(static_cast<const char*>(zero) - start) : limit;
    return std::string(start, wire::gbkCut(start, n));
}

// Carries no content: the record must already be in the global chat list when this is sent, as
// listeners are told nothing but that the chat changed.
void postTableChat() {
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_CHAT, 0, nullptr, false, 0));
}

// Peer 0 is the table chat. The value holds the seconds of a voice message and 0 for texts and
// expressions; the content is the text or the voice key.
void recordTableChat(const tagUserInfo& sender, uint16_t type, uint16_t value, const std::string& content) {
    global()->addChatRecord(0, sender.dwUserID, sender.szNickName, sender.wFaceID, sender.dwCustomFaceVer,
                            type, value, content);
    postTableChat();
}

} // namespace

// A game answers false for a record it would not read (too short, a chair off the table): said here,
// once, so a refused record is told apart from one the game has no use for.
void GameFrameScene::logRefused(uint16_t main, uint16_t sub, uint16_t size) const {
    QMLog::logWarning("game frame: game kind %u refused the record %u/%u (%u bytes)", m_wKindID, main, sub,
                      size);
}

// Routes by main command and answers true for every one, known or not. A null pointer has its size
// forced to 0, so the bounded readers fail on their first read instead of touching it.
bool GameFrameScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes) size = 0;
    switch (main) {
    case kMainGame:
        // A false answer from the game is logged and goes no further; the connection still sees
        // the message as handled.
        if (gameAlive() && !m_pGameFrameUISink->OnSocketRead(main, sub, data, size))
            logRefused(main, sub, size);
        break;
    case kMainFrame:
        OnFrameMessage(sub, bytes, size);
        break;
    case kMainMatch:
        OnMatchMessage(sub, bytes, size);
        break;
    default:
        break;
    }
    return true;
}

void GameFrameScene::OnFrameMessage(uint16_t sub, const uint8_t* data, uint16_t size) {
    switch (sub) {
    case 10:
        OnChatMessage(data, size);
        break;
    case 11:
        OnExpressionMessage(data, size);
        break;
    case 12:
        OnVoiceMessage(data, size);
        break;
    // The status kept here is what sub 101 hands to the game with its scene, so this record has to
    // come before that one.
    case 100: {
        wire::Reader r(data, size);
        uint8_t status = 0, allow = 0;
        if (!r.u8(status) || !r.u8(allow)) break;
        m_cbGameStatus = status;
        m_cbAllowLookon = allow ? 1 : 0;
        break;
    }
    case 101:
        // The scene record is passed on unparsed, with the status last set by sub 100. The cast is
        // there because the game's interface takes a plain void pointer.
        if (!gameAlive()) break;
        if (!m_pGameFrameUISink->OnSocketSubGameScene(m_cbGameStatus, m_cbLookon != 0,
                                                      const_cast<uint8_t*>(data), size))
            logRefused(kMainFrame, sub, size);
        // The game may have left the table from inside its own call.
        if (gameAlive() && m_cbLookon) m_pGameFrameUISink->updateLookonState(false);
        break;
    case 103:
        OnLookonRequest(data, size);
        break;
    case 104:
        OnLookonList(data, size);
        break;
    case 105:
        OnLookonPermission(data, size);
        break;
    case 106: {
        // A server whose record carries more rule data still says the rounds: only a short one is dropped.
        if (size < kCustomRuleSize) break;
        // The fields go into a local first, so a failed read leaves the stored progress untouched.
        wire::Reader r(data, size);
        CMD_GF_CustomRuleResult result = {};
        if (!r.i32(result.nPlayedRounds) || !r.i32(result.nTotalRounds) ||
            !r.bytes(result.cbRuleData, sizeof result.cbRuleData))
            break;
        // Stored before the game is told: the game gets the address of the global copy, which
        // stays in place after this call, and the progress is kept even when no game is alive.
        global()->m_CustomRuleResult = result;
        if (gameAlive()) m_pGameFrameUISink->UpdateFriendRoomCustomRule(&global()->m_CustomRuleResult);
        break;
    }
    case 200:
        OnSystemText(data, size);
        break;
    case 403:
        OnPapoPool(data, size);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Chat, expressions and voice

void GameFrameScene::OnChatMessage(const uint8_t* data, uint16_t size) {
    // The header is 6 bytes skipped, a 4-byte sender id and 4 more skipped, 14 in all, which is
    // why the text starts at offset 14. A record of exactly 14 bytes is a chat message with empty
    // text.
    wire::Reader r(data, size);
    uint32_t senderId = 0;
    if (!r.skip(6) || !r.u32(senderId) || !r.skip(4)) return;
    const std::string text = a2u(tailText(data, size, 14));
    const tagUserInfo* sender = global()->GetRoomUserInfo(senderId);
    if (!gameAlive() || !m_pParent || !sender) return;
    // The sender is copied because the calls into the game and the bubble hook run other code,
    // which may change the room's users while the pointer is still needed for the record below.
    const tagUserInfo who = *sender;
    gx::Vec2 point;
    const bool toLeft = m_pGameFrameUISink->GetBubblePosition(who.wChairID, point);
    // Checked again because the game ran in between and may have led to the parent being dropped.
    if (!m_pParent) return;
    frame_hooks::show(frame_hooks::hooks().textBubble, "textBubble", m_pParent, m_nZOrder, point, toLeft,
                      text);
    // The player's own message, when it comes back from the server, gets its bubble but adds no
    // record here.
    if (senderId != global()->m_UserData.dwUserID) recordTableChat(who, CHAT_TYPE_TEXT, 0, text);
}

// One index covers two things: values below CHAT_TYPE_EXPRESSION_BASE are spoken phrases and also
// play a sound, the rest show the bubble alone. The index itself serves as the record's type.
void GameFrameScene::OnExpressionMessage(const uint8_t* data, uint16_t size) {
    wire::Reader r(data, size);
    uint16_t index = 0;
    uint32_t senderId = 0;
    if (!r.u16(index) || !r.u32(senderId) || !r.skip(4)) return;
    const tagUserInfo* sender = global()->GetRoomUserInfo(senderId);
    if (!gameAlive() || !m_pParent || !sender) return;
    const tagUserInfo who = *sender;
    gx::Vec2 point;
    const bool toLeft = m_pGameFrameUISink->GetBubblePosition(who.wChairID, point);
    if (!m_pParent) return;
    frame_hooks::show(frame_hooks::hooks().expressionBubble, "expressionBubble", m_pParent, m_nZOrder, point,
                      toLeft, index);
    if (index < CHAT_TYPE_EXPRESSION_BASE) {
        const std::string folder = GameManager::getInstance()->getPhrasespath(m_wKindID);
        // This hook is asked for directly, not through show(), because a missing one has a usable
        // answer: one variant per phrase, with nothing logged.
        const int voices =
            frame_hooks::hooks().phraseVoiceCount ? frame_hooks::hooks().phraseVoiceCount() : 1;
        // The check on voices also guards the remainder below against a division by zero.
        if (!folder.empty() && voices > 0) {
            const long pick = gx::lrand48() % voices;
            const char* voice = who.cbGender ? "man" : "woman";
            // Files count phrases from 1 and leave the number off the first variant: phrase index
            // 4 plays "5.mp3" for pick 0 and "5_2.mp3" for pick 2.
            const std::string file = pick == 0
                                         ? formatText("%s/%s/%d.mp3", folder, voice, index + 1)
                                         : formatText("%s/%s/%d_%d.mp3", folder, voice, index + 1, pick);
            global()->PlayGameSound(file.c_str());
        }
    }
    if (senderId != global()->m_UserData.dwUserID) recordTableChat(who, index, 0, "");
}

// Works like a text message, but the record carries a key in a 64-byte field instead of the sound.
// The key goes both to the bubble and to the chat record, so the voice can be found again from
// either.
void GameFrameScene::OnVoiceMessage(const uint8_t* data, uint16_t size) {
    wire::Reader r(data, size);
    uint16_t seconds = 0;
    uint32_t senderId = 0;
    std::string key;
    if (!r.u16(seconds) || !r.u32(senderId) || !r.skip(4) || !r.text(key, kVoiceKeyField)) return;
    const tagUserInfo* sender = global()->GetRoomUserInfo(senderId);
    if (!gameAlive() || !m_pParent || !sender) return;
    const tagUserInfo who = *sender;
    gx::Vec2 point;
    const bool toLeft = m_pGameFrameUISink->GetBubblePosition(who.wChairID, point);
    if (!m_pParent) return;
    frame_hooks::show(frame_hooks::hooks().voiceBubble, "voiceBubble", m_pParent, m_nZOrder, point, toLeft,
                      key, seconds);
    if (senderId != global()->m_UserData.dwUserID) recordTableChat(who, CHAT_TYPE_VOICE, seconds, key);
}

// ---------------------------------------------------------------------------------------------------
// Looking on

void GameFrameScene::OnLookonRequest(const uint8_t* data, uint16_t size) {
    wire::Reader r(data, size);
    uint32_t userId = 0;
    if (!r.u32(userId)) return;
    const tagUserInfo* user = global()->GetRoomUserInfo(userId);
    // The question needs the asker's name, so a request from a user the room does not know is
    // dropped without an answer.
    if (!user) return;
    const std::string text = formatText(global()->language("RequestLookon"), user->szNickName);
    scene_switch::showMessageBox(text, scene_switch::kStyleTwoButtons,
                                 [self = gx::WeakRef<GameFrameScene>(this), userId](int select) {
                                     // The box can still be open when the scene is gone, hence the
                                     // weak reference. The user id is captured by value, so the
                                     // answer does not depend on the asker still being in the
                                     // room.
                                     if (!self) return;
                                     uint32_t id = userId;
                                     self->afterRequsetLookCard(select, &id);
                                 },
                                 0, m_pParent, 0.f, {kLookonAgreePicture, kLookonRefusePicture});
}

// Reads the user id out of the untyped pointer and sends the answer. The first button allows
// looking on; every other selection is sent as a refusal.
void GameFrameScene::afterRequsetLookCard(int select, void* data) {
    if (!data) return;
    uint32_t userId = 0;
    std::memcpy(&userId, data, sizeof userId);
    net_room::allowLookon(userId, select == scene_switch::kFirstButton ? 1 : 0);
}

// Both arrays are read into locals before either member changes, so a short record cannot leave
// new ids beside old permissions. The list widgets are rebuilt just when their panel is showing.
void GameFrameScene::OnLookonList(const uint8_t* data, uint16_t size) {
    wire::Reader r(data, size);
    uint32_t users[kLookonCount];
    uint8_t allowed[kLookonCount];
    if (!r.array(users, kLookonCount) || !r.bytes(allowed, kLookonCount)) return;
    std::memcpy(m_dwLookonUser, users, sizeof users);
    std::memcpy(m_cbLookonAllowed, allowed, sizeof allowed);
    if (m_pPangguanPanel && m_pPangguanPanel->isVisible()) RefreshLookonList();
}

// Means two things by role. For someone looking on it is the answer to their own request and
// changes the request button; for a seated player it updates one entry of the list of lookers-on.
void GameFrameScene::OnLookonPermission(const uint8_t* data, uint16_t size) {
    wire::Reader r(data, size);
    uint32_t userId = 0;
    uint8_t allowed = 0;
    if (!r.u32(userId) || !r.u8(allowed)) return;
    if (m_cbLookon) {
        if (m_pBtnPg) {
            if (allowed) {
                m_pBtnPg->loadTextureNormal("vekui_new/gam_btn_PG4.png");
                m_pBtnPg->setEnabled(false);
            } else {
                // A refusal notes the time and gives the button back for another request, while a
                // grant disables it. Without a button the time of a refusal is still noted.
                m_lastRQPangguanTime = gx::clock().unixTime();
                m_pBtnPg->setVisible(true);
                m_pBtnPg->setEnabled(true);
                m_pBtnPg->loadTextureNormal("vekui_new/gam_btn_PG2.png");
            }
        } else if (!allowed) {
            m_lastRQPangguanTime = gx::clock().unixTime();
        }
        if (gameAlive()) m_pGameFrameUISink->updateLookonState(allowed != 0);
        // A looker-on has no list to maintain, so the search below is left to seated players.
        return;
    }
    // The ids are packed from the front, so the first zero ends the list.
    for (int i = 0; i < kLookonCount && m_dwLookonUser[i] != 0; ++i) {
        if (m_dwLookonUser[i] != userId) continue;
        m_cbLookonAllowed[i] = allowed;
        if (m_pLookonList) {
            for (gx::ui::Widget* row : m_pLookonList->getItems()) {
                // Rows carry the user id as their tag, cast to int on both sides of the comparison
                // so that large ids still match.
                if (row->getTag() != static_cast<int>(userId)) continue;
                if (auto* state = seek<gx::ui::Button>(row, "Button_State")) {
                    // The state button's tag mirrors the permission, 1 for allowed and 0 for not,
                    // and has to change together with its picture.
                    state->setTag(allowed ? 1 : 0);
                    state->loadTextureNormal(allowed ? "vekui_new/btn_pg_2.png" : "vekui_new/btn_pg_1.png");
                }
            }
        }
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// System texts and the knock-out pool

void GameFrameScene::OnSystemText(const uint8_t* data, uint16_t size) {
    // The record is a 2-byte type, 2 bytes skipped and then the text, which therefore starts at
    // offset 4.
    wire::Reader r(data, size);
    uint16_t type = 0;
    if (!r.u16(type) || !r.skip(2)) return;
    const std::string text = a2u(tailText(data, size, 4));
    if (m_pFrameMessage) {
        if (auto* label = seek<gx::ui::Text>(m_pFrameMessage, "MessageText")) label->setString(text);
        // A text that arrives while an earlier one is showing must stop the earlier sequence, or
        // its hide step would cut the new text short. The scale is reset because that sequence may
        // have stopped halfway through its bounce.
        m_pFrameMessage->stopAllActions();
        m_pFrameMessage->setScale(1.f);
        // The three scale steps take 0.3 seconds and the delay 4, so the text is visible for about
        // 4.3 seconds.
        m_pFrameMessage->runAction(gx::Sequence::create(
            gx::Show::create(), gx::ScaleTo::create(0.1f, 1.05f), gx::ScaleTo::create(0.1f, 0.95f),
            gx::ScaleTo::create(0.1f, 1.f), gx::DelayTime::create(4.f), gx::Hide::create()));
    }
    // The type is a set of bits: 0x0201 closes the game just as 0x0200 does. The two-second wait
    // leaves time to read the text, and it runs on the scene, not on the message node, so a
    // following text does not cancel it.
    if (type & kSystemCloseGame) {
        runAction(gx::Sequence::create(gx::DelayTime::create(2.f),
                                       gx::CallFunc::create([this] { ExitGameByFrame(); })));
    }
}

// The pool is an 8-byte number followed by one byte per level label. A shorter tail is fine: 10
// bytes update the pool and the first two labels, and the others keep their text.
void GameFrameScene::OnPapoPool(const uint8_t* data, uint16_t size) {
    wire::Reader r(data, size);
    int64_t pool = 0;
    if (!r.i64(pool)) return;
    ShowPapoPool(pool);
    for (size_t i = 0; i < m_PapoLevelLabels.size(); ++i) {
        uint8_t value = 0;
        if (!r.u8(value)) break;
        m_PapoLevelLabels[i]->setString(std::to_string(value));
    }
}

// ---------------------------------------------------------------------------------------------------
// Match progress (main 7)

void GameFrameScene::OnMatchMessage(uint16_t sub, const uint8_t* data, uint16_t size) {
    CGlobalUnits* g = global();
    wire::Reader r(data, size);
    switch (sub) {
    case 401: {
        if (size < kMatchStartSize) return;
        uint32_t matchId = 0;
        int32_t start = 0, now = 0;
        int32_t rounds[kRoundCount] = {};
        if (!r.u32(matchId) || !r.i32(start) || !r.i32(now) || !r.skip(8) || !r.array(rounds, kRoundCount))
            return;
        m_dwMatchID = matchId;
        // The matching entry is copied, so later use does not depend on the list staying as it is.
        for (const tagMatchInfo& m : g->m_MatchList) {
            if (static_cast<uint32_t>(m.MatchID) != matchId) continue;
            m_MatchInfo = m;
            m_bHaveMatchInfo = true;
            break;
        }
        // Both times come from the record, so the wait does not depend on the device's clock:
        // start 1000 and now 940 leave 60 seconds. The subtraction is widened to 64 bits so that
        // it cannot overflow.
        m_nWaitTime = static_cast<int32_t>(static_cast<int64_t>(start) - now);
        // The local time of arrival is kept beside the wait, so that the time left can be worked
        // out later.
        m_lWaitSetTime = gx::clock().unixTime();
        if (m_nWaitTime > 0) showWaitView(true, true);
        showNode(m_pTextRank, false);
        std::memcpy(m_nRoundValue, rounds, sizeof rounds);
        m_nRoundCount = 0;
        // The rounds end at the first zero: values 64, 16, 4, 0 give a count of 3. The bound on
        // the count comes first, so a full table is not read past its end.
        while (m_nRoundCount < kRoundCount && m_nRoundValue[m_nRoundCount] != 0)
            ++m_nRoundCount;
        CreateTurn(m_nRoundCount);
        break;
    }
    case 402:
        m_nCurrentRound = 0;
        showWaitView(false, false);
        if (!m_pMatchPanel) return;
        // Drops the steps still waiting on the panel, such as the delayed wait view of sub 403,
        // which would otherwise cover the start of the match.
        m_pMatchPanel->stopAllActions();
        m_pMatchPanel->runAction(gx::Sequence::create(
            gx::DelayTime::create(1.f), gx::CallFunc::create([this] { AnimMatchBegin(); }),
            gx::DelayTime::create(1.f), gx::CallFunc::create([this] { MoveTurn(0); })));
        break;
    case 403: {
        if (size < kMatchRankSize) return;
        uint32_t rank = 0, players = 0, waiting = 0;
        if (!r.u32(rank) || !r.u32(players) || !r.u32(waiting)) return;
        // Rank and player count are kept because the promotion record of sub 405 does not bring
        // them: its animations show the values last received here.
        m_nRank = static_cast<int>(rank);
        m_nPlayers = static_cast<int>(players);
        m_nWaitCount = static_cast<int>(waiting);
        if (auto* t = dynamic_cast<gx::ui::Text*>(m_pTextRank)) {
            t->setString(formatText("%d/%d", rank, players));
            t->setVisible(true);
        }
        if (m_pWaitPanel)
            if (auto* t = seek<gx::ui::Text>(m_pWaitPanel, "Text_waiting"))
                t->setString(formatText(g->language("MatchWaiting"), waiting));
        const tagUserInfo* me = g->GetMyUserInfo();
        // The wait view appears two seconds later, and just for a player whose status is no higher
        // than US_SIT while others are still waited for.
        if (me && me->cbUserStatus <= US_SIT && waiting != 0 && m_pMatchPanel)
            m_pMatchPanel->runAction(gx::Sequence::create(
                gx::DelayTime::create(2.f), gx::CallFunc::create([this] { showWaitView(true, false); })));
        break;
    }
    case 404: {
        if (size < kMatchEndSize) return;
        uint32_t rank = 0;
        if (!r.u32(rank)) return;
        // The round strip is hidden first so that it does not stay on screen with the closing
        // animation.
        showNode(m_pTurnStrip, false);
        AnimEnd(false, static_cast<int>(rank));
        break;
    }
    case 405: {
        if (size < kMatchPromotionSize) return;
        uint8_t round = 0, promoted = 0;
        if (!r.u8(round) || !r.u8(promoted)) return;
        // The raw record is kept as well; clearing the buffer first means a record shorter than it
        // leaves zeros, not bytes of an earlier round.
        std::memset(m_cbPromotion, 0, sizeof m_cbPromotion);
        std::memcpy(m_cbPromotion, data, std::min<size_t>(size, sizeof m_cbPromotion));
        m_nCurrentRound = round;
        showWaitView(false, false);
        showNode(m_pTurnStrip, false);
        if (!m_pMatchPanel) return;
        if (promoted) {
            AnimJinji(false, m_nRank, m_nPlayers);
            // The round is read from the member when the step runs, not when it is queued, so a
            // newer round arriving within that second is the one shown.
            m_pMatchPanel->runAction(gx::Sequence::create(
                gx::DelayTime::create(1.f), gx::CallFunc::create([this] { MoveTurn(m_nCurrentRound); })));
        } else {
            AnimJinji(true, m_nRank, m_nPlayers);
            // A player who is out still sees the strip move after one second; one second later
            // both panels are hidden and the closing animation runs with the last known rank.
            m_pMatchPanel->runAction(gx::Sequence::create(
                gx::DelayTime::create(1.f), gx::CallFunc::create([this] { MoveTurn(m_nCurrentRound); }),
                gx::DelayTime::create(1.f), gx::CallFunc::create([this] {
                    showNode(m_pJinjiPanel, false);
                    showNode(m_pTurnStrip, false);
                    AnimEnd(true, m_nRank);
                })));
        }
        break;
    }
    case 406: {
        if (size < kMatchRewardSize) return;
        int32_t prop = 0, count = 0;
        if (!r.i32(prop) || !r.i32(count)) return;
        std::memcpy(m_cbReward, data, sizeof m_cbReward);
        if (!m_pMatchPanel) return;
        // The popup waits three seconds. The lambda holds just the two numbers, and the hook is
        // looked up when it runs, so one registered in the meantime is used.
        m_pMatchPanel->runAction(gx::Sequence::create(
            gx::DelayTime::create(3.f), gx::CallFunc::create([prop, count] {
                frame_hooks::show(frame_hooks::hooks().giftLayer, "giftLayer", prop, count, 0LL, 0, 0);
            })));
        break;
    }
    case 407:
        showNode(m_pJinjiPanel, false);
        showNode(m_pTurnStrip, false);
        // Rounds count from 0, so with three rounds a current round of 1 announces round 2, while
        // round 2 is the last and announces nothing.
        if (m_nCurrentRound + 1 < m_nRoundCount && m_pMatchPanel) {
            // Captured by value, so the hint names the round that follows the current one at this
            // moment, even if the current round changes during the delay.
            const int next = m_nCurrentRound + 1;
            m_pMatchPanel->runAction(gx::Sequence::create(
                gx::DelayTime::create(2.f), gx::CallFunc::create([this, next] { AnimTishi(next); })));
        }
        break;
    default:
        break;
    }
}
