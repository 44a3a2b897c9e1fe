#pragma once
// The synchronous notification centre (main thread only): Notify calls every listener of the
// notification's kind, in registration order, then deletes the notification.
//
// Listeners may add and remove listeners (themselves included) and may be destroyed while a delivery
// is under way: a removed entry is only marked, is never called or touched again, and is swept out
// once the outermost delivery has finished. A listener added during a walk is reached by that walk
// unless it was added by the last listener of the list.
#include <map>
#include <vector>

#include "core/state/notification.h"
#include "core/util/singleton.h"

class CMessageCenter : public Singleton<CMessageCenter> {
public:
    // Appends; a listener already in the list of that kind is not added again.
    void AddListenner(enum_Notify_Subject_Kind kind, CNotifyMonitor* listener);
    void RemoveListenner(enum_Notify_Subject_Kind kind, CNotifyMonitor* listener);
    void RemoveAllListenner(CNotifyMonitor* listener);
    // Delivers and deletes; a null notification is ignored.
    void Notify(CNotification* notification);

private:
    friend class Singleton<CMessageCenter>;
    CMessageCenter() = default;

    struct Entry {
        CNotifyMonitor* listener;
        bool removed;
    };
    void Sweep();

    std::map<int, std::vector<Entry>> m_listeners;
    int m_depth = 0;
    bool m_dirty = false;
};
