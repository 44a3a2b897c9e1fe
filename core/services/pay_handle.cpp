/*
 * Takes a purchase from the order request to the updated balance. payRequest asks the server for
 * an order, the reply starts the payment through the host, and the host's answer comes back
 * through payCallBack or, with a receipt, through IOS_payCallBack. A paid order is then polled
 * until the server confirms it; a receipt is first stored in SQLite and submitted, and polling
 * starts once it is accepted. The steps share m_strOrderID, which holds only the latest order, so
 * a new order replaces the one being polled. Web replies arrive through Notify, timers run on the
 * stage's scheduler.
 */
#include "core/services/pay_handle.h"

#include <sqlite3.h>

#include <cstdint>

#include "core/net/net_room.h"
#include "core/services/android_func.h"
#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/store_check.h"
#include "core/util/qm_log.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/stage.h"
#include "host/jni.h"

namespace {

// SQLite does not enforce the lengths in these column types, so a longer receipt is stored whole.
// Nothing makes orderid unique: the same order can have several rows.
constexpr const char* kCreateTable =
    "create table ios_order(id integer primary key autoincrement, orderid nvarchar(128), receipt "
    "nvarchar(12040) ) ";
// Order id and receipt are bound to the placeholders and never become part of the SQL text, so
// quotes in them do no harm.
constexpr const char* kInsert = "insert into ios_order(orderid, receipt) values (?, ?)";
constexpr const char* kDelete = "delete from ios_order where orderid = ?";
constexpr const char* kSelect = "select orderid, receipt from ios_order";

gx::Scheduler& scheduler() { return gx::Stage::instance().scheduler(); }

void post(enum_Notify_Subject_Kind kind, int sub) {
    CMessageCenter::getInstance()->Notify(CNotification::Create(kind, sub, nullptr, true));
}

// A reply without an ErrorCode reads as -1 and so counts as failed.
bool succeeded(const gx::JsonValue& root) { return root.getInt("ErrorCode", -1) == 0; }

const char* safeText(const char* text) { return text ? text : ""; }

// One prepared statement, finalised on every path.
class Statement {
public:
    // With a null database or SQL that does not compile, the statement stays null. Callers test it
    // before they bind or step.
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            QMLog::logError("order store: %s", sqlite3_errmsg(db));
            stmt_ = nullptr;
        }
    }
    // Finalizing a null statement does nothing, so a failed one needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    // Parameters count from 1, while column() counts from 0. SQLITE_TRANSIENT makes SQLite take
    // its own copy, so the text may go away before step().
    bool bind(int index, const std::string& text) {
        return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    int step() { return sqlite3_step(stmt_); }
    std::string column(int index) {
        // The text is fetched before its size, because the fetch may convert the value and the
        // size must be that of the converted text. A NULL column gives an empty string.
        const unsigned char* text = sqlite3_column_text(stmt_, index);
        const int size = sqlite3_column_bytes(stmt_, index);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                    : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

// Listening starts with the object, so it has to exist before a reply arrives that it should
// handle.
PayHandle::PayHandle() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this); }

PayHandle::~PayHandle() {
    // The message center and the scheduled lambdas refer to this object, so both are detached
    // before it goes.
    CMessageCenter::getInstance()->RemoveAllListenner(this);
    scheduler().unscheduleAllForTarget(this);
    if (m_pDB) sqlite3_close(m_pDB);
}

void PayHandle::registerEntryPoint() {
    // Captures nothing and looks up the instance when called, so the handler holds no pointer of
    // its own.
    host::entryHandlers().payCallback = [](int code) { PayHandle::getInstance()->payCallBack(code); };
}

// ---------------------------------------------------------------------------------------------------
// Purchase and polling

void PayHandle::payRequest(int propId, int payWay) {
    // The loading view goes away on the host's answer, on a failed order, or at the latest through
    // the timer, so a reply that never comes does not block the screen.
    scene_switch::showLoading(true);
    CreateOrderID(propId, payWay);
    scheduler().schedule([this](float dt) { cancelWaitView(dt); }, this, kWaitViewKey, kWaitViewInterval, 1);
}

void PayHandle::CreateOrderID(int propId, int payWay) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    CHTTPRequest::getInstance()->SendWebRequest(
        kCreateOrderRequest,
        {g->m_UserData.dwUserID, g->m_UserData.szPassword, propId, payWay, g->GetChannelID()});
}

// Asks once for the state of the order; the answer comes to onOrderResult. m_strOrderID is read
// when the timer fires, not when polling starts.
void PayHandle::CompletedOrder(float) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    CHTTPRequest::getInstance()->SendWebRequest(
        kOrderResultRequest,
        {g->m_UserData.dwUserID, g->m_UserData.szPassword, m_strOrderID, g->GetChannelID()});
}

