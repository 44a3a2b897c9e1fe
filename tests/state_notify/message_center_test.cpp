// The notification centre: delivery order, listeners that change the lists (or die) while being
// called, nested delivery, and the release of owned data. Run under AddressSanitizer, so touching a
// listener that was removed and destroyed, or freeing data twice or the wrong way, fails the test.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/state/message_center.h"

namespace {

CMessageCenter* centre() { return CMessageCenter::getInstance(); }

class Listener : public CNotifyMonitor {
public:
    using Action = std::function<void(const std::string& name, CNotification*)>;
    Listener(std::string name, std::vector<std::string>& calls, Action& act)
        : m_name(std::move(name)), m_calls(calls), m_act(act) {}
    ~Listener() override { centre()->RemoveAllListenner(this); }
    void Notify(CNotification* n) override {
        m_calls.push_back(m_name + (n->GetSub() ? "/" + std::to_string(n->GetSub()) : ""));
        Action& act = m_act;
        std::string name = m_name;
        act(name, n); // may destroy this listener: nothing of it is touched afterwards
    }

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
    Action& m_act;
};

class Centre : public ::testing::Test {
public: // the cases' actions reach the listeners through a Centre&
    Centre() {
        for (const char* name : {"A", "B", "C", "D"})
            listeners[name] = std::make_unique<Listener>(name, calls, act);
        for (const char* name : {"A", "B", "C"})
            centre()->AddListenner(kKind, listeners[name].get());
    }
    void deliver(int sub = 0) { centre()->Notify(CNotification::Create(kKind, sub)); }
    CNotifyMonitor* get(const std::string& name) { return listeners[name].get(); }

