/*
 * Turns a request id and a list of values into an HTTP call, and turns the reply into a
 * notification. SendWebRequest finds the row of the id, fills its format and passes the result to
 * the GET or POST method; both end in send, which carries the id along as the tag of the request.
 * onHttpRequestCompleted reads the id back from that tag and posts either the parsed JSON or a
 * failure with the same id. The caller gets no reply directly: it has to listen at the message
 * center and compare ids.
 */
#include "core/services/http_request.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/qm_log.h"
#include "engine/settings.h"

namespace {

// In request-id order. Ids 2, 6, 7, 12 and 13 have no web request.
const tagWebRequestFormat kRequests[] = {
    {0, false, "", "getconfig?version=%s&channelID=%d"},
    {1, false, "", "QueryUserProp?userID=%d&sessionID=%s"},
    {3, false, "", "GetLuckWheelConfig?channelID=%d&version=%s&serverid=%d"},
    {4, false, "", "QueryShareReward?userID=%d&sessionID=%s"},
    {5, false, "", "QueryJiuJiJin?userID=%d&sessionID=%s"},
    {8, true, "ModifyNick/Notify", "userID=%d&sessionID=%s&nick=%s"},
    {9, false, "", "QueryOpenProp?userID=%d&sessionID=%s&propID=%d&key=%s"},
    {10, false, "", "QueryDoExchange?userID=%d&sessionID=%s&exchangeid=%d&mobile=%s&name=%s&address=%s"},
    {11, false, "", "QueryUserExchangeRecord?&userID=%d&sessionID=%s"},
    {14, false, "", "ModifyFaceID?userID=%d&sessionID=%s&faceID=%d&gender=%d"},
    {15, false, "", "QueryBindMobile?userID=%d&sessionID=%s&mobile=%s&pincode=%s&newsessionID=%s"},
    {16, false, "", "QueryBindPassPort?userID=%d&sessionID=%s&passport=%s&name=%s"},
    {17, false, "", "QueryModifyPassWord?userID=%d&sessionID=%s&newpassword=%s&pincode=%s&mobile=%s"},
    {18, false, "", "requestmobilepin?mobile=%s&pinType=0"},
    {19, false, "", "QuerySystemNotice?userID=%d&sessionID=%s"},
    {20, false, "", "CreateOrder?userID=%d&sessionID=%s&propID=%d&payWay=%d&channelID=%d"},
    {21, false, "", "QueryOrderResult?userID=%d&sessionID=%s&orderID=%s&channelID=%d"},
    {22, true, "api/SubmitiOSReceipt", "UserID=%d&OrderID=%s&SessionID=%s&Receipt=%s"},
    {23, false, "", "GetActivConfig?channelID=%d&version=%s"},
    {24, false, "", "ModifyFaceID?userID=%d&sessionID=%s&faceID=%d&gender=%d"},
    {25, false, "", "GetGameAdConfig?kindid=%d&serverid=%d"},
    {26, false, "", "QueryMatchInfo?kindid=%d&userid=%d&channelid=%d"},
    {27, false, "", "QueryPapoInfo?kindid=%d&userid=%d&channelid=%d"},
    {28, false, "", "QueryMatchSingUp?matchid=%d&cmd=%d&userid=%d&password=%s"},
    {29, false, "", "QuerySingUpInfo?userid=%d"},
    {30, false, "", "QueryUserGameRecord?userID=%d"},
    {31, false, "", "GetExchangeConfig?channelid=%d&userID=%d"},
    {32, false, "", "QueryUserInfo?userID=%d&sessionID=%s"},
};

// Compares character ranges directly instead of using the library's letter tests, so the result
// does not depend on the locale.
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The name of the call without its query, which may carry the session or the password digest.
std::string_view callName(std::string_view queryOrPath) {
    // "QuerySingUpInfo?userid=7" gives "QuerySingUpInfo". Without a '?' find returns npos and the
    // whole text is kept, which is the case for the POST paths in the table. The result is a view
    // into the argument and must not outlive it.
    return queryOrPath.substr(0, queryOrPath.find('?'));
}

// The id travels as the argument of the notification, because every failure shares one kind and
// sub.
void postFailure(int id) {
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_LOGON, 5, nullptr, true, id));
}

} // namespace

const tagWebRequestFormat* FindWebRequestFormat(int id) {
    // Compares ids and does not index by them: the ids have gaps, so row 2 of the array holds id
    // 3.
    for (const tagWebRequestFormat& row : kRequests)
        if (row.id == id) return &row;
    return nullptr;
}

