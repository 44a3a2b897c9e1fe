#pragma once
// The web API client. A request is a GET of "<base>/api/<query>" or a POST of a form body to
// "<base>/<path>", labelled with its request id; the reply body is parsed as JSON and posted to the
// notification centre as kind 1 with the request id as its sub. The notification owns the tree: a
// listener reads it as `static_cast<gx::JsonDocument*>(n->GetData())` during delivery and never keeps it.
//
// A transfer that fails, or whose body is not JSON, posts kind 2 sub 5 with the request id as its
// argument, so that a screen waiting for one reply can tell its own failure from another's.
//
// Requests are normally sent through the request table (SendWebRequest): every value is percent-encoded
// as it is put into the query or body, so no value (a nickname, an order id, a receipt) can add or
// change a parameter. Main thread only.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/singleton.h"
#include "engine/http.h"
#include "engine/json.h"
#include "engine/ref.h"

// One value of a request: a text (sent as UTF-8) or a number, written in decimal.
class WebArg {
public:
    WebArg(const char* text) : text_(text ? text : "") {}
    WebArg(const std::string& text) : text_(text) {}
    WebArg(std::string_view text) : text_(text) {}
    template <std::integral T> WebArg(T value) : text_(std::to_string(value)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// One row of the request table. GET: `format` is the query after "/api/". POST: `path` is the address
// after the base address and `format` the form body. "%d" and "%s" take the arguments in order.
struct tagWebRequestFormat {
    int id;
    bool post;
    const char* path;
    const char* format;
};

// The row of a request id; null for the ids that make no web request (2, 6, 7, 12, 13 and unknown ids).
const tagWebRequestFormat* FindWebRequestFormat(int id);

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX"; a space is "%20".
std::string UrlEncode(std::string_view value);

// The format with each "%d" / "%s" replaced by the next argument, percent-encoded; nullopt when the
// number of arguments differs from the number of conversions.
std::optional<std::string> FormatWebQuery(const char* format, const std::vector<WebArg>& args);

class CHTTPRequest : public gx::Ref, public Singleton<CHTTPRequest> {
public:
    // The port of the built-in test address, and the settings key naming its host (default 127.0.0.1).
    static constexpr int kTestPort = 8002;
    static constexpr const char* kTestHostKey = "WEBAPI_TEST_HOST";
    static constexpr int kConnectTimeoutSeconds = 15;
    // The largest web API reply taken; a longer one fails as a failed transfer does.
    static constexpr size_t kMaxReplyBytes = 2u * 1024u * 1024u;

    // The base address; with the global state's test flag set, the built-in test address instead.
    std::string getHomeUrl();
    void setHomeUrl(const std::string& url) { m_strHomeUrl = url; }

    // Looks the id up in the request table, fills in the arguments and sends it. False (and nothing is
    // sent) for an id without a web request or a wrong number of arguments.
    bool SendWebRequest(int id, const std::vector<WebArg>& args);

    // GET of "<base>/api/<query>": the query must already be encoded.
    void SendHttpRequestGet_8002(std::string query, int id);
    // POST of body (up to its first zero byte) to "<base>/<path>".
    void SendHttpRequestPost_8002(std::string path, std::string body, int id);

    void onHttpRequestCompleted(gx::HttpClient* client, const gx::HttpResponse& response);

    static std::string HttpResponse2string(std::vector<char>* data);
    // The tree of a text, or null when it is empty or not JSON.
    static std::unique_ptr<gx::JsonDocument> string2Json(std::string text);

    // The test address's host, from the settings store.
    static std::string testHost();

    std::string m_strHomeUrl;

private:
    friend class Singleton<CHTTPRequest>;
    CHTTPRequest() = default;
    void send(gx::HttpRequest::Method method, std::string url, std::string body, int id,
              std::string_view logName);
};
