#pragma once
// One notification from a server session, the web API client or a service to the screens: kind, what
// happened within it (sub), a small argument and an optional data block. Data the notification owns is
// released with it through the deleter its poster gave, so any type (a plain record, a JSON tree) is
// freed the way it was made. Data not owned is valid only during delivery.
#include <cstdlib>

enum enum_Notify_Subject_Kind {
    NOTIFY_KIND_HTTP = 1,      // web API reply (sub = request id)
    NOTIFY_KIND_LOGON = 2,     // login connection and configuration
    NOTIFY_KIND_PLAZA = 3,     // lobby screen
    NOTIFY_KIND_FRIEND = 4,    // friends
    NOTIFY_KIND_ROOM = 5,      // game room (game server, outside the game)
    NOTIFY_KIND_GAMEFRAME = 6, // game frame (game server, at the table)
    NOTIFY_KIND_CHAT = 7,      // chat and voice messages
    NOTIFY_KIND_BANK = 8,      // bank
    NOTIFY_KIND_LUCKY = 9,     // lucky wheel
    NOTIFY_KIND_MATCH = 10,    // matches
};

class CNotification {
public:
    using DataDeleter = void (*)(void* data);

    // ownsData with no deleter: the data must come from a plain `new` of a record (it is released
    // with ::operator delete). Anything else passes its deleter, or uses CreateOwned.
    static CNotification* Create(enum_Notify_Subject_Kind kind, int sub, void* data = nullptr,
                                 bool ownsData = false, int argument = 0, DataDeleter deleter = nullptr);

    // Takes ownership of an object made with `new T`; it is deleted as a T.
    template <class T>
    static CNotification* CreateOwned(enum_Notify_Subject_Kind kind, int sub, T* data, int argument = 0) {
        return Create(kind, sub, data, data != nullptr, argument, [](void* p) { delete static_cast<T*>(p); });
    }

    virtual ~CNotification();
    CNotification(const CNotification&) = delete;
    CNotification& operator=(const CNotification&) = delete;

    enum_Notify_Subject_Kind GetKind() const { return m_kind; }
    int GetSub() const { return m_sub; }
    int GetArgument() const { return m_argument; }
    void* GetData() const { return m_data; }
    bool OwnsData() const { return m_ownsData; }

private:
    CNotification() = default;

    enum_Notify_Subject_Kind m_kind = NOTIFY_KIND_HTTP;
    int m_sub = 0;
    int m_argument = 0;
    void* m_data = nullptr;
    bool m_ownsData = false;
    DataDeleter m_deleter = nullptr;
};

// A listener; removes itself from the centre in its destructor (CMessageCenter::RemoveAllListenner).
class CNotifyMonitor {
public:
    virtual ~CNotifyMonitor() = default;
    virtual void Notify(CNotification* notification) = 0;
};
