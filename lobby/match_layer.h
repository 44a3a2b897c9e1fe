#pragma once
// The match screen of one game: the timed matches (asked for by the screen, signed up for and retired
// from here, entered when the first one starts) and the knock-out rooms (kept by the global state,
// entered at any time). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/notification.h"
#include "core/state/records_config.h"
#include "engine/layer.h"
#include "engine/widgets/scroll_view.h"

namespace gx {
class JsonValue;
}

class MatchLayer : public gx::Layer, public CNotifyMonitor {
public:
    static constexpr const char* kLayout = "MatchLayer.csb";
    static constexpr int kQueryTimed = 26;
    static constexpr int kQueryKnockOut = 27;
    static constexpr int kQuerySignUp = 28;

    // Made for the game kind on tab 1 (timed) or 2 (knock-out), initialised and autoreleased; null when
    // its layout is missing.
    static MatchLayer* Create(int kind, int tab);
    MatchLayer();
    ~MatchLayer() override;

    bool init() override;
    void Notify(CNotification* notification) override;

    // "1 Day 01:01:01", "2 Days 00:00:00", "00:00:59".
    static std::string getLeaveTimeString(int64_t seconds);

    void QueryDingshiMatchList(int kind);
    void ShowDingshiMatchList();
    void ShowPapoMatchList();
    void onClock(float dt);

    void onBtnClose(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnTopBtns(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnEnter(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnSignup(gx::Ref* sender, gx::ui::TouchEventType type);
    void onBtnEnterPapo(gx::Ref* sender, gx::ui::TouchEventType type);

    const std::vector<tagMatchInfo>& matches() const { return m_matches; }
    gx::ui::ListView* timedList() const { return m_timedList; }
    gx::ui::ListView* knockOutList() const { return m_knockOutList; }

private:
    void readTimedReply(const gx::JsonValue& root);
    void readSignUpReply(const gx::JsonValue& root);
    static void showSignUpState(gx::Node* row, bool signedUp, bool enterable);

    std::vector<gx::ui::Widget*> m_tabs;
    std::vector<tagMatchInfo> m_matches;
    gx::ui::ListView* m_timedList = nullptr;
    gx::ui::ListView* m_knockOutList = nullptr;
    int m_nKind = 0;
    int m_nFirstTab = 1;
    int m_nTab = 0; // the tab last opened; a reply for the other tab is kept but not shown
    gx::Node* m_background = nullptr;
};
