#include "core/util/log_redact.h"

#include <array>
#include <cctype>

namespace {

constexpr std::string_view kMask = "***";

bool isWordChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_';
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool isValueEnd(char c) {
    return c == '&' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '\'' || c == ',' ||
           c == ';' || c == ')' || c == ']' || c == '}';
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool isSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 9> kKeys = {
        "password", "passwd", "pwd", "pass", "sessionid", "session", "token", "secret", "logonpass"};
    for (std::string_view k : kKeys)
        if (equalsNoCase(key, k)) return true;
    return false;
}

// "scheme://user:pass@host..." -> "scheme://***@host...".
std::string maskUrlUsers(std::string_view in) {
    std::string out;
    std::size_t i = 0;
    while (i < in.size()) {
        const std::size_t sep = in.find("://", i);
        if (sep == std::string_view::npos) break;
        const std::size_t start = sep + 3;
        std::size_t end = start;
        while (end < in.size() && in[end] != '/' && in[end] != '?' && in[end] != '#' && !isValueEnd(in[end]))
            ++end;
        const std::size_t at = in.substr(start, end - start).rfind('@');
        out.append(in.substr(i, start - i));
        if (at != std::string_view::npos) {
            out.append(kMask);
            out.append(in.substr(start + at, end - start - at));
        } else {
            out.append(in.substr(start, end - start));
        }
        i = end;
    }
    out.append(in.substr(i));
    return out;
}

// "...password=abc&..." -> "...password=***&...", for every secret key (also "key: value").
std::string maskParameters(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        if (!isWordChar(in[i]) || (i > 0 && isWordChar(in[i - 1]))) {
            out.push_back(in[i++]);
            continue;
        }
        std::size_t k = i;
        while (k < in.size() && isWordChar(in[k]))
            ++k;
        const std::string_view key = in.substr(i, k - i);
        out.append(key);
        std::size_t v = k;
        // Also "key": "value" as JSON writes it.
        if (v < in.size() && (in[v] == '"' || in[v] == '\'')) ++v;
        if (isSecretKey(key) && v < in.size() && (in[v] == '=' || in[v] == ':')) {
            out.append(in.substr(k, v + 1 - k));
            ++v;
            while (v < in.size() && in[v] == ' ')
                out.push_back(in[v++]);
            if (v < in.size() && (in[v] == '"' || in[v] == '\'')) out.push_back(in[v++]);
            std::size_t e = v;
            while (e < in.size() && !isValueEnd(in[e]))
                ++e;
            if (e > v) out.append(kMask);
            i = e;
        } else {
            i = k;
        }
    }
    return out;
}

// Runs of exactly 32 hexadecimal digits, the shape of every MD5 credential this client handles.
std::string maskDigests(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        if (!isHex(in[i]) || (i > 0 && isWordChar(in[i - 1]))) {
            out.push_back(in[i++]);
            continue;
        }
        std::size_t e = i;
        while (e < in.size() && isHex(in[e]))
            ++e;
        const bool bounded = e == in.size() || !isWordChar(in[e]);
        if (e - i == 32 && bounded)
            out.append(kMask);
        else
            out.append(in.substr(i, e - i));
        i = e;
    }
    return out;
}

} // namespace

std::string redactSecrets(std::string_view line) { return maskDigests(maskParameters(maskUrlUsers(line))); }