    static constexpr enum_Notify_Subject_Kind kKind = NOTIFY_KIND_PLAZA;
    std::vector<std::string> calls;
    Listener::Action act = [](const std::string&, CNotification*) {};
    std::map<std::string, std::unique_ptr<Listener>> listeners;
};

using Calls = std::vector<std::string>;

TEST_F(Centre, ListenersChangingTheListDuringDelivery) {
    struct Case {
        const char* name;
        std::function<void(Centre&)>
            whenB; // what B (or C) does while it is being called, first delivery only
        const char* actor;
        Calls first, second;
    };
    const Case cases[] = {
        {"B removes itself",
         [](Centre& t) { centre()->RemoveListenner(kKind, t.get("B")); },
         "B",
         {"A", "B", "C"},
         {"A", "C"}},
        {"B removes the next one",
         [](Centre& t) { centre()->RemoveListenner(kKind, t.get("C")); },
         "B",
         {"A", "B"},
         {"A", "B"}},
        {"B removes an earlier one",
         [](Centre& t) { centre()->RemoveAllListenner(t.get("A")); },
         "B",
         {"A", "B", "C"},
         {"B", "C"}},
        {"B is destroyed during its call",
         [](Centre& t) { t.listeners["B"].reset(); },
         "B",
         {"A", "B", "C"},
         {"A", "C"}},
        {"B destroys the next one", [](Centre& t) { t.listeners["C"].reset(); }, "B", {"A", "B"}, {"A", "B"}},
        {"B adds a listener",
         [](Centre& t) { centre()->AddListenner(kKind, t.get("D")); },
         "B",
         {"A", "B", "C", "D"},
         {"A", "B", "C", "D"}},
        {"the last one adds a listener",
         [](Centre& t) { centre()->AddListenner(kKind, t.get("D")); },
         "C",
         {"A", "B", "C"},
         {"A", "B", "C", "D"}},
        {"B adds one already listed",
         [](Centre& t) { centre()->AddListenner(kKind, t.get("A")); },
         "B",
         {"A", "B", "C"},
         {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Centre& self = *this;
        for (auto& [name, l] : listeners)
            if (l) centre()->RemoveAllListenner(l.get());
        for (const char* name : {"A", "B", "C", "D"})
            listeners[name] = std::make_unique<Listener>(name, calls, act);
        for (const char* name : {"A", "B", "C"})
            centre()->AddListenner(kKind, get(name));
        bool done = false;
        act = [&](const std::string& who, CNotification*) {
            if (who == c.actor && !done) {
                done = true;
                c.whenB(self);
            }
        };
        calls.clear();
        deliver();
        EXPECT_EQ(calls, c.first);
        calls.clear();
        deliver();
        EXPECT_EQ(calls, c.second);
    }
}

TEST_F(Centre, ListenerAddedTwiceIsCalledOnce) {
    centre()->AddListenner(kKind, get("A"));
    deliver();
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));
}

TEST_F(Centre, NestedDeliveryKeepsTheOuterWalkInStep) {
    // A posts the same kind again from inside its call; inside that inner delivery C removes A. The
    // outer walk must still reach B and C (an erase under its feet would skip one).
    act = [&](const std::string& who, CNotification* n) {
        if (who == "A" && n->GetSub() == 0) centre()->Notify(CNotification::Create(kKind, 9));
        if (who == "C" && n->GetSub() == 9) centre()->RemoveListenner(kKind, get("A"));
    };
    deliver();
    EXPECT_EQ(calls, (Calls{"A", "A/9", "B/9", "C/9", "B", "C"}));
    calls.clear();
    deliver();
    EXPECT_EQ(calls, (Calls{"B", "C"}));
}

TEST_F(Centre, NestedDeliveryOfAnotherKindRemovesBeforeItsTurn) {
    std::vector<std::string> friendCalls;
    Listener::Action friendAct = [&](const std::string&, CNotification*) { listeners["B"].reset(); };
    Listener x("X", friendCalls, friendAct);
    centre()->AddListenner(NOTIFY_KIND_FRIEND, &x);
    act = [&](const std::string& who, CNotification* n) {
        if (who == "A" && n->GetSub() == 0) centre()->Notify(CNotification::Create(NOTIFY_KIND_FRIEND, 1));
    };
    deliver();
    EXPECT_EQ(calls, (Calls{"A", "C"}));
    EXPECT_EQ(friendCalls, (Calls{"X/1"}));
}

struct Tracked {
    static int destroyed;
    int value = 0;
    explicit Tracked(int v) : value(v) {}
    ~Tracked() { ++destroyed; }
};
int Tracked::destroyed = 0;

// Stands for a tree that must be released through its own function (as the JSON replies are).
struct Tree {
    std::vector<std::string> nodes;
};
int g_treesFreed = 0;
void freeTree(void* p) {
    ++g_treesFreed;
    delete static_cast<Tree*>(p);
}

struct PlainRecord {
    int32_t a;
    uint16_t b;
};

TEST_F(Centre, OwnedDataIsFreedOnceWithItsOwnDeleter) {
    int seen = 0;
    act = [&](const std::string& who, CNotification* n) {
        if (who == "A" && n->GetData()) seen = static_cast<Tracked*>(n->GetData())->value;
    };
    Tracked::destroyed = 0;
    centre()->Notify(CNotification::CreateOwned(kKind, 1, new Tracked(42)));
    EXPECT_EQ(seen, 42) << "listeners see the data during delivery";
    EXPECT_EQ(Tracked::destroyed, 1);

    centre()->Notify(CNotification::CreateOwned(NOTIFY_KIND_MATCH, 1, new Tracked(1)));
    EXPECT_EQ(Tracked::destroyed, 2) << "a kind nobody hears still frees its data";

    g_treesFreed = 0;
    auto* tree = new Tree{{"ErrorCode", "ErrorMsg"}};
    centre()->Notify(CNotification::Create(NOTIFY_KIND_HTTP, 3, tree, true, 0, &freeTree));
    EXPECT_EQ(g_treesFreed, 1);

    // A plain record made with new and no deleter.
    centre()->Notify(CNotification::Create(kKind, 2, new PlainRecord{1, 2}, true));

    // Data not owned (a record on the poster's stack) is never released.
    Tracked onStack(7);
    Tracked::destroyed = 0;
    act = [&](const std::string&, CNotification*) {};
    centre()->Notify(CNotification::Create(kKind, 3, &onStack, false));
    EXPECT_EQ(Tracked::destroyed, 0);

    CNotification* nothing = CNotification::Create(kKind, 4, nullptr, true);
    EXPECT_FALSE(nothing->OwnsData());
    centre()->Notify(nothing);
    centre()->Notify(nullptr);
}

} // namespace
