#pragma once
// The chat panel: the table chat (peer 0, opened from the frame) or a conversation with one friend (peer =
// the friend's user id, opened from the friends panel). Fixed phrases of the current game, picture
// expressions, typed text and hold-to-talk voice; the conversation is the peer's record list in the
// global state.
//
// The class-wide part draws the short-lived chat, expression and voice bubbles the frame shows over the
// seats, and keeps the phrase, expression and bad-word lists every panel shares. RegisterFrameHooks()
// hands all of that to the frame (frame/frame_hooks.h) and loads the expressions; call it once at
// start-up. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/notification.h"
#include "core/state/records.h"
#include "engine/layer.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

class ChatView : public gx::Layer, public CNotifyMonitor, public gx::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ChatLayer.csb";
    // Table expressions closer together than this (in seconds, inclusive) are refused.
    static constexpr int64_t kExpressionInterval = 5;
    static constexpr float kBubbleSeconds = 3.f;
    static constexpr int kNewMarkTag = 100;
    static constexpr float kRowWidth = 510.f;
    static constexpr float kWrapWidth = 300.f;

    // A panel for the peer, initialised and autoreleased (null when its layout is missing). The peer's
    // conversation becomes the open one and its unread count is cleared.
    static ChatView* Create(int peer);
    ~ChatView() override;

    bool init() override;
    void Notify(CNotification* notification) override;
    virtual void insterTextChat(const tagChatRecord& record);
    virtual void insterExpressionChat(const tagChatRecord& record);
    virtual void insterVoiceChat(const tagChatRecord& record);

    // Appends one conversation row around content and returns it.
    gx::ui::Widget* CreateListCustomItem(bool mine, unsigned int userId, unsigned short faceId,
                                         unsigned int faceVersion, const char* nickName, gx::Node* content);
    void ShowChatRecord();

    // Controls (also reached by tests through the widgets themselves).
    void onButtonSend();
    void onButtonExpression(gx::Ref* sender, gx::ui::TouchEventType type);
    void onChickBubble(gx::Ref* sender, gx::ui::TouchEventType type);
    void toggleTyping();
    void toggleExpressions();
    void togglePhrases();
    void close();

    void update(float dt) override;
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;

    // The list views' data source and delegate are inert.
    int numberOfCellsInTableView() const { return 5; }
    gx::Size tableCellSizeForIndex() const { return {110.f, 130.f}; }
    gx::Node* tableCellAtIndex(int) const { return nullptr; }
    void tableCellTouched(gx::Node*) {}

    int peer() const { return m_peer; }
    gx::ui::EditBox* editBox() const { return m_editBox; }
    int scrollCounter() const { return m_scrollCounter; }

    // --- class-wide -------------------------------------------------------------------------------
    static void loadPhrases(int kind);
    static void loadExpressions();
    static void loadBadWords(const std::string& file);
    // Each bad word's first occurrence becomes one '*' per character it has.
    static std::string filterBadWords(std::string text);

    // Seat bubbles, removed after 3 s; side true: the bubble extends to the left of the point.
    static gx::Node* CreateTextBubble(gx::Node* parent, gx::Vec2 point, bool side, const std::string& text,
                                      int z = 0);
    static gx::Node* CreateExpressionBubble(gx::Node* parent, gx::Vec2 point, bool side, int index,
                                            int z = 0);
    static gx::Node* CreateVoiceBubble(gx::Node* parent, gx::Vec2 point, bool side, const std::string& key,
                                       int seconds, int z = 0);

    // The nine-sliced bubble picture of the given size (never below 40 x 65).
    static gx::ui::ImageView* createBubble(bool mine, gx::Size size);
    static float voiceBubbleWidth(int seconds);

    // Hands the table chat, the phrases and the seat bubbles to the frame, and loads the expressions
    // and the (empty) bad-word list.
    static void RegisterFrameHooks();

    static std::vector<std::string> m_PhrasesVec;
    static std::vector<std::string> m_ExpressionPathVec;
    static std::vector<std::string> m_badWordsVec;
    static int m_VoiceCount;
    static int64_t m_lastSendTime;

protected:
    explicit ChatView(int peer) : m_peer(peer) {}

private:
    void bindButton(gx::ui::Widget* button, void (ChatView::*action)());
    void addRecordRow(const tagChatRecord& record);
    void recordOwn(uint16_t type, const std::string& content);
    bool isMine(const tagChatRecord& record) const;
    static void showOnlyConversation(ChatView* view);

    gx::Node* m_root = nullptr;
    gx::Node* m_panel = nullptr; // "Image_1"
    gx::ui::ListView* m_expressionList = nullptr;
    gx::ui::ListView* m_phraseList = nullptr;
    gx::ui::ListView* m_conversation = nullptr;
    gx::ui::Button* m_sendButton = nullptr;
    gx::ui::Button* m_expressionButton = nullptr;
    gx::ui::Button* m_phraseButton = nullptr;
    gx::ui::Button* m_typingButton = nullptr;
    gx::ui::Button* m_voiceButton = nullptr;
    gx::ui::EditBox* m_editBox = nullptr;
    int m_scrollCounter = 0;
    int m_peer = 0;
    bool m_listening = false;
};
