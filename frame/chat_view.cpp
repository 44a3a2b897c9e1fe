/*
 * Builds a chat panel for one peer and short-lived bubbles over the seats, both from the same
 * bubble pictures and the same class-wide phrase and expression lists. A message is known by a
 * number: below CHAT_TYPE_EXPRESSION_BASE it is an index into the phrases, from there on a picture
 * number, with typed text and voice under types of their own. Text, phrases and expressions go out
 * through the plaza to a friend or through the room to the table; once sent, they are added to the
 * peer's record list and announced, and Notify turns the last record into a row. Load the lists
 * before creating a panel, since init fills its pickers from them once.
 */
#include "frame/chat_view.h"

#include <algorithm>
#include <cmath>
#include <tinyxml2.h>

#include "core/net/net_plaza.h"
#include "core/net/net_room.h"
#include "core/services/yy_voice_manager.h"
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
#include "engine/files.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/plist.h"
#include "engine/text_metrics.h"
#include "frame/frame_hooks.h"

// A phrase's position here is the number sent for it, so the order must match what the other
// players have loaded.
std::vector<std::string> ChatView::m_PhrasesVec;
std::vector<std::string> ChatView::m_ExpressionPathVec;
std::vector<std::string> ChatView::m_badWordsVec;
int ChatView::m_VoiceCount = 1;
// Class-wide, so closing and reopening the panel does not shorten the wait between table
// expressions. In seconds, as read from the clock.
int64_t ChatView::m_lastSendTime = 0;

