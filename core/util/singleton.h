#pragma once
// One lazily built, process-wide instance of T:
//
//     class CMessageCenter : public Singleton<CMessageCenter> { ... };
//     Singleton<CMessageCenter>::getInstance()->Notify(n);
//
// The instance is built on first use (thread-safe) and deliberately never destroyed: detached threads
// (the receive thread, reconnect threads) and late callers may still reach it while the process exits,
// and a destroyed singleton would turn that into a use after free. A class whose constructor is not
// public declares `friend class Singleton<T>;`.

template <class T>
class Singleton {
public:
    static T* getInstance()
    {
        static T* const instance = new T();
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};
