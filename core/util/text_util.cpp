#include "core/util/text_util.h"

#include "core/util/platform_hooks.h"
#include "core/util/text_format.h"
#include "engine/plist.h"

#include <cstdio>
#include <cstdlib>

std::string i2str(const long long& v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%1lld", v);
    return buf;
}

std::string f2str(const float& v) {
    char buf[64]; // the largest float takes 39 digits before the point
    std::snprintf(buf, sizeof buf, "%1.2f", static_cast<double>(v));
    return buf;
}

long long str2i(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 10); }

bool strRep(std::string& s, const std::string& from, const std::string& to) {
    const std::string::size_type at = s.find(from);
    if (at == std::string::npos) return false;
    s.replace(at, from.size(), to);
    return true;
}

bool strRepll(std::string& s, const std::string& from, const long long& v) {
    return strRep(s, from, i2str(v));
}

bool strRepf(std::string& s, const std::string& from, const float& v) { return strRep(s, from, f2str(v)); }

std::string TransformToWan(long long v) {
    if (v >= -999999 && v <= 999999) return i2str(v);
    // Tenths of ten thousand, cut toward zero in integers: a float keeps only 24 bits, so 19,999,999 would
    // round up to 2000.0 and large scores would lose their last digits. Outside the range above, |v| is at
    // least 1000 tenths, so the sign always shows and the magnitude never overflows.
    const long long tenths = v / 1000;
    const unsigned long long magnitude =
        tenths < 0 ? 0ULL - static_cast<unsigned long long>(tenths) : static_cast<unsigned long long>(tenths);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%llu.%llu", tenths < 0 ? "-" : "", magnitude / 10, magnitude % 10);
    std::string text = safeText(languageText("number_fmt_wan"));
    strRep(text, "n", buf);
    return text;
}

std::string getLimitstring(std::string s, int /*limit*/) { return s; }

std::string GetPlistText(const char* key, std::string plistFile) {
    if (!key) return std::string();
    const std::shared_ptr<const gx::ValueMap> dict = gx::sharedValueMapFromFile(plistFile);
    const auto it = dict->find(key);
    if (it == dict->end()) return std::string();
    return it->second.asString();
}

bool IsAllNumber(std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
