#pragma once
// Buying a shop item with real money: the web API creates an order, the host runs the WeChat or Alipay
// payment, then the result is polled for (every 5 s, six times) until the purchase is credited. For an
// iOS host, App Store receipts wait in "IosOrderSave.db" until the web API has accepted them.
//
// Built on first use (login, return to the foreground or the host's payment callback), never destroyed;
// it listens for the web replies 20, 21 and 22. Main thread only.
//
// Every value of the requests (order id, receipt, session) is percent-encoded by the web API client, and
// the database statements take their values as bound parameters only.
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/state/notification.h"
#include "core/util/singleton.h"
#include "engine/ref.h"

struct sqlite3;
namespace gx {
class JsonValue;
}

class PayHandle : public gx::Ref, public Singleton<PayHandle>, public CNotifyMonitor {
public:
    enum PayWay { PAY_WX = 1, PAY_ALI = 2, PAY_IOS = 3 };

    static constexpr int kCreateOrderRequest = 20;
    static constexpr int kOrderResultRequest = 21;
    static constexpr int kSubmitReceiptRequest = 22;
    static constexpr const char* kDatabaseName = "IosOrderSave.db";
    // Result polling: every 5 s after 0.1 s, six runs in all.
    static constexpr float kPollInterval = 5.f;
    static constexpr unsigned kPollRepeat = 5;
    static constexpr float kPollDelay = 0.1f;
    static constexpr const char* kPollKey = "PayHandle::CompletedOrder";
    // The waiting overlay goes after 30 s (and once more after 60 s) whatever happens.
    static constexpr float kWaitViewInterval = 30.f;
    static constexpr const char* kWaitViewKey = "PayHandle::cancelWaitView";
    static constexpr const char* kResubmitKey = "PayHandle::ISO_ReCompleteOrderTimer";

    ~PayHandle() override;

    void payRequest(int propId, int payWay);
    void CreateOrderID(int propId, int payWay);
    void CompletedOrder(float dt);
    // The host's payment result: 0 success, anything else failure or cancel.
    void payCallBack(int code);
    void cancelWaitView(float dt);
    void Notify(CNotification* notification) override;

    // iOS path (nothing here calls it; an iOS host does).
    bool OpenDB();
    // Closes the receipt store; the next use opens it again.
    void CloseDB();
    bool IOS_InsertOrder(const std::string& orderId, const std::string& receipt);
    bool IOS_RemoveOrder(const std::string& orderId);
    // Every stored (order id, receipt), oldest first.
    std::vector<std::pair<std::string, std::string>> IOS_ReadOrders();
    void IosCompleteOrder(const std::string& orderId, const std::string& receipt);
    void IOS_payCallBack(int result, const std::string& receipt);
    void ISO_ReCompleteOrderTimer(float dt);
    void IOS_requestProducts() {}
    // Runs ISO_ReCompleteOrderTimer on the scheduler at that interval.
    void startResubmitTimer(float interval);

    // Points the host's payment callback at this handler, building it on the first callback.
    static void registerEntryPoint();

    bool isPayPending() const { return m_bPayPending; }
    const std::string& currentOrderId() const { return m_strOrderID; }

private:
    friend class Singleton<PayHandle>;
    PayHandle();

    void startPolling();
    void onOrderCreated(const gx::JsonValue& root);
    void onOrderResult(const gx::JsonValue& root);
    void onReceiptAccepted(const gx::JsonValue& root);
    bool ensureDB();

    sqlite3* m_pDB = nullptr;
    bool m_bPayPending = false;
    std::list<std::string> m_OrderList; // unused
    std::string m_strOrderID;
};
