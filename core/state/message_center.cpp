/*
 * Keeps one ordered listener list per notification kind and delivers by calling that list on the
 * spot. m_depth counts nested deliveries, since a listener may post again from inside its call.
 * While it is above zero, removals just mark entries and set m_dirty, so the indices of running
 * walks stay right; Sweep erases them afterwards.
 */
#include "core/state/message_center.h"

#include <algorithm>

void CMessageCenter::AddListenner(enum_Notify_Subject_Kind kind, CNotifyMonitor* listener) {
    if (!listener) return;
    std::vector<Entry>& list = m_listeners[kind];
    for (const Entry& e : list)
        if (e.listener == listener && !e.removed) return;
    list.push_back({listener, false});
}

void CMessageCenter::RemoveListenner(enum_Notify_Subject_Kind kind, CNotifyMonitor* listener) {
    auto found = m_listeners.find(kind);
    if (found == m_listeners.end()) return;
    for (Entry& e : found->second) {
        if (e.listener == listener && !e.removed) {
            e.removed = true;
            m_dirty = true;
        }
    }
    if (m_depth == 0) Sweep();
}

void CMessageCenter::RemoveAllListenner(CNotifyMonitor* listener) {
    for (auto& [kind, list] : m_listeners) {
        for (Entry& e : list) {
            if (e.listener == listener && !e.removed) {
                e.removed = true;
                m_dirty = true;
            }
        }
    }
    if (m_depth == 0) Sweep();
}

void CMessageCenter::Sweep() {
    if (!m_dirty) return;
    for (auto& [kind, list] : m_listeners)
        list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed; }),
                   list.end());
    m_dirty = false;
}

void CMessageCenter::Notify(CNotification* notification) {
    if (!notification) return;
    auto found = m_listeners.find(notification->GetKind());
    if (found != m_listeners.end()) {
        ++m_depth;
        // Walk by index and look the entry up afresh each time: listeners may append to this very
        // list (reallocating it) while they are being called.
        std::vector<Entry>& list = found->second;
        for (size_t i = 0; i < list.size(); ++i) {
            // Decided before the call, which fixes whether entries appended by the last listener
            // are reached.
            bool hasNext = i + 1 < list.size();
            if (!list[i].removed) list[i].listener->Notify(notification);
            if (!hasNext) break;
        }
        if (--m_depth == 0) Sweep();
    }
    // Also reached without listeners, so the poster must not use the notification after Notify.
    delete notification;
}