void PayHandle::startPolling() {
    // Scheduling it again while it runs only renews its interval, so a second purchase takes over the
    // remaining polls: they always ask for the current order.
    scheduler().schedule([this](float dt) { CompletedOrder(dt); }, this, kPollKey, kPollInterval, kPollRepeat,
                         kPollDelay);
}

// Only code 0 starts the polling. With other codes the order is dropped here without a message.
void PayHandle::payCallBack(int code) {
    m_bPayPending = false;
    scene_switch::showLoading(false);
    if (code == 0) startPolling();
}

void PayHandle::cancelWaitView(float) { scene_switch::showLoading(false); }

// ---------------------------------------------------------------------------------------------------
// Web replies

void PayHandle::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_HTTP || !n->GetData()) return;
    const int sub = n->GetSub();
    // Replies to requests of other classes come through the same notification kind and must pass
    // untouched.
    if (sub != kCreateOrderRequest && sub != kOrderResultRequest && sub != kSubmitReceiptRequest) return;
    // The tree belongs to the notification, so the handlers copy what they need out of root before
    // they return.
    const gx::JsonValue root = static_cast<gx::JsonDocument*>(n->GetData())->root();
    if (sub == kCreateOrderRequest)
        onOrderCreated(root);
    else if (sub == kOrderResultRequest)
        onOrderResult(root);
    else
        onReceiptAccepted(root);
}

void PayHandle::onOrderCreated(const gx::JsonValue& root) {
    if (!succeeded(root)) {
        scene_switch::showLoading(false);
        scene_switch::showBanner(root.getString("ErrorMsg"));
        return;
    }
    const int64_t propId = root.getInt("PropID", -1);
    const int64_t payWay = root.getInt("PayWay", -1);
    // The number is turned into decimal text because request, store and comparison use text: 1234
    // is kept as "1234".
    m_strOrderID = std::to_string(root.getInt("OrderID", -1));

    if (payWay == PAY_WX) {
        const gx::JsonValue date = root["date"];
        const std::string appid = date.getString("appid"), noncestr = date.getString("noncestr"),
                          package = date.getString("package"), partnerid = date.getString("partnerid"),
                          sign = date.getString("sign"), timestamp = date.getString("timestamp"),
                          prepayid = date.getString("prepayid");
        // Set before the host is called, so that an answer arriving during the call clears the
        // flag and it stays cleared. When the host does not start the payment, no answer is
        // expected, so the flag and the loading view are reset here.
        m_bPayPending = true;
        if (!CAndroidFunc::rechargeWX(appid.c_str(), noncestr.c_str(), package.c_str(), partnerid.c_str(),
                                      sign.c_str(), timestamp.c_str(), prepayid.c_str())) {
            m_bPayPending = false;
            scene_switch::showLoading(false);
        }
    } else if (payWay == PAY_ALI) {
        // The order text for this pay way sits under "date" inside "noncestr", the reverse of the
        // nesting read above.
        const std::string order = root["noncestr"].getString("date");
        m_bPayPending = true;
        if (!CAndroidFunc::rechargeAli(order.c_str())) {
            m_bPayPending = false;
            scene_switch::showLoading(false);
        }
    } else if (payWay == PAY_IOS) {
        // The App Store purchase itself is the iOS host's; here only a missing product is reported.
        CGlobalUnits* g = CGlobalUnits::getInstance();
        const char* iosName = nullptr;
        for (const tagShopItem& item : g->m_ShopList)
            if (item.ID == propId) {
                iosName = item.IosName;
                break;
            }
        // An item that is not in the shop list and one with an empty IosName are reported alike.
        if (!iosName || !*iosName) scene_switch::showBanner(safeText(g->language("IosPayError")));
    }
}

void PayHandle::onOrderResult(const gx::JsonValue& root) {
    // Not paid yet, or not known yet: the polling goes on.
    if (!succeeded(root)) return;
    CGlobalUnits* g = CGlobalUnits::getInstance();
    scene_switch::showMessageBox(root.getString("SucessMsg"), scene_switch::kStyleOneButton);
    // The reply holds the new totals, so they replace the stored values and are not added to them.
    g->m_UserData.lScore = static_cast<int32_t>(root.getInt("CurrScore"));
    // Going through int32_t first keeps the 32-bit pattern of a negative number: -1 is stored as
    // 4294967295.
    g->m_UserData.dwTickets = static_cast<uint32_t>(static_cast<int32_t>(root.getInt("CurrModel")));
    // Having user info selects the room: its view is told and the room is asked for the new score.
    // Otherwise the plaza is told.
    if (g->GetMyUserInfo()) {
        post(NOTIFY_KIND_ROOM, 10);
        net_room::RequestUpdateScore();
    } else {
        post(NOTIFY_KIND_PLAZA, 3);
    }
    // Ends the polling after the first confirmed result; further polls would show the message box
    // again.
    scheduler().unschedule(kPollKey, this);
}

