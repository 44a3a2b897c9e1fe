// Payment reply bodies as the payment handler reads them: the first byte picks the reply (order created,
// order result, receipt accepted), the rest is the body. Whatever the body, the handler takes it or
// refuses it without a crash, a leak or an overflow, and its receipt store stays readable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/services/pay_handle.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/json.h"
#include "fuzz/support/fuzz_setup.h"

namespace {

constexpr int kReplies[] = {20, 21, 22};

PayHandle* handler() {
    static PayHandle* p = [] {
        qmfuzz::scratchFolder("payments");
        gx::setLogSink([](const std::string&) {});
        qmfuzz::offlineWeb();
        CGlobalUnits::getInstance();
        PayHandle* pay = PayHandle::getInstance();
        pay->OpenDB();
        return pay;
    }();
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    PayHandle* pay = handler();
    qmfuzz::FreshTime time;
    CGlobalUnits::getInstance()->m_UserData = {};
    // Every input starts from the same order: one created for no known way of paying, none pending.
    if (auto start = gx::JsonDocument::parse(R"({"ErrorCode":0,"OrderID":-1,"PayWay":-1})"))
        CMessageCenter::getInstance()->Notify(
            CNotification::CreateOwned<gx::JsonDocument>(NOTIFY_KIND_HTTP, 20, start.release()));
    pay->payCallBack(1);
    const int id = kReplies[data[0] % (sizeof kReplies / sizeof kReplies[0])];
    auto tree = gx::JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (!tree) return 0;
    if (id == 22)
        pay->IOS_InsertOrder(pay->currentOrderId(), std::string(reinterpret_cast<const char*>(data), size));
    CMessageCenter::getInstance()->Notify(
        CNotification::CreateOwned<gx::JsonDocument>(NOTIFY_KIND_HTTP, id, tree.release()));
    pay->payCallBack(1);
    // The store stays readable, and small: what this input added goes again.
    (void)pay->IOS_ReadOrders();
    pay->IOS_RemoveOrder(pay->currentOrderId());
    return 0;
}
