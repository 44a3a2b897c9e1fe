/*
 * Builds notifications on the heap and frees the data they own.
 */
#include "core/state/notification.h"

#include <new>

CNotification* CNotification::Create(enum_Notify_Subject_Kind kind, int sub, void* data, bool ownsData,
                                     int argument, DataDeleter deleter) {
    auto* n = new CNotification();
    n->m_kind = kind;
    n->m_sub = sub;
    n->m_data = data;
    n->m_ownsData = ownsData && data != nullptr;
    n->m_argument = argument;
    n->m_deleter = deleter;
    return n;
}

CNotification::~CNotification() {
    if (!m_ownsData) return;
    // Without a deleter the memory is released but no destructor runs, since void carries no type.
    if (m_deleter)
        m_deleter(m_data);
    else
        ::operator delete(m_data);
}