namespace {

constexpr gx::Color4B kTextColour{42, 30, 33, 255};
constexpr const char* kMyBubble = "vekui/chat/Bubble.png";
constexpr const char* kOtherBubble = "vekui/chat/Bubble_s.png";
constexpr const char* kMyVoiceIcon = "vekui/chat/voice.png";
constexpr const char* kOtherVoiceIcon = "vekui/chat/voice_s.png";
constexpr const char* kNewMark = "vekui/chat/new.png";
constexpr const char* kKeyboardPicture = "vekui/chat/btn_jp.png";
constexpr const char* kVoicePicture = "vekui/chat/btn_yy.png";
constexpr float kExpressionSide = 60.f;
constexpr float kVoiceHeight = 65.f;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

bool ended(gx::ui::TouchEventType type) { return type == gx::ui::TouchEventType::ENDED; }

// Null both when the name is not found and when the node is of another type, so one check covers
// both.
template <class T> T* find(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

// The model row is one of the list's own items, so it has to be taken as the default item before
// removeAllItems clears the list. A null model is for a list whose rows are built in code.
void prepareList(gx::ui::ListView* list, const char* model) {
    if (!list) return;
    if (model)
        if (auto* item = dynamic_cast<gx::ui::Widget*>(list->getChildByName(model))) list->setItemModel(item);
    list->removeAllItems();
    list->setScrollBarEnabled(false);
}

// A wrapped chat text: one line up to 300 wide, otherwise 300 wide with as many lines as its length
// needs.
gx::Label* chatLabel(const std::string& text) {
    gx::Label* label = gx::Label::createWithSystemFont(text, "", 24);
    label->setTextColor(kTextColour);
    const float width = label->getContentSize().width;
    if (width > ChatView::kWrapWidth) {
        // A text 650 wide gives ceil(650 / 300) = 3 lines, so the label becomes 300 wide and three
        // line heights tall. The line height must be asked for the same font size, 24, that the
        // label was created with.
        const float lines = std::ceil(width / ChatView::kWrapWidth);
        label->setDimensions(ChatView::kWrapWidth, lines * gx::lineHeightOf(24));
    }
    return label;
}

// Puts content middle-left in a bubble grown around it.
gx::ui::ImageView* wrapInBubble(bool mine, gx::Node* content) {
    // The bubble is 25 wider and 30 taller than its content: a 60 x 60 expression gets 85 x 90.
    // The content is centred on the bubble's real height, not on the height asked for, because
    // createBubble may have raised it to its minimum.
    const gx::Size size = content->getContentSize();
    gx::ui::ImageView* bubble = ChatView::createBubble(mine, {size.width + 25.f, size.height + 30.f});
    content->setAnchorPoint({0.f, 0.5f});
    content->setPosition({mine ? 10.f : 15.f, bubble->getContentSize().height / 2.f});
    bubble->addChild(content);
    return bubble;
}

// Takes the zero-based picture number, with the expression base already subtracted. The number may
// come from a received record, so one outside the list gives null, and callers must check that
// before wrapping the picture.
gx::ui::ImageView* expressionPicture(int number) {
    if (number < 0 || static_cast<size_t>(number) >= ChatView::m_ExpressionPathVec.size()) return nullptr;
    gx::ui::ImageView* picture = gx::ui::ImageView::create(ChatView::m_ExpressionPathVec[number]);
    picture->ignoreContentAdaptWithSize(false);
    picture->setContentSize({kExpressionSide, kExpressionSide});
    return picture;
}

// Null for an index the current game has no phrase for. The pointer goes into m_PhrasesVec and
// holds only until loadPhrases rebuilds that list.
const std::string* phraseAt(int index) {
    if (index < 0 || static_cast<size_t>(index) >= ChatView::m_PhrasesVec.size()) return nullptr;
    return &ChatView::m_PhrasesVec[index];
}

// A seat bubble on the parent at the point, leaving by itself after a while.
gx::Node* placeSeatBubble(gx::Node* parent, gx::Node* bubble, gx::Vec2 point, bool side, int z) {
    // The point becomes the bubble's lower right corner when side is true and its lower left
    // corner otherwise, which makes it grow away from the point whatever its width.
    bubble->setAnchorPoint({side ? 1.f : 0.f, 0.f});
    bubble->setPosition(point);
    parent->addChild(bubble, z);
    // The bubble takes itself off the parent after kBubbleSeconds, so a caller should not hold on
    // to the returned node beyond that.
    bubble->runAction(gx::Sequence::create(gx::DelayTime::create(ChatView::kBubbleSeconds),
                                           gx::RemoveSelf::create(), nullptr));
    return bubble;
}

// Kind, sub 0 and the peer as argument are the three things ChatView::Notify checks; change them
// on both sides together.
void postChat(int peer) {
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_CHAT, 0, nullptr, false, peer));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Class-wide lists

void ChatView::loadPhrases(int kind) {
    // Cleared before the folder is looked up, so a game without a phrase folder ends with no
    // phrases instead of those of the game before.
    m_PhrasesVec.clear();
    const std::string folder = GameManager::getInstance()->getPhrasespath(kind);
    if (folder.empty()) return;
    const gx::ValueMap dict = gx::getValueMapFromFile(folder + "/config.plist");
    // A missing key reads as an empty Value instead of being inserted or failing.
    auto value = [&dict](const std::string& key) {
        auto it = dict.find(key);
        return it == dict.end() ? gx::Value() : it->second;
    };
    // The text form is tested first to tell a missing count, which becomes 1, from a written one,
    // which is taken as it stands.
    const std::string voices = value("VoiceCount").asString();
    m_VoiceCount = voices.empty() ? 1 : value("VoiceCount").asInt();
    const int count = value("ChatCount").asInt();
    // The keys count from 1 and the list from 0: chat_1 becomes index 0. A missing key still adds
    // an empty entry, so the phrases after it keep their numbers.
    for (int i = 1; i <= count; ++i)
        m_PhrasesVec.push_back(value(formatText("chat_%d", i)).asString());
}

void ChatView::loadExpressions() {
    m_ExpressionPathVec.clear();
    const gx::ValueMap dict = gx::getValueMapFromFile("Expression/ex/config.plist");
    auto it = dict.find("ExpressionCount");
    // The file names count from 0, so a count of 12 lists ex_0.png to ex_11.png and the position
    // in the list equals the number in the name. Without the count the list stays empty.
    const int count = it == dict.end() ? 0 : it->second.asInt();
    for (int i = 0; i < count; ++i)
        m_ExpressionPathVec.push_back(formatText("Expression/ex/ex_%d.png", i));
}

// Adds to the words already held, so several files can be loaded one after the other. An empty
// name does nothing and logs nothing; an unreadable file is logged and leaves the list as it was.
void ChatView::loadBadWords(const std::string& file) {
    if (file.empty()) return;
    const std::string text = gx::FileUtils::instance().getStringFromFile(file);
    tinyxml2::XMLDocument doc;
    if (text.empty() || doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        QMLog::logWarning("bad-word list %s not read (%s); none of its words is filtered", file.c_str(),
                          text.empty() ? "missing or empty" : "not well-formed XML");
        return;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return;
    // Each child of the root counts, whatever its element name; only its "value" attribute
    // matters, and a missing or empty one is skipped.
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
        if (const char* value = e->Attribute("value"); value && *value) m_badWordsVec.emplace_back(value);
}

// Works through the words in list order, each on the text as the earlier ones left it. With the
// word "abc", "xabcyabc" becomes "x***yabc": only the first match is replaced.
std::string ChatView::filterBadWords(std::string text) {
    for (const std::string& word : m_badWordsVec) {
        if (word.empty()) continue;
        const size_t at = text.find(word);
        if (at == std::string::npos) continue;
        // One star per character: a star per byte would make a word of wide characters look longer
        // than it was, and the text keeps whole characters either way.
        text.replace(at, word.size(), std::string(gx::codePointCount(word), '*'));
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------
// Bubbles

gx::ui::ImageView* ChatView::createBubble(bool mine, gx::Size size) {
    // Of the 64 x 65 picture only the 24 x 8 middle at (23, 12) stretches. That leaves 23 on the
    // left and 64 - 23 - 24 = 17 on the right, together the minimum width of 40, below which the
    // fixed sides would no longer fit. The minimum height is the picture's full 65.
    gx::ui::ImageView* bubble = gx::ui::ImageView::create(mine ? kMyBubble : kOtherBubble);
    bubble->setScale9Enabled(true);
    bubble->setTextureRect(gx::Rect(0, 0, 64, 65));
    bubble->setCapInsets(gx::Rect(23, 12, 24, 8));
    bubble->ignoreContentAdaptWithSize(false);
    bubble->setContentSize({std::max(size.width, 40.f), std::max(size.height, 65.f)});
    return bubble;
}

// 100 for the icon and margins plus 2.5 for each second: 10 s gives 125 and 60 s gives 250. Seat
// bubbles and conversation rows share this, so a recording is equally wide in both.
float ChatView::voiceBubbleWidth(int seconds) { return static_cast<float>(seconds) * 150.f / 60.f + 100.f; }

gx::Node* ChatView::CreateTextBubble(gx::Node* parent, gx::Vec2 point, bool side, const std::string& text,
                                     int z) {
    if (!parent) return nullptr;
    return placeSeatBubble(parent, wrapInBubble(side, chatLabel(text)), point, side, z);
}

// Takes the number as it was sent: a phrase index below the base, otherwise the base plus a
// picture number. A number with no phrase or picture adds nothing to the parent and returns null.
gx::Node* ChatView::CreateExpressionBubble(gx::Node* parent, gx::Vec2 point, bool side, int index, int z) {
    if (!parent) return nullptr;
    if (index < CHAT_TYPE_EXPRESSION_BASE) {
        const std::string* phrase = phraseAt(index);
        return phrase ? CreateTextBubble(parent, point, side, *phrase, z) : nullptr;
    }
    gx::ui::ImageView* picture = expressionPicture(index - CHAT_TYPE_EXPRESSION_BASE);
    if (!picture) return nullptr;
    return placeSeatBubble(parent, wrapInBubble(side, picture), point, side, z);
}

gx::Node* ChatView::CreateVoiceBubble(gx::Node* parent, gx::Vec2 point, bool side, const std::string& key,
                                      int seconds, int z) {
    if (!parent) return nullptr;
    const float width = voiceBubbleWidth(seconds);
    gx::ui::ImageView* bubble = createBubble(side, {width, kVoiceHeight});
    bubble->setName(key);
    gx::ui::ImageView* icon = gx::ui::ImageView::create(side ? kMyVoiceIcon : kOtherVoiceIcon);
    // Icon and mark sit at opposite ends, mirrored by side. For a width of 125 the icon is at 92
    // and the mark at 15 when side is true, otherwise at 28 and 110.
    icon->setPosition({side ? width - 33.f : 28.f, kVoiceHeight / 2.f});
    bubble->addChild(icon);
    gx::ui::ImageView* mark = gx::ui::ImageView::create(kNewMark);
    mark->setPosition({side ? 15.f : width - 15.f, kVoiceHeight / 2.f});
    bubble->addChild(mark, 10, kNewMarkTag);
    placeSeatBubble(parent, bubble, point, side, z);
    // playRecord itself refuses an address outside the voice service.
    if (global()->m_bAutoPlayVoice) YYVoiceManager::getInstance()->playRecord(key);
    return bubble;
}

// ---------------------------------------------------------------------------------------------------
// The panel

ChatView* ChatView::Create(int peer) {
    auto* view = new ChatView(peer);
    if (!view->init()) {
        // Plain delete is right here: autorelease has not been called yet, and init registers the
        // listener only after its last way to fail, so nothing else refers to the view.
        delete view;
        return nullptr;
    }
    view->autorelease();
    CGlobalUnits* g = global();
    // Set only after init has succeeded, so a panel that could not be built never counts as the
    // open conversation.
    g->m_nOpenChatPeer = peer;
    for (tagHuihua& h : g->m_HuihuaList)
        if (h.dwUserID == static_cast<uint32_t>(peer)) h.dwUnread = 0;
    return view;
}

ChatView::~ChatView() {
    // Without this the message center would go on calling a destroyed panel. The flag is false
    // when init failed before registering.
    if (m_listening) CMessageCenter::getInstance()->RemoveListenner(NOTIFY_KIND_CHAT, this);
    // A panel that goes with its scene was never closed by a touch: while the peer stayed open, that
    // friend's messages would be taken as read. A panel opened since for another peer keeps its own.
    CGlobalUnits* g = global();
    if (g->m_nOpenChatPeer == m_peer) g->m_nOpenChatPeer = 0;
}

// Runs the action only on the ENDED phase of a touch. The listener captures this, so it suits only
// buttons inside the panel's own layout, which go when the panel goes.
void ChatView::bindButton(gx::ui::Widget* button, void (ChatView::*action)()) {
    if (!button) return;
    button->addTouchEventListener([this, action](gx::Ref*, gx::ui::TouchEventType type) {
        if (ended(type)) (this->*action)();
    });
}

bool ChatView::init() {
    if (!gx::Layer::init()) return false;
    m_root = gx::CSLoader::createNode(kLayout);
    if (!m_root) return false;
    addChild(m_root);
    // Needed for update(), which does the delayed scrolling to the newest row.
    scheduleUpdate();
    setTouchEnabled(true);

    m_panel = TLSeekNodeByName(m_root, "Image_1");
    m_expressionList = find<gx::ui::ListView>(m_root, "ListView_Ex");
    m_phraseList = find<gx::ui::ListView>(m_root, "ListView_ph");
    m_conversation = find<gx::ui::ListView>(m_root, "ListView_jl");
    m_sendButton = find<gx::ui::Button>(m_root, "Button_Send");
    m_expressionButton = find<gx::ui::Button>(m_root, "Button_ex");
    m_phraseButton = find<gx::ui::Button>(m_root, "Button_ph");
    m_typingButton = find<gx::ui::Button>(m_root, "Button_shuru");
    m_voiceButton = find<gx::ui::Button>(m_root, "Button_voice");
    // The rest of the class uses these widgets without null checks, so a layout that lacks one of
    // them is refused here. The title text and title picture are optional and are checked where
    // they are used.
    if (!m_panel || !m_expressionList || !m_phraseList || !m_conversation || !m_sendButton ||
        !m_expressionButton || !m_phraseButton || !m_typingButton || !m_voiceButton)
        return false;

    // Placed after the last return of false, so a failed panel is never registered.
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_CHAT, this);
    m_listening = true;

    CGlobalUnits* g = global();
    auto* title = find<gx::ui::Text>(m_root, "Text_title");
    gx::Node* titlePicture = TLSeekNodeByName(m_root, "Image_title");
    const bool friendChat = m_peer != 0;
    if (title) {
        title->setVisible(friendChat);
        // A friend who is not in the map leaves the title as the layout has it.
        auto it = g->m_FriendMap.find(static_cast<uint32_t>(m_peer));
        if (friendChat && it != g->m_FriendMap.end()) title->setString(it->second.szNickName);
    }
    if (titlePicture) titlePicture->setVisible(!friendChat);

    // The panel starts in voice mode: hold-to-talk visible, send hidden, no edit box yet. The
    // typing button shows the mode it switches to, hence the keyboard picture.
    m_sendButton->setVisible(false);
    bindButton(m_sendButton, &ChatView::onButtonSend);
    bindButton(m_expressionButton, &ChatView::toggleExpressions);
    bindButton(m_phraseButton, &ChatView::togglePhrases);
    m_typingButton->loadTextures(kKeyboardPicture, kKeyboardPicture);
    bindButton(m_typingButton, &ChatView::toggleTyping);
    m_voiceButton->setVisible(true);
    // Not bound through bindButton because it needs three phases: pressing starts the recording,
    // releasing stops it, and a cancelled touch calls CancelRecord.
    m_voiceButton->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
        YYVoiceManager* voice = YYVoiceManager::getInstance();
        switch (type) {
        case gx::ui::TouchEventType::BEGAN:
            voice->startRecord(m_peer);
            break;
        case gx::ui::TouchEventType::ENDED:
            voice->stopRecord();
            break;
        case gx::ui::TouchEventType::CANCELED:
            voice->CancelRecord();
            break;
        default:
            break;
        }
    });

    // Expression and phrase rows are cloned from the layout's "SubItem"; conversation rows are
    // built by CreateListCustomItem and need no model.
    prepareList(m_expressionList, "SubItem");
    prepareList(m_phraseList, "SubItem");
    prepareList(m_conversation, nullptr);
    m_expressionList->setVisible(false);
    m_phraseList->setVisible(false);
    m_conversation->setVisible(true);
    m_expressionButton->setPosition({448, 55});
    m_phraseButton->setVisible(false);

    // One handler serves both pickers, because an item's tag already holds the number to send: the
    // phrase index, or the base plus the picture number.
    auto onItem = [this](gx::Ref* sender, gx::ui::TouchEventType type) { onButtonExpression(sender, type); };
    const size_t expressions = m_ExpressionPathVec.size();
    // Four pictures to a row: 10 expressions make three rows starting at 0, 4 and 8, and the last
    // shows 8 and 9 and hides its other two cells.
    for (size_t first = 0; first < expressions; first += 4) {
        m_expressionList->pushBackDefaultItem();
        gx::ui::Widget* row = m_expressionList->getItems().back();
        for (size_t cell = 0; cell < 4; ++cell) {
            auto* image =
                find<gx::ui::ImageView>(row, formatText("Image_%d", static_cast<int>(cell)).c_str());
            if (!image) continue;
            const size_t number = first + cell;
            if (number >= expressions) {
                image->setVisible(false);
                continue;
            }
            image->loadTexture(m_ExpressionPathVec[number]);
            image->setTag(static_cast<int>(number) + CHAT_TYPE_EXPRESSION_BASE);
            image->setTouchEnabled(true);
            image->addTouchEventListener(onItem);
        }
    }

    // Phrases belong to the table chat only. The expression button moves left from 448 to 407 when
    // the phrase button is shown beside it.
    if (!friendChat) {
        m_expressionButton->setPosition({407, 55});
        m_phraseButton->setVisible(true);
        for (size_t i = 0; i < m_PhrasesVec.size(); ++i) {
            m_phraseList->pushBackDefaultItem();
            gx::ui::Widget* row = m_phraseList->getItems().back();
            // The index must stay below CHAT_TYPE_EXPRESSION_BASE, because from the base on the
            // number is read as a picture.
            row->setTag(static_cast<int>(i));
            row->setTouchEnabled(true);
            if (auto* text = find<gx::ui::Text>(row, "Text_7")) text->setString(m_PhrasesVec[i]);
            row->addTouchEventListener(onItem);
        }
    }

    // Has to come after prepareList, which would otherwise empty the conversation again.
    ShowChatRecord();
    return true;
}

// Claims the touch so that its end reaches onTouchEnded, which closes the panel.
bool ChatView::onTouchBegan(gx::Touch*, gx::Event*) { return true; }

void ChatView::onTouchEnded(gx::Touch*, gx::Event*) { close(); }

void ChatView::close() {
    // Reset at once and not left to the destructor, since the panel lives on until its remove
    // action has run.
    global()->m_nOpenChatPeer = 0;
    // Removed at the end of the step, not inside the touch dispatch that reached it.
    runAction(gx::RemoveSelf::create());
}

// The three lists take turns: the toggles and this method leave exactly one of them visible. The
// conversation has to be visible for update() to scroll it.
void ChatView::showOnlyConversation(ChatView* view) {
    view->m_expressionList->setVisible(false);
    view->m_phraseList->setVisible(false);
    view->m_conversation->setVisible(true);
}

void ChatView::toggleExpressions() {
    if (m_expressionList->isVisible()) {
        showOnlyConversation(this);
        return;
    }
    m_expressionList->setVisible(true);
    m_phraseList->setVisible(false);
    m_conversation->setVisible(false);
}

void ChatView::togglePhrases() {
    if (m_phraseList->isVisible()) {
        showOnlyConversation(this);
        return;
    }
    m_phraseList->setVisible(true);
    m_expressionList->setVisible(false);
    m_conversation->setVisible(false);
}

// The voice button's visibility is itself the mode flag: it is flipped first, and hidden then
// means typing.
void ChatView::toggleTyping() {
    m_voiceButton->setVisible(!m_voiceButton->isVisible());
    const bool typing = !m_voiceButton->isVisible();
    if (typing) {
        // Created on the first switch to typing and afterwards only hidden and shown, so unsent
        // text survives a switch to voice and back. Until then m_editBox is null, which
        // onButtonSend checks.
        if (!m_editBox) {
            m_editBox = gx::ui::EditBox::create({290, 54}, "vekui/chat/input.png");
            m_editBox->setPosition({216.31f, 55.5f});
            m_editBox->setMaxLength(40);
            m_editBox->setFontSize(35);
            m_editBox->setFontColor({223, 220, 177});
            m_editBox->setInputMode(gx::ui::EditBox::InputMode::ANY);
            m_editBox->setReturnType(gx::ui::EditBox::KeyboardReturnType::DONE);
            m_editBox->setDelegate(this);
            m_panel->addChild(m_editBox);
        }
        m_typingButton->loadTextures(kVoicePicture, kVoicePicture);
        m_sendButton->setVisible(true);
        m_phraseButton->setVisible(false);
        m_expressionButton->setVisible(false);
        m_editBox->setVisible(true);
    } else {
        m_typingButton->loadTextures(kKeyboardPicture, kKeyboardPicture);
        m_sendButton->setVisible(false);
        // The phrase button returns only at the table, matching what init set up.
        m_phraseButton->setVisible(m_peer == 0);
        m_expressionButton->setVisible(true);
        if (m_editBox) m_editBox->setVisible(false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Sending

void ChatView::recordOwn(uint16_t type, const std::string& content) {
    CGlobalUnits* g = global();
    const tagGlobalUserData& me = g->m_UserData;
    g->addChatRecord(m_peer, me.dwUserID, me.szNickName, me.wFaceID, me.dwCustomFaceVer, type, 0, content);
    postChat(m_peer);
}

void ChatView::onButtonSend() {
    // Nothing to send before the edit box has been opened once or while it is empty.
    if (!m_editBox || m_editBox->getText().empty()) return;
    const std::string text = filterBadWords(m_editBox->getText());
    m_editBox->setText("");
    // The servers speak GBK; the record keeps the text as shown.
    std::string wire = u2a(text);
    int sent = 0;
    if (m_peer != 0) {
        sent = net_plaza::PlazaChat(static_cast<unsigned>(m_peer), CHAT_TYPE_TEXT, wire, 0);
        global()->updateHuihuaTime(static_cast<unsigned>(m_peer), HUIHUA_CHAT);
    } else {
        sent = net_room::sendUserChat(wire);
    }
    // Zero means the message did not go out; it then leaves no record and no row. The record gets
    // the filtered text, the same words the others receive.
    if (sent) recordOwn(CHAT_TYPE_TEXT, text);
}

void ChatView::onButtonExpression(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* item = dynamic_cast<gx::Node*>(sender);
    // A negative tag is no message number, and the cast below would turn -1 into 65535. Valid tags
    // have to fit in 16 bits.
    if (!item || item->getTag() < 0) return;
    const auto index = static_cast<unsigned short>(item->getTag());
    int sent = 0;
    if (m_peer != 0) {
        std::string none;
        sent = net_plaza::PlazaChat(static_cast<unsigned>(m_peer), index, none, 0);
        global()->updateHuihuaTime(static_cast<unsigned>(m_peer), HUIHUA_CHAT);
    } else {
        const int64_t now = gx::clock().unixTime();
        // Whole seconds with the limit included: after a send at 100, a try at 105 is refused and
        // one at 106 passes. A refused try leaves m_lastSendTime alone, so it does not prolong the
        // wait. Fixed phrases share this limit; friend chats and typed text do not have it.
        if (now - m_lastSendTime <= kExpressionInterval) {
            scene_switch::showBanner(global()->language("Chatwait"));
            return;
        }
        m_lastSendTime = now;
        sent = net_room::sendExpression(index);
    }
    if (!sent) return;
    // Goes back from the picker to the conversation, where the new row will appear.
    showOnlyConversation(this);
    // The number alone says which phrase or expression it was, so the content stays empty.
    recordOwn(index, std::string());
}

// ---------------------------------------------------------------------------------------------------
// Rows

void ChatView::Notify(CNotification* notification) {
    // Draws only the last record, so whoever adds records must post one notice for each; two
    // records followed by a single notice would leave the first without a row until the panel is
    // reopened.
    if (!notification || notification->GetKind() != NOTIFY_KIND_CHAT || notification->GetSub() != 0) return;
    if (notification->GetArgument() != m_peer) return;
    const std::list<tagChatRecord>& list = global()->getChatRecordList(m_peer);
    if (!list.empty()) addRecordRow(list.back());
}

// Text and voice are matched exactly, and what remains below CHAT_TYPE_VOICE is a phrase or an
// expression. Other types above it get no row.
void ChatView::addRecordRow(const tagChatRecord& record) {
    if (record.wType == CHAT_TYPE_TEXT)
        insterTextChat(record);
    else if (record.wType == CHAT_TYPE_VOICE)
        insterVoiceChat(record);
    else if (record.wType < CHAT_TYPE_VOICE)
        insterExpressionChat(record);
}

void ChatView::ShowChatRecord() {
    for (const tagChatRecord& record : global()->getChatRecordList(m_peer))
        addRecordRow(record);
    // Forces the scroll on opening, wherever the list stands after the rows were added.
    m_scrollCounter = 2;
}

bool ChatView::isMine(const tagChatRecord& record) const {
    return record.dwUserID == global()->m_UserData.dwUserID;
}

void ChatView::insterTextChat(const tagChatRecord& record) {
    std::string text;
    // Serves both fixed phrases and typed text, told apart by the type, so CHAT_TYPE_TEXT must not
    // lie below the base. A phrase is looked up in the current list, and one that is not there
    // gets no row.
    if (record.wType < CHAT_TYPE_EXPRESSION_BASE) {
        const std::string* phrase = phraseAt(record.wType);
        if (!phrase) return;
        text = *phrase;
    } else {
        // The length is bounded by the array, so content that fills it without a closing zero is
        // still read within its limits.
        text.assign(record.szContent, strnlen(record.szContent, sizeof record.szContent));
    }
    const bool mine = isMine(record);
    CreateListCustomItem(mine, record.dwUserID, record.wFaceID, record.dwCustomFaceVer, record.szNickName,
                         wrapInBubble(mine, chatLabel(text)));
}

void ChatView::insterExpressionChat(const tagChatRecord& record) {
    // Phrases arrive here too, since addRecordRow does not separate them from pictures; they are
    // shown as text.
    if (record.wType < CHAT_TYPE_EXPRESSION_BASE) {
        insterTextChat(record);
        return;
    }
    gx::ui::ImageView* picture = expressionPicture(record.wType - CHAT_TYPE_EXPRESSION_BASE);
    if (!picture) return;
    const bool mine = isMine(record);
    CreateListCustomItem(mine, record.dwUserID, record.wFaceID, record.dwCustomFaceVer, record.szNickName,
                         wrapInBubble(mine, picture));
}

void ChatView::insterVoiceChat(const tagChatRecord& record) {
    const bool mine = isMine(record);
    // For a voice record wValue is the length in seconds.
    const float width = voiceBubbleWidth(record.wValue);
    gx::ui::ImageView* bubble = createBubble(mine, {width, kVoiceHeight});
    bubble->setTouchEnabled(true);
    // Name and tag carry the voice key and the record's index to onChickBubble, which finds the
    // record again by that index; the bubble keeps no pointer to the record.
    bubble->setName(std::string(record.szContent, strnlen(record.szContent, sizeof record.szContent)));
    bubble->setTag(static_cast<int>(record.dwIndex));
    bubble->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onChickBubble(s, t); });
    gx::ui::ImageView* icon = gx::ui::ImageView::create(mine ? kMyVoiceIcon : kOtherVoiceIcon);
    icon->setPosition({mine ? width - 33.f : 28.f, kVoiceHeight / 2.f});
    bubble->addChild(icon);
    // The new mark is only for another player's recording that has not been played yet.
    if (!mine && record.cbPlayed == 0) {
        gx::ui::ImageView* mark = gx::ui::ImageView::create(kNewMark);
        mark->setPosition({width - 15.f, kVoiceHeight / 2.f});
        bubble->addChild(mark, 10, kNewMarkTag);
    }
    gx::ui::Widget* row = CreateListCustomItem(mine, record.dwUserID, record.wFaceID, record.dwCustomFaceVer,
                                               record.szNickName, bubble);
    gx::Label* seconds =
        gx::Label::createWithSystemFont(formatText("%d\"", static_cast<int>(record.wValue)), "", 20);
    seconds->setTextColor(kTextColour);
    // In row coordinates, 5 beyond the bubble's inner end. For 10 s the width is 125: an own
    // bubble spans 305 to 430 with the label at 300, another player's spans 80 to 205 with the
    // label at 210. The 10 added to the height is the bubble's own offset in the row.
    seconds->setPosition({mine ? 425.f - width : width + 85.f, kVoiceHeight / 2.f + 10.f});
    row->addChild(seconds);
}

void ChatView::onChickBubble(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* bubble = dynamic_cast<gx::Node*>(sender);
    if (!bubble) return;
    bubble->removeChildByTag(kNewMarkTag);
    // The key came from another player; the voice manager fetches only the voice service's addresses.
    YYVoiceManager::getInstance()->playRecord(bubble->getName());
    // cbPlayed is what insterVoiceChat looks at before it puts the new mark on a row. The index is
    // unique enough to stop at the first match.
    for (tagChatRecord& record : global()->getChatRecordList(m_peer))
        if (record.dwIndex == static_cast<uint32_t>(bubble->getTag())) {
            record.cbPlayed = 1;
            break;
        }
}

gx::ui::Widget* ChatView::CreateListCustomItem(bool mine, unsigned int userId, unsigned short faceId,
                                               unsigned int faceVersion, const char* nickName,
                                               gx::Node* content) {
    // Leaves 10 below and above the content, so a 65 high bubble makes a row of 85. The minimum of
    // 80 is the 60 high face plus the 20 under it that hold the name.
    const float height = std::max(content->getContentSize().height + 20.f, 80.f);
    gx::ui::Layout* row = gx::ui::Layout::create();
    row->setContentSize({kRowWidth, height});

    gx::ui::ImageView* face = gx::ui::ImageView::create();
    face->setName("Image_head");
    face->ignoreContentAdaptWithSize(false);
    face->setContentSize({60, 60});
    face->setAnchorPoint({0.5f, 0.f});
    face->setPosition({mine ? 470.f : 40.f, 20.f});
    row->addChild(face);
    global()->loadFaceImage(face, userId, faceId, faceVersion, false);
    gx::Label* name = gx::Label::createWithSystemFont(nickName ? nickName : "", "", 15);
    name->setName("Text_NickName");
    name->setTextColor(kTextColour);
    name->setAnchorPoint({0.5f, 1.f});
    // Relative to the face: centred on its width of 60 and hanging down from its lower edge.
    name->setPosition({30, 0});
    face->addChild(name);

    // Own content ends at 430 and grows to the left, other content starts at 80 and grows to the
    // right, which keeps both clear of the faces at 470 and 40. This replaces the anchor the
    // content came with.
    content->setAnchorPoint({mine ? 1.f : 0.f, 0.f});
    content->setPosition({mine ? 430.f : 80.f, 10.f});
    row->addChild(content);

    // Checked before the row is added, while the position still tells whether the list was at its
    // bottom. A player who has scrolled up to older rows is not pulled down by a new message.
    if (m_conversation->getInnerContainerPosition().y == 0.f) m_scrollCounter = 2;
    m_conversation->pushBackCustomItem(row);
    return row;
}

void ChatView::update(float) {
    // The counter is kept while a picker covers the conversation, so the scroll owed for rows
    // added meanwhile happens once the conversation is visible again. A value of 2 means scrolling
    // on two successive updates.
    if (!m_conversation->isVisible() || m_scrollCounter <= 0) return;
    --m_scrollCounter;
    m_conversation->scrollToBottom(0.01f, false);
}

// ---------------------------------------------------------------------------------------------------
// The frame's entry points

void ChatView::RegisterFrameHooks() {
    loadExpressions();
    // No bad-word file is shipped: the filter stays empty.
    loadBadWords("");
    frame_hooks::Hooks& hooks = frame_hooks::editHooks();
    // Peer 0 makes this the table chat. When the panel cannot be built, nothing is added to the
    // parent.
    hooks.chatView = [](gx::Node* parent, int z) {
        if (ChatView* view = ChatView::Create(0)) parent->addChild(view, z);
    };
    hooks.loadPhrases = [](int kind) { loadPhrases(kind); };
    hooks.phraseVoiceCount = [] { return m_VoiceCount; };
    // The frame passes z right after the parent while the bubble methods take it last; these
    // wrappers reorder the arguments and drop the returned node.
    hooks.textBubble = [](gx::Node* parent, int z, gx::Vec2 point, bool toLeft, const std::string& text) {
        CreateTextBubble(parent, point, toLeft, text, z);
    };
    hooks.expressionBubble = [](gx::Node* parent, int z, gx::Vec2 point, bool toLeft, int index) {
        CreateExpressionBubble(parent, point, toLeft, index, z);
    };
    hooks.voiceBubble = [](gx::Node* parent, int z, gx::Vec2 point, bool toLeft, const std::string& key,
                           int seconds) { CreateVoiceBubble(parent, point, toLeft, key, seconds, z); };
    // The same three phases as the panel's voice button, with peer 0 for the table, so the frame
    // can record without a panel being open.
    hooks.voiceRecord = [](frame_hooks::Hooks::Record phase) {
        YYVoiceManager* voice = YYVoiceManager::getInstance();
        switch (phase) {
        case frame_hooks::Hooks::Record::Start:
            voice->startRecord(0);
            break;
        case frame_hooks::Hooks::Record::Stop:
            voice->stopRecord();
            break;
        case frame_hooks::Hooks::Record::Cancel:
            voice->CancelRecord();
            break;
        }
    };
}