void PayHandle::onReceiptAccepted(const gx::JsonValue& root) {
    const int64_t code = root.getInt("ErrorCode", -1);
    // Formatted in the same way as m_strOrderID, so the text matches the row that IOS_InsertOrder
    // wrote.
    const std::string orderId = std::to_string(root.getInt("OrderID", -1));
    // The stored receipt goes whatever the answer: a refused receipt is not offered again.
    IOS_RemoveOrder(orderId);
    if (code != 0) {
        scene_switch::showBanner(root.getString("ErrorMsg"));
        return;
    }
    // An accepted receipt does not update the balance by itself; the order result fetched by
    // polling does.
    startPolling();
}

// ---------------------------------------------------------------------------------------------------
// iOS receipts

bool PayHandle::OpenDB() {
    // Calling it again while the store is open changes nothing and reports success.
    if (m_pDB) return true;
    const std::string path = gx::FileUtils::instance().getWritablePath() + kDatabaseName;
    if (openCheckedStore(path, "order store", {{"ios_order", {"id", "orderid", "receipt"}, "id"}}, &m_pDB) !=
        SQLITE_OK) {
        QMLog::logError("order store: cannot open %s", kDatabaseName);
        return false;
    }
    // Fails harmlessly when the table is there already.
    sqlite3_exec(m_pDB, kCreateTable, nullptr, nullptr, nullptr);
    return true;
}

void PayHandle::CloseDB() {
    if (m_pDB) sqlite3_close(m_pDB);
    // Cleared so that the next ensureDB opens the store again and the destructor does not close it
    // twice.
    m_pDB = nullptr;
}

bool PayHandle::ensureDB() { return m_pDB || OpenDB(); }

bool PayHandle::IOS_InsertOrder(const std::string& orderId, const std::string& receipt) {
    if (!ensureDB()) return false;
    Statement s(m_pDB, kInsert);
    // The checks stop at the first failure, so a null statement is never bound or stepped.
    // SQLITE_DONE is the result of a finished insert.
    return s && s.bind(1, orderId) && s.bind(2, receipt) && s.step() == SQLITE_DONE;
}

// Removes every row with this order id. An id that is not stored also returns true, as a delete
// without a match still ends in SQLITE_DONE.
bool PayHandle::IOS_RemoveOrder(const std::string& orderId) {
    if (!ensureDB()) return false;
    Statement s(m_pDB, kDelete);
    return s && s.bind(1, orderId) && s.step() == SQLITE_DONE;
}

// Returns pairs of order id and receipt. The list is also empty when the store cannot be opened,
// so callers cannot tell the two cases apart.
std::vector<std::pair<std::string, std::string>> PayHandle::IOS_ReadOrders() {
    std::vector<std::pair<std::string, std::string>> rows;
    if (!ensureDB()) return rows;
    Statement s(m_pDB, kSelect);
    if (!s) return rows;
    while (s.step() == SQLITE_ROW)
        rows.emplace_back(s.column(0), s.column(1));
    return rows;
}

// Here the order id comes before the session, unlike in the other two requests, because the
// receipt format lists them so.
void PayHandle::IosCompleteOrder(const std::string& orderId, const std::string& receipt) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    CHTTPRequest::getInstance()->SendWebRequest(
        kSubmitReceiptRequest, {g->m_UserData.dwUserID, orderId, g->m_strFriendSession, receipt});
}

// Result 0 brings a receipt, 1 and 2 only show their banners, and any other value just ends the
// waiting state.
void PayHandle::IOS_payCallBack(int result, const std::string& receipt) {
    m_bPayPending = false;
    scene_switch::showLoading(false);
    CGlobalUnits* g = CGlobalUnits::getInstance();
    if (result == 0) {
        // Stored before it is sent: if the transfer fails or the program ends first, the receipt
        // is still there for the resubmit timer. It is sent even when storing it fails.
        IOS_InsertOrder(m_strOrderID, receipt);
        IosCompleteOrder(m_strOrderID, receipt);
    } else if (result == 1) {
        scene_switch::showBanner(safeText(g->language("IosPayFailure")));
    } else if (result == 2) {
        scene_switch::showBanner(safeText(g->language("IosPayNothave")));
    }
}

// Submits one stored receipt per tick. The row goes only when its reply arrives, so with two rows
// the second becomes the front one after the first was answered; until then the same receipt is
// sent again.
void PayHandle::ISO_ReCompleteOrderTimer(float) {
    const auto rows = IOS_ReadOrders();
    if (rows.empty()) {
        // With nothing left to submit the timer ends itself; startResubmitTimer has to be called
        // to start it again.
        scheduler().unschedule(kResubmitKey, this);
        return;
    }
    IosCompleteOrder(rows.front().first, rows.front().second);
}

// No repeat count is given here, as the timer is stopped by its own callback.
void PayHandle::startResubmitTimer(float interval) {
    scheduler().schedule([this](float dt) { ISO_ReCompleteOrderTimer(dt); }, this, kResubmitKey, interval);
}