std::string UrlEncode(std::string_view value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the worst case, so the loop never has to grow the string.
    out.reserve(value.size() * 3);
    // Bytes are taken as unsigned so that those from 0x80 up give table indexes of 0 to 15 and not
    // negative ones. A space (0x20) becomes "%20", and the UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : value) {
        if (unreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

// "kindid=%d&serverid=%d" with 3 and 12 gives "kindid=3&serverid=12". The letter after '%' is not
// compared with the kind of argument, since each WebArg is already text; only the count is
// checked.
std::optional<std::string> FormatWebQuery(const char* format, const std::vector<WebArg>& args) {
    if (!format) return std::nullopt;
    std::string out;
    size_t next = 0;
    for (const char* p = format; *p; ++p) {
        // Reading p[1] stays inside the string: p[0] is not the terminator, so p[1] is at worst
        // the terminator itself.
        if (p[0] == '%' && (p[1] == 'd' || p[1] == 's')) {
            if (next >= args.size()) return std::nullopt;
            // The value goes straight to the output and is not scanned again, so a "%s" inside a
            // value is not taken for a conversion.
            out += UrlEncode(args[next++].text());
            ++p;
        } else {
            out.push_back(*p);
        }
    }
    // Arguments left over are refused as well: they show that the caller and the row disagree.
    if (next != args.size()) return std::nullopt;
    return out;
}

std::string CHTTPRequest::testHost() {
    return gx::Settings::instance().getStringForKey(kTestHostKey, "127.0.0.1");
}

// The flag and the host setting are read on each call, so a change takes effect with the next
// request. The result has no trailing slash; the callers add it.
std::string CHTTPRequest::getHomeUrl() {
    if (Singleton<CGlobalUnits>::getInstance()->m_bTestFlag)
        return "http://" + testHost() + ":" + std::to_string(kTestPort);
    return m_strHomeUrl;
}

// True means that the request was handed over, not that it succeeded. A false return posts no
// failure notification, so a caller waiting for a reply has to check the result.
bool CHTTPRequest::SendWebRequest(int id, const std::vector<WebArg>& args) {
    const tagWebRequestFormat* row = FindWebRequestFormat(id);
    if (!row) {
        QMLog::logError("web request %d: no such request", id);
        return false;
    }
    std::optional<std::string> filled = FormatWebQuery(row->format, args);
    if (!filled) {
        QMLog::logError("web request %d: %zu arguments do not fit its format", id, args.size());
        return false;
    }
    if (row->post)
        SendHttpRequestPost_8002(row->path, std::move(*filled), id);
    else
        SendHttpRequestGet_8002(std::move(*filled), id);
    return true;
}

void CHTTPRequest::SendHttpRequestGet_8002(std::string query, int id) {
    // GET queries get "/api/" here, while POST paths bring their own prefix, as
    // "api/SubmitiOSReceipt" in row 22 does.
    const std::string name(callName(query));
    send(gx::HttpRequest::Method::Get, getHomeUrl() + "/api/" + query, {}, id, name);
}

void CHTTPRequest::SendHttpRequestPost_8002(std::string path, std::string body, int id) {
    // Cuts the body at its first zero byte. Bodies filled from the table are not shortened by
    // this, because UrlEncode writes a zero byte as "%00".
    body.resize(std::strlen(body.c_str()));
    const std::string name(callName(path));
    send(gx::HttpRequest::Method::Post, getHomeUrl() + "/" + path, std::move(body), id, name);
}

void CHTTPRequest::send(gx::HttpRequest::Method method, std::string url, std::string body, int id,
                        std::string_view logName) {
    // Only the call's name is logged: the query carries the session and the password digest.
    QMLog::logDebug("web request %d: %.*s", id, static_cast<int>(logName.size()), logName.data());
    gx::HttpClient& client = gx::HttpClient::instance();
    // Set on the shared client, not on this one request.
    client.setTimeoutForConnect(kConnectTimeoutSeconds);

    gx::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.body = std::move(body);
    request.tag = std::to_string(id);
    request.maxBodyBytes = kMaxReplyBytes;
    retain(); // the client lives until its reply, as the engine's completion target does
    // release comes after the handler, as it may end the life of this object.
    request.onComplete = [this](const gx::HttpResponse& response) {
        onHttpRequestCompleted(&gx::HttpClient::instance(), response);
        release();
    };
    client.send(std::move(request));
}

void CHTTPRequest::onHttpRequestCompleted(gx::HttpClient*, const gx::HttpResponse& response) {
    errno = 0;
    char* end = nullptr;
    const long id = std::strtol(response.tag.c_str(), &end, 10);
    // An empty tag needs its own test: strtol leaves end at the terminator, so it would otherwise
    // read as request 0, which is a real id.
    if (response.tag.empty() || *end != '\0' || errno != 0 || id < 0 || id > 0x7FFFFFFF) {
        QMLog::logError("web reply with an unknown tag");
        return;
    }
    const int requestId = static_cast<int>(id);
    // Without a usable transfer there is no JSON to deliver, so only the failure is posted; each
    // reply with a valid tag leads to one of the two notifications.
    if (!response.ok) {
        QMLog::logWarning("web request %d failed: status %ld %s", requestId, response.status,
                          response.error.c_str());
        postFailure(requestId);
        return;
    }
    std::unique_ptr<gx::JsonDocument> tree = string2Json(response.body);
    if (!tree) {
        // An empty or broken reply answers nothing; the one who asked is told as for a failed transfer.
        QMLog::logWarning("web request %d: reply of %zu bytes is not JSON", requestId, response.body.size());
        postFailure(requestId);
        return;
    }
    // A value of another type than its reader asks for reads as the reader's default, as a missing key
    // does; it is said like a reply that is not JSON, so a wrong reply never passes silently.
    gx::JsonTypeWatch watch;
    // Ownership of the tree passes to the notification through release(). The watch is created
    // before this call because the listeners read their values during delivery, and its count is
    // looked at only afterwards.
    CMessageCenter::getInstance()->Notify(
        CNotification::CreateOwned<gx::JsonDocument>(NOTIFY_KIND_HTTP, requestId, tree.release()));
    if (watch.mismatches() > 0)
        QMLog::logWarning("web request %d: reply of %zu bytes has a value of the wrong type: %s (%zu in all)",
                          requestId, response.body.size(), watch.firstMismatch().c_str(), watch.mismatches());
}

// Copies by length, so zero bytes in the data are kept; a null pointer gives an empty string.
std::string CHTTPRequest::HttpResponse2string(std::vector<char>* data) {
    if (!data) return {};
    return std::string(data->begin(), data->end());
}

std::unique_ptr<gx::JsonDocument> CHTTPRequest::string2Json(std::string text) {
    return gx::JsonDocument::parse(text);
}
